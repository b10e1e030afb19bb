#include "cli/document_stream.h"

#include <ostream>

#include "cli/save_report.h"

namespace korvan {

DocumentStream* document_receiver(std::ostream& out) { return dynamic_cast<DocumentStream*>(&out); }

bool hand_over_document(std::ostream& out, nlohmann::ordered_json& document) {
  DocumentStream* receiver = document_receiver(out);
  if (receiver == nullptr) return false;
  receiver->take(std::move(document));
  return true;
}

bool write_json_output(const std::filesystem::path& path, const std::string& text, std::ostream& out,
                       std::ostream& err) {
  DocumentStream* receiver = document_receiver(out);
  if (receiver == nullptr) return write_output_file(path, text, err);
  receiver->take_file(path, text);
  return true;
}

}  // namespace korvan
