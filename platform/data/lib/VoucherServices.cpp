/*
 * Describes the voucher in the record buffers, refreshes a type's next number, checks a user's
 * right to a type and stores a voucher's previous balance. The description prefers buffer values
 * and queries for the rest, while the other services work from their arguments. Failures are
 * handled by purpose: the description falls back to what it has, the numbering and rights checks
 * answer 1 without a message, and the balance service also flags the transaction globals so the
 * caller's transaction is rolled back.
 */
#include "platform/data/lib/VoucherServices.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/VoucherFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// The value of a field of the calling thread's buffers, by its label.
runtime::Value fieldValue(std::string_view label) {
  // A label that is not registered yields a default value instead of a null dereference.
  const Field* field = FileRegistry::findField(label);
  return field != nullptr ? field->toValue() : runtime::Value();
}

// The width is a minimum: with 4 digits, 7 gives "0007" and 12345 stays "12345", never cut.
std::string padded(long long number, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", digits, number);
  return text;
}

db::SqlValue text(std::string_view value) { return db::SqlValue::text(std::string(runtime::clip(value))); }

// One value of a query on the thread's connection; nothing when the query
// answers no row. Throws db::DbError when the database refuses it.
std::optional<std::string> queryOne(std::string_view sql, const db::SqlParams& params) {
  const db::QueryResult result = db::ThreadConnection::get().query(sql, params);
  // Having no row is kept apart from a NULL cell, which comes back as an empty text. CBTES_DESCRIP
  // relies on this to keep the branch id only when the branch has no row.
  if (result.rows.empty() || result.rows.front().empty()) return std::nullopt;
  return result.rows.front().front().value_or("");
}

}  // namespace

// The services use the thread's connection directly rather than the SQL
// object, so that a caller walking the rows of its own SQL answer keeps them.

std::string CBTES_DESCRIP() {
  if (FileRegistry::findByPrefix("CBT") == nullptr) return {};
  const std::string type(runtime::clip(fieldValue("CBT:ID_TIPO_CBTE").toText()));
  const long long branch = fieldValue("CBT:ID_SUCURSAL").toInt64();
  std::string letter;
  // Starts as the branch id, which stays if the lookup below finds no row or throws.
  long long branchNumber = branch;
  try {
    // The type buffer may be positioned on another type, so its letter is used only when the codes
    // match; that also saves a query.
    if (runtime::upper(runtime::clip(fieldValue("CBTT:ID_TIPO_CBTE").toText())) == runtime::upper(type))
      letter = runtime::clip(fieldValue("CBTT:LETRA").toText());
    else
      letter = runtime::clip(
          queryOne("SELECT Letra FROM Cbtes_Tipos WHERE Id_Tipo_Cbte = ?", {text(type)}).value_or(""));
    if (auto number = queryOne("SELECT Sucursal_Nro FROM Empresas_Suc WHERE Id_Sucursal = ?",
                               {db::SqlValue::integer(branch)}))
      branchNumber = runtime::Value(*number).toInt64();
  } catch (const std::exception&) {
    // A description is a label: what the buffers hold is still worth showing.
  }
  // A failed query keeps what was gathered before it: if only the branch lookup throws, the letter
  // still appears.
  std::string description = type;
  if (!letter.empty()) description += " " + letter;
  return description + " " + padded(branchNumber, 4) + "-" + padded(fieldValue("CBT:COMPROBANTE_NRO").toInt64(), 8);
}

