#include "core/scan/scan_result.h"

namespace korvan {

ScanResult scan_in_units(ScanResult result, RateUnits units) {
  if (result.units == units) return result;
  result.units = units;
  const int reactants = result.reactant_count();
  const int products = result.product_count;
  for (ScanRow& row : result.rows) {
    row.rate = rate_in(row.rate, reactants, units);
    row.rate_tst = rate_in(row.rate_tst, reactants, units);
    row.k_diff = rate_in(row.k_diff, 2, units);
    row.reverse_rate = rate_in(row.reverse_rate, products, units);
    row.equilibrium_constant = concentration_power_in(row.equilibrium_constant, products - reactants, units);
  }
  // ln k shifts by a constant: the fits' A with it, Ea, n and R² not.
  if (result.fits.arrhenius.fit) result.fits.arrhenius.fit->A = rate_in(result.fits.arrhenius.fit->A, reactants, units);
  if (result.fits.modified_arrhenius.fit)
    result.fits.modified_arrhenius.fit->A = rate_in(result.fits.modified_arrhenius.fit->A, reactants, units);
  if (result.reverse_arrhenius.fit)
    result.reverse_arrhenius.fit->A = rate_in(result.reverse_arrhenius.fit->A, products, units);
  return result;
}

}  // namespace korvan
