/*
 * Binds the ESTADOS_MOTIVOS table to its record class and defines EMOT, the per-thread buffer that
 * the declaration's lambda returns.
 */
#include "dictionary/clients/EstadosMotivosRecord.h"

namespace kantova::clients {

const data::FileDecl ESTADOS_MOTIVOS{
    .name = "ESTADOS_MOTIVOS",
    .prefix = "EMOT",
    .table = "ESTADOS_MOTIVOS",
    .buffer = []() -> data::Record& { return EMOT; },
    .create = data::makeRecord<EstadosMotivosRecord>,
};

thread_local EstadosMotivosRecord EMOT{ESTADOS_MOTIVOS};

}  // namespace kantova::clients
