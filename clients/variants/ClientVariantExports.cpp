/*
 * Fills the table through which named procedures are called with text arguments and a text result.
 * Each entry wraps one procedure: those with neither parameters nor result go through one
 * template, the others through small lambdas that turn the first argument into what the procedure
 * takes. The same call also adds the window descriptions to a catalogue shared by the process. The
 * names are a contract: Cliente:Formularios reaches the printout through its entry here, not by a
 * direct call.
 */
#include "clients/variants/ClientVariantExports.h"

#include <mutex>
#include <string>

#include "clients/variants/ClientAddressLoader.h"
#include "clients/variants/Cliente_Form_Rpt.h"
#include "clients/variants/Cliente_Formularios.h"
#include "clients/variants/Cliente_Formularios_Elegir.h"
#include "clients/variants/Clientes_Ficha_Ant.h"
#include "clients/variants/Clientes_Ficha_Tipo.h"
#include "clients/variants/OldClientFormWindow.h"
#include "clients/variants/Clientes_Titulares_Ficha.h"
#include "clients/variants/Embarcaciones_Titualres.h"
#include "clients/variants/TemplateExpander.h"
#include "clients/variants/LookAlikeClientForm.h"
#include "clients/variants/ReducedClientForm.h"
#include "clients/variants/ReducedClientWindows.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::clients {

namespace {

// The procedure is a template argument, so each instance is a plain function with nothing
// captured. The arguments are ignored and the answer is an empty string.
template <void (*Procedure)()>
std::string noArguments(const runtime::ExportArgs&) {
  Procedure();
  return {};
}

}  // namespace

void registerClientVariantExports(runtime::ExportTable& table) {
  // The table belongs to the caller but the catalogue does not, so a second call, even from
  // another thread, fills its table without adding the windows again.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(reducedClientWindow);
    runtime::WindowCatalog::add(lookAlikeClientWindow);
    runtime::WindowCatalog::add(clientCategoryWindow);
    runtime::WindowCatalog::add(boatHoldersWindow);
    runtime::WindowCatalog::add(boatHolderWindow);
    runtime::WindowCatalog::add(clientFormPrintoutWindow);
    runtime::WindowCatalog::add(oldClientFormWindow);
  });
  table.add("CLIENTES:FICHA:RED@F", noArguments<Clientes_Ficha_Red>);
  table.add("CLIENTES:FICHA:RED:NUEVO@F", noArguments<CLIENTES_FICHA_RED_NUEVO>);
  table.add("CLIENTES:FICHA:BASEDATOS@F", noArguments<Clientes_Ficha_BaseDatos>);
  table.add("CLI:CARGARDIR@F", noArguments<CLI_CARGARDIR>);
  table.add("CLI2:CARGARDIR@F", noArguments<CLI2_CARGARDIR>);
  table.add("CLIENTES:FICHA:TIPO@F", noArguments<Clientes_Ficha_Tipo>);
  table.add("CLIENTES:FICHA:ANT@F", noArguments<Clientes_Ficha_Ant>);
  // A call without arguments counts as one with an empty string, so args[0] is not read from an
  // empty list.
  table.add("CLIENTES_TITULARES:FICHA@Fsb", [](const runtime::ExportArgs& args) {
    Clientes_Titulares_Ficha(args.empty() ? std::string() : args[0]);
    return std::string();
  });
  table.add("CLIENTE:FORM:RPT@F", noArguments<Cliente_Form_Rpt>);
  table.add("CLIENTE:FORMULARIOS@F", noArguments<Cliente_Formularios>);
  table.add("CLIENTE:FORMULARIOS:ELEGIR@F", noArguments<Cliente_Formularios_Elegir>);
  table.add("CLIENTE:FORMULARIOS2:ELEGIR@F", noArguments<Cliente_Formularios2_Elegir>);
  table.add("FORMULADOR@Fsb",
            [](const runtime::ExportArgs& args) { return FORMULADOR(args.empty() ? std::string() : args[0]); });
  // The text is read as a number and narrowed to a Byte; no argument counts as 0.
  table.add("EMBARCACIONES_TITUALRES@FUc", [](const runtime::ExportArgs& args) {
    Embarcaciones_Titualres(static_cast<runtime::Byte>(args.empty() ? 0 : runtime::Value(args[0]).toLong()));
    return std::string();
  });
}

}  // namespace kantova::clients
