#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/window/FrameWindowManager.h"
#include "pickers/PickerDescription.h"

namespace kantova::runtime {
class Value;
}
namespace kantova::classlib {
class BrowseClass;
class LocatorClass;
}

namespace kantova::pickers {

/// The window manager of every picker: the frame's list window driven by a
/// PickerDescription. It adds the sort orders (tabs 2..n first, tab 1 last,
/// so that tab 1 is the default), each with its locator, range and filter;
/// pairs the list fields; keeps or hides the choose button; runs the
/// parent-choice buttons of range tabs; remembers the last tab; and, for the
/// tag variant, owns the tag buttons, the tag column, the popup groups, the
/// find operations and the opening question.
///
/// A member whose behaviour the description cannot say derives from it and
/// overrides one of the hooks below, calling the base where it adds to it.
class PickerWindow : public frame::FrameWindowManager {
public:
  explicit PickerWindow(const PickerDescription& description);
  ~PickerWindow() override;

  Byte Init() override;
  Byte Kill() override;
  void Ask() override;
  void Reset(bool force = false) override;
  Byte TakeEvent() override;
  Byte TakeAccepted() override;

  const PickerDescription& picker() const { return picker_; }

protected:
  void setupList() override;
  /// Hook: binds the names other than record fields that the member's
  /// filters use; runs before the sort orders are added.
  virtual void bindFilterNames() {}
  /// An SQL condition on the list for every tab, its "?" marks bound to
  /// `params` in order: how a value from a caller or a user reaches the
  /// list's selection. Without a leading "+" it takes the place of the tab's
  /// ranges and filter; with it, it is added to them.
  void setSqlCondition(std::string sql, std::vector<runtime::Value> params);
  /// The picker's list, for members that adjust it.
  classlib::BrowseClass& browse();
  /// Hook: the row in the buffers is about to fill its list row; a member
  /// sets here what its columns show beyond the row's own fields.
  virtual void prepareRow() {}
  /// Hook: the value of a window value the list shows ("Loc:Usu_Permitido"),
  /// for the row prepareRow has just prepared.
  virtual runtime::Value listValue(std::string_view name) const;
  /// Hook: at closing, after the remembered tab is stored and before the
  /// frame's Kill, a member stores the window values it keeps per user.
  virtual void storeWindowValues() {}

  // The row check and the view's reopening.
  /// Hook: the row the view has just read, in the buffers, before it enters
  /// the list; non-zero leaves it out. Runs only once the member turns the
  /// check on with `browse().ValidateRows` in its setupList.
  virtual Byte validateRow() { return 0; }
  /// Hook: the list's view is about to be read afresh (a new sort order or a
  /// forced reset); a member whose SQL condition depends on values that may
  /// have changed since sets it again here.
  virtual void viewOpening() {}
  /// Hook: the tab (from 1, in the order of the description's tabs) whose
  /// sort the list shows; by default the sort sheet's. A member whose tabs
  /// lie on more than one sheet tells which one is in use.
  virtual int tabInUse() const { return currentTab(); }

private:
  struct Impl;
  friend class PickerBrowse;

  /// The number under which the record form runs through Run(number, request).
  static constexpr int kFormProcedure = 1;

  void addJoin(const PickerJoin& join);
  void addSortOrder(const PickerTab& tab, classlib::LocatorClass* locator);
  // The dependent second list.
  void setUpChild(const PickerChildList& child);
  void refillChild();
  // The column-heading sort.
  void addHeadingOrders();
  bool takeHeading(int column);
  int currentTab() const;
  runtime::Byte resetSort(bool force);
  void setUpEditing(const PickerEditing& editing);
  /// Hides the edit buttons the user has no right to.
  void checkRights();
  void rememberedTab();
  void storeTab();
  void runParentPicker(const PickerTab& tab);
  /// The family's handling of an event, before the child list follows it.
  Byte takeListEvent();
  // The tag variant.
  void setUpTags();
  void askToClear();
  bool takeTagButton(int control, bool fromPopup);
  void fillWindowValues();
  void fillTagColumns();
  /// The row icon of the row in the record buffers (PickerIcons).
  void fillRowIcon();
  void enableTagButtons();
  void newSelection();
  void tagRow(int operation, bool fromPopup);
  void walkAll(int operation);
  void untagAll();
  void findTagged(bool forward, bool fromPopup);
  void countStep();
  std::string tagKey() const;
  /// The list's order as the runtime names it ("+PRO:Id_Familia,+PRO:Descripcion_Detallada").
  std::string currentOrder() const;

  const PickerDescription& picker_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kantova::pickers
