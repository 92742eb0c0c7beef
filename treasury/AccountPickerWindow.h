#pragma once

#include <string>
#include <string_view>

#include "pickers/PickerWindow.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// The condition an account picker adds to its list in the database, beside
/// the filter of its tabs.
enum class AccountCondition {
  None,
  /// The accounts the client holds or co-holds, but types 8 and 4.
  ClientTypes,
  /// Savings accounts (types 2 and 3) of every holder.
  Savings,
};

/// What sets one account picker's window apart from the family's.
struct AccountRules {
  /// The account field whose value the choice publishes ("BCTA2:Id_Cta_Banco").
  std::string_view accountField;
  AccountCondition condition = AccountCondition::None;
  /// Only accounts of the working business unit, or of none, are listed.
  bool unitRule = false;
  /// 0: no client; 1: the client; 2: the client and an account to leave out.
  int arguments = 0;
  /// The name the client number is bound under for the filters.
  std::string_view clientName = "Loc:Id_Cliente";
  /// The client is read into CLI at opening (every member taking a client).
  bool readsClient = false;
  /// CLIENTES is opened with the window (the client's name box, the holder's
  /// name column).
  bool usesClients = false;
  /// A request of 0 is taken as select.
  bool zeroRequestSelects = false;
  /// At completion the choice is published only when the window was asked
  /// to select.
  bool publishOnlyWhenSelecting = false;
};

/// The window of the bank-account pickers: the family's picker that
/// publishes the chosen account in GLO:ID_CTA_BANCO and narrows its list in
/// the database, with bound values, to the client given and to the working
/// business unit.
///
/// The unit is read from GLO:Id_Unid_Negocio each time the list is read
/// afresh, and a reset after the unit has changed reads it afresh, since the
/// unit can be switched from another window while this one is open. Being in
/// the list's own statement, the rule lets the list page on its index and a
/// walk over the whole view reaches only the rows it shows.
class AccountPickerWindow : public pickers::PickerWindow {
 public:
  AccountPickerWindow(const pickers::PickerDescription& description, const AccountRules& rules,
                      runtime::Long client = 0, runtime::Long account = 0);

  Byte Init() override;
  void Reset(bool force = false) override;
  Byte TakeEvent() override;
  Byte TakeCompleted() override;

 protected:
  Byte openFiles() override;
  void closeFiles() override;
  void setupList() override;
  void bindFilterNames() override;
  void viewOpening() override;

  runtime::BindingFrame& bindings() { return bindings_; }

 private:
  void setCondition();
  void publishChoice();

  const AccountRules& rules_;
  runtime::Long client_;
  runtime::Long account_;
  /// The working unit the list's statement holds, clipped.
  std::string unit_;
  bool clientsOpen_ = false;
  runtime::BindingFrame bindings_;
};

}  // namespace kantova::treasury
