#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/classlib/core/tests/CoreFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::classlib::testing {
namespace {

using runtime::ScriptedUser;

class EditInPlaceTest : public CoreTest {
protected:
  static void openPicker(ScriptedUser& user) {
    user.call([] {
      data::GlobalRequest = 0;
      ItemPicker({.editInPlace = true});
    });
    user.waitWindow("Elegir Item");
    user.tab(2);
  }

  static bool editorOpen(ScriptedUser& user) { return user.current().find("?EIP_2") != nullptr; }

  static void closePicker(ScriptedUser& user) {
    user.press("Cancelar");
    user.waitReturn();
  }
};

TEST_F(EditInPlaceTest, EnterSavesTheRowAndEscAbandonsIt) {
  ScriptedUser user;
  openPicker(user);
  user.row(3);
  user.press("&Cambiar");
  ASSERT_TRUE(editorOpen(user));
  EXPECT_EQ(user.value("?EIP_2"), "Item 58");
  user.type("?EIP_2", "Editado");
  user.key("Enter");
  EXPECT_FALSE(editorOpen(user));
  EXPECT_EQ(user.cell(3, 2), "Editado");
  user.row(4);
  user.press("&Cambiar");
  user.type("?EIP_2", "Abandonado");
  user.key("Esc");
  EXPECT_FALSE(editorOpen(user));
  EXPECT_EQ(user.current().caption, "Elegir Item");  // Esc left the row, not the window
  EXPECT_EQ(user.cell(4, 2), "Item 57");
  closePicker(user);
  EXPECT_EQ(itemText(3), "Editado");
  EXPECT_EQ(itemText(4), "Item 57");
}

TEST_F(EditInPlaceTest, DownSavesAndGoesOnEditingTheNextRowInTheSameColumn) {
  ScriptedUser user;
  openPicker(user);
  user.row(1);
  user.press("&Cambiar");
  user.type("?EIP_2", "Uno");
  user.key("Down");
  ASSERT_TRUE(editorOpen(user));
  EXPECT_EQ(user.current().find("?BROWSE:1")->choice, 2);
  EXPECT_EQ(user.value("?EIP_2"), "Item 59");
  EXPECT_EQ(user.current().focus, user.current().find("?EIP_2")->number);
  user.key("Esc");
  closePicker(user);
  EXPECT_EQ(itemText(1), "Uno");
  EXPECT_EQ(itemText(2), "Item 59");
}

// A cell that refuses what was typed (letters in a number, a number or a
// text wider than the cell, a code wider than its field) beeps and shows its
// field's value again, so the row saved is the row the person sees.
TEST_F(EditInPlaceTest, ARefusedCellShowsItsFieldsValueAgain) {
  ScriptedUser user;
  openPicker(user);
  user.row(3);
  user.press("&Cambiar");
  ASSERT_TRUE(editorOpen(user));
  const struct {
    const char* cell;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"?EIP_1", "12a", "3"},
      {"?EIP_1", "123456", "3"},
      {"?EIP_2", "Un nombre demasiado largo para la celda", "Item 58"},
      {"?EIP_3", "ESPA", "URU"},
  };
  std::size_t beeps = user.sounds().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + " " + c.typed);
    user.type(c.cell, c.typed);
    EXPECT_EQ(user.sounds().size(), ++beeps);
    EXPECT_EQ(user.value(c.cell), c.shown);
  }
  user.key("Enter");
  EXPECT_FALSE(editorOpen(user));
  EXPECT_EQ(user.cell(3, 2), "Item 58");
  closePicker(user);
  EXPECT_EQ(countItems("Id = 3 AND Descripcion = 'Item 58' AND Id_Pais = 'URU'"), 1);
  EXPECT_EQ(countItems("1 = 1"), kItems);
}

