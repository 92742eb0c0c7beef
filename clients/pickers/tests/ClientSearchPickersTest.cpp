#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "clients/pickers/Clientes_Elegir.h"
#include "clients/pickers/Clientes_ElegirConFiltro.h"
#include "clients/pickers/Clientes_Elegir_Simple.h"
#include "clients/pickers/Clientes_Elegir_Tabs.h"
#include "clients/pickers/Clientes_GruposReferencia_Ver.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::clients;

// The demo clients: 20, of which 8, 14 and 18 are inactive; 3 holds 4 and
// 5; 10 groups 11 and 12; 3 owns 4 and 13. Units: 7, 8, 12, 16 and 17 in
// "02"; 1, 15 and 19 in none; the rest in "01".
constexpr int kClientSearchPickersTestClients = 20;
constexpr int kClientSearchPickersTestActive = 17;

void execute(const std::string& sql) { db::ThreadConnection::get().execute(sql); }

class ClientSearchPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    data::GLO.Id_Unid_Negocio.set("");
    data::GLO.ID_UNID_NEGOCIO_INC.set("");
    execute("DELETE FROM Seg_Usuarios_Var");
    parameter("Vend_Filtrar_Cli", 0);
    parameter("Fam_CuotasSoc", 0);
    parameter("Creden_Mifare", 0);
  }
  void TearDown() override {
    data::GLO.Id_Unid_Negocio.set("");
    data::GLO.ID_UNID_NEGOCIO_INC.set("");
  }
  void parameter(const char* name, int value) {
    ASSERT_EQ(frame::XPARAM.Insert(name, "INTEGER", "prueba", runtime::Value(value)), 0);
  }
  void open(std::function<void()> picker, const char* procedure) {
    callWith(data::SelectRecord, std::move(picker));
    user_.waitWindow(procedure);
  }
  void cancel() {
    user_.press("?CLOSE");
    ASSERT_EQ(response(), data::RequestCancelled);
  }
  int choice(const char* use) {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* control = shown.find(use);
    return control ? control->choice : -1;
  }
};

TEST(ClientDispatchTest, OnlyExactlyOneChoosesTheSearchPicker) {
  const struct {
    const char* mode;
    bool search;
  } cases[] = {{"1", true}, {"1.00", true}, {"0", false}, {"2", false}, {"1.5", false}, {"", false}, {"uno", false}};
  for (const auto& c : cases) EXPECT_EQ(searchPickerChosen(c.mode), c.search) << c.mode;
}

