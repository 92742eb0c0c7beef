#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// The tag kind of concepts.
inline constexpr runtime::Long kConceptTags = 130;

/// "Conceptos:ElegirConTag" (export CONCEPTOS:ELEGIRCONTAG@F): marks concepts
/// (every one, inactive and 0 included) into the in-memory set of kind 130,
/// each row with its parent. "D&esmarcar Todos" unmarks only the rows the
/// tab shows; "Por Padre" lists the children of the parent chosen with
/// "Elegir Padre".
void Conceptos_ElegirConTag();
extern const runtime::Lazy<pickers::PickerDescription> kConceptosElegirConTag;

}  // namespace kantova::treasury
