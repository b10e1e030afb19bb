#include "core/gaussian/log_line.h"

namespace korvan {

LogLine::LogLine(std::string_view text) : text_(text) {
  for (char c : text) bytes_.add(static_cast<unsigned char>(c));
}

}  // namespace korvan
