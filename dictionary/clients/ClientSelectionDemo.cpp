/*
 * Fills a demo database with enough varied data to try out the selection of clients: parameters,
 * codes, clients 101 to 130, and due dates, forms, contracts and vouchers for some of them. The
 * clients come from a compact table whose rows point into a table of streets; names, addresses,
 * documents and telephones are worked out from them while inserting. The later steps name clients
 * by their numbers, so the order runs from codes to clients and then to what belongs to them. Two
 * further loaders finish the work on the same connection. Parameters are checked before they go
 * in, but the clients are not, so the numbers 101 to 130 must be free.
 */
#include "dictionary/clients/ClientSelectionDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "dictionary/clients/ClientSelectorDemo.h"
#include "dictionary/clients/ClientTagPickerDemo.h"
#include "dictionary/contracts/ContractsDictionary.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

using dictionary::insertRows;

namespace {

using db::SqlValue;

// One row of XPARAMETROS as text; unlike the client form's own table, this one has no MEMO type.
struct Parameter {
  const char* name;
  const char* type;  // INTEGER or STRING
  // Must hold digits on an INTEGER row, because std::stoll throws on an empty string; a STRING row
  // may be empty.
  const char* value;
  const char* description;
};

// Every parameter the client forms and the client selection read. A
// parameter another domain already put in keeps its value.
constexpr Parameter kClientSelectionDemoParameters[] = {
    {"Nun_Clie_Auto", "INTEGER", "1", "Numerar automáticamente los clientes nuevos"},
    {"Val_dupl_Doc_clte", "INTEGER", "1", "Rechazar un documento ya usado por otro cliente"},
    {"Skip_Cod_clte_alta", "INTEGER", "0", "Saltear el código del cliente en el alta"},
    {"Cli_Calle_Desc", "INTEGER", "0", "Cargar la calle como texto y armar la dirección"},
    {"Cli_Cod_Ant_Null", "INTEGER", "0", "Permitir el código anterior vacío"},
    {"Cli_Mot_Pend_Aprob", "INTEGER", "0", "Motivo de estado pendiente de aprobación"},
    {"Cli_Pregunt_Cont", "INTEGER", "0", "Preguntar por un contrato después del alta"},
    {"Cli_Pregunt_Foto", "INTEGER", "0", "Preguntar por la foto después del alta"},
    {"Cli_Fotos_Base", "INTEGER", "0", "Guardar las fotos de los clientes en la base"},
    {"Cli_Foto_Formato", "INTEGER", "0", "Formato de las fotos de los clientes"},
    {"Grab_cod_ant_doc", "INTEGER", "0", "Grabar el documento como código anterior"},
    {"Vend_Filtrar_Cli", "INTEGER", "0", "Limitar los clientes a los vendedores del usuario"},
    {"CRM_Tipo_Sms", "INTEGER", "0", "Tipo de contacto de los SMS"},
    {"CRM_Mot_Sms", "INTEGER", "0", "Motivo de contacto de los SMS"},
    {"CRM_SubMot_Sms", "INTEGER", "0", "Submotivo de contacto de los SMS"},
    {"CRM_Obj_Sms", "INTEGER", "0", "Objetivo de contacto de los SMS"},
    {"Cli_Fecha_Alta", "INTEGER", "1", "Permitir cambiar la fecha de alta del cliente"},
    {"Tipo_Persona", "STRING", "F", "Tipo de persona de un cliente nuevo (J, F, E, I)"},
    {"Cli_Mot_Pend_Clave", "STRING", "", "Clave de autorización de dirección"},
    {"Cli_Fotos_Dir", "STRING", "", "Carpeta de las fotos de los clientes"},
    {"Cli_Fotos_Dir_Loc", "STRING", "", "Carpeta local de las fotos de los clientes"},
    {"Cli_Tipo_Camb_SP", "STRING", "", "Procedimiento del cambio de categoría"},
    {"Fam_CuotasSoc", "STRING", "", "Familias de productos de las cuotas sociales"},
    {"QP_Web", "STRING", "", "Dirección del portal de clientes"},
};

// Inserts a parameter only if its name is not there yet, so running it after another loader leaves
// that loader's type and value alone.
void addParameter(db::Connection& connection, const Parameter& parameter) {
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {SqlValue::text(parameter.name)});
  if (found && *found != "0") return;
  // Decides both the column and the conversion below, which have to agree. Everything that is not
  // exactly INTEGER is stored as a string.
  const bool integer = std::string(parameter.type) == "INTEGER";
  // Only the column name is joined into the text, as it cannot be bound; it is one of two
  // literals. std::stoll runs for INTEGER rows alone, so the empty strings never reach it.
  connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, "
                                 "TipoDato, ") +
                         (integer ? "ValorInteger" : "ValorString") + ") VALUES (0, ?, 'Clientes', ?, 0, ?, ?)",
                     {SqlValue::text(parameter.name), SqlValue::text(parameter.description),
                      SqlValue::text(parameter.type),
                      integer ? SqlValue::integer(std::stoll(parameter.value)) : SqlValue::text(parameter.value)});
}

