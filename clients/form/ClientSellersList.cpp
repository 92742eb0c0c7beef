/*
 * Lists the client's sellers, each code shown with the description found for it, and lets the code
 * be edited in place through a lookup. CLIV holds the assignment and VEN3 the seller, and
 * FetchSecondary loads the second from the first.
 */
#include "clients/form/ClientSellersList.h"

#include "dictionary/clients/ClientesVendRecord.h"
#include "dictionary/people/VendedoresRecord.h"

namespace kantova::clients {

using data::VEN3;
using data::VENDEDORES3;
using runtime::QueueFieldKind;

ClientSellersList::ClientSellersList(int sellerLookup)
    : ClientEditedList("P75$INV55::SAVINGWINDOW", "?CHILDLIST:6", CLIENTES_VEND, {&VENDEDORES3},
                       {{"Id_Vendedor", QueueFieldKind::Text, 10},
                        {"Descripcion", QueueFieldKind::Text, 100},
                        {"Id_Cliente"},
                        {"Vendedor_Codigo", QueueFieldKind::Text, 10},
                        {"Pos"}}),
      sellerLookup_(sellerLookup) {}

void ClientSellersList::setUp() {
  AddSortOrder(CLIV.PORID);
  AddField(CLIV.Id_Vendedor, "Id_Vendedor");
  AddField(VEN3.DESCRIPCION, "Descripcion");
  AddField(CLIV.Id_Cliente, "Id_Cliente");
  AddField(VEN3.ID_VENDEDOR, "Vendedor_Codigo");
  seller_.InitLookup(sellerLookup_, VEN3.PORVENDEDOR, VEN3.ID_VENDEDOR);
  // Column 1 is Id_Vendedor, the first in the constructor's list; the lookup is set on the editor
  // before the list receives it.
  AddEditControl(&seller_, 1);
  bindButtons(true, true, true);
}

void ClientSellersList::FetchSecondary() {
  VEN3.ID_VENDEDOR = CLIV.Id_Vendedor.get();
  fetchOrClear(VENDEDORES3, VEN3.PORVENDEDOR);
}

}  // namespace kantova::clients
