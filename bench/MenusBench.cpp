// An area menu against what it stands on, over a menu table of N items four
// levels deep below the sales menu (39):
//   BM_MenuVentas   MENU:VENTAS from its call until the popup is answered
//                   (a scripted user choosing nothing), on thread 1;
//   BM_RawSelectable the stand-in read directly: SELECT * FROM QPJ_Menu(?);
//   BM_PlainSelect  a plain SELECT of the same rows in the parent's order.
// The menu over the raw query shows the cost of the menu and its popup, the
// raw query over the plain SELECT the cost of the stand-in; a ratio that grows
// with N would mean one of them is quadratic.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchRunFolder.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/shell/ShellDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/DataTestDatabase.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "shell/Menu_Area.h"

namespace {

using kantova::db::SqlValue;

constexpr int kSalesMenu = 39;

// Fills SEG_MENU with `items` rows below the sales menu, breadth first, each
// row with the same number of children down to the fourth level. None is a
// separator: the menu procedure drops one that would lead, trail or double
// another, and the bench counts every row.
void fillMenuTable(int items) {
  static int filled = -1;
  if (filled == items) return;
  filled = items;
  kantova::db::Connection& connection = kantova::db::ThreadConnection::get();
  connection.execute("DELETE FROM SEG_MENU");
  int branching = 1;
  while (branching + branching * branching + branching * branching * branching +
             branching * branching * branching * branching < items)
    ++branching;
  struct Node {
    int id;
    int level;
  };
  std::vector<Node> parents = {{kSalesMenu, 0}};
  int next = 100000;
  connection.begin();
  for (std::size_t p = 0; p < parents.size() && next - 100000 < items; ++p) {
    const Node parent = parents[p];
    if (parent.level == 4) break;
    for (int child = 1; child <= branching && next - 100000 < items; ++child) {
      const int id = next++;
      connection.execute(
          "INSERT INTO SEG_MENU (Id_Menu, Id_Menu_Padre, Descripcion, Separador, Orden, Dll, DLL_Proc) "
          "VALUES (?, ?, ?, ?, ?, ?, ?)",
          {SqlValue::integer(id), SqlValue::integer(parent.id), SqlValue::text("Opción " + std::to_string(id)),
           SqlValue::text("N"), SqlValue::integer(branching - child),
           SqlValue::text("KANTOVA.DLL"), SqlValue::text("Tab_Tel_Tipos:Elegir")});
      parents.push_back({id, parent.level + 1});
    }
  }
  connection.commit();
}

void setUp(int items) {
  static bool prepared = false;
  if (!prepared) {
    prepared = true;
    kantova::data::registerDataLibFiles();
    kantova::frame::registerFrameFiles();
    kantova::dictionary::registerShellDictionary();
    kantova::db::Connection connection = kantova::data::DataTestDatabase::shared().connect();
    kantova::data::SchemaCreator::createAll(connection);
    kantova::data::GLO.MotorDB = std::string("FIREBIRD");
    kantova::data::InstallationValues::setHostValue("DB", "DB", "BENCH");
    kantova::frame::XPARAM.setInteractive(false);
    // The menu's lock timeout reads this parameter; a missing one is reported.
    kantova::frame::XPARAM.Insert("LockTimeOut", "DECIMAL", "bench",
                                  kantova::runtime::Value(kantova::runtime::Decimal::fromText("0")));
    kantova::frame::XPARAM.Load();
  }
  fillMenuTable(items);
}

void BM_MenuVentas(benchmark::State& state) {
  setUp(static_cast<int>(state.range(0)));
  kantova::runtime::ScriptedUser user({}, getenv("BENCH_TRANSCRIPT") ? &std::cerr : nullptr);
  for (auto _ : state) {
    user.call([] { kantova::shell::Menu_Area(kSalesMenu); });
    user.waitReturn();
  }
}
BENCHMARK(BM_MenuVentas)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_RawSelectable(benchmark::State& state) {
  setUp(static_cast<int>(state.range(0)));
  kantova::db::Connection& connection = kantova::db::ThreadConnection::get();
  const std::string argument = R"({"Id_Menu":"39","Id_User":"-1","db":"BENCH"})";
  for (auto _ : state) {
    kantova::db::QueryResult rows =
        connection.query("SELECT * FROM QPJ_Menu(?)", {SqlValue::text(argument)}, {.native = true});
    if (rows.rows.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("QPJ_Menu left rows out");
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_RawSelectable)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PlainSelect(benchmark::State& state) {
  setUp(static_cast<int>(state.range(0)));
  kantova::db::Connection& connection = kantova::db::ThreadConnection::get();
  for (auto _ : state) {
    kantova::db::QueryResult rows = connection.query(
        "SELECT Id_Menu, Id_Menu_Padre, Descripcion, Separador, Orden FROM SEG_MENU "
        "ORDER BY Id_Menu_Padre, Orden, Id_Menu",
        {}, {.native = true});
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_PlainSelect)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-menus-bench");
}
