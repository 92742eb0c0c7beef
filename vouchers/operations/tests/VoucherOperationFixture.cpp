/*
 * Prepares the database rows, parameters, operator and clock that voucher operation tests run
 * against, and reads back what an operation left behind. Rows are written straight in SQL on the
 * calling thread's connection, so the test data does not depend on the operations being tested.
 * Ids come from one counter shared by the whole program, which keeps tests from meeting each
 * other's vouchers. Failures are provoked with database triggers, whose names are kept until
 * TearDown() drops them.
 */
#include "vouchers/operations/tests/VoucherOperationFixture.h"

#include "frame/services/XParamClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/StatementLog.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"

namespace kantova::vouchers::testing {

namespace {

using db::SqlValue;

// Far above the demo vouchers, and never the same twice in one program.
runtime::Long nextId = 5000;

db::Connection& connection() { return db::ThreadConnection::get(); }

// Null or empty text gives 0, the value setDateParameter() stores for no date. Otherwise the parts
// are cut at fixed positions: "2026-11-01" gives 2026 from 0, 11 from 5 and 1 from 8. The
// separators are not checked, and text without digits there makes stoi throw.
std::int32_t dateOf(const char* text) {
  if (!text || !*text)
    return 0;
  const std::string t(text);
  return runtime::dateFromYmd(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
}

// A NULL cell reads as empty text, the same value stateOf() leaves when there is no row.
std::string cell(const db::SqlCell& value) { return value ? *value : std::string(); }

}  // namespace

void VoucherOperationTest::SetUp() {
  PickerTest::SetUp();
  setDateParameter("Fecha_Cierre_Iva", "");
  setDateParameter("Fecha_Cierre_Cont", "");
  for (const char* name : {"Cbte_Dif_Cam_Pos_Com", "Cbte_Dif_Cam_Neg_Com", "Cbte_Dif_Cam_Neg_Vta", "Apli_Vtas_Neg",
                           "Apli_Vtas_Pos"})
    ASSERT_EQ(frame::XPARAM.Insert(name, "STRING", "prueba", runtime::Value("")), 0);
  // The one exchange difference parameter with a value; it is the type addReceiptCase() gives its
  // difference voucher.
  ASSERT_EQ(frame::XPARAM.Insert("Cbte_Dif_Cam_Pos_Vta", "STRING", "prueba", runtime::Value("DCP")), 0);
  ASSERT_EQ(frame::XPARAM.Load(), 0);
  data::Security.setUser(-1, "Administrador");
  // The clock stands a month after the vouchers' own date of 2026-11-10, so a date taken from
  // today can be told from one that was already in the row.
  runtime::setFixedClock(runtime::dateFromYmd(2026, 12, 14), runtime::timeFromHms(18, 30));
}

void VoucherOperationTest::TearDown() {
  // Only the triggers are dropped. The exception they raise stays in the database, because
  // failOn() creates it once per program.
  for (const std::string& name : triggers_)
    connection().executeDefinition("DROP TRIGGER " + name);
  runtime::clearFixedClock();
  data::Security.setUser(-1, "");
}

void VoucherOperationTest::otherDesk(const std::string& statement) { connection().execute(statement); }

void VoucherOperationTest::setDateParameter(const char* name, const char* date) {
  // The row is deleted directly in the table, so XPARAM is cleared before the same name is
  // inserted again, and loaded once the new row is there.
  connection().execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text(name)});
  frame::XPARAM.clear();
  ASSERT_EQ(frame::XPARAM.Insert(name, "DATE", "prueba", runtime::Value(static_cast<long long>(dateOf(date)))), 0);
  ASSERT_EQ(frame::XPARAM.Load(), 0);
}

runtime::Long VoucherOperationTest::addVoucher(const VoucherRow& row) {
  const runtime::Long id = ++nextId;
  // The text 'Prueba' is what transactionText() returns as long as no operation has rewritten the
  // description.
  connection().execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) "
                       "VALUES (?, 'Prueba', '2026-11-10 10:00:00', -1)",
                       {SqlValue::integer(id)});
  // An empty period is stored as NULL. The pointer is dereferenced to find that out, so a period
  // must never be null.
  auto period = [](const char* date) { return *date ? SqlValue::text(date) : SqlValue::null(); };
  // The id doubles as the voucher number, which makes the shown description predictable: id 5001
  // in branch 1 reads 0001-00005001.
  connection().execute(
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, Destinatario, "
      "Fecha, Periodo_Iva, Periodo, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento) "
      "VALUES (?, 1, ?, 0, ?, 3, 'Gómez, Ricardo', '2026-11-10 10:00:00', ?, ?, ?, ?, ?, ?)",
      {SqlValue::integer(id), SqlValue::text(row.type), SqlValue::integer(id), period(row.vatPeriod),
       period(row.period), SqlValue::text(row.total), SqlValue::text(row.balance), SqlValue::integer(row.state),
       SqlValue::integer(row.journalEntry)});
  // A receipt is owed to the client: its account row is negative.
  const bool receipt = std::string(row.type) == "RC";
  // The sign is put on as text, so a balance of exactly "0" is left alone. A receipt with total
  // "4500" and balance "0" gets an account row of "-4500" and "0".
  connection().execute(
      "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Descripcion, Importe, Saldo, "
      "Id_Estado_Cbte) VALUES (?, 1, 3, '2026-11-10', 'Prueba', ?, ?, ?)",
      {SqlValue::integer(id), SqlValue::text(receipt ? std::string("-") + row.total : row.total),
       SqlValue::text(receipt && std::string(row.balance) != "0" ? std::string("-") + row.balance : row.balance),
       SqlValue::integer(row.state)});
  return id;
}

