#pragma once
// The attribute contract: one recogniser of one quantity of a Gaussian job.
// The scanner offers it each line of its job while it is active; its test
// says whether the line carries the value, and Definir takes it.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/log_line.h"
#include "core/gaussian/value.h"

namespace korvan {

class Estructura;

// Raised by Definir when a trigger line cannot give its value; the scanner
// turns it into a ReadError with the file name and line number.
class AttributeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Atributo {
 public:
  Atributo() = default;
  Atributo(const Atributo&) = delete;
  Atributo& operator=(const Atributo&) = delete;
  virtual ~Atributo() = default;

  Value _Value = NaN;
  bool _Active = true;
  bool _Found = false;
  std::optional<long long> _LineNum;  // no value stands for the NaN of "not set"

  // The kind's test of one line; may update the kind's own state.
  virtual bool revision_condition(const LogLine& line, const Estructura& estructura) = 0;

  // The first number of the line. Throws AttributeError when there is none
  // or when its text is not a decimal number.
  static double num_extract(std::string_view line);
  // Every number of the line as the matched texts, left to right.
  static std::vector<std::string> numbers_extract(std::string_view line);

  bool active() const { return _Active; }
  long long set_line_num(long long line_number) {
    _LineNum = line_number;
    return line_number;
  }

  // The tracked bytes that a line must hold for this attribute to take it or
  // to change its own state on it. The scanner offers it no other line, so
  // that a line of numbers costs a mask test per attribute, not a search.
  const ByteSet& required_bytes() const { return required_bytes_; }
  // One byte of each form of line that can reach the attribute (the rarest
  // of each); a line holding none of them does not. Empty: every line can.
  ByteSet pivot_bytes() const { return line_forms_.empty() ? required_bytes_.rarest() : line_forms_; }

 protected:
  ByteSet required_bytes_;  // empty: every line is offered
  ByteSet line_forms_;      // set by a kind that takes lines of several forms
};

class AtributoGeneric : public Atributo {
 public:
  virtual void Definir(const LogLine& line) = 0;

  const Value& getValue() const { return _Value; }
  // The value, or the integer 0 in place of NaN (prints "0", not "0.0").
  Value no_nan_value() const;
};

}  // namespace korvan
