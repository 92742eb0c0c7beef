/*
 * Loads three demo invoices as complete sets of rows in four tables: the transaction, the voucher,
 * its items and its current account entry. Id_Trans ties the rows of a set together. Totals,
 * states and due dates are repeated across the tables as literals, so a change to one invoice has
 * to be carried through all of its rows.
 */
#include "dictionary/vouchers/CarrierVouchersDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

void loadCarrierVouchersDemoData(db::Connection& connection) {
  // Fecha_Mov equals the voucher's Fecha below, and the description spells out its type, branch
  // and number: branch 1 and number 1239 become 0001-00001239.
  insertRows(connection, "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario)",
             {"(30, 'FA A 0001-00001239', '2026-11-04 09:00:00', -1)",
              "(31, 'FB B 0001-00000101', '2026-12-01 11:00:00', -1)",
              "(32, 'FA A 0001-00001240', '2026-12-02 12:00:00', -1)"});
  // Imp_Gravado plus Imp_Iva gives Imp_Total: 1239.67 + 260.33 = 1500 for voucher 31.
  // Id_Estado_Cbte is 3 for the voided 30 and 1 for the pending ones; Id_Transportista is 5, 5 and
  // 2.
  insertRows(
      connection,
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, Destinatario, "
      "Id_Vendedor, Id_Cobrador, Id_Cond_Pago, Id_Cond_Vta, Fecha, Fecha_Venc, Periodo_Iva, Periodo, Id_Moneda, "
      "Cotizacion, Id_Usuario, Observacion, Imp_Gravado, Imp_Iva, Imp_Total, Saldo, Saldo_Anterior, Id_Estado_Cbte, "
      "Id_Asiento, Id_Transportista, Persona_Recibe, Lote, Id_Unid_Negocio)",
      {"(30, 1, 'FA', 0, 1239, 2, 'Distribuidora del Plata S.A.', 'V01', 'V01', 2, 'CTACTE', "
       "'2026-11-04 09:00:00', '2026-12-04 00:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, "
       "'Anulada: entrega duplicada', 826.45, 173.55, 1000, 1000, 14100, 3, 0, 5, 'Martínez, Ana', '', '01')",
       "(31, 1, 'FB', 0, 101, 4, 'Gómez Laura', 'V02', 'V02', 2, 'CTACTE', '2026-12-01 11:00:00', "
       "'2026-12-31 00:00:00', '2026-12-01', '2026-12-01', 'PES', 1, -1, 'Entregar por la tarde', 1239.67, 260.33, "
       "1500, 1500, 500, 1, 0, 5, 'Gómez, Laura', '', '01')",
       "(32, 1, 'FA', 0, 1240, 3, 'Gómez Ricardo', 'V01', 'V02', 2, 'CTACTE', '2026-12-02 12:00:00', "
       "'2027-01-01 00:00:00', '2026-12-01', '2026-12-01', 'PES', 1, -1, '', 413.22, 86.78, 500, 500, 2000, 1, 0, 2, "
       "'Portería', '', '01')"});
  // Precio includes the 21% tax and Precio_Grav does not: 250 / 1.21 = 206.61. Imp_Gravado comes
  // from the line total, 1000 / 1.21 = 826.45, since 4 times the rounded 206.61 would give 826.44.
  // The items must add up to their voucher: for 31, 1000 + 500 = 1500.
  insertRows(connection,
             "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Id_Estado_Cbte, Id_Cond_Pago, "
             "Descripcion_Producto, Cantidad, Cantidad_Saldo, Flag_QA, Fecha_QA, Fecha_Venc, Precio, Precio_Grav, "
             "Imp_Gravado, Imp_Iva, Imp_Final, Bonif, Porc_Iva)",
             {"(30, 1, 'TOALLA', 2, 3, 2, 'Toalla de cortesía', 4, 4, 'A', '2026-11-01', NULL, 250, 206.61, 826.45, "
              "173.55, 1000, 0, 21)",
              "(31, 1, 'GIMNASIO', 4, 1, 2, 'Gimnasio diciembre 2026', 1, 1, 'A', '2026-12-01', '2026-12-31', 1000, "
              "826.45, 826.45, 173.55, 1000, 0, 21)",
              "(31, 2, 'TOALLA', 4, 1, 2, 'Toalla de cortesía', 2, 2, 'A', '2026-12-01', NULL, 250, 206.61, 413.22, "
              "86.78, 500, 0, 21)",
              "(32, 1, 'PILETA', 3, 1, 2, 'Pileta diciembre 2026', 1, 1, 'A', '2026-12-01', '2026-12-31', 500, "
              "413.22, 413.22, 86.78, 500, 0, 21)"});
  // One instalment per invoice, for its full total and with the same due date and state. Saldo
  // equals Importe, so nothing has been paid on them yet.
  insertRows(connection,
             "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Fecha_Vence, Descripcion, Importe, "
             "Saldo, Id_Estado_Cbte, Id_Moneda)",
             {"(30, 1, 2, '2026-11-04', '2026-12-04', 'FA A 0001-00001239', 1000, 1000, 3, 'PES')",
              "(31, 1, 4, '2026-12-01', '2026-12-31', 'FB B 0001-00000101', 1500, 1500, 1, 'PES')",
              "(32, 1, 3, '2026-12-02', '2027-01-01', 'FA A 0001-00001240', 500, 500, 1, 'PES')"});
}

}  // namespace kantova::dictionary
