#pragma once
// A read's outcome as one text, so two ways of reading the same bytes can be
// compared exactly: every structure, every attribute's state and value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {
class Estructura;
}

namespace korvan::testing_support {

// Structures and the count of lines read, as one text.
std::string digest_of(long long lines, const std::vector<std::shared_ptr<Estructura>>& estructuras);

// "error: <what>" when the read throws ReadError, else the structures.
// Any other exception escapes.
std::string digest_of_text(const std::string& name, std::string_view text);
std::string digest_of_file(const std::string& path);

}  // namespace korvan::testing_support
