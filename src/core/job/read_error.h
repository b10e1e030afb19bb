#pragma once
// The one error a failed read of a Gaussian file ends with. Its text is what
// the user sees: "ts.log: line 1234: \"Temperature \" line holds no number".

#include <optional>
#include <stdexcept>
#include <string>

namespace korvan {

class ReadError : public std::runtime_error {
 public:
  ReadError(std::string file_name, std::optional<long long> line, std::string reason);

  const std::string& file_name() const { return file_name_; }
  std::optional<long long> line() const { return line_; }
  const std::string& reason() const { return reason_; }
  // What follows the file name in what(): "line 1234: {reason}", or the reason
  // alone when no line is known.
  std::string where_and_why() const;

 private:
  std::string file_name_;
  std::optional<long long> line_;
  std::string reason_;
};

}  // namespace korvan
