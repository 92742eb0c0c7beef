#include "dictionary/contracts/ContractBillingDemo.h"
#include "dictionary/DemoRows.h"

#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::dictionary {

namespace {

// A test program may load the contracts' demo without the products' or the
// vouchers' tables; their rows are then left out.
bool hasTable(db::Connection& connection, const char* table) {
  const db::SqlCell found = connection.queryValue(
      "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?", {db::SqlValue::text(table)});
  return found.value_or("0") != "0";
}

}  // namespace

// Client 40 is billed on the demo chart of 2026: receivables go to alias
// 1101, sales to 4101 (which asks for a cost centre) and VAT to 2101. The
// monthly fee is taxed at 21 %, the registration at 10.5 %. Contract 9 is of
// a type billed on one voucher (8), contract 10 of one billed with a voucher
// per product (5), neither with products of its own; "FX" is an
// internal voucher that posts neither to the current account nor to the
// journal, and is not numbered.
void loadContractBillingDemo(db::Connection& connection) {
  if (!hasTable(connection, "CLIENTES") || !hasTable(connection, "PRODUCTOS") || !hasTable(connection, "CBTES_TIPOS"))
    return;
  connection.execute(
      "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Activo, Id_Iva, Cuit, "
      "Id_Cond_Pago, Id_Alias_Cta_Cont_Venta, Id_Centro_Costo, Id_Cliente_Ref, Id_Lista_Precio, Observa_Fact, "
      "Fecha_Alta) VALUES (40, 'J', 'Club Atlético Los Álamos', '', '', 1, 'RI', '30714440000', 2, 1101, 'COM', "
      "0, 1, '', '2026-01-02 10:00:00')");
  connection.execute("UPDATE CLIENTES SET Mercado = 'A' WHERE Id_Cliente = 40");
  // The club belongs to the main branch's business unit, so that the front
  // desk's client pickers, limited to the working unit, find it.
  if (hasTable(connection, "EMPRESAS_UNID_NEGOCIOS"))
    connection.execute(
        "UPDATE CLIENTES SET Id_Unid_Negocio = '01' WHERE Id_Cliente = 40 AND EXISTS (SELECT 1 FROM "
        "EMPRESAS_UNID_NEGOCIOS WHERE Id_Unid_Negocio = '01')");
  insertRows(connection,
             "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, Maneja_Stock, "
             "Vendible, Activo, Id_Iva, Id_Unidad_Medida, Precio_Gravado, Precio_Exento, Precio_Final, "
             "Id_Alias_Cta_Cont, Id_Centro_Costo, Flag_Mes, Flag_Periodo, Flag_Precio_For)",
             {"('CLUB-ABONO', 'Abono Mensual Club', 'Abono Club', 0, 1, 1, '5', 'UN', 10000, 0, 12100, 4101, "
              "'COM', 0, 0, 0)",
              "('CLUB-MATRIC', 'Matrícula Anual Club', 'Matrícula', 0, 1, 1, '4', 'UN', 2000, 0, 2210, 4101, "
              "'COM', 0, 0, 0)"});
  insertRows(connection,
             "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, "
             "Id_Usuario_Alta, Activo, Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Tipo_Cbte, Id_Cond_Pago, "
             "Id_Lista_Precio, Observa_Fact)",
             {"(9, 'Abono Club Los Álamos', 40, 8, '2026-01-02 10:00:00', '2026-01-01 00:00:00', 2, 1, 0, 0, 'MES', "
              "'FA', 0, 1, 'Abono institucional')",
              "(10, 'Convenio Club Los Álamos', 40, 5, '2026-01-02 10:00:00', '2026-01-01 00:00:00', 2, 1, 0, 0, "
              "'MES', 'FA', 0, 1, '')"});
  insertRows(connection,
             "INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
             "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable)",
             {"(0, 9, 1, 'CLUB-ABONO', 1, 10000, '', 0, 0, 1, '', 0)",
              "(0, 9, 2, 'CLUB-MATRIC', 1, 2000, '', 0, 0, 1, '', 0)",
              "(0, 10, 1, 'CLUB-ABONO', 1, 10000, '', 0, 0, 1, '', 0)",
              "(0, 10, 2, 'CLUB-MATRIC', 1, 2000, '', 0, 0, 1, '', 0)"});
  // Billing stops on a product without a cost centre: every product a
  // contract or a contract type names, and every product sold to the sales
  // account (which asks for one), carries the sales one.
  connection.execute(
      "UPDATE PRODUCTOS SET Id_Centro_Costo = 'COM' WHERE TRIM(COALESCE(Id_Centro_Costo, '')) = '' AND "
      "(Id_Producto IN (SELECT Id_Producto FROM CONTRATOS_PROD) OR "
      "Id_Producto IN (SELECT Id_Producto FROM CONTRATOS_TIPOS_PROD) OR Id_Alias_Cta_Cont = 4101)");
  // The journal debits each product's final amount to its receivable
  // (parameter ASIENTO_VTAS_PTOS): a client the front desk adds has no
  // receivable or concept of its own, and only the final amount (VAT
  // included) balances the VAT and sales credits. Every product receives
  // on "Deudores por Ventas".
  connection.execute(
      "UPDATE PRODUCTOS SET Id_Alias_Cta_Deudor_Prod = 1101 WHERE COALESCE(Id_Alias_Cta_Deudor_Prod, 0) = 0");
  connection.execute(
      "INSERT INTO CBTES_TIPOS (Id_Tipo_Cbte, Descripcion, Letra, Prox_Nro, Tipo_Numeracion, Compromete_Stock, "
      "Compromete_Factura, Compromete_Remitos, Compromete_Recibos, Compromete_Entregas, Compromete_CtaCte, Tipo, "
      "Uso, Id_Sucursal, Utiliza_Origen, Activo, Id_Unid_Negocio, Genera_Asientos, Id_Estado_Inicial, Proc_Grabar) "
      "VALUES ('FX', 'Factura Interna', 'X', 1, 'MAN', 0, 0, 0, 0, 0, 0, '', '', 1, 0, 1, '01', 0, 0, '')");
}

}  // namespace kantova::dictionary
