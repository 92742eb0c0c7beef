#include "dictionary/geography/TabZonasRecord.h"

namespace kantova::data {

const FileDecl TAB_ZONAS{
    .name = "TAB_ZONAS",
    .prefix = "TZON",
    .table = "TAB_ZONAS",
    .buffer = []() -> Record& { return TZON; },
    .create = makeRecord<TabZonasRecord>,
    // A zone may name a parent zone: the parent's code stays while a zone
    // names it.
    .parents = {{.parent = &TAB_ZONAS, .parentKey = "PORZONA", .links = {{"ID_ZONA_PADRE", "ID_ZONA"}}}},
};

const FileDecl TAB_ZONAS2{
    .name = "TAB_ZONAS2",
    .prefix = "TZON2",
    .table = "TAB_ZONAS",
    .buffer = []() -> Record& { return TZON2; },
    .create = makeRecord<TabZonasRecord>,
    .secondOf = &TAB_ZONAS,
};

thread_local TabZonasRecord TZON{TAB_ZONAS};
thread_local TabZonasRecord TZON2{TAB_ZONAS2};

}  // namespace kantova::data