runtime::Byte CBTES_TIPOS_NUMERAR(std::string_view typeCode) {
  try {
    db::Connection& connection = db::ThreadConnection::get();
    // A code in another case names the same type, as its vouchers' numbering does.
    if (queryOne("SELECT COUNT(*) FROM Cbtes_Tipos WHERE UPPER(Id_Tipo_Cbte) = UPPER(?)",
                 {text(typeCode)})
            .value_or("0") == "0")
      return 1;
    // The maximum is taken over all branches of the type, unlike CBTE_GRABARNUMERO, which counts
    // each branch apart. The code is bound twice, once for the subquery and once for the row to
    // update.
    connection.execute(
        "UPDATE Cbtes_Tipos SET Prox_Nro = (SELECT ISNULL(MAX(Comprobante_Nro), 0) + 1 FROM Cbtes "
        "WHERE UPPER(Id_Tipo_Cbte) = UPPER(?)) WHERE UPPER(Id_Tipo_Cbte) = UPPER(?)",
        {text(typeCode), text(typeCode)});
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}

runtime::Byte CBTES_TIPOS_VERIFICAR_USU(std::string_view typeCode, runtime::Byte /*flag*/) {
  const runtime::Long user = Security.userId();
  if (user == SSEC::SecurityClass::NoUser) return 0;
  try {
    // One query answers both questions: how many types the user is limited to, and whether this is
    // one of them. For a user without rows SUM is NULL, read below as 0.
    const db::QueryResult result = db::ThreadConnection::get().query(
        "SELECT COUNT(*), SUM(CASE WHEN Id_Tipo_Cbte = ? THEN 1 ELSE 0 END) FROM Cbtes_Tipos_Usuarios "
        "WHERE Id_Usuario = ?",
        {text(typeCode), db::SqlValue::integer(user)});
    if (result.rows.empty() || result.rows.front().size() < 2) return 1;
    const long long rows = runtime::Value(result.rows.front()[0].value_or("0")).toInt64();
    const long long forType = runtime::Value(result.rows.front()[1].value_or("0")).toInt64();
    // Counts of 0 and 0 mean no limit and answer 0; 3 and 0 mean a limit to other types and answer
    // 1; 3 and 1 answer 0.
    return rows == 0 || forType > 0 ? 0 : 1;
  } catch (const std::exception&) {
    return 1;
  }
}

// Reads the client first, which also shows whether the voucher exists, then computes and stores
// the balance in one statement.
runtime::Byte CBTE_SALDO_ANTERIOR(runtime::Long idTrans) {
  const std::string voucher = std::to_string(idTrans);
  try {
    db::Connection& connection = db::ThreadConnection::get();
    const db::QueryResult found =
        connection.query("SELECT Id_Cliente FROM Cbtes WHERE Id_Trans = ?", {db::SqlValue::integer(idTrans)});
    if (found.rows.empty())
      return detail::flagVoucherFailure("No se encontró el cbte. " + voucher + " para calcular su saldo anterior.");
    // Refers into the query result, so that result must outlive the update below.
    const std::optional<std::string>& client = found.rows.front().front();
    // V is the voucher itself and supplies the date to compare with; C is each candidate before
    // it. On equal dates the id decides: voucher 10 counts towards 12, but not 12 towards 10, and
    // a voucher never counts itself. The sum takes Importe, not the remaining Saldo. A NULL client
    // matches no rows, so the stored balance is 0.
    connection.execute(
        "UPDATE Cbtes SET Saldo_Anterior = (SELECT ISNULL(SUM(K.Importe), 0) FROM Clientes_CtaCte K, Cbtes C, "
        "Cbtes V WHERE K.Id_Trans = C.Id_Trans AND V.Id_Trans = ? AND K.Id_Cliente = ? AND C.Id_Estado_Cbte NOT IN "
        "(0,3) AND (C.Fecha < V.Fecha OR (C.Fecha = V.Fecha AND C.Id_Trans < V.Id_Trans))) WHERE Id_Trans = ?",
        {db::SqlValue::integer(idTrans), client ? db::SqlValue::integer(runtime::Value(*client).toInt64())
                                                : db::SqlValue::null(),
         db::SqlValue::integer(idTrans)});
    return 0;
  } catch (const std::exception& error) {
    return detail::flagVoucherFailure(traceEngineFailure(
        "Error al actualizar el saldo anterior del cbte. " + voucher + ".", error.what()));
  }
}

}  // namespace kantova::data
