#pragma once
// A command's JSON documents: what --json as a flag prints, and what a
// --json FILE (or batch's --reactions FILE.json) holds. korvan-cli prints or
// writes them; a caller that runs the command in its own process (the Python
// module) gives a DocumentStream as the command's stdout and takes them
// instead: the printed document itself, so that no text is made only to be
// parsed back, and each file's text, so that no file is written.

#include <filesystem>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

namespace korvan {

// A stdout that holds the text a command prints, as an ostringstream does,
// and the JSON it hands over instead of printing or writing it.
class DocumentStream : public std::ostringstream {
 public:
  void take(nlohmann::ordered_json document) { document_ = std::move(document); }
  // The document handed over instead of printed, or nothing when the command printed text.
  std::optional<nlohmann::ordered_json>& document() { return document_; }

  void take_file(const std::filesystem::path& path, std::string text) {
    files_.insert_or_assign(path.string(), std::move(text));
  }
  // The JSON texts handed over instead of written, by the path they were to be written to.
  std::map<std::string, std::string>& files() { return files_; }

 private:
  std::optional<nlohmann::ordered_json> document_;
  std::map<std::string, std::string> files_;
};

// `out` when it takes documents; null when the documents are to be printed or written.
DocumentStream* document_receiver(std::ostream& out);

// Hands `document` over when `out` takes documents and gives true; false
// leaves it to the caller, which prints its text.
bool hand_over_document(std::ostream& out, nlohmann::ordered_json& document);

// The one way every command saves its JSON to a file: `text` written to
// `path` as every output file is (write_output_file), or, when `out` takes
// documents, handed over under `path`. False when the file could not be
// written, which is reported on `err`.
bool write_json_output(const std::filesystem::path& path, const std::string& text, std::ostream& out,
                       std::ostream& err);

}  // namespace korvan
