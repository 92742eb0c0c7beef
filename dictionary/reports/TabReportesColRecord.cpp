/*
 * Describes the band columns table as a child of the bands table and defines the per-thread buffer
 * its declaration hands out.
 */
#include "dictionary/reports/TabReportesColRecord.h"

#include "dictionary/reports/TabReportesBandasRecord.h"

namespace kantova::dictionary {

// Both Id_Reporte and Id_Banda must link, since a band number is unique only within its report.
const data::FileDecl TAB_REPORTES_COL{
    .name = "TAB_REPORTES_COL",
    .prefix = "TRPTC",
    .table = "TAB_REPORTES_COL",
    .buffer = []() -> data::Record& { return TRPTC; },
    .create = data::makeRecord<TabReportesColRecord>,
    .parents = {{.parent = &TAB_REPORTES_BANDAS, .parentKey = "PORID", .childKey = "PORORDEN",
                 .links = {{"Id_Reporte", "Id_Reporte"}, {"Id_Banda", "Id_Banda"}}}},
};

thread_local TabReportesColRecord TRPTC{TAB_REPORTES_COL};

}  // namespace kantova::dictionary
