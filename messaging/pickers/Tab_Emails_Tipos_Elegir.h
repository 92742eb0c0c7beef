#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::messaging {

/// "Tab_Emails_Tipos:Elegir" (export TAB_EMAILS_TIPOS:ELEGIR@F): chooses a
/// predefined kind of e-mail of TAB_EMAILS_TIPOS; the choice is left in the
/// TEMT buffer (number, description and subject). Its one tab lists the
/// kinds whose description holds the typed text anywhere.
void Tab_Emails_Tipos_Elegir();
extern const runtime::Lazy<pickers::PickerDescription> kTabEmailsTiposElegir;

}  // namespace kantova::messaging
