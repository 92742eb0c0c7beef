/*
 * Describes the account co-holders to the generic file code under three names over one table. Each
 * definition leads to a separate buffer, so reading a co-holder through one leaves the rows held
 * by the other two as they were.
 */
#include "dictionary/treasury/BancosCtasTitularesRecord.h"

namespace kantova::dictionary {

const data::FileDecl BANCOS_CTAS_TITULARES{
    .name = "BANCOS_CTAS_TITULARES",
    .prefix = "BCTIT",
    .table = "BANCOS_CTAS_TITULARES",
    .buffer = []() -> data::Record& { return BCTIT; },
    .create = data::makeRecord<BancosCtasTitularesRecord>,
};

const data::FileDecl BANCOS_CTAS_TITULARES2{
    .name = "BANCOS_CTAS_TITULARES2",
    .prefix = "BCTIT2",
    .table = "BANCOS_CTAS_TITULARES",
    .buffer = []() -> data::Record& { return BCTIT2; },
    .create = data::makeRecord<BancosCtasTitularesRecord>,
    .secondOf = &BANCOS_CTAS_TITULARES,
};

const data::FileDecl BANCOS_CTAS_TITULARES3{
    .name = "BANCOS_CTAS_TITULARES3",
    .prefix = "BCTIT3",
    .table = "BANCOS_CTAS_TITULARES",
    .buffer = []() -> data::Record& { return BCTIT3; },
    .create = data::makeRecord<BancosCtasTitularesRecord>,
    .secondOf = &BANCOS_CTAS_TITULARES,
};

// A buffer is built from its own definition, and must stay paired with the lambda that returns it:
// BCTIT2 with BANCOS_CTAS_TITULARES2, for example.
thread_local BancosCtasTitularesRecord BCTIT{BANCOS_CTAS_TITULARES};
thread_local BancosCtasTitularesRecord BCTIT2{BANCOS_CTAS_TITULARES2};
thread_local BancosCtasTitularesRecord BCTIT3{BANCOS_CTAS_TITULARES3};

}  // namespace kantova::dictionary
