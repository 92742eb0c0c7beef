/*
 * Registers the client tables with the file registry and fills a database with a small set of
 * demonstration clients. Registration is done once per process, however often it is asked for.
 * Loading works through one connection in a fixed order: a parameter, the code tables, the
 * clients, the rows that belong to a client, and last the picker and device data from two other
 * loaders. Rows refer to each other by literal numbers and codes, so a changed id in one list has
 * to be followed in the others.
 */
#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <mutex>
#include <string>

#include "dictionary/clients/ClientPickerDemo.h"
#include "dictionary/clients/ClientesAdherentesRecord.h"
#include "dictionary/clients/ClientesEstadosRecord.h"
#include "dictionary/clients/ClientesFormRecord.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/clients/ClientesHdRecord.h"
#include "dictionary/clients/CdEnrolPcRecord.h"
#include "dictionary/clients/ClientDevicesDemo.h"
#include "dictionary/clients/ClientesHistRecord.h"
#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/clients/ClientesMailsRecord.h"
#include "dictionary/clients/ClientesPromotoresRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/clients/ClientesRetenExclusionesRecord.h"
#include "dictionary/clients/ClientesRetenRecord.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "dictionary/clients/ClientesTitularesRecord.h"
#include "dictionary/clients/ClientesVencRecord.h"
#include "dictionary/clients/ClientesVencTiposRecord.h"
#include "dictionary/clients/ClientesVendRecord.h"
#include "dictionary/clients/EstadosMotivosRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

using dictionary::insertRows;

namespace {

// The reader the client pickers use for credentials: 0, the card reader;
// 1, the chip reader as well.
void addCredentialParameter(db::Connection& connection) {
  // Looks for the parameter by name first, so that loading leaves an existing one alone: a value
  // somebody has already changed to 1 stays 1.
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {db::SqlValue::text("Creden_Mifare")});
  // The count is compared as text. A count of "0" goes on to the insert, as does a query that
  // yields no value; a count of "1" ends the function here.
  if (found && *found != "0") return;
  // `ValorInteger` starts at 0, so the chip reader stays off until the parameter is changed.
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, "
      "ValorInteger) "
      "VALUES (0, ?, ?, ?, 0, 'INTEGER', 0)",
      {db::SqlValue::text("Creden_Mifare"), db::SqlValue::text("Clientes"),
       db::SqlValue::text("Leer credenciales con chip (1) o con banda (0)")});
}

