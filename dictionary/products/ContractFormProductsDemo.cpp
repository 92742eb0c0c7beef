#include "dictionary/products/ContractFormProductsDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadContractFormProductsDemo(db::Connection& connection) {
  // The administrator sells the family too, as every other.
  for (const char* row : {"(30, 1, 1)", "(30, 2, 1)", "(30, 7, 1)", "(30, 5, 0)"})
    connection.execute(std::string("INSERT INTO Prod_Familias_Usuarios (Id_Familia, Id_Usuario, Flag_Ventas) VALUES ") +
                       row);
  // The Monday and Wednesday swimming slots are taught by technician V01.
  for (const char* row : {"(1, 'V01', 1)", "(2, 'V01', 1)"})
    connection.execute(
        std::string("INSERT INTO Prod_Familias_Hor_Recursos (Id_Prod_Familia_Horario, Id_Recurso, Activo) VALUES ") +
        row);
}

}  // namespace kantova::dictionary
