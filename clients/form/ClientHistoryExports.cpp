/*
 * Makes the history windows and the access report callable by export name with text arguments.
 * Each wrapper turns its positional strings into typed values, runs one window or report and
 * returns an empty string, so the caller gets no result back. Registering puts the windows in the
 * catalogue and the wrappers in the table it is given.
 */
#include "clients/form/ClientHistoryExports.h"

#include <mutex>
#include <string>

#include "clients/form/ClientAccessRows.h"
#include "clients/form/EntradaSalida_Rpt.h"
#include "clients/form/HistorialCuotas_FichaCliente.h"
#include "clients/form/HistorialEntradaSalidaCDES_FichaCliente.h"
#include "clients/form/HistorialVenta_FichaCliente.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/lists/QueueRows.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::clients {

namespace {

// A missing argument reads as an empty string instead of reaching past the end, so a call with too
// few arguments still runs.
std::string argument(const runtime::ExportArgs& args, std::size_t n) { return n < args.size() ? args[n] : std::string(); }

runtime::Long number(const runtime::ExportArgs& args, std::size_t n) {
  return static_cast<runtime::Long>(runtime::Value(argument(args, n)).toLong());
}

// A date argument: a day number as the runtime counts them, or a date
// written dd/mm/yyyy or yyyy-mm-dd; 0 for anything else.
runtime::Long date(const runtime::ExportArgs& args, std::size_t n) {
  const std::string text(runtime::trim(argument(args, n)));
  for (const char* picture : {"@d6", "@d10-"}) {
    // Both written forms have ten characters, with '/' at index 2 or '-' at index 4. Any other
    // text, such as "80000", leaves the loop at once and is read as a day number. The length test
    // must come first, because it keeps the two index reads inside the text.
    if (text.size() != 10 || (text[2] != '/' && text[4] != '-')) break;
    if (const auto read = runtime::Picture(picture).deformat(text); read && read->toLong() != 0)
      return static_cast<runtime::Long>(read->toLong());
  }
  return static_cast<runtime::Long>(runtime::Value(text).toLong());
}

std::string salesExport(const runtime::ExportArgs& args) {
  HistorialVenta_FichaCliente(number(args, 0), argument(args, 1));
  return {};
}

std::string instalmentsExport(const runtime::ExportArgs& args) {
  HistorialCuotas_FichaCliente(number(args, 0), argument(args, 1));
  return {};
}

std::string accessExport(const runtime::ExportArgs& args) {
  HistorialEntradaSalidaCDES_FichaCliente(number(args, 0), argument(args, 1));
  return {};
}

std::string reportExport(const runtime::ExportArgs& args) {
  runtime::Queue rows = ClientAccessRows::makeQueue();
  // The rows must be in the queue before the report runs, and the queue lasts only for this call.
  runtime::addQueueRows(rows, argument(args, 0));
  EntradaSalida_Rpt(rows, date(args, 1), date(args, 2));
  return {};
}

}  // namespace

void registerClientHistoryExports(runtime::ExportTable& table) {
  // The flag counts for the whole process and not for each table: a second call adds the four
  // exports to its table but does not catalogue the windows again.
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(salesHistoryWindow);
    runtime::WindowCatalog::add(instalmentHistoryWindow);
    runtime::WindowCatalog::add(accessHistoryWindow);
    runtime::WindowCatalog::add(accessReportWindow);
  });
  table.add("HISTORIALVENTA_FICHACLIENTE@Flsb", salesExport);
  table.add("HISTORIALCUOTAS_FICHACLIENTE@Flsb", instalmentsExport);
  table.add("HISTORIALENTRADASALIDACDES_FICHACLIENTE@Flsb", accessExport);
  table.add("ENTRADASALIDA:RPT@FBqbdbd", reportExport);
}

}  // namespace kantova::clients
