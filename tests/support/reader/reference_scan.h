#pragma once
// The scan without any of the reader's shortcuts: every line cut by the plain
// splitter, offered to every active attribute of the current job, with a line
// whose byte mask claims every byte, so each test runs its real search.

#include <string>
#include <string_view>

namespace korvan::testing_support {

// The same text as digest_of_text("fuzz.log", text) gives, when the reader is right.
std::string reference_digest(std::string_view text);

}  // namespace korvan::testing_support
