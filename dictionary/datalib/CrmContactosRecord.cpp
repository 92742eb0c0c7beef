/*
 * Declares the CRM contacts, with one buffer per thread for the row being read or written.
 */
#include "dictionary/datalib/CrmContactosRecord.h"

namespace kantova::dictionary {

// No parents are declared; the client is just a column here.
const data::FileDecl CRM_CONTACTOS{
    .name = "CRM_CONTACTOS",
    .prefix = "CRCT",
    .table = "CRM_CONTACTOS",
    .buffer = []() -> data::Record& { return CRCT; },
    .create = data::makeRecord<CrmContactosRecord>,
};

thread_local CrmContactosRecord CRCT{CRM_CONTACTOS};

}  // namespace kantova::dictionary
