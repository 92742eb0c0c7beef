#include "platform/runtime/window/detail/ThreadState.h"

#include "platform/runtime/base/ThreadWaits.h"
#include "platform/runtime/window/detail/Registry.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime::detail {

namespace {

thread_local ThreadState* current = nullptr;

// Events posted to a thread that runs no window yet wait for its first one;
// beyond this many the oldest are dropped, so a thread that never opens a
// window cannot grow without bound.
constexpr std::size_t kMaxWaitingEvents = 1000;

}  // namespace

ThreadState* currentThreadState() { return current; }
void setCurrentThreadState(ThreadState* state) {
  // A thread that leaves the runtime lets go of what it kept for its work,
  // as it does before each wait.
  if (state == nullptr && current != nullptr)
    ThreadWaits::aboutToWait();
  current = state;
  ThreadWaits::setAnnounced(state != nullptr);
}

WindowImpl* ThreadState::find(int windowId) const {
  for (auto* window : windows)
    if (window->id() == windowId)
      return window;
  return nullptr;
}

void ThreadState::postEvent(int window, const Event& event) {
  {
    std::lock_guard lock(mutex_);
    events_.emplace_back(window, event);
    if (!hasWindow_ && events_.size() > kMaxWaitingEvents)
      events_.pop_front();
    // A thread in a modal wait cannot take events, so it stays quiet.
    if (!modal_)
      quiet_ = false;
  }
  wake_.notify_all();
}

bool ThreadState::hasWaitingWork() const {
  std::lock_guard lock(mutex_);
  return !tasks_.empty() || !events_.empty();
}

void ThreadState::postTask(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    quiet_ = false;
  }
  wake_.notify_all();
}

void ThreadState::pump() {
  std::deque<std::function<void()>> tasks;
  std::deque<std::pair<int, Event>> events;
  {
    std::lock_guard lock(mutex_);
    tasks.swap(tasks_);
    events.swap(events_);
  }
  runAll(tasks, &events);
  deliver(events);
}

void ThreadState::runTasks() {
  std::deque<std::function<void()>> tasks;
  {
    std::lock_guard lock(mutex_);
    tasks.swap(tasks_);
  }
  runAll(tasks, nullptr);
}

void ThreadState::runAll(std::deque<std::function<void()>>& tasks,
                         std::deque<std::pair<int, Event>>* events) {
  while (!tasks.empty()) {
    std::function<void()> task = std::move(tasks.front());
    tasks.pop_front();
    try {
      task();
    } catch (...) {
      // What was taken with the failing task goes back to the queue, so the
      // tasks after it still run and their waits still end.
      std::lock_guard lock(mutex_);
      tasks_.insert(tasks_.begin(), std::make_move_iterator(tasks.begin()),
                    std::make_move_iterator(tasks.end()));
      if (events)
        events_.insert(events_.begin(), events->begin(), events->end());
      throw;
    }
  }
}

void ThreadState::deliver(std::deque<std::pair<int, Event>>& events) {
  std::deque<std::pair<int, Event>> waiting;
  for (auto& [window, event] : events) {
    if (window == 0) {
      if (auto* running = top())
        running->enqueue(event);
      else
        waiting.emplace_back(window, event);
      continue;
    }
    // An event for a window that has closed is dropped, as the runtime does.
    if (auto* target = find(window))
      target->enqueue(event);
  }
  if (waiting.empty())
    return;
  std::lock_guard lock(mutex_);
  events_.insert(events_.begin(), waiting.begin(), waiting.end());
}

void ThreadState::waitForWork(std::optional<Clock::time_point> deadline) {
  std::unique_lock lock(mutex_);
  auto ready = [&] { return !tasks_.empty() || (!events_.empty() && top() != nullptr); };
  if (ready())
    return;
  // Nothing to do: what the work kept open goes before the wait, outside
  // the lock so that posting stays free meanwhile.
  lock.unlock();
  ThreadWaits::aboutToWait();
  lock.lock();
  if (ready())
    return;
  quiet_ = true;
  lock.unlock();
  Registry::instance().notify();
  lock.lock();
  if (deadline)
    wake_.wait_until(lock, *deadline, ready);
  else
    wake_.wait(lock, ready);
  quiet_ = false;
}

bool ThreadState::waitModal(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (true) {
    std::deque<std::function<void()>> tasks;
    {
      std::lock_guard lock(mutex_);
      tasks.swap(tasks_);
    }
    runAll(tasks, nullptr);
    if (done())
      break;
    if (Clock::now() >= deadline)
      break;
    ThreadWaits::aboutToWait();
    std::unique_lock lock(mutex_);
    modal_ = true;
    quiet_ = tasks_.empty();
    lock.unlock();
    Registry::instance().notify();
    lock.lock();
    // The person's answer arrives without a post, so the wait is sliced.
    wake_.wait_for(lock, std::chrono::milliseconds(5), [&] { return !tasks_.empty(); });
    modal_ = false;
    quiet_ = false;
  }
  std::lock_guard lock(mutex_);
  modal_ = false;
  quiet_ = false;
  return done();
}

}  // namespace kantova::runtime::detail
