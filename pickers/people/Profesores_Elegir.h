#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Profesores:Elegir" (export PROFESORES:ELEGIR@F): chooses a teacher, an
/// employee of one of the types that the parameter "Filtro_Profesores" lists
/// as an SQL list such as "(3,7)" (blank: every employee). The choice is left
/// in EMP, with its state in EEST and its branch in SUC. Its second tab lists
/// the teachers of the branch in the SUC buffer, chosen with "Elegir
/// Sucursal", which also makes that branch the application's working branch.
void Profesores_Elegir();
extern const runtime::Lazy<PickerDescription> kProfesoresElegir;

}  // namespace kantova::pickers