// Fills the tables of codes that client rows carry, which is why it runs before the clients are
// loaded. For example, client 2 has `Id_Tipo_Cli` 4, which is 'Empresa' here. The codes are
// written out in both places, so renumbering a row here means changing the clients and their child
// rows too.
void loadCodeTables(db::Connection& connection) {
  // State and the active flag are separate columns on a client. Clients 8 and 14 are inactive with
  // state 5, 'Baja', while client 18 is inactive with state 1. No demo client has state 4.
  insertRows(connection, "INSERT INTO CLIENTES_ESTADOS (ID_ESTADO_CLIENTE, DESCRIPCION)",
             {"(1, 'Al Día')", "(2, 'Moroso')", "(3, 'Suspendido')", "(4, 'En Gestión de Cobro')",
              "(5, 'Baja')"});
  // The cadet type is restricted to people under 18 and asks for the birth
  // date; the company type asks for the document and the address.
  insertRows(
      connection,
      "INSERT INTO CLIENTES_TIPOS (ID_TIPO_CLI, DESCRIPCION, Flag_Restric, Restric_Sexo, Edad_Min, "
      "Edad_Max, "
      "Req_Documento, Req_Fecha_Nac, Req_Direccion)",
      {"(1, 'Socio Activo', 0, '', 0, 0, 1, 0, 0)", "(2, 'Socio Cadete', 1, '', 0, 17, 1, 1, 2)",
       "(3, 'Socio Vitalicio', 0, '', 0, 0, 0, 0, 0)", "(4, 'Empresa', 0, '', 0, 0, 1, 2, 1)",
       "(5, 'Socio Adherente', 0, '', 0, 0, 0, 0, 0)",
       "(6, 'Consumidor Final', 0, '', 0, 0, 2, 2, 2)",
       "(7, 'Grupo Empresario', 0, '', 0, 0, 0, 0, 0)"});
  // The due-date type without a code comes from older data: no picker tab
  // may offer it.
  insertRows(connection, "INSERT INTO CLIENTES_VENC_TIPOS (ID_TIPO_VENC, DESCRIPCION)",
             {"('MEN', 'Mensual')", "('BIM', 'Bimestral')", "('TRI', 'Trimestral')",
              "('SEM', 'Semestral')", "('ANU', 'Anual')", "('', 'Sin tipo (migración)')"});
  // The adherents loaded later use these codes in `Id_Cli_Relac`: adherent 1 of client 3 has 2,
  // 'Cónyuge', and adherent 2 has 3, 'Hijo/a'.
  insertRows(connection, "INSERT INTO CLIENTES_RELACIONES (ID_CLI_RELAC, DESCRIPCION)",
             {"(1, 'Titular')", "(2, 'Cónyuge')", "(3, 'Hijo/a')", "(4, 'Padre/Madre')",
              "(5, 'Hermano/a')", "(6, 'Otro')"});
  // Reason 2 is the one the inactive clients receive at the end of `loadClients`. The last
  // description alone starts in lower case: a case-sensitive sort puts it after the others, a
  // case-insensitive one before them.
  insertRows(connection, "INSERT INTO ESTADOS_MOTIVOS (ID_MOTIVO_ESTADO, DESCRIPCION)",
             {"(1, 'Falta de pago')", "(2, 'Renuncia voluntaria')", "(3, 'Mudanza')",
              "(4, 'Fallecimiento')", "(5, 'Reincorporación')", "(6, 'baja administrativa')"});
  // Promoter codes are text, which is why digits, letters and mixtures of both can stand side by
  // side. Each of the five is used by at least one client, such as 'WEB' by client 16.
  insertRows(
      connection, "INSERT INTO CLIENTES_PROMOTORES (Id_Promotor, Descripcion)",
      {"('10', 'Promoción Verano')", "('A1', 'Agente Alberto Ruiz')", "('20', 'Plan Referidos')",
       "('B2', 'Promotora Belén Sosa')", "('WEB', 'Alta por la Web')"});
}

