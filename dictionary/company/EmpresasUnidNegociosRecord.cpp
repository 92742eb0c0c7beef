#include "dictionary/company/EmpresasUnidNegociosRecord.h"

namespace kantova::company {

const data::FileDecl EMPRESAS_UNID_NEGOCIOS{
    .name = "EMPRESAS_UNID_NEGOCIOS",
    .prefix = "UN",
    .table = "EMPRESAS_UNID_NEGOCIOS",
    .buffer = []() -> data::Record& { return UN; },
    .create = data::makeRecord<EmpresasUnidNegociosRecord>,
};

thread_local EmpresasUnidNegociosRecord UN{EMPRESAS_UNID_NEGOCIOS};

}  // namespace kantova::company
