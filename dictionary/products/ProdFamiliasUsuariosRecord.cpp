/*
 * Ties the record class to table Prod_Familias_Usuarios; the declaration's buffer callback returns
 * the calling thread's PFUSU, so threads keep separate current rows.
 */
#include "dictionary/products/ProdFamiliasUsuariosRecord.h"

namespace kantova::dictionary {

const data::FileDecl PROD_FAMILIAS_USUARIOS{
    .name = "PROD_FAMILIAS_USUARIOS",
    .prefix = "PFUSU",
    .table = "Prod_Familias_Usuarios",
    .buffer = []() -> data::Record& { return PFUSU; },
    .create = data::makeRecord<ProdFamiliasUsuariosRecord>,
};

thread_local ProdFamiliasUsuariosRecord PFUSU{PROD_FAMILIAS_USUARIOS};

}  // namespace kantova::dictionary
