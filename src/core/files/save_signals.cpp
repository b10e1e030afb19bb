#include "core/files/save_signals.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace korvan {
namespace {

constexpr std::array<int, 3> CAUGHT_SIGNALS = {SIGINT, SIGTERM, SIGHUP};

// Fixed storage: the handler may touch nothing that allocates or locks.
constexpr std::size_t SLOT_COUNT = 64;
constexpr std::size_t PATH_BYTES = 4096;

struct Slot {
  std::atomic<bool> taken{false};  // owned by one RegisteredTemporary
  std::atomic<bool> ready{false};  // path written, to be removed by the handler
  char path[PATH_BYTES];
};

std::array<Slot, SLOT_COUNT> slots;

std::mutex scope_mutex;
int scope_count = 0;  // guarded by scope_mutex
struct sigaction previous_fsize;
std::array<struct sigaction, CAUGHT_SIGNALS.size()> previous;
std::array<bool, CAUGHT_SIGNALS.size()> caught{};

void remove_temporaries_then_resend(int signal_number) {
  for (Slot& slot : slots)
    if (slot.ready.load(std::memory_order_acquire)) ::unlink(slot.path);
  // Blocked until this handler returns, then delivered with the earlier action.
  for (std::size_t i = 0; i < CAUGHT_SIGNALS.size(); ++i)
    if (CAUGHT_SIGNALS[i] == signal_number) ::sigaction(signal_number, &previous[i], nullptr);
  ::raise(signal_number);
}

}  // namespace

SaveSignalScope::SaveSignalScope() {
  const std::lock_guard lock(scope_mutex);
  if (scope_count++ > 0) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, &previous_fsize);

  struct sigaction handler {};
  handler.sa_handler = remove_temporaries_then_resend;
  sigemptyset(&handler.sa_mask);
  for (int signal_number : CAUGHT_SIGNALS) sigaddset(&handler.sa_mask, signal_number);
  for (std::size_t i = 0; i < CAUGHT_SIGNALS.size(); ++i) {
    ::sigaction(CAUGHT_SIGNALS[i], nullptr, &previous[i]);
    // A process told to ignore a signal (nohup, a background job) keeps
    // ignoring it.
    caught[i] = previous[i].sa_handler != SIG_IGN;
    if (caught[i]) ::sigaction(CAUGHT_SIGNALS[i], &handler, nullptr);
  }
}

SaveSignalScope::~SaveSignalScope() {
  const std::lock_guard lock(scope_mutex);
  if (--scope_count > 0) return;
  for (std::size_t i = 0; i < CAUGHT_SIGNALS.size(); ++i)
    if (caught[i]) ::sigaction(CAUGHT_SIGNALS[i], &previous[i], nullptr);
  ::sigaction(SIGXFSZ, &previous_fsize, nullptr);
}

CaughtSignalsHeld::CaughtSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int signal_number : CAUGHT_SIGNALS) sigaddset(&held, signal_number);
  ::pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

CaughtSignalsHeld::~CaughtSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

bool RegisteredTemporary::register_path(const std::string& path) {
  release();
  if (path.size() >= PATH_BYTES) return false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    bool expected = false;
    if (!slots[i].taken.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].ready.store(true, std::memory_order_release);
    slot_ = static_cast<int>(i);
    return true;
  }
  return false;
}

void RegisteredTemporary::release() {
  if (slot_ < 0) return;
  Slot& slot = slots[static_cast<std::size_t>(slot_)];
  slot.ready.store(false, std::memory_order_release);
  slot.taken.store(false, std::memory_order_release);
  slot_ = -1;
}

}  // namespace korvan
