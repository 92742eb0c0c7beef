#include "pickers/providers/ProvidersExports.h"

#include <mutex>
#include <string>

#include "pickers/PickerDescription.h"
#include "pickers/providers/Proveedores2_Elegir.h"
#include "pickers/providers/Proveedores_Elegir.h"
#include "pickers/providers/Proveedores_Tipos_Elegir.h"
#include "pickers/providers/Transportes_Elegir.h"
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
    {"PROVEEDORES:ELEGIR@F", exported<Proveedores_Elegir>, &kProveedoresElegir},
    {"TRANSPORTES:ELEGIR@F", exported<Transportes_Elegir>, &kTransportesElegir},
    {"PROVEEDORES2:ELEGIR@F", exported<Proveedores2_Elegir>, &kProveedores2Elegir},
    {"PROVEEDORES_TIPOS:ELEGIR@F", exported<Proveedores_Tipos_Elegir>, &kProveedoresTiposElegir},
};

}  // namespace

void registerProvidersExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    for (const Export& e : kExports)
      runtime::WindowCatalog::add(*e.description->frame.window);
  });
  for (const Export& e : kExports)
    table.add(e.name, e.function);
}

}  // namespace kantova::pickers
