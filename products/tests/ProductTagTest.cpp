#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "products/Productos_Vend_ElegirConTag.h"
#include "products/tests/ProductFixture.h"

namespace kantova::products::testing {
namespace {

constexpr const char* kCaption = "Selección los Productos";
constexpr const char* kNoneFound = "No existen registros seleccionados!";

// The active saleable products of the gym family (20), of supplier 5 and
// presented as single classes.
const std::vector<std::string> kGym{"BOLSO-01", "GIM-MES",   "GIM-MES-M", "GIM-MES-N", "GIMNASIO",
                                    "REM-001",  "REM-001-M", "REM-001-S", "SPIN-CLA",  "SPIN-PAQ"};
const std::vector<std::string> kSupplier5{"ANTIPARRA", "GORRA-01", "SHORT-01"};
const std::vector<std::string> kSingleClasses{"NAT-CLA", "SPIN-CLA"};

class ProductTagTest : public ProductTest {
protected:
  void SetUp() override {
    ProductTest::SetUp();
    data::NEWTAG_POSM(kProductTags);
    data::NEWTAGPOS_(kProductTags);
  }
  void TearDown() override {
    data::NEWTAG_POSM(kProductTags);
    data::NEWTAGPOS_(kProductTags);
    ProductTest::TearDown();
  }
  static Rows tagged(bool file) {
    Rows keys;
    if (file) {
      for (std::string key = data::FSTTAGPOS_(kProductTags); !key.empty(); key = data::NXTTAGPOS_(kProductTags))
        keys.push_back(key);
      return keys;
    }
    for (std::string key = data::FSTTAG_POSM(kProductTags); !key.empty(); key = data::NXTTAG_POSM(kProductTags))
      keys.push_back(key);
    return keys;
  }
  void openTags(void (*picker)()) {
    callWith(data::SelectRecord, picker);
    user_.waitWindow(kCaption);
  }
};

TEST_F(ProductTagTest, BothPickersConformToTheirDescriptions) {
  pickers::testing::expectConforming(kProductosVendElegirConTag);
  pickers::testing::expectConforming(kProductosVendElegirConTagFile);
}

// "Marcar Todos" on a range tab marks the range in force only; "Desmarcar
// Todos" empties the set whatever the tab. The file's marks also keep the
// code as their text.
TEST_F(ProductTagTest, TagAllOnARangeTabTagsOnlyThatRange) {
  const struct {
    void (*picker)();
    bool file;
    const char* tab;
    const char* button;
    const char* chooser;
    int column;
    const char* choice;
    Rows expected;
  } cases[] = {
      {Productos_Vend_ElegirConTag, false, "Por Familia", "?ELEGIRFAMILIA", "Prod_Familias:Elegir", 2, "Gimnasio", kGym},
      {Productos_Vend_ElegirConTagFile, true, "Por Familia", "?ELEGIRFAMILIA", "Prod_Familias:Elegir", 2, "Gimnasio",
       kGym},
      {Productos_Vend_ElegirConTag, false, "Por Proveedor", "?ELEGIRPROVE", "Proveedores:Elegir", 3,
       "Papelera Buenos Aires S.A.", kSupplier5},
      {Productos_Vend_ElegirConTagFile, true, "Por Presentación", "?ELEGIRPRESENT", "Prod_Present:Elegir", 2,
       "Clase Suelta", kSingleClasses},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + (c.file ? " file" : " memory"));
    openTags(c.picker);
    user_.tab(c.tab);
    user_.press(c.button);
    chooseIn(c.chooser, c.column, c.choice);
    user_.waitWindow(kCaption);
    user_.press("Marcar &Todos");
    EXPECT_EQ(tagged(c.file), c.expected);
    if (c.file) {
      const db::SqlCell text = db::ThreadConnection::get().queryValue(
          "SELECT TEXTO FROM TAGFILEPOS_ WHERE TIPO = 90 AND POSICION = ?", {db::SqlValue::text(c.expected[0])});
      EXPECT_EQ(text.value_or(""), c.expected[0]);
    }
    user_.tab("Incluye Todo");
    user_.press("Desm&arcar Todos");
    EXPECT_TRUE(tagged(c.file).empty());
    user_.press("&Cancelar");
    response();
  }
}

// Tab 7 keeps parent products only while its entry narrows to parent codes
// that begin with the text: any text leaves nothing.
TEST_F(ProductTagTest, TheParentTabWithACodeListsNothing) {
  openTags(Productos_Vend_ElegirConTag);
  user_.tab("Por Prod.Padre");
  const Rows parents = column(2);
  EXPECT_TRUE(listed(parents, "GIM-MES"));
  EXPECT_TRUE(listed(parents, "CAFE-01")) << "saleable or not";
  EXPECT_FALSE(listed(parents, "GIM-MES-M"));
  user_.type("?PRO:ID_PRODUCTO_PADRE", "REM");
  EXPECT_EQ(user_.rows(), 0);
  user_.press("&Cancelar");
  response();
}

// "C&ontinuar" with nothing marked: the in-memory picker refuses, the file
// picker closes completed. Either stores the list's order.
TEST_F(ProductTagTest, ContinuingWithNothingMarked) {
  data::GLO.ORDEN = std::string();
  openTags(Productos_Vend_ElegirConTag);
  user_.press("C&ontinuar");
  const runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.text, "Debe marcar algún producto.");
  EXPECT_EQ(refused.title, "Error");
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.closed());
  user_.tab("Por Código");
  user_.row(1);
  user_.press("&Marcar");
  user_.press("C&ontinuar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(data::GLO.ORDEN.get(), "+PRO:Id_Producto");
  EXPECT_EQ(tagged(false).size(), 1u);

  data::GLO.ORDEN = std::string();
  openTags(Productos_Vend_ElegirConTagFile);
  user_.press("C&ontinuar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(data::GLO.ORDEN.get(), "+PRO:Descripcion_Detallada");
  EXPECT_TRUE(tagged(true).empty());
}

// Started on a thread of its own, as the client selectors start it, the
// marks are there for the starting thread after the picker's thread ended.
TEST_F(ProductTagTest, MarksMadeOnAnotherThreadAreReadFromTheStartingOne) {
  user_.start(Productos_Vend_ElegirConTag);
  user_.waitWindow(kCaption);
  user_.tab("Por Código");
  user_.row(1);
  user_.press("&Marcar");
  user_.press("C&ontinuar");
  user_.waitClosed();
  EXPECT_EQ(tagged(false), Rows{"AGUA-1500"});
}

// A mark the tag file refuses midway through "Marcar Todos" rolls back the
// whole walk, and the failure is said.
TEST_F(ProductTagTest, AFailureMidwayThroughAFileTagAllLeavesNothingMarked) {
  db::Connection& connection = db::ThreadConnection::get();
  const db::StatementOptions native{.native = true};
  connection.execute("CREATE EXCEPTION KANTOVA_PRUEBA_MARCA 'marca rechazada'", {}, native);
  connection.execute(
      "CREATE TRIGGER KANTOVA_PRUEBA_MARCA FOR TAGFILEPOS_ BEFORE INSERT AS BEGIN "
      "IF (NEW.POSICION = 'REM-001-M') THEN EXCEPTION KANTOVA_PRUEBA_MARCA; END",
      {}, native);
  openTags(Productos_Vend_ElegirConTagFile);
  user_.tab("Por Familia");
  user_.press("?ELEGIRFAMILIA");
  chooseIn("Prod_Familias:Elegir", 2, "Gimnasio");
  user_.waitWindow(kCaption);
  user_.press("Marcar &Todos");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_NE(failure.text.find("No se pudo guardar la selección"), std::string::npos) << failure.text;
  user_.answer("&Aceptar");
  user_.waitWindow(kCaption);
  EXPECT_TRUE(tagged(true).empty());
  EXPECT_EQ(column(1), Rows(column(1).size(), ""));
  user_.press("&Cancelar");
  response();
  connection.execute("DROP TRIGGER KANTOVA_PRUEBA_MARCA", {}, native);
  connection.execute("DROP EXCEPTION KANTOVA_PRUEBA_MARCA", {}, native);
}

// A find that reaches the end says so, without a beep, and keeps the row.
TEST_F(ProductTagTest, AFindThatFindsNothingSaysSoWithoutABeep) {
  openTags(Productos_Vend_ElegirConTag);
  user_.row(2);
  user_.press("Pró&ximo");
  EXPECT_EQ(user_.message().text, kNoneFound);
  user_.answer("&Aceptar");
  EXPECT_TRUE(user_.sounds().empty());
  EXPECT_EQ(user_.current().find("?Browse:1")->choice, 2);
  user_.press("&Cancelar");
  response();
}

// Reopened while set 90 holds codes, the picker asks whether to empty it.
TEST_F(ProductTagTest, ReopeningAsksWhetherToEmptyTheSet) {
  data::SETTAG_POSM(kProductTags, "AGUA-500");
  callWith(data::SelectRecord, Productos_Vend_ElegirConTag);
  EXPECT_EQ(user_.message().text, "Desea eliminar la selección anterior?");
  user_.answer("&No");
  user_.waitWindow(kCaption);
  EXPECT_EQ(tagged(false), Rows{"AGUA-500"});
  user_.press("&Cancelar");
  response();
}

}  // namespace
}  // namespace kantova::products::testing
