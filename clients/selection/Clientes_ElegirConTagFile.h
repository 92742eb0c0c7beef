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

/// "Clientes:ElegirConTagFile" (export CLIENTES:ELEGIRCONTAGFILE@F): the
/// same picker with the marks of kind 400 in the tag file; it continues
/// with none marked, which its callers read as every active client.
void Clientes_ElegirConTagFile();
extern const ClientTagMember kClientesElegirConTagFileMember;
extern const runtime::Lazy<pickers::PickerDescription> kClientesElegirConTagFile;
const runtime::WindowDescription& clientTagFilePickerWindow();

}  // namespace kantova::clients
