#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/frame/SegUserInGroupRecord.h"
#include "frame/helpers/XVentanas.h"
#include "dictionary/frame/XVentanasItemsRecord.h"
#include "dictionary/frame/XVentanasItemsUsersRecord.h"
#include "dictionary/frame/XVentanasRecord.h"
#include "frame/helpers/tests/HelperTestSupport.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {
namespace {

using data::FileManager;
using runtime::ControlKind;
using runtime::ScriptedUser;

constexpr runtime::Long kUser = 5;
constexpr const char* kWindowId = "Clientes:Ficha";

// What one customisation row sets; the flags apply for every mode unless said.
struct CustomisationRow {
  std::string text;
  std::string value;
  runtime::Byte hidden = 0;
  runtime::Byte required = 0;
  runtime::Byte disabled = 0;
  runtime::Byte modif = 1;
  runtime::Byte modifPos = 0;
  runtime::Byte allModes = 1;
  runtime::Byte changeMode = 0;
  runtime::Rect at{};
  std::string justification;
};

template <class R>
void fill(R& record, const CustomisationRow& row) {
  record.Texto = row.text;
  record.Valor_Defecto = row.value;
  record.Oculto = row.hidden;
  record.Requerido = row.required;
  record.Deshabilitado = row.disabled;
  record.Flag_Modif = row.modif;
  record.Flag_Modif_Pos = row.modifPos;
  record.Modo_Todos = row.allModes;
  record.Modo_Cambio = row.changeMode;
  record.X = row.at.x;
  record.Y = row.at.y;
  record.Ancho = row.at.width;
  record.Alto = row.at.height;
  record.Justificacion = row.justification;
}

void addWindow(const std::string& id, const std::string& title) {
  FileManager& file = FileManager::of(XVENTANAS);
  file.clearBuffer();
  XVN.Id_Ventana = id;
  XVN.Titulo = title;
  ASSERT_EQ(file.insert(), data::ErrorCode::NoError);
}

void addGlobal(const std::string& id, const std::string& control, const CustomisationRow& row) {
  FileManager& file = FileManager::of(XVENTANAS_ITEMS);
  file.clearBuffer();
  XVNI.Id_Ventana = id;
  XVNI.Nombre = control;
  fill(XVNI, row);
  ASSERT_EQ(file.insert(), data::ErrorCode::NoError);
}

void addFor(const std::string& id, runtime::Long userOrGroup, const std::string& control, const CustomisationRow& row) {
  FileManager& file = FileManager::of(XVENTANAS_ITEMS_USERS);
  file.clearBuffer();
  XVNIU.Id_Ventana = id;
  XVNIU.Id_Usuario = static_cast<runtime::Short>(userOrGroup);
  XVNIU.Nombre = control;
  fill(XVNIU, row);
  ASSERT_EQ(file.insert(), data::ErrorCode::NoError);
}

// The variables the form's entries show.
std::string clientName;
std::string clientCode;

runtime::WindowDescription formWindow(const std::string& procedure) {
  return runtime::WindowDescription{
      .caption = "Ficha de Cliente",
      .procedure = procedure,
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?CLI:NOMBRE:Prompt", .text = "Nombre:"},
          {.kind = ControlKind::Entry, .use = "?CLI:NOMBRE", .text = "Nombre", .at = {40, 4, 80, 10}},
          {.kind = ControlKind::Entry, .use = "?CLI:CODIGO", .text = "Código", .at = {40, 20, 30, 10}},
          {.kind = ControlKind::Entry, .use = "?CLI:DOMICILIO", .text = "Domicilio", .at = {40, 36, 80, 10}},
          {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar"},
      }};
}

// Opens the form with its customisation applied for a request mode, on
// thread 1, and waits for it.
void openForm(ScriptedUser& user, const std::string& id, runtime::Byte mode,
              const std::string& procedure = "Prueba:Ficha") {
  user.call([id, mode, procedure] {
    testing::runHarness(formWindow(procedure),
                        {.navigation = false, .afterOpen = [&](runtime::Window& window) {
                           runtime::bindControl(window, "?CLI:NOMBRE", runtime::bindText(clientName));
                           runtime::bindControl(window, "?CLI:CODIGO", runtime::bindText(clientCode));
                           XVentanas_Apply(window, id, mode, window.firstControl(), window.lastControl());
                         }});
  });
  user.waitWindow(procedure);
}

void closeForm(ScriptedUser& user) {
  user.press("?Cerrar");
  user.waitReturn();
}

class XVentanasTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { testing::prepareDatabase(); }
  void SetUp() override {
    for (const data::FileDecl* file : {&XVENTANAS, &XVENTANAS_ITEMS, &XVENTANAS_ITEMS_USERS})
      FileManager::of(*file).useFile();
    for (const char* table : {"xVentanas", "xVentanas_Items", "xVentanas_Items_Users", "Seg_UserInGroup"})
      testing::execute(std::string("DELETE FROM ") + table);
    data::Security.setUser(kUser, "ana");
    for (runtime::Long group : {3, 7})
      testing::execute("INSERT INTO Seg_UserInGroup (UserNo, UGrpNo) VALUES (5, " + std::to_string(group) + ")");
    clientName = "Ana";
    clientCode = "A1";
  }
  void TearDown() override { data::Security.setUser(-1, {}); }
};

