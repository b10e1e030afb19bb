#pragma once
// The texts and the JSON of an electron-transfer step
// (core/transfer/electron_transfer.h).
//   JSON: delta_g, delta_e (null for a given λ), lambda, delta_g_act
//   (kcal/mol), rate_tst (k_SET), k_diff (null without diffusion), rate (the
//   diffusion-limited k, else k_SET), units ("M-1 s-1"), inverted_region,
//   reason (null, or why there is no rate: "{title}: {text}"). Numbers
//   unrounded, null where not computed.

#include <string>

namespace korvan {

struct ElectronTransferOutcome;

// ΔG°, ΔE, λ, ΔG‡, k_SET, k_diff and k with their units, one a line.
std::string electron_transfer_text(const ElectronTransferOutcome& outcome);

// The text, a blank line and the line that closes each block of a results
// file: the step as a batch's panels and File > Save give it.
std::string electron_transfer_block(const ElectronTransferOutcome& outcome);

std::string electron_transfer_json(const ElectronTransferOutcome& outcome);

// Why an electron-transfer row of `batch --profiles --profile-enthalpy` gets
// no diagram, and is left out of its reaction's: Marcus theory gives the
// step's free energies only.
std::string electron_transfer_no_enthalpy_profile_text();

}  // namespace korvan
