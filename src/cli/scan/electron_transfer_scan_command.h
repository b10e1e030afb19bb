#pragma once
// `korvan-cli scan --kind electron-transfer`: a single electron transfer's
// Marcus rate constant over a range of temperatures, read from the options
// `korvan-cli transfer` takes (core/transfer/electron_transfer_scan.h).

#include <iosfwd>
#include <optional>
#include <vector>

#include "cli/scan/scan_command.h"
#include "core/scan/scan_result.h"

namespace korvan {

// The scan, its files' and notes on stderr; none after reporting why there
// is none, with the exit code in `exit_code` (1 a failed read or check, 2 a
// usage error: an option a transfer does not take, λ and the verticals).
std::optional<ScanResult> electron_transfer_scan(const ScanOptions& options, const std::vector<double>& temperatures,
                                                 const TreatmentChoice& treatment, std::ostream& err, int& exit_code);

}  // namespace korvan