// Writes the link alone. Neither voucher's balance is touched, so the caller must create both with
// balances that already account for the amount.
void VoucherOperationTest::addApplication(runtime::Long settled, runtime::Long settling, const char* amount) {
  connection().execute("INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) "
                       "VALUES (?, 1, ?, 1, 0, ?)",
                       {SqlValue::integer(settled), SqlValue::integer(settling), SqlValue::text(amount)});
}

// The item number is fixed at 1, so a second call for the same voucher would repeat it.
void VoucherOperationTest::addItem(runtime::Long idTrans) {
  connection().execute("INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Descripcion_Producto, Cantidad, "
                       "Imp_Final) VALUES (?, 1, '', 'Pago', 1, 100)",
                       {SqlValue::integer(idTrans)});
}

// The amounts close on every side, which is why all four balances are "0": 2500 + 500 pays the
// first invoice's 3000, 2000 pays the second, and 2500 + 2000 uses up the receipt's 4500. Only the
// receipt and the first invoice get an item.
ReceiptCase VoucherOperationTest::addReceiptCase() {
  ReceiptCase c;
  c.first = addVoucher({.type = "FA", .state = 2, .total = "3000", .balance = "0"});
  c.second = addVoucher({.type = "FB", .state = 2, .total = "2000", .balance = "0"});
  c.receipt = addVoucher({.type = "RC", .state = 2, .total = "4500", .balance = "0"});
  c.difference = addVoucher({.type = "DCP", .state = 2, .total = "500", .balance = "0"});
  addItem(c.receipt);
  addItem(c.first);
  addApplication(c.first, c.receipt, "2500");
  addApplication(c.second, c.receipt, "2000");
  addApplication(c.first, c.difference, "500");
  return c;
}

// The cast fixes two decimals, so a balance written as "0" compares as "0.00" however it was
// stored. Fields whose row is gone stay empty, which lets a test tell a deleted voucher from a
// changed one.
VoucherState VoucherOperationTest::stateOf(runtime::Long idTrans) {
  VoucherState s;
  const db::QueryResult voucher =
      connection().query("SELECT Id_Estado_Cbte, CAST(Saldo AS NUMERIC(18,2)) FROM CBTES WHERE Id_Trans = ?",
                         {SqlValue::integer(idTrans)});
  if (!voucher.rows.empty()) {
    s.state = cell(voucher.rows[0][0]);
    s.balance = cell(voucher.rows[0][1]);
  }
  const db::QueryResult account = connection().query(
      "SELECT Id_Estado_Cbte, CAST(Saldo AS NUMERIC(18,2)) FROM CLIENTES_CTACTE WHERE Id_Trans = ?",
      {SqlValue::integer(idTrans)});
  if (!account.rows.empty()) {
    s.accountState = cell(account.rows[0][0]);
    s.accountBalance = cell(account.rows[0][1]);
  }
  return s;
}

// Table and column names cannot be bound as parameters, so they are joined into the text; only the
// id is bound. COUNT(*) yields a row even for no match, so stoi gets a number.
int VoucherOperationTest::count(const std::string& table, runtime::Long idTrans, const std::string& column) {
  return std::stoi(
      cell(connection().queryValue("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?",
                                   {SqlValue::integer(idTrans)})));
}

std::vector<std::string> VoucherOperationTest::statementsFor(runtime::Long idTrans) {
  // The blank and equals sign keep longer numbers out: " = 5001" does not match a statement ending
  // in "= 15001". A statement that ends in a parameter mark is not found.
  const std::string tail = " = " + std::to_string(idTrans);
  std::vector<std::string> texts;
  // Each thread has its own connection and log, so the log must be read on the host thread; read
  // from here it would be the test's own.
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
      if (entry.callerSql.ends_with(tail))
        texts.push_back(entry.callerSql);
  });
  return texts;
}

std::string VoucherOperationTest::transactionText(runtime::Long idTrans) {
  return cell(connection().queryValue("SELECT Descripcion FROM TRANSACCIONES WHERE Id_Trans = ?",
                                      {SqlValue::integer(idTrans)}));
}

void VoucherOperationTest::failOn(const std::string& table, const char* event, runtime::Long idTrans,
                                  const std::string& when) {
  // Static, because the exception outlives the test that made it and creating it a second time
  // would fail.
  static bool exceptionMade = false;
  if (!exceptionMade) {
    exceptionMade = true;
    connection().executeDefinition("CREATE EXCEPTION PRUEBA_FALLA 'Falla de prueba'");
  }
  // The ordinal keeps names apart when one test sets several triggers on the same voucher:
  // PRUEBA_FALLA_1_5001, then PRUEBA_FALLA_2_5001.
  const std::string name = "PRUEBA_FALLA_" + std::to_string(triggers_.size() + 1) + "_" + std::to_string(idTrans);
  // A deleted row exists only as OLD and an inserted one only as NEW. Updates are matched by NEW,
  // that is, by the id after the change; an extra condition has to follow the same rule.
  const std::string row = std::string(event) == "DELETE" ? "OLD" : "NEW";
  std::string condition = row + ".Id_Trans = " + std::to_string(idTrans);
  if (!when.empty())
    condition += " AND " + when;
  connection().executeDefinition("CREATE TRIGGER " + name + " FOR " + table + " BEFORE " + event +
                                 " AS BEGIN IF (" + condition + ") THEN EXCEPTION PRUEBA_FALLA; END");
  // Recorded only once the trigger exists, so TearDown() does not try to drop one whose creation
  // failed.
  triggers_.push_back(name);
}

}  // namespace kantova::vouchers::testing
