#include <algorithm>
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/geography/Tab_Zonas.h"
#include "pickers/geography/Tab_Zonas2_Elegir.h"
#include "pickers/geography/Tab_Zonas_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// The stored description and parent of a zone; empty when there is no row.
Rows storedZone(const std::string& code) {
  db::QueryResult result = db::ThreadConnection::get().query(
      "SELECT TRIM(DESCRIPCION), TRIM(COALESCE(ID_ZONA_PADRE, '')) FROM TAB_ZONAS WHERE ID_ZONA = ?", {db::SqlValue::text(code)});
  if (result.empty())
    return {};
  return {result.rows[0][0].value_or(""), result.rows[0][1].value_or("")};
}

struct ZoneMember {
  const char* procedure;
  void (*picker)();
  const char* caption;
  const char* codeTab;
  const char* codeEntry;
  const char* nameEntry;  ///< The entry of the "(+)" tab.
};

const ZoneMember kZoneTestMembers[] = {
    {"Tab_Zonas:Elegir", Tab_Zonas_Elegir, "Elegir Zona", "Por Código", "?TZON:ID_ZONA", "?TZON:DESCRIPCION"},
    {"Tab_Zonas2:Elegir", Tab_Zonas2_Elegir, "Elegir Zona", "Por Código", "?TZON2:ID_ZONA", "?TZON2:DESCRIPCION"},
    {"Tab_Zonas", Tab_Zonas, "Zonas", "Por Código de Zona", "?TZON:ID_ZONA", "?TZON:DESCRIPCION:2"},
};

