#include "dictionary/vouchers/CbtesItemsRecord.h"

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_ITEMS{
    .name = "CBTES_ITEMS",
    .prefix = "CBTI",
    .table = "CBTES_ITEMS",
    .buffer = []() -> data::Record& { return CBTI; },
    .create = data::makeRecord<CbtesItemsRecord>,
    // Voucher items repeat their voucher's client; they tie it the same way,
    // and their product and payment condition too. A line that sells no
    // product (a receipt's payment) leaves the product code empty.
    .parents = {{.parent = &clients::CLIENTES,
                 .parentKey = "PORID",
                 .childKey = "PORCLIENTE",
                 .links = {{"Id_Cliente", "Id_Cliente"}}},
                {.parent = &PRODUCTOS, .parentKey = "PORID", .childKey = "PORPRODUCTO",
                 .links = {{"Id_Producto", "Id_Producto"}}},
                {.parent = &CBTES_COND_PAGO, .parentKey = "PORID", .links = {{"Id_Cond_Pago", "Id_Cond_Pago"}}}},
};

const data::FileDecl CBTES_ITEMS2{
    .name = "CBTES_ITEMS2",
    .prefix = "CBTI2",
    .table = "CBTES_ITEMS",
    .buffer = []() -> data::Record& { return CBTI2; },
    .create = data::makeRecord<CbtesItemsRecord>,
    .secondOf = &CBTES_ITEMS,
};

const data::FileDecl CBTES_ITEMS3{
    .name = "CBTES_ITEMS3",
    .prefix = "CBTI3",
    .table = "CBTES_ITEMS",
    .buffer = []() -> data::Record& { return CBTI3; },
    .create = data::makeRecord<CbtesItemsRecord>,
    .secondOf = &CBTES_ITEMS,
};

thread_local CbtesItemsRecord CBTI{CBTES_ITEMS};
thread_local CbtesItemsRecord CBTI2{CBTES_ITEMS2};
thread_local CbtesItemsRecord CBTI3{CBTES_ITEMS3};

}  // namespace kantova::dictionary
