#pragma once

#include <vector>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

/// One tab of a contract picker's sheet with the entry of its locator.
struct ContractTab {
  const char* text;
  const char* use;
  const char* field;
  const char* picture;
  /// The entry's hint; nullptr: none.
  const char* tip = nullptr;
  /// A button of the tab after its entry (the parent's picker); nullptr: none.
  const char* buttonText = nullptr;
};

/// What sets a contract picker's window apart. The window is numbered in
/// one order: 1 the list, then `beforeSheet` (the tag buttons), the choose
/// button, the sheet, each tab followed by its entry (and its button), the
/// close button, then `after` (entries showing a joined row).
struct ContractWindow {
  const char* resourceKey;
  const char* name;
  const char* caption;
  const char* procedure;
  const char* format;
  std::vector<ContractTab> tabs;
  const char* closeText;
  const char* closeIcon;
  std::vector<runtime::ControlDescription> beforeChoose = {};
  std::vector<runtime::ControlDescription> after = {};
};

runtime::WindowDescription contractWindow(const ContractWindow& window);

/// The number of the window's close button.
int closeControlOf(const ContractWindow& window);
/// The number of the window's sheet.
int sheetOf(const ContractWindow& window);
/// The number of the entry of tab `tab` (from 1).
int entryOf(const ContractWindow& window, int tab);

}  // namespace kantova::contracts
