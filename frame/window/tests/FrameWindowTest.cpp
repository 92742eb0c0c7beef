/*
 * Drives the fixture's windows as a person would and checks what they send to the database, write
 * to the trace and leave in the globals. A test usually calls a procedure, waits for its window by
 * caption, presses keys or buttons, waits for the return and then compares. Window objects are
 * looked at only through onWindow, which runs the check on the window's thread. Waiting for the
 * window or the return comes before reading logs or responses, since the procedure runs beside the
 * test. The last test plays a scenario file instead and does its own preparation.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <vector>

#include "frame/helpers/TabNavigationClass.h"
#include "frame/window/FrameBrowse.h"
#include "frame/window/FrameSample.h"
#include "frame/window/FrameWindowManager.h"
#include "frame/window/tests/FrameWindowFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/ListFormatManager.h"
#include "platform/data/dict/FileManager.h"
#include "dictionary/pickers/TabTelTiposRecord.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/ScenarioRunner.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame::testing {
namespace {

// Looked up with indexOf, so both must equal the sent text to the letter. The fixture stores
// LockTimeOut as 0, and the timeout expected in that case is 15.
constexpr const char* kIsolation = "SET TRANSACTION ISOLATION LEVEL READ COMMITTED";
constexpr const char* kLockTimeout = "SET TRANSACTION LOCK TIMEOUT 15";

// Runs a task on thread 1 with the open test window.
template <typename Task>
void onWindow(runtime::ScriptedUser& user, Task task) {
  // A failed ASSERT leaves only this task: the failure is recorded, the caller's task is skipped
  // and the test goes on. Values a task should have filled then keep their initial contents.
  user.runOnHost([&] {
    FrameWindowManager* window = openTestWindow();
    ASSERT_NE(window, nullptr);
    task(*window);
  });
}

// Starts at -1 so that a task that did not run cannot pass for a depth of 0.
int procedureDepth(runtime::ScriptedUser& user) {
  int depth = -1;
  user.runOnHost([&] { depth = classlib::AppErrors().procedureDepth(); });
  return depth;
}

// Places statements and trace lines in one order by their positions in thread 1's log, then closes
// the window and checks that the open-windows list and the procedure depth are back where they
// were.
TEST_F(FrameWindowTest, InitRunsItsStepsInOrderAndKillUndoesThem) {
  const std::size_t openBefore = data::VENTANASABIERTAS.size();
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");

  // The connection settings come before the customisation is read, the
  // trace lines after it, and the audit entry last; the first tab's saved
  // list format is read when the list is first filled.
  const std::vector<std::string> texts = statements();
  const int isolation = indexOf(texts, kIsolation);
  const int lockTimeout = indexOf(texts, kLockTimeout);
  const int customisation = indexContaining(texts, "FROM xVentanas");
  const int audit = indexContaining(texts, "INSERT INTO SEG_AUDITORIA");
  const int formats = indexContaining(texts, "FROM XLISTAS_FORMATOS");
  // One check for presence is enough: isolation is known to be 0 or more, and each comparison
  // below needs a larger number, so a missing statement with its -1 fails the chain.
  ASSERT_GE(isolation, 0);
  EXPECT_LT(isolation, lockTimeout);
  EXPECT_LT(lockTimeout, customisation);
  EXPECT_LT(customisation, audit);
  EXPECT_LT(audit, formats);

  const std::vector<TraceLine> lines = trace();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "Ingreso al Procedimiento: Tab_Prueba:Elegir");
  EXPECT_EQ(lines[1].text, "Ingreso a la Ventana    : Prueba del marco");
  // statementsBefore is a count and the positions start at 0. If the customisation is statement 5,
  // a line written after it has a count of at least 6; if the audit is statement 8, a line written
  // before it has at most 8.
  EXPECT_GT(static_cast<int>(lines[0].statementsBefore), customisation);
  EXPECT_LE(static_cast<int>(lines[1].statementsBefore), audit);

  // Compared with the earlier size rather than with 1, so entries already in the list do not
  // matter.
  EXPECT_EQ(data::VENTANASABIERTAS.size(), openBefore + 1);
  // The open windows' list names the window by its caption.
  EXPECT_EQ(data::VENTANASABIERTAS.rows().back().name, "Prueba del marco");
  EXPECT_EQ(procedureDepth(user_), 1);
  onWindow(user_, [](FrameWindowManager& window) {
    EXPECT_EQ(window.auditId().size(), 20u);
    runtime::Control& list = window.window().control(1);
    EXPECT_EQ(list.rowHeight(), FrameWindowManager::kListRowHeight);
    EXPECT_EQ(list.background(), FrameWindowManager::kListBackground);
    EXPECT_TRUE(window.window().alerted(runtime::keys::Ctrl + 'W'));
    EXPECT_TRUE(window.window().alerted(runtime::keys::Ctrl + 'I'));
    EXPECT_EQ(window.tabNavigation().INITED, 0) << "the list's keyboard-navigation switch is off";
  });

  user_.press("Cancelar");
  user_.waitClosed();
  user_.waitReturn();
  const std::vector<std::string> after = statements();
  // The log has not been cleared, so audit is still a valid position, and searching from there
  // finds only an update that follows the insert.
  EXPECT_GE(indexContaining(after, "UPDATE SEG_AUDITORIA", audit), 0) << "the exit is audited";
  EXPECT_EQ(data::VENTANASABIERTAS.size(), openBefore);
  EXPECT_EQ(procedureDepth(user_), 0);
}

// The opening's statements (table checks, customisation, audit row, first
// page and list format) share a few short transactions instead of one each,
// and the audit row is committed before the window waits for the person.
TEST_F(FrameWindowTest, AnOpeningRunsInFewTransactionsAndCommitsItsAudit) {
  // A second connection sees only what others have committed, which is what lets it prove that the
  // audit row is already stored while the window is still open.
  db::Connection other = db::Connection::open(db::ThreadConnection::settings());
  const char* next = "SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE";
  // Takes the difference of two readings less the second reading's own transaction: with 100
  // before and 103 now, 103 - 100 - 1 gives 2 for the opening.
  auto started = [&](long long before) {
    // The reading's own transaction is one of those started since.
    return std::stoll(other.queryValue(next, {}, {.native = true}).value_or("0")) - before - 1;
  };
  // A first window sets the thread's connection settings; the second opening
  // is the one measured.
  for (int opening = 0; opening < 2; ++opening) {
    const long long before = std::stoll(other.queryValue(next, {}, {.native = true}).value_or("0"));
    user_.call(Tab_Prueba_Elegir);
    user_.waitWindow("Prueba del marco");
    // Read before the queries below, because each of those on this connection may start a
    // transaction that would be counted as the window's.
    const long long transactions = started(before);
    std::string auditId;
    onWindow(user_, [&](FrameWindowManager& window) { auditId = window.auditId(); });
    // Stops here if onWindow found no window, since auditId would then be empty and the queries
    // below would look for no row.
    ASSERT_EQ(auditId.size(), 20u);
    EXPECT_EQ(other.queryValue("SELECT PROCEDIMIENTO FROM SEG_AUDITORIA WHERE ID_AUDITORIA = ?",
                               {db::SqlValue::text(auditId)}),
              "Tab_Prueba:Elegir");
    if (opening == 1) {
      EXPECT_GE(indexContaining(statements(), "FROM XLISTAS_FORMATOS"), 0);
      EXPECT_LE(transactions, 2) << "reads, then the audit row with the page";
    }
    user_.press("Cancelar");
    user_.waitReturn();
    EXPECT_EQ(other.queryValue("SELECT RESPUESTA FROM SEG_AUDITORIA WHERE ID_AUDITORIA = ?",
                               {db::SqlValue::text(auditId)}),
              "1")
        << "closed without selecting, the exit is audited completed";
  }
}

// The fixture stores 0, with which the list gets kListRowHeight; any other value is used as it is.
// The parameter has to be set before the window opens.
TEST_F(FrameWindowTest, TheRowHeightComesFromItsParameter) {
  setParameter("Browse_Alto_Fila", "INTEGER", "14");
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  onWindow(user_, [](FrameWindowManager& window) {
    EXPECT_EQ(window.window().control(1).rowHeight(), 14);
  });
  EXPECT_EQ(data::GLO.BROWSEALTOFILA.get(), 14);
}

// The same button gives two answers. Called to select, closing means the choice was cancelled;
// called with no request, closing is the normal end and the choose button is not shown.
TEST_F(FrameWindowTest, TheCloseButtonAnswersByTheRequest) {
  struct Case {
    runtime::Byte request;
    runtime::Byte response;
    bool chooseVisible;
  } cases[] = {{data::SelectRecord, data::RequestCancelled, true},
               {0, data::RequestCompleted, false}};
  for (const Case& c : cases) {
    callWith(c.request, Tab_Prueba_Elegir);
    runtime::WindowSnapshot shown = user_.waitWindow("Prueba del marco");
    // Both request globals are clear by the time the window opens.
    const InitSeen seen = lastInitSeen();
    EXPECT_EQ(seen.request, c.request);
    EXPECT_EQ(seen.globalRequest, 0);
    EXPECT_EQ(seen.globalResponse, 0);
    // A hidden control is still in the snapshot, so the test has to look at visible and not at
    // whether the control is found.
    ASSERT_NE(shown.find("?Select"), nullptr);
    EXPECT_EQ(shown.find("?Select")->visible, c.chooseVisible);
    user_.press("Cancelar");
    user_.waitClosed();
    user_.waitReturn();
    EXPECT_EQ(responseLeft(), c.response) << "request " << int(c.request);
  }
}

// Observed::parentInit answers Fatal in place of the class library's success, so Init stops at its
// first step. Both globals are given values beforehand to show that neither is consumed.
TEST_F(FrameWindowTest, AFailingParentInitLeavesTheRequestAndTouchesNothing) {
  testOptions.parentInitLevel = classlib::Level::Fatal;
  const std::size_t openBefore = data::VENTANASABIERTAS.size();
  clearStatements();
  user_.call([] {
    data::GlobalRequest = data::SelectRecord;
    data::GlobalResponse = data::RequestCompleted;
    Tab_Prueba_Elegir();
  });
  // No window opens, so the test waits for the return and not for a caption.
  user_.waitReturn();
  const InitSeen seen = lastInitSeen();
  EXPECT_EQ(seen.result, classlib::Level::Fatal);
  EXPECT_EQ(seen.globalRequest, data::SelectRecord);
  EXPECT_EQ(seen.globalResponse, data::RequestCompleted);
  // The one read a window makes before its Init is the check for changed
  // parameters.
  std::vector<std::string> sent = statements();
  std::erase_if(sent, [](const std::string& sql) { return sql.find("XPARAMETROS_CAMBIOS") != std::string::npos; });
  EXPECT_TRUE(sent.empty()) << "no connection setting, list format or audit";
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(data::VENTANASABIERTAS.size(), openBefore);
  EXPECT_EQ(procedureDepth(user_), 0) << "the caller's procedure name is current again";
}

// The key names a row that the table does not hold, so the form cannot read the record it should
// change. The person confirms one message, and Init then answers Notify.
TEST_F(FrameWindowTest, AFormWhoseRowIsGoneDoesNotOpenAndLeavesNothingBehind) {
  const std::size_t openBefore = data::VENTANASABIERTAS.size();
  user_.call([] {
    data::TTEL.ID_TIPO_TEL = std::string("NOHAY");
    data::GlobalRequest = data::ChangeRecord;
    Prueba_Ficha();
  });
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(lastInitSeen().result, classlib::Level::Notify);
  // Searches for the bare table name, so neither an insert nor an update of an audit row may
  // appear.
  EXPECT_EQ(indexContaining(statements(), "SEG_AUDITORIA"), -1);
  EXPECT_EQ(data::VENTANASABIERTAS.size(), openBefore);
  EXPECT_EQ(procedureDepth(user_), 0);
  // The form had to open the file to look for the row, and must have closed it again although its
  // window never appeared.
  user_.runOnHost([] { EXPECT_FALSE(data::FileManager::of(data::TAB_TEL_TIPOS).isOpen()); });
}

// Opening the form moves the flag into the window and sets it back to 0, so a form opened
// afterwards is not view-only by accident.
TEST_F(FrameWindowTest, AFormTakesTheViewOnlyFlagOnce) {
  data::SSEC::ViewRecord = 1;
  callWith(data::ViewRecord, Prueba_Ficha);
  user_.waitWindow("Ficha del marco");
  EXPECT_EQ(data::SSEC::ViewRecord.get(), 0);
  onWindow(user_, [](FrameWindowManager& window) {
    EXPECT_EQ(window.viewOnly(), 1);
    // The description gives control 3 as the OK button; viewing replaces it with 0 in this window
    // only.
    EXPECT_EQ(window.OkControl, 0) << "a form opened to view cannot save";
  });
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_EQ(responseLeft(), data::RequestCancelled);
}

// By default opening sends the isolation level first, while completing sends the lock timeout
// first.
TEST_F(FrameWindowTest, CompletionSendsTheSettingsAgainLockTimeoutFirst) {
  user_.call(Prueba_Dialogo);
  runtime::WindowSnapshot shown = user_.waitWindow("Dialogo del marco");
  onWindow(user_, [](FrameWindowManager& window) {
    EXPECT_EQ(window.window().control("?Loc:Nombre").background(),
              FrameWindowManager::kRequiredBackground);
    EXPECT_EQ(window.tabNavigation().INITED, 1) << "the dialog's keyboard-navigation switch is on";
  });
  // Drops the statements of the opening, which hold the same two texts in the other order and
  // would be found first.
  clearStatements();
  // The entry is required, so it is filled before the OK button is pressed.
  user_.type("?Loc:Nombre", "Ana");
  user_.press("&Aceptar");
  user_.waitClosed();
  user_.waitReturn();
  const std::vector<std::string> texts = statements();
  const int lockTimeout = indexOf(texts, kLockTimeout);
  // Needed before the comparison, because a missing statement is -1 and would count as coming
  // first.
  ASSERT_GE(lockTimeout, 0);
  EXPECT_LT(lockTimeout, indexOf(texts, kIsolation));
}

// Both keys do the same thing. The clipboard gets the plain text, and only the message carries the
// remark that it was copied.
TEST_F(FrameWindowTest, ProcedureNameKeysCopyAndShowTheName) {
  const std::string text = "Procedimiento: Tab_Prueba:Elegir - Aplicación: KANTOVA";
  for (const char* key : {"Ctrl+I", "Ctrl+1"}) {
    user_.call(Tab_Prueba_Elegir);
    user_.waitWindow("Prueba del marco");
    user_.key(key);
    runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, text + "|(copiado al portapapeles)") << key;
    EXPECT_EQ(shown.title, "Datos del procedimiento actual");
    EXPECT_EQ(shown.icon, runtime::MessageIcon::Information);
    user_.answer("OK");
    EXPECT_EQ(user_.clipboard(), text);
    user_.press("Cancelar");
    user_.waitReturn();
  }
}

// Ctrl+W opens the customisation editor on a thread of its own; the tests
// that are about the window itself close it and go back to the window.
void closeCustomisationEditor(runtime::ScriptedUser& user) {
  user.waitWindow("Personalización de la Ventana");
  user.press("&Cerrar");
  user.waitWindow("Prueba del marco");
}

// Follows the marker from the last control round to the first and back: from 12, Right goes to 1,
// Left returns to 12, and another Left reaches 11. The marker is a control itself, numbered last +
// 1, and is left out of the round.
TEST_F(FrameWindowTest, TheControlNameMarkerWrapsAroundTheControls) {
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  int last = 0;
  // Selecting the last control first makes it the one Ctrl+W names, so the first step to the right
  // has to wrap.
  onWindow(user_, [&](FrameWindowManager& window) {
    last = window.window().lastControl();
    window.window().select(last);
  });
  user_.key("Ctrl+W");
  closeCustomisationEditor(user_);
  EXPECT_EQ(user_.clipboard(), "?Close");
  runtime::WindowSnapshot shown = user_.current();
  ASSERT_NE(shown.find(last + 1), nullptr) << "the marker follows the last control";
  EXPECT_EQ(shown.find(last + 1)->text, "?Close");

  struct Step {
    const char* key;
    const char* named;
  } steps[] = {{"Ctrl+Shift+Right", "?BROWSE:1"},
               {"Ctrl+Shift+Left", "?Close"},
               {"Ctrl+Shift+Left", "?TTEL:ID_TIPO_TEL"}};
  for (const Step& step : steps) {
    user_.key(step.key);
    // The marker keeps its number on every step; only its text changes, and the clipboard follows
    // it.
    onWindow(user_, [&](FrameWindowManager& window) {
      const FrameWindowManager::ControlMarker& marker = window.controlMarker();
      EXPECT_EQ(marker.marker, last + 1);
      EXPECT_EQ(window.window().control(marker.marker).text(), step.named) << step.key;
    });
    EXPECT_EQ(user_.clipboard(), step.named);
  }

  // A second Ctrl+W replaces the marker rather than adding one.
  user_.key("Ctrl+W");
  closeCustomisationEditor(user_);
  // controlMarker().lastControl stays at the last control of the window proper, not the marker,
  // and this is what keeps the round the same after a second Ctrl+W.
  onWindow(user_, [&](FrameWindowManager& window) {
    EXPECT_EQ(window.window().lastControl(), last + 1);
    EXPECT_EQ(window.controlMarker().lastControl, last);
  });
}

// Changes the settings and accepts, then reopens the window with the other key and cancels. The
// cancelled edits must not reach the globals.
TEST_F(FrameWindowTest, TheTraceSettingsWindowChangesTheTraceSwitches) {
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  user_.key("Ctrl+D");
  user_.waitWindow("Configuración de la Depuración");
  // Already on because SetUp turns the switch on for every test.
  EXPECT_EQ(user_.value("?Loc:ActivarDbg"), "1");
  user_.check("?Loc:Archivo", true);
  user_.type("?Loc:NombreArchivo", "traza-marco.log");
  user_.type("?Loc:CatArchivo", "0");
  user_.check("?Loc:Hora", true);
  user_.press("&Aceptar");
  user_.waitWindow("Prueba del marco");
  EXPECT_EQ(data::GLO.Dbg_Archivo.get(), 1);
  EXPECT_EQ(data::GLO.Dbg_Hora.get(), 1);
  EXPECT_EQ(data::GLO.Dbg_CatArchivo.get(), 0);
  EXPECT_EQ(std::string(runtime::clip(data::GLO.Dbg_NombreArchivo.get())), "traza-marco.log");

  // Opened again it shows them; cancelled, it changes nothing.
  user_.key("Ctrl+2");
  user_.waitWindow("Configuración de la Depuración");
  EXPECT_EQ(user_.value("?Loc:NombreArchivo"), "traza-marco.log");
  EXPECT_EQ(user_.value("?Loc:Archivo"), "1");
  user_.check("?Loc:Archivo", false);
  user_.check("?Loc:ActivarDbg", false);
  user_.press("&Cancelar");
  user_.waitWindow("Prueba del marco");
  EXPECT_EQ(data::GLO.Dbg_Archivo.get(), 1);
  EXPECT_EQ(data::GLO.Dbg_ActivarDbg.get(), 1);
  user_.press("Cancelar");
  user_.waitReturn();
  // SetUp and TearDown do not touch these four settings, so the test puts them back itself;
  // otherwise later tests would trace to the file.
  data::GLO.Dbg_Archivo = 0;
  data::GLO.Dbg_Hora = 0;
  data::GLO.Dbg_CatArchivo = -1;
  data::GLO.Dbg_NombreArchivo = std::string();
}

// The row of the customisation editor's list that shows a control.
int editorRow(runtime::ScriptedUser& user, std::string_view control) {
  // Rows are counted from 1, and column 2 holds the control's name. When the name is absent the
  // failure is recorded and row 1 is returned, so the calling test runs on.
  for (int row = 1; row <= user.rows("?Loc:Controles"); ++row)
    if (user.cell(row, 2, "?Loc:Controles") == control) return row;
  ADD_FAILURE() << control << " is not in the editor's list";
  return 1;
}

// Saves a customisation for everybody and then one for the current user, and reopens the window to
// see them combined. The title comes from the global row, the close button's caption from the
// user's row, and the hidden choose button from the user's row alone.
TEST_F(FrameWindowTest, TheCustomisationEditorChangesWhatTheWindowShowsNextTime) {
  const runtime::Long user = data::Security.userId();
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  user_.key("Ctrl+W");
  user_.waitWindow("Personalización de la Ventana");
  EXPECT_EQ(user_.value("?Loc:Ventana"), "Tab_Prueba:Elegir");
  EXPECT_EQ(user_.value("?Loc:Titulo"), "Prueba del marco");

  // For everybody: a new caption of the window and of its close button.
  user_.type("?Loc:Titulo", "Prueba personalizada");
  // Selecting a row loads that control into the fields below the list, so it must come before they
  // are read or typed into, and each control is saved separately.
  user_.row(editorRow(user_, "?Close"), "?Loc:Controles");
  EXPECT_EQ(user_.value("?Loc:Texto"), "Cancelar");
  user_.type("?Loc:Texto", "Salir ya");
  user_.check("?Loc:FlagModif", true);
  user_.check("?Loc:ModoTodos", true);
  user_.press("&Guardar");

  // For this user only: the choose button hidden, and the close button's
  // caption again, which wins over the global one.
  user_.check("?Loc:Global", false);
  user_.type("?Loc:Usuario", std::to_string(user));
  EXPECT_EQ(user_.value("?Loc:Texto"), "Salir ya") << "a user without a row of its own starts from the global one";
  EXPECT_EQ(user_.value("?Loc:FlagModif"), "0");
  user_.type("?Loc:Texto", "Salir del todo");
  user_.check("?Loc:FlagModif", true);
  user_.press("&Guardar");
  // The editor is still on the user's scope here, so hiding the button does not affect others.
  user_.row(editorRow(user_, "?Select"), "?Loc:Controles");
  user_.check("?Loc:Oculto", true);
  user_.check("?Loc:FlagModif", true);
  user_.press("&Guardar");
  user_.press("&Cerrar");

  // The window already open keeps its old captions, which is why it is still found and closed by
  // them; the changes show from the next opening on.
  user_.waitWindow("Prueba del marco");
  user_.press("Cancelar");
  user_.waitReturn();

  user_.call(Tab_Prueba_Elegir);
  runtime::WindowSnapshot shown = user_.waitWindow("Prueba personalizada");
  ASSERT_NE(shown.find("?Close"), nullptr);
  EXPECT_EQ(shown.find("?Close")->text, "Salir del todo");
  ASSERT_NE(shown.find("?Select"), nullptr);
  EXPECT_FALSE(shown.find("?Select")->visible);
  user_.press("Salir del todo");
  user_.waitReturn();
  EXPECT_TRUE(user_.errors().empty());

  // The global row holds the everybody's caption.
  const db::QueryResult global = db::ThreadConnection::get().query(
      "SELECT Texto, Flag_Modif, Modo_Todos FROM xVentanas_Items WHERE Id_Ventana = 'Tab_Prueba:Elegir' AND "
      "Nombre = '?Close'");
  // Guards the indexing below, and shows that saving for one user did not add a second global row
  // for the button.
  ASSERT_EQ(global.rows.size(), 1u);
  EXPECT_EQ(global.rows[0][0], "Salir ya");
  EXPECT_EQ(global.rows[0][1], "1");
  EXPECT_EQ(global.rows[0][2], "1");
}

// With a hook installed the keys call it and no settings window opens, so two keys in a row give a
// count of 2.
TEST_F(FrameWindowTest, TraceSettingsKeysOpenTheTraceSettings) {
  std::atomic<int> opened{0};
  // The hook holds a reference to the local counter, so it must be removed before the test ends,
  // and the counter is atomic because the window's thread raises it.
  data::setDebugConfigHook([&] { ++opened; });
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  user_.key("Ctrl+D");
  user_.key("Ctrl+2");
  user_.press("Cancelar");
  user_.waitReturn();
  data::setDebugConfigHook({});
  EXPECT_EQ(opened.load(), 2);
}

// A stand-in for the open-windows window: counts the refresh events (522)
// that reach its thread.
std::atomic<int> refreshes{0};
const runtime::WindowDescription kListener{.caption = "Ventanas abiertas",
                                           .procedure = "Prueba:Ventanas"};

// Runs until its window is closed and counts nothing but Notify events.
void listen() {
  runtime::Window window(kListener);
  window.run([](const runtime::Event& event) {
    if (event.code == runtime::EventCode::Notify) ++refreshes;
  });
}

// Opens a listener, the list and a dialog on three threads, and follows which thread is recorded
// as current as each one comes to the front.
TEST_F(FrameWindowTest, GainingFocusNamesTheThreadAndTellsTheWindowLists) {
  // The counter outlives the test, so it starts again from 0 here.
  refreshes = 0;
  const int listener = user_.start(listen);
  user_.waitWindow("Ventanas abiertas");
  // Tells the windows which thread to notify. SetUp leaves 0 there, so without this line the
  // listener would not be known to them.
  data::GLO.VENTANAS_AB_THREAD = listener;

  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  EXPECT_EQ(data::GLO.VENTANAS_AB_ACTUAL.get(), 1);
  EXPECT_GE(refreshes.load(), 1);

  const int second = user_.start(Prueba_Dialogo);
  user_.waitWindow("Dialogo del marco");
  EXPECT_EQ(data::GLO.VENTANAS_AB_ACTUAL.get(), second);

  // Another thread posting 518 brings the list back to the front.
  const int before = refreshes.load();
  runtime::Threads::post(1, runtime::EventCode::GainFocus);
  // Posting only queues the event, so the test waits until the threads are quiet before it reads
  // what the event changed.
  ASSERT_TRUE(runtime::Runtime::waitQuiet(runtime::kExpectedWait));
  EXPECT_EQ(data::GLO.VENTANAS_AB_ACTUAL.get(), 1);
  EXPECT_GT(refreshes.load(), before);
  EXPECT_EQ(runtime::Runtime::currentWindow()->caption, "Prueba del marco");
}

// The format's number is the tab's: tab 3 loads "Formato3", although the sort order of the first
// tab was added last in setupList.
TEST_F(FrameWindowTest, EachTabLoadsItsOwnListFormat) {
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  // If no window is open the name stays empty, and the comparison fails instead of reading a stale
  // one.
  auto loaded = [&] {
    std::string name;
    onWindow(user_, [&](FrameWindowManager& window) { name = window.listFormats().currentName(); });
    return name;
  };
  EXPECT_EQ(loaded(), "Formato1");
  user_.tab(3);
  EXPECT_EQ(loaded(), "Formato3");
  user_.tab(1);
  EXPECT_EQ(loaded(), "Formato1");

  // Tab 1 is already current, so selecting it again must send no statement that touches the format
  // table.
  clearStatements();
  user_.tab(1);
  EXPECT_EQ(indexContaining(statements(), "XLISTAS_FORMATOS"), -1)
      << "the current tab loads nothing";
}

// A window that asks for it sends the lock timeout first at opening.
TEST_F(FrameWindowTest, TheLockTimeoutMayComeBeforeTheIsolationLevel) {
  testOptions.lockTimeoutFirst = true;
  user_.call(Tab_Prueba_Elegir);
  user_.waitWindow("Prueba del marco");
  const std::vector<std::string> texts = statements();
  const int lockTimeout = indexOf(texts, kLockTimeout);
  ASSERT_GE(lockTimeout, 0);
  EXPECT_LT(lockTimeout, indexOf(texts, kIsolation));
  user_.press("Cancelar");
  user_.waitReturn();
}

// Runs the list without its choose button first and with it second. Each round opens a new window,
// because the option is read when the window is constructed.
TEST_F(FrameWindowTest, TheRightClickOffersTheListFormatItemsOnce) {
  for (bool withChooseButton : {false, true}) {
    testOptions.noSelectButton = !withChooseButton;
    user_.call(Tab_Prueba_Elegir);
    user_.waitWindow("Prueba del marco");
    user_.row(1);
    clearStatements();
    // The answer is queued before the right click, because the popup asks for it while the key is
    // still being handled.
    user_.queuePopup("Guardar formato actual");
    user_.key("MouseRight");
    EXPECT_GE(indexContaining(statements(), "XLISTAS_FORMATOS"), 0)
        << "the manager saved the format";
    onWindow(user_, [&](FrameWindowManager& window) {
      EXPECT_EQ(window.listFormats().currentName(), "Formato1");
    });
    user_.press("Cancelar");
    user_.waitReturn();
    EXPECT_TRUE(user_.errors().empty()) << withChooseButton;
  }
}

// The sample scenario of examples/, played as the host plays it, with the
// sample window's export.
TEST(FrameScenarioTest, TheSampleWindowOpensAndCloses) {
  // A plain TEST gets none of the fixture's set-up, so it prepares the tables itself, which costs
  // nothing if a suite has done so already. The parameters come second because they are stored in
  // one of those tables.
  prepareFrameDatabase();
  resetFrameParameters();
  runtime::ExportTable exports;
  registerFrameSampleWindow(exports);
  runtime::ScenarioOptions options;
  // Options keeps only a pointer, so exports has to stay alive until the scenario has been played.
  options.exports = &exports;
  std::ostringstream transcript;
  // Any status but 0 is a failure, and the transcript is then printed to show how far the scenario
  // got.
  const int status = runtime::runScenario(KANTOVA_EXAMPLES "/frame.scn", transcript, options);
  EXPECT_EQ(status, 0) << transcript.str();
}

}  // namespace
}  // namespace kantova::frame::testing
