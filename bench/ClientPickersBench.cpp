// The client pickers over a CLIENTES of a million rows, driven by a scripted
// user, each beside its raw side: exactly the statements the picker sent for
// the same action, taken from its connection's statement log before the
// timing and sent again in the same transactions on a connection of their
// own (see StatementReplay.h). The database and the logs are made before
// anything is timed.
//
// "Clientes2:Elegir":
// - the first page of each of the 13 tabs (a tab far above the others has
//   lost its index);
// - a keystroke on each contains tab (2, 7, 8 and 10) that matches a few
//   rows;
// - the first page of tab 1 with the working business unit holding 50 %,
//   1 % and 0.1 % of the clients.
//
// The client picker the whole system calls ("Clientes:Elegir"):
// - the search picker's F5 search of a text a few clients hold, and of one
//   many hold, whose first page shows 25 "Grupo" cells; the 25 family counts
//   of such a page alone, to give the column's share of the page;
// - the first page of each of the tabbed picker's 18 orders;
// - its first page under the seller condition (1 % of the clients) and
//   under the unit condition at 50 %, 1 % and 0.1 %;
// - the referenced-clients view's group list for a group of 1,000 active
//   members (a statement per member for its price), beside one set-based
//   query answering every price (this one raw side is what the list could
//   send, not what it sends).
//
// KANTOVA_BENCH_SQL=1 writes each logged action to the standard error as
// its raw side takes it. The run makes a temporary folder with the database, removed at the end;
// KANTOVA_BENCH_CLIENTS sets the number of clients (1,000,000 by default).
// Report real time: the window runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchRunFolder.h"
#include "bench/StatementReplay.h"
#include "clients/pickers/ClientSearch.h"
#include "clients/pickers/Clientes2_Elegir.h"
#include "clients/pickers/Clientes_Elegir_Simple.h"
#include "clients/pickers/Clientes_Elegir_Tabs.h"
#include "clients/pickers/ReferencedClients.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/geography/GeographyFiles.h"
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/products/ProductsDictionary.h"
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/frame/FrameDemoData.h"
#include "dictionary/frame/FrameFiles.h"
#include "dictionary/frame/HelperFiles.h"
#include "frame/services/XParamClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/Statement.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kProcedure = "Clientes2:Elegir";

using bench::runFolder;

long clients() {
  static const long count = [] {
    const char* text = std::getenv("KANTOVA_BENCH_CLIENTS");
    return text ? std::atol(text) : 1000000L;
  }();
  return count;
}

db::ConnectionSettings settings() {
  db::ConnectionSettings s;
  s.database = (runFolder() / "clientes.fdb").string();
  return s;
}

// The name of client n, scattered so that name order is not number order.
std::string name(long n) {
  char text[40];
  std::snprintf(text, sizeof text, "Cliente %07ld", (n * 7919) % clients());
  return text;
}

// Units: "A" holds half the clients, "B" 1 %, "C" 0.1 %, "X" the rest.
const char* unit(long n) {
  if (n % 2 == 0) return "A";
  if (n % 100 == 1) return "B";
  if (n % 1000 == 3) return "C";
  return "X";
}

// Sellers: "V1" has 1 % of the clients, the user kUser's only seller.
const char* seller(long n) { return n % 100 == 7 ? "V1" : "V0"; }
constexpr long kUser = 5;

// Client kGroup heads a group of 1,000 active members, clients 2 to 1001.
constexpr long kGroup = 1;
constexpr long kGroupMembers = 1000;
bool inGroup(long n) { return n >= 2 && n <= kGroupMembers + 1; }

