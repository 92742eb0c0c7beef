/*
 * Drives the window that Reportes() opens through the picker fixture's simulated user and checks
 * what its "?Arbol" list shows and runs. Each test opens the window, acts on 1-based rows,
 * compares snapshots or counts taken from the fixture, and closes the window again. The tests rely
 * on the seven demo rows, so the one that adds a row also deletes it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pickers/tests/PickerFixture.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "reports/Reportes.h"

namespace kantova::reports {
namespace {

using Texts = std::vector<std::string>;

class ReportTreeTest : public pickers::testing::PickerTest {
protected:
  void open() {
    user_.call([] { Reportes(); });
    const runtime::WindowSnapshot shown = user_.waitWindow("Reportes");
    EXPECT_EQ(shown.caption, "Funciones y Reportes Especiales");
  }
  // Waits for the window to go and then for the call itself to return, so that no test ends with
  // Reportes() still running.
  void close() {
    user_.press("&Salir");
    user_.waitClosed();
    user_.waitReturn();
  }
  Texts tree() {
    Texts texts;
    for (int row = 1; row <= user_.rows("?Arbol"); ++row) texts.push_back(user_.cell(row, 1, "?Arbol"));
    return texts;
  }
  // Gives -1 when the snapshot has no "?Arbol", a value no expected row equals, so a missing list
  // fails the comparison.
  int selected() {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* list = shown.find("?Arbol");
    return list ? list->choice : -1;
  }
};

TEST_F(ReportTreeTest, TheTreeFollowsTheOrderWithTheFirstRowSelected) {
  open();
  EXPECT_EQ(tree(), (Texts{"Ventas", "Precios y Proveedores", "Resumen de Caja Diaria", "Informes Generales",
                           "Listado de Clientes", "Turnos del Día", "Comprobantes del Día"}));
  EXPECT_EQ(selected(), 1);
  const runtime::WindowSnapshot shown = user_.current();
  for (const char* button : {"[F10] Ejecutar", "[F5] Actualizar", "&Salir"}) {
    bool found = false;
    for (const runtime::ControlSnapshot& control : shown.controls) found = found || control.label == button;
    EXPECT_TRUE(found) << button;
  }
  close();
}

// F10, the button and a double click run the selected row; the window stays
// open with the tree focused. A group runs nothing and says nothing.
TEST_F(ReportTreeTest, TheSelectedReportRunsAndTheTreeStaysOpen) {
  open();
  const struct {
    int row;
    const char* how;
    std::size_t launched;
  } cases[] = {
      {5, "F10", 1},
      {5, "[F10] Ejecutar", 1},
      {5, "double click", 1},
      {1, "double click", 0},
      {4, "F10", 0},
  };
  // Launches and messages add up over the cases, so both counts are taken before each one and only
  // the difference is checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.row));
    const std::size_t launches = user_.launches().size();
    const std::size_t messages = user_.messages().size();
    user_.row(c.row, "?Arbol");
    // The text is wrapped in std::string because == between two const char* would compare
    // addresses.
    if (std::string(c.how) == "F10") user_.key("F10");
    else if (std::string(c.how) == "double click") user_.choose("?Arbol");
    else user_.press(c.how);
    EXPECT_EQ(user_.launches().size(), launches + c.launched);
    EXPECT_EQ(user_.messages().size(), messages);
    const runtime::WindowSnapshot shown = user_.current();
    EXPECT_EQ(shown.caption, "Funciones y Reportes Especiales");
    const runtime::ControlSnapshot* list = shown.find("?Arbol");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown.focus, list->number);
  }
  close();
}

TEST_F(ReportTreeTest, RefreshReadsTheCatalogueAgain) {
  open();
  user_.runOnHost([] {
    db::ThreadConnection::get().execute(
        "INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, Id_Reporte_Padre, Orden) "
        "VALUES ('RPT_NUEVO', 'Reporte Nuevo', 0, 'R', 0, '', 0)");
  });
  // The count is still 7 after the insert: the new row shows only once F5 has read the table.
  EXPECT_EQ(user_.rows("?Arbol"), 7);
  // Starting from row 3 makes the later check for row 1 prove that the refresh moved the
  // selection.
  user_.row(3, "?Arbol");
  user_.key("F5");
  EXPECT_EQ(user_.rows("?Arbol"), 8);
  EXPECT_EQ(user_.cell(1, 1, "?Arbol"), "Reporte Nuevo") << "a report before the first group stands at the top";
  EXPECT_EQ(selected(), 1);
  user_.press("[F5] Actualizar");
  // A second refresh still gives 8 rows, so the list is rebuilt and not appended to.
  EXPECT_EQ(user_.rows("?Arbol"), 8);
  close();
  user_.runOnHost([] { db::ThreadConnection::get().execute("DELETE FROM TAB_REPORTES WHERE Id_Reporte = 'RPT_NUEVO'"); });
}

}  // namespace
}  // namespace kantova::reports
