#pragma once

#include <string>

#include "platform/classlib/core/BrowseClass.h"

namespace kantova::classlib {
class ListFormatManager;
}

namespace kantova::frame {

/// The list of a framed list window: the class library's browse plus the
/// frame's list-format steps.
///
/// - A right click offers the list-format manager's items at the end of the
///   list's popup (after a separator when the popup has items already) and
///   hands the chosen number to the manager, which acts on its own items.
/// - Each tab keeps its own saved column layout per user: when the sort
///   order changes, the layout named "Formato" followed by the tab number is
///   loaded (see ListFormatManager::LoadSortFormat); choosing the tab that is
///   current already loads nothing.
/// - Tab k of the sort sheet (k from 2) selects sort order k-1, and tab 1 (or
///   any other) the order added last, which is the first tab's.
///
/// FrameWindowManager attaches the list-format manager in its Init; until
/// then the browse behaves as the class library's.
class FrameBrowse : public classlib::BrowseClass {
 public:
  using Byte = runtime::Byte;

  /// The list-format manager, its popup work text and the sort sheet.
  void attachFrame(classlib::ListFormatManager& formats, std::string& workText, int sortSheet);

  Byte TakeNewSelection() override;
  Byte SetSort(int order, bool force) override;
  Byte ResetSort(bool force) override;
  /// Writes the engine's text to the debug trace before the message.
  void ReadFailed(const std::string& errorText) override;

  /// The sort order a tab selects in a list of `orders` sort orders.
  static int orderOfTab(int tab, int orders);
  /// The sort order whose list format is loaded; 0 before the first.
  int lastSortOrder() const { return lastSortOrder_; }
  /// False: only the first sort order loads its saved list format, so the
  /// list keeps one format whatever the tab.
  void setFormatPerSort(bool perSort) { formatPerSort_ = perSort; }

 private:
  classlib::ListFormatManager* formats_ = nullptr;
  std::string* workText_ = nullptr;
  int sortSheet_ = 0;
  int lastSortOrder_ = 0;
  bool formatPerSort_ = true;
  bool popupExtended_ = false;
  int firstItem_ = 0;
  int lastItem_ = 0;
};

}  // namespace kantova::frame
