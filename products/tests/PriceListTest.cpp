#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProdListasPreciosUsuariosRecord.h"
#include "frame/services/DbgLog.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "products/Prod_Listas_Precios2_Elegir.h"
#include "products/Prod_Listas_Precios_ElegirConTag.h"
#include "products/Prod_Listas_Precios_Elegir.h"
#include "products/Prod_Listas_Precios_Elegir_EveEsp.h"
#include "products/Prod_Listas_Precios_Elegir_Espec.h"
#include "products/Prod_Listas_Precios_Elegir_Evento.h"
#include "products/Prod_Listas_Precios_Elegir_Padron.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr runtime::Long kPriceLists = 230;
// The list the cases below lay out, and the user they name.
constexpr int kTestList = 900;
constexpr int kNamedUser = 7;

class PriceListTest : public PickerTest {
protected:
  void TearDown() override {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM PROD_LISTAS_PRECIOS_USUARIOS WHERE Id_Lista_Precio >= 900 OR "
                       "Id_Lista_Precio < 0");
    connection.execute("DELETE FROM PROD_LISTAS_PRECIOS WHERE Id_Lista_Precio >= 900 OR Id_Lista_Precio < 0");
    data::Security.setUser(data::SSEC::SecurityClass::NoUser, "");
    PickerTest::TearDown();
  }

  /// Lays out list 900, an active list of `kind` with user flag `flag`.
  static void layOutList(int flag, int kind = 1, int active = 1) {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM PROD_LISTAS_PRECIOS_USUARIOS WHERE Id_Lista_Precio = 900");
    connection.execute("DELETE FROM PROD_LISTAS_PRECIOS WHERE Id_Lista_Precio = 900");
    connection.execute("INSERT INTO PROD_LISTAS_PRECIOS (Id_Lista_Precio, Descripcion, Evento_Desde_D, "
                       "Evento_Hasta_D, Flag_Permitir_Usu, Activo, Flag_Localidades) VALUES (900, 'Prueba', "
                       "'2027-05-01', '2027-05-02', " +
                       std::to_string(flag) + ", " + std::to_string(active) + ", " + std::to_string(kind) + ")");
  }

  /// Opens a picker as `user` and gives the codes its first tab lists.
  /// The database's refusals are answered; `refused` tells whether any.
  Rows offered(const std::function<void()>& picker, const char* caption, runtime::Long user, bool* refused = nullptr) {
    data::Security.setUser(user, user < 0 ? "" : "ana");
    const std::size_t before = user_.messages().size();
    // The engine's refusal goes to the trace as well as to the person.
    std::mutex mutex;
    bool traced = false;
    frame::DebugOutput previous = frame::setDebugOutput([&](std::string_view line) {
      std::lock_guard lock(mutex);
      traced = traced || line.rfind("No se pudo leer la lista: ", 0) == 0;
    });
    data::GLO.Dbg_ActivarDbg = 1;
    data::GLO.Dbg_WinDebug = 1;
    callWith(data::SelectRecord, picker);
    while (true) {
      user_.waitWindow(caption);
      if (!user_.messageShowing())
        break;
      user_.answer("OK");
    }
    Rows codes = column(1);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    const std::vector<runtime::MessageRequest> shown = user_.messages();
    bool any = false;
    for (std::size_t i = before; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].text.rfind("No se pudo leer la lista.|", 0), 0u) << shown[i].text;
      any = true;
    }
    data::GLO.Dbg_ActivarDbg = 0;
    data::GLO.Dbg_WinDebug = 0;
    frame::setDebugOutput(previous);
    {
      std::lock_guard lock(mutex);
      EXPECT_EQ(traced, any) << "every refusal shown is also in the trace";
    }
    if (refused)
      *refused = any;
    return codes;
  }

  /// The lists marked in the set of kind 230, in key order.
  static std::vector<runtime::Long> tagged() {
    std::vector<runtime::Long> keys;
    for (runtime::Long key = data::FSTTAG_PTRM(kPriceLists); key != 0; key = data::NXTTAG_PTRM(kPriceLists))
      keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  int selectedRow() { return user_.current().find("?Browse:1")->choice; }
};

bool contains(const Rows& rows, const std::string& code) {
  return std::find(rows.begin(), rows.end(), code) != rows.end();
}

