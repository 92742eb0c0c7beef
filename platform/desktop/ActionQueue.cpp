#include "platform/desktop/ActionQueue.h"

#include <chrono>
#include <iostream>

#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/detail/ThreadState.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::desktop {

ActionQueue::ActionQueue() : thread_([this] { loop(); }) {}

ActionQueue::~ActionQueue() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ActionQueue::act(int windowId, int thread, std::string what, WindowAction action) {
  run([windowId, thread, what = std::move(what), action = std::move(action)] {
    std::string error;
    bool ran = runtime::Threads::runOn(
        thread,
        [&] {
          auto* state = runtime::detail::currentThreadState();
          auto* target = state ? state->find(windowId) : nullptr;
          if (!target || target->closed()) {
            error = "la ventana se cerró";
            return;
          }
          if (state->top() != target) {
            error = "la ventana espera a otra ventana de su hilo";
            return;
          }
          error = action(*target);
        },
        std::chrono::seconds(30));
    if (!ran)
      error = "la ventana no respondió";
    if (!error.empty())
      std::cerr << "kantova-desktop: " << what << ": " << error << '\n';
  });
}

void ActionQueue::run(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_all();
}

bool ActionQueue::idle() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty() && !busy_;
}

void ActionQueue::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
    if (tasks_.empty())
      return;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    lock.unlock();
    task();
    lock.lock();
    busy_ = false;
  }
}

}  // namespace kantova::desktop