void createDatabase() {
  db::ConnectionSettings s = settings();
  s.forcedWrites = false;
  std::fprintf(stderr, "Creando %s con %ld clientes...\n", s.database.c_str(), clients());
  db::Connection::createFirebirdDatabase(s);
  db::Connection connection = db::Connection::open(s);
  data::SchemaCreator::createAll(connection);
  // The stand-in of the price per person, which the group list calls.
  db::SchemaRoutines::createMissing(connection);
  frame::loadFrameDemoData(connection);
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, "
      "ValorInteger) "
      "VALUES (0, 'Creden_Mifare', 'Clientes', 'Lector', 0, 'INTEGER', 0)");
  // The parameters the client picker the system calls reads, at the demo's
  // values; the seller benchmark turns the seller limit on.
  for (const char* parameter : {"Cli_Elegir_Modo", "Vend_Filtrar_Cli", "Id_Cliente_CF", "Fam_CuotasSoc"})
    connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, "
                                   "TipoDato, ValorInteger) VALUES (0, '") +
                       parameter + "', 'Clientes', 'Banco de pruebas', 0, 'INTEGER', " +
                       (std::string(parameter) == "Id_Cliente_CF" ? "1" : "0") + ")");
  connection.execute("INSERT INTO VENDEDORES_USUARIOS (Id_Usuario, Id_Vendedor) VALUES (" + std::to_string(kUser) +
                     ", 'V1')");
  const char* sql =
      "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Nombre_Fantasia, Direccion, Direccion_Cob, "
      "Telefono, "
      "Tel_Movil, Id_Cliente_Externo, Id_Tipo_Cli, Fecha_Nac, Credencial_Nro, Doc_Nro, Activo, "
      "Id_Cliente_Ref, "
      "Id_Unid_Negocio, Fecha_Alta, Id_Vendedor, Id_Cliente_Grupo) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)";
  connection.begin();
  db::Statement insert = connection.prepare(sql, {.native = true});
  for (long n = 1; n <= clients(); ++n) {
    const std::string who = name(n);
    const std::string code = std::to_string(n);
    insert.execute({db::SqlValue::integer(n), db::SqlValue::text(who),
                    db::SqlValue::text("Fantasía " + who), db::SqlValue::text("Calle " + who),
                    db::SqlValue::text("Cobro " + who), db::SqlValue::text("011 " + code),
                    db::SqlValue::text("+54 9 11 " + code), db::SqlValue::text("E" + code),
                    db::SqlValue::integer(n % 7), db::SqlValue::text("1980-01-01"),
                    db::SqlValue::text("C" + code), db::SqlValue::integer(20000000 + n),
                    db::SqlValue::integer(n % 10 == 0 && !inGroup(n) ? 0 : 1), db::SqlValue::text(unit(n)),
                    db::SqlValue::text("2020-01-01 10:00:00"), db::SqlValue::text(seller(n)),
                    db::SqlValue::integer(inGroup(n) ? kGroup : 0)});
    if (n % 100000 == 0) {
      insert.close();
      connection.commit();
      connection.begin();
      insert = connection.prepare(sql, {.native = true});
    }
  }
  insert.close();
  connection.commit();
}

void useDatabase() {
  static bool ready = [] {
    data::registerFiles();
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    frame::registerFrameFiles();
    frame::registerHelperFiles();
    registerClientsFiles();
    // The tabbed picker joins zones and price lists; the seller condition
    // reads the users' sellers.
    pickers::registerGeographyFiles();
    pickers::registerPeopleFiles();
    dictionary::registerProductsDictionary();
    createDatabase();
    // Loaded without forced writes, for speed; timed with them, as at a site.
    db::Connection::setFirebirdForcedWrites(settings(), true);
    db::ThreadConnection::configure(settings());
    frame::XPARAM.setInteractive(false);
    frame::XPARAM.Load();
    data::GLO.MotorDB = std::string("FIREBIRD");
    return true;
  }();
  (void)ready;
}

db::Connection& raw() {
  static db::Connection* connection = nullptr;
  if (!connection) {
    useDatabase();
    connection = new db::Connection(db::Connection::open(settings()));
  }
  return *connection;
}

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(120);
  return t;
}

void open(runtime::ScriptedUser& user) {
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Clientes2_Elegir();
  });
  user.waitWindow(kProcedure);
}

void close(runtime::ScriptedUser& user) {
  user.press("Cancelar");
  user.waitReturn();
}

// ---- The raw side: what the picker sent, sent again ----

using Step = std::function<void(runtime::ScriptedUser&)>;

