/*
 * Makes the library's help screens callable by exported name: small wrappers give each screen the
 * one signature the export table takes, and the registration files them under their names.
 */
#include "shell/HelpExports.h"

#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "shell/Ayuda.h"
#include "shell/SplashAyuda.h"
#include "shell/Texto_Rtf.h"

namespace kantova::shell {

namespace {

std::string ayudaExport(const runtime::ExportArgs&) {
  AYUDA();
  return {};
}
std::string splashExport(const runtime::ExportArgs&) {
  SplashAyuda();
  return {};
}
std::string aboutExport(const runtime::ExportArgs&) {
  AcercaDe();
  return {};
}
// A call without arguments passes an empty text; arguments after the first are ignored.
std::string rtfExport(const runtime::ExportArgs& args) { return Texto_Rtf(args.empty() ? std::string() : args[0]); }

}  // namespace

void registerHelpExports(runtime::ExportTable& table) {
  table.add("AYUDA@F", ayudaExport);
  table.add("SPLASHAYUDA@F", splashExport);
  table.add("ACERCADE@F", aboutExport);
  table.add("TEXTO:RTF@Fsb", rtfExport);
}

}  // namespace kantova::shell
