/*
 * Inserts a linked set of demo clients in an order where a row comes after those it names: two
 * client types, then boat 231 and client 232, then the holder rows that tie the boat to clients
 * 201 and 202. Those two clients and type 1 are not inserted here and are expected to be in place
 * already.
 */
#include "dictionary/clients/BoatHoldersDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::clients {

namespace {

// The count comes back as text, hence the comparison with "0"; no value at all counts as not
// present.
bool present(db::Connection& connection, const std::string& count) {
  const auto found = connection.queryValue(count);
  return found && *found != "0";
}

}  // namespace

void loadBoatHoldersDemoData(db::Connection& connection) {
  // Client 231 stands for the whole set: once it is there, a repeated load inserts nothing.
  if (present(connection, "SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 231")) return;
  // Client 232 below is 'F' and born in 2000, so this type turns her down for her sex and not for
  // her age.
  connection.execute(
      "INSERT INTO CLIENTES_TIPOS (ID_TIPO_CLI, DESCRIPCION, Flag_Restric, Restric_Sexo, Edad_Min, Edad_Max, "
      "Req_Documento, Req_Fecha_Nac, Req_Direccion) VALUES (21, 'Timonel', 1, 'M', 0, 70, 0, 0, 0)");
  connection.execute(
      "INSERT INTO CLIENTES_TIPOS (ID_TIPO_CLI, DESCRIPCION, Flag_Restric, Restric_Sexo, Edad_Min, Edad_Max, "
      "Req_Documento, Req_Fecha_Nac, Req_Direccion) VALUES (22, 'Embarcación', 0, '', 0, 0, 0, 0, 0)");
  // The boat keeps its registration number as the fantasy name and its
  // registry entry as the surname. Both belong to the head office's unit.
  connection.execute(
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Nombre_Fantasia, Apellido, Nombre, "
      "Id_Cliente_Externo, Id_Tipo_Cli, Activo, Mercado, Fecha_Alta, Id_Unid_Negocio) VALUES (231, 'E', "
      "'Velero Viento Sur', 'MAT-7781', 'REY 04512', '', 'E-0231', 22, 1, 'I', '2024-03-01 09:00:00', '01')");
  connection.execute(
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Sexo, Fecha_Nac, "
      "Id_Cliente_Externo, Id_Tipo_Cli, Activo, Mercado, Fecha_Alta, Id_Unid_Negocio) VALUES (232, 'F', "
      "'Ibarra Sofía', 'Ibarra', 'Sofía', 'F', '2000-05-05', 'S-0232', 1, 1, 'I', '2024-04-02 10:00:00', '01')");
  // Her type asks for the document.
  connection.execute("UPDATE CLIENTES SET Id_Tipo_Doc = '1', Doc_Nro = 42000232 WHERE Id_Cliente = 232");
  // Item numbers the boat's holders from 0; this active one has no Fecha_Baja.
  connection.execute(
      "INSERT INTO CLIENTES_TITULARES (Id_Cliente, Id_Cliente_Tit, Item, Tipo, Activo, Porc, Fecha_Alta, "
      "Fecha_Baja, Id_Usuario, Observacion) VALUES (231, 202, 0, 'P', 1, 60, '2024-03-01 00:00:00', NULL, 1, "
      "'Propietario principal')");
  // A removed holder keeps his row, with Activo 0 and a Fecha_Baja, so the boat's Porc values add
  // up to 100 but only 60 is active.
  connection.execute(
      "INSERT INTO CLIENTES_TITULARES (Id_Cliente, Id_Cliente_Tit, Item, Tipo, Activo, Porc, Fecha_Alta, "
      "Fecha_Baja, Id_Usuario, Observacion) VALUES (231, 201, 1, 'A', 0, 40, '2024-03-01 00:00:00', "
      "'2025-01-15 10:00:00', 1, 'Autorización vencida')");
}

}  // namespace kantova::clients