// Takes the named-users table away, as an engine that refuses to read it,
// and puts it back with its demo rows at the end of the scope.
struct BrokenNamedUsers {
  // Both threads let their statements go first: the engine drops no table
  // another attachment has read.
  explicit BrokenNamedUsers(runtime::ScriptedUser& user) {
    user.runOnHost([] { db::ThreadConnection::close(); });
    db::ThreadConnection::close();
    db::ThreadConnection::get().execute("DROP TABLE PROD_LISTAS_PRECIOS_USUARIOS");
  }
  ~BrokenNamedUsers() {
    db::Connection& connection = db::ThreadConnection::get();
    data::SchemaCreator::create(connection, dictionary::PROD_LISTAS_PRECIOS_USUARIOS);
    for (const char* row : {"(2, 3)", "(2, 5)", "(3, 2)", "(8, 2)"})
      connection.execute(std::string("INSERT INTO PROD_LISTAS_PRECIOS_USUARIOS (Id_Lista_Precio, Id_Usuario) "
                                     "VALUES ") + row);
  }
};

// The user right, the same in the price-list lookup and the event pickers:
// the administrator sees every list; flag 1 serves the named users only,
// flag 0 everybody but them, any other flag everybody. When the named users
// cannot be read, no list that needs them is offered, whichever way the
// flag reads them, and the lists that need none still are.
TEST_F(PriceListTest, TheUserRightDecidesWhatEveryPickerOffers) {
  const struct {
    runtime::Long user;
    int flag;
    bool named;
    bool broken;
    bool offered;
  } cases[] = {
      {-1, 1, false, false, true},          {-1, 0, true, false, true},
      {kNamedUser, 1, true, false, true},   {kNamedUser, 1, false, false, false},
      {kNamedUser, 0, true, false, false},  {kNamedUser, 0, false, false, true},
      {kNamedUser, 2, false, false, true},  {kNamedUser, 255, true, false, true},
      {8, 0, true, false, true},  // another user than the one named
      {8, 1, true, false, false},
      {kNamedUser, 0, false, true, false},  {kNamedUser, 1, true, true, false},
      {-1, 1, false, true, true},  // the administrator needs no names
      {kNamedUser, 2, false, true, true},  // nor does a list open to everybody
  };
  const struct {
    void (*picker)();
    const char* caption;
  } members[] = {
      {products::Prod_Listas_Precios_Elegir, "Prod_Listas_Precios:Elegir"},
      {products::Prod_Listas_Precios_Elegir_Evento, "Prod_Listas_Precios:Elegir:Evento"},
  };
  for (const auto& c : cases) {
    layOutList(c.flag);
    if (c.named)
      db::ThreadConnection::get().execute("INSERT INTO PROD_LISTAS_PRECIOS_USUARIOS (Id_Lista_Precio, Id_Usuario) "
                                          "VALUES (900, " + std::to_string(kNamedUser) + ")");
    for (const auto& m : members) {
      SCOPED_TRACE(std::string(m.caption) + " user " + std::to_string(c.user) + " flag " + std::to_string(c.flag) +
                   (c.named ? " named" : "") + (c.broken ? " broken" : ""));
      bool refused = false;
      Rows codes;
      if (c.broken) {
        BrokenNamedUsers broken(user_);
        codes = offered(m.picker, m.caption, c.user, &refused);
      } else {
        codes = offered(m.picker, m.caption, c.user, &refused);
      }
      EXPECT_EQ(contains(codes, "900"), c.offered);
      EXPECT_EQ(refused, c.broken && c.user != -1) << "a refusal is shown, never passed over";
    }
  }
}

// An active list of the right kind is offered; any other kind, or an
// inactive list, by none of the event pickers, not even to the administrator.
TEST_F(PriceListTest, EachEventPickerOffersItsKindsOfActiveLists) {
  const struct {
    void (*picker)();
    const char* caption;
    std::vector<int> kinds;
  } members[] = {
      {products::Prod_Listas_Precios_Elegir_Evento, "Prod_Listas_Precios:Elegir:Evento", {1}},
      {products::Prod_Listas_Precios_Elegir_Espec, "Prod_Listas_Precios:Elegir:Espec", {2}},
      {products::Prod_Listas_Precios_Elegir_Padron, "Prod_Listas_Precios:Elegir:Padron", {3}},
      {products::Prod_Listas_Precios_Elegir_EveEsp, "Prod_Listas_Precios:Elegir:EveEsp", {1, 2}},
  };
  for (int kind = 0; kind <= 3; ++kind) {
    for (int active = 0; active <= 1; ++active) {
      layOutList(2, kind, active);
      for (const auto& m : members) {
        SCOPED_TRACE(std::string(m.caption) + " kind " + std::to_string(kind) + " active " + std::to_string(active));
        const bool ofKind = std::find(m.kinds.begin(), m.kinds.end(), kind) != m.kinds.end();
        EXPECT_EQ(contains(offered(m.picker, m.caption, -1), "900"), ofKind && active == 1);
      }
    }
  }
}

