/*
 * Ties the table of value movements to its record, giving each thread a buffer of its own.
 */
#include "dictionary/vouchers/ValoresMovRecord.h"

namespace kantova::dictionary {

const data::FileDecl VALORES_MOV{
    .name = "VALORES_MOV",
    .prefix = "VALM",
    .table = "VALORES_MOV",
    .buffer = []() -> data::Record& { return VALM; },
    .create = data::makeRecord<ValoresMovRecord>,
};

thread_local ValoresMovRecord VALM{VALORES_MOV};

}  // namespace kantova::dictionary
