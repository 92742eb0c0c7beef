#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// "Contrato:Rpt" (export CONTRATO:RPT@F): prints the contract whose id
/// stands in the contract buffer (CONT:Id_Contrato), under "Impresión del
/// Contrato": its client, payment form, extra fields, observations,
/// products with their amounts, room, timetable and the type's text. With
/// "Incluir Foto" ticked it first deletes the client's empty stored photos
/// and shows the stored one, else the file the client names. The photo,
/// amount and preview choices are kept per user; "No Incluir Domicilio"
/// always starts clear. A contract that does not exist prints nothing.
void Contrato_Rpt();

const runtime::WindowDescription& contractPrintoutWindow();

}  // namespace kantova::contracts
