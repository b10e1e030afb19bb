#include "core/network/network_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "core/engine/conformers.h"
#include "core/engine/pathway_run.h"
#include "core/engine/symmetry_choice.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

std::string error_text(const std::string& file, std::size_t line, const std::string& reason) {
  if (line == 0) return file + ": " + reason;
  return file + ": line " + std::to_string(line) + ": " + reason;
}

// The words of a line up to its comment, split at blanks; a part in double
// quotes keeps its blanks and # (solvent="Pentyl ethanoate", a path with a blank).
std::vector<std::string> words_of(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false, quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
      continue;
    }
    if (!quoted && c == '#') break;
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    word += c;
    in_word = true;
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

bool is_arrow(const std::string& word) { return word == "->" || word == "<=>"; }
bool is_option(const std::string& word) { return !is_arrow(word) && word.find('=') != std::string::npos; }

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "ts1.log:2" is job 2 of ts1.log.
NetworkFile file_of(const std::string& word) {
  const std::size_t colon = word.rfind(':');
  if (colon != std::string::npos && colon > 0 && all_digits(std::string_view(word).substr(colon + 1)))
    return {word.substr(0, colon), word.substr(colon + 1)};
  return {word, ""};
}

const std::set<std::string, std::less<>> STEP_OPTIONS = {
    "k",          "kf",      "kr",      "degeneracy", "tunnelling", "cage",     "diffusion",
    "solvent",    "radius1", "radius2", "distance",   "viscosity",  "symmetry", "spin_orbit",
    "conformers", "thermo",  "scale",   "qs",         "qh",         "cutoff"};

// The words an option of a step through a transition state takes, where it
// takes a choice.
struct OptionChoices {
  const char* key;
  std::vector<std::string_view> words;
};
const OptionChoices STEP_CHOICES[] = {
    {"tunnelling", {"eckart", "wigner", "none"}},
    {"cage", {"yes", "no"}},
    {"diffusion", {"yes", "no"}},
    {"spin_orbit", {"yes", "no"}},
    {"symmetry", {SYMMETRY_SOURCE_NAMES.begin(), SYMMETRY_SOURCE_NAMES.end()}},
    {"conformers", {CONFORMER_CHOICE_NAMES.begin(), CONFORMER_CHOICE_NAMES.end()}},
    {"thermo", {THERMO_SOURCE_NAMES.begin(), THERMO_SOURCE_NAMES.end()}},
    {"qs", {ENTROPY_TREATMENT_NAMES.begin(), ENTROPY_TREATMENT_NAMES.end()}},
    {"qh", {ENTHALPY_TREATMENT_NAMES.begin(), ENTHALPY_TREATMENT_NAMES.end()}},
};

// The parts of the vibrations' treatment that Korvan's own thermochemistry takes.
const char* const TREATMENT_OPTIONS[] = {"scale", "qs", "qh", "cutoff"};

std::string choice_list(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i)
    text += std::string(i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
  return text;
}

class NetworkParser {
 public:
  explicit NetworkParser(const std::string& file_name) { network_.file_name = file_name; }

  void line(std::size_t number, std::string_view text) {
    line_ = number;
    const std::vector<std::string> words = words_of(text);
    if (words.empty()) return;
    const std::string& keyword = words.front();
    if (keyword == "temperature") return temperature(words);
    if (keyword == "species") return species(words);
    if (keyword == "ts") return transition_state(words);
    if (keyword == "step") return step(words);
    fail("unknown statement " + keyword + ": a line is temperature, species, ts or step");
  }

  NetworkDefinition finish() {
    if (network_.steps.empty()) {
      line_ = 0;
      fail("no step: the network needs at least one step");
    }
    return std::move(network_);
  }

 private:
  [[noreturn]] void fail(const std::string& reason) const { throw NetworkError(network_.file_name, line_, reason); }

  void temperature(const std::vector<std::string>& words) {
    if (words.size() != 2) fail("temperature takes one number, in K");
    const std::optional<double> value = number_of(words[1]);
    if (!value || *value <= 0.0) fail("temperature " + words[1] + ": not a positive number of K");
    if (network_.temperatureK) fail("a second temperature statement");
    network_.temperatureK = *value;
  }

  void check_new_name(const std::string& name) {
    if (name == "+" || is_arrow(name) || is_option(name)) fail("a name is expected where " + name + " stands");
    if (number_of(name)) fail(name + " is a number, not a name: a coefficient is written by repetition (A + A)");
    if (const auto it = names_.find(name); it != names_.end())
      fail("duplicate name " + name + " (first on line " + std::to_string(it->second.line) + ")");
  }

