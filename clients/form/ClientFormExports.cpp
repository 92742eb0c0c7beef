/*
 * Makes the client forms callable by name through an export table and puts their windows in the
 * window catalogue. Each wrapper opens its form and returns an empty string, so a caller learns
 * nothing of the outcome from the result.
 */
#include "clients/form/ClientFormExports.h"

#include <mutex>
#include <string>

#include "clients/form/ClientFormWindow.h"
#include "clients/form/Clientes_Adherentes_Ficha.h"
#include "clients/form/Clientes_Ficha.h"
#include "clients/form/Clientes_Horarios_Cob_Ficha.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::clients {

namespace {

std::string formExport(const runtime::ExportArgs&) {
  Clientes_Ficha();
  return {};
}

// The client's number comes as text; no argument opens nothing.
std::string changeExport(const runtime::ExportArgs& args) {
  Clientes_Cambiar(args.empty() ? std::string() : args.front());
  return {};
}

std::string scheduleRowExport(const runtime::ExportArgs&) {
  Clientes_Horarios_Cob_Ficha();
  return {};
}

}  // namespace

void registerClientFormExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  // The catalogue is reached without the table, so it is filled once per process, however often
  // this function runs.
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(clientFormWindow);
    runtime::WindowCatalog::add(clientPhotoWindow);
    runtime::WindowCatalog::add(clientScheduleRowWindow);
    runtime::WindowCatalog::add(clientContactWindow);
  });
  // Outside the once-block on purpose of the parameter: each table passed in receives its own
  // three entries.
  table.add("CLIENTES:FICHA@F", formExport);
  table.add("CLIENTES:CAMBIAR@Fsb", changeExport);
  table.add("CLIENTES_HORARIOS_COB:FICHA@F", scheduleRowExport);
}

}  // namespace kantova::clients