// A text a cell refuses stays in it with the keyboard, as in an entry, to be
// corrected: no key that moves to another cell or row leaves it (the row
// stays as it was); corrected, Tab goes on to the next cell.
TEST_F(EditInPlaceTest, ARefusedCellKeepsTheKeyboardUntilCorrected) {
  ScriptedUser user;
  openPicker(user);
  user.row(3);
  user.press("&Cambiar");
  ASSERT_TRUE(editorOpen(user));
  user.type("?EIP_2", "Un nombre demasiado largo para la celda");
  for (const char* key : {"Tab", "Shift+Tab", "Down", "Up"}) {
    SCOPED_TRACE(key);
    user.key(key);
    ASSERT_TRUE(editorOpen(user));
    const auto window = user.current();
    EXPECT_EQ(window.focus, window.find("?EIP_2")->number);
    EXPECT_EQ(window.find("?EIP_2")->refused, "Un nombre demasiado largo para la celda");
    EXPECT_EQ(window.find("?BROWSE:1")->choice, 3);
  }
  user.type("?EIP_2", "Corregido");
  user.key("Tab");
  EXPECT_EQ(user.current().focus, user.current().find("?EIP_3")->number);
  user.key("Enter");
  EXPECT_FALSE(editorOpen(user));
  closePicker(user);
  EXPECT_EQ(itemText(3), "Corregido");
}

// A code cell stores the row's own code: one typed in another case takes the
// table's spelling, and an unknown one runs the lookup (whose "picker" here
// chooses "URU").
TEST_F(EditInPlaceTest, ACodeCellStoresTheCodeItsTableHolds) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"ZZZ", "URU"}, {"arg", "ARG"}, {"Bra", "BRA"}, {"URU", "URU"}};
  int id = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedUser user;
    openPicker(user);
    user.press("&Agregar");
    user.type("?EIP_1", std::to_string(++id));
    user.type("?EIP_2", "Nuevo");
    user.type("?EIP_3", c.typed);
    EXPECT_EQ(user.value("?EIP_3"), c.stored);
    user.key("Enter");
    EXPECT_FALSE(editorOpen(user));
    closePicker(user);
    EXPECT_EQ(countItems("Id = " + std::to_string(id) + " AND Id_Pais = '" + c.stored + "'"), 1);
  }
}

TEST_F(EditInPlaceTest, ADuplicateKeepsTheRowOpenAndDeleteRemovesTheSelectedRow) {
  ScriptedUser user;
  openPicker(user);
  user.press("&Agregar");
  user.type("?EIP_1", "1");
  user.type("?EIP_2", "Repetido");
  user.key("Enter");
  runtime::MessageRequest refused = user.message();
  EXPECT_EQ(refused.text.rfind("No se pudo guardar el registro.|", 0), 0u) << refused.text;
  user.answer("OK");
  EXPECT_TRUE(editorOpen(user));
  user.key("Esc");
  user.row(2);
  user.press("&Borrar");
  EXPECT_EQ(user.cell(2, 1), "3");
  closePicker(user);
  EXPECT_EQ(countItems("1 = 1"), kItems - 1);
  EXPECT_EQ(countItems("Id = 2"), 0);
  EXPECT_EQ(itemText(1), "Item 60");
}

// A new row left with nothing typed into it is not written, however the
// person leaves it; one with a cell typed is.
TEST_F(EditInPlaceTest, ANewRowLeftEmptyIsNotWritten) {
  const struct {
    const char* how;
    std::function<void(ScriptedUser&)> leave;
  } cases[] = {
      {"Enter", [](ScriptedUser& user) { user.key("Enter"); }},
      {"Down", [](ScriptedUser& user) { user.key("Down"); }},
      {"a click on another row", [](ScriptedUser& user) { user.row(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ScriptedUser user;
    openPicker(user);
    user.press("&Agregar");
    ASSERT_TRUE(editorOpen(user));
    c.leave(user);
    // Down goes on editing the row below, as after a row stored.
    if (editorOpen(user))
      user.key("Esc");
    closePicker(user);
    EXPECT_EQ(countItems("1 = 1"), kItems);
  }
}

}  // namespace
}  // namespace kantova::classlib::testing