// A street of the towns' demo rows, with the town it lies in.
struct Street {
  const char* name;
  const char* province;
  // Stored as the client's Id_Localidad, so it must match the number of the town in the towns'
  // demo rows.
  int town;
  // Left out by every street but the last, which is in Uruguay.
  const char* country = "ARG";
};

// The position in this array is the street's own number, stored as Id_Calle; the blank entry at 0
// makes the numbering start at 1. Inserting or reordering a street therefore moves clients to
// other streets. The number matters because names repeat: 4 is the Avenida Colón of town 2 in BA,
// 5 the one of town 4 in CBA.
constexpr Street kStreets[] = {
    {"", "", 0},
    {"Calle 7", "BA", 1},          {"Avenida 51", "BA", 1},      {"Diagonal 74", "BA", 1},
    {"Avenida Colón", "BA", 2},    {"Avenida Colón", "CBA", 4},  {"27 de Abril", "CBA", 4},
    {"Bulevar Oroño", "SF", 6},    {"San Martín", "SF", 6},      {"Córdoba", "SF", 6},
    {"SARMIENTO", "MZA", 8},       {"Avenida 18 de Julio", "MVD", 10, "URU"},
};

// The rows below are filled in by position, so a field added or moved here must be moved in every
// row too. Neighbouring fields of the same type would swap without a compiler error.
struct Client {
  int id;
  const char* person;  // F, J or E
  const char* surname;
  const char* name;     // empty for a company or a boat
  const char* sex;
  int active;
  const char* market;   // I, E or A
  const char* unit;     // 01 or 02
  // A text code, not a number. The rows use 1, 2, 12 and 120, so a search that matches only the
  // start of the code would mix up three of them.
  const char* seller;
  const char* collector;
  const char* zone;
  // Index into kStreets, used without a bounds check; it must stay from 1 to 11 to name a real
  // street.
  int street;
  int door;
  // Not derived from the street, so it has to be changed along with it: 1900 goes with streets 1
  // to 3, 1878 with 4, 5000 with 5 and 6, 2000 with 7 to 9, 5500 with 10 and 11100 with 11.
  const char* postcode;
  // An empty address also turns off Flag_Comunic_Email for the client.
  const char* email;
  const char* birth;    // YYYY-MM-DD or empty
  // The first day of a month in every row that has one.
  const char* lastPaid; // YYYY-MM-DD or empty
  // Number of the client who heads the group, or 0 for a client with no such holder.
  int holder;           // Id_Cliente_Ref
  // Type 8 is added by loadCodeRows; clients 111, 113 and 126, who have it, are women whose birth
  // dates keep them within its age limits.
  int type;
  // Has to fit the active field, which nothing here checks: the five inactive clients are in state
  // 5, or 3 for client 121, and the active ones are in 1, 2 or 4.
  int state;
  // Stored as Id_Cliente_Externo, the client's number outside this numbering.
  const char* oldCode;
  const char* created;  // YYYY-MM-DD HH:MM:SS
  const char* app;      // the day the client installed the app, or empty
};

