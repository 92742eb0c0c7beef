#pragma once
#include "platform/runtime/base/Lazy.h"

namespace kantova::runtime {
struct WindowDescription;
}
namespace kantova::pickers {
struct PickerDescription;
}

namespace kantova::clients {

struct ClientTagMember;

/// "Clientes:ElegirConTag" (export CLIENTES:ELEGIRCONTAG@F): the clients to
/// work on, marked by hand or in bulk into tag kind 400 in memory; it does
/// not continue without a marked client.
void Clientes_ElegirConTag();
extern const ClientTagMember kClientesElegirConTagMember;
extern const runtime::Lazy<pickers::PickerDescription> kClientesElegirConTag;
const runtime::WindowDescription& clientTagPickerWindow();

}  // namespace kantova::clients
