/*
 * Adds the geography files to the file registry and fills their tables with demo rows. Countries,
 * provinces and zones each go through one reused record and a DemoRowWriter, while nationalities
 * are inserted as SQL text. Loading uses the connection it is given and does not itself register
 * the files.
 */
#include "dictionary/geography/GeographyFiles.h"

#include <mutex>
#include <string>

#include "dictionary/geography/TabNacionalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/DemoRowWriter.h"
#include "platform/db/Connection.h"

namespace kantova::pickers {

namespace {

void loadCountries(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
  };
  data::DemoRowWriter writer(connection, data::TAB_PAISES);
  data::TabPaisesRecord r(data::TAB_PAISES);
  for (Row row : {Row{"ARG", "Argentina"}, Row{"URU", "Uruguay"}, Row{"BRA", "Brasil"}, Row{"CHI", "Chile"},
                  Row{"PAR", "Paraguay"}}) {
    // One record serves all the rows, so it is emptied before each is filled.
    r.clear();
    r.Id_Pais = row.id;
    r.Descripcion = row.name;
    writer.write(r);
  }
}

void loadProvinces(db::Connection& connection) {
  struct Row {
    const char* country;
    const char* id;
    const char* name;
  };
  data::DemoRowWriter writer(connection, data::TAB_PROVINCIAS);
  data::TabProvinciasRecord r(data::TAB_PROVINCIAS);
  for (Row row : {Row{"ARG", "BA", "Buenos Aires"}, Row{"ARG", "CBA", "Córdoba"}, Row{"ARG", "SF", "Santa Fe"},
                  Row{"ARG", "MZA", "Mendoza"}, Row{"ARG", "CAP", "Ciudad Autónoma de Buenos Aires"},
                  Row{"URU", "MVD", "Montevideo"}, Row{"URU", "CAN", "Canelones"}}) {
    // Only three of the eight fields are set below; the other five are written as clear() leaves
    // them.
    r.clear();
    r.Id_Pais = row.country;
    r.Id_Provincia = row.id;
    r.Descripcion = row.name;
    writer.write(r);
  }
}

void loadZones(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
    const char* parent;
  };
  data::DemoRowWriter writer(connection, data::TAB_ZONAS);
  data::TabZonasRecord r(data::TAB_ZONAS);
  // C is listed before CS, which names it as parent, so the parent row is already written when the
  // child goes in.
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
  // A concurrent caller waits here until the first run ends. If add throws, the flag stays unset
  // and the next call starts again from the first file.
  std::call_once(once, [] {
    // Main definitions before their second definitions, parents before
    // children: generic code lists files in this order.
    for (const data::FileDecl* file : {&data::TAB_PAISES, &data::TAB_PAISES2, &data::TAB_PROVINCIAS,
                                       &data::TAB_PROVINCIAS2, &TAB_NACIONALIDADES, &data::TAB_ZONAS,
                                       &data::TAB_ZONAS2})
      data::FileRegistry::add(*file);
  });
}

void loadGeographyDemoData(db::Connection& connection) {
  loadCountries(connection);
  loadProvinces(connection);
  loadZones(connection);
  // Each literal is a ready list of values joined to the INSERT, so a quote inside a name would
  // have to be doubled. BOL, PER, ITA and ESP have no row in loadCountries; the nationalities
  // declare no parent, so they do not depend on one.
  for (const char* row : {"('ARG', 'Argentina')", "('URU', 'Uruguaya')", "('PAR', 'Paraguaya')",
                          "('CHI', 'Chilena')", "('BOL', 'Boliviana')", "('PER', 'Peruana')",
                          "('BRA', 'Brasileña')", "('ITA', 'Italiana')", "('ESP', 'Española')"})
    connection.execute(std::string("INSERT INTO TAB_NACIONALIDADES (ID_PAIS, DESCRIPCION) VALUES ") + row);
}

}  // namespace kantova::pickers
