/*
 * Declares the report users table as a child of the reports table, with one record buffer per
 * thread.
 */
#include "dictionary/reports/TabReportesUsersRecord.h"

#include "dictionary/reports/TabReportesRecord.h"

namespace kantova::dictionary {

// The child key is the primary key itself: its leading Id_Reporte gathers one report's users.
const data::FileDecl TAB_REPORTES_USERS{
    .name = "TAB_REPORTES_USERS",
    .prefix = "TRPU",
    .table = "TAB_REPORTES_USERS",
    .buffer = []() -> data::Record& { return TRPU; },
    .create = data::makeRecord<TabReportesUsersRecord>,
    .parents = {{.parent = &TAB_REPORTES, .parentKey = "PORID", .childKey = "PORID",
                 .links = {{"Id_Reporte", "Id_Reporte"}}}},
};

thread_local TabReportesUsersRecord TRPU{TAB_REPORTES_USERS};

}  // namespace kantova::dictionary
