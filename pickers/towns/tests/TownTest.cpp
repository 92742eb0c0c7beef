/*
 * Runs SQL straight on the demo tables while the tests drive the windows, picks list rows by their
 * text, and restores the demo rows in TearDown after waitReturn.
 */
#include "pickers/towns/tests/TownTest.h"

#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {

void TownTest::TearDown() {
  user_.waitReturn();
  execute("DELETE FROM TAB_LOCALIDADES WHERE Id_Localidad > 11");
  // AND binds tighter than OR, so the NOT covers both country and code pairs: ('URU', 'BA') is
  // deleted although 'BA' is a demo code of ARG.
  execute(
      "DELETE FROM TAB_PROVINCIAS WHERE NOT (Id_Pais = 'ARG' AND Id_Provincia IN ('BA', 'CBA', 'SF', 'MZA', 'CAP') "
      "OR Id_Pais = 'URU' AND Id_Provincia IN ('MVD', 'CAN'))");
  execute("UPDATE TAB_PROVINCIAS SET Descripcion = 'Córdoba' WHERE Id_Provincia = 'CBA'");
  execute("UPDATE TAB_LOCALIDADES SET Descripcion = 'Rosario' WHERE Id_Localidad = 6");
  PickerTest::TearDown();
}

int TownTest::rowWith(std::string_view text, int column) {
  const int rows = user_.rows();
  for (int row = 1; row <= rows; ++row)
    if (user_.cell(row, column) == text) return row;
  ADD_FAILURE() << "no row shows \"" << text << "\" in column " << column;
  return 0;
}

void TownTest::chooseRow(std::string_view text, int column, std::string_view chooseButton) {
  const int row = rowWith(text, column);
  if (row == 0) return;
  user_.row(row);
  user_.press(chooseButton);
}

void TownTest::execute(const std::string& sql) { db::ThreadConnection::get().execute(sql); }

std::string TownTest::queryText(const std::string& sql) {
  std::string text = db::ThreadConnection::get().queryValue(sql).value_or("");
  // When the text is empty or all blanks, find_last_not_of gives npos and npos + 1 wraps to 0, so
  // everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace kantova::pickers::testing
