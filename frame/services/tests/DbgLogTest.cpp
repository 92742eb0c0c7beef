#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "frame/services/ErrorStatus.h"
#include "frame/services/tests/FrameTestSupport.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::frame {
namespace {

using data::GLO;

// Every test works in a folder of its own with the trace flags off, and
// captures the system debug output.
class DbgLogTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::resetTraceFlags();
    ErrorStatus::current().clear();
    previousOutput_ = setDebugOutput([this](std::string_view line) { debugLines_.emplace_back(line); });
  }
  void TearDown() override {
    setDebugOutput(previousOutput_);
    testing::resetTraceFlags();
    ErrorStatus::current().clear();
    runtime::clearFixedClock();
  }

  // The trace file of the folder, by its name without ".\".
  std::string traceFile(const std::string& name = "traza.log") { return folder_.read(name); }

  testing::TempWorkingFolder folder_;
  testing::RecordingDriverScope driver_;
  std::vector<std::string> debugLines_;
  DebugOutput previousOutput_;
};

TEST_F(DbgLogTest, MasterSwitchOffTouchesNoSink) {
  GLO.Dbg_Clip = 1;
  GLO.Dbg_WinDebug = 1;
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_NombreArchivo = ".\\traza.log";
  Dbg_Log("Ingreso al Procedimiento: Prueba");
  EXPECT_TRUE(driver_.driver().clipboardText().empty());
  EXPECT_TRUE(debugLines_.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "traza.log"));
}

TEST_F(DbgLogTest, DefaultFileIsNamedAfterTheFirstDayAndKept) {
  runtime::setFixedClock(runtime::dateFromYmd(2026, 3, 9), runtime::timeFromHms(23, 59, 59));
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_Archivo = 1;
  Dbg_Log("primera");
  EXPECT_EQ(GLO.Dbg_NombreArchivo.get(), ".\\260309.LOG");

  // After midnight the same file goes on.
  runtime::setFixedClock(runtime::dateFromYmd(2026, 3, 10), runtime::timeFromHms(0, 0, 1));
  Dbg_Log("segunda   ");
  EXPECT_EQ(traceFile("260309.LOG"), "primera\nsegunda\n");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "260310.LOG"));
}

TEST_F(DbgLogTest, DateAndTimePrefixTheLine) {
  runtime::setFixedClock(runtime::dateFromYmd(2026, 12, 14), runtime::timeFromHms(10, 5, 3));
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_Clip = 1;
  struct Case {
    int fecha;
    int hora;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, "texto"},
      {0, 1, "10:05:03 - texto"},
      {1, 0, "14-12-2026 - texto"},
      {1, 1, "14-12-2026 - 10:05:03 - texto"},
  };
  for (const Case& c : cases) {
    GLO.Dbg_Fecha = static_cast<runtime::Byte>(c.fecha);
    GLO.Dbg_Hora = static_cast<runtime::Byte>(c.hora);
    Dbg_Log("texto  ");
    EXPECT_EQ(driver_.driver().clipboardText(), c.expected) << c.fecha << c.hora;
  }
}

// The "|" is a blank on the line only when the window shows it as a break.
TEST_F(DbgLogTest, BarIsKeptOnTheLineWhileTheWindowIsOff) {
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_NombreArchivo = ".\\traza.log";
  Dbg_Log("uno|dos");
  EXPECT_EQ(traceFile(), "uno|dos\n");
}

TEST_F(DbgLogTest, WindowShowsTheBarAsALineBreakAndTheFileAsABlank) {
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_Pantalla = 1;
  GLO.Dbg_NombreArchivo = ".\\traza.log";
  runtime::ScriptedUser user;
  user.call([] { Dbg_Log("uno|dos"); });
  runtime::WindowSnapshot window = user.waitWindow("Mensaje al Usuario");
  EXPECT_EQ(window.name, "P55$WINDOWDBG");
  EXPECT_NE(user.value("?Loc:Mensaje").find("uno\r\ndos"), std::string::npos);
  // The settings shown are the globals: switching the file off there holds
  // for the following lines.
  user.check("?Glo:Dbg_Archivo", false);
  user.press("CONTINUAR");
  user.waitReturn();
  EXPECT_EQ(GLO.Dbg_Archivo.get(), 0);
  EXPECT_EQ(traceFile(), "");
}

TEST_F(DbgLogTest, CategoryFiltersDecideWhichSinksTakeTheLine) {
  struct Case {
    std::int8_t trace;
    std::int8_t file;
    std::int8_t window;
    runtime::Byte category;
    bool toFile;
    bool toDebug;
    bool toWindow;
  };
  const Case cases[] = {
      {5, -1, -1, 0, false, false, false},  // The whole trace filters the line out.
      {0, 0, 3, 0, true, true, false},      // File yes; the window filters it out.
      {-1, 2, 0, 0, false, true, true},     // The file filters it out.
      {5, 2, 3, 1, true, true, true},       // Category 1 passes every filter.
  };
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_WinDebug = 1;
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_Pantalla = 1;
  GLO.Dbg_NombreArchivo = ".\\traza.log";
  runtime::ScriptedUser user;  // A window opened by mistake keeps the call from returning.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    std::filesystem::remove(folder_.path() / "traza.log");
    debugLines_.clear();
    GLO.Dbg_Categoria = c.trace;
    GLO.Dbg_CatArchivo = c.file;
    GLO.Dbg_CatPantalla = c.window;
    std::string text = "caso " + std::to_string(n++);
    user.call([text, category = c.category] { Dbg_Log(text, category); });
    if (c.toWindow) {
      user.waitWindow("Mensaje al Usuario");
      user.press("CONTINUAR");
    }
    user.waitReturn();
    EXPECT_EQ(traceFile() == text + "\n", c.toFile);
    EXPECT_EQ(!debugLines_.empty(), c.toDebug);
  }
}

