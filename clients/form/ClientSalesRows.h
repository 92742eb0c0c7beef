#pragma once

#include "clients/form/ClientSalesQuery.h"
#include "platform/runtime/lists/Queue.h"

namespace kantova::clients {

/// The rows of a client's sales and instalment histories, read by their
/// statements (ClientSalesQuery). A statement the database refuses is told,
/// with the engine's text, in a message titled "Error": an empty list would
/// read as "nothing was bought".
class ClientSalesRows {
public:
  ClientSalesRows();

  /// The sales list (fields QFECHA … QTRANSACCION, in the list's column
  /// order), newest voucher first. With 'C' the quantity is the only amount
  /// loaded, its sign turned for a voucher type that does not deliver
  /// (Compromete_Entregas not 1), and the remaining quantity is given for one
  /// that does.
  bool fillSales(const HistoryQuery& query, char tipo);
  /// The instalment list (fields QCFECHA … QCTRANSACCION), newest voucher
  /// first and, within a date, newest period first.
  bool fillInstalments(const HistoryQuery& query);
  /// Empties the instalment list without reading (no families, no client).
  void clearInstalments() { instalments_.free(); }

  const runtime::Queue& sales() const { return sales_; }
  const runtime::Queue& instalments() const { return instalments_; }

private:
  void addSale(char tipo);
  void addInstalment();

  runtime::Queue sales_;
  runtime::Queue instalments_;
};

}  // namespace kantova::clients
