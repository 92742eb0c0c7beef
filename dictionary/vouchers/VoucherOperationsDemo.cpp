/*
 * Loads five vouchers that show two finished stories: client 3's invoices 20 and 21, settled by
 * receipt 22 and exchange difference 23, and client 4's invoice 24, sold for cash and then voided.
 * The same facts are stored in several tables, so amounts, balances and states have to agree
 * across the calls. Settled vouchers have state 2 and balance 0; the voided one has state 3 and
 * keeps its full balance and pending quantity. Invoice 24 also has rows in the value, VAT, history
 * and seller tables, so that it shows what a voided voucher leaves behind.
 */
#include "dictionary/vouchers/VoucherOperationsDemo.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <string>

#include "platform/db/Connection.h"

namespace kantova::dictionary {

namespace {

}  // namespace

// Saldo_Anterior runs in time order for client 3: 1000 before invoice 20, 4000 after its 3000,
// 6000 after the 2000 of invoice 21, and 1500 once the receipt takes off 4500. Changing one amount
// shifts the later ones.
void loadVoucherOperationsDemoData(db::Connection& connection) {
  // Numbers run per voucher type, so FB reaches 3 while RC and DCP each stand at 1. Fecha_Mov
  // equals the date and time of the voucher with the same id.
  insertRows(connection, "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario)",
             {"(20, 'FB B 0002-00000001', '2026-11-05 09:00:00', -1)",
              "(21, 'FB B 0002-00000002', '2026-11-05 09:30:00', -1)",
              "(22, 'RC X 0002-00000001', '2026-11-20 17:00:00', -1)",
              "(23, 'DCP X 0002-00000001', '2026-11-20 17:05:00', -1)",
              "(24, 'FB B 0002-00000003', '2026-11-21 10:00:00', -1)"});

  // Each voucher's previous balance is its client's account before it.
  // Client 3 owes the invoices 20 (3000) and 21 (2000); the receipt 22 pays
  // 2500 of the first and all of the second, the exchange difference 23 the
  // other 500 of the first. Invoice 24 of client 4 was voided whole.
  insertRows(
      connection,
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, Destinatario, "
      "Id_Vendedor, Id_Cobrador, Id_Cond_Pago, Id_Cond_Vta, Fecha, Fecha_Venc, Periodo_Iva, Periodo, Id_Moneda, "
      "Cotizacion, Id_Usuario, Observacion, Imp_Gravado, Imp_Iva, Imp_Total, Saldo, Saldo_Anterior, Id_Estado_Cbte, "
      "Id_Asiento, Id_Transportista, Persona_Recibe, Lote, Id_Unid_Negocio)",
      {"(20, 2, 'FB', 0, 1, 3, 'Gómez Ricardo', 'V01', 'V02', 2, 'CTACTE', '2026-11-05 09:00:00', "
       "'2026-12-05 00:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Gimnasio noviembre', 2479.34, 520.66, 3000, "
       "0, 1000, 2, 0, 0, '', '', '01')",
       "(21, 2, 'FB', 0, 2, 3, 'Gómez Ricardo', 'V01', 'V02', 2, 'CTACTE', '2026-11-05 09:30:00', "
       "'2026-12-05 00:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Pileta noviembre', 1652.89, 347.11, 2000, "
       "0, 4000, 2, 0, 0, '', '', '01')",
       "(22, 2, 'RC', 0, 1, 3, 'Gómez Ricardo', 'V01', 'V02', 1, 'CTDO', '2026-11-20 17:00:00', "
       "'2026-11-20 17:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Cancela FB 0002-1 y 0002-2', 0, 0, 4500, 0, "
       "6000, 2, 0, 0, '', '', '01')",
       "(23, 2, 'DCP', 0, 1, 3, 'Gómez Ricardo', 'V01', 'V02', 1, 'CTDO', '2026-11-20 17:05:00', "
       "'2026-11-20 17:05:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Diferencia de cambio', 500, 0, 500, 0, 1500, "
       "2, 0, 0, '', '', '01')",
       "(24, 2, 'FB', 0, 3, 4, 'Gómez Laura', 'V02', 'V02', 1, 'CTDO', '2026-11-21 10:00:00', "
       "'2026-11-21 10:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Anulada: cliente equivocado', 1239.67, "
       "260.33, 1500, 1500, 500, 3, 0, 0, '', '', '01')"});

  // The receipt's line pays; it sells no product, so it names none.
  insertRows(connection,
             "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Id_Estado_Cbte, Id_Cond_Pago, "
             "Descripcion_Producto, Cantidad, Cantidad_Saldo, Flag_QA, Fecha_QA, Fecha_Venc, Precio, Precio_Grav, "
             "Imp_Gravado, Imp_Iva, Imp_Final, Bonif, Porc_Iva)",
             {"(20, 1, 'GIMNASIO', 3, 2, 2, 'Gimnasio noviembre 2026', 1, 0, 'A', '2026-11-01', '2026-11-30', 3000, "
              "2479.34, 2479.34, 520.66, 3000, 0, 21)",
              "(21, 1, 'PILETA', 3, 2, 2, 'Pileta noviembre 2026', 1, 0, 'A', '2026-11-01', '2026-11-30', 2000, "
              "1652.89, 1652.89, 347.11, 2000, 0, 21)",
              "(22, 1, '', 3, 2, 1, 'Pago en efectivo', 1, 0, 'A', '2026-11-20', NULL, 4500, 0, 0, 0, 4500, 0, "
              "0)",
              "(24, 1, 'GIMNASIO', 4, 3, 1, 'Gimnasio noviembre 2026', 1, 1, 'A', '2026-11-01', '2026-11-30', 1500, "
              "1239.67, 1239.67, 260.33, 1500, 0, 21)"});

  // Id_Trans is the voucher being settled and Id_Trans_D the one that settles it. Per invoice the
  // amounts must add up to its total, 2500 + 500 = 3000 for invoice 20; per receipt to what it
  // paid, 2500 + 2000 = 4500.
  insertRows(connection, "INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe, Fecha)",
             {"(20, 1, 22, 1, 0, 2500, '2026-11-20 17:00:00')", "(21, 1, 22, 1, 0, 2000, '2026-11-20 17:00:00')",
              "(20, 1, 23, 1, 0, 500, '2026-11-20 17:05:00')"});

  // The receipt is negative because it lowers what the client owes. Saldo and state repeat those
  // of the voucher, so a sum of Saldo that ignores state 3 would still count the 1500 of voided
  // invoice 24.
  insertRows(connection,
             "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Fecha_Vence, Descripcion, Importe, "
             "Saldo, Id_Estado_Cbte, Id_Moneda)",
             {"(20, 1, 3, '2026-11-05', '2026-12-05', 'FB B 0002-00000001', 3000, 0, 2, 'PES')",
              "(21, 1, 3, '2026-11-05', '2026-12-05', 'FB B 0002-00000002', 2000, 0, 2, 'PES')",
              "(22, 1, 3, '2026-11-20', '2026-11-20', 'RC X 0002-00000001', -4500, 0, 2, 'PES')",
              "(23, 1, 3, '2026-11-20', '2026-11-20', 'DCP X 0002-00000001', 500, 0, 2, 'PES')",
              "(24, 1, 4, '2026-11-21', '2026-11-21', 'FB B 0002-00000003', 1500, 1500, 3, 'PES')"});

  // Invoices 20 and 21 were sold on account and have no cash line. Id_Estado_Mov_Caja follows the
  // voucher here, 2 for the receipt and 3 for the voided sale.
  insertRows(connection,
             "INSERT INTO CAJAS_MOV (Id_Trans, Renglon, Id_Periodo_Caja, Fecha, Id_Cond_Pago, Descripcion, Importe, "
             "Id_Estado_Mov_Caja, Id_Usuario)",
             {"(22, 1, 1, '2026-11-20 17:00:00', 1, 'Efectivo', 4500, 2, -1)",
              "(24, 1, 1, '2026-11-21 10:00:00', 1, 'Efectivo', 1500, 3, -1)"});
  // Points at the cash line above through voucher 24 and Renglon 1, with the same amount of 1500.
  insertRows(connection, "INSERT INTO VALORES_MOV (Id_Valor_Mov, Id_Trans, Renglon_Nro_Caja, Importe)",
             {"(24, 24, 1, 1500)"});
  // One row per VAT rate: 21% of 1239.67 is 260.33, the Imp_Iva of the voucher.
  insertRows(connection, "INSERT INTO CBTES_IVA (Id_Trans, Porc_Iva, Imp_Gravado, Imp_Iva)",
             {"(24, 21, 1239.67, 260.33)"});
  // Item numbers the state changes of the voucher: pending at 10:00, voided twenty minutes later.
  // The last row has to match the Id_Estado_Cbte stored in CBTES.
  insertRows(connection,
             "INSERT INTO CBTES_ESTADOS_HIST (Id_Trans, Item, Id_Estado_Cbte, Id_Motivo_Estado, Fecha, Id_Usuario)",
             {"(24, 1, 1, 0, '2026-11-21 10:00:00', -1)", "(24, 2, 3, 0, '2026-11-21 10:20:00', -1)"});
  // The seller is the one named in the Id_Vendedor of invoice 24, here with a 5 percent
  // commission.
  insertRows(connection, "INSERT INTO CBTES_VEND (Id_Trans, Id_Vendedor, Porc_Comision)", {"(24, 'V02', 5)"});
}

}  // namespace kantova::dictionary
