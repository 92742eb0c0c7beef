#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// The tag kind of credit cards.
inline constexpr runtime::Long kCardTags = 210;

/// "Valores_Tarjetas_Cred:ElegirConTag" (export
/// VALORES_TARJETAS_CRED:ELEGIRCONTAG@F): marks credit cards ("C", active or
/// not) into the in-memory set of kind 210. "Continuar" refuses an empty set.
void Valores_Tarjetas_Cred_ElegirConTag();
/// "Valores_Tarjetas_Cred:ElegirConTagFile" (export
/// VALORES_TARJETAS_CRED:ELEGIRCONTAGFILE@F): the same marks in the tag file
/// TAGFILEPOS_, each with the card code as its text; marking or flipping
/// every row is one transaction.
void Valores_Tarjetas_Cred_ElegirConTagFile();

extern const runtime::Lazy<pickers::PickerDescription> kValoresTarjetasCredElegirConTag;
extern const runtime::Lazy<pickers::PickerDescription> kValoresTarjetasCredElegirConTagFile;

}  // namespace kantova::treasury
