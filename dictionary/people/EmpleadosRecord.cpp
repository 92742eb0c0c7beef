/*
 * Declares the employees table with its three parent files, and defines the per-thread buffer EMP.
 */
#include "dictionary/people/EmpleadosRecord.h"

#include "dictionary/company/EmpresasSucRecord.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/people/EmpleadosEstadosRecord.h"

namespace kantova::pickers {

// Only the branch relation names a child key: PORSUC_ID starts with ID_SUCURSAL, while no key of
// the record starts with the state or the document type.
const data::FileDecl EMPLEADOS{
    .name = "EMPLEADOS",
    .prefix = "EMP",
    .table = "EMPLEADOS",
    .buffer = []() -> data::Record& { return EMP; },
    .create = data::makeRecord<EmpleadosRecord>,
    .parents = {{.parent = &EMPLEADOS_ESTADOS, .parentKey = "PORID", .links = {{"ID_EST_EMPLEADO", "ID_EST_EMPLEADO"}}},
                {.parent = &company::EMPRESAS_SUC,
                 .parentKey = "PorId",
                 .childKey = "PORSUC_ID",
                 .links = {{"ID_SUCURSAL", "Id_Sucursal"}}},
                {.parent = &DOCUMENTOS_TIPOS, .parentKey = "PORID", .links = {{"ID_TIPO_DOC", "ID_TIPO_DOC"}}}},
};

thread_local EmpleadosRecord EMP{EMPLEADOS};

}  // namespace kantova::pickers