// The event pickers show the event's dates, and the "(*)" tab searches
// with the first tab's text.
TEST_F(PriceListTest, TheEventPickerShowsTheDatesAndSearchesAnywhere) {
  data::Security.setUser(2, "ana");
  callWith(data::SelectRecord, products::Prod_Listas_Precios_Elegir_EveEsp);
  user_.waitWindow("Elegir un Evento");
  EXPECT_EQ(column(1), (Rows{"6", "10", "7"}));
  EXPECT_EQ(user_.cell(1, 3), "15/01/2027");
  EXPECT_EQ(user_.cell(1, 4), "20/01/2027");
  // "(*)" has no entry: it searches anywhere for what the first tab holds.
  user_.type("?PROLP:Descripcion", "teatro");
  EXPECT_EQ(user_.rows(), 0) << "no description begins with it";
  user_.tab("(*)");
  EXPECT_EQ(column(1), (Rows{"10"}));
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROLP:Id_Lista_Precio"), "10");
}

// Each row says whom it was checked for: the user on the rows the named
// users decide (flags 0 and 1), 0 on the others, and always "permitted".
TEST_F(PriceListTest, TheLookupShowsTheUserOnlyWhereTheNamesDecide) {
  data::Security.setUser(2, "ana");
  callWith(data::SelectRecord, products::Prod_Listas_Precios_Elegir);
  user_.waitWindow("Elegir una Lista de Precios");
  EXPECT_EQ(column(1), (Rows{"6", "1", "3", "2", "10", "8", "7"}));
  EXPECT_EQ(column(3), (Rows{"0", "0", "2", "2", "0", "2", "2"}));
  EXPECT_EQ(column(4), (Rows{"2", "2", "1", "0", "2", "1", "0"}));
  EXPECT_EQ(column(5), (Rows(7, "1")));
  // Read again from the end up, the cells are the same.
  user_.key("Ctrl+End");
  user_.key("Ctrl+Home");
  EXPECT_EQ(column(3), (Rows{"0", "0", "2", "2", "0", "2", "2"}));
  user_.row(3);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROLP:Id_Lista_Precio"), "3");
  EXPECT_EQ(field("PROLP:Descripcion"), "Lista Gerencia");
}

// Every member works on the price lists opened with their related files, the
// named users among them, while its window is open, whichever definition its
// list browses, and closes them with the window.
TEST_F(PriceListTest, EveryMemberOpensTheListsWithTheirNamedUsers) {
  const struct {
    void (*picker)();
    const char* procedure;
  } members[] = {
      {products::Prod_Listas_Precios_Elegir, "Prod_Listas_Precios:Elegir"},
      {products::Prod_Listas_Precios2_Elegir, "Prod_Listas_Precios2:Elegir"},
      {products::Prod_Listas_Precios_ElegirConTag, "Prod_Listas_Precios:ElegirConTag"},
      {products::Prod_Listas_Precios_Elegir_Evento, "Prod_Listas_Precios:Elegir:Evento"},
      {products::Prod_Listas_Precios_Elegir_Espec, "Prod_Listas_Precios:Elegir:Espec"},
      {products::Prod_Listas_Precios_Elegir_Padron, "Prod_Listas_Precios:Elegir:Padron"},
      {products::Prod_Listas_Precios_Elegir_EveEsp, "Prod_Listas_Precios:Elegir:EveEsp"},
  };
  auto openOnHost = [this] {
    std::vector<bool> open;
    user_.runOnHost([&open] {
      for (const data::FileDecl* file : {&dictionary::PROD_LISTAS_PRECIOS, &dictionary::PROD_LISTAS_PRECIOS_USUARIOS})
        open.push_back(data::FileManager::of(*file).isOpen());
    });
    return open;
  };
  data::NEWTAG_PTRM(kPriceLists);
  for (const auto& m : members) {
    SCOPED_TRACE(m.procedure);
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(m.procedure);
    EXPECT_EQ(openOnHost(), (std::vector<bool>{true, true}));
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(openOnHost(), (std::vector<bool>{false, false}));
  }
}

