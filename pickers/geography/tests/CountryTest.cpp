#include <algorithm>
#include <string>
#include <vector>

#include "pickers/geography/Tab_Nacionalidades.h"
#include "pickers/geography/Tab_Paises2_Elegir.h"
#include "pickers/geography/Tab_Paises_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kCountryTestCaption = "Elegir un Pais";
const char* const kEditButtons[] = {"?Insert", "?Change", "?Delete"};

// The stored name of a country; empty when there is no such row.
std::string storedName(const std::string& code) {
  db::SqlCell name = db::ThreadConnection::get().queryValue("SELECT TRIM(DESCRIPCION) FROM TAB_PAISES WHERE ID_PAIS = ?",
                                                            {db::SqlValue::text(code)});
  return name ? *name : std::string();
}

// How many countries are stored.
long countries() {
  db::SqlCell count = db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM TAB_PAISES");
  return count ? std::stol(*count) : 0;
}

class CountryTest : public PickerTest {
protected:
  void TearDown() override {
    // The user with every right, as the other tests expect.
    data::Security.setUser(-1, "");
    data::Security.setRights({});
  }

  void open(runtime::Byte request) {
    callWith(request, Tab_Paises_Elegir);
    user_.waitWindow(kCountryTestCaption);
  }
  bool editorOpen() { return user_.current().find("?EIP_1") != nullptr; }
  /// The list row showing a country name, from 1; 0 when none does.
  int rowOf(const std::string& name) {
    const Rows names = column(2);
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
  }
};

// A user holding the right adds a country typed in the list, renames it,
// deletes it, and still chooses a row in the same window.
TEST_F(CountryTest, ACountryIsAddedChangedAndDeletedInTheList) {
  open(data::SelectRecord);
  user_.press("&Agregar");
  ASSERT_TRUE(editorOpen());
  user_.type("?EIP_1", "MEX");
  user_.type("?EIP_2", "Mexico");
  user_.key("Enter");
  EXPECT_FALSE(editorOpen());
  EXPECT_EQ(storedName("MEX"), "Mexico");

  user_.row(rowOf("Mexico"));
  user_.press("&Cambiar");
  EXPECT_EQ(user_.value("?EIP_2"), "Mexico");
  user_.type("?EIP_2", "México");
  user_.key("Enter");
  EXPECT_EQ(storedName("MEX"), "México");
  ASSERT_NE(rowOf("México"), 0);

  // Down stores the row and goes on editing the next one's name.
  user_.row(1);
  user_.press("&Cambiar");
  user_.type("?EIP_2", "Argentina Rep.");
  user_.key("Down");
  ASSERT_TRUE(editorOpen());
  EXPECT_EQ(user_.current().find("?BROWSE:1")->choice, 2);
  EXPECT_EQ(user_.value("?EIP_2"), "Brasil");
  user_.key("Esc");
  EXPECT_EQ(storedName("ARG"), "Argentina Rep.");
  EXPECT_EQ(storedName("BRA"), "Brasil");

  user_.row(rowOf("México"));
  user_.press("&Borrar");
  EXPECT_EQ(rowOf("México"), 0);
  EXPECT_EQ(storedName("MEX"), "");

  user_.row(rowOf("Argentina Rep."));
  user_.press("&Cambiar");
  user_.type("?EIP_2", "Argentina");
  user_.key("Enter");
  user_.row(rowOf("Uruguay"));
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PAI:Id_Pais"), "URU");
  EXPECT_EQ(storedName("ARG"), "Argentina");
}

