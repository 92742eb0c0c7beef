#include "platform/data/files/FileCatalog.h"

#include <mutex>

#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/XRespuestaRecord.h"

namespace kantova::data {

void registerFiles() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The main definition before its second one: generic code lists files
    // in this order.
    for (const FileDecl* file : {&XRESPUESTA, &XRESPUESTA2})
      FileRegistry::add(*file);
  });
}

}  // namespace kantova::data
