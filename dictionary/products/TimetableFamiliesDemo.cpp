#include "dictionary/products/TimetableFamiliesDemo.h"

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadTimetableFamiliesDemo(db::Connection& connection) {
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Horarios = 0, Flag_Horarios_Todos = 0");
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Horarios = 1, Flag_Horarios_Todos = 0 WHERE Id_Familia = 30");
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Horarios = 1, Flag_Horarios_Todos = 1 WHERE Id_Familia = 20");
  // The natatorium's slots are kept within their capacity; its swimming
  // lesson takes two slots a week, and its learners' pool counts ages by
  // the school year (3 to 15 years old).
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 0");
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 1 WHERE Id_Familia = 30");
  connection.execute("UPDATE PRODUCTOS SET Cant_Horarios = 2 WHERE Id_Producto = 'NAT-CLA'");
  connection.execute("UPDATE PROD_FAMILIAS_SALAS SET Flag_Edad_Corte = 0");
  connection.execute("UPDATE PROD_FAMILIAS_SALAS SET Flag_Edad_Corte = 1, Edad_Max = 15 WHERE Id_Prod_Familia_Sala = 6");
}

}  // namespace kantova::dictionary
