#include "dictionary/contracts/ContratosRecord.h"

#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"

namespace kantova::dictionary {

const data::FileDecl CONTRATOS{
    .name = "CONTRATOS",
    .prefix = "CONT",
    .table = "CONTRATOS",
    .buffer = []() -> data::Record& { return CONT; },
    .create = data::makeRecord<ContratosRecord>,
    // A contract is its client's: the client stays while it has contracts,
    // and so do the contract's type, payment condition and price list.
    .parents = {{.parent = &clients::CLIENTES, .parentKey = "PORID", .childKey = "PORCLIENTE", .links = {{"Id_Cliente", "Id_Cliente"}}},
                {.parent = &CONTRATOS_TIPOS, .parentKey = "PORID", .childKey = "PORTIP", .links = {{"Id_Tipo_Con", "Id_Tipo_Con"}}},
                {.parent = &CBTES_COND_PAGO, .parentKey = "PORID", .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}},
                {.parent = &PROD_LISTAS_PRECIOS, .parentKey = "PORID",
                 .links = {{"Id_Lista_Precio", "Id_Lista_Precio"}}}},
};

thread_local ContratosRecord CONT{CONTRATOS};

const data::FileDecl CONTRATOS2{
    .name = "CONTRATOS2",
    .prefix = "CONT2",
    .table = "CONTRATOS",
    .buffer = []() -> data::Record& { return CONT2; },
    .create = data::makeRecord<ContratosRecord>,
    .secondOf = &CONTRATOS,
};

thread_local ContratosRecord CONT2{CONTRATOS2};

}  // namespace kantova::dictionary
