/*
 * Declares the business unit table twice over one record class, each definition with a separate
 * buffer per thread.
 */
#include "dictionary/company/EmpresasUnidNegociosRecord.h"

namespace kantova::company {

const data::FileDecl EMPRESAS_UNID_NEGOCIOS{
    .name = "EMPRESAS_UNID_NEGOCIOS",
    .prefix = "UN",
    .table = "EMPRESAS_UNID_NEGOCIOS",
    .buffer = []() -> data::Record& { return UN; },
    .create = data::makeRecord<EmpresasUnidNegociosRecord>,
};

// The file name ends in NEGOCIO2, without the S of the table name, so it cannot be formed by
// adding a 2 to the first definition's name.
const data::FileDecl EMPRESAS_UNID_NEGOCIO2{
    .name = "EMPRESAS_UNID_NEGOCIO2",
    .prefix = "UN2",
    .table = "EMPRESAS_UNID_NEGOCIOS",
    .buffer = []() -> data::Record& { return UN2; },
    .create = data::makeRecord<EmpresasUnidNegociosRecord>,
    .secondOf = &EMPRESAS_UNID_NEGOCIOS,
};

thread_local EmpresasUnidNegociosRecord UN{EMPRESAS_UNID_NEGOCIOS};
thread_local EmpresasUnidNegociosRecord UN2{EMPRESAS_UNID_NEGOCIO2};

}  // namespace kantova::company
