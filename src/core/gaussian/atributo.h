#pragma once
// The contract of the recogniser that takes one quantity of a Gaussian job
// from the job's lines (Atributo) into the job's field (job_fields.h). A job
// keeps only its fields; the reader owns one set of recognisers and binds it
// to the job it reads (job_scanner.h).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/log_line.h"
#include "core/job/job_fields.h"

namespace korvan {

class Estructura;

// Raised by Definir when a trigger line cannot give its value; the scanner
// turns it into a ReadError with the file name and line number.
class AttributeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The recogniser of one attribute: the scanner offers it each line of its
// job while the attribute is active; its test says whether the line carries
// the value, and Definir takes it into the job's field.
class Atributo {
 public:
  explicit Atributo(AtributoGeneric& field) : field_(field) {}
  Atributo(const Atributo&) = delete;
  Atributo& operator=(const Atributo&) = delete;
  virtual ~Atributo() = default;

  // The kind's test of one line; may update the recogniser's own state.
  virtual bool revision_condition(const LogLine& line, const Estructura& estructura) = 0;
  virtual void Definir(const LogLine& line) = 0;

  // The first number of the line. Throws AttributeError when there is none
  // or when its text is not a decimal number.
  static double num_extract(std::string_view line);
  // Every number of the line as the matched texts, left to right.
  static std::vector<std::string> numbers_extract(std::string_view line);

  bool active() const { return field_.active(); }
  long long set_line_num(long long line_number) { return field_.set_line_num(line_number); }
  const AtributoGeneric& field() const { return field_; }

  // The letters that a line must hold for this attribute to take it or to
  // change its own state on it. The scanner offers it no other line, so that
  // a line of numbers costs a mask test per attribute, not a search.
  const LetterSet& required_letters() const { return required_letters_; }
  // One letter of each form of line that can reach the attribute; a line
  // holding none of them does not. Empty: every line can.
  LetterSet pivot_letters() const { return line_forms_.empty() ? required_letters_.rarest() : line_forms_; }

 protected:
  AtributoGeneric& field_;
  LetterSet required_letters_;  // empty: every line is offered
  LetterSet line_forms_;        // set by a kind that takes lines of several forms
};

}  // namespace korvan
