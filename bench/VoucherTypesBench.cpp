// "Cbtes_Tipos:EgrElegir" asks the data library about the user's right to
// every row its list reads. Over 2,000 outgoing types (kind "E"), all of
// them the user's, the first page of its description tab is timed beside the
// same page of "Cbtes_Tipos2:Elegir", which lists the same rows in the same
// order without a check; the ratio of the two is the cost of the check.
// Each iteration changes tab and back, which reads the first page again.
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
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "vouchers/pickers/Cbtes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Tipos_EgrElegir.h"

namespace kantova::vouchers {
namespace {

constexpr int kTypes = 2000;
constexpr runtime::Long kUser = 7;

// Types numbered 1 to 2,000 whose descriptions do not follow their codes,
// all of them granted to the user.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "tipos.fdb",
      .registerTables = [] {
        company::registerCompanyFiles();
        dictionary::registerVouchersDictionary();
      },
      .load = [](db::Connection& connection) {
        connection.execute("INSERT INTO EMPRESAS (ID_EMPRESA, RAZON_SOCIAL) VALUES (1, 'Kantova Demo S.A.')");
        bench::insertRows(connection, 1, kTypes,
                          "INSERT INTO CBTES_TIPOS (Id_Tipo_Cbte, Descripcion, Letra, Prox_Nro, Tipo_Numeracion, "
                          "Tipo, Uso, Id_Sucursal, Activo) VALUES (LPAD(:I, 4, '0'), 'Egreso ' || "
                          "LPAD(MOD(:I * 7919, 10007), 5, '0'), 'X', 1, 'MAN', 'E', '', 1, 1); "
                          "INSERT INTO CBTES_TIPOS_USUARIOS (Id_Usuario, Id_Tipo_Cbte) VALUES (" +
                              std::to_string(kUser) + ", LPAD(:I, 4, '0'))");
      },
      .user = static_cast<int>(kUser),
      .userName = "",
  });
  return *made;
}

void useDatabase() {
  database().use();
  data::GLO.ID_EMPRESA = 1;
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

// The first page of the description tab, read again on each return to it.
void firstPage(benchmark::State& state, void (*picker)(), const char* procedure,
               const char* close) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  user.call([picker] {
    data::GlobalRequest = data::SelectRecord;
    picker();
  });
  user.waitWindow(procedure);
  for (auto _ : state) {
    state.PauseTiming();
    user.tab(2);
    state.ResumeTiming();
    user.tab(1);
  }
  user.press(close);
  user.waitReturn();
}

void BM_OutgoingTypesChecked(benchmark::State& state) {
  firstPage(state, Cbtes_Tipos_EgrElegir, "Cbtes_Tipos:EgrElegir", "Salir");
}

void BM_AliasTypesUnchecked(benchmark::State& state) {
  firstPage(state, Cbtes_Tipos2_Elegir, "Cbtes_Tipos2:Elegir", "Cancelar");
}

BENCHMARK(BM_OutgoingTypesChecked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AliasTypesUnchecked)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::vouchers

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-voucher-types-bench");
}
