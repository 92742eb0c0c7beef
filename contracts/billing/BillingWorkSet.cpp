/*
 * Finds the rows of one local transaction by walking the work set's lists from the front. The
 * pointers handed out lead into those vectors, so clearing or growing a list invalidates them.
 */
#include "contracts/billing/BillingWorkSet.h"

namespace kantova::contracts {

void BillingWorkSet::clear() {
  transactions.clear();
  vouchers.clear();
  items.clear();
  accounts.clear();
  journal.clear();
}

// The first match wins, so a second voucher under the same number would go unseen; null means the
// number has no voucher.
const BillingVoucher* BillingWorkSet::voucher(runtime::Long idTrans) const {
  for (const BillingVoucher& row : vouchers)
    if (row.Id_Trans == idTrans)
      return &row;
  return nullptr;
}

const BillingAccountRow* BillingWorkSet::account(runtime::Long idTrans) const {
  for (const BillingAccountRow& row : accounts)
    if (row.Id_Trans == idTrans)
      return &row;
  return nullptr;
}

std::vector<const BillingItem*> BillingWorkSet::itemsOf(runtime::Long idTrans) const {
  std::vector<const BillingItem*> rows;
  for (const BillingItem& row : items)
    if (row.Id_Trans == idTrans)
      rows.push_back(&row);
  return rows;
}

std::vector<const BillingJournalLine*> BillingWorkSet::journalOf(runtime::Long idTrans) const {
  std::vector<const BillingJournalLine*> rows;
  for (const BillingJournalLine& row : journal)
    if (row.Id_Trans == idTrans)
      rows.push_back(&row);
  return rows;
}

}  // namespace kantova::contracts
