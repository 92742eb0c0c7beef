/*
 * Seeds the parameters that the client pickers read and one link between a holder and a client he
 * owns. Each write first counts the matching rows and is skipped if there is one, so the loader
 * can run again, or after another one that adds the same parameter, without changing what is
 * stored.
 */
#include "dictionary/clients/ClientPickerDemo.h"

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

namespace {

using db::SqlValue;

// Takes a COUNT(*) query and its keys; a missing answer counts as not present, so the caller goes
// on to insert.
bool present(db::Connection& connection, const std::string& count, std::initializer_list<SqlValue> keys) {
  auto found = connection.queryValue(count, keys);
  return found && *found != "0";
}

// An integer parameter; one another domain already put in keeps its value.
void addParameter(db::Connection& connection, const char* name, long long value, const char* description) {
  if (present(connection, "SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text(name)})) return;
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
      "VALUES (0, ?, 'Clientes', ?, 0, 'INTEGER', ?)",
      {SqlValue::text(name), SqlValue::text(description), SqlValue::integer(value)});
}

}  // namespace

void loadClientPickerDemoData(db::Connection& connection) {
  addParameter(connection, "Cli_Elegir_Modo", 0, "Selector de clientes: 1 con búsqueda, otro valor con solapas");
  // The client selection's demo seeds this name with the same 0, so the order of the two loaders
  // makes no difference to it.
  addParameter(connection, "Vend_Filtrar_Cli", 0, "Limitar los clientes a los vendedores del usuario");
  // The value is a client's Id_Cliente, so client 1 has to be the final consumer in the demo
  // clients.
  addParameter(connection, "Id_Cliente_CF", 1, "Número del cliente Consumidor Final");
  // The holder Gómez (3) owns the lot 45 (13), which is no dependant of his.
  if (!present(connection, "SELECT COUNT(*) FROM CLIENTES_TITULARES WHERE Id_Cliente = 13 AND Id_Cliente_Tit = 3", {}))
    connection.execute("INSERT INTO CLIENTES_TITULARES (Id_Cliente, Id_Cliente_Tit, Item) VALUES (13, 3, 0)");
}

}  // namespace kantova::clients
