/*
 * Describes the file of named presets and defines SUVP, so that threads working on different
 * presets do not share a record.
 */
#include "dictionary/frame/SegUsuariosVarPresetRecord.h"

namespace kantova::frame {

const data::FileDecl SEG_USUARIOS_VAR_PRESET{
    .name = "SEG_USUARIOS_VAR_PRESET",
    .prefix = "SUVP",
    .table = "Seg_Usuarios_Var_Preset",
    .buffer = []() -> data::Record& { return SUVP; },
    .create = data::makeRecord<SegUsuariosVarPresetRecord>,
};

thread_local SegUsuariosVarPresetRecord SUVP{SEG_USUARIOS_VAR_PRESET};

}  // namespace kantova::frame
