/*
 * Decides per-user rights by counting rows in two rights tables. Both checks go from the broadest
 * rule to the narrowest: user -1 passes without a query, a type that has no rows passes for
 * everyone, and only then must the user have a row of their own. Any exception from the queries
 * ends as a denial.
 */
#include "platform/data/lib/TypeRights.h"

#include <exception>
#include <string>

#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data {

namespace {

// The column of an operation; nothing for an unknown one.
const char* operationColumn(std::string_view operation) {
  // Only these fixed names reach the SQL text built by the caller, since a column name cannot be
  // bound as a parameter.
  const std::string op = runtime::upper(runtime::trim(operation));
  if (op == "A") return "Alta";
  if (op == "C") return "Cambio";
  if (op == "B") return "Baja";
  if (op == "V") return "Ver";
  return nullptr;
}

// A missing row or a NULL reads as "0", so callers can compare the text directly.
std::string count(std::string_view sql, const db::SqlParams& params) {
  return db::ThreadConnection::get().queryValue(sql, params).value_or("0");
}

}  // namespace

runtime::Byte CLIENTES_TIPOS_VERIFICAR_USU(std::string_view clientType, std::string_view operation) {
  // Checked before the user, so an unknown operation answers 1 even for user -1.
  const char* column = operationColumn(operation);
  if (column == nullptr) return 1;
  const runtime::Long user = Security.userId();
  if (user == -1) return 0;
  try {
    const db::SqlValue type = db::SqlValue::text(std::string(runtime::clip(clientType)));
    if (count("SELECT COUNT(*) FROM CLIENTES_TIPOS_USERS WHERE Id_Tipo_Cli = ?", {type}) == "0") return 0;
    const std::string sql = std::string("SELECT COUNT(*) FROM CLIENTES_TIPOS_USERS WHERE Id_Tipo_Cli = ? AND "
                                        "Id_Usuario = ? AND ") + column + " = 1";
    return count(sql, {type, db::SqlValue::integer(user)}) == "0" ? 1 : 0;
  } catch (const std::exception&) {
    return 1;
  }
}

runtime::Byte CONTRATOS_TIPOS_VERIFICAR_USU(runtime::Long contractType) {
  const runtime::Long user = Security.userId();
  if (user == -1) return 0;
  try {
    const db::SqlValue type = db::SqlValue::integer(contractType);
    if (count("SELECT COUNT(*) FROM CONTRATOS_TIPOS_USERS WHERE ID_TIPO_CON = ?", {type}) == "0") return 0;
    return count("SELECT COUNT(*) FROM CONTRATOS_TIPOS_USERS WHERE ID_TIPO_CON = ? AND Id_Usuario = ?",
                 {type, db::SqlValue::integer(user)}) == "0"
               ? 1
               : 0;
  } catch (const std::exception&) {
    return 1;
  }
}

}  // namespace kantova::data
