/*
 * Reads one client's access passages from the database into a queue. query builds the statement
 * with its bound values, fill runs it on the shared data::SQL object, and addRow copies that
 * object's current row into the queue. makeQueue, the SELECT list and addRow agree by position
 * alone, so a change to one of them must be carried through the others.
 */
#include "clients/form/ClientAccessRows.h"

#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SqlFecha.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

using runtime::QueueFieldKind;
using runtime::Value;

// The moment as the statement object gives it ("2026-11-01 23:59:00.0000").
runtime::Long dateOf(const std::string& moment) {
  // A moment too short to hold a date, or one the picture cannot read, gives 0 instead of failing.
  if (moment.size() < 10) return 0;
  const auto date = runtime::Picture("@d10-").deformat(moment.substr(0, 10));
  return date ? static_cast<runtime::Long>(date->toLong()) : 0;
}

// From "2026-11-01 23:59:00.0000" the eight characters at position 11 give "23:59:00"; a moment
// without a full time gives an empty text.
std::string timeOf(const std::string& moment) { return moment.size() >= 19 ? moment.substr(11, 8) : std::string(); }

// Turns the column's text into a whole number, so that the queue field holds a number and not its
// digits.
Value number(const std::string& text) { return Value(static_cast<long long>(Value(text).toLong())); }

}  // namespace

runtime::Queue ClientAccessRows::makeQueue() {
  return runtime::Queue({{"QID_ES", QueueFieldKind::Number},
                         {"QTIPO", QueueFieldKind::Text, 20},
                         {"QORIGEN", QueueFieldKind::Text, 20},
                         {"QIDTARJETA", QueueFieldKind::Text, 20},
                         {"QFECHA", QueueFieldKind::Number},
                         {"QRESULTADO", QueueFieldKind::Text, 1},
                         {"QIDCONTROLADOR", QueueFieldKind::Number},
                         {"QIDACCESO", QueueFieldKind::Number},
                         {"QOBSERVACION", QueueFieldKind::Text, 8000},
                         {"QHORA", QueueFieldKind::Text, 9}},
                        "QES");
}

ClientAccessRows::ClientAccessRows() : rows_(makeQueue()) {}

HistoryQuery ClientAccessRows::query(runtime::Long client, runtime::Long from, runtime::Long to) {
  HistoryQuery query;
  // Nine columns serve ten fields, since date and time both come from the fifth.
  query.sql =
      "SELECT Id_es,Tipo,Origen,id_tarjeta,fecha,resultado,id_controlador,id_acceso,observacion  FROM CD_ES WHERE "
      "Id_Cliente = ? and  (fecha >= ?  and fecha < ?)  ";
  // In the order of the question marks. Comparing below to + 1 keeps a passage at 23:59 on the
  // last day, which a limit of `to` at midnight would drop.
  query.values = {data::BoundValue(static_cast<long long>(client)), data::BoundValue::date(from),
                  data::BoundValue::date(to + 1)};
  // fill does not run this text; a change to the filter above has to be repeated here.
  query.shown =
      "SELECT Id_es,Tipo,Origen,id_tarjeta,fecha,resultado,id_controlador,id_acceso,observacion, "
      "CONVERT(VARCHAR(10), Fecha, 8) AS Hora  FROM CD_ES WHERE Id_Cliente = " +
      std::to_string(client) + " and  (fecha >= " + data::SQL_FECHA(from) + "  and fecha < (CONVERT(DATETIME, " +
      data::SQL_FECHA(to) + ") + 1))  ";
  return query;
}

bool ClientAccessRows::fill(const HistoryQuery& query) {
  // The old rows go whether or not the statement works, so after a refusal the queue is empty and
  // not left over from an earlier range.
  const int result = data::SQL.EXEC(query.sql, query.values);
  rows_.free();
  if (result != 0) {
    // An empty list would read as "no passages".
    data::showEngineFailure("Error al leer el registro de control de acceso.", data::SQL.errorText());
    return false;
  }
  while (data::SQL.NEXT() == 0) addRow();
  return true;
}

// Valid only after a NEXT that returned 0, as it reads the current row.
void ClientAccessRows::addRow() {
  using data::SQL;
  rows_.clearBuffer();
  // Queue positions count from 0 and COL from 1, so field 8 takes column 9. The zero is typed
  // because a bare 0 can also stand for a null pointer.
  rows_.assign(std::size_t{0}, number(SQL.COL(1)));
  rows_.assign(1, Value(SQL.COL(2)));
  rows_.assign(2, Value(SQL.COL(3)));
  rows_.assign(3, Value(SQL.COL(4)));
  rows_.assign(4, Value(static_cast<long long>(dateOf(SQL.COL(5)))));
  rows_.assign(5, Value(SQL.COL(6)));
  rows_.assign(6, number(SQL.COL(7)));
  rows_.assign(7, number(SQL.COL(8)));
  rows_.assign(8, Value(SQL.COL(9)));
  // The time is the second reading of column 5, which also gave the date.
  rows_.assign(9, Value(timeOf(SQL.COL(5))));
  rows_.add();
}

}  // namespace kantova::clients
