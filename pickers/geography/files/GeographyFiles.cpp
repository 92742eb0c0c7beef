#include "pickers/geography/files/GeographyFiles.h"

#include <mutex>
#include <string>

#include "pickers/geography/files/TabNacionalidadesRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::pickers {

void registerGeographyFiles() {
  static std::once_flag once;
  std::call_once(once, [] { data::FileRegistry::add(TAB_NACIONALIDADES); });
}

void loadGeographyDemoData(db::Connection& connection) {
  // The countries and provinces come with the data library's own demo rows,
  // and so do the zones N, S, C, CS and O; these add zones within them.
  for (const char* row : {"('ARG', 'Argentina')", "('URU', 'Uruguaya')", "('PAR', 'Paraguaya')",
                          "('CHI', 'Chilena')", "('BOL', 'Boliviana')", "('PER', 'Peruana')",
                          "('BRA', 'Brasileña')", "('ITA', 'Italiana')", "('ESP', 'Española')"})
    connection.execute(std::string("INSERT INTO TAB_NACIONALIDADES (ID_PAIS, DESCRIPCION) VALUES ") + row);
  for (const char* row : {"('NE', 'Nordeste', 'N')", "('NO', 'Noroeste', 'N')", "('CN', 'Centro Norte', 'C')",
                          "('SB', 'Sur Bonaerense', 'S')"})
    connection.execute(std::string("INSERT INTO TAB_ZONAS (ID_ZONA, DESCRIPCION, ID_ZONA_PADRE) VALUES ") + row);
}

}  // namespace kantova::pickers