// Birthdays fall in every month; members 115 to 117 belong to the group of
// holder 114; client 120 is a boat, whose holders are added elsewhere.
constexpr Client kClients[] = {
    {101, "F", "Acuña", "Martina", "F", 1, "I", "01", "1", "1", "N", 1, 1201, "1900", "martina.acuna@example.com", "1985-01-17", "2026-11-01", 0, 1, 1, "M-101", "2020-02-03 09:00:00", "2025-05-10 12:00:00"},
    {102, "F", "Barrios", "Julián", "M", 1, "I", "01", "1", "2", "N", 2, 845, "1900", "julian.barrios@example.com", "1979-02-05", "2026-10-01", 0, 1, 1, "M-102", "2020-03-11 10:00:00", ""},
    {103, "F", "Cabrera", "Lucía", "F", 1, "I", "01", "2", "2", "S", 3, 310, "1900", "lucia.cabrera@example.com", "1992-03-23", "2026-09-01", 0, 1, 2, "M-103", "2021-04-02 11:30:00", ""},
    {104, "F", "Domínguez", "Pablo", "M", 0, "I", "02", "2", "12", "S", 4, 77, "1878", "", "1966-04-09", "2025-12-01", 0, 3, 5, "M-104", "2015-06-20 08:00:00", ""},
    {105, "F", "Escobar", "Valentina", "F", 1, "E", "02", "12", "12", "C", 5, 1500, "5000", "vale.escobar@example.com", "2001-05-30", "2026-11-01", 0, 1, 1, "M-105", "2022-01-15 09:45:00", "2026-01-02 08:00:00"},
    {106, "F", "Figueroa", "Diego", "M", 1, "A", "02", "12", "1", "C", 6, 2250, "5000", "", "1958-06-12", "", 0, 3, 1, "M-106", "2012-07-07 17:00:00", ""},
    {107, "F", "Giménez", "Camila", "F", 1, "I", "01", "1", "1", "N", 7, 1520, "2000", "camila.gimenez@example.com", "2010-07-01", "2026-11-01", 0, 2, 1, "M-107", "2023-02-01 10:00:00", ""},
    {108, "F", "Herrera", "Tomás", "M", 1, "I", "01", "120", "120", "N", 8, 990, "2000", "tomas.herrera@example.com", "1995-08-19", "2026-08-01", 0, 1, 2, "M-108", "2019-09-09 09:09:00", ""},
    {109, "F", "Ibarra", "Sofía", "F", 0, "E", "02", "120", "2", "S", 9, 1234, "2000", "sofia.ibarra@example.com", "1973-09-28", "2024-06-01", 0, 1, 5, "M-109", "2014-03-03 12:00:00", ""},
    {110, "F", "Juárez", "Mateo", "M", 1, "I", "01", "2", "2", "C", 10, 450, "5500", "mateo.juarez@example.com", "1988-10-03", "2026-11-01", 0, 1, 1, "M-110", "2018-10-10 10:10:00", "2025-10-10 10:10:00"},
    {111, "F", "Ledesma", "Abril", "F", 1, "A", "01", "1", "12", "C", 11, 1800, "11100", "abril.ledesma@example.com", "1999-11-14", "2026-07-01", 0, 8, 1, "M-111", "2024-05-05 15:00:00", ""},
    {112, "F", "Medina", "Bruno", "M", 1, "I", "02", "12", "1", "N", 1, 33, "1900", "", "1950-12-25", "2026-11-01", 0, 3, 1, "M-112", "2010-12-01 09:00:00", ""},
    {113, "F", "Navarro", "Paula", "F", 1, "I", "01", "1", "1", "S", 2, 600, "1900", "paula.navarro@example.com", "1990-01-31", "2026-10-01", 0, 8, 1, "M-113", "2021-08-08 08:08:00", ""},
    {114, "F", "Ortiz", "Ramiro", "M", 1, "I", "01", "2", "2", "N", 3, 915, "1900", "ramiro.ortiz@example.com", "1970-02-14", "2026-11-01", 0, 1, 1, "M-114", "2016-02-14 14:00:00", ""},
    {115, "F", "Ortiz", "Carla", "F", 1, "I", "01", "2", "2", "N", 3, 915, "1900", "carla.ortiz@example.com", "1972-03-08", "2026-11-01", 114, 5, 1, "M-115", "2016-02-14 14:05:00", ""},
    {116, "F", "Ortiz", "Nahuel", "M", 1, "I", "01", "2", "2", "N", 3, 915, "1900", "", "2010-04-22", "2026-11-01", 114, 2, 1, "M-116", "2016-02-14 14:10:00", ""},
    {117, "F", "Ortiz", "Emma", "F", 0, "I", "01", "2", "2", "N", 3, 915, "1900", "", "2012-05-16", "", 114, 2, 5, "M-117", "2016-02-14 14:15:00", ""},
    {118, "J", "Panificadora del Sur S.A.", "", "", 1, "I", "01", "1", "1", "S", 4, 2100, "1878", "ventas@panificadora.example.com", "", "2026-11-01", 0, 4, 1, "M-118", "2017-05-05 09:00:00", ""},
    {119, "J", "Exportadora Andina S.R.L.", "", "", 1, "E", "02", "12", "12", "C", 10, 80, "5500", "comex@andina.example.com", "", "2026-06-01", 0, 4, 2, "M-119", "2018-06-06 09:00:00", ""},
    {120, "E", "Velero Cruz del Sur", "", "", 1, "A", "01", "1", "1", "C", 4, 1, "1878", "", "", "2026-11-01", 0, 1, 1, "M-120", "2022-11-11 11:00:00", ""},
    {121, "J", "Transportes Litoral S.A.", "", "", 0, "I", "02", "120", "120", "S", 8, 3100, "2000", "", "", "2023-03-01", 0, 4, 3, "M-121", "2013-01-20 10:00:00", ""},
    {122, "F", "Quiroga", "Agustina", "F", 1, "I", "02", "12", "12", "C", 5, 700, "5000", "agus.quiroga@example.com", "1983-06-06", "2026-11-01", 0, 1, 1, "M-122", "2020-06-06 16:00:00", ""},
    {123, "F", "Ríos", "Federico", "M", 1, "I", "01", "1", "2", "N", 6, 1410, "5000", "federico.rios@example.com", "1977-07-29", "2026-09-01", 0, 1, 2, "M-123", "2019-07-29 09:30:00", ""},
    {124, "F", "Sosa", "Milagros", "F", 1, "E", "02", "2", "1", "S", 7, 2020, "2000", "", "2011-08-02", "2026-11-01", 0, 2, 1, "M-124", "2023-08-02 11:00:00", ""},
    {125, "F", "Torres", "Gonzalo", "M", 0, "I", "01", "120", "12", "C", 9, 505, "2000", "gonzalo.torres@example.com", "1961-09-11", "2025-03-01", 0, 3, 5, "M-125", "2011-09-11 09:11:00", ""},
    {126, "F", "Vega", "Rocío", "F", 1, "I", "01", "1", "1", "N", 1, 1650, "1900", "rocio.vega@example.com", "1994-10-27", "2026-11-01", 0, 8, 1, "M-126", "2024-10-27 10:00:00", ""},
    {127, "F", "Zárate", "Ignacio", "M", 1, "A", "02", "12", "2", "S", 2, 230, "1900", "ignacio.zarate@example.com", "1987-11-30", "2026-10-01", 0, 1, 1, "M-127", "2020-11-30 12:00:00", ""},
    {128, "F", "Aguirre", "Florencia", "F", 1, "I", "02", "2", "12", "C", 11, 1300, "11100", "", "1998-12-09", "2026-11-01", 0, 1, 1, "M-128", "2025-12-09 09:00:00", ""},
    {129, "J", "Consultora Pampa S.A.", "", "", 1, "I", "01", "1", "1", "N", 1, 960, "1900", "info@pampa.example.com", "", "2026-11-01", 0, 4, 1, "M-129", "2021-01-10 10:00:00", ""},
    {130, "F", "Benítez", "Lautaro", "M", 1, "I", "01", "2", "2", "S", 7, 412, "2000", "lautaro.benitez@example.com", "1981-04-18", "2026-05-01", 0, 1, 4, "M-130", "2017-04-18 18:00:00", ""},
};

