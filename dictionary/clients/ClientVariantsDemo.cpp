/*
 * Loads clients 201 to 208 with SQL run statement by statement on the caller's connection. The
 * rows go in first, updates by client number then fill in the columns the insert leaves out, and
 * the extra e-mails follow. Last, the same connection goes to three other demo loaders. The
 * inserts don't look for existing rows, so these client numbers must be free before the call.
 */
#include "dictionary/clients/ClientVariantsDemo.h"
#include "dictionary/clients/OldClientFormDemo.h"

#include <string>

#include "dictionary/clients/BoatHoldersDemo.h"
#include "dictionary/clients/IssuedFormsDemo.h"
#include "platform/db/Connection.h"

namespace kantova::clients {

// A client added to the list also needs the BETWEEN ranges below widened, or it gets no document
// and no business unit. The document comes from the client number: 201 gives 20000000 + 201 * 1009
// = 20202809.
void loadClientVariantsDemoData(db::Connection& connection) {
  // Two families of surnames (Pereyra, Paz) on La Plata's Calle 7 and
  // Avenida 51 and on Rosario's San Martín; one client on the street whose
  // locality row is missing keeps the address it was typed with.
  const char* clients[] = {
      "(201, 'F', 'Pereyra Juan', 'Pereyra', 'Juan', 'M', 1, 845, '', 'Calle 7 845 ', 'ARG', 'BA', 1, '1900', "
      "'1980-04-12', '2021-03-01 09:00:00', 1, 'I', 'juan.pereyra@correo.com.ar', 1)",
      "(202, 'F', 'Pereyra Marta', 'Pereyra', 'Marta', 'F', 1, 1020, 'B', 'Calle 7 1020 B', 'ARG', 'BA', 1, '1900', "
      "'1984-09-30', '2021-05-11 10:30:00', 1, 'I', 'marta@correo.com.ar', 1)",
      "(203, 'F', 'Pereyra Julián', 'Pereyra', 'Julián', 'M', 2, 300, '4', 'Avenida 51 300 4', 'ARG', 'BA', 1, "
      "'1900', '2001-01-20', '2022-02-02 11:00:00', 1, 'I', '', 1)",
      "(204, 'F', 'Paz Elena', 'Paz', 'Elena', 'F', 1, 0, '', 'Calle 7 0 ', 'ARG', 'BA', 1, '1900', "
      "'1979-12-01', '2020-06-15 08:00:00', 1, 'I', 'elena.paz@correo.com.ar', 1)",
      "(205, 'F', 'Paz Octavio', 'Paz', 'Octavio', 'M', 8, 1500, '', 'San Martín 1500 ', 'ARG', 'SF', 6, '2000', "
      "'1990-07-07', '2023-01-09 12:00:00', 1, 'I', 'octavio@correo.com.ar', 1)",
      "(206, 'F', 'O''Connor Brenda', 'O''Connor', 'Brenda', 'F', 8, 1710, '2', 'San Martín 1710 2', 'ARG', 'SF', "
      "6, '2000', '1995-03-03', '2023-04-04 13:00:00', 1, 'I', '', 1)",
      "(207, 'F', 'Peralta Hugo', 'Peralta', 'Hugo', 'M', 12, 50, '', 'Camino Viejo 50', 'ARG', 'BA', 1, '1900', "
      "'1970-10-10', '2019-08-08 09:30:00', 1, 'I', '', 1)",
      "(208, 'F', 'Pereyra Juan Carlos', 'Pereyra', 'Juan Carlos', 'M', 2, 12, '', 'Avenida 51 12 ', 'ARG', 'BA', "
      "1, '1900', '1960-05-05', '2018-01-01 08:00:00', 0, 'I', 'jcp@correo.com.ar', 1)",
  };
  // Each string is a whole VALUES list, so its twenty values must follow the column order named
  // here. Nothing is bound as a parameter, hence the doubled apostrophe in O'Connor.
  for (const char* row : clients)
    connection.execute(std::string("INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, "
                                   "Sexo, Id_Calle, Nro, Depto, Direccion, Id_Pais, Id_Provincia, Id_Localidad, Cp, "
                                   "Fecha_Nac, Fecha_Alta, Activo, Mercado, Email, Id_Tipo_Cli) VALUES ") +
                       row);
  // 208 is the only row inserted with Activo 0; its leaving date and reason are set here because
  // the shared column list has neither.
  connection.execute("UPDATE CLIENTES SET Fecha_Baja = '2024-02-01 00:00:00', Id_Motivo_Est = 2 WHERE Id_Cliente = 208");
  // Their type asks for the document: each holds one.
  connection.execute("UPDATE CLIENTES SET Id_Tipo_Doc = '1', Doc_Nro = 20000000 + Id_Cliente * 1009 "
                     "WHERE Id_Cliente BETWEEN 201 AND 208");
  // Each belongs to the business unit of the branch of its town: La Plata's
  // (01) and Rosario's (02).
  connection.execute("UPDATE CLIENTES SET Id_Unid_Negocio = CASE WHEN Id_Provincia = 'SF' THEN '02' ELSE '01' END "
                     "WHERE Id_Cliente BETWEEN 201 AND 208");
  // Item numbers the addresses within one client: 201 takes 1 and 2, while 204 and 205 each start
  // at 1.
  for (const char* row : {"(201, 1, 'juan.trabajo@empresa.com.ar', 'Trabajo')", "(201, 2, 'jp@correo.com.ar', '')",
                          "(204, 1, 'elena.facturas@correo.com.ar', 'Facturas')",
                          "(205, 1, 'octavio.paz@empresa.com.ar', 'Trabajo')"})
    connection.execute(std::string("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion) VALUES ") + row);
  // These run last, so clients 201 to 208 are already complete when they start.
  loadBoatHoldersDemoData(connection);
  loadIssuedFormsDemoData(connection);
  loadOldClientFormDemoData(connection);
}

}  // namespace kantova::clients
