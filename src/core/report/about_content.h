#pragma once
// Everything the About window says, in one place: a maintainer replaces the
// citations, the funding sentence, the developers and the links here.
// All texts are UTF-8.

#include <string>
#include <vector>

namespace korvan {

struct EquationEntry {
  std::string heading;                // empty: the formula follows the one before it
  std::vector<std::string> formulas;  // TeX, between dollar signs
};

struct Citation {
  std::string reference;       // authors, title, journal, year, volume, pages or article number
  std::string doi;             // "10.5555/..."
  std::string doi_link;        // "https://doi.org/10.5555/..."
  std::string publisher_link;  // the journal's page of the article; may be empty
};

struct Developer {
  std::string full_name;
  std::string first_name;
  std::string email;
};

struct AboutContent {
  std::string program_name;
  std::string version_label;
  std::vector<std::string> overview_lines;
  std::vector<EquationEntry> equations;
  Citation velmora;
  Citation tesquin;
  std::string funding;
  std::vector<Developer> developers;
  std::string repository_link;
  std::string velmora_link;
  std::string tesquin_link;
};

const AboutContent& about_content();

}  // namespace korvan
