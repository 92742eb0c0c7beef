/*
 * Runs the two history statements and turns their result rows into queues a list can show. A fill
 * executes its statement, empties its queue, then adds one row for each NEXT() that answers 0, and
 * sorts at the end. Statement columns and queue fields are both addressed by number, so the SELECT
 * lists in ClientSalesQuery, the field tables here and the add methods have to change together.
 * The statement object data::SQL is shared, so nothing else may use it while a fill is reading.
 */
#include "clients/form/ClientSalesRows.h"

#include <cstdio>
#include <string>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::clients {

namespace {

using runtime::QueueFieldKind;
using runtime::Value;

// Decimal places kept for every amount and quantity read here.
constexpr int kPlaces = 2;

// An empty cell, as a null column may give, counts as 0. The value is rounded to two places, so
// "3.14159" becomes 3.14.
Value saleAmount(const std::string& text) {
  return Value(runtime::Decimal::fromText(text.empty() ? "0" : text).rounded(kPlaces));
}

// A date or moment as the statement object gives it ("2026-11-01" or
// "2026-11-01 10:00:00"); 0 when it is none.
runtime::Long saleDate(const std::string& text) {
  // Only the first ten characters are read, which drops the time of a moment. A shorter text, the
  // empty one included, is no date.
  if (text.size() < 10) return 0;
  const auto date = runtime::Picture("@d10-").deformat(text.substr(0, 10));
  return date ? static_cast<runtime::Long>(date->toLong()) : 0;
}

Value saleNumber(const std::string& text) { return Value(static_cast<long long>(Value(text).toLong())); }

// A result of 0 is success. For anything else the engine's text is taken from the shared statement
// object at once, before another statement can replace it.
bool salesQueryFailed(int result, const char* what) {
  if (result == 0) return false;
  data::showEngineFailure(what, data::SQL.errorText());
  return true;
}

}  // namespace

// The order of the fields is what addSale and addInstalment count on: they assign by position from
// 0, so QFECHA is 0 and QTRANSACCION is 14. The sort keys use the names instead.
ClientSalesRows::ClientSalesRows()
    : sales_({{"QFECHA", QueueFieldKind::Number},
              {"QDESCRIPCION", QueueFieldKind::Text, 100},
              {"QESTADO", QueueFieldKind::Text, 100},
              {"QID_PRODUCTO", QueueFieldKind::Text, 50},
              {"QDESCPROD", QueueFieldKind::Text, 100},
              {"QPERIODO", QueueFieldKind::Text, 50},
              {"QCANTIDAD", QueueFieldKind::Value},
              {"QCANTSALDO", QueueFieldKind::Value},
              {"QPRECIO", QueueFieldKind::Value},
              {"QPORCIVA", QueueFieldKind::Value},
              {"QIMPORTE", QueueFieldKind::Value},
              {"QBONIF", QueueFieldKind::Value},
              {"QIMPORTEFINAL", QueueFieldKind::Value},
              {"QIMPORTEIVA", QueueFieldKind::Value},
              {"QTRANSACCION", QueueFieldKind::Number}},
             "QV"),
      instalments_({{"QCFECHA", QueueFieldKind::Number},
                    {"QCNRO", QueueFieldKind::Number},
                    {"QCCANTIDAD", QueueFieldKind::Number},
                    {"QCPRODUCTO", QueueFieldKind::Text, 50},
                    {"QCESTADO", QueueFieldKind::Text, 100},
                    {"QCPRECIOUNITARIO", QueueFieldKind::Value},
                    {"QCPERIODO", QueueFieldKind::Number},
                    {"QCPRECIOGRAVADO", QueueFieldKind::Value},
                    {"QCPRECIO", QueueFieldKind::Value},
                    {"QCPORCIVA", QueueFieldKind::Value},
                    {"QCIMPIVA", QueueFieldKind::Value},
                    {"QCTRANSACCION", QueueFieldKind::Number}},
                   "QC") {}

bool ClientSalesRows::fillSales(const HistoryQuery& query, char tipo) {
  const int result = data::SQL.EXEC(query.sql, query.values);
  // The old rows go before the result is looked at, so a refused statement leaves an empty list
  // and not the rows of an earlier client.
  sales_.free();
  if (salesQueryFailed(result, "Error al leer el historial de ventas.")) return false;
  while (data::SQL.NEXT() == 0) addSale(tipo);
  sales_.sort("-QFECHA");
  return true;
}

