#include "devices/CaptureDeviceExports.h"

#include <mutex>
#include <string>

#include "devices/Cliente_Foto.h"
#include "devices/DatosBio_Capturar.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::devices {
namespace {

// An argument the caller left out reads as the empty text, or as 0.
std::string text(const runtime::ExportArgs& args, std::size_t index) {
  return index < args.size() ? args[index] : std::string();
}

runtime::Long number(const runtime::ExportArgs& args, std::size_t index) {
  return static_cast<runtime::Long>(runtime::Value(text(args, index)).toInt64());
}

std::string fingerprintExport(const runtime::ExportArgs& args) {
  return std::to_string(DatosBio_Capturar(number(args, 0), text(args, 1)));
}

std::string photoExport(const runtime::ExportArgs& args) { return std::to_string(Cliente_Foto(number(args, 0))); }

}  // namespace

void registerCaptureDeviceExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(fingerprintWindow);
    runtime::WindowCatalog::add(clientPhotoWindow);
    // The reader's and the camera's programs are the installation's: section
    // "Programas" of its settings file names each one's path.
    runtime::Launcher::instance().setProgramLookup(
        [](const std::string& name) { return data::GETXSYS("Programas", name); });
  });
  table.add("DATOSBIO:CAPTURAR@Flsb", fingerprintExport);
  table.add("CLIENTE:FOTO@Fl", photoExport);
}

}  // namespace kantova::devices