// Turns an empty date into NULL, since an empty string is no date; used for the birth date, the
// last paid month and the day of the app.
SqlValue dateOrNull(const char* text) { return *text ? SqlValue::text(text) : SqlValue::null(); }

// Inserts each row of kClients, working out what the table leaves unsaid. The derived values
// depend only on the row itself, so every load gives the same clients.
void loadClients(db::Connection& connection) {
  for (const Client& c : kClients) {
    const Street& street = kStreets[c.street];
    // Only F counts as a person. The boat (E) is neither a person nor a company: it gets the tax
    // document and VAT code of a company below, but not its floor.
    const bool person = std::string(c.person) == "F";
    // A company's type asks for its document and its whole address, the
    // office's floor among it; an inactive client carries the reason it left.
    const bool company = std::string(c.person) == "J";
    // A person's business name is the surname followed by the name, as in "Acuña Martina". Others
    // have an empty name and use the surname field alone, which avoids a trailing space.
    const std::string business = person ? std::string(c.surname) + " " + c.name : std::string(c.surname);
    // Gives "Calle 7 1201" for client 101. The same text serves as home address and collection
    // address.
    const std::string address = std::string(street.name) + " " + std::to_string(c.door);
    // Columns, placeholders and values match by position alone, so a new column needs all three in
    // the same place. Document numbers come from the id: client 101 gets 30000000 + 101 * 1013 =
    // 30102313 and company 118 gets 30700000118. Odd ids accept SMS, ids divisible by 3 have no
    // telephones, and an id that leaves 1 when divided by 4 has its mobile flagged as verified.
    // Inactive clients get a leaving date and reason 2; active ones get NULL and 0.
    connection.execute(
        "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Sexo, Activo, Mercado, "
        "Id_Unid_Negocio, Id_Vendedor, Id_Cobrador, Id_Zona, Id_Calle, Calle_Descrip, Nro, Direccion, Cp, "
        "Direccion_Cob, Calle_Cob_Descrip, Nro_Cob, Cp_Cob, Email, Fecha_Nac, Ult_Cuota_Paga, Id_Cliente_Ref, "
        "Id_Tipo_Cli, Id_Estado_Cliente, Id_Cliente_Externo, Fecha_Alta, Fecha_Modif, Fecha_Baja, Fecha_App, "
        "Id_Pais, Id_Provincia, Id_Localidad, Id_Tipo_Doc, Doc_Nro, Id_Iva, Flag_Comunic_Email, Flag_Comunic_Sms, "
        "Tel_Movil, Telefono, Flag_Tel_Movil_Verif, Depto, Id_Motivo_Est) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {SqlValue::integer(c.id), SqlValue::text(c.person), SqlValue::text(business),
         SqlValue::text(person ? c.surname : ""), SqlValue::text(c.name), SqlValue::text(c.sex),
         SqlValue::integer(c.active), SqlValue::text(c.market), SqlValue::text(c.unit), SqlValue::text(c.seller),
         SqlValue::text(c.collector), SqlValue::text(c.zone), SqlValue::integer(c.street), SqlValue::text(street.name),
         SqlValue::integer(c.door), SqlValue::text(address), SqlValue::text(c.postcode), SqlValue::text(address),
         SqlValue::text(street.name), SqlValue::integer(c.door), SqlValue::text(c.postcode), SqlValue::text(c.email),
         dateOrNull(c.birth), dateOrNull(c.lastPaid), SqlValue::integer(c.holder), SqlValue::integer(c.type),
         SqlValue::integer(c.state), SqlValue::text(c.oldCode), SqlValue::text(c.created),
         SqlValue::text("2026-11-15 10:00:00"), c.active ? SqlValue::null() : SqlValue::text("2026-06-30 18:00:00"),
         dateOrNull(c.app), SqlValue::text(street.country), SqlValue::text(street.province),
         SqlValue::integer(street.town), SqlValue::text(person ? "1" : "80"),
         SqlValue::integer(person ? 30000000 + c.id * 1013 : 30700000000LL + c.id), SqlValue::text(person ? "CF" : "RI"),
         SqlValue::integer(*c.email ? 1 : 0), SqlValue::integer(c.id % 2),
         SqlValue::text(c.id % 3 == 0 ? "" : "+549115000" + std::to_string(c.id)),
         SqlValue::text(c.id % 3 == 0 ? "" : "011 4000-0" + std::to_string(c.id)), SqlValue::integer(c.id % 4 == 1),
         SqlValue::text(company ? "PB" : ""), SqlValue::integer(c.active ? 0 : 2)});
  }
}