// A code wider than the column is refused with a beep and the cell shows
// the code the row holds (none yet) again, never the refused one; the row
// stored is the one the cells show.
TEST_F(CountryTest, ACodeWiderThanItsColumnIsRefusedAndTheCellShowsTheKeptCode) {
  const long before = countries();
  open(data::SelectRecord);
  user_.press("&Agregar");
  ASSERT_TRUE(editorOpen());
  const std::size_t beeps = user_.sounds().size();
  user_.type("?EIP_1", "ESPA");
  EXPECT_EQ(user_.sounds().size(), beeps + 1);
  EXPECT_EQ(user_.value("?EIP_1"), "");
  user_.type("?EIP_2", "España");
  user_.type("?EIP_1", "ESP");
  user_.key("Enter");
  EXPECT_FALSE(editorOpen());
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(storedName("ESP"), "España");
  EXPECT_EQ(storedName(""), "") << "no country without a code";
  EXPECT_EQ(countries(), before + 1);
  db::ThreadConnection::get().execute("DELETE FROM TAB_PAISES WHERE ID_PAIS = 'ESP'");
}

// A code already in the table is refused with the class library's message;
// the row stays open and nothing stored is lost.
TEST_F(CountryTest, ADuplicateCodeIsRefusedAndNothingIsLost) {
  open(data::SelectRecord);
  const std::size_t before = column(1).size();
  user_.press("&Agregar");
  user_.type("?EIP_1", "ARG");
  user_.type("?EIP_2", "Otra Argentina");
  user_.key("Enter");
  runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.text.rfind("No se pudo guardar el registro.|", 0), 0u) << refused.text;
  user_.answer("OK");
  EXPECT_TRUE(editorOpen());
  user_.key("Esc");
  EXPECT_EQ(column(1).size(), before);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(storedName("ARG"), "Argentina");
}

// A country that provinces still refer to is not deleted: the user is told
// why, and the country and its provinces stay.
TEST_F(CountryTest, ACountryWithProvincesIsNotDeleted) {
  open(data::SelectRecord);
  user_.row(rowOf("Uruguay"));
  user_.press("&Borrar");
  runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.text.rfind("No se pudo borrar el registro.", 0), 0u) << refused.text;
  EXPECT_NE(refused.text.find("Existen registros relacionados en TAB_PROVINCIAS."), std::string::npos)
      << refused.text;
  user_.answer("OK");
  EXPECT_NE(rowOf("Uruguay"), 0);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(storedName("URU"), "Uruguay");
}

// Nor is its code changed under its provinces, which would be left pointing
// at a country that no longer exists; a code nobody uses still changes.
TEST_F(CountryTest, TheCodeOfACountryWithProvincesIsNotChanged) {
  open(data::SelectRecord);
  user_.row(rowOf("Uruguay"));
  user_.press("&Cambiar");
  user_.type("?EIP_1", "UY");
  user_.key("Enter");
  runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.text.rfind("No se pudo guardar el registro.", 0), 0u) << refused.text;
  EXPECT_NE(refused.text.find("Existen registros relacionados en TAB_PROVINCIAS."), std::string::npos)
      << refused.text;
  user_.answer("OK");
  user_.key("Esc");
  EXPECT_EQ(storedName("URU"), "Uruguay");
  EXPECT_EQ(storedName("UY"), "");

  user_.press("&Agregar");
  user_.type("?EIP_1", "MEX");
  user_.type("?EIP_2", "Mexico");
  user_.key("Enter");
  user_.row(rowOf("Mexico"));
  user_.press("&Cambiar");
  user_.type("?EIP_1", "MX");
  user_.key("Enter");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(storedName("MEX"), "");
  EXPECT_EQ(storedName("MX"), "Mexico");
  user_.row(rowOf("Mexico"));
  user_.press("&Borrar");
  EXPECT_EQ(storedName("MX"), "");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// Opened to view, or by a user without access right 4, the list cannot be
