#include "core/network/runs_as_network.h"

#include <charconv>
#include <map>
#include <set>

#include "core/engine/ejecucion.h"
#include "core/engine/solvents.h"

namespace korvan {
namespace {

// The shortest text that reads back as `value`.
std::string number_text(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string file_word(const NetworkFile& file) {
  return file.path + (file.job_digits.empty() ? "" : ":" + file.job_digits);
}

// A word the file's reader takes whole, quoted where it holds a blank.
std::string quoted(const std::string& text) {
  return text.find_first_of(" \t") == std::string::npos ? text : "\"" + text + "\"";
}

std::string calculations_words(const NetworkCalculations& calculations) {
  std::string text;
  for (const NetworkFile& file : calculations.files) text += " " + quoted(file_word(file));
  for (const NetworkFile& file : calculations.single_points) text += " spc=" + quoted(file_word(file));
  return text;
}

// A name as a word of the network file: no blank, sign or quote, and not a number.
std::string name_word(const std::string& name) {
  std::string word;
  for (char c : name) word += std::string_view(" \t\r\n#=+\"").find(c) == std::string_view::npos ? c : '_';
  if (word.empty() || word == "->" || word == "<=>") word = "species";
  double number = 0.0;
  if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
      error == std::errc{} && end == word.data() + word.size())
    word = "s" + word;
  return word;
}

class NetworkWriter {
 public:
  // The name of the species or transition state of these files: the one it
  // has when the same files were named before, else a new one.
  std::string name_of(const std::string& wanted, const NetworkCalculations& calculations, bool transition_state) {
    const std::string key = (transition_state ? "ts" : "species") + calculations_words(calculations);
    if (const auto it = names_.find(key); it != names_.end()) return it->second;
    const std::string base = name_word(wanted);
    std::string name = base;
    for (int n = 2; taken_.contains(name); ++n) name = base + "_" + std::to_string(n);
    taken_.insert(name);
    names_[key] = name;
    (transition_state ? transition_states_ : species_).push_back({name, calculations});
    return name;
  }

  void formed(const std::string& name) { formed_.insert(name); }

  std::string text(double temperatureK, const std::vector<std::string>& steps) const {
    std::string text =
        "# The runs of a Korvan session as a reaction network (korvan-cli simulate, Tools > Network...).\n"
        "# The species that no step forms start at c0=1 M: set them to your conditions.\n"
        "temperature " +
        number_text(temperatureK) + "\n";
    for (const auto& [name, calculations] : species_)
      text += "species " + name + calculations_words(calculations) + (formed_.contains(name) ? "" : " c0=1") + "\n";
    for (const auto& [name, calculations] : transition_states_)
      text += "ts " + name + calculations_words(calculations) + "\n";
    for (const std::string& step : steps) text += step + "\n";
    return text;
  }

 private:
  struct Named {
    std::string name;
    NetworkCalculations calculations;
  };
  std::map<std::string, std::string> names_;  // files -> name
  std::set<std::string> taken_;
  std::set<std::string> formed_;
  std::vector<Named> species_, transition_states_;
};

std::string condition_words(const NetworkRunConditions& conditions) {
  std::string text;
  if (conditions.degeneracy != 1.0) text += " degeneracy=" + number_text(conditions.degeneracy);
  if (conditions.cage) text += " cage=yes";
  if (conditions.diffusion) {
    text += " diffusion=yes solvent=" + quoted(conditions.solvent) + " radius1=" + number_text(conditions.radius_1) +
            " radius2=" + number_text(conditions.radius_2) + " distance=" + number_text(conditions.distance);
    if (conditions.viscosity > 0.0) text += " viscosity=" + number_text(conditions.viscosity);
  }
  if (conditions.conformers == ConformerChoice::lowest) text += " conformers=lowest";
  if (conditions.symmetry == SymmetrySource::geometry) text += " symmetry=geometry";
  if (conditions.spin_orbit) text += " spin_orbit=yes";
  if (conditions.thermo == ThermoSource::korvan) text += " thermo=korvan";
  return text;
}

}  // namespace

NetworkRunConditions network_run_conditions(const Ejecucion& record, const RunRequest& request) {
  NetworkRunConditions conditions;
  conditions.temperatureK = record.temp;
  conditions.degeneracy = record.degeneracy;
  conditions.cage = record.cage_efects;
  conditions.diffusion = record.diffusion;
  conditions.solvent = record.solvent;
  if (record.diffusion) {
    conditions.radius_1 = record.radius_1;
    conditions.radius_2 = record.radius_2;
    conditions.distance = record.reaction_distance;
    if (equals_other(record.solvent) && record.visc_custom > 0.0) conditions.viscosity = record.visc_custom;
  }
  conditions.conformers = record.conformer_choice;
  conditions.symmetry = request.symmetry.source;
  conditions.spin_orbit = request.electronic.front().spin_orbit;
  conditions.thermo = request.thermo;
  return conditions;
}

std::string network_text_of_runs(const std::vector<NetworkRun>& runs) {
  NetworkWriter writer;
  std::vector<std::string> steps;
  for (const NetworkRun& run : runs) {
    auto side = [&](std::initializer_list<RoleIndex> roles, bool products) {
      std::string text;
      for (RoleIndex index : roles) {
        const std::size_t slot = role_at(index).slot();
        if (run.files[slot].files.empty()) continue;
        const std::string name = writer.name_of(run.names[slot], run.files[slot], false);
        if (products) writer.formed(name);
        text += (text.empty() ? "" : " + ") + name;
      }
      return text;
    };
    const std::string reactants = side({RoleIndex::React1, RoleIndex::React2}, false);
    const std::size_t ts_slot = role_at(RoleIndex::TransitionState).slot();
    const std::string ts = writer.name_of(run.names[ts_slot], run.files[ts_slot], true);
    const std::string products = side({RoleIndex::Product1, RoleIndex::Product2}, true);
    steps.push_back("step " + reactants + " -> " + ts + " -> " + products + condition_words(run.conditions));
  }
  return writer.text(runs.empty() ? 298.15 : runs.front().conditions.temperatureK, steps);
}

}  // namespace korvan
