#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

/// "Cliente:Formularios" (export CLIENTE:FORMULARIOS@F): the client form
/// types for the client in the CLI buffer, marked in the in-memory tag set
/// of kind 703 (text keys, the form type's code), with the forms of the
/// highlighted type already issued to the client. "Imprimir" prints one form
/// of every marked type, whatever the types now say, then closes; the marks
/// stay for the next opening, which offers to clear them.
void Cliente_Formularios();
extern const runtime::Lazy<pickers::PickerDescription> kClienteFormularios;

}  // namespace kantova::clients