// Inserts the clients and then completes them with updates, so the inserted rows alone are not the
// final state. Each row gives 30 values in the order of the column list. A row is split over
// several adjacent literals that the compiler joins, and only the comma after a closing
// parenthesis starts the next row; dropping it would merge two clients into one string. A 0 in
// `Id_Cliente_Ref` or `Id_Cliente_Grupo` means that the client refers to no other. The cadets age
// with the calendar: client 20, born 2009-03-01, passes the maximum age of 17 on 2027-03-01.
void loadClients(db::Connection& connection) {
  // Client 1 is the final consumer. Client 3 is a holder with two members (4
  // and 5) that refer to it; client 10 heads a group (11 and 12). Clients of
  // every person type, active and inactive, in two business units and in
  // none, some with credentials.
  insertRows(
      connection,
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Nombre_Fantasia, Apellido, "
      "Nombre, Sexo, "
      "Id_Tipo_Doc, Doc_Nro, Cuit, Id_Iva, Direccion, Direccion_Cob, Telefono, Tel_Movil, "
      "Id_Cliente_Externo, "
      "Id_Tipo_Cli, Id_Estado_Cliente, Fecha_Nac, Credencial_Nro, Activo, Id_Cliente_Ref, "
      "Id_Cliente_Grupo, "
      "Id_Unid_Negocio, Id_Promotor, Id_Pais, Id_Provincia, Id_Localidad, Fecha_Alta, Mercado)",
      {"(1, 'F', 'Consumidor Final', '', '', '', 'N', '1', 0, '', 'CF', '', '', '', '', 'CF', 6, "
       "1, NULL, "
       "'', 1, 0, 0, '01', '', 'ARG', 'CAP', 9, '2020-01-02 09:00:00', 'I')",
       "(2, 'J', 'Distribuidora del Plata S.A.', 'DelPlata', 'Ferreyra', 'Jorge', 'M', '80', 0, "
       "'30712345671', 'RI', 'Av. Corrientes 1234', 'Av. Corrientes 1234', '011 4371-2200', '+5491155551234', "
       "'A-102', 4, 1, NULL, '', 1, 0, 0, '01', '', 'ARG', 'CAP', 9, '2020-03-10 10:30:00', 'I')",
       "(3, 'F', 'Gómez Ricardo', 'Richi', 'Gómez', 'Ricardo', 'M', '1', 20123456, "
       "'20201234563', 'CF', "
       "'Av. Cabildo 2450', 'Av. Cabildo 2450', '011 4781-1111', '+5491144440001', 'S-0003', "
       "1, 1, "
       "'1975-06-14', '000300', 1, 0, 0, '01', '10', 'ARG', 'CAP', 9, '2019-05-20 11:00:00', 'I')",
       "(4, 'F', 'Gómez Laura', 'Lau', 'Gómez', 'Laura', 'F', '1', 40555666, '', 'CF', 'Av. "
       "Cabildo 2450', "
       "'Av. Cabildo 2450', '011 4781-1111', '+5491144440002', 'S-0004', 2, 1, '2010-02-28', "
       "'000400', 1, 3, 0, "
       "'01', '10', 'ARG', 'CAP', 9, '2019-05-20 11:05:00', 'I')",
       "(5, 'F', 'Gómez Tomás', 'Tomi', 'Gómez', 'Tomás', 'M', '1', 45777888, '', 'CF', 'Av. "
       "Cabildo 2450', "
       "'Av. Cabildo 2450', '011 4781-1111', '', 'S-0005', 2, 1, '2012-08-01', '', 1, 3, 0, '01', "
       "'', 'ARG', "
       "'CAP', 9, '2019-05-20 11:10:00', 'I')",
       "(6, 'F', 'Fernández Ana María', 'Anita', 'Fernández', 'Ana María', 'F', '1', 18999000, "
       "'27189990001', 'MT', 'Calle 7 845', 'Calle 8 120', '0221 421-3333', '+5492215550006', "
       "'S-0006', 1, 2, "
       "'1968-02-29', '000600', 1, 0, 0, '01', 'A1', 'ARG', 'BA', 1, '2018-07-01 08:15:00', 'I')",
       "(7, 'F', 'López Martín', 'Tincho', 'López', 'Martín', 'M', '1', 30111222, "
       "'20301112220', 'CF', "
       "'Bv. Oroño 1520', 'Bv. Oroño 1520', '0341 440-7777', '+5493415550007', 'S-0007', 3, 1, "
       "'1983-11-05', '000700', 1, 0, 0, '02', '20', 'ARG', 'SF', 6, '2017-02-14 16:40:00', 'I')",
       "(8, 'F', 'Martínez Sofía', 'Sofi', 'Martínez', 'Sofía', 'F', '1', 35444555, '', 'CF', "
       "'Av. San Martín 990', 'Av. San Martín 990', '0261 420-8888', '', 'S-0008', 1, 5, "
       "'1990-04-22', '', 0, 0, "
       "0, '02', '', 'ARG', 'MZA', 8, '2016-09-09 09:09:00', 'I')",
       "(9, 'E', 'Velero Viento Sur', 'REY-4521', 'Pereyra', 'Luis', 'M', '1', 22333444, '', "
       "'CF', "
       "'Puerto Madero Dique 3', 'Puerto Madero Dique 3', '011 4315-9999', '', 'REY-4521', 1, 1, "
       "NULL, '', 1, 0, "
       "0, '01', '', 'ARG', 'CAP', 9, '2021-10-10 10:10:00', 'I')",
       "(10, 'J', 'Grupo Empresario Norte S.A.', 'GENSA', 'Ibáñez', 'Carlos', 'M', '80', 0, "
       "'30698765433', "
       "'RI', 'Av. del Libertador 7400', 'Av. del Libertador 7400', '011 4701-5500', '', 'G-010', "
       "7, 1, NULL, '', "
       "1, 0, 0, '01', '', 'ARG', 'CAP', 9, '2015-01-15 12:00:00', 'I')",
       "(11, 'J', 'Norte Logística S.R.L.', 'NorLog', 'Ibáñez', 'Pablo', 'M', '80', 0, "
       "'30711122237', 'RI', "
       "'Ruta 8 km 52', 'Av. del Libertador 7400', '0230 442-1100', '', 'G-011', 4, 1, NULL, '', "
       "1, 0, 10, '01', "
       "'', 'ARG', 'BA', 2, '2015-01-20 12:00:00', 'I')",
       "(12, 'J', 'Norte Servicios S.A.', 'NorServ', 'Ibáñez', 'Lucía', 'F', '80', 0, "
       "'30722233340', 'EX', "
       "'Juramento 1800', 'Av. del Libertador 7400', '011 4784-0000', '', 'G-012', 4, 3, NULL, '', "
       "1, 0, 10, '02', "
       "'', 'ARG', 'CAP', 9, '2015-02-01 12:00:00', 'E')",
       "(13, 'I', 'Lote 45 Barrio Los Robles', 'MAT-88123', 'Suárez', 'Elena', 'F', '1', "
       "25666777, '', 'CF', "
       "'Los Robles lote 45', 'Los Robles lote 45', '', '', 'L-45', 1, 1, NULL, '', 1, 0, 0, '01', "
       "'', 'ARG', "
       "'BA', 2, '2022-04-04 14:00:00', 'I')",
       "(14, 'F', 'Rodríguez Pedro', 'Pedrito', 'Rodríguez', 'Pedro', 'M', '1', 12345678, '', "
       "'CF', "
       "'Av. Rivadavia 1250', 'Av. Rivadavia 1250', '011 4381-1250', '', 'S-0014', 3, 5, "
       "'1950-12-15', '001400', 0, "
       "0, 0, '01', '', 'ARG', 'CAP', 9, '2010-06-06 06:06:00', 'I')",
       "(15, 'F', 'Sánchez Valeria', 'Vale', 'Sánchez', 'Valeria', 'F', '1', 33222111, "
       "'27332221111', 'MT', "
       "'Av. Santa Fe 3300', 'Av. Santa Fe 3300', '011 4822-3300', '+5491155550015', 'S-0015', "
       "1, 1, "
       "'1988-07-30', '001500', 1, 0, 0, '01', 'B2', 'ARG', 'CAP', 9, '2023-03-03 15:30:00', 'I')",
       "(16, 'F', 'Díaz Jorge', 'Coco', 'Díaz', 'Jorge', 'M', '1', 28777666, '', 'CF', 'Calle "
       "50 1010', "
       "'Calle 50 1010', '0221 482-5050', '', 'S-0016', 5, 1, '1980-01-01', '', 1, 0, 0, '02', "
       "'WEB', 'ARG', 'BA', "
       "1, '2024-01-10 10:00:00', 'I')",
       "(17, 'J', 'Ferretería El Tornillo', 'El Tornillo', 'Acosta', 'Raúl', 'M', '80', 0, "
       "'23177788899', 'MT', "
       "'Av. Pellegrini 800', 'Av. Pellegrini 800', '0341 421-0800', '', 'A-117', 4, 2, NULL, '', "
       "1, 0, 0, '02', "
       "'', 'ARG', 'SF', 6, '2019-11-11 11:11:00', 'I')",
       "(18, 'E', 'Lancha La Gaviota', 'REY-7788', 'Benítez', 'Hugo', 'M', '1', 17555444, '', "
       "'CF', "
       "'Club Náutico San Isidro', 'Club Náutico San Isidro', '011 4732-7788', '', 'REY-7788', 1, "
       "1, NULL, '', 0, "
       "0, 0, '01', '', 'ARG', 'BA', 2, '2014-12-12 12:12:00', 'I')",
       "(19, 'I', 'Casa Quinta Las Acacias', 'MAT-11002', 'Romero', 'Inés', 'F', '1', 21000999, "
       "'', 'CF', "
       "'Camino Real 2200', 'Camino Real 2200', '', '', 'L-2200', 1, 1, NULL, '', 1, 0, 0, '01', '', "
       "'ARG', 'BA', 2, "
       "'2022-09-01 09:00:00', 'I')",
       "(20, 'F', 'Alvarez Nicolás', 'Nico', 'Alvarez', 'Nicolás', 'M', '1', 39888777, '', "
       "'CF', "
       "'Av. Cabildo 100', 'Av. Cabildo 100', '011 4776-0100', '', 'S-0020', 2, 1, '2009-03-01', "
       "'002000', 1, 0, 0, "
       "'01', '10', 'ARG', 'CAP', 9, '2024-06-01 10:00:00', 'I')"});
  // The clients with contracts pay cash, the condition billing gives their
  // vouchers, and carry the sales cost centre their journal lines may need.
  connection.execute(
      "UPDATE CLIENTES SET Id_Cond_Pago = 1, Id_Centro_Costo = 'COM' WHERE Id_Cliente BETWEEN 2 AND 7");
  // Each record is whole for its type, so that it saves as it stands: the
  // final consumer states a sex, the companies (type 4) their CUIT as the
  // document and their address in parts, the inactive clients the reason and
  // the day they left.
  connection.execute("UPDATE CLIENTES SET Sexo = 'M' WHERE Id_Cliente = 1");
  // One fragment for each client of type 4, the type that requires both document and address. The
  // insert left their `Doc_Nro` at 0; here it takes the digits of the `Cuit`, so 30712345671 for
  // client 2, a number too large for 32 bits. Client 10 is a company too, but its type 7 requires
  // neither, so it is not listed and keeps 0.
  const char* companies[] = {
      "Doc_Nro = 30712345671, Calle_Descrip = 'Av. Corrientes', Nro = 1234, Depto = 'PB' WHERE Id_Cliente = 2",
      "Doc_Nro = 30711122237, Calle_Descrip = 'Ruta 8 km', Nro = 52, Depto = 'Of. 1' WHERE Id_Cliente = 11",
      "Doc_Nro = 30722233340, Calle_Descrip = 'Juramento', Nro = 1800, Depto = '3A' WHERE Id_Cliente = 12",
      "Doc_Nro = 23177788899, Calle_Descrip = 'Av. Pellegrini', Nro = 800, Depto = 'PB' WHERE Id_Cliente = 17",
  };
  // Each fragment brings its own WHERE clause. A new entry without one would overwrite the
  // document and address of every client in the table.
  for (const char* company : companies) connection.execute(std::string("UPDATE CLIENTES SET ") + company);
  // The ids repeat the clients inserted with `Activo` 0. Another inactive client has to be added
  // to this list as well, or it is left without a reason and a leaving date. Reason 2 is 'Renuncia
  // voluntaria' in ESTADOS_MOTIVOS.
  connection.execute(
      "UPDATE CLIENTES SET Id_Motivo_Est = 2, Fecha_Baja = '2025-06-30 18:00:00' WHERE Id_Cliente IN (8, 14, 18)");
}