TEST_F(ClientSearchPickersTest, TheDispatchRunsThePickerTheParameterNames) {
  const struct {
    int mode;
    const char* procedure;
  } cases[] = {{1, "Clientes:Elegir:Simple"}, {0, "Clientes:Elegir:Tabs"}, {2, "Clientes:Elegir:Tabs"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    SetUp();
    parameter("Cli_Elegir_Modo", c.mode);
    open(Clientes_Elegir, c.procedure);
    EXPECT_EQ(user_.current().caption, "Elegir un Cliente");
    cancel();
  }
}

// A first use ticks six boxes and lists the active clients; the boxes are
// kept at closing, and a user's own ticks come back.
TEST_F(ClientSearchPickersTest, TheSearchBoxesStartTickedAndAreKept) {
  open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
  for (const char* box : {"?LOC:RAZONSOCIAL:2", "?LOC:CODIGO", "?LOC:ACTIVOS", "?LOC:CODIGOANT", "?LOC:NOMBREFANT",
                          "?LOC:NRODOC"})
    EXPECT_EQ(user_.value(box), "1") << box;
  for (const char* box : {"?LOC:INACTIVO", "?LOC:EMAIL:2", "?LOC:CUIT", "?LOC:DIR"})
    EXPECT_EQ(user_.value(box), "0") << box;
  EXPECT_EQ(user_.rows(), kClientSearchPickersTestActive);
  user_.check("?LOC:CUIT", true);
  cancel();
  EXPECT_EQ(runtime::clip(frame::UserVar_Get("Clientes:Elegir:Simple", "Loc:Cuit")), "1");
  EXPECT_EQ(runtime::clip(frame::UserVar_Get("Clientes:Elegir:Simple", "Loc:InActivo")), "0");

  open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
  EXPECT_EQ(user_.value("?LOC:CUIT"), "1");
  cancel();
}

// F5 narrows the list by the text over the ticked columns, within the
// user's units and the state boxes.
TEST_F(ClientSearchPickersTest, TheSearchNarrowsTheList) {
  const struct {
    const char* text;
    std::vector<const char*> tick;
    std::vector<const char*> clear;
    const char* unit;
    int rows;
  } cases[] = {
      {"Gómez", {}, {}, "", 3},
      {"4", {}, {}, "", 3},          // the number 4 and the old codes holding a 4, not the names
      {"Rodríguez", {}, {}, "", 0},  // inactive
      {"Rodríguez", {"?LOC:INACTIVO"}, {}, "", 1},
      {"", {}, {"?LOC:ACTIVOS"}, "02", 5},  // both clear: both ticked again, inactive 8 listed
      {"", {}, {}, "02", 4},
      {"S-00", {}, {}, "01", 6},  // the old code, within unit 01, active
      {"x') OR ('1'='1", {}, {}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.unit);
    data::GLO.Id_Unid_Negocio.set(c.unit);
    execute("DELETE FROM Seg_Usuarios_Var");
    open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
    for (const char* box : c.tick) user_.check(box, true);
    for (const char* box : c.clear) user_.check(box, false);
    user_.type("?LOC:DATO", c.text);
    user_.press("?BBUSCAR");
    EXPECT_EQ(user_.rows(), c.rows);
    EXPECT_TRUE(user_.errors().empty());
    if (c.clear.size() == 1) {
      EXPECT_EQ(user_.value("?LOC:ACTIVOS"), "1");
      EXPECT_EQ(user_.value("?LOC:INACTIVO"), "1");
    }
    cancel();
  }
}

// Digits that are no client number (a CUIT, a mobile, too large for the
// number, not whole) find no client by code: the other ticked columns are
// searched, the list is narrowed and nothing fails.
TEST_F(ClientSearchPickersTest, DigitsThatAreNoClientNumberSearchTheOtherColumns) {
  const struct {
    const char* text;
    Texts codes;
  } cases[] = {
      {"30712345671", {"2"}},    // client 2's CUIT
      {"5491144440001", {"3"}},  // client 3's mobile
      {"2147483648", {}},        // one past the largest client number
      {"12.5", {}},              // not client 12, nor 13
      {"12", {"2", "3", "7", "11", "12"}},  // client 12, and the CUITs and mobiles holding 12
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    execute("DELETE FROM Seg_Usuarios_Var");
    open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
    ASSERT_EQ(user_.value("?LOC:CODIGO"), "1");
    user_.check("?LOC:CUIT", true);
    user_.check("?LOC:TELMOVIL", true);
    user_.type("?LOC:DATO", c.text);
    user_.key("F5");
    EXPECT_TRUE(user_.messages().empty()) << user_.messages().front().text;
    EXPECT_EQ(column(2), c.codes);
    cancel();
  }
}

// The tabbed picker's "(*)" tab finds a name however its letters are
// cased, as the search picker does; an accent is a letter of its own in
// both.
TEST_F(ClientSearchPickersTest, TheContainsTabIgnoresCaseAsTheSearchPickerDoes) {
  execute(
      "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo, Id_Cliente_Ref, Fecha_Alta) "
      "VALUES (960, 'O''Connor Brenda', 1, 0, '2020-01-01')");
  const struct {
    const char* text;
    Texts codes;
  } cases[] = {
      {"o'connor", {"960"}}, {"O'CONNOR", {"960"}}, {"gómez", {"4", "3", "5"}},
      {"GÓMEZ", {"4", "3", "5"}}, {"Gómez", {"4", "3", "5"}}, {"gomez", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
    user_.tab("&4 - (*)");
    user_.type("?CLI:RAZON_SOCIAL:2", c.text);
    EXPECT_EQ(column(2), c.codes);
    cancel();
    execute("DELETE FROM Seg_Usuarios_Var");
    open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
    user_.type("?LOC:DATO", c.text);
    user_.key("F5");
    EXPECT_EQ(column(2), c.codes) << "the search picker";
    cancel();
  }
  execute("DELETE FROM CLIENTES WHERE Id_Cliente = 960");
}

// The function keys the captions name press their buttons.
TEST_F(ClientSearchPickersTest, TheSearchPickersKeysPressTheirButtons) {
  open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
  user_.type("?LOC:DATO", "Gómez");
  user_.key("F5");
  EXPECT_EQ(user_.rows(), 3);
  user_.key("F10");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CLI:Razon_Social"), "Gómez Laura");
}

// The reader searches find a client outside the user's units and inactive;
// a later F5 with nothing new to apply keeps the credential's client.
TEST_F(ClientSearchPickersTest, TheReaderSearchesIgnoreTheBaseCondition) {
  data::GLO.Id_Unid_Negocio.set("02");
  open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
  data::feedCredential("001400");
  user_.press("?CREDENCIAL");
  ASSERT_EQ(user_.rows(), 1);
  EXPECT_EQ(user_.cell(1, 2), "14");
  data::feedDocument({.number = "20123456"});
  user_.press("?LECTOR2D");
  ASSERT_EQ(user_.rows(), 1);
  EXPECT_EQ(user_.cell(1, 2), "3");
  EXPECT_EQ(user_.value("?LOC:DATO"), "20123456");
  cancel();

  data::GLO.Id_Unid_Negocio.set("");
  open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
  user_.check("?LOC:INACTIVO", true);
  data::feedCredential("001400");
  user_.press("?CREDENCIAL");
  user_.press("?BBUSCAR");
  EXPECT_EQ(user_.rows(), 1);
  cancel();
}

// The family column counts the persons of each client active today: the
// client, its members and the adherents of both. Demo holder Ricardo (3)
// has two active members and two active adherents (a third is inactive).
// Holder 950 has two active dependants, a member and an adherent, besides a
// member and an adherent who left; holder 953 and its member have both
// left.
TEST_F(ClientSearchPickersTest, TheGroupColumnCountsTheClientsPersons) {
  for (const char* row :
       {"(950, 'Zabala A Titular', 1, 0, NULL)", "(951, 'Zabala B Integrante', 1, 950, NULL)",
        "(952, 'Zabala C De Baja', 0, 950, '2024-03-01')",
        "(953, 'Zabala D Titular De Baja', 0, 0, '2024-03-01')",
        "(954, 'Zabala E Integrante De Baja', 0, 953, '2024-03-01')"}) {
    const std::string columns = "Id_Cliente, Razon_Social, Activo, Id_Cliente_Ref, Fecha_Baja";
    execute("INSERT INTO CLIENTES (" + columns + ") VALUES " + row);
  }
  execute("UPDATE CLIENTES SET Fecha_Alta = '2020-01-01' WHERE Id_Cliente BETWEEN 950 AND 954");
  for (const char* row : {"(950, 1, 'Zabala, Inés', 1)", "(950, 2, 'Zabala, Ignacio', 0)"}) {
    const std::string columns = "Id_Cliente, Id_Adherente, Razon_Social, Activo";
    execute("INSERT INTO CLIENTES_ADHERENTES (" + columns + ") VALUES " + row);
  }
  open(Clientes_Elegir_Simple, "Clientes:Elegir:Simple");
  user_.type("?LOC:DATO", "Gómez");
  user_.press("?BBUSCAR");
  // Name order: Laura (4, member), Ricardo (3, holder), Tomás (5, member).
  EXPECT_EQ(column(5), (Texts{"INTEGRANTE (1)", "TITULAR (5)", "INTEGRANTE (1)"}));
  user_.check("?LOC:INACTIVO", true);
  user_.type("?LOC:DATO", "Zabala");
  user_.press("?BBUSCAR");
  EXPECT_EQ(column(5), (Texts{"TITULAR (3)", "INTEGRANTE (1)", "INTEGRANTE (0) NO ACTIVO/S",
                              "TITULAR (0) NO ACTIVO/S", "INTEGRANTE (0) NO ACTIVO/S"}));
  user_.type("?LOC:DATO", "Consumidor");
  user_.press("?BBUSCAR");
  EXPECT_EQ(column(5), Texts{""});
  cancel();
  execute("DELETE FROM CLIENTES_ADHERENTES WHERE Id_Cliente = 950");
  execute("DELETE FROM CLIENTES WHERE Id_Cliente BETWEEN 950 AND 954");
}

// Every new row puts the highlighted client's addresses in GLO:EMAIL.
TEST_F(ClientSearchPickersTest, TheTabbedPickerFollowsTheRowsEmail) {
  execute("UPDATE CLIENTES SET Email = 'ana@correo.com' WHERE Id_Cliente = 6");
  open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
  const Texts names = column(3);
  const auto ana = std::find(names.begin(), names.end(), "Fernández Ana María");
  ASSERT_NE(ana, names.end());
  const int row = static_cast<int>(ana - names.begin()) + 1;
  user_.row(row);
  const std::string chosen(runtime::clip(data::GLO.EMAIL.get()));
  user_.row(row == 1 ? 2 : 1);
  const std::string other(runtime::clip(data::GLO.EMAIL.get()));
  cancel();
  execute("UPDATE CLIENTES SET Email = '' WHERE Id_Cliente = 6");
  EXPECT_NE(chosen.find("ana@correo.com"), std::string::npos) << chosen;
  EXPECT_EQ(other.find("ana@correo.com"), std::string::npos) << other;
}

// "Cons. &Final" replaces the code tab's active-only filter, so an inactive
// final consumer is listed, and stays so on that tab.
TEST_F(ClientSearchPickersTest, TheFinalConsumerReplacesTheActiveFilter) {
  parameter("Id_Cliente_CF", 8);
  open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
  user_.tab("&5) Código");
  EXPECT_EQ(user_.rows(), kClientSearchPickersTestActive);
  user_.press("Cons. &Final");
  ASSERT_EQ(user_.rows(), 1);
  EXPECT_EQ(user_.cell(1, 2), "8");
  user_.tab("&3) Por Descripción");
  EXPECT_EQ(user_.rows(), kClientSearchPickersTestActive);
  user_.tab("&5) Código");
  EXPECT_EQ(user_.rows(), 1);
  cancel();
}

// The document read moves the document tab's list to the number, through
// the clipboard, without hiding any row; digits typed on the list before
// the read do not join the number.
TEST_F(ClientSearchPickersTest, TheDocumentReadMovesTheTabbedList) {
  for (const char* typedBefore : {"", "9"}) {
    SCOPED_TRACE(typedBefore);
    open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
    user_.tab("&D) N° de Documento");
    if (*typedBefore != 0) {
      user_.row(1);
      user_.key(typedBefore);
    }
    data::feedDocument({.number = "20123456"});
    user_.press("[F3] - Buscar con Lector 2D");
    EXPECT_EQ(user_.clipboard(), "20123456");
    EXPECT_EQ(user_.rows(), kClientSearchPickersTestClients);
    const int row = choice("?BROWSE:1");
    ASSERT_GE(row, 1);
    EXPECT_EQ(user_.cell(row, 2), "3");
    cancel();
  }
}

// A credential read narrows the credential tab to its client, whatever its
// state and whatever was typed in the tab's entry before; "Limpiar Filtro"
// brings every client back.
TEST_F(ClientSearchPickersTest, TheTabbedCredentialReadNarrowsTheList) {
  const struct {
    const char* typedBefore;
    const char* credential;
    int filtered;
    const char* client;
  } cases[] = {
      {"", "001400", 1, "14"},
      {"99", "000300", 1, "3"},
      {"00", "0003' OR '1'='1", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typedBefore) + " " + c.credential);
    open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
    user_.tab("&F) Credencial");
    if (*c.typedBefore != 0) user_.type("?CLI:CREDENCIAL_NRO", c.typedBefore);
    data::feedCredential(c.credential);
    user_.press("[F3] - Iniciar Lectura");
    ASSERT_EQ(user_.rows(), c.filtered);
    if (c.filtered == 1) {
      EXPECT_EQ(user_.cell(1, 2), c.client);
    }
    EXPECT_EQ(user_.value("?LOC:CREDENCIAL_NRO"), c.credential);
    user_.press("?LIMPIARFILTRO");
    EXPECT_EQ(user_.rows(), kClientSearchPickersTestClients);
    EXPECT_EQ(user_.value("?LOC:CREDENCIAL_NRO"), "");
    EXPECT_TRUE(user_.errors().empty());
    cancel();
  }
}

// On the birth-date tab F3 opens the calendar only once the birth-date
// entry has had the focus, and only until the calendar has run.
TEST_F(ClientSearchPickersTest, F3OpensTheCalendarOnlyFromTheBirthDate) {
  open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
  user_.tab("&E) Por Fecha de Nacimiento");
  runtime::WindowSnapshot shown = user_.current();
  for (int step = 0; step < 60 && shown.focus != shown.find("?CLI:FECHA_NAC_D")->number; ++step) {
    user_.key("Tab");
    shown = user_.current();
  }
  ASSERT_EQ(shown.focus, shown.find("?CLI:FECHA_NAC_D")->number);
  user_.key("F3");
  user_.waitWindow("Calendario");
  user_.press("?Salir");
  user_.waitWindow("Clientes:Elegir:Tabs");
  user_.row(1);
  user_.key("F3");
  EXPECT_EQ(user_.current().caption, "Elegir un Cliente");
  cancel();
}

// A stale answer file never chooses a client: it is removed before the
// program runs, and a program that fails identifies nobody.
TEST_F(ClientSearchPickersTest, AFingerprintWithAStaleAnswerIdentifiesNobody) {
  const std::filesystem::path home = std::filesystem::current_path() / "datos";
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  const std::filesystem::path answer = home / "QueltoSoft" / "FingerPrint" / "FingerPrint.INI";
  for (int status : {0, 1}) {
    SCOPED_TRACE(status);
    std::filesystem::create_directories(answer.parent_path());
    std::ofstream(answer) << "[IDENT]\nId_Cliente=3\n";
    user_.setLaunchStatus(status);
    open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
    user_.tab("&H) Huella Dactilar");
    user_.press("Identificar con Huella");
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, "Huella no identificada");
    EXPECT_EQ(shown.title, "Huella Dactilar");
    user_.answer("&Aceptar");
    EXPECT_EQ(user_.rows(), kClientSearchPickersTestClients);
    ASSERT_FALSE(user_.launches().empty());
    EXPECT_EQ(user_.launches().back().args, (Texts{"EMPRESA=" + std::to_string(data::GLO.ID_EMPRESA.get()),
                                                   "/IDENT", "/SUPREMA"}));
    EXPECT_TRUE(user_.launches().back().wait);
    cancel();
  }
  ::unsetenv("XDG_DATA_HOME");
}

