/*
 * Adds the Dir_Erp_Web parameter to XPARAMETROS with an empty text value, unless a row of that
 * name exists.
 */
#include "dictionary/reports/ReportTreeDemo.h"

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadReportTreeDemoData(db::Connection& connection) {
  const db::SqlCell found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                                  {db::SqlValue::text("Dir_Erp_Web")});
  // An existing row keeps its value, so loading again neither duplicates the parameter nor blanks
  // it.
  if (found && *found != "0") return;
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorString) "
      "VALUES (0, ?, 'Reportes', ?, 0, 'STRING', '')",
      {db::SqlValue::text("Dir_Erp_Web"), db::SqlValue::text("Dirección del sistema web de los reportes")});
}

}  // namespace kantova::dictionary
