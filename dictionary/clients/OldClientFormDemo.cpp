/*
 * Builds a small family of demo clients and then fills in one of them, 401, in full. The four
 * CLIENTES rows go in first with the columns they share; the UPDATE statements that follow add the
 * rest, and they depend on that order, because an UPDATE that matches no row changes nothing and
 * reports no error. The remaining inserts give client 401 its rows in the satellite tables, all
 * tied to it by Id_Cliente.
 */
#include "dictionary/clients/OldClientFormDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::clients {

using dictionary::insertRows;

namespace {

}  // namespace

void loadOldClientFormDemoData(db::Connection& connection) {
  // Client 402 comes first because the other three name it in Id_Cliente_Ref, while its own
  // reference is 0. Only 404 is entered with Activo 0, which matches the leaving date it receives
  // further down.
  insertRows(connection,
             "INSERT INTO CLIENTES (Id_Cliente, Id_Cliente_Externo, Tipo_Persona, Razon_Social, Apellido, Nombre, "
             "Sexo, Id_Tipo_Doc, Doc_Nro, Direccion, Id_Pais, Id_Provincia, Id_Localidad, Cp, Fecha_Nac, "
             "Fecha_Alta, Activo, Mercado, Email, Id_Cliente_Ref, Id_Cli_Relac, Estado_Civil)",
             {"(402, 'T-402', 'F', 'Medina Alberto', 'Medina', 'Alberto', 'M', '1', 14500402, "
              "'Belgrano 402', 'ARG', 'BA', 1, '1900', '1958-03-10', '2015-06-01 09:00:00', 1, 'I', "
              "'alberto.medina@correo.com.ar', 0, 0, 'C')",
              "(401, 'T-401', 'F', 'Medina Sofía', 'Medina', 'Sofía', 'F', '1', 30500401, 'Belgrano 402', "
              "'ARG', 'BA', 1, '1900', '1985-11-20', '2016-02-01 10:00:00', 1, 'I', 'sofia.medina@correo.com.ar', "
              "402, 2, 'S')",
              "(403, 'T-403', 'F', 'Medina Tomás', 'Medina', 'Tomás', 'M', '1', 45500403, 'Belgrano 402', "
              "'ARG', 'BA', 1, '1900', '2004-07-02', '2017-03-01 10:00:00', 1, 'I', '', 402, 3, 'S')",
              "(404, 'T-404', 'F', 'Acosta Elena', 'Acosta', 'Elena', 'F', '1', 16500404, 'Belgrano 402', "
              "'ARG', 'BA', 1, '1900', '1960-01-15', '2017-03-01 10:00:00', 0, 'I', '', 402, 2, 'C')"});
  // The family belongs to the head office's business unit.
  connection.execute("UPDATE CLIENTES SET Id_Unid_Negocio = '01' WHERE Id_Cliente BETWEEN 401 AND 404");
  // The one who left carries the reason and the day.
  connection.execute("UPDATE CLIENTES SET Id_Motivo_Est = 2, Fecha_Baja = '2024-08-01 00:00:00' WHERE Id_Cliente = 404");
  // Client 401 fills every tab of the older form.
  connection.execute(
      "UPDATE CLIENTES SET Nombre_Fantasia = 'Sofi', Cuit = '23305004014', Ingresos_Brutos = '901-401', "
      "Tel_Movil = '+5491144010401', Flag_Tel_Movil_Verif = 1, Flag_Comunic_Sms = 1, Flag_Comunic_Email = 1, "
      "Email_Cob = 'pagos.medina@correo.com.ar', Email_Web = 'sofia.web@correo.com.ar', Telefono = '0221 440-4010', "
      "Fax = '0221 440-4011', Web = 'www.medina.example.com', Entre_Calle_1 = 'Calle 3', Entre_Calle_2 = 'Calle 4', "
      "Direccion_Cob = 'Calle 7 1020', Id_Pais_Cob = 'ARG', Id_Provincia_Cob = 'BA', Id_Localidad_Cob = 1, "
      "Recorrido_Cob = 12, Tar_Titular = 'Sofía Medina', Tar_Nro = '4509000000004010', Id_Banco = 7, "
      "Observacion = 'Cliente de la ficha anterior', Observa_Fact = 'Entregar en portería', "
      "Imp_Aporte = 1500, Credencial_Nro = 'CR-000401', Credencial_Imp = 2, Carpeta = '/srv/clientes/401', "
      "Cred_CtaCte = 50000, Cred_ChePro = 20000, Cred_CheTer = 10000, Bonif = 5 "
      "WHERE Id_Cliente = 401");
  // A further address, numbered by Item within the client, next to the three held in the CLIENTES
  // row itself (Email, Email_Cob and Email_Web).
  insertRows(connection, "INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion)",
             {"(401, 1, 'sofia.trabajo@empresa.com.ar', 'Trabajo')"});
  // PIIBB-BA is one of the codes loadCompanyDemoData puts in CBTES_RETEN_TIPOS; renaming it there
  // would leave this row pointing at nothing.
  insertRows(connection, "INSERT INTO CLIENTES_RETEN (Id_Cliente, Id_Tipo_Reten, Porc, Coef)",
             {"(401, 'PIIBB-BA', 2.5, 1)"});
  // Province and locality are stored both as codes and as text, so the two must be kept in
  // agreement when either is edited.
  insertRows(connection,
             "INSERT INTO CLIENTES_SUC (Id_Cliente, Nro, Descripcion, Direccion, Cp, Contacto, Telefono, Id_Pais, "
             "Id_Provincia, Provincia_Descrip, Id_Localidad, Localidad_Descrip)",
             {"(401, 1, 'Consultorio', 'Calle 12 850', '1900', 'Sofía Medina', '0221 440-4020', 'ARG', 'BA', "
              "'Buenos Aires', 1, 'La Plata')"});
  insertRows(connection,
             "INSERT INTO CLIENTES_ADHERENTES (Id_Cliente, Id_Adherente, Razon_Social, Apellido, Nombre, Tel, Email, "
             "Activo, Id_Cli_Relac)",
             {"(401, 1, 'Medina, Joaquín', 'Medina', 'Joaquín', '0221 440-4030', 'joaquin@correo.com.ar', 1, 3)"});
  // The seven flags run from Monday to Sunday, so 1, 0, 1 followed by zeros means Monday and
  // Wednesday. Id_Mes_Tramo 1 is the range of days 1 to 15 that loadCompanyDemoData inserts.
  insertRows(connection,
             "INSERT INTO CLIENTES_HORARIOS_COB (Id_Cliente, Item, Id_Mes_Tramo, Lunes, Martes, Miercoles, Jueves, "
             "Viernes, Sabado, Domingo, Desde, Hasta)",
             {"(401, 1, 1, 1, 0, 1, 0, 0, 0, 0, '2026-01-01 10:00:00', '2026-12-31 12:00:00')"});
  insertRows(connection, "INSERT INTO CLIENTES_VEND (Id_Cliente, Id_Vendedor)", {"(401, 'V01')"});
  // The second entry differs from the first in its reference, which goes from 0 to 402, and in its
  // card number, which goes from blank to the one now in CLIENTES, so a comparison of the two has
  // changes to show.
  insertRows(connection,
             "INSERT INTO CLIENTES_HIST (Id_Cliente, Item, Fecha, Id_Tipo_Cli, Id_Cliente_Externo, Id_Cobrador, "
             "Fecha_Alta_D, Id_Motivo_Est, Id_Cliente_Ref, Id_Tarjeta, Tar_Nro, Id_Usuario)",
             {"(401, 1, '2020-04-01 09:00:00', 0, 'T-401', '', '2016-02-01', 0, 0, '', '', 1)",
              "(401, 2, '2024-09-10 16:00:00', 0, 'T-401', '', '2016-02-01', 0, 402, '', '4509000000004010', 1)"});
  // The numbers 2 and 7 leave a gap, so a row's position in the list cannot stand in for its Nro.
  insertRows(connection, "INSERT INTO CLIENTES_HD (Id_Cliente, Nro, Fecha)",
             {"(401, 2, '2025-05-05 09:00:00')", "(401, 7, '2025-05-05 09:01:00')"});
}

}  // namespace kantova::clients