  // The files and single points of a species or transition state from its
  // words after the name; `other` takes the other options (false: unknown).
  template <typename OtherOption>
  NetworkCalculations calculations(const std::vector<std::string>& words, const std::string& what,
                                   OtherOption other) const {
    NetworkCalculations calculations;
    for (std::size_t i = 2; i < words.size(); ++i) {
      const std::string& word = words[i];
      if (!is_option(word)) {
        calculations.files.push_back(file_of(word));
        continue;
      }
      const std::size_t equals = word.find('=');
      const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
      if (key == "spc") {
        if (value.empty()) fail(what + ": spc= names a single point's file");
        calculations.single_points.push_back(file_of(value));
      } else if (key == "sigma") {
        if (!(calculations.sigma = read_symmetry_number(value)))
          fail(what + ": sigma=" + value + " is not a whole number from 1 to " + std::to_string(MAX_SYMMETRY_NUMBER));
      } else if (key == "levels") {
        if (!(calculations.levels = read_levels(value)))
          fail(what + ": levels=" + value + " is not degeneracy:energy pairs such as 2:0,2:139.2");
      } else if (!other(key, value)) {
        fail(what + ": unknown option " + key);
      }
    }
    const std::size_t files = calculations.files.size(), single_points = calculations.single_points.size();
    if (single_points > 0 && single_points != files)
      fail(what + ": " + std::to_string(single_points) + " spc= for " + std::to_string(files) +
           " files; one single point per file");
    return calculations;
  }

  void species(const std::vector<std::string>& words) {
    if (words.size() < 2) fail("species takes a name, then its files and c0= where they are known");
    NetworkSpecies species;
    species.name = words[1];
    species.line = line_;
    check_new_name(species.name);
    const std::string what = "species " + species.name;
    species.calculations = calculations(words, what, [&](const std::string& key, const std::string& value) {
      if (key != "c0") fail(what + ": unknown option " + key + " (a species takes c0=, spc=, sigma= and levels=)");
      const std::optional<double> c0 = number_of(value);
      if (!c0 || *c0 < 0.0) fail(what + ": c0=" + value + " is not a concentration of 0 M or more");
      species.initial_concentration = *c0;
      return true;
    });
    names_[species.name] = {false, network_.species.size(), line_};
    network_.species.push_back(std::move(species));
  }

  void transition_state(const std::vector<std::string>& words) {
    if (words.size() < 3) fail("ts takes a name and its file");
    check_new_name(words[1]);
    const std::string what = "ts " + words[1];
    NetworkTransitionState ts{
        words[1], calculations(words, what, [](const std::string&, const std::string&) { return false; }), line_};
    if (ts.calculations.files.empty()) fail(what + ": a file is expected after the name");
    names_[words[1]] = {true, network_.transition_states.size(), line_};
    network_.transition_states.push_back(std::move(ts));
  }

  std::size_t species_index(const std::string& name) const {
    const auto it = names_.find(name);
    if (it == names_.end()) fail("unknown species " + name);
    if (it->second.transition_state)
      fail(name + " is a transition state (line " + std::to_string(it->second.line) + "), not a species");
    return it->second.index;
  }

