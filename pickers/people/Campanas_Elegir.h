#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Campanas:Elegir" (export CAMPANAS:ELEGIR@F): chooses an active CRM
/// campaign (number other than 0); the choice is left in the CRMCA buffer.
/// Its searches respect letter case, and it reopens on the tab it was
/// closed on.
void Campanas_Elegir();
extern const runtime::Lazy<PickerDescription> kCampanasElegir;

}  // namespace kantova::pickers
