#pragma once
// The values an attribute of a Gaussian job can hold.

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// "No value": an absent object, distinct from 0, from NaN and from the empty text.
struct NoValue {
  friend bool operator==(NoValue, NoValue) = default;
};

// A field of a charge/multiplicity record: the matched number text, or the
// integer default when the line held no such number. Both print alike.
using TextOrInt = std::variant<std::string, long long>;

// Charge and multiplicity as read from the "Charge = 0 Multiplicity = 1" line.
struct CM {
  CM(TextOrInt charge, TextOrInt multiplicity) : Charge(std::move(charge)), Multiplicity(std::move(multiplicity)) {}
  TextOrInt Charge;
  TextOrInt Multiplicity;
};

// A list of short texts packed end to end in one buffer, with the offset of
// each end: an eigenvalue's text ("-10.12345") costs its bytes and four more,
// not a string object of 32 bytes and its growth. Reads like a vector of
// string_view.
class PackedTexts {
 public:
  PackedTexts() = default;
  PackedTexts(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) push_back(text);
  }
  PackedTexts(const std::vector<std::string>& texts) {  // NOLINT: reads as the vector it packs
    for (const std::string& text : texts) push_back(text);
  }

  void push_back(std::string_view text) {
    bytes_.append(text);
    ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  }
  void emplace_back(std::string_view text) { push_back(text); }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }

  class const_iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    const_iterator(const PackedTexts* texts, std::size_t at) : texts_(texts), at_(at) {}
    std::string_view operator*() const { return (*texts_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }

   private:
    const PackedTexts* texts_ = nullptr;
    std::size_t at_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // The texts as strings, for a JSON array.
  std::vector<std::string> texts() const { return {begin(), end()}; }

  friend bool operator==(const PackedTexts& a, const PackedTexts& b) {
    return a.ends_ == b.ends_ && a.bytes_ == b.bytes_;
  }
  friend bool operator==(const PackedTexts& packed, const std::vector<std::string>& texts) {
    if (packed.size() != texts.size()) return false;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (packed[i] != texts[i]) return false;
    return true;
  }
  friend std::ostream& operator<<(std::ostream& out, const PackedTexts& texts);

 private:
  std::string bytes_;
  std::vector<std::uint32_t> ends_;
};

// One population analysis' eigenvalues, as the matched number texts. A job
// keeps at most MAX_ORBITAL_ENERGIES of them (reader_bounds.h), so the 32-bit
// offsets of the packed lists are never short.
struct Orbitales {
  PackedTexts A;   // "Alpha  occ. eigenvalues --"
  PackedTexts AL;  // "Alpha virt. eigenvalues --"
  PackedTexts B;   // "Beta  occ. eigenvalues --"
  PackedTexts BL;  // "Beta virt. eigenvalues --"
};

using OrbitalSets = std::vector<std::shared_ptr<Orbitales>>;

using Value = std::variant<double, long long, std::string, bool, NoValue, CM, OrbitalSets>;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// True when the value is a double holding NaN (the "not found" of a number).
bool is_nan(const Value& value);

// The value as a double: the double itself, an integer converted, NaN otherwise.
double as_double(const Value& value);

}  // namespace korvan
