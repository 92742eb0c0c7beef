#include "dictionary/geography/GeographyFiles.h"

#include <mutex>
#include <string>

#include "dictionary/geography/TabNacionalidadesRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/DemoRowWriter.h"
#include "platform/db/Connection.h"

namespace kantova::pickers {

namespace {

void loadZones(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
    const char* parent;
  };
  data::DemoRowWriter writer(connection, data::TAB_ZONAS);
  data::TabZonasRecord r(data::TAB_ZONAS);
  for (Row row : {Row{"N", "Norte", ""}, Row{"S", "Sur", ""}, Row{"C", "Centro", ""}, Row{"CS", "Centro Sur", "C"},
                  Row{"O", "Oeste", ""}}) {
    r.clear();
    r.ID_ZONA = row.id;
    r.DESCRIPCION = row.name;
    r.ID_ZONA_PADRE = row.parent;
    writer.write(r);
  }
}

}  // namespace

void registerGeographyFiles() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const data::FileDecl* file : {&TAB_NACIONALIDADES, &data::TAB_ZONAS, &data::TAB_ZONAS2})
      data::FileRegistry::add(*file);
  });
}

void loadGeographyDemoData(db::Connection& connection) {
  // The countries and provinces come with the data library's own demo rows;
  // the zones and nationalities are this folder's.
  loadZones(connection);
  for (const char* row : {"('ARG', 'Argentina')", "('URU', 'Uruguaya')", "('PAR', 'Paraguaya')",
                          "('CHI', 'Chilena')", "('BOL', 'Boliviana')", "('PER', 'Peruana')",
                          "('BRA', 'Brasileña')", "('ITA', 'Italiana')", "('ESP', 'Española')"})
    connection.execute(std::string("INSERT INTO TAB_NACIONALIDADES (ID_PAIS, DESCRIPCION) VALUES ") + row);
}

}  // namespace kantova::pickers
