/*
 * Registers the picker tables' declarations and fills those tables with demo rows. Registration
 * runs once per process, while the demo load inserts its rows on every call. Phone types go
 * through a record and a row writer; the other four tables take SQL text built from fixed
 * literals, so their tables must already exist.
 */
#include "dictionary/pickers/PickerFiles.h"

#include <string>

#include "platform/db/Connection.h"

#include <mutex>

#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "dictionary/pickers/TabPuertosRecord.h"
#include "dictionary/pickers/TabTelTiposRecord.h"
#include "dictionary/pickers/TabUniTiempoRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/DemoRowWriter.h"

namespace kantova::pickers {

namespace {

void loadPhoneTypes(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
  };
  data::DemoRowWriter writer(connection, data::TAB_TEL_TIPOS);
  // A local record is used instead of TTEL, so the calling thread's shared row is not overwritten.
  data::TabTelTiposRecord r(data::TAB_TEL_TIPOS);
  for (Row row : {Row{"CEL", "Celular"}, Row{"PAR", "Particular"}, Row{"LAB", "Laboral"}, Row{"FAX", "Fax"},
                  Row{"CELT", "Celular del trabajo"}}) {
    r.clear();
    r.ID_TIPO_TEL = row.id;
    r.DESCRIPCION = row.name;
    writer.write(r);
  }
}

}  // namespace

void registerPickerFiles() {
  static std::once_flag once;
  // Threads that call at the same time wait here until the first has added all eight declarations;
  // if that run throws, the next call tries again.
  std::call_once(once, [] {
    for (const data::FileDecl* file : {&data::TAB_TEL_TIPOS, &TAB_UNI_TIEMPO, &TAB_MOTIVOS_EST, &TAB_MOTIVOS_EST2,
                                       &DOCUMENTOS_TIPOS, &DOCUMENTOS_TIPOS2, &TAB_PUERTOS, &TAB_PUERTOS2})
      data::FileRegistry::add(*file);
  });
}

void loadPickerDemoData(db::Connection& connection) {
  loadPhoneTypes(connection);
  // Values follow the column list by position: 'TRI' has 90 in CANT_DIAS, then type 'M' with
  // quantity 3, and 'SEM' has 7 days as type 'D' with quantity 7.
  for (const char* row : {"('DIA', 'Día', 1, 'D', 1)", "('SEM', 'Semana', 7, 'D', 7)",
                          "('MES', 'Mes', 30, 'M', 1)", "('BIM', 'Bimestre', 60, 'M', 2)",
                          "('TRI', 'Trimestre', 90, 'M', 3)", "('SMT', 'Semestre', 180, 'M', 6)",
                          "('ANO', 'Año', 365, 'A', 1)"})
    connection.execute(std::string("INSERT INTO TAB_UNI_TIEMPO (ID_TIEMPO, DESCRIPCION, CANT_DIAS, TIPO, CANTIDAD) "
                                   "VALUES ") + row);
  for (const char* row : {"(1, 'Falta de pago')", "(2, 'Baja voluntaria')", "(3, 'Cambio de plan')",
                          "(12, 'Reactivación')"})
    connection.execute(std::string("INSERT INTO TAB_MOTIVOS_EST (ID_MOTIVO_EST, DESCRIPCION) VALUES ") + row);
  // ID_TIPO_DOC and ID_TRIBUTARIO are separate codes: '1' carries '96', while '80' and '86' have
  // the same value in both.
  for (const char* row : {"('1', 'DNI', '96')", "('2', 'Libreta de Enrolamiento', '89')",
                          "('3', 'Libreta Cívica', '90')", "('4', 'Pasaporte', '94')", "('80', 'CUIT', '80')",
                          "('86', 'cuil', '86')"})
    connection.execute(std::string("INSERT INTO DOCUMENTOS_TIPOS (ID_TIPO_DOC, DESCRIPCION, ID_TRIBUTARIO) VALUES ") +
                       row);
  for (const char* row : {"('BUE', 'Buenos Aires')", "('MDQ', 'Mar del Plata')", "('ROS', 'Rosario')",
                          "('BHI', 'Bahía Blanca')", "('PMY', 'Puerto Madryn')", "('USH', 'Ushuaia')"})
    connection.execute(std::string("INSERT INTO TAB_PUERTOS (ID_PUERTO, DESCRIPCION) VALUES ") + row);
}

}  // namespace kantova::pickers
