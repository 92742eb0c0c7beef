#pragma once

#include <string>

#include "pickers/PickerWindow.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// The window of the concept pickers. Its "Cuenta Contable" column
/// ("Loc:Cuenta_Contable") shows each row's own account: the alias in
/// CON:Id_Cta_Contable looked up through the accounting library at today's
/// date, blank when the row has none, so no row shows another's account.
///
/// With a parent tab (`parentTab`, counted from 1, with its "Elegir Padre"
/// button and the box that names the parent), that tab lists the children of
/// the parent chosen with the button. The chosen parent is held here, apart
/// from the CON2 buffer that the view's join fills with each row's parent,
/// so reading or walking rows never moves the range; it reaches the list as
/// a bound condition. Before any choice the tab lists the children of 0.
class ConceptPickerWindow : public pickers::PickerWindow {
 public:
  struct ParentTab {
    int tab = 0;
    int button = 0;
    int box = 0;
  };

  explicit ConceptPickerWindow(const pickers::PickerDescription& description);
  ConceptPickerWindow(const pickers::PickerDescription& description, ParentTab parent);

  runtime::Byte TakeAccepted() override;

  /// The parent the parent tab ranges on.
  runtime::Long chosenParent() const { return parent_; }

 protected:
  void setupList() override;
  void prepareRow() override;
  runtime::Value listValue(std::string_view name) const override;
  void viewOpening() override;

 private:
  bool onParentTab() const;

  ParentTab parentTab_;
  runtime::Long parent_ = 0;
  std::string account_;
  std::string parentName_;
};

}  // namespace kantova::treasury
