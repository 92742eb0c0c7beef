/*
 * Pairs the CBTES_IVA declaration with a per-thread buffer for one voucher's VAT at one rate.
 */
#include "dictionary/vouchers/CbtesIvaRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_IVA{
    .name = "CBTES_IVA",
    .prefix = "CBTIVA",
    .table = "CBTES_IVA",
    .buffer = []() -> data::Record& { return CBTIVA; },
    .create = data::makeRecord<CbtesIvaRecord>,
};

thread_local CbtesIvaRecord CBTIVA{CBTES_IVA};

}  // namespace kantova::dictionary
