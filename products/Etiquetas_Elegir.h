#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::products {

/// "Etiquetas:Elegir" (export ETIQUETAS:ELEGIR@F): chooses a label of
/// TAB_ETIQUETAS, every label in description order.
void Etiquetas_Elegir();

/// "Tab_Etiquetas:Elegir" (export TAB_ETIQUETAS:ELEGIR@Fsb): chooses one of
/// the labels attached to `product` (cut to 14 characters), shown with the
/// label's text and the product's description.
void Tab_Etiquetas_Elegir(std::string_view product);

extern const runtime::Lazy<pickers::PickerDescription> kEtiquetasElegir;
extern const runtime::Lazy<pickers::PickerDescription> kTabEtiquetasElegir;

}  // namespace kantova::products
