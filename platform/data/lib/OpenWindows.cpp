#include "platform/data/lib/OpenWindows.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::data {

OpenWindows VENTANASABIERTAS;

void OpenWindows::add(runtime::Long thread, std::string_view name, int window) {
  OpenWindow row{thread, std::string(runtime::clipTo(name, kNameWidth)), window};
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

bool OpenWindows::rename(int window, std::string_view caption) {
  if (window == 0 || caption.empty()) return false;
  bool found = false;
  std::lock_guard lock(mutex_);
  for (OpenWindow& row : rows_) {
    if (row.window != window) continue;
    row.name = std::string(runtime::clipTo(caption, kNameWidth));
    row.renamed = true;
    found = true;
  }
  return found;
}

std::vector<OpenWindow> OpenWindows::rows() const {
  std::vector<OpenWindow> rows;
  {
    std::lock_guard lock(mutex_);
    rows = rows_;
  }
  if (std::none_of(rows.begin(), rows.end(), [](const OpenWindow& row) { return row.window != 0; }))
    return rows;
  std::map<int, std::string> captions;
  for (const auto& window : runtime::Runtime::openWindows()) captions[window->id] = window->caption;
  for (OpenWindow& row : rows) {
    auto caption = captions.find(row.window);
    // A caption taken since the registration is the row's already; the
    // window's picture may still show the one before.
    if (row.window != 0 && !row.renamed && caption != captions.end() && !caption->second.empty())
      row.name = runtime::clipTo(caption->second, kNameWidth);
  }
  return rows;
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

namespace {

// The windows that list the open ones list them again.
void relist() {
  const runtime::Event event = runtime::Event::numbered(static_cast<int>(runtime::EventCode::Notify));
  for (const runtime::Long thread : {GLO.VENTANAS_AB_THREAD.get(), GLO.NAVEGACION_THREAD.get()})
    if (thread != 0) runtime::Threads::post(static_cast<int>(thread), event);
}

}  // namespace

void REGISTRARVENTANA(std::string_view name, int windowId) {
  OpenWindow window = callerWindow();
  if (window.name.empty()) window.name = name;
  // A registered window that takes another caption (a form that names its
  // client once it has read it) is listed by it at once.
  static std::once_flag watching;
  std::call_once(watching, [] {
    runtime::Runtime::setCaptionObserver([](int id, const std::string& caption) {
      if (VENTANASABIERTAS.rename(id, caption)) relist();
    });
  });
  VENTANASABIERTAS.add(window.thread, window.name, windowId);
}

void DESREGISTRARVENTANA() {
  VENTANASABIERTAS.removeLast(callerWindow().thread);
  relist();
}

}  // namespace kantova::data
