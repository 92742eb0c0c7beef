#pragma once

#include <set>
#include <string>
#include <vector>

#include "contracts/form/ContractTotals.h"
#include "platform/classlib/core/EditCheckClass.h"
#include "platform/classlib/core/EditEntryClass.h"
#include "platform/classlib/core/EditLookupClass.h"
#include "platform/classlib/core/InvoiceClass.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::contracts {

/// The product cell of an item: the picker's code, upper case.
class ItemProductEditor : public classlib::EditLookupClass {
 public:
  runtime::Byte TakeAccepted() override;
  runtime::Byte TakeButtonAccepted() override;
};

/// The items of the contract in the CONT buffer, edited in place on the tab
/// "&2) Productos" and written by the contract's save. Every row is priced
/// each time the list shows it (the product's formula or list price, the
/// typed price, the item's formula, with VAT), so a change of the contract's
/// client or price list shows at the next refresh. The list also keeps the
/// products the contract's type includes, read only.
class ContractItemsList : public classlib::InvoiceClass {
 public:
  ContractItemsList();
  ~ContractItemsList() override;

  /// Binds the list to the form's controls ("?ItemsList", its four buttons
  /// and "?IncluidosList") and opens the files its rows read.
  void Init(classlib::WindowManager& form, int productPicker);
  /// Reads the items of the contract in CONT; a new contract has none.
  runtime::Byte load(bool stored);
  /// Reads the products the type includes.
  void loadIncluded(runtime::Long type);

  /// The rows' product codes, in list order.
  std::vector<std::string> products() const;
  /// The rows as the totals see them.
  std::vector<TotalsRow> totalsRows() const;
  /// Renumbers the rows 1..n in list order for `contract` and writes them;
  /// the caller holds the transaction.
  runtime::Byte save(runtime::Long contract);
  /// A first row for the product, as a contract opened for an event starts.
  void addProduct(const std::string& product);
  /// The single item of a mono-product contract, written into the first
  /// row (a new one when the list is empty): billable, one unit, one
  /// instalment, the typed price and no formula.
  void setSingleItem(const std::string& product, runtime::Long room, const std::string& note,
                     const runtime::Decimal& typedPrice);
  /// No row can be added, changed or removed any more, and both lists are
  /// read only: the contract's service keeps to its capacity, or its single
  /// item is edited on the single product's tab.
  void lock();

  void FetchSecondary() override;
  void PrimeFields() override;
  void SetQueueRecord() override;
  void Kill() override;

 private:
  runtime::Queue queue_;
  runtime::Queue included_;
  classlib::WindowManager* form_ = nullptr;
  ItemProductEditor product_;
  classlib::EditEntryClass item_;
  classlib::EditCheckClass billable_;
  classlib::EditCheckClass noBonus_;
  classlib::EditEntryClass instalments_;
  classlib::EditEntryClass quantity_;
  classlib::EditEntryClass included_quantity_;
  classlib::EditEntryClass typed_;
  std::string currency_;
  std::set<std::string> told_;  ///< Formulas whose failure was already shown.
  bool filesOpen_ = false;
};

}  // namespace kantova::contracts
