#include "dictionary/vouchers/VouchersDictionary.h"
#include "dictionary/DemoRows.h"

#include <initializer_list>
#include <mutex>
#include <string>

#include "dictionary/clients/ClientsFiles.h"
#include "dictionary/vouchers/BancosCtasMovRecord.h"
#include "dictionary/vouchers/CajasMovConceptosRecord.h"
#include "dictionary/vouchers/CajasMovRecord.h"
#include "dictionary/vouchers/CbtesAplicaRecord.h"
#include "dictionary/vouchers/CbtesCBarrasRecord.h"
#include "dictionary/vouchers/CbtesCalificaIsoRecord.h"
#include "dictionary/vouchers/CbtesConceptosRecord.h"
#include "dictionary/vouchers/CbtesCondPagoItemsRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesCondVtasRecord.h"
#include "dictionary/vouchers/CbtesCtasContablesRecord.h"
#include "dictionary/vouchers/CbtesDocRecord.h"
#include "dictionary/vouchers/CbtesEstadosHistRecord.h"
#include "dictionary/vouchers/CbtesEstadosRecord.h"
#include "dictionary/vouchers/CbtesHistRecord.h"
#include "dictionary/vouchers/CbtesItemsCompRecord.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "dictionary/vouchers/CbtesIvaRecord.h"
#include "dictionary/vouchers/CbtesLotesRecord.h"
#include "dictionary/vouchers/CbtesLotesTiposRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesRetenRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/CbtesTiposUsuariosRecord.h"
#include "dictionary/vouchers/CbtesVendRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/CrmContactosCbtesRecord.h"
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "dictionary/vouchers/ValoresMovRecord.h"
#include "dictionary/vouchers/VoucherTypesDemo.h"
#include "dictionary/vouchers/VoucherNumberingDemo.h"
#include "dictionary/vouchers/VoucherOperationsDemo.h"
#include "dictionary/vouchers/CarrierVouchersDemo.h"
#include "dictionary/vouchers/ItemExportDemo.h"
#include "dictionary/vouchers/VoucherSellersDemo.h"
#include "dictionary/people/PeopleFiles.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

namespace {

// A parameter the voucher windows read; an installation that already has it
// keeps its own value.
void addParameter(db::Connection& connection, const char* name, const char* description, const char* type,
                  const char* valueColumn, db::SqlValue value) {
  auto found = connection.queryValue("SELECT COUNT(*) FROM XPARAMETROS WHERE IdParametro = ?",
                                     {db::SqlValue::text(name)});
  if (found && *found != "0")
    return;
  connection.execute(std::string("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ") +
                         valueColumn + ") VALUES (0, ?, 'Comprobantes', ?, 0, ?, ?)",
                     {db::SqlValue::text(name), db::SqlValue::text(description), db::SqlValue::text(type),
                      std::move(value)});
}

void addParameters(db::Connection& connection) {
  // Closing dates at 0 close no period.
  addParameter(connection, "Fecha_Cierre_Iva", "Fecha de cierre del período de IVA", "DATE", "ValorDate",
               db::SqlValue::null());
  addParameter(connection, "Fecha_Cierre_Cont", "Fecha de cierre contable", "DATE", "ValorDate", db::SqlValue::null());
  // The exchange-difference and application types; only the positive sale
  // difference has a demo type ("DCP").
  for (auto [name, value] : {std::pair{"Cbte_Dif_Cam_Pos_Com", ""}, std::pair{"Cbte_Dif_Cam_Pos_Vta", "DCP"},
                             std::pair{"Cbte_Dif_Cam_Neg_Com", ""}, std::pair{"Cbte_Dif_Cam_Neg_Vta", ""},
                             std::pair{"Apli_Vtas_Neg", ""}, std::pair{"Apli_Vtas_Pos", ""}})
    addParameter(connection, name, "Tipo de comprobante especial", "STRING", "ValorString", db::SqlValue::text(value));
  addParameter(connection, "Filtrar_Cbtes_Ant", "Filtrar comprobantes anteriores", "INTEGER", "ValorInteger",
               db::SqlValue::integer(0));
}

}  // namespace

