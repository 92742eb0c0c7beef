/*
 * Inserts five timetable slots, then the links from two products to those slots, both through
 * insertRows. The links repeat the slot numbers as literals, so a slot renumbered in the first
 * list must be renumbered in the second too.
 */
#include "dictionary/products/TimetableSlotsDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

void loadTimetableSlotsDemo(db::Connection& connection) {
  // The natatorium's slots (family 30) and one of the gym's (20); the
  // Saturday slot is suspended.
  insertRows(connection,
             "INSERT INTO PROD_FAMILIAS_HORARIOS (Id_Prod_Familia_Horario, Id_Familia, Descripcion, Dia, Cupo, "
             "Hora_Desde, Hora_Hasta, Activo)",
             {"(1, 30, 'Lunes de 08:00 a 09:00', 1, 20, '1899-12-30 08:00:00', '1899-12-30 09:00:00', 1)",
              "(2, 30, 'Miércoles de 08:00 a 09:00', 3, 20, '1899-12-30 08:00:00', '1899-12-30 09:00:00', 1)",
              "(3, 30, 'Viernes de 19:00 a 20:00', 5, 15, '1899-12-30 19:00:00', '1899-12-30 20:00:00', 1)",
              "(4, 30, 'Sábado de 10:00 a 11:00', 6, 15, '1899-12-30 10:00:00', '1899-12-30 11:00:00', 0)",
              "(5, 20, 'Martes de 20:00 a 21:00', 2, 25, '1899-12-30 20:00:00', '1899-12-30 21:00:00', 1)"});
  // NAT-CLA is linked to all four slots of family 30, including slot 4, whose Activo is 0, so the
  // rows cover a product linked to a suspended slot.
  insertRows(connection, "INSERT INTO PROD_HORARIOS (Id_Producto, Id_Prod_Familia_Horario)",
             {"('NAT-CLA', 1)", "('NAT-CLA', 2)", "('NAT-CLA', 3)", "('NAT-CLA', 4)", "('GIM-MES', 5)"});
}

}  // namespace kantova::dictionary
