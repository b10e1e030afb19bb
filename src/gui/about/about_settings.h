#pragma once
// Everything the About window says, in one place: a maintainer replaces the
// citations, the funding sentence, the developers and the links here.

#include <QString>
#include <QStringList>
#include <vector>

namespace korvan::gui {

struct EquationEntry {
  QString heading;         // empty: the formula follows the one before it
  QStringList formulas;    // TeX, between dollar signs
};

struct Citation {
  QString reference;       // authors, title, journal, year, volume, pages or article number
  QString doi;             // "10.5555/..."
  QString doi_link;        // "https://doi.org/10.5555/..."
  QString publisher_link;  // the journal's page of the article; may be empty
};

struct Developer {
  QString full_name;
  QString first_name;
  QString email;
};

struct AboutSettings {
  QString program_name;
  QString version_label;
  QStringList overview_lines;
  std::vector<EquationEntry> equations;
  Citation velmora;
  Citation tesquin;
  QString funding;
  std::vector<Developer> developers;
  QString repository_link;
  QString velmora_link;
  QString tesquin_link;
};

const AboutSettings& about_settings();

}  // namespace korvan::gui