// The statements one action sent: `before` brings a picker to where the
// benchmark times it, `action` is the timed action, `after` closes the
// picker. Taken from the user thread's statement log.
bench::LoggedStatements logged(const char* name, const Step& before, const Step& action, const Step& after) {
  runtime::ScriptedUser user(patient());
  before(user);
  user.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
  action(user);
  bench::LoggedStatements statements;
  user.runOnHost([&statements] { statements = bench::fromLog(db::ThreadConnection::get().statementLog().entries()); });
  after(user);
  if (const char* show = std::getenv("KANTOVA_BENCH_SQL"); show && *show == '1') {
    std::fprintf(stderr, "-- %s: %zu statements\n", name, statements.size());
    for (const bench::LoggedStatement& statement : statements) {
      std::fprintf(stderr, "%s%s", statement.ok ? "" : "[failed] ", statement.sql.c_str());
      for (const std::string& param : statement.params)
        std::fprintf(stderr, " | %s", param.c_str());
      std::fprintf(stderr, "\n");
    }
  }
  return statements;
}

// The logged text `was` bound as `now` in a replay, alone or as a LIKE
// pattern around it.
void retype(std::map<std::string, std::string>& replaced, const std::string& was, const std::string& now) {
  replaced["'" + was + "'"] = "'" + now + "'";
  replaced["'%" + was + "%'"] = "'%" + now + "%'";
}

using Vary = std::function<void(std::size_t, std::map<std::string, std::string>&)>;

// Sends `statements` again once per iteration on the raw connection, each
// text prepared once (the first replay, before the timing, prepares them);
// `vary` gives iteration i its own values where the picker's differ.
void replay(benchmark::State& state, const bench::LoggedStatements& statements, const Vary& vary = {}) {
  db::Connection& connection = raw();
  bench::PreparedStatements prepared;
  const auto once = [&](std::size_t i) {
    std::map<std::string, std::string> replaced;
    bench::newAuditIds(statements, replaced, "19990104");
    if (vary)
      vary(i, replaced);
    bench::replayStatements(connection, prepared, statements, replaced);
  };
  once(0);
  std::size_t i = 0;
  for (auto _ : state)
    once(i++);
  state.counters["statements"] = static_cast<double>(statements.size());
}

// Switching to the tab reads its first page; the way back to tab 3 (the
// client number) is not timed.
void BM_PickerTab(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  runtime::ScriptedUser user(patient());
  open(user);
  const int tab = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    user.tab(tab == 3 ? 1 : 3);
    state.ResumeTiming();
    user.tab(tab);
  }
  close(user);
}

void BM_RawTab(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  const int tab = static_cast<int>(state.range(0));
  replay(state, logged(
                    "tab", [tab](runtime::ScriptedUser& user) {
                      open(user);
                      user.tab(tab == 3 ? 1 : 3);
                    },
                    [tab](runtime::ScriptedUser& user) { user.tab(tab); }, close));
}

// A keystroke that matches a few rows: the last digits of a client's code.
struct ContainsTab {
  int tab;
  const char* entry;
  const char* column;
  const char* order;
};
const ContainsTab kContains[] = {
    {2, "?CLI2:RAZON_SOCIAL:2", "Razon_Social", "Razon_Social, Id_Cliente"},
    {7, "?CLI2:NOMBRE_FANTASIA", "Nombre_Fantasia", "Nombre_Fantasia, Razon_Social, Id_Cliente"},
    {8, "?CLI2:DIRECCION", "Direccion", "Direccion, Id_Cliente"},
    {10, "?CLI2:TELEFONO", "Telefono", "Tel_Movil, Razon_Social, Id_Cliente"},
};

std::string fewRows(std::size_t i) {
  char text[16];
  std::snprintf(text, sizeof text, "%06ld",
                static_cast<long>((i * 104729) % static_cast<std::size_t>(clients())));
  return text;
}

void BM_PickerContains(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  const ContainsTab& c = kContains[state.range(0)];
  runtime::ScriptedUser user(patient());
  open(user);
  user.tab(c.tab);
  std::size_t i = 0;
  for (auto _ : state) user.type(c.entry, fewRows(i++));
  close(user);
  state.SetLabel("tab " + std::to_string(c.tab));
}

