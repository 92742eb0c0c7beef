#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "Clientes_Adherentes:Ficha": edits the contact in the CADE buffer as
/// GlobalRequest asks (insert 1, change 2, view 6) and answers in
/// GlobalResponse. A new contact is numbered `highest` + 1, where `highest`
/// is the highest contact number the caller's list holds, and the client's
/// first contact is filled from the client. `flag` is not used. It never
/// writes to the database: the client form's list takes the contact.
void Clientes_Adherentes_Ficha(long highest, long flag);

/// Its window "Ficha de Contactos".
const runtime::WindowDescription& clientContactWindow();

}  // namespace kantova::clients
