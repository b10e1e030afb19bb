#include "core/gaussian/letter_set.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "core/gaussian/log_line.h"
#include "core/gaussian/needle.h"

namespace korvan {
namespace {

bool holds(const LetterSet& set, char letter) { return set.covers(LetterSet(std::string(1, letter))); }

// Each letter counts exactly when the line holds it, on random lines of
// letters, digits and signs of every length (the gathering goes eight bytes
// at a time and then byte by byte).
TEST(LetterSet, ALineHoldsALetterExactlyWhenItsTextDoes) {
  const std::string alphabet = "SCFDoneqzZ %:=-.0123456789#\n";
  std::mt19937 random(5);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> size(0, 40);
  for (int round = 0; round < 2000; ++round) {
    std::string line;
    for (int i = size(random); i > 0; --i) line += alphabet[pick(random)];
    const LetterSet letters = letters_of(line);
    for (char letter : std::string("SCFDoneqzZ"))
      ASSERT_EQ(holds(letters, letter), line.find(letter) != std::string::npos) << "\"" << line << "\", " << letter;
  }
}

TEST(LetterSet, EveryLetterHasABitOfItsOwn) {
  for (char a = 'A'; a <= 'z'; ++a) {
    for (char b = 'A'; b <= 'z'; ++b) {
      const bool letters = std::isalpha(static_cast<unsigned char>(a)) && std::isalpha(static_cast<unsigned char>(b));
      if (!letters || a == b) continue;
      ASSERT_FALSE(holds(letters_of(std::string(20, a)), b)) << a << " " << b;
    }
  }
}

// Fifteen dashes in a row, at any offset, hold a whole eight-byte word of
// the line; minus signs do not.
TEST(LetterSet, MarksARunOfFifteenDashesAtEveryOffset) {
  const LetterSet run(std::string(15, '-'));
  ASSERT_FALSE(run.empty());
  for (std::size_t at = 0; at < 20; ++at)
    EXPECT_TRUE(letters_of(std::string(at, '1') + std::string(15, '-') + std::string(20, ' ') + "\n").covers(run))
        << at;
  EXPECT_FALSE(letters_of(" -1.0 -2.0 - - --------\n").covers(run));
}

TEST(LetterSet, MarksALineThatStartsWithABlankAndADash) {
  EXPECT_TRUE(letters_of(" --------\n").covers(LetterSet::blank_dash_start()));
  EXPECT_TRUE(letters_of(" -1.5\n").covers(LetterSet::blank_dash_start()));
  EXPECT_FALSE(letters_of("  --------\n").covers(LetterSet::blank_dash_start()));
  EXPECT_FALSE(letters_of("-").covers(LetterSet::blank_dash_start()));
}

// A byte above 0x7F sends the line to the UTF-8 check; ASCII text does not.
TEST(LetterSet, MarksBytesAboveTheAsciiRange) {
  EXPECT_TRUE(LogLine("caf\xc3\xa9 12\n", 1).has_non_ascii());
  EXPECT_TRUE(LogLine(std::string(30, ' ') + "\xff", 1).has_non_ascii());
  EXPECT_FALSE(LogLine(" SCF Done:  E(RB3LYP) =  -76.4 A.U. ~[]\n", 1).has_non_ascii());
}

// A line that lacks a letter of a text is not searched; one that holds them
// all is, and the search finds the text wherever it lies.
TEST(LogLine, ContainsAFixedTextAnywhereInTheLine) {
  constexpr Needle scf{"SCF Done:"};
  struct Case {
    const char* line;
    bool contains;
  };
  const Case cases[] = {
      {" SCF Done:  E(RB3LYP) =  -76.4\n", true},
      {"x1 SCF Done:\n", true},
      {" SCF done:  E(RB3LYP) =  -76.4\n", false},
      {" Done: SCF\n", false},
      {"SCF Done", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LogLine(c.line, 1).contains(scf), c.contains) << c.line;
}

}  // namespace
}  // namespace korvan
