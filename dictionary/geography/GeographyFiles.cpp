#include "dictionary/geography/GeographyFiles.h"

#include <mutex>
#include <string>

#include "dictionary/geography/TabNacionalidadesRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"

namespace kantova::pickers {

void registerGeographyFiles() {
  static std::once_flag once;
  std::call_once(once, [] { data::FileRegistry::add(TAB_NACIONALIDADES); });
}

void loadGeographyDemoData(db::Connection& connection) {
  // The countries, provinces and zones come with the data library's own demo
  // rows; the nationalities are this folder's.
  for (const char* row : {"('ARG', 'Argentina')", "('URU', 'Uruguaya')", "('PAR', 'Paraguaya')",
                          "('CHI', 'Chilena')", "('BOL', 'Boliviana')", "('PER', 'Peruana')",
                          "('BRA', 'Brasileña')", "('ITA', 'Italiana')", "('ESP', 'Española')"})
    connection.execute(std::string("INSERT INTO TAB_NACIONALIDADES (ID_PAIS, DESCRIPCION) VALUES ") + row);
}

}  // namespace kantova::pickers
