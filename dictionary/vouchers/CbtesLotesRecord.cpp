/*
 * Describes the lot table under three declarations, each with its own per-thread buffer and its
 * own link to a lot type. Lot and type declarations are paired by number, so code working on one
 * lot and its type does not disturb another pair.
 */
#include "dictionary/vouchers/CbtesLotesRecord.h"

#include "dictionary/vouchers/CbtesLotesTiposRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_LOTES{
    .name = "CBTES_LOTES",
    .prefix = "CBTL",
    .table = "CBTES_LOTES",
    .buffer = []() -> data::Record& { return CBTL; },
    .create = data::makeRecord<CbtesLotesRecord>,
    .parents = {{.parent = &CBTES_LOTES_TIPOS, .parentKey = "PORID", .childKey = "PORTIPFECLOT", .links = {{"Id_Lote_Tipo", "Id_Lote_Tipo"}}}},
};

// Links to CBTES_LOTES_TIPOS2, not to the first type declaration; otherwise looking up this lot's
// type would use the buffer that belongs to CBTL's type.
const data::FileDecl CBTES_LOTES2{
    .name = "CBTES_LOTES2",
    .prefix = "CBTL2",
    .table = "CBTES_LOTES",
    .buffer = []() -> data::Record& { return CBTL2; },
    .create = data::makeRecord<CbtesLotesRecord>,
    .secondOf = &CBTES_LOTES,
    .parents = {{.parent = &CBTES_LOTES_TIPOS2, .parentKey = "PORID", .childKey = "PORTIPFECLOT", .links = {{"Id_Lote_Tipo", "Id_Lote_Tipo"}}}},
};

const data::FileDecl CBTES_LOTES3{
    .name = "CBTES_LOTES3",
    .prefix = "CBTL3",
    .table = "CBTES_LOTES",
    .buffer = []() -> data::Record& { return CBTL3; },
    .create = data::makeRecord<CbtesLotesRecord>,
    .secondOf = &CBTES_LOTES,
    .parents = {{.parent = &CBTES_LOTES_TIPOS3, .parentKey = "PORID", .childKey = "PORTIPFECLOT", .links = {{"Id_Lote_Tipo", "Id_Lote_Tipo"}}}},
};

thread_local CbtesLotesRecord CBTL{CBTES_LOTES};
thread_local CbtesLotesRecord CBTL2{CBTES_LOTES2};
thread_local CbtesLotesRecord CBTL3{CBTES_LOTES3};

}  // namespace kantova::dictionary
