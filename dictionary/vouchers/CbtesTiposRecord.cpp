/*
 * Declares one table of voucher types five times, each time with a per-thread buffer of its own,
 * so that a thread can hold five types at once. The four further declarations name the same table
 * and point back to the first through secondOf.
 */
#include "dictionary/vouchers/CbtesTiposRecord.h"

namespace kantova::dictionary {

const data::FileDecl CBTES_TIPOS{
    .name = "CBTES_TIPOS",
    .prefix = "CBTT",
    .table = "CBTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTT; },
    .create = data::makeRecord<CbtesTiposRecord>,
};

const data::FileDecl CBTES_TIPOS2{
    .name = "CBTES_TIPOS2",
    .prefix = "CBTT2",
    .table = "CBTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTT2; },
    .create = data::makeRecord<CbtesTiposRecord>,
    .secondOf = &CBTES_TIPOS,
};

const data::FileDecl CBTES_TIPOS3{
    .name = "CBTES_TIPOS3",
    .prefix = "CBTT3",
    .table = "CBTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTT3; },
    .create = data::makeRecord<CbtesTiposRecord>,
    .secondOf = &CBTES_TIPOS,
};

const data::FileDecl CBTES_TIPOS4{
    .name = "CBTES_TIPOS4",
    .prefix = "CBTT4",
    .table = "CBTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTT4; },
    .create = data::makeRecord<CbtesTiposRecord>,
    .secondOf = &CBTES_TIPOS,
};

const data::FileDecl CBTES_TIPOS5{
    .name = "CBTES_TIPOS5",
    .prefix = "CBTT5",
    .table = "CBTES_TIPOS",
    .buffer = []() -> data::Record& { return CBTT5; },
    .create = data::makeRecord<CbtesTiposRecord>,
    .secondOf = &CBTES_TIPOS,
};

// Each buffer must be built from the declaration whose lambda returns it: CBTT3 takes
// CBTES_TIPOS3, and CBTES_TIPOS3 returns CBTT3. A new definition needs both halves.
thread_local CbtesTiposRecord CBTT{CBTES_TIPOS};
thread_local CbtesTiposRecord CBTT2{CBTES_TIPOS2};
thread_local CbtesTiposRecord CBTT3{CBTES_TIPOS3};
thread_local CbtesTiposRecord CBTT4{CBTES_TIPOS4};
thread_local CbtesTiposRecord CBTT5{CBTES_TIPOS5};

}  // namespace kantova::dictionary
