/*
 * Declares the bands table to the data layer and gives each thread its own record buffer for it.
 */
#include "dictionary/reports/TabReportesBandasRecord.h"

#include "dictionary/reports/TabReportesRecord.h"

namespace kantova::dictionary {

// The link fixes only Id_Reporte, the first part of PORORDEN, leaving Orden to sort a report's
// bands.
const data::FileDecl TAB_REPORTES_BANDAS{
    .name = "TAB_REPORTES_BANDAS",
    .prefix = "TRPTB",
    .table = "TAB_REPORTES_BANDAS",
    .buffer = []() -> data::Record& { return TRPTB; },
    .create = data::makeRecord<TabReportesBandasRecord>,
    .parents = {{.parent = &TAB_REPORTES, .parentKey = "PORID", .childKey = "PORORDEN",
                 .links = {{"Id_Reporte", "Id_Reporte"}}}},
};

thread_local TabReportesBandasRecord TRPTB{TAB_REPORTES_BANDAS};

}  // namespace kantova::dictionary
