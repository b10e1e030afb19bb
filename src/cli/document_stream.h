#pragma once
// A command's one JSON document (what --json as a flag prints): korvan-cli
// prints it as text; a caller that runs the command in its own process (the
// Python module) gives a DocumentStream as the command's stdout and takes the
// document itself, so that no text is written only to be parsed back.

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace korvan {

// A stdout that holds the text a command prints, as an ostringstream does,
// and the JSON document it hands over instead of printing it.
class DocumentStream : public std::ostringstream {
 public:
  void take(nlohmann::ordered_json document) { document_ = std::move(document); }
  // The document handed over, or nothing when the command printed text.
  std::optional<nlohmann::ordered_json>& document() { return document_; }

 private:
  std::optional<nlohmann::ordered_json> document_;
};

// `out` when it takes documents; null when the document is to be printed.
DocumentStream* document_receiver(std::ostream& out);

// Hands `document` over when `out` takes documents and gives true; false
// leaves it to the caller, which prints its text.
bool hand_over_document(std::ostream& out, nlohmann::ordered_json& document);

}  // namespace korvan
