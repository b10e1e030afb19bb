#include "gui/mathtext/math_parser.h"

#include <stdexcept>

#include "gui/mathtext/math_symbols.h"

namespace korvan::gui::mathtext {

namespace {

class ParseError : public std::runtime_error {
 public:
  explicit ParseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// What ends the list being read.
enum class ListEnd { EndOfFormula, CloseBrace, RightDelimiter };

class Parser {
 public:
  explicit Parser(QStringView source) : source_(source) {}

  MathList parse_all() {
    MathList list = parse_list(ListEnd::EndOfFormula, false);
    return list;
  }

 private:
  QStringView source_;
  qsizetype pos_ = 0;

  bool at_end() {
    skip_blanks();
    return pos_ >= source_.size();
  }

  void skip_blanks() {
    while (pos_ < source_.size() && source_[pos_].isSpace()) ++pos_;
  }

  QChar peek() { return at_end() ? QChar() : source_[pos_]; }

  // After a backslash: a run of letters, or one other character.
  QStringView read_command_name() {
    const qsizetype start = pos_;
    if (pos_ >= source_.size()) throw ParseError(QStringLiteral("a lone \\ at the end"));
    if (source_[pos_].isLetter() && source_[pos_].unicode() < 128) {
      while (pos_ < source_.size() && source_[pos_].isLetter() && source_[pos_].unicode() < 128) ++pos_;
    } else {
      ++pos_;
    }
    return source_.mid(start, pos_ - start);
  }

  // Looks at the command that starts here without taking it.
  QStringView peek_command() {
    if (peek() != u'\\') return {};
    const qsizetype saved = pos_;
    ++pos_;
    QStringView name = read_command_name();
    pos_ = saved;
    return name;
  }

  MathList parse_list(ListEnd end, bool roman) {
    MathList list;
    while (true) {
      if (at_end()) {
        if (end == ListEnd::CloseBrace) throw ParseError(QStringLiteral("missing }"));
        if (end == ListEnd::RightDelimiter) throw ParseError(QStringLiteral("\\left without \\right"));
        return list;
      }
      const QChar c = peek();
      if (c == u'}') {
        if (end == ListEnd::CloseBrace) return list;
        throw ParseError(QStringLiteral("unmatched }"));
      }
      if (peek_command() == u"right") {
        if (end == ListEnd::RightDelimiter) return list;
        throw ParseError(QStringLiteral("\\right without \\left"));
      }
      if (c == u'^' || c == u'_') {
        ++pos_;
        attach_script(list, c == u'^', roman);
        continue;
      }
      list.push_back(parse_atom(roman));
      merge_upright_word(list);
    }
  }

  void attach_script(MathList& list, bool superscript, bool roman) {
    // A script with nothing before it hangs on an empty nucleus, as in TeX.
    if (list.empty() || list.back().is_kern()) list.push_back(Atom{AtomClass::Ord, Group{}, {}, {}});
    Atom& base = list.back();
    std::optional<MathList>& slot = superscript ? base.superscript : base.subscript;
    if (slot) throw ParseError(superscript ? QStringLiteral("double superscript") : QStringLiteral("double subscript"));
    slot = parse_argument(roman);
  }

  // A braced group or a single atom, as taken by ^, _, \frac and \mathrm.
  MathList parse_argument(bool roman) {
    if (at_end()) throw ParseError(QStringLiteral("missing argument"));
    const QChar c = peek();
    if (c == u'{') {
      ++pos_;
      MathList body = parse_list(ListEnd::CloseBrace, roman);
      ++pos_;  // the closing brace
      return body;
    }
    if (c == u'}' || c == u'^' || c == u'_') throw ParseError(QStringLiteral("missing argument before %1").arg(c));
    return MathList{parse_atom(roman)};
  }

