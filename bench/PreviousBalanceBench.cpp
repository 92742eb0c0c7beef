// The previous balance of the last voucher of a client with 100,000
// current-account rows (CBTE:SALDO_ANTERIOR, which the regeneration window
// runs), beside the raw aggregate query of the same sum.
//
// - BM_PreviousBalanceService: the data library's service, inside a
//   transaction of its own as the window runs it (the voucher's client
//   looked up, the sum computed and stored).
// - BM_PreviousBalanceRawSum: the aggregate alone, read.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"

namespace {

using namespace kantova;

constexpr int kRows = 100'000;
constexpr int kClient = 77;
constexpr int kFirst = 5'000'000;
constexpr int kLast = kFirst + kRows - 1;

// One voucher a minute or so, each with its account row.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "saldo-anterior.fdb",
      .registerTables = [] {
        company::registerCompanyFiles();
        dictionary::registerVouchersDictionary();
      },
      .load = [](db::Connection& connection) {
        company::loadCompanyDemoData(connection);
        dictionary::loadVouchersDictionaryDemoData(connection);
        bench::insertRows(connection, 0, kRows - 1,
                          "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, "
                          "Fecha, Imp_Total, Saldo, Id_Estado_Cbte) VALUES (" + std::to_string(kFirst) + " + :I, 2, "
                          "'FB', :I, " + std::to_string(kClient) + ", DATEADD(:I MINUTE TO TIMESTAMP "
                          "'2020-01-01 10:00:00'), 100, 100, 1); "
                          "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Importe, Saldo, "
                          "Id_Estado_Cbte) VALUES (" + std::to_string(kFirst) + " + :I, 1, " +
                              std::to_string(kClient) + ", DATEADD(:I MINUTE TO TIMESTAMP '2020-01-01 10:00:00'), "
                              "100, 100, 1)");
        bench::refreshIndexStatistics(connection, {"CBTES", "CLIENTES_CTACTE"});
      },
  });
  return *made;
}

void setUp() { database().use(); }

void BM_PreviousBalanceService(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    data::TRANS_ABRIR();
    data::CBTE_SALDO_ANTERIOR(kLast);
    if (data::TRANS_CERRAR() != 0)
      state.SkipWithError("the previous balance was not kept");
  }
  const db::SqlCell kept = db::ThreadConnection::get().queryValue(
      "SELECT CAST(Saldo_Anterior AS INTEGER) FROM CBTES WHERE Id_Trans = ?", {db::SqlValue::integer(kLast)});
  if (!kept || *kept != std::to_string((kRows - 1) * 100))
    state.SkipWithError("the previous balance is not the sum of the rows before");
}
BENCHMARK(BM_PreviousBalanceService)->Unit(benchmark::kMillisecond);

void BM_PreviousBalanceRawSum(benchmark::State& state) {
  setUp();
  db::Connection& connection = db::ThreadConnection::get();
  for (auto _ : state)
    benchmark::DoNotOptimize(connection.queryValue(
        "SELECT SUM(K.Importe) FROM Clientes_CtaCte K JOIN Cbtes C ON C.Id_Trans = K.Id_Trans "
        "JOIN Cbtes V ON V.Id_Trans = ? WHERE K.Id_Cliente = ? AND C.Id_Estado_Cbte NOT IN (0,3) "
        "AND (C.Fecha < V.Fecha OR (C.Fecha = V.Fecha AND C.Id_Trans < V.Id_Trans))",
        {db::SqlValue::integer(kLast), db::SqlValue::integer(kClient)}));
}
BENCHMARK(BM_PreviousBalanceRawSum)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-previous-balance-bench");
}
