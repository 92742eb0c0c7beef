#include "clients/variants/ClientVariantExports.h"

#include <mutex>
#include <string>

#include "clients/variants/ClientAddressLoader.h"
#include "clients/variants/LookAlikeClientForm.h"
#include "clients/variants/ReducedClientForm.h"
#include "clients/variants/ReducedClientWindows.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::clients {

namespace {

template <void (*Procedure)()>
std::string noArguments(const runtime::ExportArgs&) {
  Procedure();
  return {};
}

}  // namespace

void registerClientVariantExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(reducedClientWindow());
    runtime::WindowCatalog::add(lookAlikeClientWindow());
    runtime::WindowCatalog::add(clientEmailWindow());
  });
  table.add("CLIENTES:FICHA:RED@F", noArguments<Clientes_Ficha_Red>);
  table.add("CLIENTES:FICHA:RED:NUEVO@F", noArguments<CLIENTES_FICHA_RED_NUEVO>);
  table.add("CLIENTES:FICHA:BASEDATOS@F", noArguments<Clientes_Ficha_BaseDatos>);
  table.add("CLI:CARGARDIR@F", noArguments<CLI_CARGARDIR>);
  table.add("CLI2:CARGARDIR@F", noArguments<CLI2_CARGARDIR>);
}

}  // namespace kantova::clients
