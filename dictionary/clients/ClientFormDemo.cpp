/*
 * Seeds a demo database with what the client form reads: a table of parameters, then rows for
 * client 3 in lists that had none, a special price, tax register rows and the histories of another
 * client. Parameters go in one by one and only where the name is still missing, while the rest is
 * written without such a check in this code. The UPDATE statements work on rows that other loaders
 * must have put in before. The histories loader is called last because it changes one of the
 * parameters added at the start.
 */
#include "dictionary/clients/ClientFormDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "dictionary/clients/ClientHistoriesDemo.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

using dictionary::insertRows;

namespace {

// One row of XPARAMETROS as text; addParameter picks the value column from the type and converts
// the value to match.
struct FormParameter {
  const char* name;
  const char* type;  // INTEGER, STRING or MEMO
  // Text for every type. An INTEGER row must hold digits here, since std::stoll throws on an empty
  // string; STRING and MEMO rows may be empty.
  const char* value;
  const char* description;
};

// The client form's parameters. New clients are numbered automatically,
// a document already used by another client is refused and the creation date
// stays editable on a change; every optional behaviour is off.
constexpr FormParameter kParameters[] = {
    {"Tipo_Persona", "STRING", "F", "Tipo de persona de un cliente nuevo (J, F, E, I)"},
    {"Nun_Clie_Auto", "INTEGER", "1", "Numerar automáticamente los clientes nuevos"},
    {"Val_dupl_Doc_clte", "INTEGER", "1", "Rechazar un documento ya usado por otro cliente"},
    {"Cli_Fecha_Alta", "INTEGER", "1", "Permitir cambiar la fecha de alta del cliente"},
    {"Fam_CuotasSoc", "MEMO", "", "Familias de productos de las cuotas sociales"},
    {"Skip_Cod_clte_alta", "INTEGER", "0", "Saltear el código del cliente en el alta"},
    {"Cli_Calle_Desc", "INTEGER", "0", "Cargar la calle como texto y armar la dirección"},
    {"Cli_Mot_Pend_Aprob", "INTEGER", "0", "Motivo de estado pendiente de aprobación"},
    {"Cli_Mot_Pend_Clave", "STRING", "", "Clave de autorización de dirección"},
    {"Fac_Lote_Val_Cli", "INTEGER", "0", "Validar el cliente para la facturación por lotes"},
    {"Tipo_Juri_Cuit_Req", "INTEGER", "0", "CUIT obligatorio para personas jurídicas"},
    {"Cli_Cod_Ant_Null", "INTEGER", "0", "Permitir el código anterior vacío"},
    {"Cli_Fotos_Base", "INTEGER", "0", "Guardar las fotos de los clientes en la base"},
    {"Cli_Fotos_Dir", "STRING", "", "Carpeta de las fotos de los clientes"},
    {"Cli_Fotos_Dir_Loc", "STRING", "", "Carpeta local de las fotos de los clientes"},
    {"Cli_Foto_Formato", "INTEGER", "0", "Formato de las fotos de los clientes"},
    {"Cli_Pregunt_Cont", "INTEGER", "0", "Preguntar por un contrato después del alta"},
    {"Cli_Renum_Al_React", "INTEGER", "0", "Renumerar el número externo al reactivar"},
    {"Cli_Pregunt_Foto", "INTEGER", "0", "Preguntar por la foto después del alta"},
    {"Id_Email_Cli_Alta", "INTEGER", "0", "Mail de bienvenida de los clientes nuevos"},
    {"Cli_Baja_Tit", "INTEGER", "0", "Ofrecer la baja de los clientes de referencia"},
};

// Puts in one parameter unless its name is already there, so whichever loader runs first decides
// its type, description and value. Some names, such as Nun_Clie_Auto, are also seeded by the
// client selection's demo.
void addParameter(db::Connection& connection, const FormParameter& parameter) {
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {db::SqlValue::text(parameter.name)});
  // The count comes back as text, hence the comparison with "0". No answer at all counts as
  // missing and leads to the insert.
  if (found && *found != "0") return;
  const std::string type = parameter.type;
  // A type other than INTEGER or MEMO falls through to ValorString, so a misspelt type is stored
  // as a string without any error.
  const char* column = type == "INTEGER" ? "ValorInteger" : type == "MEMO" ? "ValorMemo" : "ValorString";
  // Only the chosen branch is evaluated, so std::stoll never sees the empty values of the STRING
  // and MEMO rows.
  db::SqlValue value = type == "INTEGER" ? db::SqlValue::integer(std::stoll(parameter.value))
                                         : db::SqlValue::text(parameter.value);
  // A column name cannot be bound to a placeholder, so it is joined into the statement; it is one
  // of the three literals chosen above. The bound values follow the order name, description, type,
  // value.
  connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, "
                                 "TipoDato, ") + column + ") VALUES (0, ?, 'Clientes', ?, 0, ?, ?)",
                     {db::SqlValue::text(parameter.name), db::SqlValue::text(parameter.description),
                      db::SqlValue::text(parameter.type), value});
}

}  // namespace

