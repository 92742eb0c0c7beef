#include "platform/data/files/testing/TestTables.h"

#include <mutex>

#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/DemoRowWriter.h"
#include "platform/data/files/testing/PruebaLocalidadesRecord.h"
#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/files/testing/PruebaProvinciasRecord.h"
#include "platform/data/files/testing/PruebaTelTiposRecord.h"
#include "platform/db/Connection.h"

namespace kantova::data::testing {

namespace {

void loadCountries(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
  };
  DemoRowWriter writer(connection, PRUEBA_PAISES);
  PruebaPaisesRecord r(PRUEBA_PAISES);
  for (Row row : {Row{"ARG", "Argentina"}, Row{"URU", "Uruguay"}, Row{"BRA", "Brasil"}, Row{"CHI", "Chile"},
                  Row{"PAR", "Paraguay"}}) {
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
  DemoRowWriter writer(connection, PRUEBA_PROVINCIAS);
  PruebaProvinciasRecord r(PRUEBA_PROVINCIAS);
  for (Row row : {Row{"ARG", "BA", "Buenos Aires"}, Row{"ARG", "CBA", "Córdoba"}, Row{"ARG", "SF", "Santa Fe"},
                  Row{"ARG", "MZA", "Mendoza"}, Row{"ARG", "CAP", "Ciudad Autónoma de Buenos Aires"},
                  Row{"URU", "MVD", "Montevideo"}, Row{"URU", "CAN", "Canelones"}}) {
    r.clear();
    r.Id_Pais = row.country;
    r.Id_Provincia = row.id;
    r.Descripcion = row.name;
    writer.write(r);
  }
}

void loadTowns(db::Connection& connection) {
  struct Row {
    int id;
    const char* country;
    const char* province;
    const char* name;
  };
  DemoRowWriter writer(connection, PRUEBA_LOCALIDADES);
  PruebaLocalidadesRecord r(PRUEBA_LOCALIDADES);
  for (Row row : {Row{1, "ARG", "BA", "La Plata"}, Row{2, "ARG", "BA", "Mar del Plata"},
                  Row{3, "ARG", "BA", "Bahía Blanca"}, Row{4, "ARG", "CBA", "Córdoba"},
                  Row{5, "ARG", "CBA", "Villa Carlos Paz"}, Row{6, "ARG", "SF", "Rosario"},
                  Row{7, "ARG", "SF", "Santa Fe"}, Row{8, "ARG", "MZA", "Mendoza"},
                  Row{9, "ARG", "CAP", "Buenos Aires"}, Row{10, "URU", "MVD", "Montevideo"},
                  Row{11, "URU", "CAN", "Las Piedras"}}) {
    r.clear();
    r.Id_Localidad = row.id;
    r.Id_Pais = row.country;
    r.Id_Provincia = row.province;
    r.Descripcion = row.name;
    writer.write(r);
  }
}

void loadPhoneTypes(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
  };
  DemoRowWriter writer(connection, PRUEBA_TEL_TIPOS);
  PruebaTelTiposRecord r(PRUEBA_TEL_TIPOS);
  for (Row row : {Row{"CEL", "Celular"}, Row{"PAR", "Particular"}, Row{"LAB", "Laboral"}, Row{"FAX", "Fax"},
                  Row{"CELT", "Celular del trabajo"}}) {
    r.clear();
    r.ID_TIPO_TEL = row.id;
    r.DESCRIPCION = row.name;
    writer.write(r);
  }
}

}  // namespace

void registerTestTables() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Main definitions before their second definitions, parents before
    // children, as generic code lists them.
    for (const FileDecl* file : {&PRUEBA_TEL_TIPOS, &PRUEBA_PAISES, &PRUEBA_PAISES2, &PRUEBA_PROVINCIAS,
                                 &PRUEBA_PROVINCIAS2, &PRUEBA_LOCALIDADES, &PRUEBA_LOCALIDADES2})
      FileRegistry::add(*file);
  });
}

void loadTestTableRows(db::Connection& connection) {
  connection.begin();
  try {
    loadCountries(connection);
    loadProvinces(connection);
    loadTowns(connection);
    loadPhoneTypes(connection);
    connection.commit();
  } catch (...) {
    connection.rollback();
    throw;
  }
}

}  // namespace kantova::data::testing
