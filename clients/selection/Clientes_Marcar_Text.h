#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "Clientes:Marcar:Text": marks or unmarks, in the in-memory set of clients
/// (tag kind 400), the clients whose numbers a text file lists one a line.
void Clientes_Marcar_Text();

const runtime::WindowDescription& clientTextMarkingWindow();

}  // namespace kantova::clients