// Needs client 3, the document types and client 3's vouchers in the database already: an UPDATE
// that matches no row changes nothing and reports nothing here.
void loadClientFormDemoData(db::Connection& connection) {
  for (const FormParameter& parameter : kParameters) addParameter(connection, parameter);
  // Finds the passport by its description, not by its code, so renaming that document type
  // elsewhere in the demo data would leave the flag unset.
  connection.execute("UPDATE DOCUMENTOS_TIPOS SET Flag_Alfa = 1 WHERE DESCRIPCION = 'Pasaporte'");
  // Client 3 already has branches, contacts, e-mails and history; these give
  // it a row in the other four lists.
  insertRows(connection, "INSERT INTO CLIENTES_RETEN (Id_Cliente, Id_Tipo_Reten, Porc, Coef)",
             {"(3, 'PIIBB-BA', 3.5, 1)"});
  // The exclusion is for PIVA, a different type from the PIIBB-BA row above, and covers the whole
  // of 2026.
  insertRows(connection,
             "INSERT INTO CLIENTES_RETEN_EXCLUSIONES (Id_Cliente, Id_Tipo_Reten, Fecha_Desde_D, Fecha_Hasta_D, Nota)",
             {"(3, 'PIVA', '2026-01-01', '2026-12-31', 'Certificado de exclusión 2026')"});
  // The seven flags run from Monday to Sunday, so 1, 0, 1, 0, 1, 0, 0 means Monday, Wednesday and
  // Friday. Desde and Hasta carry a date and an hour together: from 09:00 to 13:00, through 2026.
  insertRows(connection,
             "INSERT INTO CLIENTES_HORARIOS_COB (Id_Cliente, Item, Id_Mes_Tramo, Lunes, Martes, Miercoles, Jueves, "
             "Viernes, Sabado, Domingo, Desde, Hasta)",
             {"(3, 1, 1, 1, 0, 1, 0, 1, 0, 0, '2026-01-01 09:00:00', '2026-12-31 13:00:00')"});
  insertRows(connection, "INSERT INTO CLIENTES_VEND (Id_Cliente, Id_Vendedor)", {"(3, 'V01')", "(3, 'V02')"});
  // Client 3's CUIT with its right check digit, so that a change of the
  // client saves as it stands.
  connection.execute("UPDATE CLIENTES SET Email = 'ricardo.gomez@example.com', Cuit = '20201234566' "
                     "WHERE Id_Cliente = 3");
  // Vouchers keep their own copy of the e-mail and CUIT, so both tables must be changed together.
  // The check digit works out as follows: 2020123456 weighted by 5, 4, 3, 2, 7, 6, 5, 4, 3, 2
  // gives 93, 93 modulo 11 is 5, and 11 - 5 is the final 6.
  connection.execute("UPDATE CBTES SET Email = 'ricardo.gomez@example.com', Cuit = '20201234566' "
                     "WHERE Id_Cliente = 3");
  insertRows(connection, "INSERT INTO PROD_CLI_PRECIOS (Id_Cliente, Id_Producto, Id_Lista_Precio, Id_Moneda, Precio)",
             {"(3, 'GIMNASIO', 1, 'PES', 7000)"});
  // The register rows of client 2's CUIT: two perceptions and a withholding.
  insertRows(connection, "INSERT INTO AR_PADRON_IIBB (Cuit, Id_Reten_Tipo, Alicuota, Coeficiente)",
             {"('30712345671', 'PIIBB-BA', 2.5, 1)", "('30712345671', 'PIIBB-CABA', 1.75, 0.5)",
              "('30712345671', 'IIBB-BA', 1.5, 1)"});
  // Must come after the parameters: it writes the value of Fam_CuotasSoc with an UPDATE, which
  // would find no row if it ran first.
  loadClientHistoriesDemoData(connection);
}

}  // namespace kantova::clients