void registerVouchersDictionary() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The vouchers, their items and the current accounts name clients: the
    // client file comes first, so that every database with vouchers has it.
    clients::registerClientsFiles();
    // The vouchers name their seller and collector in the people's files.
    pickers::registerPeopleFiles();
    for (const data::FileDecl* file :
         {&CBTES, &CBTES2, &CBTES3, &CBTES_TIPOS, &CBTES_TIPOS2, &CBTES_TIPOS3, &CBTES_TIPOS4, &CBTES_TIPOS5,
          &CBTES_TIPOS_USUARIOS, &CBTES_ESTADOS, &CBTES_ESTADOS2, &CBTES_APLICA, &CBTES_ITEMS, &CBTES_ITEMS2,
          &CBTES_ITEMS3, &CBTES_DOC, &CBTES_COND_PAGO, &CBTES_COND_PAGO2, &CBTES_COND_PAGO_ITEMS, &CBTES_COND_VTAS,
          &CBTES_LOTES_TIPOS, &CBTES_LOTES_TIPOS2, &CBTES_LOTES_TIPOS3, &CBTES_LOTES, &CBTES_LOTES2, &CBTES_LOTES3,
          &CLIENTES_CTACTE, &PROVEEDORES_CTACTE, &CAJAS_MOV, &TRANSACCIONES, &CBTES_CTAS_CONTABLES})
      data::FileRegistry::add(*file);
    for (const data::FileDecl* file :
         {&CBTES_CONCEPTOS, &CBTES_RETEN, &CAJAS_MOV_CONCEPTOS, &CBTES_ITEMS_COMP, &CBTES_VEND, &BANCOS_CTAS_MOV,
          &CRM_CONTACTOS_CBTES, &CBTES_IVA, &CBTES_CALIFICA_ISO, &CBTES_CBARRAS, &CBTES_ESTADOS_HIST, &CBTES_HIST,
          &VALORES_MOV})
      data::FileRegistry::add(*file);
  });
}

