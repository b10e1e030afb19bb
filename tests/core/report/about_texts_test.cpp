#include "core/report/about_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {
namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The code points of a UTF-8 text; enough for the fonts below.
std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

// A font as the contacts text sees it: pixel advances per character and the tab stops.
struct FakeFont {
  const char* name;
  double (*advance)(char32_t);
  double tab_stop;

  double width(std::string_view text) const {
    double x = 0;
    for (char32_t c : code_points(text)) x += advance(c);
    return x;
  }
  // Where the text layout puts the end of `text`: a TAB goes to the next stop after x.
  double laid_out_x(std::string_view text) const {
    double x = 0;
    for (char32_t c : code_points(text)) x = c == U'\t' ? (std::floor(x / tab_stop) + 1) * tab_stop : x + advance(c);
    return x;
  }
};

double monospace(char32_t) { return 7.0; }

double proportional(char32_t c) {
  switch (c) {
    case U' ':
    case U'i':
    case U'l':
    case U'•':
      return 3.5;
    case U'm':
    case U'w':
    case U'M':
    case U'W':
      return 11.25;
    case U'—':
      return 13.0;
    default:
      return c >= U'A' && c <= U'Z' ? 8.5 : 6.75;
  }
}

AboutContent with_developers(std::vector<Developer> developers) {
  AboutContent settings = about_content();
  settings.developers = std::move(developers);
  return settings;
}

TEST(AboutTexts, OverviewSaysWhatKorvanDoesEachLineEndingWithALineFeed) {
  EXPECT_EQ(overview_text(about_content()),
            "Korvan is a scientific interface that estimates reaction rate constants from quantum-chemical data. It "
            "reads Gaussian and ORCA output files (.log/.out), takes each species' thermochemistry (or computes it "
            "from the job's frequencies) and computes:\n"
            " • Reaction Gibbs free energy (ΔG)\n"
            " • Activation Gibbs free energy (ΔG‡)\n"
            " • Rate constants via Transition State Theory (TST / Eyring), with an Eckart tunneling correction\n"
            "Optional corrections include cage effects and the diffusion-controlled limit (Smoluchowski, with the "
            "Collins–Kimball effective rate) for bimolecular processes.\n"
            "\n"
            "Key Inputs per species\n"
            " • Thermal free enthalpies (G), Zero-point energies (ZPE)\n"
            " • Imaginary frequency of the transition state (|ν‡|)\n"
            " • Temperature (K)\n"
            "\n"
            "Tools\n"
            " • Temperature range: k(T) over a range of temperatures with Eckart, Wigner or no tunnelling, "
            "quasi-harmonic entropy (Grimme, Truhlar) and enthalpy (Head-Gordon), and Arrhenius, modified-Arrhenius "
            "and Eyring fits\n"
            " • Energy profile: the pathway's free energies or enthalpies as a diagram\n"
            "\n"
            "Notes\n"
            " • Energies are converted as needed (1 Hartree = 627.5095 kcal·mol⁻¹).\n"
            " • κ (tunneling factor) is computed from an Eckart barrier fitted to |ν‡| and the ZPE-corrected barrier "
            "heights.\n");
  EXPECT_EQ(overview_text(about_content()).find("CK.tst"), std::string::npos) << "the module's name is internal";
}

TEST(AboutTexts, CitationsTabListsBothCitationsAndTheFunding) {
  const std::string text = citations_tab_text(about_content());
  const std::vector<std::string> lines = split_lines(text);
  ASSERT_EQ(lines.size(), 11u) << text;
  EXPECT_EQ(lines[0], "How to Cite (required for publications using Korvan)");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "I) Velmora:");
  EXPECT_TRUE(starts_with(lines[3], "   The Korvan developers. "));
  EXPECT_NE(lines[3].find(" https://doi.org/10.5555/"), std::string::npos) << lines[3];
  EXPECT_FALSE(ends_with(lines[3], " "));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "II) Tesquin methodology:");
  EXPECT_TRUE(starts_with(lines[6], "   The Korvan developers. "));
  const std::size_t link = lines[6].find(" https://example.org/");
  const std::size_t doi = lines[6].find("  (doi:10.5555/");
  ASSERT_NE(link, std::string::npos);
  ASSERT_NE(doi, std::string::npos);
  EXPECT_GT(doi, link);
  EXPECT_TRUE(ends_with(lines[6], ")"));
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "Funding");
  EXPECT_TRUE(starts_with(lines[9], " • "));
  EXPECT_EQ(lines[10], "") << "the last line ends with a line feed";
}

TEST(AboutTexts, CopiedCitationsAreThreeLinesTheFirstAsInTheTab) {
  const std::string copied = copied_citations_text(about_content());
  ASSERT_TRUE(ends_with(copied, "\n"));
  const std::vector<std::string> lines = split_lines(copied);
  ASSERT_EQ(lines.size(), 4u) << copied;
  EXPECT_EQ(lines[0], "Please cite:");
  const std::vector<std::string> tab = split_lines(citations_tab_text(about_content()));
  EXPECT_EQ(lines[1], "1) " + tab[3].substr(3)) << "as in the tab, ending with its DOI link";
  EXPECT_TRUE(ends_with(lines[1], "https://doi.org/10.5555/korvan.2024.101234"));
  EXPECT_TRUE(starts_with(lines[2], "2) The Korvan developers. "));
  EXPECT_TRUE(ends_with(lines[2], " doi:10.5555/korvan.2023.0045"));
  EXPECT_EQ(lines[2].find("https://"), std::string::npos);
}

