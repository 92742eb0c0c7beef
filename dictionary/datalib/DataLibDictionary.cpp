/*
 * Registers the table declarations of the data library and fills in demo rows. Registration runs
 * once per process however many callers there are, while each call of the demo loader inserts
 * again through the connection it is given, so the tables must exist by then.
 */
#include "dictionary/datalib/DataLibDictionary.h"

#include <mutex>
#include <string>

#include "dictionary/datalib/CdEsRecord.h"
#include "dictionary/datalib/CrmContactosRecord.h"
#include "dictionary/datalib/ReportFiltersDemo.h"
#include "dictionary/datalib/TiposUsersRecord.h"
#include "dictionary/datalib/XCamposRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::dictionary {

void registerDataLibDictionary() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const data::FileDecl* file : {&XCAMPOS, &XCAMPOS_VALORES, &CONTRATOS_TIPOS_USERS, &CLIENTES_TIPOS_USERS})
      data::FileRegistry::add(*file);
    data::FileRegistry::add(CD_ES);
    data::FileRegistry::add(CRM_CONTACTOS);
  });
}

void loadDataLibDictionaryDemoData(db::Connection& connection) {
  // The values follow the column list below by position: client field 1 has LARGO 40, OBLIGATORIO
  // 0 and ORDEN 1. CLIENTE and CONTRATO can both use ID_XCAMPO 1, since the primary key starts
  // with ENTIDAD.
  for (const char* row : {"('CLIENTE', 1, '', 'Club de origen', 40, 0, 1)",
                          "('CLIENTE', 2, '', 'Talle de remera', 5, 0, 2)",
                          "('CONTRATO', 1, '', 'Observación de admisión', 100, 0, 1)"})
    connection.execute(std::string("INSERT INTO XCAMPOS (ENTIDAD, ID_XCAMPO, TIPO, DESCRIPCION, LARGO, OBLIGATORIO, "
                                   "ORDEN) VALUES ") + row);
  loadReportFiltersDemoData(connection);
}

}  // namespace kantova::dictionary
