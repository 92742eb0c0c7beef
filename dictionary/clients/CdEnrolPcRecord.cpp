/*
 * Defines the file that pairs computers with fingerprint readers; its buffer callback returns the
 * calling thread's own CDENR.
 */
#include "dictionary/clients/CdEnrolPcRecord.h"

namespace kantova::clients {

const data::FileDecl CD_ENROL_PC{
    .name = "CD_ENROL_PC",
    .prefix = "CDENR",
    .table = "CD_ENROL_PC",
    .buffer = []() -> data::Record& { return CDENR; },
    .create = data::makeRecord<CdEnrolPcRecord>,
};

thread_local CdEnrolPcRecord CDENR{CD_ENROL_PC};

}  // namespace kantova::clients
