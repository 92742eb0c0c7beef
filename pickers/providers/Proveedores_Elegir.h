#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers {

/// "Proveedores:Elegir" (export PROVEEDORES:ELEGIR@F): chooses an active
/// provider; the choice is left in the PROVE buffer with its type (PROTIP),
/// town (LOC), province (PROV) and country (PAI). Three tabs list only the
/// providers of the province, type or VAT category chosen through their
/// button. While it is open, GLO:EMAIL holds the highlighted provider's
/// address with its company name, and keeps it after the window closes. It
/// reopens on the tab it was closed on.
void Proveedores_Elegir();
extern const runtime::Lazy<PickerDescription> kProveedoresElegir;

}  // namespace kantova::pickers
