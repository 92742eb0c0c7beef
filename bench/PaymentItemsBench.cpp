// The payment item details of invoice 100,000, which a receipt settled
// together with 499 other invoices of 5 items each: 2,495 rows.
//
// - BM_PaymentItemsWindow: the window's call, from the call to its return
//   once "&Salir" is pressed (each row's voucher read, its description made).
// - BM_PaymentItemsRaw: the statement alone, as the dialect renders it for
//   Firebird, through the db layer, every row read.
//
// The run makes a temporary folder with the database, removed at the end.
// Report real time: the window runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "vouchers/operations/Detalle_Items_Pago.h"
#include "vouchers/operations/PaymentItemRows.h"

namespace kantova::vouchers {
namespace {

constexpr int kInvoices = 500;
constexpr int kItems = 5;
constexpr int kFirstInvoice = 100000;
constexpr int kReceipt = 200000;

// The vouchers' demo, one receipt and the 500 invoices it settled, each of
// five items.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "pagos.fdb",
      .registerTables = [] {
        pickers::registerPickerFiles();
        company::registerCompanyFiles();
        clients::registerClientsFiles();
        dictionary::registerVouchersDictionary();
      },
      .load = [](db::Connection& connection) {
        dictionary::loadVouchersDictionaryDemoData(connection);
        const std::string first = std::to_string(kFirstInvoice);
        const std::string last = std::to_string(kFirstInvoice + kInvoices);
        const std::string receipt = std::to_string(kReceipt);
        connection.executeDefinition(
            "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, "
            "Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento) VALUES (" + receipt + ", 1, 'RC', " + receipt +
            ", 3, 'Cliente', TIMESTAMP '2026-11-20 10:00:00', 250000, 0, 2, 0)");
        // Each invoice's items in a loop of their own, so the block declares
        // its second counter itself.
        connection.executeDefinition(
            "EXECUTE BLOCK AS DECLARE I INTEGER = " + first + "; DECLARE J INTEGER; BEGIN WHILE (:I < " + last +
            ") DO BEGIN "
            "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, "
            "Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento) VALUES (:I, 1, 'FA', :I, 3, 'Cliente', "
            "TIMESTAMP '2026-11-01 10:00:00', 500, 0, 2, 0); "
            "INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe) VALUES (:I, 1, " +
            receipt + ", 1, 0, 500); "
            "J = 1; WHILE (:J <= " + std::to_string(kItems) + ") DO BEGIN "
            "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Descripcion_Producto, Cantidad, Precio, "
            "Imp_Final) VALUES (:I, :J, 'CUOTA', 'Cuota social', 1, 100, 100); J = :J + 1; END "
            "I = :I + 1; END END");
      },
      .user = -1,
      .userName = "Administrador",
  });
  return *made;
}

void useDatabase() {
  database().use();
  data::GLO.ID_EMPRESA = 1;
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

// From the call to its return: the list filled, then "&Salir".
void BM_PaymentItemsWindow(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  int rows = 0;
  for (auto _ : state) {
    user.call([] { Detalle_Items_Pago(kFirstInvoice); });
    user.waitWindow("Detalle_Items_Pago");
    rows = user.rows("?VENTAS");
    user.press("&Salir");
    user.waitReturn();
  }
  state.counters["filas"] = rows;
}

void BM_PaymentItemsRaw(benchmark::State& state) {
  useDatabase();
  db::Connection& connection = db::ThreadConnection::get();
  const std::string sql = db::Dialect::toFirebird(PaymentItemRows::statement());
  std::size_t rows = 0;
  for (auto _ : state) {
    const db::QueryResult result = connection.query(sql, {db::SqlValue::integer(kFirstInvoice)});
    rows = result.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["filas"] = static_cast<double>(rows);
}

BENCHMARK(BM_PaymentItemsWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaymentItemsRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::vouchers

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-payment-items-bench");
}
