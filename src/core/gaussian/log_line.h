#pragma once
// One line of a Gaussian output as the recognisers see it: its text, its
// number in the file and the letters it holds.

#include <string_view>

#include "core/gaussian/letter_set.h"
#include "core/gaussian/needle.h"

namespace korvan {

class LogLine {
 public:
  // `number`: the line's number in the file, counted from 1.
  LogLine(std::string_view text, long long number) : LogLine(text, letters_of(text), number) {}
  LogLine(std::string_view text, LetterSet letters, long long number)
      : text_(text), letters_(letters), number_(number) {}

  std::string_view text() const { return text_; }
  const LetterSet& letters() const { return letters_; }
  long long number() const { return number_; }
  bool contains(const Needle& needle) const { return letters_.covers(needle.letters) && needle.found_in(text_); }
  bool has_non_ascii() const { return letters_.has_non_ascii(); }

 private:
  std::string_view text_;
  LetterSet letters_;
  long long number_;
};

}  // namespace korvan