TEST_F(ClientSearchPickersTest, TheTabbedPickerReopensOnItsLastSearchTab) {
  open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
  EXPECT_LE(choice("?SBUS"), 1);
  user_.tab("&8) Código Anterior");
  cancel();
  EXPECT_EQ(classlib::AppIni().Fetch("Clientes:Elegir:Tabs", "UltimaSeleccionTabHoja?SBus"), "6");
  open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
  EXPECT_EQ(choice("?SBUS"), 6);
  // The filter sheet's type tab lists the active clients by type.
  user_.tab("&2) Filtros");
  EXPECT_EQ(user_.rows(), kClientSearchPickersTestActive);
  cancel();
}

// The tabs list active clients or all of them; the zone tab the chosen
// zone's active clients.
TEST_F(ClientSearchPickersTest, TheTabbedPickersTabsListTheirClients) {
  const struct {
    const char* tab;
    int rows;
  } cases[] = {{"&3) Por Descripción", kClientSearchPickersTestActive}, {"&6) Incluye Inactivos (*)", kClientSearchPickersTestClients},
               {"&B) Direccion Cobranza", kClientSearchPickersTestActive}, {"&F) Credencial", kClientSearchPickersTestClients},
               {"I) Por Cuit", kClientSearchPickersTestActive}};
  open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
  for (const auto& c : cases) {
    user_.tab(c.tab);
    EXPECT_EQ(user_.rows(), c.rows) << c.tab;
  }
  data::GLO.Id_Unid_Negocio.set("02");
  user_.tab("&6) Incluye Inactivos (*)");
  cancel();
  open(Clientes_Elegir_Tabs, "Clientes:Elegir:Tabs");
  user_.tab("&6) Incluye Inactivos (*)");
  EXPECT_EQ(user_.rows(), 5) << "the user's unit limits every tab";
  cancel();
}