// Adds the codes these demo rows need beyond the ones already in the database. The numbers are
// fixed, so they must not collide with existing codes.
void loadCodeRows(db::Connection& connection) {
  // Only women from 18 to 65 may be of this type.
  insertRows(connection,
             "INSERT INTO CLIENTES_TIPOS (ID_TIPO_CLI, DESCRIPCION, Flag_Restric, Restric_Sexo, Edad_Min, Edad_Max, "
             "Req_Documento, Req_Fecha_Nac, Req_Direccion)",
             {"(8, 'Socia Pilates Damas', 1, 'F', 18, 65, 1, 1, 0)"});
  // None of clients 101 to 130 is in state 6, so a search for it among them comes back empty.
  insertRows(connection, "INSERT INTO CLIENTES_ESTADOS (ID_ESTADO_CLIENTE, DESCRIPCION)", {"(6, 'Pendiente de Aprobación')"});
  insertRows(connection, "INSERT INTO CLIENTES_PROMOTORES (Id_Promotor, Descripcion)", {"('C3', 'Agente Carla Ortiz')"});
  insertRows(connection, "INSERT INTO CLIENTES_RELACIONES (ID_CLI_RELAC, DESCRIPCION)", {"(7, 'Integrante del Grupo')"});
  // Juan Pérez's user works for sellers 1 and 12.
  insertRows(connection, "INSERT INTO VENDEDORES_USUARIOS (Id_Usuario, Id_Vendedor)", {"(1, '1')", "(1, '12')"});
}