TEST(AboutTexts, CopiedContactsAreFourLinesWithAlignedAddresses) {
  const std::string copied = copied_contacts_text(about_content());
  EXPECT_EQ(copied,
            "Contacts:\n"
            "Engine:   engine@example.org\n"
            "Interface: interface@example.org\n"
            "Support:  support@example.org\n");
  const std::vector<std::string> lines = split_lines(copied);
  ASSERT_EQ(lines.size(), 5u);
  for (int i = 1; i < 4; ++i) EXPECT_GT(lines[i].find("@example.org"), 10u);
  for (int i : {1, 3}) EXPECT_NE(lines[i][10], ' ') << "address starts in column 11";
  for (int i = 1; i < 4; ++i) EXPECT_EQ(lines[i][lines[i].find(':') + 1], ' ') << "a blank after each colon";
}

TEST(AboutTexts, CopiedContactsPadByCharactersAndNeverCutALongName) {
  const AboutContent settings = with_developers({{"Zoë Ångström", "Zoë", "zoe@example.org"},
                                                 {"Maximiliana Long", "Maximiliana", "max@example.org"},
                                                 {"Ab", "Ab", "ab@example.org"}});
  EXPECT_EQ(copied_contacts_text(settings),
            "Contacts:\n"
            "Zoë:      zoe@example.org\n"
            "Maximiliana: max@example.org\n"
            "Ab:       ab@example.org\n");
}

TEST(AboutTexts, ContactsTabWithoutDevelopersKeepsTheRepository) {
  const auto width = [](std::string_view text) { return FakeFont{"mono", monospace, 56}.width(text); };
  EXPECT_EQ(contacts_tab_text(with_developers({}), width, 56),
            "Developers & Contact\n\nRepository\n • https://example.org/korvan/source\n");
}

TEST(AboutTexts, ContactsTabLinesTheDashesUpInEveryFont) {
  const FakeFont fonts[] = {{"monospace", monospace, 56.0},
                            {"proportional", proportional, 80.0},
                            {"proportional, narrow stops", proportional, 20.0}};
  const std::vector<Developer> rosters[] = {
      about_content().developers,
      {{"Al", "Al", "al@example.org"},
       {"Bo", "Bo", "bo@example.org"},
       {"Wilhelmina Mwambawamwamba", "Wilhelmina", "w@example.org"}},
      {{"Wilhelmina Mwambawamwamba", "Wilhelmina", "w@example.org"},
       {"Al", "Al", "al@example.org"},
       {"iii", "Ill", "i@example.org"}},
  };
  for (const FakeFont& font : fonts) {
    for (const std::vector<Developer>& roster : rosters) {
      const AboutContent settings = with_developers(roster);
      const auto width = [&font](std::string_view text) { return font.width(text); };
      const std::string text = contacts_tab_text(settings, width, font.tab_stop);
      SCOPED_TRACE(std::string(font.name) + "\n" + text);
      const std::vector<std::string> lines = split_lines(text);
      ASSERT_EQ(lines.size(), 8u);
      EXPECT_EQ(lines[0], "Developers & Contact");
      std::vector<double> dash_x;
      for (std::size_t i = 0; i < 3; ++i) {
        const std::string& line = lines[i + 1];
        EXPECT_TRUE(starts_with(line, " • " + roster[i].full_name + " ")) << line;
        EXPECT_TRUE(ends_with(line, "—  " + roster[i].email)) << line;
        const std::size_t name_end = (" • " + roster[i].full_name).size();
        const std::size_t dash = line.find("—", name_end);
        ASSERT_NE(dash, std::string::npos) << line;
        EXPECT_EQ(line.substr(name_end, dash - name_end).find_first_not_of(" \t"), std::string::npos)
            << "only blanks and TABs between name and dash: " << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), i == 2 ? 2 : 0) << line;
        dash_x.push_back(font.laid_out_x(line.substr(0, dash)));
      }
      const double blank = font.advance(U' ');
      EXPECT_NEAR(dash_x[0], dash_x[2], blank / 2 + 1e-9);
      EXPECT_NEAR(dash_x[1], dash_x[2], blank / 2 + 1e-9);
      EXPECT_EQ(lines[4], "");
      EXPECT_EQ(lines[5], "Repository");
      EXPECT_EQ(lines[6], " • https://example.org/korvan/source");
      EXPECT_EQ(lines[7], "");
    }
  }
}

TEST(AboutTexts, ContactsTabEndsEvenWhenTheFontsBlankHasNoWidth) {
  // Only letters take room: no number of blanks can line the dashes up.
  const auto width = [](std::string_view text) {
    double room = 0;
    for (char c : text) room += c == ' ' ? 0.0 : 7.0;
    return room;
  };
  const std::string text = contacts_tab_text(about_content(), width, 56);
  EXPECT_EQ(split_lines(text).size(), 8u);
}

}  // namespace
}  // namespace korvan
