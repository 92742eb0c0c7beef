#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::shell {

/// What tells the two module windows apart: the navigation bar's "Menú"
/// and the ribbon's items window share everything else.
struct ModuleWindowKind {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  /// The window's icon; empty: none.
  const char* windowIcon;
  const char* searchIcon;
  const char* searchTip;
  /// The ribbon's window writes its steps to the trace.
  bool traces = false;
  /// Opens at the mouse pointer instead of taking its place from the frame.
  bool atMousePointer = false;
  /// Redraws when a notification arrives.
  bool redrawOnNotify = true;
  /// Beside the host's menu, Ctrl+0 shows the tree queue as plain rows.
  bool listsTreeQueue = true;
  /// The tree and the menu list end with lines 14 high instead of 10.
  bool tallLines = true;
  /// The resizer keeps the search at the bottom as the window grows: the
  /// prompt and the entry to the left, the entry growing with the width,
  /// the button to the right, the tree taking the rest.
  bool searchKeepsToTheBottom = true;
  /// The thread of the running window; 0 when none runs.
  std::atomic<runtime::Long>* slot;
};

/// Runs a module window over module `module` ("1" to "10"): the part of the
/// host menu that the navigation window's module button of that number
/// stands for, as a searchable tree whose items run on thread 1. One runs
/// at a time unless GlobalRequest is select; a second start brings the
/// running one to the front.
void runModuleWindow(const ModuleWindowKind& kind, std::string_view module);

/// Event 518 with a module number as its parameter: the navigation window
/// asks the running module window to show another module. The module
/// window refills its own tree on its own thread.
void switchModuleWindow(runtime::Long thread, int module);

/// A navigation window's module button k was pressed: the running module
/// window switches to module k, or `start` opens one on a thread of its own.
/// While button k stands for no host menu nothing happens.
void chooseModule(int k, void (*start)(std::string_view module));

}  // namespace kantova::shell
