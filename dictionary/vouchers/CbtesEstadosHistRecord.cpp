/*
 * Binds the CBTES_ESTADOS_HIST declaration to a per-thread buffer; it names no parents, so no link
 * to the voucher is declared here.
 */
#include "dictionary/vouchers/CbtesEstadosHistRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_ESTADOS_HIST{
    .name = "CBTES_ESTADOS_HIST",
    .prefix = "CBTEH",
    .table = "CBTES_ESTADOS_HIST",
    .buffer = []() -> data::Record& { return CBTEH; },
    .create = data::makeRecord<CbtesEstadosHistRecord>,
};

thread_local CbtesEstadosHistRecord CBTEH{CBTES_ESTADOS_HIST};

}  // namespace kantova::dictionary
