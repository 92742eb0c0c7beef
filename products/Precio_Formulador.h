#pragma once

#include <cstddef>
#include <string>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::products {

/// The characters a price formula holds (a contract item's formula).
inline constexpr std::size_t kFormulaLength = 10000;

/// "Precio:Formulador", the price formula editor: the caller's formula (its
/// first 10000 characters) edited in the window "Editor de Fórmulas", with
/// the evaluator's functions and the fields of the formula files offered as
/// pieces to paste at the caret. "&Verificar Sintaxis" evaluates the text
/// against the client in the CLIENTES buffer, re-read, with today as the
/// voucher date, inside a transaction that is always rolled back, so a
/// formula's statements never change data. "&Aceptar" hands the text back
/// exactly as edited, cut to `callerSize` characters; "&Cancelar" or closing
/// the window leaves `formula` as it was.
void Precio_Formulador(std::string& formula, std::size_t callerSize = kFormulaLength);

const runtime::WindowDescription& priceFormulaWindow();

}  // namespace kantova::products
