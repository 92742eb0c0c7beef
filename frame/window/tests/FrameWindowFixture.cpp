/*
 * Builds three small windows, a list, a dialog and a form, over the phone-type table, and supplies
 * the database, parameters and trace that the tests run them with. Each window pairs a static
 * description with a thin FrameWindowManager subclass, and the Observed wrapper around it records
 * the request globals and publishes the open window. The procedures create the window as a local
 * and hand it to runFrameProcedure, so the test options must be set before the call. Windows run
 * on the scripted user's threads while the test reads from its own, so what they share is held in
 * atomics or behind a mutex.
 */
#include "frame/window/tests/FrameWindowFixture.h"

#include <unistd.h>

#include <filesystem>
#include <mutex>

#include "dictionary/frame/HelperFiles.h"
#include "frame/services/DbgLog.h"
#include "dictionary/frame/FrameFiles.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameBrowse.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/EntryLocatorClass.h"
#include "platform/classlib/core/FilterLocatorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/DataTestDatabase.h"
#include "dictionary/pickers/PickerFiles.h"
#include "dictionary/pickers/TabTelTiposRecord.h"
#include "platform/data/lib/DataLibFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/view/View.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame::testing {

using runtime::Byte;
using runtime::ControlKind;
using runtime::QueueFieldKind;

TestWindowOptions testOptions;

namespace {

// Guards seen, which Init writes on the window's thread and lastInitSeen copies on the test's.
std::mutex seenMutex;
InitSeen seen;
std::atomic<FrameWindowManager*> openWindow{nullptr};

std::mutex traceMutex;
std::vector<TraceLine> traceLines;

// Both stay empty until prepareFrameDatabase has run; the clean-up at program end takes an empty
// workingFolder to mean there is nothing to undo.
std::filesystem::path previousFolder;
std::filesystem::path workingFolder;

// Controls are numbered in the order they are declared, a container before its children: the sheet
// is 3, its first tab 4, that tab's prompt 5 and entry 6. Inserting a control shifts all later
// numbers, so the numbers in listFrame and setupList must then change too.
const runtime::WindowDescription kListWindow{
    .resourceKey = "KANTOVA$PRUEBA",
    .name = "P1$QUICKWINDOW",
    .caption = "Prueba del marco",
    .procedure = "Tab_Prueba:Elegir",
    .at = {.width = 200, .height = 150},
    .controls = {
        {.kind = ControlKind::List,
         .use = "?BROWSE:1",
         .format = "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@"},
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir"},
        {.kind = ControlKind::Sheet,
         .use = "?CurrentTab",
         .children = {{.kind = ControlKind::Tab,
                       .text = "Por Descripción",
                       .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                    {.kind = ControlKind::Entry,
                                     .use = "?TTEL:DESCRIPCION",
                                     .picture = "@s50"}}},
                      {.kind = ControlKind::Tab,
                       .text = "(+)",
                       .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"},
                                    {.kind = ControlKind::Entry,
                                     .use = "?TTEL:DESCRIPCION",
                                     .field = "TTEL:DESCRIPCION",
                                     .picture = "@s50"}}},
                      {.kind = ControlKind::Tab,
                       .text = "Por Código",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?TTEL:ID_TIPO_TEL",
                                     .picture = "@s10",
                                     .tip = "Nro Tipo Telefono"}}}}},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
    }};

// Without select the choose control is 0, meaning none. The button itself stays in kListWindow, so
// the close button is still 12 and the sheet still 3.
FrameDescription listFrame(bool select, bool lockTimeoutFirst = false) {
  return FrameDescription{
      .procedure = "Tab_Prueba:Elegir",
      .window = &kListWindow,
      .primary = &data::TAB_TEL_TIPOS,
      .kind = FrameKind::List,
      .lockTimeoutFirst = lockTimeoutFirst,
      .selectControl = select ? 2 : 0,
      .closeControl = 12,
      .sortSheet = 3,
      .listLeadingFields = 2,
  };
}
const FrameDescription kListFrame = listFrame(true);
const FrameDescription kListFrameLockFirst = listFrame(true, true);
const FrameDescription kListFrameNoSelect = listFrame(false);

