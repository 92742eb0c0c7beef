// The application chain of a voucher (applicationChain, what the window
// "Cbte:Aplicaciones" lists) over chains of 100, 400 and 2,000 vouchers, each
// settled by the next, walked from the last one, beside a baseline of two
// indexed queries per voucher of the chain (its applications on each side).
// Each voucher is walked once, so the ratio of the two should stay flat as
// the chain grows.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/vouchers/CbtesAplicaRecord.h"
#include "dictionary/vouchers/CbtesEstadosRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/dict/FileManager.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "vouchers/operations/Cbte_Aplicaciones.h"

namespace {

using namespace kantova;

// Chain k starts at this id; its vouchers are first .. first + length - 1.
runtime::Long firstOf(int length) { return 100000L * length; }

// Three chains, of 100, 400 and 2,000 vouchers, each voucher settled by
// the next.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "aplicaciones.fdb",
      .registerTables = [] {
        company::registerCompanyFiles();
        dictionary::registerVouchersDictionary();
      },
      .load = [](db::Connection& connection) {
        company::loadCompanyDemoData(connection);
        dictionary::loadVouchersDictionaryDemoData(connection);
        for (int length : {100, 400, 2000}) {
          const std::string first = std::to_string(firstOf(length));
          bench::insertRows(connection, 0, length - 1,
                            "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, "
                            "Fecha, Imp_Total, Saldo, Id_Estado_Cbte) VALUES (" + first + " + :I, 2, 'FB', :I, 3, "
                            "DATEADD(:I DAY TO TIMESTAMP '2026-01-01 10:00:00'), 100, 0, 2); "
                            "IF (:I > 0) THEN INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, "
                            "Cantidad, Importe) VALUES (" + first + " + :I - 1, 1, " + first + " + :I, 1, 0, 100)");
        }
      },
  });
  return *made;
}

void setUp() {
  static const bool ready = [] {
    database().use();
    for (const data::FileDecl* file : {&dictionary::CBTES, &dictionary::CBTES_TIPOS, &dictionary::CBTES_ESTADOS2,
                                       &dictionary::CBTES_APLICA})
      data::FileManager::of(*file).open();
    return true;
  }();
  (void)ready;
}

void BM_ApplicationChain(benchmark::State& state) {
  setUp();
  const int length = static_cast<int>(state.range(0));
  const runtime::Long last = firstOf(length) + length - 1;
  for (auto _ : state) {
    const std::vector<vouchers::ChainEntry> entries = vouchers::applicationChain(last);
    if (entries.size() != static_cast<std::size_t>(length - 1))
      state.SkipWithError("the chain is not whole");
  }
  state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_ApplicationChain)->Arg(100)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_TwoIndexedQueriesPerVoucher(benchmark::State& state) {
  setUp();
  const int length = static_cast<int>(state.range(0));
  db::Connection& connection = db::ThreadConnection::get();
  for (auto _ : state) {
    for (runtime::Long id = firstOf(length); id < firstOf(length) + length; ++id) {
      benchmark::DoNotOptimize(connection.query(
          "SELECT Id_Trans, Id_Trans_D, Importe FROM CBTES_APLICA WHERE Id_Trans = ?", {db::SqlValue::integer(id)}));
      benchmark::DoNotOptimize(connection.query(
          "SELECT Id_Trans, Id_Trans_D, Importe FROM CBTES_APLICA WHERE Id_Trans_D = ?", {db::SqlValue::integer(id)}));
    }
  }
  state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_TwoIndexedQueriesPerVoucher)->Arg(100)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-application-chain-bench");
}
