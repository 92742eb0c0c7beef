#include "dictionary/vouchers/CbtesVendRecord.h"

#include "dictionary/people/VendedoresRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_VEND{
    .name = "CBTES_VEND",
    .prefix = "CBTV",
    .table = "CBTES_VEND",
    .buffer = []() -> data::Record& { return CBTV; },
    .create = data::makeRecord<CbtesVendRecord>,
    // A seller who shares in a voucher's commission stays while it does.
    .parents = {{.parent = &data::VENDEDORES, .parentKey = "PORVENDEDOR", .links = {{"Id_Vendedor", "ID_VENDEDOR"}}}},
};

thread_local CbtesVendRecord CBTV{CBTES_VEND};

}  // namespace kantova::dictionary