const runtime::WindowDescription kDialogWindow{
    .resourceKey = "KANTOVA$PRUEBA",
    .name = "P2$QUICKWINDOW",
    .caption = "Dialogo del marco",
    .procedure = "Prueba:Dialogo",
    .controls = {
        {.kind = ControlKind::Prompt, .text = "Nombre:"},
        {.kind = ControlKind::Entry, .use = "?Loc:Nombre", .picture = "@s20", .required = true},
        {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar"},
        {.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
    }};

// The prompt counts as control 1, which makes the entry 2, the OK button 3 and the close button 4.
const FrameDescription kDialogFrame{
    .procedure = "Prueba:Dialogo",
    .window = &kDialogWindow,
    .primary = &data::TAB_TEL_TIPOS,
    .kind = FrameKind::Dialog,
    .keyboardNavigation = 1,
    .closeControl = 4,
    .okControl = 3,
};

const runtime::WindowDescription kFormWindow{
    .resourceKey = "KANTOVA$PRUEBA",
    .name = "P3$QUICKWINDOW",
    .caption = "Ficha del marco",
    .procedure = "Prueba:Ficha",
    .controls = {
        {.kind = ControlKind::Entry,
         .use = "?TTEL:ID_TIPO_TEL",
         .picture = "@s10",
         .required = true},
        {.kind = ControlKind::Entry, .use = "?TTEL:DESCRIPCION", .picture = "@s50"},
        {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar"},
        {.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
    }};

// This window has no prompts, but its two entries take numbers 1 and 2, so the buttons are again 3
// and 4.
const FrameDescription kFormFrame{
    .procedure = "Prueba:Ficha",
    .window = &kFormWindow,
    .primary = &data::TAB_TEL_TIPOS,
    .kind = FrameKind::Form,
    .keyboardNavigation = 1,
    .listArrows = 1,
    .closeControl = 4,
    .okControl = 3,
};

// Each thread gets a view of its own, built on the first call there. List windows opened one after
// another on the same thread share it, and the reference must not be used from another thread.
data::View& phoneView() {
  thread_local data::View view(data::TAB_TEL_TIPOS);
  return view;
}

// Records what the request globals hold when Init ends.
template <typename Base>
class Observed : public Base {
 public:
  using Base::Base;

  // Records the globals after the base Init has finished, whatever level it answers, so a test can
  // also see what a refused opening left behind.
  Byte Init() override {
    const Byte result = Base::Init();
    std::lock_guard lock(seenMutex);
    seen = InitSeen{result, data::GlobalRequest, data::GlobalResponse, this->Request};
    // Only a window whose Init succeeded is published; after a failure openTestWindow does not
    // hand out this one.
    if (result == 0) openWindow = this;
    return result;
  }
  // The pointer is withdrawn before the base tears the window down, so a task that asks for it
  // from then on gets null instead of a half-closed window.
  Byte Kill() override {
    openWindow = nullptr;
    return Base::Kill();
  }

 protected:
  // The real parentInit still runs, and a failure of its own wins. Only when it answers 0 does the
  // test's level replace it, so with the default of 0 nothing changes.
  Byte parentInit() override {
    const Byte level = Base::parentInit();
    return level != 0 ? level : testOptions.parentInitLevel;
  }
};

class ListWindow : public FrameWindowManager {
 public:
  // The options are read here, once per window. noSelectButton is tested first, so with both
  // options set the list runs without its choose button and lockTimeoutFirst has no effect.
  ListWindow()
      : FrameWindowManager(testOptions.noSelectButton     ? kListFrameNoSelect
                           : testOptions.lockTimeoutFirst ? kListFrameLockFirst
                                                          : kListFrame) {
    attachList(browse_, queue_, phoneView());
  }

 protected:
  // Each locator is added straight after the sort order it goes with, so the calls must stay in
  // pairs. The two description orders use the same key and the same locator class, and FloatRight
  // is what sets contains_ apart from start_. The first tab's order is added last.
  void setupList() override {
    browse_.AddSortOrder(data::TTEL.PORDESCRIP);
    contains_.Init(6, data::TTEL.DESCRIPCION, true, browse_);
    contains_.FloatRight = true;
    browse_.AddLocator(contains_);
    browse_.AddSortOrder(data::TTEL.PORID);
    code_.Init(11, data::TTEL.ID_TIPO_TEL, true, browse_);
    browse_.AddLocator(code_);
    browse_.AddSortOrder(data::TTEL.PORDESCRIP);
    start_.Init(6, data::TTEL.DESCRIPCION, true, browse_);
    browse_.AddLocator(start_);
    browse_.AddField(data::TTEL.ID_TIPO_TEL, "ID_TIPO_TEL");
    browse_.AddField(data::TTEL.DESCRIPCION, "DESCRIPCION");
  }

 private:
  // The first two names are those passed to AddField, and the lengths 10 and 50 match the @s10 and
  // @s50 pictures of the list's columns.
  runtime::Queue queue_{{{"ID_TIPO_TEL", QueueFieldKind::Text, 10},
                         {"DESCRIPCION", QueueFieldKind::Text, 50},
                         {"ViewPosition", QueueFieldKind::Text}}};
  FrameBrowse browse_;
  classlib::FilterLocatorClass start_;
  classlib::FilterLocatorClass contains_;
  classlib::EntryLocatorClass code_;
};

class DialogWindow : public FrameWindowManager {
 public:
  DialogWindow() : FrameWindowManager(kDialogFrame) {}
};

class FormWindow : public FrameWindowManager {
 public:
  FormWindow() : FrameWindowManager(kFormFrame) {}
};

// Runs on whichever thread writes the trace line. Trailing carriage returns and line feeds are
// removed in any order, so "x\r\n" is kept as "x" and tests can compare whole lines.
void captureTrace(std::string_view line) {
  // A thread without an open connection counts as 0 statements. The count is taken before the
  // lock, so the lock covers only the append.
  std::size_t statements =
      db::ThreadConnection::isOpen() ? db::ThreadConnection::get().statementLog().size() : 0;
  std::string text(runtime::clip(line));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  std::lock_guard lock(traceMutex);
  traceLines.push_back(TraceLine{std::move(text), statements});
}

}  // namespace

// The window lives on this function's stack, so each call starts from a fresh object and the
// pointer from openTestWindow is good only until the procedure ends.
void Tab_Prueba_Elegir() {
  Observed<ListWindow> window;
  runFrameProcedure(window);
}

void Prueba_Dialogo() {
  Observed<DialogWindow> window;
  runFrameProcedure(window);
}

void Prueba_Ficha() {
  Observed<FormWindow> window;
  runFrameProcedure(window);
}

InitSeen lastInitSeen() {
  std::lock_guard lock(seenMutex);
  return seen;
}

// There is one slot for all test windows: a later successful Init replaces the pointer, and the
// Kill of any of them empties it. With two windows open it therefore names the last one opened,
// not necessarily the one in front.
FrameWindowManager* openTestWindow() { return openWindow.load(); }

// Safe to call from every suite, since the body runs once per program. The files are registered
// before createAll so that their tables exist when the demo data is loaded.
void prepareFrameDatabase() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    data::registerDataLibFiles();
    classlib::registerListFormatFile();
    registerFrameFiles();
    registerHelperFiles();
    // The test windows list the phone types.
    pickers::registerPickerFiles();
    db::Connection connection = data::DataTestDatabase::shared().connect();
    data::SchemaCreator::createAll(connection);
    pickers::loadPickerDemoData(connection);
    // The list formats fall back to ".\Ventanas.cfg" in the working folder.
    previousFolder = std::filesystem::current_path();
    // The process id keeps test programs that run at the same time apart: process 4321 works in
    // "kantova-frame-window-4321".
    workingFolder = std::filesystem::temp_directory_path() /
                    ("kantova-frame-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(workingFolder);
    std::filesystem::current_path(workingFolder);
  });
}

// The stored rows and the copy held by XPARAM are both emptied, so no value of an earlier test
// survives in either. The tables must exist already, so prepareFrameDatabase comes first.
void resetFrameParameters() {
  db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS");
  XPARAM.clear();
  XPARAM.setInteractive(false);
  FrameWindowTest::setParameter("Idioma", "INTEGER", "0");
  FrameWindowTest::setParameter("LockTimeOut", "DECIMAL", "0");
  FrameWindowTest::setParameter("Browse_Alto_Fila", "INTEGER", "0");
}

void FrameWindowTest::SetUpTestSuite() { prepareFrameDatabase(); }

namespace {
// The working folder goes when the program ends, after every suite.
struct WorkingFolderRemoval {
  // Declared after the two paths in this file, so it is destroyed before them and can still read
  // them. It leaves the folder before removing it, and uses the error_code overloads so that a
  // failure to do either does not throw out of a destructor.
  ~WorkingFolderRemoval() {
    if (workingFolder.empty()) return;
    std::error_code ignored;
    std::filesystem::current_path(previousFolder, ignored);
    std::filesystem::remove_all(workingFolder, ignored);
  }
} workingFolderRemoval;
}  // namespace

// Starts each test from known options, tables, globals and trace. The capture is installed last,
// after the old lines are cleared, so the first line a test sees was written after this set-up.
void FrameWindowTest::SetUp() {
  testOptions = {};
  // Ctrl+W records the window in the customisation tables, whose rows
  // would change what the next test's window shows and traces.
  for (const char* table :
       {"XLISTAS_FORMATOS", "xVentanas_Items_Users", "xVentanas_Items", "xVentanas"})
    db::ThreadConnection::get().execute(std::string("DELETE FROM ") + table);
  resetFrameParameters();
  data::GLO.MotorDB = std::string("FIREBIRD");
  data::GLO.VENTANAS_AB_THREAD = 0;
  data::GLO.NAVEGACION_THREAD = 0;
  data::GLO.VENTANAS_AB_ACTUAL = 0;
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  {
    std::lock_guard lock(traceMutex);
    traceLines.clear();
  }
  setDebugOutput(captureTrace);
}

// The capture is removed before the switches go off, so nothing written between tests reaches
// traceLines.
void FrameWindowTest::TearDown() {
  setDebugOutput({});
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
}

// Replaces by deleting the row, forgetting the loaded copy, inserting and loading again. Only
// DECIMAL values are parsed; other types are handed over as text, so INTEGER "14" goes in as the
// string. A failed ASSERT ends this function only, and the caller carries on.
void FrameWindowTest::setParameter(const std::string& name, const std::string& type,
                                   const std::string& value) {
  const std::string key = parameterKey(name);
  db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = '" + key + "'");
  XPARAM.clear();
  runtime::Value typed =
      type == "DECIMAL" ? runtime::Value(runtime::Decimal::fromText(value)) : runtime::Value(value);
  ASSERT_EQ(XPARAM.Insert(name, type, "prueba", typed), 0) << name;
  ASSERT_EQ(XPARAM.Load(), 0);
}

// The log is read on thread 1, where the windows send their statements. The task fills a local by
// reference, so this relies on runOnHost returning only once the task is done.
std::vector<std::string> FrameWindowTest::statements() {
  std::vector<std::string> texts;
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
      texts.push_back(entry.callerSql);
  });
  return texts;
}