TEST_F(XVentanasTest, TheUserOverridesTheGroupsWhichOverrideTheGlobalRow) {
  addWindow(kWindowId, "Ficha Personalizada");
  addGlobal(kWindowId, "?CLI:NOMBRE", {.text = "Global"});
  addFor(kWindowId, 3, "?CLI:NOMBRE", {.text = "Grupo 3"});
  addFor(kWindowId, 7, "?CLI:NOMBRE", {.text = "Grupo 7", .hidden = 1});
  addFor(kWindowId, kUser, "?CLI:NOMBRE", {.text = "Usuario", .required = 1});
  addGlobal(kWindowId, "?CLI:CODIGO", {.text = "Global", .disabled = 1});
  addFor(kWindowId, 7, "?CLI:CODIGO", {.text = "Grupo 7", .disabled = 1});
  addFor(kWindowId, 9, "?CLI:CODIGO", {.text = "Otro grupo"});
  addGlobal(kWindowId, "?CLI:DOMICILIO", {.text = "Global"});

  // Every step goes to the trace; here to the system debug output.
  std::mutex mutex;
  std::vector<std::string> trace;
  DebugOutput previous = setDebugOutput([&](std::string_view line) {
    std::lock_guard lock(mutex);
    trace.emplace_back(line);
  });
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  ScriptedUser user;
  openForm(user, kWindowId, 2);
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  setDebugOutput(previous);
  auto traced = [&](const std::string& line) {
    std::lock_guard lock(mutex);
    return std::find(trace.begin(), trace.end(), line + "\r\n") != trace.end();
  };
  EXPECT_TRUE(traced("se cargaron 3 controles para modificar del tipo globales."));
  EXPECT_TRUE(traced("Se va a modificar el control: ?CLI:NOMBRE id:2"));
  EXPECT_TRUE(traced("Buscando modificaciones del usuario: 5 por el grupo: 7"));
  EXPECT_TRUE(traced("Se encontro una modificación por grupo."));
  EXPECT_TRUE(traced("Se encontro una modificación por usuario."));

  runtime::WindowSnapshot form = user.current();
  EXPECT_EQ(form.caption, "Ficha Personalizada");
  const runtime::ControlSnapshot* nombreEntry = form.find("?CLI:NOMBRE");
  EXPECT_EQ(nombreEntry->text, "Usuario");
  EXPECT_TRUE(nombreEntry->required);
  EXPECT_TRUE(nombreEntry->visible) << "the user row shows what group 7 hid";
  EXPECT_EQ(form.find("?CLI:CODIGO")->text, "Grupo 7");
  EXPECT_FALSE(form.find("?CLI:CODIGO")->enabled);
  EXPECT_EQ(form.find("?CLI:DOMICILIO")->text, "Global");
  closeForm(user);
}

