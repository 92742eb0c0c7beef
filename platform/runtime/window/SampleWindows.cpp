#include "platform/runtime/window/SampleWindows.h"

#include <map>
#include <mutex>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {

namespace {

std::mutex resultsMutex;
std::map<std::string, std::string, std::less<>> results;

void setResult(const std::string& name, const std::string& value) {
  std::lock_guard lock(resultsMutex);
  results[name] = value;
}

const runtime::Lazy<WindowDescription> kTypePicker{[]() -> WindowDescription {
  return WindowDescription{
      .resourceKey = "KANTOVA$MUESTRA",
      .name = "P2$QUICKWINDOW",
      .caption = "Elegir tipo telefono",
      .procedure = "Muestra:ElegirTipo",
      .mdi = true,
      .at = {0, 0, 260, 180},
      .minWidth = 200,
      .minHeight = 120,
      .statusZones = {120},
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?Loc:Buscar:Prompt", .text = "Búsqueda Rápida :"},
          {.kind = ControlKind::Entry,
           .use = "?Loc:Buscar",
           .picture = "@s30",
           .tip = "Descripción a buscar",
           .at = {80, 4, 120, 10}},
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {4, 20, 250, 130},
           .format = "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@"},
          {.kind = ControlKind::Button,
           .use = "?ELEGIR",
           .text = "&Elegir",
           .at = {150, 160, 50, 14},
           .defaultButton = true},
          {.kind = ControlKind::Button,
           .use = "?CLOSE",
           .text = "Cancelar",
           .at = {204, 160, 50, 14}},
      }};
}};

const WindowDescription& dialogDescription() {
  static const WindowDescription window{
      .resourceKey = "KANTOVA$MUESTRA",
      .name = "P1$DIALOGO",
      .caption = "Datos de Contacto",
      .procedure = "Muestra:Dialogo",
      .at = {0, 0, 220, 120},
      .minWidth = 220,
      .minHeight = 120,
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?Loc:Nombre:Prompt", .text = "&Nombre:"},
          {.kind = ControlKind::Entry, .use = "?Loc:Nombre", .picture = "@s30",
           .at = {60, 4, 120, 10}, .required = true},
          {.kind = ControlKind::Prompt, .use = "?Loc:Edad:Prompt", .text = "&Edad:"},
          {.kind = ControlKind::Entry, .use = "?Loc:Edad", .picture = "@n3",
           .at = {60, 18, 30, 10}, .justification = Justification::Right},
          {.kind = ControlKind::Check, .use = "?Loc:Activo", .text = "Activo", .at = {60, 32, 60, 10}},
          {.kind = ControlKind::Prompt, .use = "?Loc:Tipo:Prompt", .text = "&Tipo:"},
          {.kind = ControlKind::Entry, .use = "?Loc:Tipo", .picture = "@s10", .at = {60, 46, 40, 10}},
          {.kind = ControlKind::Button, .use = "?ElegirTipo", .text = "...", .tip = "Elegir el tipo",
           .at = {104, 46, 12, 10}},
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar", .at = {110, 100, 50, 14},
           .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?CANCEL", .text = "&Cancelar", .at = {164, 100, 50, 14}},
      }};
  return window;
}

struct PhoneType {
  const char* code;
  const char* description;
};

constexpr PhoneType kPhoneTypes[] = {
    {"CEL", "Celular"}, {"FAX", "Fax"}, {"LAB", "Laboral"}, {"PAR", "Particular"},
};

// Refills the queue with the phone types whose description begins with the
// text searched, without regard to case.
void fillTypes(Queue& queue, std::string_view search) {
  queue.free();
  auto prefix = lower(trim(search));
  for (const auto& type : kPhoneTypes) {
    if (lower(type.description).rfind(prefix, 0) != 0)
      continue;
    queue.assign(std::size_t{0}, Value(type.code));
    queue.assign(std::size_t{1}, Value(type.description));
    queue.add();
  }
}

