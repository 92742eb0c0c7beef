/*
 * Adds the declarations of the frame's own files, users included, to the shared file registry,
 * once per process.
 */
#include "dictionary/frame/FrameFiles.h"

#include <mutex>

#include "dictionary/frame/SegUserRecord.h"
#include "dictionary/frame/SegUsuariosVarPresetRecord.h"
#include "dictionary/frame/SegUsuariosVarRecord.h"
#include "dictionary/frame/TabIdiomasTradRecord.h"
#include "dictionary/frame/TabPcVarRecord.h"
#include "dictionary/frame/XParametrosRecord.h"
#include "platform/data/dict/FileRegistry.h"

namespace kantova::frame {

void registerFrameFiles() {
  static std::once_flag once;
  // If an add throws, the flag stays unset and the next call starts again from XPARAMETROS,
  // repeating the adds that had succeeded.
  std::call_once(once, [] {
    for (const data::FileDecl* file :
         {&XPARAMETROS, &TAB_IDIOMAS_TRAD, &SEG_USUARIOS_VAR, &SEG_USUARIOS_VAR_PRESET, &TAB_PC_VAR})
      data::FileRegistry::add(*file);
    data::FileRegistry::add(SEG_USER);
  });
}

}  // namespace kantova::frame
