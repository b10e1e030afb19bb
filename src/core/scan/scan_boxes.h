#pragma once
// The boxes and choices of the temperature-range window, read into a scan's
// temperatures, tunnelling and treatment of the vibrations, or the box to
// show when one of them cannot be used.

#include <optional>
#include <string>
#include <vector>

#include "core/ck/tunnelling.h"
#include "core/engine/species_checks.h"
#include "core/thermo/thermochemistry.h"
#include "core/thermo/treatment_choice.h"

namespace korvan {

struct ScanBoxes {
  std::string from = "250";  // K
  std::string to = "400";
  std::string step = "10";
  std::string tunnelling = "eckart";  // a tunnelling_name
  std::string scale = "1";
  // An entropy_treatment_name, or empty for each file's own.
  std::string qs;
  std::string qh = "none";  // an enthalpy_treatment_name
  std::string cutoff;       // cm^-1; empty for each file's own
};

struct ScanInputs {
  std::vector<double> temperatures;
  CK::Tunnelling tunnelling = CK::Tunnelling::eckart;
  // The parts chosen over each file's own treatment.
  TreatmentChoice treatment;
  // "Invalid temperature range" or "Invalid thermochemistry option", naming
  // the box and why; the rest is unset then.
  std::optional<CheckFailure> failure;
};

ScanInputs read_scan_boxes(const ScanBoxes& boxes);

}  // namespace korvan
