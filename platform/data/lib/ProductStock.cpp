#include "platform/data/lib/ProductStock.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

thread_local std::string productStockError;

db::SqlValue stockSqlDate(runtime::Long day) {
  const runtime::YearMonthDay ymd = runtime::ymdFromDate(static_cast<std::int32_t>(day));
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
  return db::SqlValue::dateFromIso(iso);
}

db::SqlValue code(std::string_view text) { return db::SqlValue::text(std::string(runtime::clip(text))); }

// The sum the statement gives; a failed query is 0 with its text kept. The
// values are made inside the guard: a date the engine cannot hold fails the
// query like any other refusal.
template <class Values>
runtime::Decimal sum(std::string_view sql, Values values) {
  productStockError.clear();
  try {
    const db::SqlCell total = db::ThreadConnection::get().queryValue(sql, values());
    return total ? runtime::Decimal::fromText(*total) : runtime::Decimal();
  } catch (const std::exception& error) {
    productStockError = error.what();
    return runtime::Decimal();
  }
}

runtime::Decimal depotSum(std::string_view kind, std::string_view product, runtime::Long date,
                          std::string_view depot, std::string_view location) {
  const bool byLocation = !runtime::clip(location).empty();
  auto values = [&] {
    db::SqlParams params{code(product), db::SqlValue::text(std::string(kind)), stockSqlDate(date), code(depot)};
    if (byLocation)
      params.push_back(code(location));
    return params;
  };
  if (!byLocation)
    return sum("SELECT SUM(Cantidad) FROM PRODUCTOS_STOCK_MOV WHERE Id_Producto = ? AND Tipo = ? AND Fecha <= ? "
               "AND Id_Deposito_Fisico = ?",
               values);
  return sum("SELECT SUM(Cantidad) FROM PRODUCTOS_STOCK_MOV WHERE Id_Producto = ? AND Tipo = ? AND Fecha <= ? "
             "AND Id_Deposito_Fisico = ? AND Id_Deposito_Log = ?",
             values);
}

}  // namespace

runtime::Decimal PRODUC_STOCK(std::string_view product, runtime::Long date) {
  return sum("SELECT SUM(Cantidad) FROM PRODUCTOS_STOCK_MOV WHERE Id_Producto = ? AND Tipo = 'S' AND Fecha <= ?",
             [&] { return db::SqlParams{code(product), stockSqlDate(date)}; });
}

runtime::Decimal PRODUC_STOCK_PEDIDO_PEND(std::string_view product, runtime::Long date) {
  return sum("SELECT SUM(Cantidad) FROM PRODUCTOS_STOCK_MOV WHERE Id_Producto = ? AND Tipo = 'P' AND Fecha <= ?",
             [&] { return db::SqlParams{code(product), stockSqlDate(date)}; });
}

runtime::Decimal PRODUC_STOCK_OCOMP(std::string_view product, runtime::Long first, runtime::Long last) {
  return sum("SELECT SUM(Cantidad) FROM PRODUCTOS_STOCK_MOV WHERE Id_Producto = ? AND Tipo = 'O' "
             "AND Fecha >= ? AND Fecha <= ?",
             [&] { return db::SqlParams{code(product), stockSqlDate(first), stockSqlDate(last)}; });
}

runtime::Decimal PRODUC_STOCK_DEPOSITO(std::string_view product, runtime::Long date, std::string_view depot,
                                       std::string_view location) {
  return depotSum("S", product, date, depot, location);
}

runtime::Decimal PRODUC_STOCK_PEDIDO_DEPOSITO(std::string_view product, runtime::Long date, std::string_view depot,
                                              std::string_view location) {
  return depotSum("P", product, date, depot, location);
}

std::string lastStockError() { return productStockError; }

}  // namespace kantova::data
