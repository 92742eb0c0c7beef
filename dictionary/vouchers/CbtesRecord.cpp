#include "dictionary/vouchers/CbtesRecord.h"

#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/clients/ClientesRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES{
    .name = "CBTES",
    .prefix = "CBT",
    .table = "CBTES",
    .buffer = []() -> data::Record& { return CBT; },
    .create = data::makeRecord<CbtesRecord>,
    // A client with vouchers stays, and keeps its number, while they name it;
    // so do the voucher's type, payment condition and seller.
    .parents = {{.parent = &clients::CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLIENTE",
                 .links = {{"Id_Cliente", "Id_Cliente"}}},
                {.parent = &CBTES_TIPOS, .parentKey = "PORID", .links = {{"Id_Tipo_Cbte", "Id_Tipo_Cbte"}}},
                {.parent = &CBTES_COND_PAGO, .parentKey = "PORID", .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}},
                {.parent = &data::VENDEDORES, .parentKey = "PORVENDEDOR", .links = {{"Id_Vendedor", "ID_VENDEDOR"}}}},
};

const data::FileDecl CBTES2{
    .name = "CBTES2",
    .prefix = "CBT2",
    .table = "CBTES",
    .buffer = []() -> data::Record& { return CBT2; },
    .create = data::makeRecord<CbtesRecord>,
    .secondOf = &CBTES,
};

const data::FileDecl CBTES3{
    .name = "CBTES3",
    .prefix = "CBT3",
    .table = "CBTES",
    .buffer = []() -> data::Record& { return CBT3; },
    .create = data::makeRecord<CbtesRecord>,
    .secondOf = &CBTES,
};

thread_local CbtesRecord CBT{CBTES};
thread_local CbtesRecord CBT2{CBTES2};
thread_local CbtesRecord CBT3{CBTES3};

}  // namespace kantova::dictionary
