#include "platform/host/StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/runtime/window/Threads.h"

namespace kantova::host {

namespace {

// How long windows get to close after a stop signal, before the program
// ends without waiting any more.
constexpr auto kStopClosingTime = std::chrono::seconds(10);

std::atomic<int> takenSignal{0};
std::atomic<bool> windowsRun{false};
// Held while the watcher runs the stop action; `programEnding` tells it that
// the program has taken its own way out and its statics are about to go.
std::mutex stopMutex;
bool programEnding = false;
std::function<void()> stopAction;

void closeEveryWindow() {
  // Asks every open window to close, again for windows opened meanwhile.
  runtime::Threads::shutdown(std::chrono::milliseconds(0));
}

}  // namespace

void setStopAction(std::function<void()> action) {
  std::lock_guard lock(stopMutex);
  stopAction = std::move(action);
}

void allowWindows() {
  windowsRun = true;
  if (const int taken = takenSignal.load()) endNow(128 + taken);
}

void stopWatching() {
  std::lock_guard lock(stopMutex);
  programEnding = true;
}

int stopSignal() { return takenSignal.load(); }

[[noreturn]] void endNow(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::_Exit(status);
}

void watchStopSignals(const char* program) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals, name = std::string(program)] {
    int taken = 0;
    if (sigwait(&signals, &taken) != 0) return;
    takenSignal = taken;
    std::cerr << name << ": " << (taken == SIGINT ? "interrumpido" : "terminado")
              << " por una señal; se cierran las ventanas\n";
    if (!windowsRun) endNow(128 + taken);
    const auto deadline = std::chrono::steady_clock::now() + kStopClosingTime;
    while (std::chrono::steady_clock::now() < deadline) {
      {
        std::lock_guard lock(stopMutex);
        if (programEnding) return;
        if (stopAction)
          stopAction();
        else
          closeEveryWindow();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    {
      std::lock_guard lock(stopMutex);
      if (programEnding) return;
    }
    std::cerr << name << ": las ventanas no se cerraron a tiempo\n";
    endNow(128 + taken);
  }).detach();
}

}  // namespace kantova::host
