// The client's contracts window, driven by a scripted user as a person
// would: Contratos_Cli opened on client 3 with the whole family group until
// its list shows, and closed, beside the raw query that gives the same 500
// rows with their control value. The control of unbilled contracts is on,
// so every listed contract needs its vouchers looked up among the 1,000,000
// of the table: read per row, as one statement each, the window would cost
// hundreds of statements; the ratio of the window to its raw query shows
// whether it reads them in the list's own statement. Report real time: the
// window runs on a thread of its own.

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "contracts/client/Contratos_Cli.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "dictionary/datalib/DataLibDictionary.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/treasury/TreasuryDictionary.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::contracts {
namespace {

constexpr int kContracts = 500;
constexpr int kVouchers = 1000000;

// The list's rows with their control value, the family group of holder 3.
const char* kRawList =
    "SELECT A.Activo, A.Id_Contrato, A.Descripcion, A.Fecha_Desde, A.Fecha_Hasta, A.Id_Cliente, CL.Razon_Social, "
    "A.Id_Lista_Precio, PL.Descripcion, A.Id_Tipo_Con, CT.Descripcion, T.Descripcion, A.Id_Tarjeta, A.Tar_Nro, "
    "A.Fecha_Alta, A.Fecha_Baja, A.Id_Motivo_Est, M.Descripcion, CL.Id_Cliente_Ref, (SELECT MIN(K.Id_Trans) FROM "
    "CBTES K WHERE K.Id_Contrato = A.Id_Contrato AND K.ID_ESTADO_CBTE <> 3) FROM CONTRATOS A LEFT JOIN CLIENTES CL "
    "ON CL.Id_Cliente = A.Id_Cliente LEFT JOIN VALORES_TARJETAS_CRED T ON T.Id_Tarjeta = A.Id_Tarjeta LEFT JOIN "
    "TAB_MOTIVOS_EST M ON M.Id_Motivo_Est = A.Id_Motivo_Est LEFT JOIN CONTRATOS_TIPOS CT ON CT.Id_Tipo_Con = "
    "A.Id_Tipo_Con LEFT JOIN PROD_LISTAS_PRECIOS PL ON PL.Id_Lista_Precio = A.Id_Lista_Precio WHERE (A.Id_Cliente "
    "= ? OR A.ID_CLIENTE in (SELECT CL.ID_CLIENTE FROM CLIENTES CL WHERE CL.ID_CLIENTE_REF = ? OR CL.Id_Cliente = "
    "?)) ORDER BY A.Activo, A.Fecha_Alta, A.Id_Contrato";

// The demo family of holder 3 (members 4 and 5) with 500 contracts among
// them, each billed by one voucher in twenty of the million. Their type
// (a locker) adds no products, so the charges summary stays small and the
// figure is the list's.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "client-contracts.fdb",
      .registerTables = [] {
        pickers::registerPickerFiles();
        company::registerCompanyFiles();
        clients::registerClientsFiles();
        dictionary::registerDataLibDictionary();
        dictionary::registerProductsDictionary();
        dictionary::registerTreasuryDictionary();
        dictionary::registerVouchersDictionary();
        dictionary::registerContractsDictionary();
      },
      .load = [](db::Connection& connection) {
        pickers::loadPickerDemoData(connection);
        company::loadCompanyDemoData(connection);
        clients::loadClientsDemoData(connection);
        dictionary::loadProductsDictionaryDemoData(connection);
        dictionary::loadTreasuryDictionaryDemoData(connection);
        dictionary::loadVouchersDictionaryDemoData(connection);
        dictionary::loadContractsDictionaryDemoData(connection);
        // The demo's own contracts are billed too, so that the window closes.
        connection.execute(
            "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Fecha, "
            "Imp_Total, Saldo, Id_Estado_Cbte, Id_Contrato) SELECT 90000 + Id_Contrato, 1, 'FB', "
            "90000 + Id_Contrato, 3, TIMESTAMP '2026-01-01 10:00:00', 100, 0, 2, Id_Contrato FROM CONTRATOS");
        bench::insertRows(connection, 0, kContracts - 1,
                          "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, "
                          "Activo, Id_Lista_Precio, Id_Tarjeta, Tar_Nro) VALUES (1000 + :I, 'Contrato ' || :I, "
                          "3 + MOD(:I, 3), 3, DATEADD(:I DAY TO TIMESTAMP '2024-01-01 10:00:00'), 1, 1, '', '')");
        bench::insertRows(connection, 0, kVouchers - 1,
                          "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, "
                          "Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Contrato) VALUES (100000 + :I, 1, 'FB', :I, "
                          "3, TIMESTAMP '2026-01-01 10:00:00', 100, 0, IIF(MOD(:I, 7) = 0, 3, 2), "
                          "IIF(MOD(:I, 20) = 0, 1000 + MOD(:I / 20, " + std::to_string(kContracts) + "), 0))");
        connection.execute("UPDATE XPARAMETROS SET ValorInteger = 1 WHERE IdParametro = 'Val_Contr_Facturado'");
      },
      .user = 1,
  });
  return *made;
}

void useDatabase() { database().use(); }

db::Connection& raw() { return database().raw(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

void BM_OpenClientContracts(benchmark::State& state) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  int shown = 0;
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = 0;
      Contratos_Cli(3);
    });
    user.waitWindow("Contratos:Cli");
    user.check("?Loc:Agrupar_GF", true);
    shown = user.rows("?Browse:1");
    user.press("Salir");
    user.waitReturn();
  }
  state.counters["rows_shown"] = shown;
}

void BM_RawList(benchmark::State& state) {
  db::Connection& connection = raw();
  std::size_t rows = 0;
  for (auto _ : state) {
    connection.begin();
    rows = connection.query(kRawList, {db::SqlValue::integer(3), db::SqlValue::integer(3), db::SqlValue::integer(3)})
               .rows.size();
    connection.commit();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_OpenClientContracts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::contracts

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-contracts-bench");
}