// The second definition chooses into its own buffer: the caller's list in
// the main buffer stays as it was, whatever the user does.
TEST_F(PriceListTest, TheSecondDefinitionLeavesTheMainBufferUntouched) {
  user_.runOnHost([] {
    dictionary::PROLP.clear();
    dictionary::PROLP.Id_Lista_Precio = 4;
    dictionary::PROLP.Descripcion = "Lista del llamador";
    dictionary::PROLP.Flag_Permitir_Usu = 9;
  });
  data::Security.setUser(2, "ana");
  callWith(data::SelectRecord, products::Prod_Listas_Precios2_Elegir);
  user_.waitWindow("Prod_Listas_Precios2:Elegir");
  EXPECT_EQ(column(1), (Rows{"6", "1", "3", "2", "10", "8", "7"})) << "the same lists as the lookup";
  user_.type("?PROLP2:Descripcion", "lista");
  user_.tab("PorCódigo");
  user_.tab("(*)");
  user_.type("?PROLP2:Descripcion:2", "socios");
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PROLP2:Id_Lista_Precio"), "2");
  EXPECT_EQ(field("PROLP:Id_Lista_Precio"), "4");
  EXPECT_EQ(field("PROLP:Descripcion"), "Lista del llamador");
  EXPECT_EQ(field("PROLP:Flag_Permitir_Usu"), "9");
}

// The tag picker asks before dropping earlier marks, leaves the selection on
// the row it marks, and "&Continuar" answers cancelled with the set kept.
TEST_F(PriceListTest, TheTagPickerKeepsTheRowAndContinuesCancelled) {
  db::ThreadConnection::get().execute(
      "INSERT INTO PROD_LISTAS_PRECIOS (Id_Lista_Precio, Descripcion, Flag_Permitir_Usu, Activo, "
      "Flag_Localidades) VALUES (-5, 'Lista de Ajuste', 2, 1, 0)");
  data::NEWTAG_PTRM(kPriceLists);
  data::SETTAG_PTRM(kPriceLists, 3);
  data::Security.setUser(2, "ana");

  callWith(data::SelectRecord, products::Prod_Listas_Precios_ElegirConTag);
  user_.expectMessage("Desea borrar los registros seleccionados?");
  user_.answer("No");
  user_.waitWindow("Prod_Listas_Precios:ElegirConTag");
  // Codes: Festival 6, Lista de Ajuste -5 (its picture shows no sign),
  // General 1, Gerencia 3, Socios 2...
  EXPECT_EQ(column(2), (Rows{"6", "5", "1", "3", "2", "10", "8", "7"}));
  EXPECT_EQ(column(1), (Rows{"", "", "", "*", "", "", "", ""})) << "the earlier mark shows";
  user_.row(2);
  user_.press("&Marcar");
  EXPECT_EQ(selectedRow(), 2) << "the selection stays on the row";
  user_.row(5);
  user_.press("&Invertir");
  EXPECT_EQ(selectedRow(), 5);
  user_.row(4);
  user_.press("&Desmarcar");
  EXPECT_EQ(selectedRow(), 4);
  EXPECT_EQ(column(1), (Rows{"", "*", "", "", "*", "", "", ""}));
  user_.press("&Continuar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(tagged(), (std::vector<runtime::Long>{-5, 2})) << "the code keeps its sign";

  // "Sí" empties the set; "Marcar Todos" then reaches only what the user sees.
  callWith(data::SelectRecord, products::Prod_Listas_Precios_ElegirConTag);
  user_.answer("Si");
  user_.waitWindow("Prod_Listas_Precios:ElegirConTag");
  EXPECT_EQ(column(1), (Rows(8, "")));
  user_.press("Marcar &Todos");
  EXPECT_EQ(tagged(), (std::vector<runtime::Long>{-5, 1, 2, 3, 6, 7, 8, 10}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(tagged().size(), 8u) << "closing keeps the marks";
}

// Opened with an empty set it asks nothing; with nothing listed the tag
// buttons cannot be pressed.
TEST_F(PriceListTest, AnEmptySetAsksNothingAndAnEmptyListDisablesTheButtons) {
  data::NEWTAG_PTRM(kPriceLists);
  data::Security.setUser(kNamedUser, "ana");
  callWith(data::SelectRecord, products::Prod_Listas_Precios_ElegirConTag);
  user_.waitWindow("Prod_Listas_Precios:ElegirConTag");
  EXPECT_FALSE(user_.messageShowing());
  user_.tab("(*)");
  user_.type("?PROLP:Descripcion:2", "no existe");
  EXPECT_EQ(user_.rows(), 0);
  for (const char* use : {"?TAGONE", "?TAGALL", "?UNTAGALL", "?FLIPALL"})
    EXPECT_FALSE(user_.current().find(use)->enabled) << use;
  user_.press("&Continuar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_TRUE(tagged().empty());
}

}  // namespace
}  // namespace kantova::pickers::testing
