#include "platform/runtime/window/Threads.h"

#include <atomic>
#include <iostream>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/detail/Registry.h"
#include "platform/runtime/window/detail/ThreadState.h"
#include "platform/runtime/window/detail/WindowImpl.h"

namespace kantova::runtime {

using detail::Registry;
using detail::ThreadState;

namespace {

// A thread started by start(), kept until it is joined.
struct Started {
  int number = 0;
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> finished;
};

std::mutex startedMutex;
// Never destroyed: a thread that did not end in time stays joinable, and
// destroying a joinable std::thread would end the process.
auto* started = new std::vector<Started>;

std::vector<std::shared_ptr<ThreadHooks>> currentHooks() {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  return registry.hooks;
}

void runAttachHooks(int number) {
  for (const auto& hooks : currentHooks())
    if (hooks->attach)
      hooks->attach(number);
}

void runDetachHooks(int number) {
  auto hooks = currentHooks();
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
    if ((*it)->detach)
      (*it)->detach(number);
}

void unregisterThread(int number) {
  auto& registry = Registry::instance();
  {
    std::lock_guard lock(registry.mutex);
    registry.threads.erase(number);
  }
  registry.notify();
}

void joinFinished() {
  std::lock_guard lock(startedMutex);
  for (auto it = started->begin(); it != started->end();) {
    if (it->finished->load()) {
      it->thread.join();
      it = started->erase(it);
      continue;
    }
    ++it;
  }
}

void runEscapeHooks(int number) {
  for (const auto& hooks : currentHooks()) {
    if (!hooks->escaped)
      continue;
    // A hook that fails itself must not keep the others from running.
    try {
      hooks->escaped(number);
    } catch (const std::exception& error) {
      std::cerr << "Error en el hilo " << number << " al deshacer su trabajo: " << error.what()
                << '\n';
    } catch (...) {
      std::cerr << "Error en el hilo " << number << " al deshacer su trabajo\n";
    }
  }
}

// What the thread does with an exception its procedure let out: the windows
// unwinding left open close from the front, the data layer undoes the
// thread's work, and the person is told once.
void handleEscape(const std::string& what) {
  auto* state = detail::currentThreadState();
  int number = state ? state->number() : 0;
  if (state) {
    while (auto* window = state->top())
      window->finishClose();
  }
  runEscapeHooks(number);
  std::string text = "Error en el hilo " + std::to_string(number) + ": " + what;
  // The driver shows it (without a person, on the standard error); a driver
  // that fails leaves the line there instead.
  try {
    message(text, "Error", MessageIcon::Error);
  } catch (...) {
    std::cerr << text << '\n';
  }
}

void runFaultHooks(int number) {
  for (const auto& hooks : currentHooks()) {
    if (!hooks->faulted) continue;
    try {
      hooks->faulted(number);
    } catch (const std::exception& error) {
      std::cerr << "Error en el hilo " << number << " al deshacer la operación: " << error.what()
                << '\n';
    } catch (...) {
      std::cerr << "Error en el hilo " << number << " al deshacer la operación\n";
    }
  }
}

// An event's handling stopped on an arithmetic fault: what it left open is
// undone and the person is told, while the window stays as it was.
void handleFault(const std::string& cause) {
  runFaultHooks(Threads::current());
  const std::string text =
      cause + "|La operación no se realizó; los datos ingresados se conservan.";
  try {
    message(text, "Error", MessageIcon::Exclamation);
  } catch (...) {
    std::cerr << text << '\n';
  }
}

std::string describeEscape() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return "memoria insuficiente";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "excepción desconocida";
  }
}

}  // namespace

int Threads::start(Procedure procedure, std::vector<std::string> args, std::size_t) {
  if (args.size() > 3)
    throw std::invalid_argument("Un hilo recibe a lo sumo tres argumentos");
  joinFinished();
  auto& registry = Registry::instance();
  std::shared_ptr<ThreadState> state;
  {
    std::lock_guard lock(registry.mutex);
    state = std::make_shared<ThreadState>(registry.freeThreadNumber());
    registry.threads[state->number()] = state;
  }
  auto finished = std::make_shared<std::atomic<bool>>(false);
  int number = state->number();
  std::thread thread([state, finished, procedure = std::move(procedure), args = std::move(args)] {
    detail::setCurrentThreadState(state.get());
    runAttachHooks(state->number());
    guard([&] { procedure(args); });
    runDetachHooks(state->number());
    detail::setCurrentThreadState(nullptr);
    unregisterThread(state->number());
    finished->store(true);
    Registry::instance().notify();
  });
  {
    std::lock_guard lock(startedMutex);
    started->push_back({number, std::move(thread), finished});
  }
  registry.notify();
  return number;
}

