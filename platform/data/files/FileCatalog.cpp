#include "platform/data/files/FileCatalog.h"

#include <mutex>

#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/TabLocalidadesRecord.h"
#include "platform/data/files/TabPaisesRecord.h"
#include "platform/data/files/TabProvinciasRecord.h"
#include "platform/data/files/TabTelTiposRecord.h"
#include "platform/data/files/XRespuestaRecord.h"

namespace kantova::data {

void registerFiles() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Main definitions before their second definitions, parents before
    // children: generic code lists files in this order.
    for (const FileDecl* file : {&TAB_TEL_TIPOS, &TAB_PAISES, &TAB_PAISES2, &TAB_PROVINCIAS, &TAB_PROVINCIAS2,
                                 &TAB_LOCALIDADES, &TAB_LOCALIDADES2, &XRESPUESTA, &XRESPUESTA2})
      FileRegistry::add(*file);
  });
}

}  // namespace kantova::data
