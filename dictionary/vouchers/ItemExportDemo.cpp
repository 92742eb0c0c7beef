/*
 * Loads one unpaid invoice with everything that hangs from it: its transaction, two items, an
 * account row and two attached documents. All rows share Id_Trans 40, which is written into each
 * statement. Fixed rows are plain SQL, while items and documents go through statements with
 * placeholders, so that quotes, line breaks and file content need no SQL escaping.
 */
#include "dictionary/vouchers/ItemExportDemo.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

namespace {

// The smallest file a PDF reader opens: one empty page.
constexpr const char* kPdf =
    "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";

}  // namespace

// The ids are fixed, so a second run on the same tables would repeat the primary key 40.
void loadItemExportDemoData(db::Connection& connection) {
  connection.execute(
      "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) "
      "VALUES (40, 'FB B 0002-00000040', '2026-12-01 10:00:00', -1)");
  // The header must agree with the items below: net 826.45 + 413.22 = 1239.67, VAT 173.55 + 86.78
  // = 260.33, together 1500. Saldo equals Imp_Total because nothing has been settled.
  connection.execute(
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, Destinatario, "
      "Fecha, Fecha_Venc, Periodo_Iva, Periodo, Id_Moneda, Cotizacion, Id_Usuario, Observacion, Imp_Gravado, "
      "Imp_Iva, Imp_Total, Saldo, Saldo_Anterior, Id_Estado_Cbte, Id_Asiento, Id_Unid_Negocio) "
      "VALUES (40, 2, 'FB', 0, 40, 3, 'Gómez Ricardo', '2026-12-01 10:00:00', '2026-12-31 00:00:00', "
      "'2026-12-01', '2026-12-01', 'PES', 1, -1, 'Insumos diciembre', 1239.67, 260.33, 1500, 1500, 0, 1, 0, '01')");
  // Thirteen placeholders are filled by position, so the value lists below must keep the column
  // order; voucher, client, state, discount and VAT rate are constants.
  const char* items =
      "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Id_Estado_Cbte, Descripcion_Producto, "
      "Cantidad, Cantidad_Saldo, Despacho, Serie, Lote, Fecha_Venc, Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, "
      "Bonif, Porc_Iva) VALUES (40, ?, ?, 3, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 21)";
  using db::SqlValue;
  // The net amount is 1000 / 1.21 = 826.45, rounded once for the line; twice the rounded unit
  // price of 413.22 would give 826.44.
  connection.execute(items, {SqlValue::integer(1), SqlValue::text("TOALLA"),
                             SqlValue::text("Toalla \"grande\"; color azul"), SqlValue::text("2"),
                             SqlValue::text("2"), SqlValue::text("D-2026/118"), SqlValue::text("S-001;S-002"),
                             SqlValue::text("L\"7\""), SqlValue::text("2027-06-30 00:00:00"),
                             SqlValue::text("413.22"), SqlValue::text("826.45"), SqlValue::text("173.55"),
                             SqlValue::text("1000")});
  // Covers an item without customs, serial or lot texts: those are empty, while the missing expiry
  // date is NULL.
  connection.execute(items, {SqlValue::integer(2), SqlValue::text("ANTIPARRA"),
                             SqlValue::text("Antiparras de natación\r\ntalle \"M\""), SqlValue::text("1"),
                             SqlValue::text("1"), SqlValue::text(""), SqlValue::text(""), SqlValue::text(""),
                             SqlValue::null(), SqlValue::text("413.22"), SqlValue::text("413.22"),
                             SqlValue::text("86.78"), SqlValue::text("500")});
  connection.execute(
      "INSERT INTO CLIENTES_CTACTE (Id_Trans, Nro_Cuota, Id_Cliente, Fecha, Fecha_Vence, Descripcion, Importe, "
      "Saldo, Id_Estado_Cbte, Id_Moneda) "
      "VALUES (40, 1, 3, '2026-12-01', '2026-12-31', 'FB B 0002-00000040', 1500, 1500, 1, 'PES')");
  const char* documents =
      "INSERT INTO CBTES_DOC (Id_Trans, Item, Descripcion, Fecha, Extension, Extension_Icon, Documento) "
      "VALUES (40, ?, ?, ?, ?, 0, ?)";
  // The PDF contains no zero byte, so passing it as a C string carries all of it.
  connection.execute(documents, {SqlValue::integer(1), SqlValue::text("Remito firmado"),
                                 SqlValue::text("2026-12-01 12:00:00"), SqlValue::text(".PDF"),
                                 SqlValue::text(kPdf)});
  connection.execute(documents, {SqlValue::integer(2), SqlValue::text("Nota de entrega"),
                                 SqlValue::text("2026-12-02 09:00:00"), SqlValue::text(".TXT"),
                                 SqlValue::text("Entregado en recepción; firmó \"Laura\".\n")});
}

}  // namespace kantova::dictionary
