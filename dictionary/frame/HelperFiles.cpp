/*
 * Adds the window and report customisation files, with the group memberships, to the shared file
 * registry, once per process.
 */
#include "dictionary/frame/HelperFiles.h"

#include <mutex>

#include "dictionary/frame/SegUserInGroupRecord.h"
#include "dictionary/frame/XReportesItemsRecord.h"
#include "dictionary/frame/XReportesRecord.h"
#include "dictionary/frame/XVentanasItemsRecord.h"
#include "dictionary/frame/XVentanasItemsUsersRecord.h"
#include "dictionary/frame/XVentanasRecord.h"
#include "platform/data/dict/FileRegistry.h"

namespace kantova::frame {

void registerHelperFiles() {
  static std::once_flag once;
  // Threads that arrive during the first call wait here, so all six files are registered when any
  // of them returns.
  std::call_once(once, [] {
    for (const data::FileDecl* file : {&XVENTANAS, &XVENTANAS_ITEMS, &XVENTANAS_ITEMS_USERS,
                                       &USERINGROUP, &XREPORTES, &XREPORTES_ITEMS})
      data::FileRegistry::add(*file);
  });
}

}  // namespace kantova::frame
