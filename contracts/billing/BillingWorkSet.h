#pragma once

#include <string>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

// What one billing run builds before it writes anything: per transaction one
// voucher, its items, its current-account row and its journal lines, all
// under the run's local transaction numbers. Each row holds the fields
// billing sets, named as the columns they are written to.
namespace kantova::contracts {

struct BillingTransaction {
  runtime::Long Id_Trans = 0;
  std::string Descripcion;
  runtime::Long Fecha_Mov_D = 0;
  runtime::Long Fecha_Mov_T = 0;
  runtime::Long Id_Usuario = 0;
};

struct BillingVoucher {
  runtime::Long Id_Trans = 0;
  runtime::Long Id_Sucursal = 0;
  std::string Id_Tipo_Cbte;
  runtime::Long Id_Cliente = 0;
  runtime::Long Id_Cliente_Ref = 0;
  std::string Destinatario;
  runtime::Long Id_Contrato = 0;
  std::string Lote;
  std::string Id_Vendedor;
  std::string Id_Cobrador;
  runtime::Long Id_Cond_Pago = 0;
  runtime::Long Id_Lista = 0;
  runtime::Long Fecha_D = 0;
  runtime::Long Fecha_Venc_D = 0;
  std::string Id_Moneda;
  runtime::Decimal Cotizacion{1};
  runtime::Decimal Porc_Iva, Porc_Iva2, Porc_Iva3;
  runtime::Long Id_Usuario = 0;
  std::string Cuit;
  std::string Id_Iva;
  std::string Observacion;
  runtime::Decimal Imp_NoGravado, Imp_Gravado, Imp_Gravado2, Imp_Gravado3, Imp_Exento;
  runtime::Decimal Imp_Iva, Imp_Iva2, Imp_Iva3, Imp_Total;
  runtime::Decimal Saldo, Saldo_Iva_Recup;
  runtime::Long Id_Estado_Cbte = 0;
};

struct BillingItem {
  runtime::Long Id_Trans = 0;
  runtime::Long Item = 0;
  std::string Id_Producto;
  runtime::Long Id_Cliente = 0;
  runtime::Long Id_Cond_Pago = 0;
  std::string Descripcion_Producto;
  runtime::Decimal Cantidad;
  std::string Lote;
  runtime::Long Fecha_QA_D = 0;
  runtime::Long Fecha_Venc_D = 0;
  std::string Observacion;
  runtime::Decimal Precio, Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, Bonif, Porc_Iva;
};

struct BillingAccountRow {
  runtime::Long Id_Trans = 0;
  runtime::Long Id_Cliente = 0;
  runtime::Long Fecha_D = 0;
  runtime::Long Fecha_Vence_D = 0;
  std::string Descripcion;
  runtime::Decimal Importe;
  runtime::Long Id_Estado_Cbte = 0;
  std::string Id_Moneda;
};

struct BillingJournalLine {
  runtime::Long Id_Trans = 0;
  runtime::Long Item = 0;
  runtime::Long Id_Cta_Contable = 0;
  runtime::Long Fecha_D = 0;
  runtime::Decimal Debe, Haber;
  std::string Alias;
  std::string Id_Centro_Costo;
};

struct BillingWorkSet {
  std::vector<BillingTransaction> transactions;
  std::vector<BillingVoucher> vouchers;
  std::vector<BillingItem> items;
  std::vector<BillingAccountRow> accounts;
  std::vector<BillingJournalLine> journal;

  void clear();
  const BillingVoucher* voucher(runtime::Long idTrans) const;
  const BillingAccountRow* account(runtime::Long idTrans) const;
  /// The items (journal lines) of one transaction, in list order.
  std::vector<const BillingItem*> itemsOf(runtime::Long idTrans) const;
  std::vector<const BillingJournalLine*> journalOf(runtime::Long idTrans) const;
};

}  // namespace kantova::contracts
