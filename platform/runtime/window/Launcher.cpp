#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/base/SystemReason.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kantova::runtime {

namespace {

std::string upperAscii(std::string text) {
  for (auto& c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool hasControlBytes(const std::string& text) {
  for (unsigned char c : text)
    if (c == 0 || c == '\n' || c == '\r')
      return true;
  return false;
}

// Waits for a child at most `timeout`; on time-out asks it to end, then
// forces it, so that a hung program never hangs its caller.
LaunchResult waitChild(pid_t pid, std::chrono::milliseconds timeout, const std::string& program) {
  LaunchResult result;
  result.started = true;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (true) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid)
      break;
    if (done < 0) {
      result.error = "No se pudo esperar a " + program + ": " + systemReason(errno);
      return result;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGTERM);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (waitpid(pid, &status, WNOHANG) != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
      }
      result.error = program + " no terminó en " + std::to_string(timeout.count() / 1000) +
                     " s y se detuvo";
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (WIFEXITED(status))
    result.exitStatus = WEXITSTATUS(status);
  else
    result.error = program + " terminó por una señal";
  return result;
}

}  // namespace

Launcher& Launcher::instance() {
  static auto* launcher = new Launcher;
  return *launcher;
}

void Launcher::setProgram(const std::string& name, const std::string& path) {
  std::lock_guard lock(mutex_);
  programs_[upperAscii(name)] = path;
}

void Launcher::clearPrograms() {
  std::lock_guard lock(mutex_);
  programs_.clear();
}

void Launcher::setProgramLookup(std::function<std::string(const std::string&)> lookup) {
  std::lock_guard lock(mutex_);
  lookup_ = std::move(lookup);
}

std::string Launcher::resolve(const std::string& name) const {
  std::function<std::string(const std::string&)> lookup;
  {
    std::lock_guard lock(mutex_);
    auto it = programs_.find(upperAscii(name));
    if (it != programs_.end()) return it->second;
    lookup = lookup_;
  }
  // Asked outside the lock: the lookup may read a settings file.
  const std::string found = lookup ? lookup(name) : std::string();
  return found.empty() ? name : found;
}

LaunchResult Launcher::run(const LaunchRequest& request) const {
  LaunchResult result;
  std::string path = resolve(request.program);
  if (path.empty()) {
    result.error = "No se indicó el programa a ejecutar";
    return result;
  }
  if (hasControlBytes(path)) {
    result.error = "Nombre de programa inválido: " + request.program;
    return result;
  }
  for (const auto& arg : request.args) {
    if (arg.find('\0') != std::string::npos) {
      result.error = "Argumento inválido para " + request.program;
      return result;
    }
  }
  bool searchPath = path.find('/') == std::string::npos;
  if (!searchPath) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || access(path.c_str(), X_OK) != 0) {
      result.error = "No se encontró el programa " + path;
      return result;
    }
  }
  std::vector<std::string> argvText;
  argvText.push_back(path);
  argvText.insert(argvText.end(), request.args.begin(), request.args.end());
  std::vector<char*> argv;
  for (auto& arg : argvText)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  int error = searchPath ? posix_spawnp(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ)
                         : posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    result.error = "No se pudo ejecutar " + path + ": " + systemReason(error);
    return result;
  }
  if (request.wait)
    return waitChild(pid, request.timeout, path);
  // Nobody waits for the program, but its exit must still be collected.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  result.started = true;
  return result;
}

}  // namespace kantova::runtime
