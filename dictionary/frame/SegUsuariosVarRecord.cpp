/*
 * Connects the saved-values file to its table and record class, with SUV as the separate working
 * record of each thread.
 */
#include "dictionary/frame/SegUsuariosVarRecord.h"

namespace kantova::frame {

const data::FileDecl SEG_USUARIOS_VAR{
    .name = "SEG_USUARIOS_VAR",
    .prefix = "SUV",
    .table = "Seg_Usuarios_Var",
    .buffer = []() -> data::Record& { return SUV; },
    .create = data::makeRecord<SegUsuariosVarRecord>,
};

thread_local SegUsuariosVarRecord SUV{SEG_USUARIOS_VAR};

}  // namespace kantova::frame
