#include "platform/runtime/window/Runtime.h"

#include <mutex>

#include <algorithm>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/HeadlessDriver.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "platform/runtime/window/detail/Registry.h"
#include "platform/runtime/window/detail/ThreadState.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime {

using detail::Registry;

namespace {

std::mutex captionObserverMutex;
std::function<void(int, const std::string&)> captionObserver;

// The open windows' published snapshots, back to front; with `ahead`, a
// window not published yet shows by what it handed ahead, if anything.
std::vector<std::shared_ptr<const WindowSnapshot>> windowSnapshots(bool ahead) {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  std::vector<std::shared_ptr<const WindowSnapshot>> result;
  for (const auto& entry : registry.windows)
    if (const auto& snapshot = (entry.snapshot || !ahead) ? entry.snapshot : entry.ahead)
      result.push_back(snapshot);
  return result;
}

}  // namespace

void Runtime::setCaptionObserver(std::function<void(int, const std::string&)> observer) {
  std::lock_guard lock(captionObserverMutex);
  captionObserver = std::move(observer);
}

void Runtime::captionChanged(int windowId, const std::string& caption) {
  std::function<void(int, const std::string&)> observer;
  {
    std::lock_guard lock(captionObserverMutex);
    observer = captionObserver;
  }
  if (observer) observer(windowId, caption);
}

std::shared_ptr<Driver> Runtime::setDriver(std::shared_ptr<Driver> driver) {
  auto& registry = Registry::instance();
  if (!driver)
    driver = std::make_shared<HeadlessDriver>();
  std::lock_guard lock(registry.mutex);
  auto previous = registry.driver;
  registry.driver = std::move(driver);
  return previous;
}

std::shared_ptr<Driver> Runtime::driver() {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  if (!registry.driver)
    registry.driver = std::make_shared<HeadlessDriver>();
  return registry.driver;
}

void Runtime::setFieldResolver(FieldResolver resolver) {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  registry.resolver = std::move(resolver);
}

std::vector<std::shared_ptr<const WindowSnapshot>> Runtime::openWindows() { return windowSnapshots(false); }

std::vector<std::shared_ptr<const WindowSnapshot>> Runtime::drawnWindows() { return windowSnapshots(true); }

std::shared_ptr<const WindowSnapshot> Runtime::currentWindow() {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  if (registry.windows.empty())
    return nullptr;
  return registry.windows.back().snapshot;
}

bool Runtime::bringToFront(int windowId) {
  auto& registry = Registry::instance();
  // The window taking its notice of the front late (another window came
  // forward after it was sent) answers it as its procedure answers any
  // GainFocus, by coming to the front: it stays where it is.
  const detail::ThreadState* state = detail::currentThreadState();
  const detail::WindowImpl* noticed = state ? state->find(windowId) : nullptr;
  const bool lateNotice = noticed && noticed->current.code == EventCode::GainFocus && noticed->current.frontNotice;
  int previous = 0;
  {
    std::lock_guard lock(registry.mutex);
    auto* entry = registry.window(windowId);
    if (!entry)
      return false;
    if (registry.windows.back().id == windowId)
      return true;
    if (lateNotice)
      return false;
    previous = registry.windows.back().id;
    detail::WindowEntry moved = *entry;
    std::erase_if(registry.windows, [&](const auto& e) { return e.id == windowId; });
    registry.windows.push_back(moved);
  }
  registry.notify();
  postToWindow(previous, Event{EventCode::LoseFocus});
  postToWindow(windowId, Event{.code = EventCode::GainFocus, .frontNotice = true});
  return true;
}

std::function<bool()> Runtime::inputWaitingWatch() {
  auto* state = detail::currentThreadState();
  if (state == nullptr)
    return [] { return false; };
  // The registry keeps the thread's state alive as long as the thread runs a
  // window; holding it here keeps a late question safe too.
  std::shared_ptr<detail::ThreadState> held = Registry::instance().thread(state->number());
  if (!held)
    return [] { return false; };
  return [held] { return held->hasWaitingWork(); };
}

