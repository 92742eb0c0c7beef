#include "frame/window/FrameBrowse.h"

#include "frame/services/DbgLog.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/ListFormatManager.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {

using runtime::Byte;

void FrameBrowse::attachFrame(classlib::ListFormatManager& formats, std::string& workText,
                              int sortSheet) {
  formats_ = &formats;
  workText_ = &workText;
  sortSheet_ = sortSheet;
}

int FrameBrowse::orderOfTab(int tab, int orders) {
  if (tab >= 2 && tab - 1 <= orders) return tab - 1;
  return orders;
}

Byte FrameBrowse::TakeNewSelection() {
  if (!formats_) return BrowseClass::TakeNewSelection();
  classlib::PopupClass& menu = popup();
  popupExtended_ = manager().event().key == runtime::keys::MouseRight;
  if (popupExtended_) {
    // The list's own items come first, the list format's after a line.
    preparePopup();
    workText_->clear();
    std::string items = formats_->MakeMenu();
    if (menu.GetItems() > 0) items = "|-|" + items;
    firstItem_ = menu.GetItems() + 1;
    menu.AddMenu(items);
    lastItem_ = menu.GetItems();
    formats_->SetItemRange(firstItem_, lastItem_);
  }
  const Byte result = BrowseClass::TakeNewSelection();
  if (!popupExtended_) return result;
  popupExtended_ = false;
  const int chosen = menu.GetLastNumberSelection();
  // The manager's items are added for one right click only, so the next
  // click finds the popup as the list built it.
  for (int item = lastItem_; item >= firstItem_; --item) menu.DeleteItem(item);
  formats_->TakeChoice(chosen);
  return result;
}

void FrameBrowse::ReadFailed(const std::string& errorText) {
  Dbg_Log("No se pudo leer la lista: " + errorText);
  BrowseClass::ReadFailed(errorText);
}

Byte FrameBrowse::SetSort(int order, bool force) {
  const Byte result = BrowseClass::SetSort(order, force);
  // A sort set before the frame attached its formats (a picker's own set-up)
  // loads none: the same sort set again once they are attached loads its own.
  if (!formats_ || order < 1 || order > sortOrders()) return result;
  // Without a format per sort only the opening sort loads one.
  if (order != lastSortOrder_ && (formatPerSort_ || lastSortOrder_ == 0))
    formats_->LoadSortFormat(order, sortOrders());
  lastSortOrder_ = order;
  return result;
}

Byte FrameBrowse::ResetSort(bool force) {
  if (sortSheet_ == 0 || !manager().isOpen()) return BrowseClass::ResetSort(force);
  runtime::Control* sheet = manager().window().find(sortSheet_);
  if (!sheet) return BrowseClass::ResetSort(force);
  return SetSort(orderOfTab(sheet->choice(), sortOrders()), force);
}

}  // namespace kantova::frame
