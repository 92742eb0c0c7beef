/*
 * Defines the PROVEEDORES_TIPOS file and its per-thread PROTIP record, which the file's buffer
 * function returns by reference.
 */
#include "dictionary/providers/ProveedoresTiposRecord.h"

namespace kantova::pickers {

const data::FileDecl PROVEEDORES_TIPOS{
    .name = "PROVEEDORES_TIPOS",
    .prefix = "PROTIP",
    .table = "PROVEEDORES_TIPOS",
    .buffer = []() -> data::Record& { return PROTIP; },
    .create = data::makeRecord<ProveedoresTiposRecord>,
};

thread_local ProveedoresTiposRecord PROTIP{PROVEEDORES_TIPOS};

}  // namespace kantova::pickers
