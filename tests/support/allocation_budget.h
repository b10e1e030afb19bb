#pragma once
// Running out of memory on demand, and counting allocations. Linking
// allocation_budget.cpp into a test replaces the global operator new and
// delete; while an AllocationBudget lives, the allocations it covers may hold
// at most its bytes at once, and one more throws std::bad_alloc, as it would
// when memory is gone. Freeing gives the bytes back, so that code which frees
// what it built can go on. While an AllocationCount lives, it counts the
// allocations made on its thread and the bytes they still hold.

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

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  // Allocations made since the count began, freed or not.
  static long long allocations();
  // Bytes asked for since the count began and not freed yet.
  static long long bytes_held();
};

}  // namespace korvan::testing_support
