#include "core/gaussian/line_filter_portable.h"

#include <algorithm>
#include <cstring>

namespace korvan::line_filter_paths {
namespace portable_path {

#include "core/gaussian/line_filter_lines.inc"
#include "core/gaussian/line_filter_skip.inc"

}  // namespace portable_path

LineFilter::Scan portable_lines(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                                std::size_t from, std::size_t size, std::size_t max_line) {
  return portable_path::lines(classes, terms, data, from, size, max_line);
}

LineFilter::Scan portable_skip(const LineFilter::Classes& classes, const Terms& terms, const unsigned char* data,
                               std::size_t from, std::size_t size, std::size_t max_line) {
  return portable_path::skip(classes, terms, data, from, size, max_line);
}

}  // namespace korvan::line_filter_paths
