/*
 * Adds four issued forms for two demo clients, unless either client already has one.
 */
#include "dictionary/clients/IssuedFormsDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::clients {

void loadIssuedFormsDemoData(db::Connection& connection) {
  const auto found = connection.queryValue("SELECT COUNT(*) FROM CLIENTES_FORM WHERE Id_Cliente IN (3, 232)");
  // One row for either client skips the whole load, so a partly filled table is not completed. A
  // query without a value counts as zero and inserts.
  if (found && *found != "0") return;
  for (const char* row : {"(3, 'CONTRATO', 1, '2025-03-10 10:15:00', 'Contrato anual')",
                          "(3, 'RECIBO', 2, '2025-04-01 18:30:00', 'Cuota de abril')",
                          "(3, 'CONTRATO', 3, '2025-09-02 09:00:00', 'Renovación')",
                          "(232, 'RECIBO', 1, '2024-04-02 10:05:00', '')"})
    connection.execute(std::string("INSERT INTO CLIENTES_FORM (Id_Cliente, Id_Form, Orden, Fecha, Nota) VALUES ") +
                       row);
}

}  // namespace kantova::clients
