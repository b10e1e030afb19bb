#pragma once
// The output files of a network, each read once however many steps and
// roles name it, and the job each statement picks: the one given (1-based),
// else the last, as a run takes it; then the role's test.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/network_rates.h"

namespace korvan {

class Estructura;

class NetworkSpeciesFiles {
 public:
  // `cancelled`, when given, is asked before each file and after each job
  // read; once it answers true, load throws NetworkCancelled. It is called
  // on the loading thread.
  explicit NetworkSpeciesFiles(std::function<bool()> cancelled = {}) : cancelled_(std::move(cancelled)) {}

  // A NetworkSpeciesLoader over this object, which must outlive it.
  NetworkSpeciesLoader loader();
  NetworkSpeciesLoad load(const Role* role, const NetworkFile& file);

  // "ts.log holds 3 jobs; using job 3", once for each such file.
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  struct Read {
    std::vector<std::shared_ptr<Estructura>> structures;
    std::optional<std::string> error;  // where and why the read failed
  };
  void stop_if_cancelled() const;

  std::function<bool()> cancelled_;
  std::map<std::string, Read> reads_;
  std::vector<std::string> notes_;
};

}  // namespace korvan