void BM_RawContains(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  const ContainsTab& c = kContains[state.range(0)];
  replay(state,
         logged(
             "contains", [&c](runtime::ScriptedUser& user) {
               open(user);
               user.tab(c.tab);
             },
             [&c](runtime::ScriptedUser& user) { user.type(c.entry, fewRows(0)); }, close),
         [](std::size_t i, std::map<std::string, std::string>& replaced) { retype(replaced, fewRows(0), fewRows(i)); });
  state.SetLabel("tab " + std::to_string(c.tab));
}

const char* const kUnits[] = {"A", "B", "C"};

void BM_PickerUnit(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set(kUnits[state.range(0)]);
  data::GLO.ID_UNID_NEGOCIO_INC.set("");
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    open(user);
    state.PauseTiming();
    close(user);
    state.ResumeTiming();
  }
  data::GLO.Id_Unid_Negocio.set("");
  state.SetLabel(std::string("unit ") + kUnits[state.range(0)]);
}

// The warm opening's statements (a first opening and closing before the
// logged one, as the timed openings follow one another).
void BM_RawUnit(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set(kUnits[state.range(0)]);
  data::GLO.ID_UNID_NEGOCIO_INC.set("");
  const bench::LoggedStatements statements = logged(
      "unit opening", [](runtime::ScriptedUser& user) {
        open(user);
        close(user);
      },
      open, close);
  data::GLO.Id_Unid_Negocio.set("");
  replay(state, statements);
  state.SetLabel(std::string("unit ") + kUnits[state.range(0)]);
}

// ---- The client picker the whole system calls ----

void openSearch(runtime::ScriptedUser& user) {
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Clientes_Elegir_Simple();
  });
  user.waitWindow("Clientes:Elegir:Simple");
}

void openTabs(runtime::ScriptedUser& user) {
  user.call([] {
    data::GlobalRequest = data::SelectRecord;
    Clientes_Elegir_Tabs();
  });
  user.waitWindow("Clientes:Elegir:Tabs");
}

void closeWith(runtime::ScriptedUser& user, const char* button) {
  user.press(button);
  user.waitReturn();
}

// A text some ten clients hold in their names ("Cliente 00421x") and their
// fantasy names: the search picker's first-use boxes look for it in the
// name, the fantasy name and the old code.
std::string fewMatches(std::size_t i) {
  char text[24];
  std::snprintf(text, sizeof text, "nte %05ld", static_cast<long>((i * 7919) % static_cast<std::size_t>(clients() / 10)));
  return text;
}

// state.range(0): 0 a text a few clients hold, 1 one that most hold (the
// first page fills at once, each of its rows with its "Grupo" cell).
const char* searchLabel(int few) { return few == 0 ? "pocos" : "muchos"; }

void BM_SearchF5(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  runtime::ScriptedUser user(patient());
  openSearch(user);
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    user.type("?LOC:DATO", state.range(0) == 0 ? fewMatches(i++) : std::string("Cliente 0"));
    state.ResumeTiming();
    user.press("[F5] - Buscar");
  }
  closeWith(user, "?CLOSE");
  state.SetLabel(searchLabel(static_cast<int>(state.range(0))));
}

void BM_RawSearch(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  const bool few = state.range(0) == 0;
  const std::string text = few ? fewMatches(0) : std::string("Cliente 0");
  replay(state,
         logged(
             "F5 search", [&text](runtime::ScriptedUser& user) {
               openSearch(user);
               user.type("?LOC:DATO", text);
             },
             [](runtime::ScriptedUser& user) { user.press("[F5] - Buscar"); },
             [](runtime::ScriptedUser& user) { closeWith(user, "?CLOSE"); }),
         [few](std::size_t i, std::map<std::string, std::string>& replaced) {
           if (few)
             retype(replaced, fewMatches(0), fewMatches(i));
         });
  state.SetLabel(searchLabel(static_cast<int>(state.range(0))));
}

// What the "Grupo" column adds to a page: its 25 cells, each the family
// count and its text, as the list computes them row by row.
void BM_GrupoColumn25(benchmark::State& state) {
  useDatabase();
  const std::string today = std::to_string(runtime::today());
  for (auto _ : state) {
    for (long id = 2; id < 27; ++id) {
      const runtime::Long persons = data::FORMULA_CANT_PER(today);
      benchmark::DoNotOptimize(familyText(id, 0, persons));
    }
  }
}

