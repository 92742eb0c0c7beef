/*
 * Declares the form types table twice, so that two form types can be held at once, one in FORT and
 * one in FORT2, in each thread.
 */
#include "dictionary/company/TabFormulariosTiposRecord.h"

namespace kantova::company {

const data::FileDecl TAB_FORMULARIOS_TIPOS{
    .name = "TAB_FORMULARIOS_TIPOS",
    .prefix = "FORT",
    .table = "TAB_FORMULARIOS_TIPOS",
    .buffer = []() -> data::Record& { return FORT; },
    .create = data::makeRecord<TabFormulariosTiposRecord>,
};

// Reads and writes the same table as the first definition; just the file name, prefix and buffer
// are separate.
const data::FileDecl TAB_FORMULARIOS_TIPOS2{
    .name = "TAB_FORMULARIOS_TIPOS2",
    .prefix = "FORT2",
    .table = "TAB_FORMULARIOS_TIPOS",
    .buffer = []() -> data::Record& { return FORT2; },
    .create = data::makeRecord<TabFormulariosTiposRecord>,
    .secondOf = &TAB_FORMULARIOS_TIPOS,
};

thread_local TabFormulariosTiposRecord FORT{TAB_FORMULARIOS_TIPOS};
thread_local TabFormulariosTiposRecord FORT2{TAB_FORMULARIOS_TIPOS2};

}  // namespace kantova::company
