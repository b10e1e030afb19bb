#pragma once
// A fuzz target's check: a broken expectation is a finding, reported by abort.

#include <cstdio>
#include <cstdlib>

#define KORVAN_FUZZ_EXPECT(condition, ...)                 \
  do {                                                     \
    if (!(condition)) {                                    \
      std::fprintf(stderr, "finding: %s\n  ", #condition); \
      std::fprintf(stderr, __VA_ARGS__);                   \
      std::fprintf(stderr, "\n");                          \
      std::abort();                                        \
    }                                                      \
  } while (false)
