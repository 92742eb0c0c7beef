/*
 * Describes the user-to-seller link table and gives each thread its own VENUSU record, which the
 * buffer callback returns by reference.
 */
#include "dictionary/people/VendedoresUsuariosRecord.h"

namespace kantova::data {

const FileDecl VENDEDORES_USUARIOS{
    .name = "VENDEDORES_USUARIOS",
    .prefix = "VENUSU",
    .table = "VENDEDORES_USUARIOS",
    .buffer = []() -> Record& { return VENUSU; },
    .create = makeRecord<VendedoresUsuariosRecord>,
};

thread_local VendedoresUsuariosRecord VENUSU{VENDEDORES_USUARIOS};

}  // namespace kantova::data