bool ClientSalesRows::fillInstalments(const HistoryQuery& query) {
  const int result = data::SQL.EXEC(query.sql, query.values);
  instalments_.free();
  if (salesQueryFailed(result, "Error al leer el historial de cuotas.")) return false;
  while (data::SQL.NEXT() == 0) addInstalment();
  // The second key orders the instalments that share one voucher date.
  instalments_.sort("-QCFECHA,-QCPERIODO");
  return true;
}

// Columns of the statement count from 1, fields of the queue from 0. The buffer is cleared first,
// so a field that is not assigned below does not keep the value of the row before.
void ClientSalesRows::addSale(char tipo) {
  using data::SQL;
  sales_.clearBuffer();
  sales_.assign(std::size_t{0}, Value(static_cast<long long>(saleDate(SQL.COL(15)))));
  char voucherNumber[24];
  // Pads the number to eight digits: 1234 shows as "00001234". A longer one is not cut, and 24
  // characters hold any 64-bit number with its sign.
  std::snprintf(voucherNumber, sizeof voucherNumber, "%08lld", static_cast<long long>(Value(SQL.COL(16)).toLong()));
  sales_.assign(1, Value(std::string(runtime::clip(SQL.COL(14))) + " " + voucherNumber));
  sales_.assign(2, Value(std::string(runtime::clip(SQL.COL(22)))));
  sales_.assign(3, Value(SQL.COL(2)));
  sales_.assign(4, Value(SQL.COL(3)));
  // Columns 9 and 17 are the period and due dates; 18 and 19 are the product's month and period
  // flags, where any value but 0 counts as set.
  sales_.assign(5, Value(periodText(saleDate(SQL.COL(9)), saleDate(SQL.COL(17)), Value(SQL.COL(18)).toLong() != 0,
                                    Value(SQL.COL(19)).toLong() != 0)));
  if (tipo == 'C') {
    // The statement for 'C' lets through only 1 and -1, so what does not deliver is -1: a quantity
    // of 5 is then listed as -5, with no remaining quantity.
    const bool delivers = Value(SQL.COL(21)).toLong() == 1;
    const runtime::Decimal quantity = runtime::Decimal::fromText(SQL.COL(4).empty() ? "0" : SQL.COL(4)).rounded(kPlaces);
    sales_.assign(6, Value(delivers ? quantity : -quantity));
    if (delivers) sales_.assign(7, saleAmount(SQL.COL(20)));
  } else {
    // Field 7, the remaining quantity, stays as clearBuffer left it; it is filled for consumptions
    // only.
    sales_.assign(6, saleAmount(SQL.COL(4)));
    sales_.assign(8, saleAmount(SQL.COL(10)));
    sales_.assign(9, saleAmount(SQL.COL(12)));
    sales_.assign(10, saleAmount(SQL.COL(7)));
    sales_.assign(11, saleAmount(SQL.COL(6)));
    sales_.assign(12, saleAmount(SQL.COL(11)));
    sales_.assign(13, saleAmount(SQL.COL(13)));
  }
  sales_.assign(14, saleNumber(SQL.COL(1)));
  sales_.add();
}

void ClientSalesRows::addInstalment() {
  using data::SQL;
  instalments_.clearBuffer();
  instalments_.assign(std::size_t{0}, Value(static_cast<long long>(saleDate(SQL.COL(1)))));
  instalments_.assign(1, saleNumber(SQL.COL(2)));
  // The quantity is a whole number in this list, unlike the decimal one of the sales list.
  instalments_.assign(2, Value(static_cast<long long>(saleAmount(SQL.COL(10)).toLong())));
  instalments_.assign(3, Value(SQL.COL(3)));
  instalments_.assign(4, Value(SQL.COL(4)));
  instalments_.assign(5, saleAmount(SQL.COL(5)));
  instalments_.assign(6, Value(static_cast<long long>(saleDate(SQL.COL(6)))));
  // Fields 7, 8 and 9 take columns 9, 7 and 8: the taxed price, the price and the VAT rate stand
  // in another order in the statement.
  instalments_.assign(7, saleAmount(SQL.COL(9)));
  instalments_.assign(8, saleAmount(SQL.COL(7)));
  instalments_.assign(9, saleAmount(SQL.COL(8)));
  instalments_.assign(10, saleAmount(SQL.COL(11)));
  instalments_.assign(11, saleNumber(SQL.COL(12)));
  instalments_.add();
}

}  // namespace kantova::clients
