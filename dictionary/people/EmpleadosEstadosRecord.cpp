/*
 * Declares the employee states table, which EMPLEADOS names as a parent, and defines EEST, its
 * buffer for each thread.
 */
#include "dictionary/people/EmpleadosEstadosRecord.h"

namespace kantova::pickers {

const data::FileDecl EMPLEADOS_ESTADOS{
    .name = "EMPLEADOS_ESTADOS",
    .prefix = "EEST",
    .table = "EMPLEADOS_ESTADOS",
    .buffer = []() -> data::Record& { return EEST; },
    .create = data::makeRecord<EmpleadosEstadosRecord>,
};

thread_local EmpleadosEstadosRecord EEST{EMPLEADOS_ESTADOS};

}  // namespace kantova::pickers
