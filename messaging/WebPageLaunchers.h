#pragma once

#include <optional>
#include <span>
#include <string>

namespace kantova::runtime {
class ExportTable;
}

namespace kantova::messaging {

/// Where a web page of the suite lives.
enum class WebSite {
  Suite,     ///< The suite's web site: the parameter "Dir_Erp_Web".
  Customer,  ///< The customer's own site under the maker's web domain.
  Maker,     ///< The maker's notification server.
};

/// A web page the suite opens in the embedded browser, under its caption.
struct WebPage {
  const char* exportName;  ///< "TURNOS:WEB@F"
  WebSite site;
  const char* path;  ///< "/modules/shifts/turnos.php"
  const char* caption;
};

/// The pages, one per exported launcher.
std::span<const WebPage> webPages();

/// The page's address: for the suite's site, "Dir_Erp_Web" clipped, with
/// "http://" in front when it has no scheme, and the path (no slash added or
/// removed between them); nullopt when that parameter is blank. For a
/// customer's site, "https://" + the installation's customer name clipped
/// and lower-cased + "." + the maker's web domain + the path; for the
/// maker's server, "http://" + its host + the path.
std::optional<std::string> webPageAddress(const WebPage& page);

/// Opens the page in the browser with the suite's login. A blank
/// "Dir_Erp_Web" is told instead, titled "Error".
void openWebPage(const WebPage& page);

/// The launchers' exports, one per page.
void registerWebPageExports(runtime::ExportTable& table);

}  // namespace kantova::messaging