TEST_F(XVentanasTest, ModeFlagsOfGlobalRowsAndPositionsInEveryMode) {
  addWindow(kWindowId, "Ficha");
  addGlobal(kWindowId, "?CLI:NOMBRE",
            {.text = "Solo al modificar", .hidden = 1, .modifPos = 1, .allModes = 0, .changeMode = 1,
             .at = {10, 50, 120, 12}, .justification = "R"});
  addFor(kWindowId, kUser, "?CLI:CODIGO", {.text = "Siempre", .allModes = 0});

  struct ModeCase {
    runtime::Byte mode;
    bool hidden;
  };
  for (ModeCase c : {ModeCase{2, true}, ModeCase{1, false}, ModeCase{6, false}}) {
    ScriptedUser user;
    openForm(user, kWindowId, c.mode);
    runtime::WindowSnapshot form = user.current();
    EXPECT_EQ(!form.find("?CLI:NOMBRE")->visible, c.hidden) << "mode " << int(c.mode);
    EXPECT_EQ(form.find("?CLI:CODIGO")->text, "Siempre") << "a user row applies in mode " << int(c.mode);
    runtime::Rect at;
    runtime::Justification justification{};
    user.runOnHost([&] {
      const runtime::Control& control = testing::harnessWindow().control("?CLI:NOMBRE");
      at = control.at();
      justification = control.justification();
    });
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(at.y, 50);
    EXPECT_EQ(at.width, 120);
    EXPECT_EQ(at.height, 12);
    EXPECT_EQ(justification, runtime::Justification::Right);
    closeForm(user);
  }
}

TEST_F(XVentanasTest, DefaultValuesOnInsert) {
  addWindow(kWindowId, "Ficha");
  addGlobal(kWindowId, "?CLI:NOMBRE", {.text = "Nombre", .value = ""});
  addGlobal(kWindowId, "?CLI:CODIGO", {.text = "Código", .value = ""});
  addFor(kWindowId, 3, "?CLI:CODIGO", {.text = "Código", .value = ""});
  addGlobal(kWindowId, "?CLI:DOMICILIO", {.text = "Domicilio", .value = "Sin domicilio"});

  {
    ScriptedUser user;
    openForm(user, kWindowId, 1);
    EXPECT_EQ(user.value("?CLI:NOMBRE"), "Ana") << "a blank global default leaves the value";
    EXPECT_EQ(user.value("?CLI:DOMICILIO"), "Sin domicilio");
    closeForm(user);
  }
  EXPECT_EQ(clientName, "Ana");
  EXPECT_EQ(clientCode, "") << "a blank group default blanks the variable";

  clientCode = "A1";
  ScriptedUser user;
  openForm(user, kWindowId, 2);
  EXPECT_EQ(user.value("?CLI:DOMICILIO"), "") << "defaults apply on insert only";
  closeForm(user);
  EXPECT_EQ(clientCode, "A1");
}

TEST_F(XVentanasTest, AWindowWithoutItsRowIsLeftAsDesigned) {
  addGlobal(kWindowId, "?CLI:NOMBRE", {.text = "Global", .hidden = 1});
  ScriptedUser user;
  openForm(user, kWindowId, 2);
  runtime::WindowSnapshot form = user.current();
  EXPECT_EQ(form.caption, "Ficha de Cliente");
  EXPECT_EQ(form.find("?CLI:NOMBRE")->text, "Nombre");
  EXPECT_TRUE(form.find("?CLI:NOMBRE")->visible);
  closeForm(user);
}