// Adds due dates, forms and extra e-mail addresses for a few of the clients. Most clients have
// none, so both the filled and the empty case can be seen.
void loadClientRows(db::Connection& connection) {
  // Of the five due dates, only that of client 102, in March 2026, lies before the November
  // invoices of this demo; the others lie after them. Certificates and licences have amount 0,
  // while the monthly fee and the group's renewal carry 15000 and 90000.
  insertRows(connection, "INSERT INTO CLIENTES_VENC (Id_Venc, Id_Cliente, Id_Tipo_Venc, Fecha, Descripcion, Importe)",
             {"(1, 101, 'SEM', '2026-12-31 00:00:00', 'Apto médico semestral', 0)",
              "(2, 102, 'SEM', '2026-03-31 00:00:00', 'Apto médico semestral', 0)",
              "(3, 105, 'ANU', '2027-05-30 00:00:00', 'Licencia de conducir', 0)",
              "(4, 110, 'MEN', '2026-12-10 00:00:00', 'Cuota mensual', 15000)",
              "(5, 114, 'ANU', '2027-02-14 00:00:00', 'Renovación anual del grupo', 90000)"});
  // Orden numbers the forms within one client, so client 101 has 1 and 2 while 114 and 118 start
  // again at 1.
  insertRows(connection, "INSERT INTO CLIENTES_FORM (Id_Cliente, Id_Form, Orden, Fecha, Nota)",
             {"(101, 'FICHA', 1, '2026-02-03 09:10:00', 'Ficha de alta')",
              "(101, 'CONTRATO', 2, '2026-02-03 09:15:00', '')",
              "(114, 'FICHA', 1, '2026-02-14 14:20:00', 'Grupo familiar')",
              "(118, 'RECIBO', 1, '2026-11-02 10:00:00', 'Recibo de noviembre')"});
  // These addresses come on top of the one in CLIENTES: 101 and 118 each have a main e-mail there
  // and a second one here. Item counts within the client.
  insertRows(connection, "INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email, Descripcion)",
             {"(101, 1, 'martina.trabajo@example.com', 'Trabajo')", "(118, 1, 'pagos@panificadora.example.com', 'Pagos')"});
}