// The tabbed picker's 18 orders: the tab's caption, a tab of the same sheet
// to start from, and the raw first page of its order.
struct Order {
  const char* caption;
  const char* from;
  const char* where;
  const char* order;
};
const Order kOrders[] = {
    {"&3) Por Descripción", "&5) Código", "Activo = 1", "Razon_Social, Id_Cliente"},
    {"&4 - (*)", "&5) Código", "Activo = 1", "Razon_Social, Id_Cliente"},
    {"&5) Código", "&3) Por Descripción", "Activo = 1", "Id_Cliente"},
    {"&6) Incluye Inactivos (*)", "&5) Código", "1 = 1", "Razon_Social, Id_Cliente"},
    {"&7) Código con Inactivos", "&3) Por Descripción", "1 = 1", "Id_Cliente"},
    {"&8) Código Anterior", "&5) Código", "Activo = 1", "Id_Cliente_Externo, Id_Cliente"},
    {"&9) Nombre de Fantasía (*)", "&5) Código", "Activo = 1", "Nombre_Fantasia, Razon_Social, Id_Cliente"},
    {"&A) Dirección (*)", "&5) Código", "Activo = 1", "Direccion, Id_Cliente"},
    {"&B) Direccion Cobranza", "&5) Código", "Activo = 1", "Direccion_Cob, Id_Cliente"},
    {"&C) Otros Telefonos", "&5) Código", "Activo = 1", "Tel_Movil, Razon_Social, Id_Cliente"},
    {"&D) N° de Documento", "&5) Código", "1 = 1", "Doc_Nro, Id_Cliente"},
    {"&E) Por Fecha de Nacimiento", "&5) Código", "1 = 1", "Fecha_Nac, Id_Cliente"},
    {"&F) Credencial", "&5) Código", "1 = 1", "Credencial_Nro, Id_Cliente"},
    {"&G) Teléfono Móvil", "&5) Código", "1 = 1", "Tel_Movil, Id_Cliente"},
    {"&H) Huella Dactilar", "&5) Código", "1 = 1", "Razon_Social, Id_Cliente"},
    {"I) Por Cuit", "&5) Código", "Activo = 1", "Cuit, Razon_Social, Id_Cliente"},
    {"&1 - Por Tipo / Categoría", "&2) Por Zona", "Activo = 1", "Id_Tipo_Cli, Razon_Social, Id_Cliente"},
    {"&2) Por Zona", "&1 - Por Tipo / Categoría", "Activo = 1 AND Id_Zona IS NULL", "Id_Zona, Razon_Social, Id_Cliente"},
};

// Choosing the tab reads the first page in its order; the way to the other
// tab is not timed.
void BM_TabsOrder(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  const Order& o = kOrders[state.range(0)];
  runtime::ScriptedUser user(patient());
  openTabs(user);
  if (state.range(0) >= 16) user.tab("&2) Filtros");
  for (auto _ : state) {
    state.PauseTiming();
    user.tab(o.from);
    state.ResumeTiming();
    user.tab(o.caption);
  }
  closeWith(user, "?CLOSE");
  state.SetLabel(o.caption);
}

void BM_RawOrder(benchmark::State& state) {
  useDatabase();
  data::GLO.Id_Unid_Negocio.set("");
  const Order& o = kOrders[state.range(0)];
  const bool filters = state.range(0) >= 16;
  replay(state, logged(
                    "order", [&o, filters](runtime::ScriptedUser& user) {
                      openTabs(user);
                      if (filters)
                        user.tab("&2) Filtros");
                      user.tab(o.from);
                    },
                    [&o](runtime::ScriptedUser& user) { user.tab(o.caption); },
                    [](runtime::ScriptedUser& user) { closeWith(user, "?CLOSE"); }));
  state.SetLabel(o.caption);
}

// Opening the tabbed picker (its first page, in name order) under the
// client base condition: 0 the user's sellers (1 %), then the units A
// (50 %), B (1 %) and C (0.1 %).
const char* const kConditions[] = {"vendedor 1 %", "unidad 50 %", "unidad 1 %", "unidad 0,1 %"};

