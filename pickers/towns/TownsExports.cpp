#include "pickers/towns/TownsExports.h"

#include <mutex>
#include <string>

#include "pickers/towns/Tab_Calles_Elegir.h"
#include "pickers/towns/Tab_Localidades2_Elegir.h"
#include "pickers/towns/Tab_Localidades_Elegir.h"
#include "pickers/towns/Tab_Localidades_Ficha.h"
#include "pickers/towns/Tab_Provincias_ElegirConPais.h"
#include "pickers/towns/Tab_Provincias_Ficha.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

// Each export runs its procedure and returns no result.
template <void (*Procedure)()>
std::string exported(const runtime::ExportArgs&) {
  Procedure();
  return {};
}

// The province-by-country picker takes the country code, passed as text;
// one the caller leaves out reads as the empty text.
std::string provinciasElegirConPais(const runtime::ExportArgs& args) {
  Tab_Provincias_ElegirConPais(args.empty() ? std::string() : args.front());
  return {};
}

// A picker's window is read from its description when the exports are
// registered: descriptions of other files may not be built yet while this
// table is.
struct Export {
  const char* name;
  runtime::ExportFunction function;
  const PickerDescription* picker;
  const runtime::WindowDescription* form;

  const runtime::WindowDescription& window() const {
    return picker ? *picker->frame.window : *form;
  }
};

const Export kExports[] = {
    {"TAB_LOCALIDADES:ELEGIR@F", exported<Tab_Localidades_Elegir>, &kTabLocalidadesElegir, nullptr},
    {"TAB_LOCALIDADES2:ELEGIR@F", exported<Tab_Localidades2_Elegir>, &kTabLocalidades2Elegir,
     nullptr},
    {"TAB_PROVINCIAS:ELEGIRCONPAIS@Fsb", provinciasElegirConPais, &kTabProvinciasElegirConPais,
     nullptr},
    {"TAB_LOCALIDADES:FICHA@F", exported<Tab_Localidades_Ficha>, nullptr,
     &kTabLocalidadesFichaWindow},
    {"TAB_PROVINCIAS:FICHA@F", exported<Tab_Provincias_Ficha>, nullptr, &kTabProvinciasFichaWindow},
    {"TAB_CALLES:ELEGIR@F", exported<Tab_Calles_Elegir>, &kTabCallesElegir, nullptr},
};

}  // namespace

void registerTownsExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    for (const Export& e : kExports) runtime::WindowCatalog::add(e.window());
  });
  for (const Export& e : kExports) table.add(e.name, e.function);
}

}  // namespace kantova::pickers
