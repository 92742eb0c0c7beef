#include "platform/data/lib/ConfigHooks.h"

#include <mutex>
#include <string>
#include <utility>

#include "platform/data/lib/DebugSettingsWindow.h"
#include "platform/data/lib/ReportConfigEditor.h"
#include "platform/data/lib/WindowConfigEditor.h"

namespace kantova::data {

namespace {

std::mutex hooksMutex;
std::function<void()> debugConfig;
std::function<void(std::string_view)> windowConfig;
std::function<void()> reportConfig;

// A copy taken under the lock, so that the hook runs (and may open a window
// for as long as the user keeps it) without holding it.
template <class Hook>
Hook copyOf(const Hook& hook) {
  std::lock_guard lock(hooksMutex);
  return hook;
}

}  // namespace

void L_DEBUG_CONFIG() {
  if (auto hook = copyOf(debugConfig)) return hook();
  runDebugSettingsWindow();
}

void XVENTANAS_CONFIG_CALL(std::string_view windowId) {
  if (auto hook = copyOf(windowConfig)) return hook(windowId);
  runWindowConfigEditor(windowId);
}

void REPORTES_CONFIG() {
  if (auto hook = copyOf(reportConfig)) return hook();
  runReportConfigEditor();
}

void setDebugConfigHook(std::function<void()> hook) {
  std::lock_guard lock(hooksMutex);
  debugConfig = std::move(hook);
}

void setWindowConfigHook(std::function<void(std::string_view)> hook) {
  std::lock_guard lock(hooksMutex);
  windowConfig = std::move(hook);
}

void setReportConfigHook(std::function<void()> hook) {
  std::lock_guard lock(hooksMutex);
  reportConfig = std::move(hook);
}

}  // namespace kantova::data