// Positions start again from 0 afterwards, so indexes found before a clear must not be compared
// with later ones.
void FrameWindowTest::clearStatements() {
  user_.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
}

std::vector<TraceLine> FrameWindowTest::trace() const {
  std::lock_guard lock(traceMutex);
  return traceLines;
}

// Compares the whole text, while indexContaining accepts a part of it.
int FrameWindowTest::indexOf(const std::vector<std::string>& texts, const std::string& text,
                             int from) {
  for (int i = from; i < static_cast<int>(texts.size()); ++i)
    if (texts[i] == text) return i;
  // As -1 is smaller than any real position, a check that one statement comes before another
  // passes when the first is missing. Tests must first make sure that it was found.
  return -1;
}

int FrameWindowTest::indexContaining(const std::vector<std::string>& texts, const std::string& part,
                                     int from) {
  for (int i = from; i < static_cast<int>(texts.size()); ++i)
    if (texts[i].find(part) != std::string::npos) return i;
  return -1;
}

// The request is set inside the task, so it is set on the thread that runs the procedure. The
// response is stored only when the procedure returns, so responseLeft means something only after
// waitReturn.
void FrameWindowTest::callWith(Byte request, std::function<void()> procedure) {
  user_.call([this, request, procedure = std::move(procedure)] {
    data::GlobalRequest = request;
    procedure();
    response_ = data::GlobalResponse;
  });
}

}  // namespace kantova::frame::testing
