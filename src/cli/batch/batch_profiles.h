#pragma once
// `korvan-cli batch --profiles DIR`: one energy-profile diagram per row that
// ran, and with a channel column one per reaction holding all its channels.
// Only each row's small ProfileRun is kept until the end.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/output_paths.h"
#include "cli/picture/picture_writer.h"
#include "core/profile/profile_run.h"

namespace korvan {

struct RowRun;
class BatchTableReader;

class BatchProfiles {
 public:
  // `format` is "png" or "svg".
  BatchProfiles(std::filesystem::path folder, std::string format, ProfileQuantity quantity, PictureGeometry geometry);

  // The usage error when a diagram that the table's rows or reactions may
  // give would replace an input or another output, as output_clash words it.
  // The table is read again (`open_table`) only when one of those files lies
  // in the diagrams' folder.
  std::optional<std::string> clash(const std::function<std::unique_ptr<BatchTableReader>()>& open_table,
                                   const std::vector<NamedPath>& inputs, const std::vector<NamedPath>& outputs) const;
  // Creates the folder when it is missing; false, with the reason on `err`,
  // when it cannot be.
  bool prepare(std::ostream& err);
  // Keeps the diagram of a row that ran ("3_Title.png") and its run for its
  // reaction. Rows come in table order. The row's stderr line, without
  // "korvan-cli: row K (TITLE): ", when it gets no diagram though it ran.
  std::optional<std::string> add_row(const RowRun& run);
  // Writes the rows' diagrams, then each reaction's ("reaction_Name.png");
  // false when one could not be written. Called after every text output is
  // written, so that a picture that fails (a plotting module that cannot
  // load, or kills the process) loses none of them.
  bool finish(std::ostream& err);

 private:
  std::filesystem::path file_for(const std::string& stem) const;

  std::filesystem::path folder_;
  std::string format_;
  ProfileQuantity quantity_;
  PictureGeometry geometry_;
  PictureWriter writer_;
  std::vector<std::pair<std::filesystem::path, ProfileRun>> row_diagrams_;
  std::vector<std::string> reaction_names_;             // in order of first row
  std::vector<std::vector<ProfileRun>> reaction_runs_;  // their channels that ran
};

}  // namespace korvan