namespace {
// The host's own main thread while it is attached as thread 1.
std::shared_ptr<ThreadState> mainThread;
}  // namespace

void Threads::attachMain() {
  auto& registry = Registry::instance();
  {
    std::lock_guard lock(registry.mutex);
    if (registry.threads.count(1))
      throw std::logic_error("El hilo 1 ya existe");
    mainThread = std::make_shared<ThreadState>(1);
    registry.threads[1] = mainThread;
  }
  detail::setCurrentThreadState(mainThread.get());
  registry.notify();
  runAttachHooks(1);
}

void Threads::detachMain() {
  if (!mainThread || detail::currentThreadState() != mainThread.get())
    return;
  runDetachHooks(1);
  detail::setCurrentThreadState(nullptr);
  unregisterThread(1);
  mainThread.reset();
}

int Threads::current() {
  auto* state = detail::currentThreadState();
  return state ? state->number() : 0;
}

bool Threads::running(int thread) { return Registry::instance().thread(thread) != nullptr; }

bool Threads::post(int thread, const Event& event) {
  Event posted = event;
  posted.fromThread = current();
  if (thread == 0) {
    auto* state = detail::currentThreadState();
    if (!state)
      return false;
    state->postEvent(0, posted);
    return true;
  }
  auto state = Registry::instance().thread(thread);
  if (!state)
    return false;
  if (state->number() == 1) {
    std::shared_ptr<const FrameHandler> frame;
    {
      auto& registry = Registry::instance();
      std::lock_guard lock(registry.mutex);
      frame = registry.frame;
    }
    if (frame && frame->takes(posted)) {
      state->postTask([frame, posted] { frame->run(posted); });
      return true;
    }
  }
  state->postEvent(0, posted);
  return true;
}

void Threads::setFrameHandler(FrameHandler handler) {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  if (handler.takes && handler.run)
    registry.frame = std::make_shared<const FrameHandler>(std::move(handler));
  else
    registry.frame.reset();
}

bool Threads::post(int thread, EventCode code, int control) {
  return post(thread, Event{code, control});
}

bool Threads::notify(int thread, int code, std::int64_t parameter) {
  Event event{EventCode::Notify};
  event.notifyCode = code;
  event.parameter = parameter;
  return post(thread, event);
}

bool Threads::runOn(int thread, const std::function<void()>& task,
                    std::chrono::milliseconds timeout) {
  if (thread == current()) {
    task();
    return true;
  }
  auto state = Registry::instance().thread(thread);
  if (!state)
    return false;
  // The task may refer to the caller's locals, so it must not start after
  // the caller gave up waiting.
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    bool cancelled = false;
    bool running = false;
    bool finished = false;
    bool failed = false;
  };
  auto shared = std::make_shared<Shared>();
  auto finish = [shared](bool failed) {
    {
      std::lock_guard lock(shared->mutex);
      shared->finished = true;
      shared->failed = failed;
    }
    shared->done.notify_all();
  };
  state->postTask([shared, task, finish] {
    {
      std::lock_guard lock(shared->mutex);
      if (shared->cancelled)
        return;
      shared->running = true;
    }
    // A task that throws still ends the wait; its exception goes on to the
    // thread's boundary.
    try {
      task();
    } catch (...) {
      finish(true);
      throw;
    }
    finish(false);
  });
  // The wait is sliced so that a thread that ends without taking the task
  // (its procedure failed, or it was shut down) ends the wait too.
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_lock lock(shared->mutex);
  while (!shared->finished) {
    if (shared->running) {
      // Started in time: it is short, so wait for it to end.
      shared->done.wait(lock, [&] { return shared->finished; });
      break;
    }
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline || Registry::instance().thread(thread) != state) {
      shared->cancelled = true;
      return false;
    }
    shared->done.wait_for(lock, std::min<std::chrono::steady_clock::duration>(
                                    deadline - now, std::chrono::milliseconds(20)));
  }
  return !shared->failed;
}

bool Threads::guard(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (...) {
    handleEscape(describeEscape());
    return false;
  }
}

bool Threads::handleEvent(const std::function<void()>& handling) {
  try {
    handling();
    return true;
  } catch (const DecimalOverflow&) {
    handleFault("Un importe o un número calculado es demasiado grande para guardarse o mostrarse.");
  } catch (const DecimalDivisionByZero&) {
    handleFault("Un cálculo dividió por cero.");
  }
  return false;
}

void Threads::yield() {
  if (auto* state = detail::currentThreadState())
    state->runTasks();
  std::this_thread::yield();
}

