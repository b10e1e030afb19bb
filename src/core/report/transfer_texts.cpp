#include "core/report/transfer_texts.h"

#include <nlohmann/json.hpp>

#include "core/format/number_format.h"
#include "core/kinetics/rate_units.h"
#include "core/report/json_number.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {
namespace {

std::string energy_line(const std::string& name, double kcal) {
  return name + " = " + format_fixed2(kcal) + " kcal/mol\n";
}
std::string rate_line(const std::string& name, double rate) {
  return name + " = " + format_sci2(rate) + " M^-1 s^-1\n";
}

}  // namespace

std::string electron_transfer_text(const ElectronTransferOutcome& outcome) {
  const ElectronTransferResult& result = *outcome.result;
  std::string text = "Electron transfer (Marcus): " + result.title + "\n";
  text += "T = " + format_general6(result.temperatureK) + " K\n";
  text += energy_line("ΔG°(SET)", result.delta_g);
  text +=
      result.lambda_given ? std::string("ΔE(SET) = not computed (λ given)\n") : energy_line("ΔE(SET)", result.delta_e);
  text += energy_line(result.lambda_given ? "λ (given)" : "λ = ΔE - ΔG°", result.lambda);
  text += energy_line("ΔG‡(SET)", result.delta_g_act);
  text += rate_line("k(SET)", result.rate_tst);
  if (std::isfinite(result.k_diff)) {
    text += rate_line("k(diff)", result.k_diff);
    text += rate_line("k (diffusion-limited)", result.rate);
  } else {
    text += "k(diff) = not computed (diffusion not asked for)\n";
    text += rate_line("k", result.rate);
  }
  return text;
}

std::string electron_transfer_block(const ElectronTransferOutcome& outcome) {
  return electron_transfer_text(outcome) + "\n______________________________________\n";
}

std::string electron_transfer_json(const ElectronTransferOutcome& outcome) {
  nlohmann::ordered_json document;
  const ElectronTransferResult* result = outcome.result ? &*outcome.result : nullptr;
  const auto number = [result](double ElectronTransferResult::*field) {
    return result ? json_number_or_null(result->*field) : nlohmann::ordered_json(nullptr);
  };
  document["delta_g"] = number(&ElectronTransferResult::delta_g);
  document["delta_e"] = number(&ElectronTransferResult::delta_e);
  document["lambda"] = number(&ElectronTransferResult::lambda);
  document["delta_g_act"] = number(&ElectronTransferResult::delta_g_act);
  document["rate_tst"] = number(&ElectronTransferResult::rate_tst);
  document["k_diff"] = number(&ElectronTransferResult::k_diff);
  document["rate"] = number(&ElectronTransferResult::rate);
  document["units"] = rate_units_text(2, RateUnits::molar);  // an encounter of two reactants
  document["inverted_region"] = result ? nlohmann::ordered_json(result->inverted_region) : nullptr;
  document["reason"] =
      outcome.failure ? nlohmann::ordered_json(outcome.failure->title + ": " + outcome.failure->text) : nullptr;
  return json_document_text(document);
}

std::string electron_transfer_no_enthalpy_profile_text() {
  return "--profile-enthalpy: no diagram of this electron-transfer row, and none of it in its reaction's: Marcus "
         "theory gives the step's free energies (\xCE\x94G\xC2\xB0, \xCE\x94G\xE2\x80\xA1), not its enthalpies";
}

}  // namespace korvan
