#include "platform/data/lib/DebugSettingsWindow.h"

#include <string>

#include "platform/data/lib/EditorControls.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

ControlDescription category(const char* use) {
  return {.kind = ControlKind::Entry, .use = use, .picture = "@n-4", .justification = runtime::Justification::Right};
}

// What the window edits: a copy of the globals, so that a cancelled window
// changes nothing.
struct Settings {
  int activar = 0;
  int categoria = -1;
  int winDebug = 0;
  int fecha = 0;
  int hora = 0;
  int erroresRuntime = 0;
  int erroresMotor = 0;
  int pantalla = 0;
  int catPantalla = -1;
  int clip = 0;
  int archivo = 0;
  std::string nombreArchivo;
  int catArchivo = -1;
};

Settings currentSettings() {
  return {.activar = GLO.Dbg_ActivarDbg.get(),
          .categoria = GLO.Dbg_Categoria.get(),
          .winDebug = GLO.Dbg_WinDebug.get(),
          .fecha = GLO.Dbg_Fecha.get(),
          .hora = GLO.Dbg_Hora.get(),
          .erroresRuntime = GLO.Dbg_ErroresRuntime.get(),
          .erroresMotor = GLO.Dbg_ErroresMotor.get(),
          .pantalla = GLO.Dbg_Pantalla.get(),
          .catPantalla = GLO.Dbg_CatPantalla.get(),
          .clip = GLO.Dbg_Clip.get(),
          .archivo = GLO.Dbg_Archivo.get(),
          .nombreArchivo = std::string(runtime::clip(GLO.Dbg_NombreArchivo.get())),
          .catArchivo = GLO.Dbg_CatArchivo.get()};
}

// A check stores 0 or 1 whatever its field held; a category outside a signed
// byte's range would wrap into another category, so it is held inside it.
Globals::Byte flag(int value) { return value != 0 ? 1 : 0; }
Globals::SignedByte categoryOf(int value) {
  return static_cast<Globals::SignedByte>(value < -128 ? -128 : value > 127 ? 127 : value);
}

void store(const Settings& s) {
  GLO.Dbg_ActivarDbg = flag(s.activar);
  GLO.Dbg_Categoria = categoryOf(s.categoria);
  GLO.Dbg_WinDebug = flag(s.winDebug);
  GLO.Dbg_Fecha = flag(s.fecha);
  GLO.Dbg_Hora = flag(s.hora);
  GLO.Dbg_ErroresRuntime = flag(s.erroresRuntime);
  GLO.Dbg_ErroresMotor = flag(s.erroresMotor);
  GLO.Dbg_Pantalla = flag(s.pantalla);
  GLO.Dbg_CatPantalla = categoryOf(s.catPantalla);
  GLO.Dbg_Clip = flag(s.clip);
  GLO.Dbg_Archivo = flag(s.archivo);
  GLO.Dbg_NombreArchivo = s.nombreArchivo;
  GLO.Dbg_CatArchivo = categoryOf(s.catArchivo);
}

void bindSettings(runtime::Window& window, Settings& s) {
  using runtime::bindControl;
  using runtime::bindNumber;
  bindControl(window, "?Loc:ActivarDbg", bindNumber(s.activar));
  bindControl(window, "?Loc:Categoria", bindNumber(s.categoria));
  bindControl(window, "?Loc:WinDebug", bindNumber(s.winDebug));
  bindControl(window, "?Loc:Fecha", bindNumber(s.fecha));
  bindControl(window, "?Loc:Hora", bindNumber(s.hora));
  bindControl(window, "?Loc:ErroresRuntime", bindNumber(s.erroresRuntime));
  bindControl(window, "?Loc:ErroresMotor", bindNumber(s.erroresMotor));
  bindControl(window, "?Loc:Pantalla", bindNumber(s.pantalla));
  bindControl(window, "?Loc:CatPantalla", bindNumber(s.catPantalla));
  bindControl(window, "?Loc:Clip", bindNumber(s.clip));
  bindControl(window, "?Loc:Archivo", bindNumber(s.archivo));
  bindControl(window, "?Loc:NombreArchivo", runtime::bindText(s.nombreArchivo));
  bindControl(window, "?Loc:CatArchivo", bindNumber(s.catArchivo));
}

}  // namespace

const runtime::WindowDescription& debugSettingsWindowDescription() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$DATOS",
      .name = "P1$DEBUGCONFIG",
      .caption = "Configuración de la Depuración",
      .procedure = "L_DEBUG_CONFIG",
      .at = {0, 0, 260, 200},
      .controls = {
          detail::editorCheck("?Loc:ActivarDbg", "Activar"),
          detail::editorPrompt("Categoría:"),
          category("?Loc:Categoria"),
          detail::editorCheck("?Loc:WinDebug", "Win Debug"),
          detail::editorCheck("?Loc:Fecha", "Fecha"),
          detail::editorCheck("?Loc:Hora", "Hora"),
          detail::editorCheck("?Loc:ErroresRuntime", "Error Runtime"),
          detail::editorCheck("?Loc:ErroresMotor", "Error Motor"),
          detail::editorCheck("?Loc:Pantalla", "Pantalla"),
          detail::editorPrompt("Categoría de la pantalla:"),
          category("?Loc:CatPantalla"),
          detail::editorCheck("?Loc:Clip", "Portapapeles"),
          detail::editorCheck("?Loc:Archivo", "Archivo"),
          detail::editorPrompt("Nombre del archivo:"),
          {.kind = ControlKind::Entry, .use = "?Loc:NombreArchivo", .picture = "@s120"},
          detail::editorPrompt("Categoría del archivo:"),
          category("?Loc:CatArchivo"),
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar", .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cancel", .text = "&Cancelar"},
      }};
  return window;
}

void runDebugSettingsWindow() {
  Settings settings = currentSettings();
  runtime::Window window(debugSettingsWindowDescription());
  bindSettings(window, settings);
  const int ok = window.control("?OK").number();
  const int cancel = window.control("?Cancel").number();
  window.run([&](const runtime::Event& event) {
    if (event.code != runtime::EventCode::Accepted) return;
    if (event.control == ok) {
      window.update();
      store(settings);
      window.close();
      return;
    }
    if (event.control == cancel) window.close();
  });
}

}  // namespace kantova::data
