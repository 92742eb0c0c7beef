#include "platform/data/lib/ProductPrice.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

db::SqlValue sqlDate(runtime::Long day) {
  const runtime::YearMonthDay ymd = runtime::ymdFromDate(static_cast<std::int32_t>(day));
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", ymd.year, ymd.month, ymd.day);
  return db::SqlValue::dateFromIso(iso);
}

}  // namespace

runtime::Byte PRODUC_PRECIO(std::string_view product, runtime::Long /*client*/, runtime::Long priceList,
                            runtime::Long /*reserved*/, runtime::Long date, std::string_view currency,
                            runtime::Decimal& price, runtime::Decimal& /*percentage*/, runtime::Byte /*flag*/) {
  price = runtime::Decimal();
  // A price is asked for a day; without one (a date of 0) today's holds.
  const runtime::Long day = date > 0 ? date : runtime::today();
  try {
    const db::SqlValue on = sqlDate(day);
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Precio, Id_Moneda FROM PROD_LISTAS_PRECIOS_ITEMS WHERE Id_Lista_Precio = ? AND Id_Producto = ? "
        "AND (Fecha_Desde_D IS NULL OR Fecha_Desde_D <= ?) AND (Fecha_Hasta_D IS NULL OR Fecha_Hasta_D >= ?)",
        {db::SqlValue::integer(priceList), db::SqlValue::text(std::string(runtime::clip(product))), on, on});
    if (rows.rows.empty()) return 0;
    const auto& row = rows.rows.front();
    const std::string itemCurrency(runtime::clip(row[1].value_or("")));
    const std::string wanted(runtime::clip(currency));
    // A price in another currency would need that currency's rate, which
    // this library does not hold: giving it as it is would bill pesos for
    // dollars, so it is a failure instead.
    if (!wanted.empty() && !itemCurrency.empty() && runtime::upper(itemCurrency) != runtime::upper(wanted)) return 2;
    price = runtime::Decimal::fromText(row[0].value_or("0"));
    return 0;
  } catch (const std::exception&) {
    price = runtime::Decimal();
    return 1;
  }
}

}  // namespace kantova::data