bool Runtime::postToWindow(int windowId, const Event& event) {
  auto& registry = Registry::instance();
  std::shared_ptr<detail::ThreadState> thread;
  {
    std::lock_guard lock(registry.mutex);
    auto* entry = registry.window(windowId);
    if (!entry)
      return false;
    auto it = registry.threads.find(entry->thread);
    if (it == registry.threads.end())
      return false;
    thread = it->second;
  }
  Event posted = event;
  if (posted.fromThread == 0)
    posted.fromThread = Threads::current();
  thread->postEvent(windowId, posted);
  return true;
}

namespace {

// Whether a thread waits for the person with nothing posted it could take
// (a post wakes it). Called with the registry's lock held, so it reads only
// the thread's mark, never takes the thread's own lock.
bool threadQuiet(Registry& registry, int thread) {
  auto it = registry.threads.find(thread);
  return it == registry.threads.end() || it->second->quiet();
}

// How long the last window's closing may take to settle: a procedure may
// open another window right after (a menu's picker coming back behind the
// form it opened), which leaving asks too.
constexpr std::chrono::seconds kSettleAfterLastWindow{2};

// With no window open: whether none opens while the threads settle (every
// one waits for the person again, or the bound passes). False once one
// opens. Called with the registry's lock held in `lock`.
bool stayedEmpty(Registry& registry, std::unique_lock<std::mutex>& lock, const std::atomic<bool>* abandon) {
  const auto until = std::chrono::steady_clock::now() + kSettleAfterLastWindow;
  while (registry.windows.empty()) {
    bool settled = true;
    for (const auto& [number, thread] : registry.threads)
      settled = settled && thread->quiet();
    if (settled || std::chrono::steady_clock::now() >= until || (abandon && abandon->load()))
      return true;
    registry.changed.wait_for(lock, std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace

bool Runtime::askToCloseAll(std::chrono::milliseconds patience, const std::atomic<bool>* abandon) {
  auto& registry = Registry::instance();
  std::unique_lock lock(registry.mutex);
  while (!registry.windows.empty() || !stayedEmpty(registry, lock, abandon)) {
    // The thread of the front window, the windows docked at the frame's
    // edges (the bars and toolbars) after the others, so that a person who
    // chooses to stay keeps them; on that thread, the window in front.
    int thread = registry.windows.back().thread;
    for (auto it = registry.windows.rbegin(); it != registry.windows.rend(); ++it) {
      if (!it->snapshot || it->snapshot->dock == 0) {
        thread = it->thread;
        break;
      }
    }
    const detail::WindowEntry* asked = nullptr;
    for (const auto& entry : registry.windows)
      if (entry.thread == thread && (!asked || entry.depth > asked->depth)) asked = &entry;
    const int id = asked->id;
    const int refused = asked->closesRefused;
    lock.unlock();
    Event close{EventCode::CloseWindow};
    close.parameter = kProgramEnding;
    postToWindow(id, close);
    lock.lock();
    const auto deadline = std::chrono::steady_clock::now() + patience;
    bool keptOpen = false;
    while (true) {
      const detail::WindowEntry* entry = registry.window(id);
      if (!entry) break;
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline || (abandon && abandon->load()))
        return false;
      // A window that stays open on its close may still be closing: a form
      // whose question was answered "save" keeps itself open to save, then
      // closes. Only a window still open once its thread waits for the person
      // again (for input, or for an answer to what the save told) stays.
      if (entry->closesRefused != refused) {
        keptOpen = true;
        if (threadQuiet(registry, entry->thread))
          return false;
      }
      // Sliced, so that an abandon and a thread growing quiet (marked without
      // the registry's lock) are seen without a change to wake the wait.
      registry.changed.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(keptOpen ? 5 : 50)));
    }
  }
  return true;
}

bool Runtime::quiet() {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  for (const auto& [number, thread] : registry.threads)
    if (!thread->quiet())
      return false;
  return true;
}

bool Runtime::waitQuiet(std::chrono::milliseconds timeout) {
  auto& registry = Registry::instance();
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock lock(registry.mutex);
  auto allQuiet = [&] {
    for (const auto& [number, thread] : registry.threads)
      if (!thread->quiet())
        return false;
    return true;
  };
  // Threads mark themselves quiet without the registry's lock, so the wait
  // also looks again every few milliseconds.
  while (!allQuiet()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    registry.changed.wait_for(lock, std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace kantova::runtime
