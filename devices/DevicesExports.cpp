/*
 * Lets callers that know an export name and text arguments run the capture window, and makes that
 * window known to the catalogue.
 */
#include "devices/DevicesExports.h"

#include <mutex>
#include <string>

#include "devices/CaptureDeviceExports.h"
#include "devices/DataMatrix_LeerCom.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::devices {
namespace {

std::string dataMatrixExport(const runtime::ExportArgs& args) {
  const std::string product = args.size() > 0 ? args[0] : std::string();
  // A missing argument becomes an empty product or a maximum of 0, not an error.
  const runtime::Real maximum = args.size() > 1 ? runtime::realFromText(args[1]) : 0;
  return std::to_string(DataMatrix_LeerCom(product, maximum));
}

}  // namespace

void registerDevicesExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  // The window is catalogued once per process, however many tables are filled.
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(dataMatrixWindow); });
  table.add("DATAMATRIX:LEERCOM@FOsbOd", dataMatrixExport);
  registerCaptureDeviceExports(table);
}

}  // namespace kantova::devices