// Adds the rows that belong to a client: branches, adherents, history, titulares, mails and
// CLIENTES_HD. They name clients 2, 3, 4, 6 and 10 by number, so those clients are loaded first.
// Branch numbers restart with each client: (3, 1) and (10, 1) do not collide, because the primary
// key of CLIENTES_SUC joins client and number. Two branches have locality code 0 and give their
// locality only as text, such as 'Pilar'.
void loadClientChildren(db::Connection& connection) {
  // The holder's branches and adherents; client 10 has a branch of the same
  // description, which the holder's branch list must not show.
  insertRows(
      connection,
      "INSERT INTO CLIENTES_SUC (Id_Cliente, Nro, Descripcion, Direccion, Cp, Contacto, Telefono, "
      "Id_Pais, Id_Provincia, Provincia_Descrip, Id_Localidad, Localidad_Descrip)",
      {"(3, 1, 'Casa Central', 'Av. Cabildo 2450', 'C1428AAN', 'Ricardo Gómez', '011 4781-1111', "
       "'ARG', 'CAP', 'Ciudad Autónoma de Buenos Aires', 9, 'Buenos Aires')",
       "(3, 2, 'Depósito Pilar', 'Ruta 8 km 50', 'B1629', 'Laura Gómez', '0230 442-0000', 'ARG', "
       "'BA', 'Buenos Aires', 0, 'Pilar')",
       "(3, 3, 'Quinta Escobar', 'Colectora Este 1200', 'B1625', 'Tomás Gómez', '', 'ARG', 'BA', "
       "'Buenos Aires', 0, 'Belén de Escobar')",
       "(10, 1, 'Casa Central', 'Av. del Libertador 7400', 'C1429', 'Carlos Ibáñez', '011 "
       "4701-5500', 'ARG', 'CAP', 'Ciudad Autónoma de Buenos Aires', 9, 'Buenos Aires')"});
  // Adherent numbers also restart with each client. There is a Marta under client 3 and another
  // under client 10, so a search by first name that ignores the client finds both. The third
  // adherent of client 3 is inactive and has another surname, which gives lists filtered by either
  // something to leave out.
  insertRows(
      connection,
      "INSERT INTO CLIENTES_ADHERENTES (Id_Cliente, Id_Adherente, Razon_Social, Apellido, Nombre, "
      "Tel, Email, "
      "Activo, Id_Cli_Relac)",
      {"(3, 1, 'Gómez, Marta', 'Gómez', 'Marta', '011 4781-1112', 'marta.gomez@example.com', 1, 2)",
       "(3, 2, 'Gómez, Lucas', 'Gómez', 'Lucas', '', 'lucas.gomez@example.com', 1, 3)",
       "(3, 3, 'Benítez, Rosa', 'Benítez', 'Rosa', '011 4781-9999', '', 0, 6)",
       "(10, 1, 'Ibáñez, Marta', 'Ibáñez', 'Marta', '', '', 1, 6)"});
  // Two successive states of client 3: type 5 without a card in 2021, then type 1 with a card in
  // 2023. The later row agrees with the type 1 that the client itself carries, and both repeat its
  // registration date, 2019-05-20. A change to client 3 above should be carried into item 2.
  insertRows(connection,
             "INSERT INTO CLIENTES_HIST (Id_Cliente, Item, Fecha, Id_Tipo_Cli, Id_Cliente_Externo, "
             "Id_Cobrador, "
             "Fecha_Alta_D, Id_Motivo_Est, Id_Cliente_Ref, Id_Tarjeta, Tar_Nro, Id_Usuario)",
             {"(3, 1, '2021-03-01 10:00:00', 5, 'S-0003', '', '2019-05-20', 0, 0, '', '', 1)",
              "(3, 2, '2023-08-15 17:30:00', 1, 'S-0003', '', '2019-05-20', 0, 0, 'VISA', "
              "'4509xxxxxxxx1234', 1)"});
  // The numbers are 1 and 6 with nothing between them, so `Nro` cannot be taken as a running
  // count: client 6 has two rows, yet its highest number is 6.
  insertRows(connection, "INSERT INTO CLIENTES_HD (Id_Cliente, Nro, Fecha)",
             {"(6, 1, '2024-02-01 09:00:00')", "(6, 6, '2024-02-01 09:01:00')"});
  // Item 0 is the first row number for client 4. The row is reached from client 4 through PORID
  // and from client 3 through PORTITULAR. Only the key columns are given; the others are left to
  // the table's defaults.
  insertRows(connection, "INSERT INTO CLIENTES_TITULARES (Id_Cliente, Id_Cliente_Tit, Item)", {"(4, 3, 0)"});
  // `Item` starts at 1 here, unlike in the titulares row above, where it starts at 0.
  insertRows(connection, "INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion)",
             {"(3, 1, 'ricardo.gomez@example.com', 'Personal')",
              "(2, 1, 'compras@delplata.example.com', 'Compras')"});
}

}  // namespace

