/*
 * Adds the town and street definitions to the file registry and fills a new demo database with
 * rows for them. Towns pass through a record and the row writer; the province updates and the
 * streets are plain SQL on the same connection. Streets name towns by the numbers fixed in
 * loadTowns, so both lists must change together.
 */
#include "dictionary/towns/TownsFiles.h"

#include <mutex>
#include <string>

#include "dictionary/towns/TabCallesRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/DemoRowWriter.h"
#include "platform/db/Connection.h"

namespace kantova::pickers {

namespace {

// Writes the towns with fixed numbers and codes that the street rows repeat: town 4 is ARG, CBA
// here, and streets 5 and 6 carry 4 with those same codes.
void loadTowns(db::Connection& connection) {
  struct Row {
    int id;
    const char* country;
    const char* province;
    const char* name;
  };
  data::DemoRowWriter writer(connection, data::TAB_LOCALIDADES);
  // A record of its own rather than the thread's LOC, so that loading leaves the row a caller
  // holds there untouched.
  data::TabLocalidadesRecord r(data::TAB_LOCALIDADES);
  for (Row row : {Row{1, "ARG", "BA", "La Plata"}, Row{2, "ARG", "BA", "Mar del Plata"},
                  Row{3, "ARG", "BA", "Bahía Blanca"}, Row{4, "ARG", "CBA", "Córdoba"},
                  Row{5, "ARG", "CBA", "Villa Carlos Paz"}, Row{6, "ARG", "SF", "Rosario"},
                  Row{7, "ARG", "SF", "Santa Fe"}, Row{8, "ARG", "MZA", "Mendoza"},
                  Row{9, "ARG", "CAP", "Buenos Aires"}, Row{10, "URU", "MVD", "Montevideo"},
                  Row{11, "URU", "CAN", "Las Piedras"}}) {
    // The one record is reused for every town; clearing it keeps a field not assigned below from
    // carrying over the previous town's value.
    r.clear();
    r.Id_Localidad = row.id;
    r.Id_Pais = row.country;
    r.Id_Provincia = row.province;
    r.Descripcion = row.name;
    writer.write(r);
  }
}

}  // namespace

void registerTownsFiles() {
  static std::once_flag once;
  // Concurrent callers wait here until the first has finished. If an add throws, the flag stays
  // unset and the next call starts again from the first file.
  std::call_once(once, [] {
    // The main definition before its second one: generic code lists files
    // in this order.
    for (const data::FileDecl* file : {&data::TAB_LOCALIDADES, &data::TAB_LOCALIDADES2, &TAB_CALLES})
      data::FileRegistry::add(*file);
  });
}

// The province rates are UPDATEs, which create no rows: for a province not yet loaded they match
// nothing, and SQL does not count that as an error.
void loadTownsDemoData(db::Connection& connection) {
  loadTowns(connection);

  // The provinces the geography domain loads get their rates, tax codes,
  // multilateral-agreement coefficients and transport-permit codes.
  for (const char* row :
       {"Porc_IB = 3.50, Porc_IB2 = 1.50, Alicuota_CM = 0.42150, Id_Tributario = '902', "
        "Id_AR_ARBA_COT_TProv = 'B' WHERE Id_Pais = 'ARG' AND Id_Provincia = 'BA'",
        "Porc_IB = 4.75, Porc_IB2 = 0, Alicuota_CM = 0.12300, Id_Tributario = '904', "
        "Id_AR_ARBA_COT_TProv = 'X' WHERE Id_Pais = 'ARG' AND Id_Provincia = 'CBA'",
        "Porc_IB = 3.60, Porc_IB2 = 0, Alicuota_CM = 0.10050, Id_Tributario = '921', "
        "Id_AR_ARBA_COT_TProv = 'S' WHERE Id_Pais = 'ARG' AND Id_Provincia = 'SF'",
        "Porc_IB = 3.00, Porc_IB2 = 0, Alicuota_CM = 0.05500, Id_Tributario = '913', "
        "Id_AR_ARBA_COT_TProv = 'M' WHERE Id_Pais = 'ARG' AND Id_Provincia = 'MZA'",
        "Porc_IB = 3.00, Porc_IB2 = 0, Alicuota_CM = 0.30000, Id_Tributario = '901', "
        "Id_AR_ARBA_COT_TProv = 'C' WHERE Id_Pais = 'ARG' AND Id_Provincia = 'CAP'"})
    connection.execute(std::string("UPDATE TAB_PROVINCIAS SET ") + row);

  // Streets of a few towns, one stored in capitals, and one whose town
  // number names no town.
  for (const char* row :
       {"(1, 'ARG', 'BA', 1, 'Calle 7')", "(2, 'ARG', 'BA', 1, 'Avenida 51')",
        "(3, 'ARG', 'BA', 1, 'Diagonal 74')", "(4, 'ARG', 'BA', 2, 'Avenida Colón')",
        "(5, 'ARG', 'CBA', 4, 'Avenida Colón')", "(6, 'ARG', 'CBA', 4, '27 de Abril')",
        "(7, 'ARG', 'SF', 6, 'Bulevar Oroño')", "(8, 'ARG', 'SF', 6, 'San Martín')",
        "(9, 'ARG', 'SF', 6, 'Córdoba')", "(10, 'ARG', 'MZA', 8, 'SARMIENTO')",
        "(11, 'URU', 'MVD', 10, 'Avenida 18 de Julio')", "(12, 'ARG', 'BA', 999, 'Camino Viejo')"})
    connection.execute(std::string("INSERT INTO TAB_CALLES (ID_CALLE, ID_PAIS, ID_PROVINCIA, "
                                   "ID_LOCALIDAD, NOMBRE) VALUES ") +
                       row);
}

}  // namespace kantova::pickers
