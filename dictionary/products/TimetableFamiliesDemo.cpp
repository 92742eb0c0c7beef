#include "dictionary/products/TimetableFamiliesDemo.h"

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadTimetableFamiliesDemo(db::Connection& connection) {
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Horarios = 0, Flag_Horarios_Todos = 0");
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Horarios = 1, Flag_Horarios_Todos = 0 WHERE Id_Familia = 30");
  connection.execute("UPDATE PROD_FAMILIAS SET Flag_Horarios = 1, Flag_Horarios_Todos = 1 WHERE Id_Familia = 20");
}

}  // namespace kantova::dictionary
