#include "dictionary/towns/TabCallesRecord.h"

#include "dictionary/towns/TabLocalidadesRecord.h"

namespace kantova::pickers {

// The streets of one town are the children of the town's row: the street
// picker's town tab lists them from the town in the LOC buffer. A street
// names its town with the town's province and country, so that a town is
// not moved to another province while streets carry the old one.
const data::FileDecl TAB_CALLES{
    .name = "TAB_CALLES",
    .prefix = "CAL",
    .table = "TAB_CALLES",
    .buffer = []() -> data::Record& { return CAL; },
    .create = data::makeRecord<TabCallesRecord>,
    .parents = {{.parent = &data::TAB_LOCALIDADES,
                 .parentKey = "PorPais_Prov_Id",
                 .childKey = "PORLOC",
                 .links = {{"ID_PAIS", "Id_Pais"}, {"ID_PROVINCIA", "Id_Provincia"}, {"ID_LOCALIDAD", "Id_Localidad"}}}},
};

thread_local TabCallesRecord CAL{TAB_CALLES};

}  // namespace kantova::pickers
