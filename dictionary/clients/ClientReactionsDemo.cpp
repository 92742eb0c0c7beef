/*
 * Gives client 6 its map sheet and collector with one UPDATE, which changes nothing unless that
 * client already exists.
 */
#include "dictionary/clients/ClientReactionsDemo.h"

#include "platform/db/Connection.h"

namespace kantova::clients {

void loadClientReactionsDemoData(db::Connection& connection) {
  connection.execute("UPDATE CLIENTES SET Plano_Nro = '100', Plano_Matriz = 'A', Id_Cobrador = '2' "
                     "WHERE Id_Cliente = 6");
}

}  // namespace kantova::clients