// The code tab keeps only the codes that begin with the text typed, and
// "(+)" the descriptions that hold it anywhere.
TEST_F(PickerTest, TheZoneTabsFilterAsTheUserTypes) {
  for (const ZoneMember& m : kZoneTestMembers) {
    SCOPED_TRACE(m.procedure);
    callWith(data::SelectRecord, m.picker);
    user_.waitWindow(m.caption);
    user_.tab(m.codeTab);
    EXPECT_EQ(column(1), (Rows{"C", "CS", "N", "O", "S"}));
    user_.type(m.codeEntry, "C");
    EXPECT_EQ(column(1), (Rows{"C", "CS"}));
    user_.tab("(+)");
    user_.type(m.nameEntry, "Sur");
    EXPECT_EQ(column(2), (Rows{"Centro Sur", "Sur"}));
    user_.press(m.procedure == std::string("Tab_Zonas2:Elegir") ? "Cancelar" : "Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// A zone chosen over the second definition leaves the caller's zone alone;
// each picker reopens on the tab it was closed on, the zone table on its
// first tab.
TEST_F(PickerTest, TheZonePickersKeepTheirBuffersAndTabs) {
  callWith(data::SelectRecord, Tab_Zonas_Elegir);
  user_.waitWindow("Elegir Zona");
  user_.tab("Por Código");
  user_.type("?TZON:ID_ZONA", "CS");
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TZON:ID_ZONA"), "CS");

  callWith(data::SelectRecord, Tab_Zonas2_Elegir);
  user_.waitWindow("Elegir Zona");
  EXPECT_EQ(std::max(user_.current().find("?CURRENTTAB")->choice, 1), 1);
  user_.row(1);  // Centro, the first by description
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TZON2:ID_ZONA"), "C");
  EXPECT_EQ(field("TZON:ID_ZONA"), "CS");

  const struct {
    void (*picker)();
    const char* caption;
    int tab;
  } reopenings[] = {{Tab_Zonas_Elegir, "Elegir Zona", 3}, {Tab_Zonas, "Zonas", 1}};
  for (const auto& r : reopenings) {
    callWith(data::SelectRecord, r.picker);
    user_.waitWindow(r.caption);
    EXPECT_EQ(std::max(user_.current().find("?CurrentTab")->choice, 1), r.tab) << r.caption;
    user_.tab(3);
    user_.press("Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Zonas", std::string(kLastTabEntry)), "");
}

// The zone table edits code and description through its buttons, for any
// user (here one holding no right at all); the parent zone is kept; the
// right-click menu offers no editing; and "&Elegir" stays when it was opened
// from a menu.
TEST_F(PickerTest, TheZoneTableEditsThroughItsButtonsOnly) {
  struct WithoutRights {
    WithoutRights() {
      data::Security.setUser(7, "prueba");
      data::Security.setRights({});
    }
    ~WithoutRights() {
      data::Security.setUser(-1, "");
      data::Security.setRights({});
    }
  } withoutRights;
  callWith(0, Tab_Zonas);
  user_.waitWindow("Zonas");
  EXPECT_TRUE(user_.current().find("?SELECT")->visible);
  for (const char* item : {"&Agregar", "&Cambiar", "&Borrar"}) {
    user_.row(1);
    user_.queuePopup(item);
    user_.key("MouseRight");
    EXPECT_EQ(user_.current().find("?EIP_1"), nullptr) << item;
  }
  const std::vector<std::string> refused = user_.errors();
  EXPECT_EQ(refused.size(), 3u);

  user_.press("&Agregar");
  user_.type("?EIP_1", "ES");
  user_.type("?EIP_2", "Este");
  user_.key("Enter");
  EXPECT_EQ(storedZone("ES"), (Rows{"Este", ""}));

  user_.tab("Por Código de Zona");
  user_.type("?TZON:ID_ZONA", "CS");
  ASSERT_EQ(column(1), Rows{"CS"});
  user_.row(1);
  user_.press("&Cambiar");
  user_.type("?EIP_2", "Centro Sudeste");
  user_.key("Enter");
  EXPECT_EQ(storedZone("CS"), (Rows{"Centro Sudeste", "C"}));
  user_.row(1);
  user_.press("&Cambiar");
  user_.type("?EIP_2", "Centro Sur");
  user_.key("Enter");

  user_.type("?TZON:ID_ZONA", "ES");
  user_.row(1);
  user_.press("&Borrar");
  EXPECT_EQ(storedZone("ES"), Rows{});
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
}

// A zone that other zones name as their parent keeps its code: changing it
// would leave them naming a zone that no longer exists. A zone nobody names
// changes its code, and so does a zone whose code is empty, which the zones
// without a parent do not name.
TEST_F(PickerTest, TheCodeOfAParentZoneIsNotChanged) {
  db::ThreadConnection::get().execute(
      "INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ('', 'Sin Código', '')");
  const struct {
    const char* code;
    const char* newCode;
    bool refused;
  } cases[] = {{"C", "CE", true}, {"CS", "CSU", false}, {"CSU", "CS", false}, {"", "SC", false}};
  callWith(0, Tab_Zonas);
  user_.waitWindow("Zonas");
  user_.tab("Por Código de Zona");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const Rows before = storedZone(c.code);
    ASSERT_FALSE(before.empty());
    const Rows codes = column(1);
    const auto row = std::find(codes.begin(), codes.end(), c.code);
    ASSERT_NE(row, codes.end());
    user_.row(static_cast<int>(row - codes.begin()) + 1);
    user_.press("&Cambiar");
    user_.type("?EIP_1", c.newCode);
    user_.key("Enter");
    if (c.refused) {
      runtime::MessageRequest refused = user_.message();
      EXPECT_NE(refused.text.find("Existen registros relacionados en TAB_ZONAS."), std::string::npos)
          << refused.text;
      user_.answer("OK");
      user_.key("Esc");
    }
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(storedZone(c.code), c.refused ? before : Rows{});
    EXPECT_EQ(storedZone(c.newCode), c.refused ? Rows{} : before);
  }
  EXPECT_EQ(storedZone("CS"), (Rows{"Centro Sur", "C"}));
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
  db::ThreadConnection::get().execute("DELETE FROM TAB_ZONAS WHERE ID_ZONA = 'SC'");
}

// Opened to view, the zone table edits nothing.
TEST_F(PickerTest, TheZoneTableOpenedToViewEditsNothing) {
  callWith(data::ViewRecord, Tab_Zonas);
  user_.waitWindow("Zonas");
  user_.row(1);
  for (const char* button : {"&Agregar", "&Cambiar", "&Borrar"}) {
    user_.press(button);
    EXPECT_EQ(user_.current().find("?EIP_1"), nullptr) << button;
  }
  EXPECT_EQ(column(1).size(), 5u);
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCompleted);
}

}  // namespace
}  // namespace kantova::pickers::testing
