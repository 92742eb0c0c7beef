#include "platform/data/lib/LocationState.h"

#include <exception>

#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

thread_local std::string lastError;

db::SqlValue dateValue(runtime::Long day) {
  const runtime::YearMonthDay ymd = runtime::ymdFromDate(day);
  return db::SqlValue::date({ymd.year, ymd.month, ymd.day});
}

}  // namespace

std::string LOCALIDAD_ESTADO(std::string_view product, runtime::Long from, runtime::Long to, runtime::Long,
                             runtime::Long) {
  lastError.clear();
  try {
    const db::QueryResult taken = db::ThreadConnection::get().query(
        "SELECT COUNT(*) FROM CBTES_ITEMS WHERE Id_Producto = ? AND CAST(Fecha_QA AS DATE) <= ? AND "
        "CAST(Fecha_Venc AS DATE) >= ?",
        {db::SqlValue::text(std::string(runtime::clip(product))), dateValue(to), dateValue(from)});
    const bool free = taken.rows.empty() || taken.rows.front()[0].value_or("0") == "0";
    return free ? "L" : "O";
  } catch (const std::exception& error) {
    lastError = error.what();
    return "E";
  }
}

const std::string& locationStateError() { return lastError; }

}  // namespace kantova::data
