/*
 * Adds the splash's two demo parameters to XPARAMETROS, skipping a parameter that already has a
 * row, so a repeated load neither duplicates nor overwrites it.
 */
#include "dictionary/shell/HelpDemo.h"

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

struct HelpParameter {
  const char* name;
  const char* value;
  const char* description;
};

constexpr HelpParameter kHelpDemoParameters[] = {
    {"Splash_Logo_Empr", "", "Imagen que reemplaza el logo del presentador (vacío: el logo propio)"},
    {"Ini_Desa_Empr", "Kantova Sistemas - Mesa de ayuda", "Texto que sigue a \"Desarrollado por:\""},
};

}  // namespace

void loadHelpDemoData(db::Connection& connection) {
  using db::SqlValue;
  for (const HelpParameter& parameter : kHelpDemoParameters) {
    // Matches on IdParametro alone, so a row under a SetDatos other than 0 also counts as present.
    auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                       {SqlValue::text(parameter.name)});
    if (found && *found != "0") continue;
    // The bound values follow the column list, description before value, not the field order of
    // HelpParameter.
    connection.execute(
        "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorString) "
        "VALUES (0, ?, 'Sistema', ?, 0, 'STRING', ?)",
        {SqlValue::text(parameter.name), SqlValue::text(parameter.description), SqlValue::text(parameter.value)});
  }
}

}  // namespace kantova::dictionary