// The caller's filter stays within the user's units, even with an OR.
TEST_F(ClientSearchPickersTest, TheFilteredPickerKeepsTheCallersFilterInTheUnits) {
  const struct {
    const char* unit;
    const char* filter;
    int rows;
  } cases[] = {
      {"", "", kClientSearchPickersTestActive},
      {"02", "", 4},
      {"02", "A.Activo = 0", 1},
      {"02", "A.Activo = 0 OR A.Id_Cliente > 0", 5},
      {"", "A.Activo = 0", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " / " + c.filter);
    data::GLO.Id_Unid_Negocio.set(c.unit);
    const std::string filter = c.filter;
    open([filter] { Clientes_ElegirConFiltro(filter); }, "Clientes:ElegirConFiltro");
    EXPECT_EQ(user_.rows(), c.rows);
    user_.tab("(+)");
    EXPECT_EQ(user_.rows(), c.rows) << "the condition does not grow at a reopening";
    cancel();
  }
}

class ReferencedClientsTest : public ClientSearchPickersTest {
 protected:
  void openFor(runtime::Long id, runtime::Long holder, runtime::Long group, const char* name) {
    const std::string text = name;
    callWith(0, [=] {
      CLI.clear();
      CLI.Id_Cliente.set(id);
      CLI.Id_Cliente_Ref.set(holder);
      CLI.Id_Cliente_Grupo.set(group);
      CLI.Razon_Social.setText(text);
      Clientes_GruposReferencia_Ver(0);
    });
    user_.waitWindow("Consulta de Clientes Referenciados");
  }
  Texts listColumn(int column, const char* list) {
    Texts out;
    for (int row = 1; row <= user_.rows(list); ++row) out.push_back(user_.cell(row, column, list));
    return out;
  }
  void close() {
    user_.press("&Salir");
    response();
  }
};

