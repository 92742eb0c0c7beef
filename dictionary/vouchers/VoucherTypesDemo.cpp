#include "dictionary/vouchers/VoucherTypesDemo.h"

#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

void loadVoucherTypesDemoData(db::Connection& connection) {
  const std::string head =
      "INSERT INTO CBTES_TIPOS (Id_Tipo_Cbte, Descripcion, Letra, Prox_Nro, Tipo_Numeracion, "
      "Compromete_Stock, "
      "Compromete_Factura, Compromete_Remitos, Compromete_Recibos, Compromete_Entregas, "
      "Compromete_CtaCte, Tipo, "
      "Uso, Id_Sucursal, Utiliza_Origen, Activo, Id_Unid_Negocio, Genera_Asientos, "
      "Id_Estado_Inicial, "
      "Proc_Grabar) VALUES ";
  for (const char* row : {"('VM', 'Venta Mostrador La Plata', 'B', 41, 'AUT', 1, 1, 1, 0, 0, 1, "
                          "'V', 'N', 2, 0, 1, '01', 1, 1, '')",
                          "('VMC', 'Venta Mostrador Central', 'B', 310, 'AUT', 1, 1, 1, 0, 0, 1, "
                          "'V', 'N', 1, 0, 1, '01', 1, 1, '')",
                          "('VMA', 'Venta Mostrador Anterior', 'B', 9, 'AUT', 1, 1, 1, 0, 0, 1, "
                          "'V', 'N', 2, 0, 0, '01', 1, 1, '')",
                          "('EGLP', 'Egreso de Caja La Plata', 'X', 3, 'MAN', 0, 0, 0, 0, 0, 0, "
                          "'E', '', 2, 0, 1, '01', 0, 1, '')",
                          "('EGV', 'Egreso Varios', 'X', 12, 'MAN', 0, 0, 0, 0, 0, 0, 'E', '', 1, "
                          "0, 0, '01', 0, 1, '')",
                          "('FCAP', 'Factura de Capacitación', 'B', 5, 'AUT', 0, 1, 0, 0, 0, 1, "
                          "'', '', 1, 0, 1, '03', 1, 1, '')"})
    connection.execute(head + row);
}

}  // namespace kantova::dictionary
