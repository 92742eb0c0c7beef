/*
 * Checks a client's age and sex against the limits of a category, and saves a change of category
 * held in the CLI buffer. If the category really changed and a database function is named, the
 * save first asks that function for the client's new old code, in the same transaction as the
 * update. When the update or the commit fails, the buffer gets its previous old code back.
 */
#include "clients/variants/ClientCategoryRules.h"

#include <cctype>

#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

// A longer code from the function is cut to this many characters before it goes into the buffer.
constexpr std::size_t kOldCodeWidth = 14;

int number(const std::string& text) { return static_cast<int>(runtime::Value(text).toLong()); }

}  // namespace

// Both ends of the age range are admitted: with limits 18 and 30, ages 18 and 30 pass and 31 is
// refused. A blank sex in the limits admits anyone. Age is checked first, so it is the reason
// given when both fail.
std::string categoryRefusal(const CategoryLimits& limits, int age, std::string_view clientSex) {
  if (!limits.restricts) return {};
  if (age < limits.minimum || age > limits.maximum)
    return "La edad esta fuera del rango del la categoría seleccionada.";
  const std::string_view sex = runtime::clip(limits.sex);
  if (!sex.empty() && sex != runtime::clip(clientSex)) return "El sexo no corresponde a la categoría seleccionada.";
  return {};
}

// A failed statement and a category without a row give the same default limits, so the caller
// cannot tell them apart.
CategoryLimits categoryLimits(runtime::Short category) {
  data::SQLODBCClass& sql = data::SQL;
  if (sql.EXEC("SELECT Flag_Restric, Restric_Sexo, Edad_Min, Edad_Max FROM CLIENTES_TIPOS WHERE Id_Tipo_Cli = ?",
               {static_cast<runtime::Long>(category)}) != 0 ||
      sql.NEXT() != 0)
    return {};
  return {.restricts = number(sql.COL(1)) != 0,
          .sex = std::string(runtime::clip(sql.COL(2))),
          .minimum = number(sql.COL(3)),
          .maximum = number(sql.COL(4))};
}

// The name becomes part of a statement's text, where it cannot be bound as a value.
// "dbo.NuevoCodigo" passes; "1abc" and "a.b" do not, and neither does a bare "dbo.", whose dot is
// left in place.
bool validFunctionName(std::string_view name) {
  if (name.size() > 4 && (name.substr(0, 4) == "dbo." || name.substr(0, 4) == "DBO.")) name.remove_prefix(4);
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

CategorySave saveCategoryChange(runtime::Short openingCategory, std::string_view function) {
  CategorySave outcome;
  const std::string name(runtime::trim(function));
  const bool renumber = CLI.Id_Tipo_Cli.get() != openingCategory && !name.empty();
  // Checked before the transaction opens, so a refusal has nothing to undo.
  if (renumber && !validFunctionName(name)) {
    outcome.message = "El parámetro Cli_Tipo_Camb_SP no nombra una función válida: " + name;
    return outcome;
  }
  // Kept because the renumbering below overwrites the buffer before the row is stored.
  const std::string oldCode = CLI.Id_Cliente_Externo.get();
  if (data::TRANS_ABRIR() != 0) {
    outcome.message = data::traceEngineFailure("No se pudo iniciar la transacción.", data::GLO.TRANSERROR.get());
    return outcome;
  }
  // Both numbers are the buffer's integers, so writing them into the text
  // lets nothing typed reach the statement; the name was checked above.
  if (renumber) {
    // For category 3 and client 15 this reads "SELECT dbo.NuevoCodigo(3,15)".
    outcome.statement = "SELECT " + name + "(" + std::to_string(CLI.Id_Tipo_Cli.get()) + "," +
                        std::to_string(CLI.Id_Cliente.get()) + ")";
    // A function that fails gives no new code: the client keeps its old
    // code and the category is saved all the same; why it failed goes to
    // the trace.
    if (data::XRESP(outcome.statement) != 0)
      frame::Dbg_Log("No se pudo obtener el nuevo código anterior del cliente: " + data::lastStatementError());
    else
      CLI.Id_Cliente_Externo = std::string(runtime::clipTo(runtime::clip(data::XR.COL1.get()), kOldCodeWidth));
  }
  data::FileManager& clients = data::FileManager::of(CLIENTES);
  // The failure text is built before the rollback, while the error state is still that of the
  // update.
  if (const data::ErrorCode code = clients.tryUpdate(); code != data::ErrorCode::NoError) {
    outcome.message = data::traceFileFailure("No se pudo guardar el cliente.", clients);
    data::rollbackThreadTransaction();
    CLI.Id_Cliente_Externo = oldCode;
    return outcome;
  }
  if (data::TRANS_CERRAR() != 0) {
    CLI.Id_Cliente_Externo = oldCode;
    outcome.message = data::traceEngineFailure("No se pudo guardar el cliente.", data::GLO.TRANSERROR.get());
    return outcome;
  }
  // Set only once the commit has succeeded; every earlier return hands back a message instead.
  outcome.saved = true;
  return outcome;
}

}  // namespace kantova::clients
