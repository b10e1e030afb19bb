#include "core/ck/tunnelling.h"

namespace korvan::CK {

std::string_view tunnelling_name(Tunnelling tunnelling) {
  return TUNNELLING_NAMES.at(static_cast<std::size_t>(tunnelling));
}

std::optional<Tunnelling> tunnelling_from_name(std::string_view name) {
  for (Tunnelling tunnelling : {Tunnelling::eckart, Tunnelling::wigner, Tunnelling::none})
    if (name == tunnelling_name(tunnelling)) return tunnelling;
  return std::nullopt;
}

double wigner_kappa(double U) { return 1.0 + (U * U) / 24.0; }

}  // namespace korvan::CK
