/*
 * Declares the plans table as a child of the sellers: ID_COBRADOR holds a seller's ID_VENDEDOR,
 * and PORCOB is the key on it. TPL is the per-thread buffer.
 */
#include "dictionary/people/TabPlanosRecord.h"

#include "dictionary/people/VendedoresRecord.h"

namespace kantova::pickers {

const data::FileDecl TAB_PLANOS{
    .name = "TAB_PLANOS",
    .prefix = "TPL",
    .table = "TAB_PLANOS",
    .buffer = []() -> data::Record& { return TPL; },
    .create = data::makeRecord<TabPlanosRecord>,
    .parents = {{.parent = &data::VENDEDORES, .parentKey = "PORVENDEDOR", .childKey = "PORCOB",
                 .links = {{"ID_COBRADOR", "ID_VENDEDOR"}}}},
};

thread_local TabPlanosRecord TPL{TAB_PLANOS};

}  // namespace kantova::pickers