void loadVouchersDictionaryDemoData(db::Connection& connection) {
  addParameters(connection);

  insertRows(connection, "INSERT INTO CBTES_ESTADOS (Id_Estado_Cbte, Descripcion)",
             {"(1, 'Pendiente')", "(2, 'Cancelado')", "(3, 'Anulado')", "(4, 'Cancelado Parcial')",
              "(5, 'Entregado')"});

  // Invoices, a credit note, a receipt and a delivery note of the head office
  // (branch 1); an invoice type of the La Plata branch (2) and one of the
  // services unit ("02"); the positive exchange difference the parameters
  // name; a cash-out type of kind "E"; and an export invoice no longer used.
  // Every type carries the business unit of its branch's work ("01" for the
  // head office and La Plata), so that a unit's sales list its vouchers.
  insertRows(connection,
             "INSERT INTO CBTES_TIPOS (Id_Tipo_Cbte, Descripcion, Letra, Prox_Nro, Tipo_Numeracion, Compromete_Stock, "
             "Compromete_Factura, Compromete_Remitos, Compromete_Recibos, Compromete_Entregas, Compromete_CtaCte, Tipo, "
             "Uso, Id_Sucursal, Utiliza_Origen, Activo, Id_Unid_Negocio, Genera_Asientos, Id_Estado_Inicial, "
             "Proc_Grabar)",
             {"('FA', 'Factura A', 'A', 1239, 'AUT', 0, 1, 0, 0, 0, 1, '', '', 1, 0, 1, '01', 1, 1, '')",
              "('FB', 'Factura B', 'B', 101, 'AUT', 0, 1, 0, 0, 0, 1, '', '', 1, 0, 1, '01', 1, 1, '')",
              "('NC', 'Nota de Crédito A', 'A', 21, 'AUT', 0, -1, 0, 0, 0, -1, '', '', 1, 1, 1, '01', 1, 1, '')",
              "('RC', 'Recibo', 'X', 502, 'AUT', 0, 0, 0, 1, 0, -1, '', '', 1, 1, 1, '01', 0, 1, '')",
              "('RM', 'Remito', 'R', 31, 'AUT', 1, 0, 1, 0, 0, 0, '', '', 1, 0, 1, '01', 0, 1, '')",
              "('FALP', 'Factura A La Plata', 'A', 51, 'AUT', 0, 1, 0, 0, 0, 1, '', '', 2, 0, 1, '01', 1, 1, '')",
              "('FS', 'Factura de Servicios', 'B', 11, 'AUT', 0, 1, 0, 0, 0, 1, '', '', 3, 0, 1, '02', 1, 1, '')",
              "('DCP', 'Diferencia de Cambio Positiva', 'X', 2, 'AUT', 0, 1, 0, 0, 0, 1, '', '', 1, 1, 1, '01', 1, 1, '')",
              "('EG', 'Egreso de Caja', 'X', 8, 'MAN', 0, 0, 0, 0, 0, 0, 'E', '', 1, 0, 1, '01', 0, 1, '')",
              "('FE', 'Factura de Exportación', 'E', 1, 'MAN', 0, 1, 0, 0, 0, 1, '', '', 1, 0, 0, '01', 1, 1, '')"});
  // User 2 may use only invoices A and receipts; the administrator (-1) and
  // every other user, every type.
  // The security users the pending-voucher check joins: the administrator
  // (-1), blocked while an invoice of theirs is overdue, and an operator;
  // both work in any branch. The La Plata cashier works only in branch 2.
  insertRows(connection, "INSERT INTO SEG_USER (No, Nombre, Bloquear_Cbtes_Pendientes, Id_Sucursal)",
             {"(-1, 'Administrador', 1, 0)", "(2, 'Operador', 0, 0)", "(3, 'Cajero La Plata', 0, 2)"});
  insertRows(connection, "INSERT INTO CBTES_TIPOS_USUARIOS (Id_Usuario, Id_Tipo_Cbte)", {"(2, 'FA')", "(2, 'RC')"});
  loadVoucherTypesDemoData(connection);

  insertRows(connection, "INSERT INTO CBTES_COND_PAGO (Id_Cond_Pago, Descripcion, Plazo_Venc, Activo, Flag_Tarjeta)",
             {"(1, 'Contado', 0, 1, 0)", "(2, 'Cuenta Corriente 30 días', 30, 1, 0)",
              "(3, 'Cuenta Corriente 60 días', 60, 0, 0)", "(4, 'Tarjeta de Crédito', 0, 1, 1)"});
  insertRows(connection,
             "INSERT INTO CBTES_COND_PAGO_ITEMS (Id_Cond_Pago, Id_Cond_Pago_Item, Descripcion, Plazo_Bonif, "
             "Porc_Bonif)",
             {"(2, 1, 'Pago dentro de los 10 días', 10, 5)", "(2, 2, 'Pago dentro de los 20 días', 20, 2.5)",
              "(4, 1, 'Débito automático', 0, 3)"});
  insertRows(connection, "INSERT INTO CBTES_COND_VTAS (Id_Cond_Vta, Descripcion)",
             {"('CTDO', 'Contado')", "('CTACTE', 'Cuenta Corriente')", "('CONSIG', 'Consignación')"});

  // Lot type 0 stands for "no type"; the pickers leave it out.
  insertRows(connection, "INSERT INTO CBTES_LOTES_TIPOS (Id_Lote_Tipo, Descripcion)",
             {"(0, 'Sin tipo')", "(1, 'Facturación Mensual')", "(2, 'Cobranza')"});
  insertRows(connection,
             "INSERT INTO CBTES_LOTES (Lote, Fecha, Descripcion, Fecha_Desde, Fecha_Hasta, Cantidad, Importe, "
             "Id_Lote_Tipo)",
             {"('FAC-2026-10', '2026-10-01 08:00:00', 'Facturación Octubre 2026', '2026-10-01', '2026-10-31', 4, "
              "22100, 1)",
              "('FAC-2026-11', '2026-11-01 08:00:00', 'Facturación Noviembre 2026', '2026-11-01', '2026-11-30', 2, "
              "3000, 1)",
              "('COB-2026-10', '2026-10-20 18:00:00', 'Cobranza Octubre 2026', '2026-10-01', '2026-10-31', 2, 8600, 2)",
              "('VARIOS', '2026-09-15 12:00:00', 'Lote sin tipo', NULL, NULL, 0, 0, 0)"});

  // Every voucher belongs to a transaction of the demo user (-1), who is
  // blocked while an invoice older than 30 days is pending (voucher 1).
  insertRows(connection,
             "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario)",
             {"(1, 'FA A 0001-00001234', '2026-10-01 09:10:00', -1)", "(2, 'FA A 0001-00001235', '2026-10-05 10:00:00', -1)",
              "(3, 'FA A 0001-00001236', '2026-10-06 10:30:00', -1)", "(4, 'RC X 0001-00000500', '2026-10-20 17:00:00', -1)",
              "(5, 'NC A 0001-00000020', '2026-10-10 11:00:00', -1)", "(6, 'FB B 0001-00000100', '2026-10-08 12:00:00', -1)",
              "(7, 'RC X 0001-00000501', '2026-10-25 16:00:00', -1)", "(8, 'DCP X 0001-00000001', '2026-10-25 16:05:00', -1)",
              "(9, 'FA A 0001-00001237', '2026-11-02 09:00:00', -1)", "(10, 'FA A 0001-00001238', '2026-11-03 09:00:00', -1)",
              "(11, 'FB B 0001-00000099', '2026-11-03 09:30:00', -1)", "(12, 'RM R 0001-00000030', '2026-11-03 10:00:00', -1)"});

  // Each voucher's previous balance is its client's account before it.
  // 1: a pending invoice; 2 and 3: invoices the receipt 4 settles; 6: an
  // invoice settled in part by the credit note 5 and the receipt 7, which
  // also settles the exchange difference 8 (the application chain); 9: a
  // voided invoice that may be deleted; 10 and 11: invoices carried by
  // client 5; 12: their delivery note.
  // Destinatario is the client's business name, as the client change
  // writes it; every client named here is a demo client.
  const std::string voucherColumns =
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, Destinatario, "
      "Id_Vendedor, Id_Cobrador, Id_Cond_Pago, Id_Cond_Vta, Fecha, Fecha_Venc, Periodo_Iva, Periodo, Id_Moneda, "
      "Cotizacion, Id_Usuario, Observacion, Imp_Gravado, Imp_Iva, Imp_Total, Saldo, Saldo_Anterior, Id_Estado_Cbte, "
      "Id_Asiento, Id_Transportista, Persona_Recibe, Lote, Id_Unid_Negocio)";
  insertRows(
      connection, voucherColumns,
      {"(1, 1, 'FA', 0, 1234, 2, 'Distribuidora del Plata S.A.', 'V01', 'V01', 2, 'CTACTE', '2026-10-01 09:10:00', "
       "'2026-10-31 00:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, 'Cuota social octubre', 10000, 2100, 12100, "
       "12100, 0, 1, 0, 0, '', 'FAC-2026-10', '01')",
       "(2, 1, 'FA', 0, 1235, 3, 'Gómez Ricardo', 'V01', 'V02', 2, 'CTACTE', '2026-10-05 10:00:00', "
       "'2026-11-04 00:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, '', 4132.23, 867.77, 5000, 0, 0, 2, 0, 0, "
       "'', 'FAC-2026-10', '01')",
       "(3, 1, 'FA', 0, 1236, 3, 'Gómez Ricardo', 'V01', 'V02', 2, 'CTACTE', '2026-10-06 10:30:00', "
       "'2026-11-05 00:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, '', 2479.34, 520.66, 3000, 0, 5000, 2, 0, 0, "
       "'', 'FAC-2026-10', '01')",
       "(4, 1, 'RC', 0, 500, 3, 'Gómez Ricardo', 'V01', 'V02', 1, 'CTDO', '2026-10-20 17:00:00', "
       "'2026-10-20 17:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, 'Cancela FA 1235 y 1236', 0, 0, 8000, 0, "
       "8000, 2, 0, 0, '', 'COB-2026-10', '01')",
       "(5, 1, 'NC', 0, 20, 4, 'Gómez Laura', 'V02', 'V02', 1, 'CTDO', '2026-10-10 11:00:00', "
       "'2026-10-10 11:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, 'Bonificación', 826.45, 173.55, 1000, 0, 2000, "
       "2, 0, 0, '', '', '01')",
       "(6, 1, 'FB', 0, 100, 4, 'Gómez Laura', 'V02', 'V02', 2, 'CTACTE', '2026-10-08 12:00:00', "
       "'2026-11-07 00:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, '', 1652.89, 347.11, 2000, 500, 0, 4, 0, 0, "
       "'', 'FAC-2026-10', '01')",
       "(7, 1, 'RC', 0, 501, 4, 'Gómez Laura', 'V02', 'V02', 1, 'CTDO', '2026-10-25 16:00:00', "
       "'2026-10-25 16:00:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, '', 0, 0, 600, 0, 1000, 2, 0, 0, '', "
       "'COB-2026-10', '01')",
       "(8, 1, 'DCP', 0, 1, 4, 'Gómez Laura', 'V02', 'V02', 1, 'CTDO', '2026-10-25 16:05:00', "
       "'2026-10-25 16:05:00', '2026-10-01', '2026-10-01', 'PES', 1, -1, 'Diferencia de cambio', 100, 0, 100, 0, 400, "
       "2, 0, 0, '', '', '01')",
       "(9, 1, 'FA', 0, 1237, 5, 'Gómez Tomás', 'V01', 'V01', 1, 'CTDO', '2026-11-02 09:00:00', "
       "'2026-11-02 09:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Anulada por error de carga', 578.51, "
       "121.49, 700, 700, 0, 3, 0, 0, '', '', '01')",
       "(10, 1, 'FA', 0, 1238, 2, 'Distribuidora del Plata S.A.', 'V01', 'V01', 2, 'CTACTE', '2026-11-03 09:00:00', "
       "'2026-12-03 00:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Entrega a domicilio', 1652.89, 347.11, 2000, "
       "2000, 12100, 1, 0, 5, 'Martínez, Ana', 'FAC-2026-11', '01')",
       "(11, 1, 'FB', 0, 99, 3, 'Gómez Ricardo', 'V01', 'V02', 2, 'CTACTE', '2026-11-03 09:30:00', "
       "'2026-12-03 00:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, '', 826.45, 173.55, 1000, 1000, 0, 1, 0, 5, "
       "'Portería', 'FAC-2026-11', '01')",
       "(12, 1, 'RM', 0, 30, 2, 'Distribuidora del Plata S.A.', 'V01', 'V01', 1, 'CTDO', '2026-11-03 10:00:00', "
       "'2026-11-03 10:00:00', '2026-11-01', '2026-11-01', 'PES', 1, -1, 'Remito de la FA 1238', 0, 0, 0, 0, 14100, 1, 0, "
       "5, 'Martínez, Ana', '', '01')"});

  insertRows(connection,
             "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Id_Estado_Cbte, Id_Cond_Pago, "
             "Descripcion_Producto, Cantidad, Cantidad_Saldo, Flag_QA, Fecha_QA, Fecha_Venc, Precio, Precio_Grav, "
             "Imp_Gravado, Imp_Iva, Imp_Final, Bonif, Porc_Iva)",
             {"(1, 1, 'CUOTA_SOCIAL', 2, 1, 2, 'Cuota social octubre 2026', 1, 1, 'A', '2026-10-01', '2026-10-31', "
              "12100, 10000, 10000, 2100, 12100, 0, 21)",
              "(2, 1, 'GIMNASIO', 3, 2, 2, 'Gimnasio octubre 2026', 1, 0, 'A', '2026-10-01', '2026-10-31', 5000, "
              "4132.23, 4132.23, 867.77, 5000, 0, 21)",
              "(3, 1, 'PILETA', 3, 2, 2, 'Pileta octubre 2026', 1, 0, 'A', '2026-10-01', '2026-10-31', 3000, "
              "2479.34, 2479.34, 520.66, 3000, 0, 21)",
              "(6, 1, 'GIMNASIO', 4, 4, 2, 'Gimnasio octubre 2026', 1, 1, 'A', '2026-10-01', '2026-10-31', 2000, "
              "1652.89, 1652.89, 347.11, 2000, 0, 21)",
              "(9, 1, 'PILETA', 5, 3, 1, 'Pileta noviembre 2026', 1, 1, 'A', '2026-11-01', '2026-11-30', 700, "
              "578.51, 578.51, 121.49, 700, 0, 21)",
              "(10, 1, 'CUOTA_SOCIAL', 2, 1, 2, 'Cuota social noviembre 2026', 1, 1, 'A', '2026-11-01', "
              "'2026-11-30', 2000, 1652.89, 1652.89, 347.11, 2000, 0, 21)",
              "(11, 1, 'GIMNASIO', 3, 1, 2, 'Gimnasio noviembre 2026', 2, 2, 'A', '2026-11-01', '2026-11-30', 500, "
              "413.22, 826.45, 173.55, 1000, 0, 21)",
              "(12, 1, 'CUOTA_SOCIAL', 2, 1, 1, 'Carnet de socio', 1, 1, 'A', '2026-11-01', NULL, 0, 0, 0, 0, 0, 0, "
              "0)",
              "(12, 2, 'TOALLA', 2, 1, 1, 'Toalla de cortesía', 2, 2, 'A', '2026-11-01', NULL, 0, 0, 0, 0, 0, 0, "
              "0)"});

  // The receipt 4 settles invoices 2 and 3 whole; the credit note 5 and the
  // receipt 7 settle part of invoice 6, and the receipt 7 the exchange
  // difference 8.
  insertRows(connection, "INSERT INTO CBTES_APLICA (Id_Trans, Item, Id_Trans_D, Item_D, Cantidad, Importe, Fecha)",
             {"(2, 1, 4, 1, 1, 5000, '2026-10-20 17:00:00')", "(3, 1, 4, 1, 1, 3000, '2026-10-20 17:00:00')",
              "(6, 1, 5, 1, 0, 1000, '2026-10-10 11:00:00')", "(6, 1, 7, 1, 0, 500, '2026-10-25 16:00:00')",
              "(8, 1, 7, 1, 0, 100, '2026-10-25 16:05:00')"});

  insertRows(connection,
             "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Fecha_Vence, Descripcion, Importe, "
             "Saldo, Id_Estado_Cbte, Id_Moneda)",
             {"(1, 1, 2, '2026-10-01', '2026-10-31', 'FA A 0001-00001234', 12100, 12100, 1, 'PES')",
              "(2, 1, 3, '2026-10-05', '2026-11-04', 'FA A 0001-00001235', 5000, 0, 2, 'PES')",
              "(3, 1, 3, '2026-10-06', '2026-11-05', 'FA A 0001-00001236', 3000, 0, 2, 'PES')",
              "(4, 1, 3, '2026-10-20', '2026-10-20', 'RC X 0001-00000500', -8000, 0, 2, 'PES')",
              "(5, 1, 4, '2026-10-10', '2026-10-10', 'NC A 0001-00000020', -1000, 0, 2, 'PES')",
              "(6, 1, 4, '2026-10-08', '2026-11-07', 'FB B 0001-00000100', 2000, 500, 4, 'PES')",
              "(7, 1, 4, '2026-10-25', '2026-10-25', 'RC X 0001-00000501', -600, 0, 2, 'PES')",
              "(8, 1, 4, '2026-10-25', '2026-10-25', 'DCP X 0001-00000001', 100, 0, 2, 'PES')",
              "(9, 1, 5, '2026-11-02', '2026-11-02', 'FA A 0001-00001237', 700, 700, 3, 'PES')",
              "(10, 1, 2, '2026-11-03', '2026-12-03', 'FA A 0001-00001238', 2000, 2000, 1, 'PES')",
              "(11, 1, 3, '2026-11-03', '2026-12-03', 'FB B 0001-00000099', 1000, 1000, 1, 'PES')"});
  // The carrier's freight on the voided invoice 9 went to supplier 1's
  // account and was voided with it.
  insertRows(connection,
             "INSERT INTO PROVEEDORES_CTACTE (Id_Trans, Nro_Cuota, Id_Proveedor, Fecha, Fecha_Vence, Descripcion, "
             "Importe, Saldo, Id_Estado_Cbte, Id_Moneda)",
             {"(9, 1, 1, '2026-11-02', '2026-11-02', 'FA A 0001-00001237', -150, -150, 3, 'PES')"});
  insertRows(connection,
             "INSERT INTO CAJAS_MOV (Id_Trans, Renglon, Id_Periodo_Caja, Fecha, Id_Cond_Pago, Descripcion, Importe, "
             "Id_Estado_Mov_Caja, Id_Usuario)",
             {"(4, 1, 1, '2026-10-20 17:00:00', 1, 'Efectivo', 8000, 2, -1)",
              "(7, 1, 1, '2026-10-25 16:00:00', 1, 'Efectivo', 600, 2, -1)",
              "(9, 1, 1, '2026-11-02 09:00:00', 1, 'Efectivo', 700, 3, -1)"});
  insertRows(connection,
             "INSERT INTO CBTES_CTAS_CONTABLES (Id_Trans, Item, Id_Cta_Contable, Fecha, Debe, Haber, Observacion, "
             "Alias, Id_Asiento, Id_Centro_Costo)",
             {"(1, 1, 11, '2026-10-01', 12100, 0, 'FA A 0001-00001234', '1101', 0, '')",
              "(1, 2, 12, '2026-10-01', 0, 12100, 'FA A 0001-00001234', '4101', 0, 'COM')",
              "(10, 1, 11, '2026-11-03', 2000, 0, 'FA A 0001-00001238', '1101', 0, '')",
              "(10, 2, 12, '2026-11-03', 0, 2000, 'FA A 0001-00001238', '4101', 0, 'COM')"});
  insertRows(connection, "INSERT INTO CBTES_DOC (Id_Trans, Item, Descripcion, Fecha, Extension, Extension_Icon, Documento)",
             {"(1, 1, 'Constancia de pago', '2026-10-02 10:00:00', '.TXT', 0, 'Constancia de pago de la cuota')",
              "(1, 2, 'Nota del socio', '2026-10-03 11:00:00', '.TXT', 0, 'Solicita debito automatico')"});
  loadVoucherOperationsDemoData(connection);
  loadCarrierVouchersDemoData(connection);
  loadItemExportDemoData(connection);
  loadVoucherSellersDemoData(connection);
  loadVoucherNumberingDemoData(connection);
  // Each demo voucher's previous balance is what its client owed before it,
  // whichever demo added the vouchers around it.
  connection.execute(
      "UPDATE CBTES V SET Saldo_Anterior = (SELECT COALESCE(SUM(K.Importe), 0) FROM CLIENTES_CTACTE K, CBTES C "
      "WHERE K.Id_Trans = C.Id_Trans AND K.Id_Cliente = V.Id_Cliente AND C.Id_Estado_Cbte NOT IN (0,3) AND "
      "(C.Fecha < V.Fecha OR (C.Fecha = V.Fecha AND C.Id_Trans < V.Id_Trans)))");
}

}  // namespace kantova::dictionary
