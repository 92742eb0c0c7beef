#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// "Clientes:Marcar_TagFile:Text": marks or unmarks, in the user's tag file
/// (tag kind 400), the clients a text file lists one a line, by client number
/// or by old code as the user chooses. A pass is one transaction: a refused
/// mark undoes the whole pass and is told.
void Clientes_Marcar_TagFile_Text();

const runtime::WindowDescription& clientTagFileTextMarkingWindow();

}  // namespace kantova::clients
