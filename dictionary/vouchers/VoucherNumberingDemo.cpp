/*
 * Loads two unsettled invoices, 60 and 61, whose voucher date, VAT period and accounting period
 * fall apart in different ways. Each table gets one insertRows call holding the rows of both
 * invoices, joined by Id_Trans. The journal lines at the end are dated by Periodo, not by Fecha:
 * invoice 60 of 1 December posts on 1 November 2026, and invoice 61 of 29 December 2025 on 1
 * January 2026.
 */
#include "dictionary/vouchers/VoucherNumberingDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

// The ids are fixed, so loading twice into the same tables would repeat primary keys.
void loadVoucherNumberingDemoData(db::Connection& connection) {
  // The voucher number is also spelled out as text, here and in the account, cash and journal
  // rows; these copies must match Comprobante_Nro, 60 being written as 0001-00000060.
  insertRows(connection, "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario)",
             {"(60, 'FA A 0001-00000060', '2026-12-01 10:00:00', -1)",
              "(61, 'FA A 0001-00000061', '2025-12-29 10:00:00', -1)"});
  // Both fall due 30 days after their date, so invoice 61 is due in the next year, on 28 January
  // 2026.
  insertRows(connection,
             "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
             "Destinatario, Id_Cond_Pago, Fecha, Fecha_Venc, Periodo_Iva, Periodo, Id_Moneda, Cotizacion, Id_Usuario, "
             "Imp_Gravado, Imp_Iva, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Unid_Negocio)",
             {"(60, 1, 'FA', 0, 60, 2, 'Distribuidora del Plata S.A.', 2, '2026-12-01 10:00:00', "
              "'2026-12-31 00:00:00', '2026-12-01 00:00:00', '2026-11-01 00:00:00', 'PES', 1, -1, 1000, 210, 1210, "
              "1210, 1, 0, '01')",
              "(61, 1, 'FA', 0, 61, 2, 'Distribuidora del Plata S.A.', 2, '2025-12-29 10:00:00', "
              "'2026-01-28 00:00:00', '2026-01-01 00:00:00', '2026-01-01 00:00:00', 'PES', 1, -1, 1000, 210, 1210, "
              "1210, 1, 0, '01')"});
  // Fecha_QA is the first day of the month that the description names, which is the VAT period and
  // not the invoice date. Precio includes the 21% VAT, 1000 + 210 = 1210.
  insertRows(connection,
             "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Id_Estado_Cbte, Descripcion_Producto, "
             "Cantidad, Cantidad_Saldo, Flag_QA, Fecha_QA, Precio, Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, "
             "Porc_Iva)",
             {"(60, 1, 'GIMNASIO', 2, 1, 'Gimnasio diciembre 2026', 1, 1, 'A', '2026-12-01', 1210, 1000, 1000, 210, "
              "1210, 21)",
              "(61, 1, 'GIMNASIO', 2, 1, 'Gimnasio enero 2026', 1, 1, 'A', '2026-01-01', 1210, 1000, 1000, 210, "
              "1210, 21)"});
  // The single instalment carries the whole total, and its due date repeats the voucher's
  // Fecha_Venc.
  insertRows(connection,
             "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Fecha_Vence, Descripcion, Importe, "
             "Saldo, Id_Estado_Cbte, Id_Moneda)",
             {"(60, 1, 2, '2026-12-01', '2026-12-31', 'FA A 0001-00000060', 1210, 1210, 1, 'PES')",
              "(61, 1, 2, '2025-12-29', '2026-01-28', 'FA A 0001-00000061', 1210, 1210, 1, 'PES')"});
  insertRows(connection,
             "INSERT INTO CAJAS_MOV (Id_Trans, Renglon, Id_Periodo_Caja, Fecha, Id_Cond_Pago, Descripcion, Importe, "
             "Id_Estado_Mov_Caja, Id_Usuario)",
             {"(60, 1, 1, '2026-12-01 10:00:00', 1, 'FA A 0001-00000060', 1210, 1, -1)",
              "(61, 1, 1, '2025-12-29 10:00:00', 1, 'FA A 0001-00000061', 1210, 1, -1)"});
  // Invoice 60 posts to the 2026 chart's accounts 11 and 12, invoice 61 to
  // the 2025 chart's 1 and 2.
  insertRows(connection,
             "INSERT INTO CBTES_CTAS_CONTABLES (Id_Trans, Item, Id_Cta_Contable, Fecha, Debe, Haber, Observacion, "
             "Alias, Id_Asiento, Id_Centro_Costo)",
             {"(60, 1, 11, '2026-11-01', 1210, 0, 'FA A 0001-00000060', '1101', 0, '')",
              "(60, 2, 12, '2026-11-01', 0, 1210, 'FA A 0001-00000060', '4101', 0, 'COM')",
              "(61, 1, 1, '2026-01-01', 1210, 0, 'FA A 0001-00000061', '1101', 0, '')",
              "(61, 2, 2, '2026-01-01', 0, 1210, 'FA A 0001-00000061', '4101', 0, 'COM')"});
}

}  // namespace kantova::dictionary
