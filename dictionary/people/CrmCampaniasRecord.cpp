/*
 * Declares the campaigns table, with no parent file, and defines its per-thread record buffer,
 * CRMCA.
 */
#include "dictionary/people/CrmCampaniasRecord.h"

namespace kantova::pickers {

const data::FileDecl CRM_CAMPANIAS{
    .name = "CRM_CAMPANIAS",
    .prefix = "CRMCA",
    .table = "CRM_CAMPANIAS",
    .buffer = []() -> data::Record& { return CRMCA; },
    .create = data::makeRecord<CrmCampaniasRecord>,
};

thread_local CrmCampaniasRecord CRMCA{CRM_CAMPANIAS};

}  // namespace kantova::pickers
