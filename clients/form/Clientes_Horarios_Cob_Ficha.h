#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "Clientes_Horarios_Cob:Ficha" (export CLIENTES_HORARIOS_COB:FICHA@F):
/// edits the collection-schedule row in the CHC buffer as GlobalRequest asks
/// (insert 1, change 2, view 6) and answers in GlobalResponse. It never
/// writes to the database: the client form's list takes the row.
void Clientes_Horarios_Cob_Ficha();

/// Its window "Horarios de Cobranza".
const runtime::WindowDescription& clientScheduleRowWindow();

}  // namespace kantova::clients
