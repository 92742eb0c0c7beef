#include "frame/services/DebugWindow.h"

#include <cstdint>
#include <string>

#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {

namespace {

using data::GLO;
using runtime::ControlKind;
using runtime::ControlDescription;

template <class T>
std::shared_ptr<runtime::Binding> bindGlobal(data::GlobalNumber<T>& global) {
  return runtime::bindFunctions([&global] { return runtime::Value(static_cast<int>(global.get())); },
                                [&global](const runtime::Value& value) {
                                  global = static_cast<T>(value.toInt64());
                                });
}

std::shared_ptr<runtime::Binding> bindGlobal(data::GlobalText& global) {
  return runtime::bindFunctions([&global] { return runtime::Value(global.get()); },
                                [&global](const runtime::Value& value) { global = value.toText(); });
}

ControlDescription check(const char* use, const char* caption) {
  return {.kind = ControlKind::Check, .use = use, .text = caption};
}

ControlDescription category(const char* use) {
  return {.kind = ControlKind::Entry, .use = use, .picture = "@n-4"};
}

// The settings on the window are the globals themselves.
void bindSettings(runtime::Window& window) {
  runtime::bindControl(window, "?Glo:Dbg_ActivarDbg", bindGlobal(GLO.Dbg_ActivarDbg));
  runtime::bindControl(window, "?Glo:Dbg_Categoria", bindGlobal(GLO.Dbg_Categoria));
  runtime::bindControl(window, "?Glo:Dbg_WinDebug", bindGlobal(GLO.Dbg_WinDebug));
  runtime::bindControl(window, "?Glo:Dbg_Fecha", bindGlobal(GLO.Dbg_Fecha));
  runtime::bindControl(window, "?Glo:Dbg_Hora", bindGlobal(GLO.Dbg_Hora));
  runtime::bindControl(window, "?Glo:Dbg_ErroresRuntime", bindGlobal(GLO.Dbg_ErroresRuntime));
  runtime::bindControl(window, "?Glo:Dbg_ErroresMotor", bindGlobal(GLO.Dbg_ErroresMotor));
  runtime::bindControl(window, "?Glo:Dbg_Pantalla", bindGlobal(GLO.Dbg_Pantalla));
  runtime::bindControl(window, "?Glo:Dbg_CatPantalla", bindGlobal(GLO.Dbg_CatPantalla));
  runtime::bindControl(window, "?Glo:Dbg_Clip", bindGlobal(GLO.Dbg_Clip));
  runtime::bindControl(window, "?Glo:Dbg_Archivo", bindGlobal(GLO.Dbg_Archivo));
  runtime::bindControl(window, "?Glo:Dbg_NombreArchivo", bindGlobal(GLO.Dbg_NombreArchivo));
  runtime::bindControl(window, "?Glo:Dbg_CatArchivo", bindGlobal(GLO.Dbg_CatArchivo));
}

}  // namespace

const runtime::WindowDescription& debugWindowDescription() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA",
      .name = "P55$WINDOWDBG",
      .caption = "Mensaje al Usuario",
      .at = {0, 0, 400, 220},
      .controls = {
          {.kind = ControlKind::Image, .use = "?Image1", .icon = "Megafono.gif"},
          {.kind = ControlKind::Region, .use = "?Region1"},
          {.kind = ControlKind::Text, .use = "?Loc:Mensaje", .font = {.name = "Arial"}, .readOnly = true},
          {.kind = ControlKind::Button, .use = "?Continuar", .text = "CONTINUAR", .defaultButton = true},
          check("?Glo:Dbg_ActivarDbg", "Activar"),
          category("?Glo:Dbg_Categoria"),
          check("?Glo:Dbg_WinDebug", "Win Debug"),
          check("?Glo:Dbg_Fecha", "Fecha"),
          check("?Glo:Dbg_Hora", "Hora"),
          check("?Glo:Dbg_ErroresRuntime", "Error Runtime"),
          check("?Glo:Dbg_ErroresMotor", "Error Motor"),
          check("?Glo:Dbg_Pantalla", "  Pantalla"),
          category("?Glo:Dbg_CatPantalla"),
          check("?Glo:Dbg_Clip", "Protapapeles"),
          check("?Glo:Dbg_Archivo", "Archivo"),
          {.kind = ControlKind::Entry, .use = "?Glo:Dbg_NombreArchivo", .picture = "@s120"},
          category("?Glo:Dbg_CatArchivo"),
      }};
  return window;
}

void Dbg_ShowWindow(std::string_view screenText) {
  std::string text(screenText);
  runtime::Window window(debugWindowDescription());
  runtime::bindControl(window, "?Loc:Mensaje", runtime::bindText(text));
  bindSettings(window);
  const int continuar = window.control("?Continuar").number();
  window.run([&](const runtime::Event& event) {
    if (event.code == runtime::EventCode::OpenWindow) {
      window.select(continuar);
      return;
    }
    if (event.code == runtime::EventCode::Accepted && event.control == continuar)
      window.close();
  });
}

}  // namespace kantova::frame
