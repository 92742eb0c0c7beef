/*
 * Describes the extra-field tables, definitions and values, and defines a working record for each
 * of them in every thread.
 */
#include "dictionary/datalib/XCamposRecord.h"

namespace kantova::dictionary {

const data::FileDecl XCAMPOS{
    .name = "XCAMPOS",
    .prefix = "XCAM",
    .table = "XCAMPOS",
    .buffer = []() -> data::Record& { return XCAM; },
    .create = data::makeRecord<XCamposRecord>,
};

const data::FileDecl XCAMPOS_VALORES{
    .name = "XCAMPOS_VALORES",
    .prefix = "XCAV",
    .table = "XCAMPOS_VALORES",
    .buffer = []() -> data::Record& { return XCAV; },
    .create = data::makeRecord<XCamposValoresRecord>,
};

// Thread-local: a row loaded into XCAM on one thread is not seen on another.
thread_local XCamposRecord XCAM{XCAMPOS};
thread_local XCamposValoresRecord XCAV{XCAMPOS_VALORES};

}  // namespace kantova::dictionary