TEST_F(XVentanasTest, RowsAreKeyedOnTheWindowIdGivenEvenWithQuotes) {
  // The procedure's own name differs from the id passed: the rows of the id
  // are the ones that apply, and a quote in it reaches the engine as data.
  const std::string id = "O'Higgins:Ficha";
  addWindow(id, "Con comilla");
  addFor(id, kUser, "?CLI:NOMBRE", {.text = "Del usuario"});
  addFor("Prueba:Ficha", kUser, "?CLI:CODIGO", {.text = "De otra ventana"});
  ScriptedUser user;
  openForm(user, id, 2);
  runtime::WindowSnapshot form = user.current();
  EXPECT_EQ(form.caption, "Con comilla");
  EXPECT_EQ(form.find("?CLI:NOMBRE")->text, "Del usuario");
  EXPECT_EQ(form.find("?CLI:CODIGO")->text, "Código");
  closeForm(user);
}

TEST_F(XVentanasTest, CaptureRecordsNewControlsOnlyAndOpensTheEditor) {
  std::mutex mutex;
  std::vector<std::string> edited;
  data::setWindowConfigHook([&](std::string_view id) {
    std::lock_guard lock(mutex);
    edited.emplace_back(id);
  });
  auto editedIds = [&] {
    runtime::eventually([&] {
      std::lock_guard lock(mutex);
      return !edited.empty();
    });
    std::lock_guard lock(mutex);
    return edited;
  };
  addGlobal(kWindowId, "?CLI:NOMBRE", {.text = "Ya personalizado", .modif = 0, .allModes = 0});

  bool captured = false;
  ScriptedUser user;
  user.call([&] {
    runtime::Window window(formWindow("Prueba:Ficha"));
    window.control("?CLI:CODIGO").setRequired(true);
    captured = XVentanas_Capture(window, kWindowId);
  });
  user.waitReturn();
  EXPECT_TRUE(captured);
  EXPECT_EQ(editedIds(), std::vector<std::string>{kWindowId});

  FileManager& windows = FileManager::of(XVENTANAS);
  XVN.Id_Ventana = kWindowId;
  ASSERT_EQ(windows.tryFetch(XVN.PORID), data::ErrorCode::NoError);
  EXPECT_EQ(XVN.Titulo.get(), "Ficha de Cliente");

  FileManager& items = FileManager::of(XVENTANAS_ITEMS);
  XVNI.Id_Ventana = kWindowId;
  XVNI.Nombre = "?CLI:NOMBRE";
  ASSERT_EQ(items.tryFetch(XVNI.PORID), data::ErrorCode::NoError);
  EXPECT_EQ(XVNI.Texto.get(), "Ya personalizado") << "existing rows are left alone";
  XVNI.Id_Ventana = kWindowId;
  XVNI.Nombre = "?CLI:CODIGO";
  ASSERT_EQ(items.tryFetch(XVNI.PORID), data::ErrorCode::NoError);
  EXPECT_EQ(XVNI.Texto.get(), "Código");
  EXPECT_EQ(XVNI.Tipo.get(), static_cast<runtime::Short>(ControlKind::Entry));
  EXPECT_EQ(XVNI.Requerido.get(), 1);
  EXPECT_EQ(XVNI.X.get(), 40);
  EXPECT_EQ(XVNI.Justificacion.get(), "L");
  EXPECT_EQ(XVNI.Flag_Modif.get(), 0);
  EXPECT_EQ(XVNI.Flag_Modif_Pos.get(), 0);
  XVNI.Id_Ventana = kWindowId;
  XVNI.Nombre = "?Cerrar";
  EXPECT_EQ(items.tryFetch(XVNI.PORID), data::ErrorCode::NoError);
  data::setWindowConfigHook({});
}

