#include "platform/data/lib/OpenWindows.h"

#include <utility>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::data {

OpenWindows VENTANASABIERTAS;

void OpenWindows::add(runtime::Long thread, std::string_view name) {
  OpenWindow row{thread, std::string(runtime::clipTo(name, kNameWidth))};
  std::lock_guard lock(mutex_);
  rows_.push_back(std::move(row));
}

bool OpenWindows::removeLast(runtime::Long thread) {
  std::lock_guard lock(mutex_);
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
    if (row->thread != thread) continue;
    rows_.erase(std::next(row).base());
    return true;
  }
  return false;
}

std::vector<OpenWindow> OpenWindows::rows() const {
  std::lock_guard lock(mutex_);
  return rows_;
}

std::size_t OpenWindows::size() const {
  std::lock_guard lock(mutex_);
  return rows_.size();
}

void OpenWindows::clear() {
  std::lock_guard lock(mutex_);
  rows_.clear();
}

namespace {

std::mutex sourceMutex;
std::function<OpenWindow()> callerSource;

OpenWindow callerWindow() {
  std::function<OpenWindow()> source;
  {
    std::lock_guard lock(sourceMutex);
    source = callerSource;
  }
  if (source) return source();
  return OpenWindow{runtime::Threads::current(), {}};
}

}  // namespace

void setCallerWindowSource(std::function<OpenWindow()> source) {
  std::lock_guard lock(sourceMutex);
  callerSource = std::move(source);
}

void REGISTRARVENTANA() {
  OpenWindow window = callerWindow();
  VENTANASABIERTAS.add(window.thread, window.name);
}

void REGISTRARVENTANA(std::string_view name) {
  OpenWindow window = callerWindow();
  if (window.name.empty()) window.name = name;
  VENTANASABIERTAS.add(window.thread, window.name);
}

void DESREGISTRARVENTANA() { VENTANASABIERTAS.removeLast(callerWindow().thread); }

}  // namespace kantova::data