void setCondition(int which) {
  const bool sellers = which == 0;
  raw().begin();
  raw().execute(std::string("UPDATE XPARAMETROS SET ValorInteger = ") + (sellers ? "1" : "0") +
                " WHERE IdParametro = 'Vend_Filtrar_Cli'");
  raw().commit();
  frame::XPARAM.Load();
  data::Security.setUser(sellers ? kUser : data::SSEC::SecurityClass::NoUser, sellers ? "vendedor" : "");
  data::GLO.Id_Unid_Negocio.set(sellers ? "" : kUnits[which - 1]);
  data::GLO.ID_UNID_NEGOCIO_INC.set("");
}

void BM_TabsCondition(benchmark::State& state) {
  useDatabase();
  const int which = static_cast<int>(state.range(0));
  setCondition(which);
  runtime::ScriptedUser user(patient());
  for (auto _ : state) {
    openTabs(user);
    state.PauseTiming();
    closeWith(user, "?CLOSE");
    state.ResumeTiming();
  }
  setCondition(1);
  data::GLO.Id_Unid_Negocio.set("");
  state.SetLabel(kConditions[which]);
}

void BM_RawCondition(benchmark::State& state) {
  useDatabase();
  const int which = static_cast<int>(state.range(0));
  setCondition(which);
  const auto closeTabs = [](runtime::ScriptedUser& user) { closeWith(user, "?CLOSE"); };
  const bench::LoggedStatements statements = logged(
      "condition opening", [&closeTabs](runtime::ScriptedUser& user) {
        openTabs(user);
        closeTabs(user);
      },
      openTabs, closeTabs);
  setCondition(1);
  data::GLO.Id_Unid_Negocio.set("");
  replay(state, statements);
  state.SetLabel(kConditions[which]);
}

// The group list of a group of 1,000 active members: its rows, then one
// price statement per active member (the statement kept the same, its
// number bound).
void BM_GroupMembers(benchmark::State& state) {
  useDatabase();
  for (auto _ : state) {
    CLI.clear();
    CLI.Id_Cliente.set(kGroup);
    CLI.Id_Cliente_Grupo.set(0);
    const ReferencedLoad load = loadGroupMembers();
    if (load.rows.size() != static_cast<std::size_t>(kGroupMembers) || load.rows.front().price.isZero())
      state.SkipWithError(("the group lists " + std::to_string(load.rows.size()) + " members, unpriced or not all")
                              .c_str());
  }
  state.SetLabel(std::to_string(kGroupMembers) + " integrantes");
}

// The same rows and every member's price in one set-based statement.
void BM_RawGroupMembers(benchmark::State& state) {
  useDatabase();
  db::Connection& c = raw();
  for (auto _ : state) {
    c.begin();
    db::Statement rows = c.prepare(
        "SELECT C.Id_Cliente, C.Id_Cliente_Externo, C.Razon_Social, C.Activo, "
        "IIF(C.Activo = 1, SF_CS_Precio_Persona(C.Id_Cliente, CURRENT_TIMESTAMP), 0) "
        "FROM CLIENTES C WHERE C.Id_Cliente_Grupo = ?",
        {.native = true});
    rows.execute({db::SqlValue::integer(kGroup)});
    benchmark::DoNotOptimize(rows.fetch(kGroupMembers + 1));
    rows.close();
    c.commit();
  }
  state.SetLabel(std::to_string(kGroupMembers) + " integrantes");
}

void two(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void orders(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, 17)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void tabs(benchmark::internal::Benchmark* b) {
  b->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void three(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void four(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_PickerTab)->Apply(tabs);
BENCHMARK(BM_RawTab)->Apply(tabs);
BENCHMARK(BM_PickerContains)->Apply(four);
BENCHMARK(BM_RawContains)->Apply(four);
BENCHMARK(BM_PickerUnit)->Apply(three);
BENCHMARK(BM_RawUnit)->Apply(three);
BENCHMARK(BM_SearchF5)->Apply(two);
BENCHMARK(BM_RawSearch)->Apply(two);
BENCHMARK(BM_GrupoColumn25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabsOrder)->Apply(orders);
BENCHMARK(BM_RawOrder)->Apply(orders);
BENCHMARK(BM_TabsCondition)->Apply(four);
BENCHMARK(BM_RawCondition)->Apply(four);
BENCHMARK(BM_GroupMembers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawGroupMembers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-bench");
}
