/*
 * Defines two files over the one PROVEEDORES table, each with its own per-thread record. The first
 * carries the relations to the type, country, province, VAT category and town; the second names
 * the first in secondOf. Each file's buffer function returns the record that was built from that
 * same file, so a file and its record must be kept paired.
 */
#include "dictionary/providers/ProveedoresRecord.h"

#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/providers/ProveedoresTiposRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"

namespace kantova::pickers {

// Each link puts the provider's field first and the parent's second. A province is matched by
// country and code, and a town by country, province and number together.
const data::FileDecl PROVEEDORES{
    .name = "PROVEEDORES",
    .prefix = "PROVE",
    .table = "PROVEEDORES",
    .buffer = []() -> data::Record& { return PROVE; },
    .create = data::makeRecord<ProveedoresRecord>,
    .parents = {{.parent = &PROVEEDORES_TIPOS, .parentKey = "PORID", .childKey = "PORTIPO",
                 .links = {{"ID_TIPO_PRO", "ID_TIPO_PRO"}}},
                {.parent = &data::TAB_PAISES, .parentKey = "PorId", .links = {{"ID_PAIS", "Id_Pais"}}},
                {.parent = &data::TAB_PROVINCIAS, .parentKey = "PorPais_Id", .childKey = "PORPROV_LOC_ID",
                 .links = {{"ID_PAIS", "Id_Pais"}, {"ID_PROVINCIA", "Id_Provincia"}}},
                {.parent = &company::IVA_FILE, .parentKey = "PORID", .childKey = "PORIVA_COD",
                 .links = {{"ID_IVA", "ID_IVA"}}},
                {.parent = &data::TAB_LOCALIDADES, .parentKey = "PorPais_Prov_Id",
                 .links = {{"ID_PAIS", "Id_Pais"},
                           {"ID_PROVINCIA", "Id_Provincia"},
                           {"ID_LOCALIDAD", "Id_Localidad"}}}},
};

// The second definition relates to nothing: its picker reads the table alone.
const data::FileDecl PROVEEDORES2{
    .name = "PROVEEDORES2",
    .prefix = "PROV2",
    .table = "PROVEEDORES",
    .buffer = []() -> data::Record& { return PROV2; },
    .create = data::makeRecord<ProveedoresRecord>,
    .secondOf = &PROVEEDORES,
};

// Each thread has its own pair, so a provider loaded into PROVE on one thread does not appear in
// PROVE on another.
thread_local ProveedoresRecord PROVE{PROVEEDORES};
thread_local ProveedoresRecord PROV2{PROVEEDORES2};

}  // namespace kantova::pickers
