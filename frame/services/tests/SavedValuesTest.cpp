#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "frame/services/CurrentUser.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/UserPreset.h"
#include "frame/services/tests/FrameTestSupport.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::frame {
namespace {

const std::string kBlank(SavedValueWidth, ' ');

// Each test is user 7 in a working folder of its own (its ".\Ventanas.cfg"),
// with the saved values of the tables emptied.
class SavedValuesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { testing::prepareDatabase(); }
  void SetUp() override {
    testing::execute("DELETE FROM Seg_Usuarios_Var");
    testing::execute("DELETE FROM Seg_Usuarios_Var_Preset");
    testing::execute("DELETE FROM TAB_PC_VAR");
    setCurrentUserId(7);
  }
  void TearDown() override { setCurrentUserId(data::SSEC::SecurityClass::NoUser); }

  std::string rowValue(const std::string& variable) {
    return testing::scalar("SELECT Valor FROM Seg_Usuarios_Var WHERE Nombre_Var = '" + variable + "'");
  }
  std::string rowCount(const std::string& table) { return testing::scalar("SELECT COUNT(*) FROM " + table); }

  testing::TempWorkingFolder folder_;
};

TEST_F(SavedValuesTest, FirstDatabaseReadTakesTheValueOverFromTheSettingsFile) {
  classlib::AppIni().Update("Clientes:Seleccionador", "Loc:Cob_Desde", "15");
  EXPECT_EQ(UserVar_Get("Clientes:Seleccionador", "Loc:Cob_Desde"), runtime::pad("15", SavedValueWidth));
  EXPECT_EQ(rowValue("Loc:Cob_Desde"), "15");

  // The second read comes from the row, whatever the file says now.
  classlib::AppIni().Update("Clientes:Seleccionador", "Loc:Cob_Desde", "99");
  EXPECT_EQ(runtime::clip(UserVar_Get("Clientes:Seleccionador", "Loc:Cob_Desde")), "15");
}

TEST_F(SavedValuesTest, ValueFoundNowhereIsBlankAndLeavesABlankRow) {
  EXPECT_EQ(UserVar_Get("Clientes:Seleccionador", "Loc:Nada"), kBlank);
  EXPECT_EQ(rowCount("Seg_Usuarios_Var"), "1");
  EXPECT_EQ(rowValue("Loc:Nada"), "");
}

TEST_F(SavedValuesTest, PutTwiceKeepsOneRowWithTheSecondValue) {
  UserVar_Put("Contratos:Facturar", "Loc:Periodo", "2026-11");
  UserVar_Put("Contratos:Facturar", "Loc:Periodo", "2026-12");
  EXPECT_EQ(rowCount("Seg_Usuarios_Var"), "1");
  EXPECT_EQ(runtime::clip(UserVar_Get("Contratos:Facturar", "Loc:Periodo")), "2026-12");
}

TEST_F(SavedValuesTest, ValuesAreKeptPerUserAndPreset) {
  UserVar_Put("P", "V", "trabajo");
  UserVar_Put("P", "V", "preset 2", 1, 2);
  setCurrentUserId(8);
  UserVar_Put("P", "V", "otro usuario");
  setCurrentUserId(7);
  EXPECT_EQ(runtime::clip(UserVar_Get("P", "V")), "trabajo");
  EXPECT_EQ(runtime::clip(UserVar_Get("P", "V", 1, 2)), "preset 2");
  EXPECT_EQ(rowCount("Seg_Usuarios_Var"), "3");
}

TEST_F(SavedValuesTest, SettingsFileStoreNeverTouchesTheTable) {
  UserVar_Put("Clientes:Elegir", "UltimaSeleccion", "3", 0);
  EXPECT_EQ(classlib::AppIni().Fetch("Clientes:Elegir", "UltimaSeleccion"), "3");
  EXPECT_EQ(runtime::clip(UserVar_Get("Clientes:Elegir", "UltimaSeleccion", 0)), "3");
  EXPECT_EQ(rowCount("Seg_Usuarios_Var"), "0");
}

// A row the database refuses is shown by the file manager and kept in the
// trace with its key (the failure's own line, with the engine's text, may
// come first when the frame's trace takes the failures).
TEST_F(SavedValuesTest, RefusedWriteIsReportedInTheTrace) {
  testing::execute("ALTER TABLE Seg_Usuarios_Var ADD CONSTRAINT CHK_SUV_PRUEBA CHECK (Nombre_Var <> 'Rota')");
  std::vector<std::string> trace;
  testing::resetTraceFlags();
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  DebugOutput previous = setDebugOutput([&trace](std::string_view line) { trace.emplace_back(line); });
  {
    testing::RecordingDriverScope driver;
    UserVar_Put("Clientes:Ficha", "Rota", "valor");
  }
  setDebugOutput(previous);
  testing::resetTraceFlags();
  testing::execute("ALTER TABLE Seg_Usuarios_Var DROP CONSTRAINT CHK_SUV_PRUEBA");
  const auto put = std::find_if(trace.begin(), trace.end(), [](const std::string& line) {
    return line.rfind("UserVar:Put: no se pudo grabar en Seg_Usuarios_Var el valor Rota de Clientes:Ficha: ", 0) == 0;
  });
  EXPECT_NE(put, trace.end()) << (trace.empty() ? std::string() : trace.back());
  EXPECT_LE(trace.size(), 2u);
  EXPECT_EQ(rowCount("Seg_Usuarios_Var"), "0");
}

