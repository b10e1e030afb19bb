// A korvan_plot_module of another build: its table's version is not
// korvan-cli's, and nothing in it may be called.
#include "plot/module/plot_module_table.h"

namespace {

constexpr korvan::plot::PlotModuleTable TABLE{
    korvan::plot::PLOT_MODULE_VERSION + 1, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

extern "C" const korvan::plot::PlotModuleTable* korvan_plot_module_table() { return &TABLE; }
