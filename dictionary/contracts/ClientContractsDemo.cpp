/*
 * Inserts three contracts and then one product item for each, joining a fixed column list to
 * literal value rows on the caller's connection. The items name their contract by number, so the
 * contracts go in first. The means demo later updates 41 and 42 by number and would match nothing
 * if it ran before this one.
 */
#include "dictionary/contracts/ClientContractsDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

// Values match the column lists by position, so a column added to a list needs a value in each of
// its three rows. Contract 40 carries its whole ending (Activo 0, reason 1, user 2), so
// completeDemoContracts keeps those and cuts its Fecha_Baja of 2025-11-30 12:00 to the day.
void loadClientContractsDemo(db::Connection& connection) {
  // 40 Laura's locker, ended for reason 1; 41 Laura's membership (type 1)
  // paid with her Visa card; 42 Tomás's gym pass debited from a Mastercard.
  for (const char* row :
       {"(40, 'Casillero Laura 2025', 4, 3, '2025-02-01 10:00:00', '2025-11-30 12:00:00', '2025-02-01 00:00:00', "
        "'2025-11-30 00:00:00', 2, 2, 0, 0, 0, 'MES', 1, 'FB', 1, 1, 0, '', '', '')",
        "(41, 'Cuota Social Laura', 4, 1, '2026-01-10 09:00:00', NULL, '2026-01-10 00:00:00', NULL, 2, 0, 1, 0, 0, "
        "'MES', 0, 'FB', 1, 1, 0, 'VISA', 'Laura Gómez', '4509950000045678')",
        "(42, 'Gimnasio Tomás con Débito', 5, 4, '2026-02-01 09:00:00', NULL, '2026-02-01 00:00:00', NULL, 2, 0, 1, "
        "5, 0, 'MES', 0, 'FB', 1, 1, 0, 'MC', 'Ricardo Gómez', '5412750000054321')"})
    connection.execute(std::string("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, "
                                   "Fecha_Alta, Fecha_Baja, Fecha_Desde, Fecha_Hasta, Id_Usuario_Alta, "
                                   "Id_Usuario_Baja, Activo, Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Motivo_Est, "
                                   "Id_Tipo_Cbte, Id_Cond_Pago, Id_Lista_Precio, Flag_Sistema, Id_Tarjeta, "
                                   "Tar_Titular, Tar_Nro) VALUES ") +
                       row);
  // Tomás's gym pass at its monthly price, typed on the contract.
  for (const char* row : {"(0, 40, 1, 'PILETA', 1, 0, '', 0, 0, 1, '', 0)",
                          "(0, 41, 1, 'CUOTA_SOCIAL', 1, 0, '', 0, 0, 1, '', 0)",
                          "(0, 42, 1, 'GIM-MES', 1, 8000, '', 0, 0, 1, '', 0)"})
    connection.execute(std::string("INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, "
                                   "Id_Producto, Cantidad, Precio, Precio_Formula, Cant_Cuotas, Cant_Includ, "
                                   "Flag_Facturable, Observa_Fact, Flag_No_Bonificable) VALUES ") +
                       row);
}

}  // namespace kantova::dictionary