// Inserts the contracts, then the card numbers, then the items, and leaves the completion for the
// end. Contract numbers are a series of their own: contract 4101 belongs to client 101, although
// voucher 4101 further down belongs to client 118.
void loadContracts(db::Connection& connection) {
  // Open-ended memberships, a finished course, a locker whose fixed price
  // ends this year and one contract of an inactive client. Each bills with
  // invoice B, the bakery's catering (a registered taxpayer) with invoice A,
  // for its own items: the fee, the classes, the sandwiches.
  insertRows(connection,
             "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, "
             "Fecha_Hasta, Fecha_Precio_Fijo_Hasta, Id_Usuario_Alta, Activo, Id_Tiempo, Id_Cond_Pago, "
             "Id_Lista_Precio, Id_Tarjeta, Id_Tipo_Cbte)",
             {"(4101, 'Cuota Social', 101, 1, '2020-02-03 09:00:00', '2020-03-01 00:00:00', NULL, NULL, 1, 1, 'MES', 1, 1, '', 'FB')",
              "(4102, 'Cuota Social', 102, 1, '2020-03-11 10:00:00', '2020-04-01 00:00:00', NULL, NULL, 1, 1, 'MES', 1, 1, 'VISA', 'FB')",
              "(4103, 'Natación 2026', 105, 2, '2026-02-01 10:00:00', '2026-03-01 00:00:00', '2026-12-31 00:00:00', NULL, 1, 1, 'MES', 1, 2, '', 'FB')",
              "(4104, 'Casillero 40', 110, 3, '2025-01-10 09:00:00', '2025-01-10 00:00:00', '2025-12-31 00:00:00', '2025-06-30 00:00:00', 1, 0, 'MES', 1, 1, '', 'FB')",
              "(4105, 'Cuota Social Grupo', 114, 1, '2016-02-14 14:00:00', '2016-03-01 00:00:00', NULL, '2026-12-31 00:00:00', 1, 1, 'MES', 2, 1, 'VISA', 'FB')",
              "(4106, 'Cuota Social', 104, 1, '2015-06-20 08:00:00', '2015-07-01 00:00:00', '2026-06-30 00:00:00', NULL, 1, 0, 'MES', 1, 1, '', 'FB')",
              "(4107, 'Servicio de Catering', 118, 2, '2026-01-05 09:00:00', '2026-01-05 00:00:00', '2027-01-04 00:00:00', NULL, 1, 1, 'MES', 2, 2, '', 'FA')"});
  // The two paid by card carry the card's number, as the contract form keeps it.
  connection.execute("UPDATE CONTRATOS SET Tar_Nro = '4509950000410203' WHERE Id_Contrato = 4102");
  // Contracts 4102 and 4105 are the ones with VISA as Id_Tarjeta; a contract moved to or from a
  // card needs its number changed here as well.
  connection.execute("UPDATE CONTRATOS SET Tar_Nro = '4509950000410500' WHERE Id_Contrato = 4105");
  // One item per contract, tied to it by Id_Contrato. The quantity 4 of contract 4105 stands for
  // the group of four, holder 114 with members 115 to 117. Only the locker and the catering carry
  // a price on the item, 2500 each, which for the 40 units of the catering makes 100000; the
  // others hold 0.
  insertRows(connection,
             "INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
             "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable)",
             {"(0, 4101, 1, 'CUOTA_SOCIAL', 1, 0, '', 0, 0, 1, '', 0)",
              "(0, 4102, 1, 'CUOTA_SOCIAL', 1, 0, '', 0, 0, 1, '', 0)",
              "(0, 4103, 1, 'NAT-CLA', 4, 0, '', 0, 0, 1, '', 0)",
              "(0, 4104, 1, 'CASILLERO', 1, 2500, '', 0, 0, 1, '', 0)",
              "(0, 4105, 1, 'CUOTA_SOCIAL', 4, 0, '', 0, 0, 1, 'Grupo familiar de cuatro socios', 0)",
              "(0, 4106, 1, 'CUOTA_SOCIAL', 1, 0, '', 0, 0, 1, '', 0)",
              "(0, 4107, 1, 'SANDW-01', 40, 2500, '', 0, 0, 1, 'Catering mensual', 0)"});
  // Called once the contracts, their card numbers and their items are all in, so that it finds
  // them complete.
  dictionary::completeDemoContracts(connection);
}

