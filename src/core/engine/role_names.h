#pragma once
// The names of a role's single-point options and batch columns, made from the
// role's own (roles.h): "--ts-spc", "--ts-spc-job", "ts_spc", "ts_spc_job".

#include <string>

#include "core/engine/roles.h"

namespace korvan {

inline std::string single_point_flag(const Role& role) { return std::string(role.cli_flag) + "-spc"; }
inline std::string single_point_job_flag(const Role& role) { return std::string(role.cli_flag) + "-spc-job"; }
inline std::string single_point_column(const Role& role) { return std::string(role.csv_column) + "_spc"; }
inline std::string single_point_job_column(const Role& role) { return std::string(role.csv_column) + "_spc_job"; }

}  // namespace korvan
