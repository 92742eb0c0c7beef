/*
 * Binds the links between CRM contacts and vouchers to a buffer of which each thread gets its own
 * copy.
 */
#include "dictionary/vouchers/CrmContactosCbtesRecord.h"

namespace kantova::dictionary {

const data::FileDecl CRM_CONTACTOS_CBTES{
    .name = "CRM_CONTACTOS_CBTES",
    .prefix = "CRMCC",
    .table = "CRM_CONTACTOS_CBTES",
    .buffer = []() -> data::Record& { return CRMCC; },
    .create = data::makeRecord<CrmContactosCbtesRecord>,
};

thread_local CrmContactosCbtesRecord CRMCC{CRM_CONTACTOS_CBTES};

}  // namespace kantova::dictionary
