#pragma once
// Running out of memory on demand. Linking allocation_budget.cpp into a test
// replaces the global operator new and delete; while an AllocationBudget
// lives, the allocations it covers may hold at most its bytes at once, and
// one more throws std::bad_alloc, as it would when memory is gone. Freeing
// gives the bytes back, so that code which frees what it built can go on.

#include <cstddef>

namespace korvan::testing_support {

class AllocationBudget {
 public:
  enum class Covers { this_thread, other_threads };

  AllocationBudget(std::size_t bytes, Covers covers);
  ~AllocationBudget();
  AllocationBudget(const AllocationBudget&) = delete;
  AllocationBudget& operator=(const AllocationBudget&) = delete;

  // Whether an allocation was refused since the budget began.
  static bool refused();
};

}  // namespace korvan::testing_support
