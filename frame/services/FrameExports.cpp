#include "frame/services/FrameExports.h"

#include <mutex>
#include <string>

#include "frame/services/DebugWindow.h"
#include "frame/services/Global.h"
#include "frame/services/IgualarSigno.h"
#include "frame/services/MailGlobal.h"
#include "frame/services/UserPreset.h"
#include "frame/services/XParamClass.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::frame {

namespace {

using runtime::ExportArgs;

// An argument the caller left out reads as the empty text, as the runtime
// passes an omitted text.
std::string argument(const ExportArgs& args, std::size_t index) {
  return index < args.size() ? args[index] : std::string();
}

std::string kantovaInit(const ExportArgs&) {
  KANTOVA_INIT(nullptr, nullptr);
  return {};
}

std::string kantovaKill(const ExportArgs&) {
  KANTOVA_KILL();
  return {};
}

std::string igualarSigno(const ExportArgs& args) {
  runtime::Short factor = runtime::toShort(runtime::Value(argument(args, 0)).toInt64());
  double amount = runtime::Value(argument(args, 1)).toReal();
  return runtime::Value(IGUALAR_SIGNO(factor, amount)).toText();
}

std::string mailGlobal(const ExportArgs& args) {
  MAILGLOBAL(argument(args, 0), argument(args, 1), argument(args, 2), argument(args, 3));
  return {};
}

}  // namespace

void registerFrameExports(runtime::ExportTable& table) {
  table.add("KANTOVA:INIT@F10ERRORCLASS8INICLASS", kantovaInit);
  table.add("KANTOVA:KILL@F", kantovaKill);
  table.add("IGUALAR:SIGNO@Fsd", igualarSigno);
  table.add("MAILGLOBAL@Fsbsbsbsb", mailGlobal);
}

}  // namespace kantova::frame

namespace kantova::frame {

void registerFrameWindows() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (runtime::WindowCatalog::Describe describe :
         {&startupWindowDescription, &debugWindowDescription, &XParamClass::askWindowDescription,
          &presetWindowDescription})
      runtime::WindowCatalog::add(describe);
  });
}

}  // namespace kantova::frame