TEST_F(SavedValuesTest, ComputerValuesAreReadWithoutCreatingRows) {
  EXPECT_EQ(PcVar_Get("KANTOVA", "Turnos", "Sala"), kBlank);
  EXPECT_EQ(rowCount("TAB_PC_VAR"), "0");
  PcVar_Put("KANTOVA", "Turnos", "Sala", "2");
  PcVar_Put("KANTOVA", "Turnos", "Sala", "3");
  EXPECT_EQ(runtime::clip(PcVar_Get("KANTOVA", "Turnos", "Sala")), "3");
  EXPECT_EQ(rowCount("TAB_PC_VAR"), "1");
}

// Runs the preset window on thread 1 and answers it.
runtime::Short newPreset(runtime::ScriptedUser& user, const std::string& description) {
  std::atomic<int> result{-1};
  user.call([&result] { result = UserPreset_New("Clientes:Seleccionador  "); });
  runtime::WindowSnapshot window = user.waitWindow("Guardar Seteos de Variables");
  EXPECT_EQ(window.name, "P7$PRESET");
  if (description.empty()) {
    user.press("&Cancelar");
  } else {
    user.type("?SUVP:DESCRIPCION", description);
    user.press("&Aceptar");
  }
  user.waitReturn();
  return static_cast<runtime::Short>(result.load());
}

TEST_F(SavedValuesTest, NewPresetIsNumberedAfterTheUsersHighest) {
  runtime::ScriptedUser user;
  EXPECT_EQ(newPreset(user, "Primero"), 1);
  for (int preset : {2, 5})
    testing::execute("INSERT INTO Seg_Usuarios_Var_Preset VALUES (7, 'Clientes:Seleccionador', " +
                     std::to_string(preset) + ", 'x')");
  // Another user's and another procedure's presets do not count.
  testing::execute("INSERT INTO Seg_Usuarios_Var_Preset VALUES (8, 'Clientes:Seleccionador', 9, 'x')");
  testing::execute("INSERT INTO Seg_Usuarios_Var_Preset VALUES (7, 'Otro', 9, 'x')");
  EXPECT_EQ(newPreset(user, "Mayo"), 6);
  EXPECT_EQ(testing::scalar("SELECT DESCRIPCION FROM Seg_Usuarios_Var_Preset WHERE Id_Usuario = 7 AND "
                            "Procedimiento = 'Clientes:Seleccionador' AND Id_Preset = 6"),
            "Mayo");
}

TEST_F(SavedValuesTest, CancelledPresetIsZeroAndAddsNothing) {
  runtime::ScriptedUser user;
  EXPECT_EQ(newPreset(user, ""), 0);
  EXPECT_EQ(rowCount("Seg_Usuarios_Var_Preset"), "0");
}

// Keys of up to 100 characters are kept whole: two keys that agree in their
// first 60 characters keep values of their own. A longer key is refused with
// a message, never clipped onto another key's value.
TEST_F(SavedValuesTest, ComputerKeysAreKeptWholeAndLongerOnesRefused) {
  const std::string head(60, 'k');
  const std::string full(100, 'z');
  struct KeyCase {
    std::string key1, key2, key3, value;
  };
  const std::vector<KeyCase> cases = {
      {"KANTOVA", head + "uno", "Sala", "1"},
      {"KANTOVA", head + "dos", "Sala", "2"},
      {full, full, full, "lleno"},
  };
  {
    testing::RecordingDriverScope driver;
    for (const KeyCase& c : cases)
      PcVar_Put(c.key1, c.key2, c.key3, c.value);
    for (const KeyCase& c : cases)
      EXPECT_EQ(runtime::clip(PcVar_Get(c.key1, c.key2, c.key3)), c.value) << c.key2;
    EXPECT_TRUE(driver.driver().messages().empty());
  }
  EXPECT_EQ(rowCount("TAB_PC_VAR"), "3");

  const std::string tooLong = full + "+";
  testing::RecordingDriverScope driver;
  PcVar_Put("KANTOVA", tooLong, "Sala", "perdido");
  EXPECT_EQ(PcVar_Get("KANTOVA", tooLong, "Sala"), kBlank);
  UserVar_Put(tooLong, "Loc:Var", "perdido");
  EXPECT_EQ(rowCount("TAB_PC_VAR"), "3");
  EXPECT_EQ(rowCount("Seg_Usuarios_Var"), "0");
  auto messages = driver.driver().messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, "PcVar:Put: la clave Clave2 \"" + tooLong +
                                  "\" tiene más de 100 caracteres; el valor no se guarda ni se lee.");
  EXPECT_EQ(messages[2].text.rfind("UserVar:Put: la clave Procedimiento ", 0), 0u) << messages[2].text;
}

// Before anyone logs in the values are kept under the same "no user" id as
// the audit and the window customisation rows, not under a user 0 of their own.
TEST_F(SavedValuesTest, WithNobodyLoggedInValuesAreKeptUnderNoUser) {
  setCurrentUserId(data::SSEC::SecurityClass::NoUser);
  UserVar_Put("Clientes:Elegir", "UltimaSeleccion", "2");
  runtime::ScriptedUser user;
  EXPECT_EQ(newPreset(user, "Sin usuario"), 1);
  EXPECT_EQ(testing::scalar("SELECT Id_Usuario FROM Seg_Usuarios_Var"), "-1");
  EXPECT_EQ(testing::scalar("SELECT Id_Usuario FROM Seg_Usuarios_Var_Preset"), "-1");
  EXPECT_EQ(runtime::clip(UserVar_Get("Clientes:Elegir", "UltimaSeleccion")), "2");
}

}  // namespace
}  // namespace kantova::frame