// The list window: returns the chosen code, or nothing when cancelled.
std::string pickType() {
  Queue types({{"Codigo", QueueFieldKind::Text, 10}, {"Descripcion", QueueFieldKind::Text, 50}},
              "TTQ");
  std::string search;
  std::string chosen;
  fillTypes(types, search);

  Window window(kTypePicker);
  bindControl(window, "?Loc:Buscar", bindText(search));
  bindRows(window, "?BROWSE:1", types);
  Control& list = window.control("?BROWSE:1");
  list.setChoice(types.records() > 0 ? 1 : 0);
  window.setStatus(1, "Recorriendo Registros");

  auto choose = [&] {
    if (list.choice() < 1)
      return;
    chosen = std::string(clip(types.cell(list.choice(), 0).toText()));
    setResult("Muestra:Respuesta", "1");
    window.close();
  };
  window.run([&](const Event& event) {
    if (event.code == EventCode::Accepted && event.control == window.control("?Loc:Buscar").number()) {
      fillTypes(types, search);
      list.setChoice(types.records() > 0 ? 1 : 0);
      return;
    }
    if (event.code == EventCode::Accepted && event.control == list.number() &&
        event.key == keys::MouseLeft2) {
      choose();
      return;
    }
    if (event.code == EventCode::Accepted && event.control == window.control("?ELEGIR").number()) {
      choose();
      return;
    }
    if (event.code == EventCode::Accepted && event.control == window.control("?CLOSE").number()) {
      setResult("Muestra:Respuesta", "2");
      window.close();
    }
  });
  return chosen;
}

std::string Muestra_ElegirTipo(const ExportArgs&) {
  auto chosen = pickType();
  setResult("Muestra:Tipo", chosen);
  return chosen;
}

std::string Muestra_Dialogo(const ExportArgs&) {
  std::string name;
  long long age = 0;
  std::string active = "1";
  std::string type;

  Window window(dialogDescription());
  bindControl(window, "?Loc:Nombre", bindText(name));
  bindControl(window, "?Loc:Edad", bindNumber(age));
  bindControl(window, "?Loc:Activo", bindText(active));
  bindControl(window, "?Loc:Tipo", bindText(type));

  auto is = [&](const Event& event, std::string_view use) {
    return event.code == EventCode::Accepted && event.control == window.control(use).number();
  };
  window.run([&](const Event& event) {
    if (is(event, "?ElegirTipo")) {
      // The list window runs its own loop on this thread; this one waits.
      auto chosen = pickType();
      if (!chosen.empty())
        type = chosen;
      return;
    }
    if (is(event, "?CANCEL")) {
      setResult("Muestra:Respuesta", "2");
      window.close();
      return;
    }
    if (!is(event, "?OK"))
      return;
    window.update();
    if (std::string(trim(name)).empty()) {
      message("Debe ingresar el nombre", "Error", MessageIcon::Exclamation);
      window.select(window.control("?Loc:Nombre").number());
      return;
    }
    if (message("¿Confirma los datos de|" + std::string(trim(name)) + "?", "Confirmar",
                MessageIcon::Question, "&Si|&No", 1) != 1)
      return;
    setResult("Muestra:Nombre", std::string(trim(name)));
    setResult("Muestra:Edad", std::to_string(age));
    setResult("Muestra:Activo", active);
    setResult("Muestra:Tipo", std::string(clip(type)));
    setResult("Muestra:Respuesta", "1");
    window.close();
  });
  return {};
}

}  // namespace

void registerSampleWindows(ExportTable& table) {
  // The descriptions are registered once per process, however many tables
  // take the samples.
  static const bool catalogued = [] {
    WindowCatalog::add(dialogDescription());
    WindowCatalog::add(kTypePicker);
    return true;
  }();
  (void)catalogued;
  table.add("MUESTRA:DIALOGO@F", Muestra_Dialogo);
  table.add("MUESTRA:ELEGIRTIPO@F", Muestra_ElegirTipo);
}

std::string sampleResult(std::string_view name) {
  std::lock_guard lock(resultsMutex);
  auto it = results.find(name);
  return it == results.end() ? std::string() : it->second;
}

void clearSampleResults() {
  std::lock_guard lock(resultsMutex);
  results.clear();
}

}  // namespace kantova::runtime
