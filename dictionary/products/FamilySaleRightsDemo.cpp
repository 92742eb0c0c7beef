/*
 * Inserts three users for product family 30: 2 and 7 with Flag_Ventas 1, and 5 listed with 0.
 */
#include "dictionary/products/FamilySaleRightsDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadFamilySaleRightsDemo(db::Connection& connection) {
  for (const char* row : {"(30, 2, 1)", "(30, 7, 1)", "(30, 5, 0)"})
    connection.execute(std::string("INSERT INTO Prod_Familias_Usuarios (Id_Familia, Id_Usuario, Flag_Ventas) VALUES ") +
                       row);
}

}  // namespace kantova::dictionary
