/*
 * Numbers a saved voucher, moves its related rows to a new state and sums what a client owes.
 * Numbering starts from the voucher in the CBT buffer, settles the type's spelling, computes the
 * next number, stores both in the row and then copies them back to the buffer. The writing
 * services flag their failures in the transaction globals and leave undoing earlier statements to
 * the caller's transaction, so that transaction should be open before they are called.
 */
#include "platform/data/lib/VoucherNumbering.h"

#include <exception>
#include <string>

#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/VoucherFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data {

namespace {

db::SqlValue integer(long long value) { return db::SqlValue::integer(value); }

// The voucher type's row, found whatever the case of the code, locked for
// the rest of the transaction.
std::string lockedTypeSql(db::Engine engine) {
  // Each engine has its own syntax for a locking read. On SQL Server, UPDLOCK makes a second saver
  // of the same type wait at this statement until the first transaction ends.
  if (engine == db::Engine::SqlServer)
    return "SELECT Id_Tipo_Cbte FROM Cbtes_Tipos WITH (UPDLOCK, ROWLOCK) WHERE UPPER(Id_Tipo_Cbte) "
           "= UPPER(?)";
  return "SELECT Id_Tipo_Cbte FROM Cbtes_Tipos WHERE UPPER(Id_Tipo_Cbte) = UPPER(?) WITH LOCK";
}

// Gives an exclusive upper bound for a whole day: 31 March becomes 1 April, so a "Fecha < ?" test
// still takes in rows that carry a time on 31 March.
db::SqlValue dayAfter(runtime::Long date) {
  const runtime::YearMonthDay d = runtime::ymdFromDate(runtime::addDays(date, 1));
  return db::SqlValue::date({d.year, d.month, d.day});
}

}  // namespace

// Works on two copies of the voucher, the record buffer and the stored row, joined by the
// transaction id in the buffer. The voucher must already be stored, because the number is written
// with an UPDATE.
runtime::Byte CBTE_GRABARNUMERO(std::string_view typeCode) {
  Field* idTrans = FileRegistry::findField("CBT:ID_TRANS");
  Field* branch = FileRegistry::findField("CBT:ID_SUCURSAL");
  Field* number = FileRegistry::findField("CBT:COMPROBANTE_NRO");
  Field* type = FileRegistry::findField("CBT:ID_TIPO_CBTE");
  // All four fields are needed further down, so they are checked together before anything is read
  // or written.
  if (idTrans == nullptr || branch == nullptr || number == nullptr || type == nullptr)
    return detail::flagVoucherFailure("No se puede numerar el cbte.: el archivo de comprobantes no está registrado.");
  // Read outside the try block so that the failure message can name the voucher.
  const long long trans = idTrans->toValue().toInt64();
  std::string spelled(runtime::clip(typeCode));
  try {
    db::Connection& connection = db::ThreadConnection::get();
    // The type as its table spells it: a code given in another case names
    // the same type, and its vouchers are numbered and stored with it. Inside
    // the saving transaction the type's row is locked first, so two saves of
    // one type take their numbers one after the other.
    const bool locking = connection.inTransaction();
    // This must run before the MAX query. If the highest number is 41, the first save takes 42;
    // the second waits here, then finds 42 stored and takes 43. Reading MAX first would let both
    // see 41. Outside a transaction a lock would not outlast the statement, so the plain query is
    // used.
    const db::QueryResult types =
        locking ? connection.query(lockedTypeSql(connection.engine()),
                                   {db::SqlValue::text(spelled)}, {.native = true})
                : connection.query(
                      "SELECT Id_Tipo_Cbte FROM Cbtes_Tipos WHERE UPPER(Id_Tipo_Cbte) = UPPER(?)",
                      {db::SqlValue::text(spelled)});
    // A code with no row in the type table keeps the caller's spelling, without its trailing
    // blanks.
    if (!types.rows.empty() && types.rows.front().front())
      spelled = std::string(runtime::clip(*types.rows.front().front()));
    // Numbers run separately for each type and branch. With no voucher stored, MAX is NULL and
    // ISNULL turns it into 0, so the first number is 1.
    const db::QueryResult result = connection.query(
        "SELECT ISNULL(MAX(Comprobante_Nro), 0) + 1 FROM Cbtes WHERE UPPER(Id_Tipo_Cbte) = "
        "UPPER(?) AND "
        "Id_Sucursal = ?",
        {db::SqlValue::text(spelled), integer(branch->toValue().toInt64())});
    const long long next =
        result.rows.empty() ? 1 : runtime::Value(result.rows.front().front().value_or("1")).toInt64();
    // No row updated means the id in the buffer is not stored, so the drawn number would belong to
    // no voucher.
    if (connection.execute(
            "UPDATE Cbtes SET Comprobante_Nro = ?, Id_Tipo_Cbte = ? WHERE Id_Trans = ?",
            {integer(next), db::SqlValue::text(spelled), integer(trans)}) == 0)
      return detail::flagVoucherFailure("No se encontró el cbte. " + std::to_string(trans) + " para numerarlo.");
    // The buffer changes only after the row was written, so a failure leaves it with its former
    // number and type.
    number->setValue(runtime::Value(next));
    type->setValue(runtime::Value(spelled));
    return 0;
  } catch (const std::exception& error) {
    return detail::flagVoucherFailure(traceEngineFailure(
        "Error al numerar el cbte. " + std::to_string(trans) + ".", error.what()));
  }
}

