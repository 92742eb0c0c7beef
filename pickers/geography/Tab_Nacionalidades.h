#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Tab_Nacionalidades" (export TAB_NACIONALIDADES@F): chooses a nationality
/// and leaves it in the NAC buffer (its code in NAC:Id_Pais). It only chooses.
void Tab_Nacionalidades();
extern const runtime::Lazy<PickerDescription> kTabNacionalidades;

}  // namespace kantova::pickers
