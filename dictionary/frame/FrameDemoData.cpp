/*
 * Seeds XPARAMETROS with a few integer parameters, in two passes that differ only in the value
 * written: 0 for the first list, 1 for the second. Each parameter is looked up by name and
 * inserted only when no row is found, so a repeated run keeps values changed since.
 */
#include "dictionary/frame/FrameDemoData.h"

#include "platform/db/Connection.h"

namespace kantova::frame {

namespace {

struct DemoParameter {
  const char* name;
  const char* group;
  const char* description;
};

// Integer parameters at 0: the frame then uses its own defaults (15 seconds
// of lock timeout, a list row height of 10, the base language).
constexpr DemoParameter kParameters[] = {
    {"Idioma", "General", "Idioma de la aplicación"},
    {"LockTimeOut", "General", "Segundos de espera por un registro bloqueado"},
    {"Browse_Alto_Fila", "General", "Alto de fila de las listas"},
};

// Integer parameters at 1.
constexpr DemoParameter kSetParameters[] = {
    {"Mostrar_Cta_Cont", "Productos", "Mostrar la cuenta contable de los productos"},
};

}  // namespace

void loadFrameDemoData(db::Connection& connection) {
  for (const DemoParameter& parameter : kParameters) {
    // The lookup ignores SetDatos, though the primary key includes it: a row of this name under
    // another SetDatos also prevents the insert.
    auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                       {db::SqlValue::text(parameter.name)});
    // The count comes back as text: "1" skips the parameter, "0" inserts it, and so does a query
    // that gives no value.
    if (found && *found != "0")
      continue;
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
        "VALUES (0, ?, ?, ?, 0, 'INTEGER', 0)",
        {db::SqlValue::text(parameter.name), db::SqlValue::text(parameter.group), db::SqlValue::text(parameter.description)});
  }
  for (const DemoParameter& parameter : kSetParameters) {
    auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                       {db::SqlValue::text(parameter.name)});
    if (found && *found != "0")
      continue;
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorInteger) "
        "VALUES (0, ?, ?, ?, 0, 'INTEGER', 1)",
        {db::SqlValue::text(parameter.name), db::SqlValue::text(parameter.group), db::SqlValue::text(parameter.description)});
  }
}

}  // namespace kantova::frame
