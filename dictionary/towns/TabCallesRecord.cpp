#include "dictionary/towns/TabCallesRecord.h"

#include "dictionary/towns/TabLocalidadesRecord.h"

namespace kantova::pickers {

// The streets of one town are the children of the town's row: the street
// picker's town tab lists them from the town in the LOC buffer.
const data::FileDecl TAB_CALLES{
    .name = "TAB_CALLES",
    .prefix = "CAL",
    .table = "TAB_CALLES",
    .buffer = []() -> data::Record& { return CAL; },
    .create = data::makeRecord<TabCallesRecord>,
    .parents = {{.parent = &data::TAB_LOCALIDADES,
                 .parentKey = "PorId",
                 .childKey = "PORLOC",
                 .links = {{"ID_LOCALIDAD", "Id_Localidad"}}}},
};

thread_local TabCallesRecord CAL{TAB_CALLES};

}  // namespace kantova::pickers
