#pragma once

#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::vouchers {

/// The rows of the payment item details: for voucher `idTrans`, one row per
/// item of every other voucher one of its settling vouchers also settled
/// (fields QFECHA … QID_TRANS, prefix QVE), each with its voucher's date and
/// description read into `CBT` and `CBTT`, which must be open. The statement
/// is kept in GLO:FILTRO with the voucher id as a bound mark, and written to
/// the trace.
class PaymentItemRows {
public:
  PaymentItemRows();

  /// Empties the rows and reads them again; false, after telling why in a
  /// message titled "Error", when the database refuses the statement.
  bool fill(runtime::Long idTrans);

  const runtime::Queue& queue() const { return items_; }

  /// The statement, with one mark: the given voucher's id.
  static const char* statement();

private:
  void addRow();

  runtime::Queue items_;
};

}  // namespace kantova::vouchers
