#pragma once
// Texts from outside (file names, job titles, table cells) made safe to
// show. A name that is not UTF-8 (a Latin-1 "café.log") is written the same
// way everywhere, in JSON, CSV and messages: each byte that is not part of a
// valid UTF-8 sequence becomes U+FFFD, as Qt shows such a name. On a
// terminal, control characters would move the cursor or recolour the screen,
// so text meant for one also replaces them.

#include <string>
#include <string_view>

namespace korvan {

// "\xEF\xBF\xBD", the replacement character U+FFFD.
inline constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// `text` with each byte outside a valid UTF-8 sequence replaced by U+FFFD.
std::string valid_utf8_text(std::string_view text);

// valid_utf8_text, and every control character (U+0000 to U+001F, U+007F to
// U+009F) except TAB, LF and CR replaced by U+FFFD too.
std::string terminal_text(std::string_view text);

}  // namespace korvan
