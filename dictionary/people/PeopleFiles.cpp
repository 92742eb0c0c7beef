/*
 * Registers the people files and loads their demo rows. Sellers are written through a record,
 * while the other tables are filled with SQL text. Loading runs parents before children, so that a
 * plan finds its collector and an employee finds its state, and ends with the parameter that tells
 * which employee types are teachers.
 */
#include "dictionary/people/PeopleFiles.h"
#include "dictionary/DemoRows.h"

#include <cstdint>
#include <mutex>
#include <string>

#include "dictionary/people/CrmCampaniasRecord.h"
#include "dictionary/people/EmpleadosEstadosRecord.h"
#include "dictionary/people/EmpleadosRecord.h"
#include "dictionary/people/TabPlanosRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/people/VendedoresUsuariosRecord.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/files/DemoRowWriter.h"
#include "platform/db/Connection.h"

namespace kantova::pickers {

void registerPeopleFiles() {
  static std::once_flag once;
  // The whole list is added on the first call; if an add throws, the next call runs it again from
  // the start.
  std::call_once(once, [] {
    // Parents stand before their children: the sellers before TAB_PLANOS, and EMPLEADOS_ESTADOS
    // before EMPLEADOS.
    for (const data::FileDecl* file : {&data::VENDEDORES, &data::VENDEDORES2, &data::VENDEDORES3, &TAB_PLANOS, &EMPLEADOS_ESTADOS, &EMPLEADOS, &CRM_CAMPANIAS})
      data::FileRegistry::add(*file);
    data::FileRegistry::add(data::VENDEDORES_USUARIOS);
  });
}

using dictionary::insertRows;

namespace {

void loadSellers(db::Connection& connection) {
  struct Row {
    const char* id;
    const char* name;
    int active;
  };
  data::DemoRowWriter writer(connection, data::VENDEDORES);
  data::VendedoresRecord r(data::VENDEDORES);
  // The ids are text, not numbers, so in text order they run 0, 1, 12, 120, 2, 3.
  for (Row row : {Row{"1", "Juan Pérez", 1}, Row{"2", "María Gómez", 1}, Row{"3", "Carlos López", 0},
                  Row{"12", "Ana Torres", 1}, Row{"120", "Luis Díaz", 1}, Row{"0", "Sin vendedor", 1}}) {
    // The record is reused, so it is emptied before the next seller is filled in.
    r.clear();
    r.ID_VENDEDOR = row.id;
    r.DESCRIPCION = row.name;
    // Row keeps the flag as an int; the cast narrows it for the byte field, and the values here
    // are just 0 and 1.
    r.ACTIVO = static_cast<std::uint8_t>(row.active);
    writer.write(r);
  }
}

}  // namespace

void loadPeopleDemoData(db::Connection& connection) {
  // The sellers and collectors: 1 Juan Pérez, 2 María Gómez, 3 Carlos López
  // (inactive), 12 Ana Torres, 120 Luis Díaz and 0 "Sin vendedor".
  loadSellers(connection);
  // Plans of a health plan, each with the collector who visits its members;
  // the last one has no collector yet.
  insertRows(connection, "INSERT INTO TAB_PLANOS (PLANO_NRO, PLANO_MATRIZ, ID_COBRADOR)",
             {"('100', 'A', '1')", "('100', 'B', '2')", "('110', 'A', '1')", "('120', 'A', '12')",
              "('200', 'A', '2')", "('210', 'C', '120')", "('300', 'A', '')"});

  // The states go in before the employees that refer to them by number: employee 3 has state 2,
  // and employee 6 has state 3.
  insertRows(connection, "INSERT INTO EMPLEADOS_ESTADOS (ID_EST_EMPLEADO, DESCRIPCION)",
             {"(1, 'Activo')", "(2, 'Licencia')", "(3, 'Baja')"});

  // Staff of a club with a school: employee types 2 (profesor) and 3
  // (instructor) teach; 1 (administrativo) and 4 (mantenimiento) do not.
  insertRows(connection,
             "INSERT INTO EMPLEADOS (ID_EMPLEADO, APELLIDO_NOMBRE, CUIL, FECHA_NACIMIENTO, ID_TIPO_DOC, DOCUMENTO_NRO, "
             "ID_SUCURSAL, ID_EST_EMPLEADO, ID_TIPO_EMPLEADO)",
             {"(1, 'Acosta, Mariana', 27281234564, '1980-03-12', '1', 28123456, 1, 1, 2)",
              "(2, 'Benítez, Jorge Luis', 20259876543, '1976-11-02', '1', 25987654, 1, 1, 3)",
              "(3, 'Castro, Lucía', 27334445556, '1988-07-21', '1', 33444555, 2, 2, 2)",
              "(4, 'Domínguez, Pablo', 20301112229, '1983-01-30', '1', 30111222, 2, 1, 1)",
              "(5, 'Fernández, Sofía', 27356667771, '1991-05-05', '4', 35666777, 1, 1, 2)",
              "(6, 'Gutiérrez, Ramiro', 20223334445, '1971-09-15', '1', 22333444, 3, 3, 3)",
              "(7, 'Herrera, Valeria', 27312223330, '1985-12-01', '1', 31222333, 2, 1, 4)"});

  // Campaign 0 and campaign 3 (closed) are never offered.
  insertRows(connection,
             "INSERT INTO CRM_CAMPANIAS (ID_CAMP, DESCRIPCION, FECHA_DESDE, FECHA_HASTA, ID_LISTA_PRECIO, ACTIVO)",
             {"(0, 'Sin campaña', NULL, NULL, 0, 1)",
              "(1, 'Inscripción 2026', '2026-02-01 00:00:00', '2026-03-31 00:00:00', 1, 1)",
              "(2, 'Colonia de Verano', '2025-12-01 00:00:00', '2026-02-28 00:00:00', 2, 1)",
              "(3, 'Matrícula Bonificada', '2025-03-01 00:00:00', '2025-04-30 00:00:00', 1, 0)",
              "(4, 'inscripción tardía', '2026-04-01 00:00:00', '2026-04-30 00:00:00', 1, 1)",
              "(5, 'Plan Familiar Salud', '2026-01-01 00:00:00', '2026-12-31 00:00:00', 3, 1)",
              "(12, 'Día del Niño', '2026-08-01 00:00:00', '2026-08-31 00:00:00', 2, 1)"});

  // The teacher picker lists the employee types this parameter names: the
  // profesores (2) and instructores (3) of the staff above.
  const db::SqlCell found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                                  {db::SqlValue::text("Filtro_Profesores")});
  // The count comes back as text, hence the comparison with "0". A parameter that already exists
  // keeps its value. The return leaves the whole function, so demo rows added after this point
  // would be skipped as well; put new ones above the query.
  if (found && *found != "0")
    return;
  // With "(2,3)" the staff above gives employees 1, 2, 3, 5 and 6 as teachers, and leaves out 4
  // (type 1) and 7 (type 4).
  connection.execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorString) "
      "VALUES (0, ?, ?, ?, 0, 'STRING', ?)",
      {db::SqlValue::text("Filtro_Profesores"), db::SqlValue::text("Empleados"),
       db::SqlValue::text("Tipos de empleado que son profesores"), db::SqlValue::text("(2,3)")});
}

}  // namespace kantova::pickers
