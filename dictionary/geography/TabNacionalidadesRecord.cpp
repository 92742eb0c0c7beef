/*
 * Declares the nationalities table, which has no parent file, and defines NAC, the per-thread
 * buffer that the declaration hands out.
 */
#include "dictionary/geography/TabNacionalidadesRecord.h"

namespace kantova::pickers {

const data::FileDecl TAB_NACIONALIDADES{
    .name = "TAB_NACIONALIDADES",
    .prefix = "NAC",
    .table = "TAB_NACIONALIDADES",
    .buffer = []() -> data::Record& { return NAC; },
    .create = data::makeRecord<TabNacionalidadesRecord>,
};

thread_local TabNacionalidadesRecord NAC{TAB_NACIONALIDADES};

}  // namespace kantova::pickers
