#include "cli/document_stream.h"

#include <ostream>

namespace korvan {

DocumentStream* document_receiver(std::ostream& out) { return dynamic_cast<DocumentStream*>(&out); }

bool hand_over_document(std::ostream& out, nlohmann::ordered_json& document) {
  DocumentStream* receiver = document_receiver(out);
  if (receiver == nullptr) return false;
  receiver->take(std::move(document));
  return true;
}

}  // namespace korvan
