#include "pickers/people/PeopleExports.h"

#include <mutex>
#include <string>

#include "pickers/people/Campanas_Elegir.h"
#include "pickers/people/Profesores_Elegir.h"
#include "pickers/people/Tab_Planos_Elegir.h"
#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores3_Elegir.h"
#include "pickers/people/Vendedores_Elegir.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::pickers {

namespace {

// Each export runs its procedure and returns no result.
template <void (*Procedure)()>
std::string exported(const runtime::ExportArgs&) {
  Procedure();
  return {};
}

struct Export {
  const char* name;
  runtime::ExportFunction function;
  const PickerDescription* description;
};

const Export kExports[] = {
    {"VENDEDORES:ELEGIR@F", exported<Vendedores_Elegir>, &kVendedoresElegir},
    {"VENDEDORES2:ELEGIR@F", exported<Vendedores2_Elegir>, &kVendedores2Elegir},
    {"VENDEDORES3:ELEGIR@F", exported<Vendedores3_Elegir>, &kVendedores3Elegir},
    {"TAB_PLANOS:ELEGIR@F", exported<Tab_Planos_Elegir>, &kTabPlanosElegir},
    {"PROFESORES:ELEGIR@F", exported<Profesores_Elegir>, &kProfesoresElegir},
    {"CAMPANAS:ELEGIR@F", exported<Campanas_Elegir>, &kCampanasElegir},
};

}  // namespace

void registerPeopleExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    for (const Export& e : kExports)
      runtime::WindowCatalog::add(*e.description->frame.window);
  });
  for (const Export& e : kExports)
    table.add(e.name, e.function);
}

}  // namespace kantova::pickers