// Keeps the state held on the voucher and the copy on its current-account rows equal. If the
// second statement throws, the first is undone only by the caller's rollback. Row counts are not
// looked at, so a voucher without current-account rows also answers 0.
runtime::Byte CBTE_CTACTE_UPDATE(runtime::Long idTrans, runtime::Long state) {
  try {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("UPDATE Cbtes SET Id_Estado_Cbte = ? WHERE Id_Trans = ?", {integer(state), integer(idTrans)});
    connection.execute("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = ? WHERE Id_Trans = ?",
                       {integer(state), integer(idTrans)});
    return 0;
  } catch (const std::exception& error) {
    return detail::flagVoucherFailure(traceEngineFailure(
        "Error al actualizar el estado de la cta.cte. del cbte. " + std::to_string(idTrans) + ".",
        error.what()));
  }
}

runtime::Byte CBTE_CAJAS_MOV_UPDATE(runtime::Long idTrans, runtime::Long state, runtime::Long /*paymentCondition*/) {
  try {
    db::ThreadConnection::get().execute("UPDATE Cajas_Mov SET Id_Estado_Mov_Caja = ? WHERE Id_Trans = ?",
                                        {integer(state), integer(idTrans)});
    return 0;
  } catch (const std::exception& error) {
    return detail::flagVoucherFailure(traceEngineFailure(
        "Error al actualizar los movimientos de caja del cbte. " + std::to_string(idTrans) + ".",
        error.what()));
  }
}

runtime::Byte CLIENTES_SALDO_RESUMEN_MC(runtime::Long client, runtime::Long date, std::string_view /*businessUnit*/,
                                        runtime::Decimal& balance) {
  // Cleared first, so the caller gets zero rather than an old figure when the query fails.
  balance = runtime::Decimal();
  try {
    // State and date come from the voucher, the amount from its current-account rows. Saldo is the
    // stored remainder as it stands now, so a later payment that lowered it also lowers the
    // balance asked for an earlier date.
    const db::QueryResult result = db::ThreadConnection::get().query(
        "SELECT ISNULL(SUM(K.Saldo), 0) FROM Clientes_CtaCte K, Cbtes C WHERE K.Id_Trans = C.Id_Trans "
        "AND K.Id_Cliente = ? AND C.Id_Estado_Cbte NOT IN (0,3) AND C.Fecha < ?",
        {integer(client), dayAfter(date)});
    if (!result.rows.empty())
      balance = runtime::Decimal::fromText(result.rows.front().front().value_or("0"));
    return 0;
  } catch (const std::exception&) {
    return 1;
  }
}

}  // namespace kantova::data
