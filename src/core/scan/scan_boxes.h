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

namespace korvan {

struct ScanBoxes {
  std::string from = "250";  // K
  std::string to = "400";
  std::string step = "10";
  std::string tunnelling = "eckart";  // a tunnelling_name
  std::string scale = "1";
  std::string qs = "none";     // an entropy_treatment_name
  std::string qh = "none";     // an enthalpy_treatment_name
  std::string cutoff = "100";  // cm^-1
};

struct ScanInputs {
  std::vector<double> temperatures;
  CK::Tunnelling tunnelling = CK::Tunnelling::eckart;
  VibrationalTreatment treatment;
  // "Invalid temperature range" or "Invalid thermochemistry option", naming
  // the box and why; the rest is unset then.
  std::optional<CheckFailure> failure;
};

ScanInputs read_scan_boxes(const ScanBoxes& boxes);

}  // namespace korvan
