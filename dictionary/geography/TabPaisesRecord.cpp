/*
 * Puts two declarations over the one table TAB_PAISES, each with its own per-thread buffer, so
 * that a caller can hold two country rows without one overwriting the other.
 */
#include "dictionary/geography/TabPaisesRecord.h"

namespace kantova::data {

const FileDecl TAB_PAISES{
    .name = "TAB_PAISES",
    .prefix = "PAI",
    .table = "TAB_PAISES",
    .buffer = []() -> Record& { return PAI; },
    .create = makeRecord<TabPaisesRecord>,
};

const FileDecl TAB_PAISES2{
    .name = "TAB_PAISES2",
    .prefix = "PAI2",
    .table = "TAB_PAISES",
    .buffer = []() -> Record& { return PAI2; },
    .create = makeRecord<TabPaisesRecord>,
    .secondOf = &TAB_PAISES,
};

thread_local TabPaisesRecord PAI{TAB_PAISES};
thread_local TabPaisesRecord PAI2{TAB_PAISES2};

}  // namespace kantova::data
