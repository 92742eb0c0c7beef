#pragma once

#include <string_view>

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::vouchers {

/// "Cbtes_Tipos:ElegirConTag" (export CBTES_TIPOS:ELEGIRCONTAG@FOsb): marks
/// any number of voucher types into the in-memory tag set of kind 120 (text
/// keys, the codes without trailing blanks). `filter`, an SQL condition over
/// the type table (columns as A.column), limits the list and "Marcar &Todos";
/// empty: every type. Marks are written at once and kept whatever the
/// response. "&Continuar" needs at least one mark ("Debe marcar por lo menos
/// un tipo de comprobante !"), then leaves every marked code in GLO:Filtro as
/// an SQL list, "('FA','RC')", each quote inside a code doubled, and answers
/// completed. At opening a set that holds marks asks
/// "¿Limpiar la selección anterior?".
void Cbtes_Tipos_ElegirConTag(std::string_view filter = {});
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegirConTag;

/// "Cbtes_Tipos:ElegirConTagFile" (export CBTES_TIPOS:ELEGIRCONTAGFILE@FOsb):
/// the same with the marks in the user's tag file TAGFILEPOS_, which
/// outlives the process.
void Cbtes_Tipos_ElegirConTagFile(std::string_view filter = {});
extern const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegirConTagFile;

}  // namespace kantova::vouchers
