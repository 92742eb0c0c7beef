/*
 * Declares the CRM appointments, with one buffer per thread.
 */
#include "dictionary/contracts/CrmTurnosRecord.h"

namespace kantova::dictionary {

// The table's name is spelled in mixed case, unlike the declaration's own name.
const data::FileDecl CRM_TURNOS{
    .name = "CRM_TURNOS",
    .prefix = "CRMT",
    .table = "CRM_Turnos",
    .buffer = []() -> data::Record& { return CRMT; },
    .create = data::makeRecord<CrmTurnosRecord>,
};

thread_local CrmTurnosRecord CRMT{CRM_TURNOS};

}  // namespace kantova::dictionary
