#include "support/allocation_budget.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace korvan::testing_support {
namespace {

// Each block starts with a header: its size, whether a budget counted it and
// whether an AllocationCount did.
struct alignas(std::max_align_t) Header {
  std::size_t size;
  bool counted;
  bool tallied;
};

std::atomic<bool> armed{false};
std::atomic<bool> covers_other_threads{false};
std::atomic<std::thread::id> budget_thread{};
std::atomic<long long> bytes_left{0};
std::atomic<bool> any_refused{false};

std::atomic<bool> tallying{false};
std::atomic<std::thread::id> tally_thread{};
std::atomic<long long> tallied_allocations{0};
std::atomic<long long> tallied_bytes{0};

bool tallied_here() {
  return tallying.load(std::memory_order_acquire) &&
         std::this_thread::get_id() == tally_thread.load(std::memory_order_acquire);
}

bool covered() {
  if (!armed.load(std::memory_order_acquire)) return false;
  const bool here = std::this_thread::get_id() == budget_thread.load(std::memory_order_acquire);
  return covers_other_threads.load(std::memory_order_acquire) ? !here : here;
}

void* allocate(std::size_t size) {
  bool counted = covered();
  if (counted) {
    const auto wanted = static_cast<long long>(size);
    if (bytes_left.fetch_sub(wanted, std::memory_order_acq_rel) < wanted) {
      bytes_left.fetch_add(wanted, std::memory_order_acq_rel);
      any_refused.store(true, std::memory_order_release);
      throw std::bad_alloc();
    }
  }
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (header == nullptr) {
    if (counted) bytes_left.fetch_add(static_cast<long long>(size), std::memory_order_acq_rel);
    throw std::bad_alloc();
  }
  *header = Header{size, counted, tallied_here()};
  if (header->tallied) {
    tallied_allocations.fetch_add(1, std::memory_order_relaxed);
    tallied_bytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
  }
  return header + 1;
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->counted) bytes_left.fetch_add(static_cast<long long>(header->size), std::memory_order_acq_rel);
  if (header->tallied) tallied_bytes.fetch_sub(static_cast<long long>(header->size), std::memory_order_relaxed);
  std::free(header);
}

}  // namespace

AllocationBudget::AllocationBudget(std::size_t bytes, Covers covers) {
  bytes_left.store(static_cast<long long>(bytes));
  any_refused.store(false);
  covers_other_threads.store(covers == Covers::other_threads);
  budget_thread.store(std::this_thread::get_id());
  armed.store(true, std::memory_order_release);
}

AllocationBudget::~AllocationBudget() { armed.store(false, std::memory_order_release); }

bool AllocationBudget::refused() { return any_refused.load(std::memory_order_acquire); }

AllocationCount::AllocationCount() {
  tallied_allocations.store(0);
  tallied_bytes.store(0);
  tally_thread.store(std::this_thread::get_id());
  tallying.store(true, std::memory_order_release);
}

AllocationCount::~AllocationCount() { tallying.store(false, std::memory_order_release); }

long long AllocationCount::allocations() { return tallied_allocations.load(); }

long long AllocationCount::bytes_held() { return tallied_bytes.load(); }

}  // namespace korvan::testing_support

void* operator new(std::size_t size) { return korvan::testing_support::allocate(size); }
void* operator new[](std::size_t size) { return korvan::testing_support::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return korvan::testing_support::allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { korvan::testing_support::release(block); }
void operator delete[](void* block) noexcept { korvan::testing_support::release(block); }
void operator delete(void* block, std::size_t) noexcept { korvan::testing_support::release(block); }
void operator delete[](void* block, std::size_t) noexcept { korvan::testing_support::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { korvan::testing_support::release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { korvan::testing_support::release(block); }
