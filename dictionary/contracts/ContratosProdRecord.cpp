/*
 * Declares the contract items twice over one table, each declaration with its own buffer per
 * thread, so code can keep one item in CONTP while it reads another into CONTP2.
 */
#include "dictionary/contracts/ContratosProdRecord.h"

#include "dictionary/products/ProdFamiliasSalasRecord.h"
#include "dictionary/products/ProductosRecord.h"

namespace kantova::dictionary {

// The contract link uses the item's primary key, which starts with Id_Contrato; the product and
// room links name no child key.
const data::FileDecl CONTRATOS_PROD{
    .name = "CONTRATOS_PROD",
    .prefix = "CONTP",
    .table = "CONTRATOS_PROD",
    .buffer = []() -> data::Record& { return CONTP; },
    .create = data::makeRecord<ContratosProdRecord>,
    .parents = {{.parent = &CONTRATOS, .parentKey = "PORID", .childKey = "PORID", .links = {{"Id_Contrato", "Id_Contrato"}}},
                {.parent = &PRODUCTOS, .parentKey = "PORID", .links = {{"Id_Producto", "Id_Producto"}}},
                // The room an item is given in its product's family.
                {.parent = &PROD_FAMILIAS_SALAS, .parentKey = "PORID",
                 .links = {{"Id_Prod_Familia_Sala", "Id_Prod_Familia_Sala"}}}},
};

// It lists no parents of its own and points to CONTRATOS_PROD through secondOf.
const data::FileDecl CONTRATOS_PROD2{
    .name = "CONTRATOS_PROD2",
    .prefix = "CONTP2",
    .table = "CONTRATOS_PROD",
    .buffer = []() -> data::Record& { return CONTP2; },
    .create = data::makeRecord<ContratosProdRecord>,
    .secondOf = &CONTRATOS_PROD,
};

// Each buffer is built with its own declaration, which is all that tells the two apart, as their
// class is the same.
thread_local ContratosProdRecord CONTP{CONTRATOS_PROD};
thread_local ContratosProdRecord CONTP2{CONTRATOS_PROD2};

}  // namespace kantova::dictionary