bool Threads::firstOnThisThread(const void* key) {
  thread_local std::unordered_set<const void*> seen;
  return seen.insert(key).second;
}

std::shared_ptr<const ThreadHooks> Threads::addHooks(ThreadHooks hooks) {
  auto shared = std::make_shared<ThreadHooks>(std::move(hooks));
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  registry.hooks.push_back(shared);
  return shared;
}

void Threads::removeHooks(const std::shared_ptr<const ThreadHooks>& hooks) {
  auto& registry = Registry::instance();
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.hooks, [&](const auto& h) { return h == hooks; });
}

namespace {

// Sends CloseDown to every open window (of one thread, or of all when
// `thread` is 0) that has not had it yet. Called again while waiting, since a
// procedure may open another window after its first one closed.
void closeDown(std::set<int>& sent, int thread) {
  auto& registry = Registry::instance();
  std::vector<int> windows;
  {
    std::lock_guard lock(registry.mutex);
    for (const auto& entry : registry.windows)
      if ((thread == 0 || entry.thread == thread) && !sent.count(entry.id))
        windows.push_back(entry.id);
  }
  for (int id : windows) {
    sent.insert(id);
    Runtime::postToWindow(id, Event{EventCode::CloseDown});
  }
}

}  // namespace

bool Threads::shutdown(std::chrono::milliseconds timeout, std::string* stillRunning) {
  auto& registry = Registry::instance();
  std::set<int> sent;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    closeDown(sent, 0);
    joinFinished();
    {
      std::lock_guard lock(startedMutex);
      if (started->empty())
        return true;
      if (std::chrono::steady_clock::now() >= deadline) {
        if (stillRunning) {
          stillRunning->clear();
          for (const auto& s : *started)
            *stillRunning += (stillRunning->empty() ? "" : ", ") + std::to_string(s.number);
        }
        return false;
      }
    }
    std::unique_lock lock(registry.mutex);
    registry.changed.wait_for(lock, std::chrono::milliseconds(5));
  }
}

struct HostThread::State {
  std::shared_ptr<ThreadState> thread;
  std::thread worker;
  std::atomic<bool> stopping{false};
  std::atomic<bool> finished{false};
  mutable std::mutex mutex;
  mutable std::condition_variable idle;
  int pending = 0;
};

HostThread::HostThread() : state_(std::make_shared<State>()) {
  auto& registry = Registry::instance();
  {
    std::lock_guard lock(registry.mutex);
    if (registry.threads.count(1))
      throw std::logic_error("El hilo 1 ya existe");
    state_->thread = std::make_shared<ThreadState>(1);
    registry.threads[1] = state_->thread;
  }
  auto state = state_;
  state_->worker = std::thread([state] {
    detail::setCurrentThreadState(state->thread.get());
    runAttachHooks(1);
    while (!state->stopping.load()) {
      state->thread->waitForWork(std::nullopt);
      // A task posted between calls (runOn) that throws ends here, not the process.
      Threads::guard([&] { state->thread->pump(); });
    }
    runDetachHooks(1);
    detail::setCurrentThreadState(nullptr);
    unregisterThread(1);
    state->finished.store(true);
    Registry::instance().notify();
  });
}

HostThread::~HostThread() { shutdown(std::chrono::seconds(5)); }

void HostThread::call(std::function<void()> job) {
  {
    std::lock_guard lock(state_->mutex);
    ++state_->pending;
  }
  auto state = state_;
  state_->thread->postTask([state, job = std::move(job)] {
    Threads::guard(job);
    {
      std::lock_guard lock(state->mutex);
      --state->pending;
    }
    state->idle.notify_all();
    Registry::instance().notify();
  });
}

bool HostThread::busy() const {
  std::lock_guard lock(state_->mutex);
  return state_->pending > 0;
}

bool HostThread::wait(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(state_->mutex);
  return state_->idle.wait_for(lock, timeout, [&] { return state_->pending == 0; });
}

bool HostThread::shutdown(std::chrono::milliseconds timeout) {
  if (!state_->worker.joinable())
    return true;
  auto& registry = Registry::instance();
  std::set<int> sent;
  state_->stopping.store(true);
  state_->thread->postTask([] {});
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!state_->finished.load()) {
    closeDown(sent, 1);
    if (std::chrono::steady_clock::now() >= deadline) {
      std::cerr << "El hilo 1 no terminó a tiempo\n";
      // Left running rather than ending the process; it is never joined.
      new std::thread(std::move(state_->worker));
      return false;
    }
    std::unique_lock lock(registry.mutex);
    registry.changed.wait_for(lock, std::chrono::milliseconds(5));
  }
  state_->worker.join();
  return true;
}

}  // namespace kantova::runtime
