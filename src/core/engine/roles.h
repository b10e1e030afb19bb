#pragma once
// The five roles a species can take in one elementary step, in the order the
// window lists its slots, the commands take their files and every record keeps
// them. The one place that names a role: messages, the window's captions,
// `korvan-cli run`'s options and the batch table's columns all read it here.

#include <array>
#include <cstddef>
#include <string_view>

namespace korvan {

enum class RoleIndex : std::size_t { React1, React2, TransitionState, Product1, Product2 };

inline constexpr std::size_t ROLE_COUNT = 5;

struct Role {
  RoleIndex index;
  std::string_view name;          // in messages: "React-1", "Transition state"
  std::string_view slot_caption;  // the window's slot caption: "React-2 (If any)"
  std::string_view cli_flag;      // `korvan-cli run`'s file option: "--react1"
  std::string_view cli_job_flag;  // and its job option: "--react1-job"
  std::string_view cli_help;      // what the file option holds: "Reactant 1"
  std::string_view csv_column;    // the batch table's file column: "react1"
  std::string_view job_column;    // and its job column: "react1_job"

  // The position in role-ordered arrays.
  constexpr std::size_t slot() const { return static_cast<std::size_t>(index); }
  constexpr bool is_transition_state() const { return index == RoleIndex::TransitionState; }
};

// "Product-1 " keeps the trailing blank the window has always shown.
inline constexpr std::array<Role, ROLE_COUNT> ROLES = {{
    {RoleIndex::React1, "React-1", "React-1", "--react1", "--react1-job", "Reactant 1", "react1", "react1_job"},
    {RoleIndex::React2, "React-2", "React-2 (If any)", "--react2", "--react2-job", "Reactant 2 (if any)", "react2",
     "react2_job"},
    {RoleIndex::TransitionState, "Transition state", "Transition state", "--ts", "--ts-job", "Transition state", "ts",
     "ts_job"},
    {RoleIndex::Product1, "Product-1", "Product-1 ", "--prod1", "--prod1-job", "Product 1", "prod1", "prod1_job"},
    {RoleIndex::Product2, "Product-2", "Product-2 (If any)", "--prod2", "--prod2-job", "Product 2 (if any)", "prod2",
     "prod2_job"},
}};

constexpr const Role& role_at(RoleIndex index) { return ROLES[static_cast<std::size_t>(index)]; }

}  // namespace korvan