// Writes each voucher across several tables that share its Id_Trans: the transaction, the header,
// the item and, for the two that are owed, a line in the client's account. Amounts, state and
// client are repeated in them by hand, so a change to one voucher has to be carried through all of
// them.
void loadVouchers(db::Connection& connection) {
  // The description spells out the voucher's type, letter, branch and number: "FA A 0001-00004101"
  // is branch 1 padded to four digits and number 4101 padded to eight. It must follow the header
  // below if either changes.
  insertRows(connection, "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario)",
             {"(4101, 'FA A 0001-00004101', '2026-11-01 09:00:00', -1)",
              "(4102, 'FB B 0001-00004102', '2026-11-01 09:05:00', -1)",
              "(4103, 'FB B 0001-00004103', '2026-10-01 09:00:00', -1)",
              "(4104, 'FA A 0001-00004104', '2026-11-02 10:00:00', -1)"});
  // 4101 and 4104 are still owed; 4102 and 4103 are paid.
  insertRows(connection,
             "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
             "Destinatario, Id_Vendedor, Id_Cobrador, Id_Cond_Pago, Fecha, Fecha_Venc, Periodo_Iva, Periodo, "
             "Id_Moneda, Cotizacion, Id_Usuario, Imp_Gravado, Imp_Iva, Imp_Total, Saldo, Saldo_Anterior, "
             "Id_Estado_Cbte, Id_Asiento, Id_Unid_Negocio)",
             {"(4101, 1, 'FA', 0, 4101, 118, 'Panificadora del Sur S.A.', '1', '1', 2, '2026-11-01 09:00:00', "
              "'2026-12-01 00:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 10000, 2100, 12100, 12100, 0, 1, 0, '01')",
              "(4102, 1, 'FB', 0, 4102, 101, 'Acuña Martina', '1', '1', 1, '2026-11-01 09:05:00', "
              "'2026-11-01 09:05:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 12396.69, 2603.31, 15000, 0, 0, 2, 0, '01')",
              "(4103, 1, 'FB', 0, 4103, 114, 'Ortiz Ramiro', '2', '2', 1, '2026-10-01 09:00:00', "
              "'2026-10-01 09:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, 74380.17, 15619.83, 90000, 0, 0, 2, 0, '01')",
              "(4104, 1, 'FA', 0, 4104, 119, 'Exportadora Andina S.R.L.', '12', '12', 2, '2026-11-02 10:00:00', "
              "'2026-12-02 00:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 20000, 4200, 24200, 24200, 0, 1, 0, '02')"});
  // With a single item per voucher, net, tax and total equal those of the header exactly: 12100 is
  // 10000 plus 21%, and 15000 / 1.21 gives 12396.69 with 2603.31 of tax. Cantidad_Saldo is 1 on
  // the owed vouchers 4101 and 4104 and 0 on the paid ones, in step with the header's Saldo.
  insertRows(connection,
             "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Id_Estado_Cbte, Id_Cond_Pago, "
             "Descripcion_Producto, Cantidad, Cantidad_Saldo, Flag_QA, Fecha_QA, Precio, Precio_Grav, Imp_Gravado, "
             "Imp_Iva, Imp_Final, Bonif, Porc_Iva)",
             {"(4101, 1, 'CUOTA_SOCIAL', 118, 1, 2, 'Cuota social noviembre 2026', 1, 1, 'A', '2026-11-01', 12100, "
              "10000, 10000, 2100, 12100, 0, 21)",
              "(4102, 1, 'GIMNASIO', 101, 2, 1, 'Gimnasio noviembre 2026', 1, 0, 'A', '2026-11-01', 15000, "
              "12396.69, 12396.69, 2603.31, 15000, 0, 21)",
              "(4103, 1, 'CUOTA_SOCIAL', 114, 2, 1, 'Cuota social grupo octubre 2026', 1, 0, 'A', '2026-10-01', "
              "90000, 74380.17, 74380.17, 15619.83, 90000, 0, 21)",
              "(4104, 1, 'PILETA', 119, 1, 2, 'Pileta noviembre 2026', 1, 1, 'A', '2026-11-01', 24200, 20000, "
              "20000, 4200, 24200, 0, 21)"});
  // What the two owed invoices leave in their clients' accounts.
  insertRows(connection,
             "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Fecha_Vence, Descripcion, Importe, "
             "Saldo, Id_Estado_Cbte, Id_Moneda)",
             {"(4101, 1, 118, '2026-11-01', '2026-12-01', 'FA A 0001-00004101', 12100, 12100, 1, 'PES')",
              "(4104, 1, 119, '2026-11-02', '2026-12-02', 'FA A 0001-00004104', 24200, 24200, 1, 'PES')"});
}

}  // namespace

// Runs the steps in order of dependence, from codes to clients to the rows that name them by
// number. It opens no transaction of its own, so if a step throws, whether the earlier rows stay
// is up to the caller.
void loadClientSelectionDemoData(db::Connection& connection) {
  for (const Parameter& parameter : kClientSelectionDemoParameters) addParameter(connection, parameter);
  // Goes before the clients, because some of them use the client type it adds.
  loadCodeRows(connection);
  loadClients(connection);
  // From here on rows refer to clients by literal numbers such as 101, 114 and 118, so removing
  // one from kClients means removing its rows in these steps too.
  loadClientRows(connection);
  loadContracts(connection);
  loadVouchers(connection);
  // The last two loaders come after all the rows above, so they can count on the clients,
  // contracts and vouchers being there.
  loadClientSelectorDemoData(connection);
  loadClientTagPickerDemoData(connection);
}

}  // namespace kantova::clients