// Controls without a use-name share the empty name; each is told apart by its
// number, so a row meant for one prompt changes that prompt only.
runtime::WindowDescription unnamedWindow() {
  return runtime::WindowDescription{
      .caption = "Ficha de Cliente",
      .procedure = "Prueba:Ficha",
      .controls = {
          {.kind = ControlKind::Prompt, .text = "Nombre:"},
          {.kind = ControlKind::Prompt, .text = "Código:"},
          {.kind = ControlKind::String, .text = "Datos del cliente"},
          {.kind = ControlKind::Entry, .use = "?CLI:NOMBRE", .text = "Nombre"},
          {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar"},
      }};
}

void addUnnamedGlobal(runtime::Long number, const CustomisationRow& row) {
  FileManager& file = FileManager::of(XVENTANAS_ITEMS);
  file.clearBuffer();
  XVNI.Id_Ventana = kWindowId;
  XVNI.Id_Control = number;
  fill(XVNI, row);
  ASSERT_EQ(file.insert(), data::ErrorCode::NoError);
}

void addUnnamedFor(runtime::Long userOrGroup, runtime::Long number, const CustomisationRow& row) {
  FileManager& file = FileManager::of(XVENTANAS_ITEMS_USERS);
  file.clearBuffer();
  XVNIU.Id_Ventana = kWindowId;
  XVNIU.Id_Usuario = static_cast<runtime::Short>(userOrGroup);
  XVNIU.Id_Control = number;
  fill(XVNIU, row);
  ASSERT_EQ(file.insert(), data::ErrorCode::NoError);
}

TEST_F(XVentanasTest, UnnamedControlsAreMatchedByTheirNumber) {
  addWindow(kWindowId, "Ficha");
  addUnnamedGlobal(2, {.text = "Legajo:"});
  addUnnamedFor(7, 3, {.text = "Datos", .hidden = 1});
  addUnnamedFor(kUser, 1, {.text = "Apellido y nombre:"});
  ScriptedUser user;
  user.call([] {
    testing::runHarness(unnamedWindow(), {.navigation = false, .afterOpen = [](runtime::Window& window) {
                                            XVentanas_Apply(window, kWindowId, 2, window.firstControl(),
                                                            window.lastControl());
                                          }});
  });
  runtime::WindowSnapshot form = user.waitWindow("Prueba:Ficha");
  EXPECT_EQ(form.find(1)->text, "Apellido y nombre:");
  EXPECT_TRUE(form.find(1)->visible);
  EXPECT_EQ(form.find(2)->text, "Legajo:");
  EXPECT_TRUE(form.find(2)->visible);
  EXPECT_EQ(form.find(3)->text, "Datos");
  EXPECT_FALSE(form.find(3)->visible);
  EXPECT_EQ(form.find("?CLI:NOMBRE")->text, "Nombre") << "a named control is not an unnamed one";
  closeForm(user);
}

TEST_F(XVentanasTest, CaptureRecordsEveryUnnamedControlByItsNumber) {
  data::setWindowConfigHook([](std::string_view) {});
  auto capture = [] {
    bool captured = false;
    ScriptedUser user;
    user.call([&] {
      runtime::Window window(unnamedWindow());
      captured = XVentanas_Capture(window, kWindowId);
    });
    user.waitReturn();
    return captured;
  };
  auto unnamedRows = [] {
    std::string rows;
    for (const db::SqlRow& row : db::ThreadConnection::get()
                                     .query("SELECT Id_Control, Texto FROM xVentanas_Items WHERE Nombre = '' "
                                            "ORDER BY Id_Control")
                                     .rows)
      rows += (rows.empty() ? "" : ";") + row[0].value_or("") + "=" + row[1].value_or("");
    return rows;
  };
  auto itemCount = [] {
    return db::ThreadConnection::get().query("SELECT COUNT(*) FROM xVentanas_Items").firstValue().value_or("");
  };
  EXPECT_TRUE(capture());
  EXPECT_EQ(unnamedRows(), "1=Nombre:;2=Código:;3=Datos del cliente");
  EXPECT_EQ(itemCount(), "5");

  // Captured again, the window adds nothing.
  EXPECT_TRUE(capture());
  EXPECT_EQ(itemCount(), "5");
  data::setWindowConfigHook({});
}

}  // namespace
}  // namespace kantova::frame
