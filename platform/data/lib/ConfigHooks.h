#pragma once

#include <functional>
#include <string_view>

// The data library's configuration windows, reached from every window through
// the developer keys and from the customisation procedures: the trace-settings
// window, the window-customisation editor and the report-customisation
// editor (DebugSettingsWindow, WindowConfigEditor, ReportConfigEditor). A test
// may put a hook of its own in place of each window.
namespace kantova::data {

/// Opens the trace-settings window (Ctrl+2 or Ctrl+D in any window).
void L_DEBUG_CONFIG();
/// Opens the window-customisation editor on a window id; the caller starts
/// it on a new thread.
void XVENTANAS_CONFIG_CALL(std::string_view windowId);
/// Opens the report-customisation editor on the report named by
/// setReportInEdit(); the caller sets GlobalRequest to change (2) first.
void REPORTES_CONFIG();

/// Puts a hook in place of the windows above; an empty function brings the
/// windows back.
void setDebugConfigHook(std::function<void()> hook);
void setWindowConfigHook(std::function<void(std::string_view windowId)> hook);
void setReportConfigHook(std::function<void()> hook);

}  // namespace kantova::data
