#include "platform/runtime/base/ThreadWaits.h"

#include <atomic>

namespace kantova::runtime {

namespace {

thread_local bool threadWaitsAnnounced = false;
std::atomic<void (*)()> threadWaitsHandler{nullptr};

}  // namespace

void ThreadWaits::setAnnounced(bool on) { threadWaitsAnnounced = on; }

bool ThreadWaits::announced() { return threadWaitsAnnounced; }

void ThreadWaits::setHandler(void (*handler)()) { threadWaitsHandler.store(handler); }

void ThreadWaits::aboutToWait() noexcept {
  if (void (*handler)() = threadWaitsHandler.load())
    handler();
}

}  // namespace kantova::runtime
