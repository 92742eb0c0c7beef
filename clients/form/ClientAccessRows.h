#pragma once

#include <string>

#include "clients/form/ClientSalesQuery.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// A client's passages through the access-control points (CD_ES) between
/// two days, as the access history lists them and its report prints them.
/// The rows' ten fields are, by position: entry number, kind, origin, card
/// id, date, result, controller, access point, remark (whole, up to 8000
/// characters) and time ("hh:mm:ss"). Rows keep the order the database
/// gives them.
class ClientAccessRows {
public:
  ClientAccessRows();

  /// A queue of the rows' ten fields, for a copy the report reads.
  static runtime::Queue makeQueue();

  /// The statement for `client` from the first day at midnight to the end of
  /// the last: the range goes in as two bound dates (from `from`, before the
  /// day after `to`), and the time is taken from the passage's moment here,
  /// so that one statement serves every engine. `shown` is the statement as
  /// the suite writes it.
  static HistoryQuery query(runtime::Long client, runtime::Long from, runtime::Long to);

  /// Empties the rows and reads them again; false, after telling the
  /// engine's text in a message titled "Error", when the statement is
  /// refused.
  bool fill(const HistoryQuery& query);

  const runtime::Queue& queue() const { return rows_; }

private:
  void addRow();

  runtime::Queue rows_;
};

}  // namespace kantova::clients
