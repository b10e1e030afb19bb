#pragma once
// Tests on the real outputs of ../shared/corpus (KORVAN_CORPUS_DIR). Without
// the corpus they skip, naming what is missing; where KORVAN_REQUIRE_CORPUS=1
// (.ci/run sets it) a missing corpus fails them instead, so that a run
// without the corpus cannot pass by skipping them.
//
//   KORVAN_SKIP_WITHOUT_CORPUS(CORPUS / "gaussian");   // in a test or its SetUp
//
// A test may stream more after it: KORVAN_SKIP_WITHOUT_CORPUS(where) << "...".

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace korvan::testing_support {

inline bool corpus_required() {
  const char* required = std::getenv("KORVAN_REQUIRE_CORPUS");
  return required != nullptr && std::string_view(required) == "1";
}

inline ::testing::TestPartResult::Type missing_corpus_outcome() {
  return corpus_required() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip;
}

inline std::string missing_corpus_message(const std::filesystem::path& path) {
  std::string message = "the corpus of real outputs is not at " + path.string() + " (set KORVAN_CORPUS_DIR)";
  if (corpus_required()) message += "; KORVAN_REQUIRE_CORPUS=1 makes that a failure";
  return message;
}

}  // namespace korvan::testing_support

// Skips the test (fails it where the corpus is required) unless `where` exists.
#define KORVAN_SKIP_WITHOUT_CORPUS(where)                                                                      \
  if (const std::filesystem::path korvan_corpus_path = (where); std::filesystem::exists(korvan_corpus_path)) { \
  } else                                                                                                       \
    return ::testing::internal::AssertHelper(                                                                  \
               ::korvan::testing_support::missing_corpus_outcome(), __FILE__, __LINE__,                        \
               ::korvan::testing_support::missing_corpus_message(korvan_corpus_path).c_str()) = ::testing::Message()