  Atom parse_atom(bool roman) {
    const QChar c = peek();
    ++pos_;
    if (c == u'{') {
      MathList body = parse_list(ListEnd::CloseBrace, roman);
      ++pos_;
      return Atom{AtomClass::Ord, Group{std::move(body)}, {}, {}};
    }
    if (c == u'\\') return parse_command(roman);
    if (c == u'$') throw ParseError(QStringLiteral("unexpected $ inside the formula"));
    if (c == u'&' || c == u'#' || c == u'%') throw ParseError(QStringLiteral("unsupported character %1").arg(c));
    if (c == u'~') return Atom{AtomClass::Ord, Kern{1.0 / 3.0}, {}, {}};
    const SymbolInfo symbol = symbol_character(c);
    return Atom{symbol.kind, Glyphs{symbol.text, symbol.italic && !roman}, {}, {}};
  }

  Atom parse_command(bool roman) {
    const QStringView name = read_command_name();
    if (name == u"frac") {
      MathList numerator = parse_argument(roman);
      MathList denominator = parse_argument(roman);
      return Atom{AtomClass::Inner, Fraction{std::move(numerator), std::move(denominator)}, {}, {}};
    }
    if (name == u"left") {
      QString left = read_delimiter(u"left");
      MathList body = parse_list(ListEnd::RightDelimiter, roman);
      ++pos_;  // the backslash of \right
      read_command_name();
      QString right = read_delimiter(u"right");
      return Atom{AtomClass::Inner, Delimited{std::move(left), std::move(right), std::move(body)}, {}, {}};
    }
    if (name == u"mathrm" || name == u"text" || name == u"rm" || name == u"operatorname") {
      MathList body = parse_argument(true);
      const AtomClass kind = name == u"operatorname" ? AtomClass::Op : AtomClass::Ord;
      return Atom{kind, Group{std::move(body)}, {}, {}};
    }
    if (is_operator_name(name)) return Atom{AtomClass::Op, Glyphs{name.toString(), false}, {}, {}};
    if (const auto em = spacing_command(name)) return Atom{AtomClass::Ord, Kern{*em}, {}, {}};
    if (const auto symbol = symbol_command(name)) {
      return Atom{symbol->kind, Glyphs{symbol->text, symbol->italic}, {}, {}};
    }
    throw ParseError(QStringLiteral("unknown command \\%1").arg(name));
  }

  QString read_delimiter(QStringView after) {
    if (at_end()) throw ParseError(QStringLiteral("missing delimiter after \\%1").arg(after));
    const QChar c = peek();
    ++pos_;
    if (c == u'.') return QString();
    if (c == u'(' || c == u')' || c == u'[' || c == u']' || c == u'|' || c == u'/') return QString(c);
    if (c == u'\\') {
      const QStringView name = read_command_name();
      if (const auto delimiter = delimiter_name(name)) return *delimiter;
      throw ParseError(QStringLiteral("\\%1 is no delimiter for \\%2").arg(name, after));
    }
    throw ParseError(QStringLiteral("%1 is no delimiter for \\%2").arg(c).arg(after));
  }

  // Upright letters in a row form one word, so the font's kerning applies
  // ("TST", "diff").
  static void merge_upright_word(MathList& list) {
    if (list.size() < 2) return;
    Atom& last = list.back();
    Atom& before = list[list.size() - 2];
    auto* glyphs = std::get_if<Glyphs>(&last.nucleus);
    auto* previous = std::get_if<Glyphs>(&before.nucleus);
    if (!glyphs || !previous || glyphs->italic || previous->italic) return;
    if (last.kind != AtomClass::Ord || before.kind != AtomClass::Ord) return;
    if (before.superscript || before.subscript) return;
    if (!glyphs->text.front().isLetter() || !previous->text.back().isLetter()) return;
    previous->text += glyphs->text;
    list.pop_back();
  }
};

}  // namespace

ParsedFormula parse_formula(const QString& formula) {
  const QString trimmed = formula.trimmed();
  if (trimmed.size() < 2 || !trimmed.startsWith(u'$') || !trimmed.endsWith(u'$')) {
    return {std::nullopt, QStringLiteral("a formula stands between dollar signs")};
  }
  try {
    Parser parser(QStringView(trimmed).mid(1, trimmed.size() - 2));
    return {parser.parse_all(), QString()};
  } catch (const ParseError& error) {
    return {std::nullopt, QString::fromStdString(error.what())};
  }
}

}  // namespace korvan::gui::mathtext
