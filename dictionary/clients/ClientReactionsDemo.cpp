#include "dictionary/clients/ClientReactionsDemo.h"

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

namespace {

struct ReactionParameter {
  const char* name;
  const char* type;  // INTEGER or MEMO
  const char* value;
  const char* description;
};

constexpr ReactionParameter kParameters[] = {
    {"Grab_cod_ant_doc", "INTEGER", "0", "Grabar el código anterior como número de documento"},
    {"QP_Web", "MEMO", "", "Página de búsqueda de códigos postales"},
    {"CRM_Mot_Sms", "INTEGER", "0", "Motivo CRM de la verificación de teléfonos fallida"},
    {"CRM_Tipo_Sms", "INTEGER", "0", "Tipo CRM de la verificación de teléfonos fallida"},
    {"CRM_SubMot_Sms", "INTEGER", "0", "Submotivo CRM de la verificación de teléfonos fallida"},
    {"CRM_Obj_Sms", "INTEGER", "0", "Objetivo CRM de la verificación de teléfonos fallida"},
    {"Cli_Foto_Formato", "INTEGER", "0", "Regla del nombre del archivo de la foto del cliente"},
};

void addParameter(db::Connection& connection, const ReactionParameter& parameter) {
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {db::SqlValue::text(parameter.name)});
  if (found && *found != "0") return;
  const bool whole = std::string(parameter.type) == "INTEGER";
  connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, "
                                 "TipoDato, ") +
                         (whole ? "ValorInteger" : "ValorMemo") + ") VALUES (0, ?, 'Clientes', ?, 0, ?, ?)",
                     {db::SqlValue::text(parameter.name), db::SqlValue::text(parameter.description),
                      db::SqlValue::text(parameter.type),
                      whole ? db::SqlValue::integer(std::stoll(parameter.value)) : db::SqlValue::text(parameter.value)});
}

}  // namespace

void loadClientReactionsDemoData(db::Connection& connection) {
  for (const ReactionParameter& parameter : kParameters) addParameter(connection, parameter);
  connection.execute("UPDATE CLIENTES SET Plano_Nro = '100', Plano_Matriz = 'A', Id_Cobrador = '2' "
                     "WHERE Id_Cliente = 6");
}

}  // namespace kantova::clients
