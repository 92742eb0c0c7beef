#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// "Contratos_Programas_Horarios:Ficha" (export
/// CONTRATOS_PROGRAMAS_HORARIOS:FICHA@F): the form "Programación Horarios
/// de Contratos" over one schedule row of a service programme, in the
/// CONTRATOS_PROD_PROGRAMAS_HOR buffer the programme form fills. A new row
/// is valid from today for 365 days. The form edits the buffer only: the
/// programme form stores the row with the programme.
void Contratos_Programas_Horarios_Ficha();

const runtime::WindowDescription& programmeRowWindow();

}  // namespace kantova::contracts
