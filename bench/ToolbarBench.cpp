// The quick-access toolbar against what it stands on:
//   BM_MenuSearch   the menu search over a Q:MENU of 10,000 entries, from the
//                   search text until its popup is answered (a scripted user
//                   choosing nothing), on thread 1;
//   BM_RawScan      the same texts scanned for the same text, upper-cased;
//   BM_Leer         BARRAHERR:LEER over 255 favourites (one transaction, the
//                   positions already compact);
//   BM_RawSelect    the select of the same rows.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchRunFolder.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "dictionary/shell/ShellDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/DataTestDatabase.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "shell/BarraHerr.h"
#include "shell/BarraHerrFavoritos.h"

namespace {

using kantova::db::SqlValue;

constexpr int kEntries = 10000;
constexpr const char* kSearch = "opción 99";

void setUp() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  kantova::data::registerDataLibFiles();
  kantova::frame::registerFrameFiles();
  // The profiles' members, which the menu procedure reads.
  kantova::frame::registerHelperFiles();
  kantova::dictionary::registerShellDictionary();
  kantova::db::Connection connection = kantova::data::DataTestDatabase::shared().connect();
  kantova::data::SchemaCreator::createAll(connection);
  // The menu procedure the menu search asks for the menu table's items.
  kantova::db::SchemaRoutines::createMissing(connection);
  kantova::data::GLO.MotorDB = std::string("FIREBIRD");
  kantova::data::GLO.SISTEMA = "BENCH";
  kantova::frame::XPARAM.setInteractive(false);
  kantova::frame::XPARAM.Insert("LockTimeOut", "DECIMAL", "bench",
                                kantova::runtime::Value(kantova::runtime::Decimal::fromText("0")));
  kantova::frame::XPARAM.Insert("Barra_Herra_Usar", "INTEGER", "bench", kantova::runtime::Value(1));
  kantova::frame::XPARAM.Load();

  std::vector<kantova::data::MenuEntry> menu;
  for (int i = 0; i < kEntries; ++i)
    menu.push_back({-2 - i, -1, "Opción " + std::to_string(i), kantova::data::MenuEntry::Item, 0, 0});
  kantova::data::Q_MENU.publish(std::move(menu));

  kantova::db::Connection& own = kantova::db::ThreadConnection::get();
  own.execute("DELETE FROM BarraHerr_Usuarios");
  own.begin();
  for (int i = 1; i <= 255; ++i)
    own.execute(
        "INSERT INTO BarraHerr_Usuarios (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) VALUES (-1, ?, ?, ?, ?)",
        {SqlValue::text("BENCH"), SqlValue::integer(-1000 - i), SqlValue::integer(i),
         SqlValue::text("Favorito " + std::to_string(i))});
  own.commit();
}

void BM_MenuSearch(benchmark::State& state) {
  setUp();
  kantova::runtime::ScriptedUser user({}, getenv("BENCH_TRANSCRIPT") ? &std::cerr : nullptr);
  for (auto _ : state) {
    user.call([] { kantova::shell::searchMenu(kSearch); });
    user.waitReturn();
  }
}
BENCHMARK(BM_MenuSearch)->Unit(benchmark::kMillisecond);

void BM_RawScan(benchmark::State& state) {
  setUp();
  const std::vector<kantova::data::MenuEntry> menu = kantova::data::Q_MENU.rows();
  const std::string wanted = kantova::runtime::upper(kSearch);
  for (auto _ : state) {
    std::size_t found = 0;
    for (const kantova::data::MenuEntry& row : menu)
      if (kantova::runtime::upper(row.Descripcion).find(wanted) != std::string::npos) ++found;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_RawScan)->Unit(benchmark::kMillisecond);

void BM_Leer(benchmark::State& state) {
  setUp();
  for (auto _ : state) kantova::shell::BARRAHERR_LEER(1, 0);
}
BENCHMARK(BM_Leer)->Unit(benchmark::kMillisecond);

// The favourites as the navigation bars list them: read, and each one's
// item found again in the menu of 10,000 items.
void BM_ReadFavourites(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    std::vector<kantova::shell::Favourite> rows = kantova::shell::readFavourites();
    if (rows.size() != 255) state.SkipWithError("favourites left out");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ReadFavourites)->Unit(benchmark::kMillisecond);

void BM_RawSelect(benchmark::State& state) {
  setUp();
  kantova::db::Connection& connection = kantova::db::ThreadConnection::get();
  for (auto _ : state) {
    kantova::db::QueryResult rows = connection.query(
        "SELECT Nro_Control, Pos, Descripcion FROM BarraHerr_Usuarios WHERE Id_Usuario = -1 AND Sistema = ? "
        "ORDER BY Pos, Nro_Control",
        {SqlValue::text("BENCH")}, {.native = true});
    if (rows.rows.size() != 255) state.SkipWithError("favourites left out");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_RawSelect)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-toolbar-bench");
}
