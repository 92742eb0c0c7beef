/*
 * Declares the promoters without parents, being a parent itself: CLIENTES links its Id_Promotor to
 * the PORID key of this table.
 */
#include "dictionary/clients/ClientesPromotoresRecord.h"

namespace kantova::clients {

const data::FileDecl CLIENTES_PROMOTORES{
    .name = "CLIENTES_PROMOTORES",
    .prefix = "CLIPR",
    .table = "CLIENTES_PROMOTORES",
    .buffer = []() -> data::Record& { return CLIPR; },
    .create = data::makeRecord<ClientesPromotoresRecord>,
};

thread_local ClientesPromotoresRecord CLIPR{CLIENTES_PROMOTORES};

}  // namespace kantova::clients
