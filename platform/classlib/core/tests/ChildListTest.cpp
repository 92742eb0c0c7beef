/*
 * Drives the item form with its embedded list of notes as a user would, and compares what the list
 * shows with what the database holds before and after a save. The tests open the form through
 * openForm, edit rows in the cells ?EIP_1 and ?EIP_2, and finish with Aceptar or Cancelar. The
 * form's response and transaction depth reach the test's locals only when the form returns, so
 * they are read after waitReturn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/classlib/core/tests/CoreFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::classlib::testing {
namespace {

using runtime::ScriptedUser;

class ChildListTest : public CoreTest {
protected:
  // Opens the item form for a request, on the row of `item`.
  static void openForm(ScriptedUser& user, int request, int item, int* response, int* depth) {
    // The lambda copies the two pointers and writes through them once the form has closed, so the
    // caller's locals must live until waitReturn. CIT is thread_local, so its key is set inside
    // the call, in the buffer of the thread that runs the form.
    user.call([=] {
      CIT.Id = item;
      data::GlobalRequest = static_cast<runtime::Byte>(request);
      *response = ItemNotesForm();
      *depth = data::transactionDepth();
    });
    user.waitWindow("Ficha de Items con Notas");
  }
};

TEST_F(ChildListTest, RowsEditedInMemoryAreSavedWithTheRecordInOneTransaction) {
  ScriptedUser user;
  int response = -1;
  int depth = -1;
  openForm(user, data::ChangeRecord, 5, &response, &depth);
  EXPECT_EQ(user.rows("?Notas"), 2);
  user.type("?CIT:Descripcion", "Con notas");
  user.press("Agregar");
  user.type("?EIP_1", "3");
  user.type("?EIP_2", "Tercera");
  user.key("Enter");
  // The list now holds notes 1, 2 and 3. Changing row 1 and deleting row 2 leaves notes 1 and 3,
  // so one save has to carry an insert, a change and a delete.
  user.row(1, "?Notas");
  user.press("Cambiar");
  user.type("?EIP_2", "Primera cambiada");
  user.key("Enter");
  user.row(2, "?Notas");
  user.press("Borrar");
  EXPECT_EQ(user.rows("?Notas"), 2);
  // Nothing reaches the database before the form is saved.
  EXPECT_EQ(notesOf(5), "1:Primera,2:Segunda");
  user.press("Aceptar");
  user.waitReturn();
  EXPECT_EQ(response, data::RequestCompleted);
  // Zero means the save's transaction was closed by the time the form returned.
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(notesOf(5), "1:Primera cambiada,3:Tercera");
  EXPECT_EQ(itemText(5), "Con notas");
}

// Keys and clicks that finish a new row: each stores it, and a click on
// another row leaves that row selected, so a delete right after takes the
// clicked row and not the new one.
TEST_F(ChildListTest, ANewRowIsFinishedByTabEnterOrAClickOnAnotherRow) {
  const struct {
    const char* how;
    std::function<void(ScriptedUser&)> finish;
    int selected;  // The row selected afterwards.
  } cases[] = {
      {"Enter", [](ScriptedUser& user) { user.key("Enter"); }, 3},
      {"Tab past the last cell", [](ScriptedUser& user) { user.key("Tab"); }, 3},
      {"a click on the first row", [](ScriptedUser& user) { user.row(1, "?Notas"); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ScriptedUser user;
    int response = -1;
    int depth = -1;
    openForm(user, data::ChangeRecord, 5, &response, &depth);
    user.press("Agregar");
    user.type("?EIP_1", "3");
    user.key("Tab");
    EXPECT_EQ(user.current().focus, user.current().find("?EIP_2")->number) << "Tab goes to the next cell";
    user.type("?EIP_2", "Tercera");
    c.finish(user);
    EXPECT_EQ(user.current().find("?EIP_1"), nullptr) << "the row is still open";
    EXPECT_EQ(user.rows("?Notas"), 3);
    EXPECT_EQ(user.current().find("?Notas")->choice, c.selected);
    user.press("Borrar");
    user.press("Aceptar");
    user.waitReturn();
    // With row 1 selected the delete takes Primera; with row 3 it takes the new note and leaves
    // the two stored ones.
    const char* left = c.selected == 1 ? "2:Segunda,3:Tercera" : "1:Primera,2:Segunda";
    EXPECT_EQ(notesOf(5), left);
    // The item's notes as they were, for the next case.
    resetItems();
  }
}

TEST_F(ChildListTest, ARowTheDatabaseRefusesRollsTheWholeSaveBack) {
  ScriptedUser user;
  int response = -1;
  int depth = -1;
  openForm(user, data::ChangeRecord, 5, &response, &depth);
  user.type("?CIT:Descripcion", "No se guarda");
  user.press("Agregar");
  user.type("?EIP_1", "2");  // note 2 of item 5 exists
  user.type("?EIP_2", "Repetida");
  user.key("Enter");
  user.press("Aceptar");
  runtime::MessageRequest refused = user.message();
  // rfind from position 0 can match only at the start, so this checks the fixed beginning of the
  // message and leaves open what follows the bar.
  EXPECT_EQ(refused.text.rfind("No se pudieron guardar las filas de la lista.|", 0), 0u) << refused.text;
  user.answer("OK");
  EXPECT_EQ(user.current().caption, "Ficha de Items con Notas");
  // The item's own description must be undone together with the refused row, although the
  // description alone would have been valid.
  EXPECT_EQ(itemText(5), "Item 56");
  EXPECT_EQ(notesOf(5), "1:Primera,2:Segunda");
  user.press("Cancelar");
  user.answer("&Si");
  user.waitReturn();
  EXPECT_EQ(response, data::RequestCancelled);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(itemText(5), "Item 56");
}

TEST_F(ChildListTest, ANewRecordGivesItsKeyToItsRowsAndDeleteTakesThemAlong) {
  ScriptedUser user;
  int response = -1;
  int depth = -1;
  // The note is typed before the item has its code. notesOf(300) can find it only if the rows take
  // the item's key at the save, not when they are entered.
  openForm(user, data::InsertRecord, 0, &response, &depth);
  EXPECT_EQ(user.rows("?Notas"), 0);
  user.press("Agregar");
  user.type("?EIP_1", "1");
  user.type("?EIP_2", "Nota nueva");
  user.key("Enter");
  user.type("?CIT:Id", "300");
  user.type("?CIT:Descripcion", "Nuevo con notas");
  user.press("Aceptar");
  user.waitReturn();
  EXPECT_EQ(response, data::RequestCompleted);
  EXPECT_EQ(notesOf(300), "1:Nota nueva");

  openForm(user, data::DeleteRecord, 300, &response, &depth);
  EXPECT_EQ(user.rows("?Notas"), 1);
  user.press("Aceptar");
  user.answer("&Si");
  user.waitReturn();
  EXPECT_EQ(response, data::RequestCompleted);
  EXPECT_EQ(countItems("Id = 300"), 0);
  EXPECT_EQ(notesOf(300), "");
}

TEST_F(ChildListTest, CancellingTheFormDiscardsTheRows) {
  ScriptedUser user;
  int response = -1;
  int depth = -1;
  openForm(user, data::ChangeRecord, 5, &response, &depth);
  user.press("Agregar");
  user.type("?EIP_1", "9");
  user.type("?EIP_2", "Descartada");
  user.key("Enter");
  user.press("Cancelar");
  // Only a list row was touched and no field of the item, so this question shows that pending rows
  // count as changes to the record.
  user.expectMessage("Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?");
  user.answer("&Si");
  user.waitReturn();
  EXPECT_EQ(response, data::RequestCancelled);
  EXPECT_EQ(notesOf(5), "1:Primera,2:Segunda");
}

}  // namespace
}  // namespace kantova::classlib::testing