// The family list: dependants (or the holder's), the owned clients marked
// "Propietario", a price per active member, the referent's own price and
// the total.
TEST_F(ReferencedClientsTest, TheFamilyListShowsMembersPricesAndTotal) {
  const struct {
    runtime::Long id, holder;
    const char* name;
    Texts names;
    Texts relations;
    const char* label;
    const char* total;
    const char* holderPrice;
  } cases[] = {
      {3, 0, "Gómez Ricardo", {"Gómez Laura", "Gómez Tomás", "Lote 45 Barrio Los Robles"},
       {"Propietario", "", "Propietario"}, "3        Gómez Ricardo", "4,500.00", "1,500.00"},
      {4, 3, "Gómez Laura", {"Gómez Laura", "Gómez Tomás"}, {"", ""}, "3    S-0003    Gómez Ricardo",
       "3,000.00", "1,500.00"},
      {0, 0, "", {}, {}, "", "0.00", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    openFor(c.id, c.holder, 0, c.name);
    EXPECT_EQ(listColumn(3, "?Q:CLIENTES"), c.names);
    EXPECT_EQ(listColumn(5, "?Q:CLIENTES"), c.relations);
    EXPECT_EQ(user_.value("?CLIENTEREFERENCIADO"), c.label);
    EXPECT_EQ(runtime::trim(user_.value("?LOC:TOTALCUOTAS")), c.total);
    EXPECT_EQ(runtime::trim(user_.value("?LOC:IMPORTETITULAR")), c.holderPrice);
    close();
  }
}

// An owned client without a type is listed all the same.
TEST_F(ReferencedClientsTest, AnOwnedClientWithoutATypeIsListed) {
  execute("UPDATE CLIENTES SET Id_Tipo_Cli = 99 WHERE Id_Cliente = 13");
  openFor(3, 0, 0, "Gómez Ricardo");
  const Texts names = listColumn(3, "?Q:CLIENTES");
  close();
  execute("UPDATE CLIENTES SET Id_Tipo_Cli = 1 WHERE Id_Cliente = 13");
  EXPECT_EQ(names, (Texts{"Gómez Laura", "Gómez Tomás", "Lote 45 Barrio Los Robles"}));
}

TEST_F(ReferencedClientsTest, TheGroupListShowsTheGroupingClientsMembers) {
  const struct {
    runtime::Long id, group;
    Texts names;
    const char* label;
  } cases[] = {
      {10, 0, {"Norte Logística S.R.L.", "Norte Servicios S.A."}, "10        Grupo Empresario Norte S.A."},
      {11, 10, {"Norte Logística S.R.L.", "Norte Servicios S.A."}, "10    G-010    Grupo Empresario Norte S.A."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    openFor(c.id, 0, c.group, c.id == 10 ? "Grupo Empresario Norte S.A." : "Norte Logística S.R.L.");
    user_.tab("Miembros Grupo");
    EXPECT_EQ(listColumn(3, "?Q:CLIENTES_GRUPO"), c.names);
    EXPECT_EQ(listColumn(11, "?Q:CLIENTES_GRUPO"), (Texts{"1,500.00", "1,500.00"}));
    EXPECT_EQ(user_.value("?CLIENTEREFERENCIADOGRUPO"), c.label);
    close();
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
