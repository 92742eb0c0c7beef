/*
 * Makes payment condition items children of CBTES_COND_PAGO and gives each thread its own buffer
 * for them.
 */
#include "dictionary/vouchers/CbtesCondPagoItemsRecord.h"

#include "dictionary/vouchers/CbtesCondPagoRecord.h"

namespace kantova::dictionary {

// PORID starts with Id_Cond_Pago, so the link can reach a condition's items through that leading
// field.
const data::FileDecl CBTES_COND_PAGO_ITEMS{
    .name = "CBTES_COND_PAGO_ITEMS",
    .prefix = "CBTCPI",
    .table = "CBTES_COND_PAGO_ITEMS",
    .buffer = []() -> data::Record& { return CBTCPI; },
    .create = data::makeRecord<CbtesCondPagoItemsRecord>,
    .parents = {{.parent = &CBTES_COND_PAGO, .parentKey = "PORID", .childKey = "PORID", .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}}},
};

thread_local CbtesCondPagoItemsRecord CBTCPI{CBTES_COND_PAGO_ITEMS};

}  // namespace kantova::dictionary
