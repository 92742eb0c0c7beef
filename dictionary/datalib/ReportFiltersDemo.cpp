/*
 * Inserts the two filter fields of one demo report into XCAMPOS, one statement for each row of a
 * constant table.
 */
#include "dictionary/datalib/ReportFiltersDemo.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

void loadReportFiltersDemoData(db::Connection& connection) {
  using db::SqlValue;
  // ENTIDAD and TIPO are fixed in the statement; the rest is bound in the order of its
  // placeholders. TIPO is not in the primary key, so ids 1 and 2 are taken for the whole RPT set,
  // not just for this report.
  struct Filter {
    int id;
    const char* description;
    int width;
    int required;
    int order;
    const char* kind;
  };
  // The price list is a number: its entry takes nothing else.
  constexpr Filter kFilters[] = {{1, "Lista de Precios", 5, 1, 1, "INTEGER"}, {2, "Observación", 40, 0, 2, "STRING"}};
  for (const Filter& f : kFilters)
    connection.execute(
        "INSERT INTO XCAMPOS (ENTIDAD, ID_XCAMPO, TIPO, DESCRIPCION, LARGO, OBLIGATORIO, ORDEN, TIPO_DATO) "
        "VALUES ('RPT', ?, 'RPT_PRECIOS_PROVEEDORES', ?, ?, ?, ?, ?)",
        {SqlValue::integer(f.id), SqlValue::text(f.description), SqlValue::integer(f.width),
         SqlValue::integer(f.required), SqlValue::integer(f.order), SqlValue::text(f.kind)});
}

}  // namespace kantova::dictionary
