/*
 * Tests the report runner from its pure text functions up to whole runs played by a scripted user.
 * The fixture prepares the customer code, the web address and a few extra reports, so that each
 * kind of report can be started and its effect observed as a launched program, a window, a message
 * or nothing. A run that opens a window or message has to be started with call, answered through
 * user_ and then awaited with waitReturn. Several settings are global to the process, so they are
 * put back after use.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedPrograms.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "reports/ReportRunner.h"

namespace kantova::reports {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" line ends that the exchange file is compared with. A file that
// cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReportRunnerTextTest, TheWebAddressCompletesTheSchemeAndLowersOnlyTheCustomer) {
  const struct {
    const char* base;
    const char* customer;
    const char* id;
    const char* address;
  } cases[] = {
      {"https://erp.ejemplo.com", "ACME", "Turnos", "https://erp.ejemplo.com/modules/user/acme/Turnos.php"},
      {"erp.ejemplo.com", "Acme SA  ", "RPT_WEB", "http://erp.ejemplo.com/modules/user/acme sa/RPT_WEB.php"},
      {"HTTP://ERP", "X", "a", "HTTP://ERP/modules/user/x/a.php"},
      {"httpd.local", "X", "a", "httpd.local/modules/user/x/a.php"},
      {"ftp://erp", "X", "a", "http://ftp://erp/modules/user/x/a.php"},
      {"erp  ", "ÑANDÚ", "Id  ", "http://erp/modules/user/ñandú/Id.php"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportRunner::webAddress(c.base, c.customer, c.id), c.address) << c.base;
}

TEST(ReportRunnerTextTest, TheExchangeFileHoldsTheSixKeysInOrderWithTheirCapitalisation) {
  // The comparison is exact, so the line ends, the order and the differing "Glo:" and "GLO:" are
  // all fixed here. The blanks after the id must be gone.
  EXPECT_EQ(ReportRunner::exchangeFile("RPT_CLIENTES_EXTERNO  ", "Gimnasio Sur", "GS"),
            "[Run]\r\nLIBRARY=Gestion.txr\r\nREPORT=RPT_CLIENTES_EXTERNO\r\nPREVIEW=1000\r\nDEVICE=?\r\n"
            "[Variables]\r\nGlo:OwnerName=Gimnasio Sur\r\nGLO:OwnerNameVelk=GS\r\n");
}

TEST(ReportRunnerTextTest, OnlyTheLoadersKnownCodesAreShown) {
  // Codes without a text give an empty string, including 4, which lies between known codes, and
  // 19, just past the last one.
  const std::pair<int, const char*> cases[] = {
      {-1, "Procedure name cannot be resolved in a specified .DLL"},
      {2, "File not found"},
      {3, "Path not found"},
      {11, "Invalid .EXE file (DOS file or error in program header)"},
      {18, "Attempt to load a protected-mode-only application while Windows is running in Real mode"},
      {0, ""},
      {4, ""},
      {19, ""},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(ReportRunner::callFailureText(code), text) << code;
}

/// The runner on thread 1, played by the scripted user, with the
/// installation's customer code and the web reports' address set.
class ReportRunnerTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override {
    // Must come first, because the steps below already use the scripted user and the database.
    PickerTest::SetUp();
    folder_ = fs::temp_directory_path() / ("kantova-reports-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // The customer is in mixed case so that the browser case can show it lowered to "gimnasio_sur"
    // in the address.
    std::ofstream(folder_ / "Instalacion.ini") << "[Instalar]\nCliente=GIMNASIO_Sur\n";
    data::InstallationValues::setFile(folder_ / "Instalacion.ini");
    ASSERT_EQ(frame::XPARAM.Insert("Dir_Erp_Web", "STRING", "prueba", runtime::Value("erp.ejemplo.com")), 0);
    data::GLO.OwnerName = std::string("Gimnasio Sur");
    data::GLO.OwnerNameVelk = std::string("GS");
    setUser(data::SSEC::SecurityClass::NoUser);
    // The connection is fetched inside the lambda, so it belongs to whichever thread runOnHost
    // uses.
    user_.runOnHost([] {
      db::Connection& c = db::ThreadConnection::get();
      // Clears rows that an interrupted run may have left, before inserting the same ids again.
      c.execute("DELETE FROM TAB_REPORTES WHERE Id_Reporte IN ('rpt_minuscula', 'RPT_OTRO', 'O''Brien')");
      c.execute("DELETE FROM TAB_REPORTES_USERS WHERE Id_Reporte = 'O''Brien'");
      const char* insert =
          "INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, Id_Reporte_Padre, Orden) "
          "VALUES (?, ?, 0, ?, 0, 'GENERAL', ?)";
      // A lower-case id with a lower-case kind, to show that capitals matter in neither when the
      // report is run.
      c.execute(insert, {db::SqlValue::text("rpt_minuscula"), db::SqlValue::text("Precios en minúscula"),
                         db::SqlValue::text("q"), db::SqlValue::integer(7)});
      // No kind "X" is handled, so this report exists but starts nothing.
      c.execute(insert, {db::SqlValue::text("RPT_OTRO"), db::SqlValue::text("Otro tipo"), db::SqlValue::text("X"),
                         db::SqlValue::integer(8)});
      // The quote in the id is there for the access check, which has to find the user listed below
      // under the same id.
      c.execute(insert, {db::SqlValue::text("O'Brien"), db::SqlValue::text("Con comilla"), db::SqlValue::text("X"),
                         db::SqlValue::integer(9)});
      c.execute("INSERT INTO TAB_REPORTES_USERS (Id_Reporte, Id_Usuario) VALUES ('O''Brien', 2)");
    });
  }
  void TearDown() override {
    user_.runOnHost([] {
      db::Connection& c = db::ThreadConnection::get();
      c.execute("DELETE FROM TAB_REPORTES_USERS WHERE Id_Reporte = 'O''Brien'");
      c.execute("DELETE FROM TAB_REPORTES WHERE Id_Reporte IN ('rpt_minuscula', 'RPT_OTRO', 'O''Brien')");
    });
    setUser(data::SSEC::SecurityClass::NoUser);
    // The map outlives a single test; left in place, the user library would also answer in the
    // test that expects it to be missing.
    runtime::DynamicCall::setLibraryMap({});
    data::InstallationValues::setFile({});
    // Uses the overload that reports through an error code, so a failed clean-up does not throw
    // out of TearDown.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void setUser(runtime::Long id) {
    // NoUser goes with an empty name, and any other id with a fixed one.
    user_.runOnHost([id] { data::Security.setUser(id, id == data::SSEC::SecurityClass::NoUser ? "" : "usuario"); });
  }
  /// Runs a report that asks nothing of the user.
  bool run(const std::string& id) {
    bool ran = false;
    // The lambda writes to a local variable, so the function must not return or read it before
    // waitReturn.
    user_.call([&ran, id] { ran = ReportRunner::run(id); });
    user_.waitReturn();
    return ran;
  }

  fs::path folder_;
};

// What a report's kind runs: the external writer, the user library, the
// dynamic engine, the browser with the web address, or nothing.
TEST_F(ReportRunnerTest, EachKindRunsWhatItNames) {
  enum class Ran { Writer, Library, Engine, Browser, Nothing };
  const struct {
    const char* id;
    Ran ran;
    const char* caption;
  } cases[] = {
      {"RPT_CLIENTES_EXTERNO", Ran::Writer, nullptr},
      {"RPT_CAJA_DIARIA", Ran::Library, nullptr},
      {"RPT_PRECIOS_PROVEEDORES", Ran::Engine, "Precios y Proveedores"},
      {"rpt_minuscula", Ran::Engine, "Precios en minúscula"},
      {"RPT_TURNOS_WEB", Ran::Browser, "Turnos del Día"},
      {"RPT_OTRO", Ran::Nothing, nullptr},
      {"VENTAS", Ran::Nothing, nullptr},
      {"NO_EXISTE", Ran::Nothing, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Launches and messages pile up over the loop, so each case compares with the counts taken
    // before it.
    const std::size_t launches = user_.launches().size();
    const std::size_t messages = user_.messages().size();
    // Queued before the run starts, so the choice is ready when the popup asks for it.
    if (c.ran == Ran::Engine) user_.queuePopup(std::string("Texto"));
    bool ran = false;
    user_.call([&ran, id = std::string(c.id)] { ran = ReportRunner::run(id); });
    switch (c.ran) {
      case Ran::Writer: break;
      // No library map is set here, so loading fails and the loader's text is shown under an empty
      // title.
      case Ran::Library:
        user_.expectMessage("File not found");
        EXPECT_EQ(user_.message().title, "");
        user_.answer("OK");
        break;
      // Cancelling this window still counts as a run: the result below is expected to be true.
      case Ran::Engine: {
        const runtime::WindowSnapshot shown = user_.waitWindow("Reporte:Rpt");
        EXPECT_EQ(shown.caption, c.caption);
        user_.press("Cancelar");
        user_.waitClosed();
        break;
      }
      case Ran::Browser: {
        const runtime::WindowSnapshot shown = user_.waitWindow("WEBBROWSER:CONLOGIN");
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(user_.value("?Loc:Direccion"),
                  "http://erp.ejemplo.com/modules/user/gimnasio_sur/RPT_TURNOS_WEB.php");
        // The run has returned while the page is still open.
        user_.waitReturn();
        user_.press("&Cerrar");
        user_.waitClosed();
        break;
      }
      case Ran::Nothing: break;
    }
    // The browser case has already waited for its return, with the page still open; the others are
    // awaited here, once their windows and messages are dealt with.
    if (c.ran != Ran::Browser) user_.waitReturn();
    // The library case is false because its load failed, not because of its kind; with a library
    // that exports the procedure the same report returns true.
    EXPECT_EQ(ran, c.ran != Ran::Nothing && c.ran != Ran::Library);
    const std::vector<runtime::LaunchRequest> started = user_.launches();
    if (c.ran == Ran::Writer) {
      // Stops the test if nothing was launched, since back() on an empty vector is undefined.
      ASSERT_EQ(started.size(), launches + 1);
      EXPECT_EQ(started.back().program, "Impresor");
      EXPECT_EQ(started.back().args, std::vector<std::string>{"/Irp.ini"});
      // The writer is started without waiting for it, so the run does not last as long as the
      // report stays open.
      EXPECT_FALSE(started.back().wait);
    } else {
      EXPECT_EQ(started.size(), launches);
    }
    // An unknown kind, a group and a missing id are all passed over in silence.
    if (c.ran == Ran::Nothing) {
      EXPECT_EQ(user_.messages().size(), messages);
    }
  }
}

// Two runs of the external writer leave only the second report's values.
TEST_F(ReportRunnerTest, TheExchangeFileIsRewrittenByEachRun) {
  // Turns the report of unknown kind into a second one for the external writer, again with a
  // lower-case letter.
  user_.runOnHost([] {
    db::ThreadConnection::get().execute("UPDATE TAB_REPORTES SET Tipo = 'r' WHERE Id_Reporte = 'RPT_OTRO'");
  });
  // Starts from a file with a key the runner does not write. If values were merged into it, EXTRA
  // would survive and the exact comparison would fail.
  std::ofstream("rp.ini") << "[Run]\nREPORT=viejo\nEXTRA=queda\n";
  EXPECT_TRUE(run("RPT_OTRO"));
  EXPECT_TRUE(run("RPT_CLIENTES_EXTERNO"));
  EXPECT_EQ(readFile("rp.ini"), ReportRunner::exchangeFile("RPT_CLIENTES_EXTERNO", "Gimnasio Sur", "GS"));
}

TEST_F(ReportRunnerTest, AWebReportWithoutItsAddressRunsNothing) {
  user_.runOnHost([] {
    db::ThreadConnection::get().execute("UPDATE XPARAMETROS SET ValorString = '' WHERE IdParametro = 'Dir_Erp_Web'");
    // Reloads the parameters after the direct update, so that the runner does not work with the
    // address inserted in SetUp.
    frame::XPARAM.Load();
  });
  // Starts as true, so the final check passes only if the run itself stored false.
  bool ran = true;
  user_.call([&ran] { ran = ReportRunner::run("RPT_TURNOS_WEB"); });
  user_.expectMessage("Se debe configurar el parámetro \"Dir_Erp_Web\"");
  EXPECT_EQ(user_.message().title, "Error");
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_FALSE(ran);
}

// A machine without the external writer: the run that started nothing says
// so, instead of leaving the person before a tree that did nothing.
TEST_F(ReportRunnerTest, AWriterThatNeverStartsIsReported) {
  // Naming the program here makes its launch fail. The empty list further down undoes this, as the
  // fixture's TearDown does not.
  runtime::setScriptedPrograms({"Impresor"});
  bool ran = true;
  user_.call([&ran] { ran = ReportRunner::run("RPT_CLIENTES_EXTERNO"); });
  user_.expectMessage("No se pudo ejecutar el programa de reportes Impresor.");
  EXPECT_EQ(user_.message().title, "Error");
  user_.answer("OK");
  user_.waitReturn();
  runtime::setScriptedPrograms({});
  EXPECT_FALSE(ran);
}

TEST_F(ReportRunnerTest, AUserLibraryThatExportsTheProcedureRunsIt) {
  // The library's procedure leaves its trace in this file, whose path reaches it through the
  // environment.
  const fs::path mark = folder_ / "marca.txt";
  ::setenv("KANTOVA_USER_LIBRARY_MARK", mark.c_str(), 1);
  // Maps just the name "USER" to the test library; any other name gets an empty string.
  runtime::DynamicCall::setLibraryMap(
      [](const std::string& name) { return name == "USER" ? std::string(KANTOVA_USER_LIBRARY) : std::string(); });
  // A successful call must add no message, unlike the failed load in the test of the kinds.
  const std::size_t messages = user_.messages().size();
  bool ran = false;
  user_.call([&ran] { ran = ReportRunner::run("rpt_caja_diaria"); });
  user_.waitReturn();
  ::unsetenv("KANTOVA_USER_LIBRARY_MARK");
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile(mark), "RPT_CAJA_DIARIA\n") << "the id upper-cased, \"@F\" appended";
  EXPECT_EQ(user_.messages().size(), messages);
}

// Who may run a report: the user -1 always; otherwise the listed users of a
// report that lists any, and everybody for one that lists nobody.
TEST_F(ReportRunnerTest, TheAccessCheckFollowsTheReportsUserList) {
  // User 5 is refused where the report lists others and accepted where it lists nobody. The last
  // id, taken as plain text, matches no report, so it has no list either and anyone passes.
  const struct {
    runtime::Long user;
    const char* id;
    bool allowed;
  } cases[] = {
      {-1, "RPT_CAJA_DIARIA", true},
      {2, "RPT_CAJA_DIARIA", true},
      {5, "RPT_CAJA_DIARIA", false},
      {5, "RPT_CLIENTES_EXTERNO", true},
      {2, "O'Brien", true},
      {5, "O'Brien", false},
      {5, "X' OR '1'='1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.user));
    setUser(c.user);
    const std::size_t sounds = user_.sounds().size();
    // Starts as the opposite of the expected answer, so a check that never stored its result would
    // fail.
    bool allowed = !c.allowed;
    user_.call([&allowed, id = std::string(c.id)] { allowed = ReportRunner::mayRun(id); });
    // The refusal waits for its "OK", so it must be answered before waitReturn.
    if (!c.allowed) {
      user_.expectMessage("Acceso Denegado");
      const runtime::MessageRequest shown = user_.message();
      EXPECT_EQ(shown.title, "Error de Seguridad");
      EXPECT_EQ(shown.icon, runtime::MessageIcon::Exclamation);
      user_.answer("OK");
    }
    user_.waitReturn();
    EXPECT_EQ(allowed, c.allowed);
    const std::vector<std::string> played = user_.sounds();
    if (c.allowed) {
      EXPECT_EQ(played.size(), sounds);
    } else {
      // A refusal plays exactly one sound; asserting the count first also guarantees that back()
      // has an element.
      ASSERT_EQ(played.size(), sounds + 1);
      EXPECT_EQ(played.back(), "exclamation");
    }
  }
}

}  // namespace
}  // namespace kantova::reports
