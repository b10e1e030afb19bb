#include "core/reading/read_output.h"

#include <cstdio>
#include <memory>

#include "core/reading/output_formats.h"

namespace korvan {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The first bytes of the file; empty when it cannot be opened or read, and
// then the last format's reader reports why.
std::string head_of(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {};
  std::string head(FORMAT_HEAD_BYTES, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), file.get()));
  return head;
}

}  // namespace

OutputReading read_output(const std::string& path) {
  // With a single format there is nothing to choose: the file is opened once.
  if (output_formats().size() == 1) return output_formats().front().read_file(path);
  return format_of(head_of(path)).read_file(path);
}

OutputReading read_output_text(const std::string& name, std::string_view text) {
  return format_of(text.substr(0, FORMAT_HEAD_BYTES)).read_text(name, text);
}

}  // namespace korvan