  // "A + B" into its species, at most two.
  std::vector<std::size_t> side(const std::vector<std::string>& words, const char* which) const {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const bool plus_expected = i % 2 == 1;
      if (plus_expected != (words[i] == "+")) fail(std::string("the ") + which + " are not written as A + B");
      if (!plus_expected) indices.push_back(species_index(words[i]));
    }
    if (indices.empty() || words.size() % 2 == 0) fail(std::string("the ") + which + " are not written as A + B");
    if (indices.size() > 2) fail(std::string("more than two ") + which + ": a step has at most two of each");
    return indices;
  }

  void step(const std::vector<std::string>& words) {
    NetworkStep step;
    step.line = line_;
    std::size_t end = 1;
    while (end < words.size() && !is_option(words[end])) ++end;
    for (std::size_t i = end; i < words.size(); ++i)
      if (!is_option(words[i])) fail("step: " + words[i] + " after the options; options are key=value");
    // The equation's parts between its arrows: reactants, [transition state,] products.
    std::vector<std::vector<std::string>> parts(1);
    std::string arrow;
    for (std::size_t i = 1; i < end; ++i) {
      if (!is_arrow(words[i])) {
        parts.back().push_back(words[i]);
        continue;
      }
      if (!arrow.empty() && arrow != words[i]) fail("a step mixes -> and <=>");
      arrow = words[i];
      parts.emplace_back();
    }
    if (arrow.empty()) fail("step without -> or <=>");
    if (parts.size() > 3) fail("a step is A -> B or A -> TS -> B");
    step.reversible = arrow == "<=>";
    step.reactants = side(parts.front(), "reactants");
    step.products = side(parts.back(), "products");
    if (parts.size() == 3) {
      if (parts[1].size() != 1) fail("one transition state is expected between the arrows");
      const std::string& name = parts[1].front();
      const auto it = names_.find(name);
      if (it == names_.end()) fail("unknown transition state " + name);
      if (!it->second.transition_state)
        fail(name + " is a species (line " + std::to_string(it->second.line) + "), not a transition state");
      step.transition_state = it->second.index;
    }
    for (std::size_t i = end; i < words.size(); ++i) {
      const std::size_t equals = words[i].find('=');
      std::string key = words[i].substr(0, equals), value = words[i].substr(equals + 1);
      if (!STEP_OPTIONS.contains(key)) fail("unknown step option " + key);
      if (step.options.contains(key)) fail("step option " + key + " given twice");
      step.options[key] = std::move(value);
    }
    step.transition_state ? check_computed(step) : take_constants(step);
    network_.steps.push_back(std::move(step));
  }

  double rate_constant(const NetworkStep& step, const std::string& key) const {
    const auto it = step.options.find(key);
    if (it == step.options.end()) fail(key + "= is missing");
    const std::optional<double> value = number_of(it->second);
    if (!value || *value <= 0.0) fail(key + "=" + it->second + ": a rate constant is a positive number");
    return *value;
  }

  void take_constants(NetworkStep& step) const {
    for (const auto& [key, value] : step.options)
      if (key != "k" && key != "kf" && key != "kr")
        fail("step option " + key + " is for a step through a transition state");
    if (step.reversible) {
      if (step.options.contains("k")) fail("<=> takes kf= and kr=, not k=");
      if (!step.options.contains("kf") && !step.options.contains("kr"))
        fail("no rate constants: <=> takes kf= and kr=, or a transition state (A <=> TS <=> B)");
      step.k_forward = rate_constant(step, "kf");
      step.k_reverse = rate_constant(step, "kr");
    } else {
      if (step.options.contains("kf") || step.options.contains("kr")) fail("-> takes k=; kf= and kr= are for <=>");
      if (!step.options.contains("k")) fail("no rate constant: give k= or a transition state (A -> TS -> B)");
      step.k_forward = rate_constant(step, "k");
    }
    step.options.clear();
  }

  // A step through a transition state takes its constants from the files,
  // so every species of a run must have one.
  void check_computed(const NetworkStep& step) const {
    for (const char* key : {"k", "kf", "kr"})
      if (step.options.contains(key))
        fail(std::string(key) + "= is for a step without a transition state: this one's k comes from the files");
    for (const OptionChoices& choices : STEP_CHOICES)
      if (const auto it = step.options.find(choices.key);
          it != step.options.end() &&
          std::find(choices.words.begin(), choices.words.end(), it->second) == choices.words.end())
        fail(std::string(choices.key) + "=" + it->second + ": " + choice_list(choices.words));
    for (const char* key : {"scale", "cutoff"})
      if (const auto it = step.options.find(key); it != step.options.end()) {
        const std::optional<double> value = number_of(it->second);
        if (!value || *value <= 0.0) fail(std::string(key) + "=" + it->second + ": a positive number");
      }
    const auto thermo = step.options.find("thermo");
    if (thermo == step.options.end() || thermo->second != "korvan")
      for (const char* key : TREATMENT_OPTIONS)
        if (step.options.contains(key))
          fail(std::string(key) + "= needs thermo=korvan: the files' printed energies hold at their own");
    auto needs_file = [&](std::size_t index) {
      const NetworkSpecies& species = network_.species[index];
      if (species.calculations.files.empty())
        fail("species " + species.name + " (line " + std::to_string(species.line) +
             ") has no file: a step through a transition state computes its k from its species' files");
    };
    // A run needs its reactants, at least one product, and every product's
    // free energy for the free energy of reaction.
    for (std::size_t index : step.reactants) needs_file(index);
    for (std::size_t index : step.products) needs_file(index);
  }

  struct NameEntry {
    bool transition_state;
    std::size_t index;
    std::size_t line;
  };

  NetworkDefinition network_;
  std::unordered_map<std::string, NameEntry> names_;
  std::size_t line_ = 0;
};

}  // namespace

std::optional<double> number_of(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [where, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || where != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

NetworkError::NetworkError(const std::string& file, std::size_t line, const std::string& reason)
    : std::runtime_error(error_text(file, line, reason)), line_(line), reason_(reason) {}

NetworkDefinition parse_network(std::string_view text, const std::string& file_name) {
  NetworkParser parser(file_name);
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    parser.line(++number, text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return parser.finish();
}

NetworkDefinition read_network_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw NetworkError(path, 0, std::string("cannot be read: ") + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw NetworkError(path, 0, "cannot be read");
  NetworkDefinition network = parse_network(text.str(), path);
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  auto resolve = [&](NetworkCalculations& calculations) {
    for (std::vector<NetworkFile>* files : {&calculations.files, &calculations.single_points})
      for (NetworkFile& file : *files)
        if (std::filesystem::path(file.path).is_relative())
          file.path = (folder / file.path).lexically_normal().string();
  };
  for (NetworkSpecies& species : network.species) resolve(species.calculations);
  for (NetworkTransitionState& ts : network.transition_states) resolve(ts.calculations);
  return network;
}

std::string step_equation(const NetworkDefinition& network, const NetworkStep& step) {
  auto side = [&](const std::vector<std::size_t>& indices) {
    std::string text;
    for (std::size_t i = 0; i < indices.size(); ++i) {
      if (i > 0) text += " + ";
      text += network.species[indices[i]].name;
    }
    return text;
  };
  const std::string arrow = step.reversible ? " <=> " : " -> ";
  std::string text = side(step.reactants) + arrow;
  if (step.transition_state) text += network.transition_states[*step.transition_state].name + arrow;
  return text + side(step.products);
}

}  // namespace korvan