// edited: by view the buttons are shown but not connected; without the right
// they are hidden, after opening and after every reset, and no key edits.
TEST_F(CountryTest, TheListCannotBeEditedToViewOrWithoutTheRight) {
  struct Case {
    const char* name;
    runtime::Byte request;
    bool right;
    bool buttonsShown;
  };
  const Case cases[] = {
      {"to view", data::ViewRecord, true, true},
      {"without the right, to select", data::SelectRecord, false, false},
      {"without the right, from a menu", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.right) {
      data::Security.setUser(7, "prueba");
      data::Security.setRights({1, 2, 3});
    }
    open(c.request);
    for (int pass = 0; pass < 2; ++pass) {
      for (const char* button : kEditButtons)
        EXPECT_EQ(user_.current().find(button)->visible, c.buttonsShown) << button << " pass " << pass;
      // A tab change resets the window.
      user_.tab(pass == 0 ? 3 : 1);
    }
    const Rows before = column(1);
    if (c.buttonsShown) {
      user_.press("&Agregar");
      EXPECT_FALSE(editorOpen());
      user_.row(1);
      user_.press("&Cambiar");
      EXPECT_FALSE(editorOpen());
      user_.press("&Borrar");
    }
    user_.row(1);
    for (const char* key : {"Insert", "Delete"}) {
      user_.key(key);
      EXPECT_FALSE(editorOpen()) << key;
    }
    EXPECT_EQ(column(1), before);
    user_.press("&Cancelar");
    response();
    EXPECT_EQ(storedName("ARG"), "Argentina");
    EXPECT_EQ(storedName("BRA"), "Brasil");
    data::Security.setUser(-1, "");
    data::Security.setRights({});
  }
}

// A window customisation that hides one edit button: only the state of
// "&Agregar" counts, so hiding it leaves the other two visible but idle,
// while hiding "&Cambiar" or "&Borrar" keeps the list editable.
TEST_F(CountryTest, OnlyAHiddenAgregarStopsTheEditing) {
  struct Case {
    const char* hidden;
    bool edits;
  };
  const Case cases[] = {{"?Insert", false}, {"?Change", true}, {"?Delete", true}};
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute("INSERT INTO xVentanas (Id_Ventana, Titulo) VALUES ('Tab_Paises:Elegir', ?)",
                     {db::SqlValue::text(kCountryTestCaption)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hidden);
    connection.execute("DELETE FROM xVentanas_Items");
    connection.execute(
        "INSERT INTO xVentanas_Items (Id_Ventana, Id_Control, Nombre, Oculto, Flag_Modif, Modo_Todos) "
        "VALUES ('Tab_Paises:Elegir', 0, ?, 1, 1, 1)",
        {db::SqlValue::text(c.hidden)});
    open(data::SelectRecord);
    for (const char* button : kEditButtons)
      EXPECT_EQ(user_.current().find(button)->visible, button != std::string(c.hidden)) << button;
    user_.row(1);
    user_.key("Insert");
    EXPECT_EQ(editorOpen(), c.edits) << "Insert";
    if (editorOpen())
      user_.key("Esc");
    if (!c.edits) {
      user_.press("&Cambiar");
      EXPECT_FALSE(editorOpen());
      user_.press("&Borrar");
    }
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(storedName("ARG"), "Argentina");
  }
  connection.execute("DELETE FROM xVentanas_Items");
  connection.execute("DELETE FROM xVentanas");
}

// The second definition and the nationalities fill only their own buffers.
TEST_F(CountryTest, TheOtherPickersLeaveTheCountryBufferAlone) {
  user_.runOnHost([] {
    data::PAI.Id_Pais = "CHI";
    data::PAI.Descripcion = "Chile";
  });
  struct Case {
    void (*picker)();
    const char* caption;
    const char* code;
    const char* entry;
    const char* typed;
    const char* chosen;
  };
  const Case cases[] = {
      {Tab_Paises2_Elegir, kCountryTestCaption, "PAI2:Id_Pais", "?PAI2:Descripcion:2", "guay", "PAR"},
      {Tab_Nacionalidades, "Elegir una Nacionalidad", "NAC:Id_Pais", "?NAC:Descripcion:2", "ñol", "ESP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.caption);
    user_.tab("(+)");
    user_.type(c.entry, c.typed);
    user_.row(1);
    user_.press("&Elegir");
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(c.code), c.chosen);
    EXPECT_EQ(field("PAI:Id_Pais"), "CHI");
    EXPECT_EQ(field("PAI:Descripcion"), "Chile");
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
