/*
 * Declares the table of users' business units; its name in the database is in mixed case, unlike
 * the file name.
 */
#include "dictionary/company/SegUsuariosUNRecord.h"

namespace kantova::company {

const data::FileDecl SEG_USUARIOS_UN{
    .name = "SEG_USUARIOS_UN",
    .prefix = "SUUN",
    .table = "Seg_Usuarios_UN",
    .buffer = []() -> data::Record& { return SUUN; },
    .create = data::makeRecord<SegUsuariosUNRecord>,
};

thread_local SegUsuariosUNRecord SUUN{SEG_USUARIOS_UN};

}  // namespace kantova::company