TEST_F(DbgLogTest, FileKeeps250CharactersAndTheClipboardAll) {
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_Clip = 1;
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_NombreArchivo = ".\\traza.log";
  std::string text;
  for (int i = 0; i < 300; ++i)
    text += i % 2 == 0 ? "ñ" : "a";  // Widths count characters, not bytes.
  Dbg_Log(text);
  EXPECT_EQ(driver_.driver().clipboardText(), text);
  std::string expected;
  for (int i = 0; i < 250; ++i)
    expected += i % 2 == 0 ? "ñ" : "a";
  EXPECT_EQ(traceFile(), expected + "\n");
}

TEST_F(DbgLogTest, DebugOutputIsClippedEndedAndCut) {
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_WinDebug = 1;
  Dbg_Log("corta   ");
  Dbg_Log(std::string(600, 'x'));
  ASSERT_EQ(debugLines_.size(), 2u);
  EXPECT_EQ(debugLines_[0], "corta\r\n");
  EXPECT_EQ(debugLines_[1].size(), 499u);
}

TEST_F(DbgLogTest, EveryLineTheFileCannotTakeIsReported) {
  std::filesystem::create_directory(folder_.path() / "carpeta");
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_NombreArchivo = ".\\carpeta";
  Dbg_Log("uno");
  Dbg_Log("dos");
  Dbg_Log("tres");
  auto messages = driver_.driver().messages();
  ASSERT_EQ(messages.size(), 3u) << "each lost line has its message";
  for (const auto& message : messages) {
    EXPECT_EQ(message.title, "ERROR");
    EXPECT_EQ(message.icon, runtime::MessageIcon::Exclamation);
    EXPECT_EQ(message.text.rfind("Error al abrir el archivo:.\\carpeta|", 0), 0u) << message.text;
  }

  // A file that works, then the failing one again: reported again.
  GLO.Dbg_NombreArchivo = ".\\traza.log";
  Dbg_Log("cuatro");
  GLO.Dbg_NombreArchivo = ".\\carpeta";
  Dbg_Log("cinco");
  EXPECT_EQ(driver_.driver().messages().size(), 4u);
  EXPECT_EQ(traceFile(), "cuatro\n");
}

TEST_F(DbgLogTest, FileOutsideTheWorkingFolderIsRefusedAndReported) {
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_NombreArchivo = "..\\..\\afuera.log";
  Dbg_Log("uno");
  auto messages = driver_.driver().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.rfind("Error al abrir el archivo:..\\..\\afuera.log|", 0), 0u);
}

// The error lines follow the message only when the file did not take it.
TEST_F(DbgLogTest, ErrorLinesFollowWhenTheFileDidNotTakeTheMessage) {
  GLO.Dbg_ActivarDbg = 1;
  GLO.Dbg_WinDebug = 1;
  GLO.Dbg_ErroresRuntime = 1;
  GLO.Dbg_ErroresMotor = 1;
  ErrorStatus::current().record(ErrorStatus::EngineError, "File System Error", "XPARAMETROS", "Column unknown",
                                335544578);
  Dbg_Log("mensaje");
  ASSERT_EQ(debugLines_.size(), 3u);
  EXPECT_EQ(debugLines_[0], "mensaje\r\n");
  EXPECT_EQ(debugLines_[1], "CW-Error: 90-File System Error-XPARAMETROS\r\n");
  EXPECT_EQ(debugLines_[2], "Motor-Error: 335544578-Column unknown-File System Error\r\n")
      << "the engine line carries the driver's own code";

  debugLines_.clear();
  GLO.Dbg_Archivo = 1;
  GLO.Dbg_NombreArchivo = ".\\traza.log";
  Dbg_Log("con archivo");
  EXPECT_EQ(debugLines_.size(), 1u);
  EXPECT_EQ(traceFile(), "con archivo\n");

  // No engine line for a failure that did not come from the engine.
  debugLines_.clear();
  GLO.Dbg_Archivo = 0;
  ErrorStatus::current().record(35, "Record Not Found", "TAB_PC_VAR");
  Dbg_Log("otro");
  ASSERT_EQ(debugLines_.size(), 2u);
  EXPECT_EQ(debugLines_[1], "CW-Error: 35-Record Not Found-TAB_PC_VAR\r\n");
}

}  // namespace
}  // namespace kantova::frame
