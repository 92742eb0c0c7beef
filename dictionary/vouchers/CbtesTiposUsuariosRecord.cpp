/*
 * Binds the table of voucher types permitted per user to a record buffer that each thread has for
 * itself.
 */
#include "dictionary/vouchers/CbtesTiposUsuariosRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_TIPOS_USUARIOS{
    .name = "CBTES_TIPOS_USUARIOS",
    .prefix = "CBTTU",
    .table = "CBTES_TIPOS_USUARIOS",
    .buffer = []() -> data::Record& { return CBTTU; },
    .create = data::makeRecord<CbtesTiposUsuariosRecord>,
};

thread_local CbtesTiposUsuariosRecord CBTTU{CBTES_TIPOS_USUARIOS};

}  // namespace kantova::dictionary