// Puts every declaration listed below into the registry. A new client table has to be added to one
// of these lists, since defining its declaration does not register it.
void registerClientsFiles() {
  // The flag is shared by all callers, so the function may be called repeatedly and from several
  // threads; a caller that arrives during the first run waits until it has finished.
  static std::once_flag once;
  // If an `add` throws, the flag stays unset and the next call runs the whole body again from the
  // first list, including the files already added.
  std::call_once(once, [] {
    // The lists hold pointers because a braced list of declarations would copy each one. The
    // originals matter: `.parent` and `.secondOf` in other declarations point to their addresses.
    for (const data::FileDecl* file : {&CLIENTES, &CLIENTES2, &CLIENTES3})
      data::FileRegistry::add(*file);
    // The tables whose rows belong to a client, such as its branches, sellers and withholdings.
    for (const data::FileDecl* file :
         {&CLIENTES_HIST, &CLIENTES_MAILS, &CLIENTES_RETEN, &CLIENTES_RETEN_EXCLUSIONES,
          &CLIENTES_SUC, &CLIENTES_ADHERENTES, &CLIENTES_HORARIOS_COB, &CLIENTES_VEND,
          &CLIENTES_FOTOS, &CLIENTES_HD, &CLIENTES_TITULARES})
      data::FileRegistry::add(*file);
    // The code tables. Second and third definitions are listed beside the first, because each is a
    // declaration of its own even though CLIENTES_TIPOS, CLIENTES_TIPOS2 and CLIENTES_TIPOS3 share
    // one table.
    for (const data::FileDecl* file :
         {&CLIENTES_ESTADOS, &CLIENTES_TIPOS, &CLIENTES_TIPOS2, &CLIENTES_TIPOS3,
          &CLIENTES_VENC_TIPOS, &CLIENTES_RELACIONES, &CLIENTES_RELACIONES2, &ESTADOS_MOTIVOS,
          &CLIENTES_PROMOTORES})
      data::FileRegistry::add(*file);
    // The due dates and the issued forms the client selector looks into.
    for (const data::FileDecl* file : {&CLIENTES_VENC, &CLIENTES_FORM})
      data::FileRegistry::add(*file);
    // The fingerprint reader of each computer.
    data::FileRegistry::add(CD_ENROL_PC);
  });
}

// Runs the loaders from what is referred to towards what refers to it: codes before clients,
// clients before their child rows. An exception from one step leaves the function at once, and the
// later steps do not run.
void loadClientsDemoData(db::Connection& connection) {
  addCredentialParameter(connection);
  loadCodeTables(connection);
  loadClients(connection);
  loadClientChildren(connection);
  // The last two loaders are defined elsewhere and run once the clients and their child rows have
  // been inserted.
  loadClientPickerDemoData(connection);
  loadClientDevicesDemoData(connection);
}

}  // namespace kantova::clients
