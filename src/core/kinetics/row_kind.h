#pragma once
// What a step of a batch computes: a pathway through a transition state, or
// a single electron transfer by Marcus theory; the names its `kind` cell and
// the JSON summaries use.

#include <optional>
#include <string_view>

namespace korvan {

enum class RowKind { tst, electron_transfer };

// "tst" or "electron-transfer".
constexpr std::string_view row_kind_name(RowKind kind) { return kind == RowKind::tst ? "tst" : "electron-transfer"; }

}  // namespace korvan
