#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::products {

/// "Productos:Vend:ElegirConTag" (export PRODUCTOS:VEND:ELEGIRCONTAG@F):
/// marks products into the process-wide in-memory set of kind 90, which the
/// client selectors read from their own thread; "C&ontinuar" refuses an
/// empty set.
void Productos_Vend_ElegirConTag();
/// "Productos:Vend:ElegirConTagFile" (export
/// PRODUCTOS:VEND:ELEGIRCONTAGFILE@F): the same marks kept in the tag file
/// TAGFILEPOS_, whose all-rows buttons write in one transaction;
/// "C&ontinuar" closes even with nothing marked.
void Productos_Vend_ElegirConTagFile();

extern const runtime::Lazy<pickers::PickerDescription> kProductosVendElegirConTag;
extern const runtime::Lazy<pickers::PickerDescription> kProductosVendElegirConTagFile;

/// The tag kind of products.
inline constexpr runtime::Long kProductTags = 90;

}  // namespace kantova::products
