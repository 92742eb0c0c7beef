#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "Clientes_GruposReferencia:Ver" (export CLIENTES_GRUPOSREFERENCIA:VER@FUc):
/// the family and the group of the client in the CLI buffer, read-only, on
/// two tabs, with the prices per person and the family's total; any member
/// or the referent opens in the client form to view. The argument is
/// accepted and not used.
void Clientes_GruposReferencia_Ver(runtime::Byte unused);

const runtime::WindowDescription& referencedClientsWindow();

}  // namespace kantova::clients
