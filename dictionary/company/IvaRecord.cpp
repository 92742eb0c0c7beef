/*
 * Declares the VAT category table; the name string stays IVA although the C++ constant is
 * IVA_FILE.
 */
#include "dictionary/company/IvaRecord.h"

namespace kantova::company {

const data::FileDecl IVA_FILE{
    .name = "IVA",
    .prefix = "IVA",
    .table = "IVA",
    .buffer = []() -> data::Record& { return IVA; },
    .create = data::makeRecord<IvaRecord>,
};

thread_local IvaRecord IVA{IVA_FILE};

}  // namespace kantova::company
