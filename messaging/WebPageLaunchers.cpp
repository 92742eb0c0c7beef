/*
 * Opens pages of three web sites from export names, all driven by one table. Each row gets a plain
 * function made at compile time and added under the row's export name. When called, that function
 * works out the address from the row's site and path and passes it to the browser service with the
 * caption, or shows an error if no address can be formed.
 */
#include "messaging/WebPageLaunchers.h"

#include <array>
#include <utility>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "messaging/web/MessagingRequests.h"
#include "messaging/web/WebAddresses.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/lib/HelpServices.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::messaging {

namespace {

// The size must match the rows: one row too many does not compile, and one too few leaves a blank
// page that would be registered too. Paths start with a slash because they are appended straight
// to the site.
constexpr std::array<WebPage, 7> kPages{{
    {"CLIENTAS:VALIDACIONDATOSWEB@F", WebSite::Suite, "/modules/tables/validacion_socios.php",
     "Validación Clientes Web"},
    {"TURNOS:WEB@F", WebSite::Suite, "/modules/shifts/turnos.php", "Administrador de Turnos"},
    {"CLIENTES_MOV:WEB@F", WebSite::Suite, "/modules/tables/clientes_mov.php", "Altas y Bajas de Clientes"},
    {"TURNOS_TIPOS_GRUPOS:WEB@F", WebSite::Customer, "/modules/shifts/turnos_tipos_grupos.php",
     "Administrador de Grupos de Turnos"},
    {"TURNOS_TIPOS:WEB@F", WebSite::Customer, "/modules/shifts/turnos_tipos.php", "Administrador de Tipos de Turnos"},
    {"TURNOS:WEB:BUSCAR@F", WebSite::Maker, "/modules/shifts/turnos_dia_buscar.php", "Busqueda de Turnos"},
    {"TURNOS:WEB:CONSULTA@F", WebSite::Maker, "/modules/shifts/turnos_consultar.php", "Consulta de Turnos"},
}};

// The export table takes plain functions: one per page, by its place.
template <std::size_t Page>
std::string launch(const runtime::ExportArgs&) {
  // The place is a template argument because a plain function carries no state: launch<1> opens
  // the row "TURNOS:WEB@F".
  openWebPage(kPages[Page]);
  return {};
}

// The fold expands places 0 to 6 into seven add calls, in table order.
template <std::size_t... Page>
void addLaunchers(runtime::ExportTable& table, std::index_sequence<Page...>) {
  (table.add(kPages[Page].exportName, launch<Page>), ...);
}

}  // namespace

std::span<const WebPage> webPages() { return kPages; }

std::optional<std::string> webPageAddress(const WebPage& page) {
  switch (page.site) {
    case WebSite::Suite: {
      const std::string site(runtime::clip(frame::XPARAM.Get("Dir_Erp_Web").toText()));
      // Clipped before the test, so a parameter holding only blanks counts as not set.
      if (site.empty()) return std::nullopt;
      return completeScheme(site) + page.path;
    }
    case WebSite::Customer:
      // The customer's name becomes the first part of the host in lower case: "Demo" gives "demo".
      return "https://" + runtime::lower(currentInstallation().customerName) + "." + makerWebDomain() + page.path;
    case WebSite::Maker:
      return "http://" + notificationHost() + page.path;
  }
  return std::nullopt;
}

void openWebPage(const WebPage& page) {
  frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  const std::optional<std::string> address = webPageAddress(page);
  if (!address) {
    // Among the three sites only Suite can lack an address, when its parameter is empty, which is
    // why the message names that parameter.
    runtime::message("Se debe configurar el parámetro \"Dir_Erp_Web\"", "Error", runtime::MessageIcon::Exclamation);
    return;
  }
  data::WEBBROWSER_CONLOGIN(*address, page.caption);
}

void registerWebPageExports(runtime::ExportTable& table) {
  // The places come from the table's size, so a new row is registered without a change here.
  addLaunchers(table, std::make_index_sequence<kPages.size()>());
}

}  // namespace kantova::messaging
