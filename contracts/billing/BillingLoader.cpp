#include "contracts/billing/BillingLoader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "contracts/billing/BillingCloser.h"
#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingFollowUps.h"
#include "contracts/billing/BillingRules.h"
#include "contracts/billing/ContractPriceSplit.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/ProductPrice.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using clients::CLI;
using company::PIVA;
using dictionary::CBTCP;
using dictionary::CBTT;
using dictionary::CONT;
using dictionary::CONTIP;
using dictionary::PRO;
using runtime::Decimal;

const Decimal kBillingLoaderHundred{100};

Decimal decimalOf(const std::string& text) {
  return Decimal::parse(runtime::trim(text)).value_or(Decimal());
}

std::string clipped(const std::string& text) { return std::string(runtime::clip(text)); }

// A date as the statement object gives it ("2026-10-01", perhaps followed by
// a time); 0 when it is none.
runtime::Long dateOf(const std::string& text) {
  if (text.size() < 10)
    return 0;
  return runtime::dateFromYmd(std::atoi(text.substr(0, 4).c_str()), std::atoi(text.substr(5, 2).c_str()),
                              std::atoi(text.substr(8, 2).c_str()));
}

void trace(const std::string& text) {
  frame::Dbg_Log("APP: KANTOVA.APP. Proc: Contrato:Facturar. Embed: " + text);
}

// " - " and the file manager's texts of the last failure, as the failure
// messages of the reads end.
std::string fileFailure(const data::FileDecl& file) {
  const data::FileManager& manager = data::FileManager::of(file);
  // Why, in the system's words; the engine's text goes to the trace.
  return " - " + data::traceFileFailure("", manager);
}

bool fetch(const data::FileDecl& file, const data::Key& key) {
  return data::FileManager::of(file).tryFetch(key) == data::ErrorCode::NoError;
}

}  // namespace

// The product of an item with its VAT rate.
struct BillingLoader::Product {
  std::string code;
  std::string description;
  Decimal rate;
  runtime::Long condition = 0;
  bool monthly = false;
  bool splitsMonths = false;
};

void BillingLoader::load() {
  if (c_.failed)
    return;
  trace("Cargar. Ingreso a Procedimiento");
  c_.status("Cargando Contrato ...");
  CONT.Id_Contrato = c_.in.contract;
  if (!fetch(dictionary::CONTRATOS, CONT.PORID)) {
    c_.fail("Error al leer el contrato: " + std::to_string(c_.in.contract) + fileFailure(dictionary::CONTRATOS));
    return;
  }
  CONTIP.Id_Tipo_Con = CONT.Id_Tipo_Con.get();
  if (!fetch(dictionary::CONTRATOS_TIPOS, CONTIP.PORID)) {
    c_.fail("Error al leer el tipo de contrato: " + std::to_string(CONT.Id_Tipo_Con.get()) +
            fileFailure(dictionary::CONTRATOS_TIPOS));
    return;
  }
  CLI.Id_Cliente = CONT.Id_Cliente.get();
  if (!fetch(clients::CLIENTES, CLI.PORID)) {
    c_.fail("Error al leer el cliente: " + std::to_string(CONT.Id_Cliente.get()) + fileFailure(clients::CLIENTES));
    return;
  }
  perProduct_ = CONTIP.Flag_Cbte_x_Prod.get() != 0;

  // With a bonus product the contract's discounts become bonus items, so
  // they are taken off the contract's row for this run (never stored).
  const bool bonusProduct = !c_.params.loteBonifProd.empty();
  c_.porcBonif = Decimal();
  c_.impBonif = Decimal();
  if (bonusProduct && !CONT.Porc_Bonif.get().isZero()) {
    c_.porcBonif = CONT.Porc_Bonif.get();
    CONT.Porc_Bonif = Decimal();
  }
  if (bonusProduct && !CONT.Imp_Bonif.get().isZero()) {
    c_.impBonif = CONT.Imp_Bonif.get();
    CONT.Imp_Bonif = Decimal();
  }
  if (CONT.Porc_Bonif.get() == kBillingLoaderHundred && !c_.in.incCbtesCero) {
    c_.fail("Contrato Bonificado en un 100 % - No se Factura.");
    return;
  }
  company::IVA.ID_IVA = CLI.Id_Iva.get();
  if (!fetch(company::IVA_FILE, company::IVA.PORID)) {
    c_.fail("Error al leer el iva del cliente: " + std::to_string(CONT.Id_Cliente.get()) +
            fileFailure(company::IVA_FILE));
    return;
  }
  CBTCP.Id_Cond_Pago = CLI.Id_Cond_Pago.get();
  if (!fetch(dictionary::CBTES_COND_PAGO, CBTCP.PORID)) {
    c_.fail("Error al leer la condicion de pago del contrato: " + std::to_string(c_.in.contract) +
            fileFailure(dictionary::CBTES_COND_PAGO));
    return;
  }
  CBTT.Id_Tipo_Cbte = c_.in.tipoCbte;
  if (!fetch(dictionary::CBTES_TIPOS, CBTT.PORID)) {
    c_.fail("Error al leer el tipo de Cbte del contrato: " + std::to_string(c_.in.contract) +
            fileFailure(dictionary::CBTES_TIPOS));
    return;
  }

  c_.rebilled = 0;
  if (CONTIP.Cant_Per_Impagos.get() != 0)
    BillingFollowUps(c_).searchUnpaid();

  c_.lastItem = 0;
  c_.facCItems = false;
  c_.importeABonif = Decimal();
  if (!perProduct_)
    startVoucher();
  bool stop = false;
  addRebilledItems();
  addSurcharge();
  addTypeProducts(stop);
  if (!stop)
    addContractItems();
  if (!stop)
    addDeliveryNotes();
  if (!stop && !perProduct_)
    addBonusItems();
  if (!stop)
    addAmountBonusItem();
  // A type product already billed for the month stops this contract's
  // billing: its voucher is neither closed nor saved, so the month is not
  // billed twice. Vouchers already closed product by product stay.
  if (stop || perProduct_)
    return;
  addReferencedClients();
  addRoundingItem();
  if (c_.facCItems) {
    closeVoucher(false);
  } else {
    // Also after an item step failed before any amount was added: the
    // person learns the contract had nothing billed, then why the run failed.
    runtime::message("No hay items para facturar del  contrato: " + std::to_string(c_.in.contract), "Error",
                     runtime::MessageIcon::Exclamation);
  }
}

void BillingLoader::startVoucher() {
  if (c_.failed)
    return;
  c_.status("Agregando Transacción ...");
  ++c_.local;
  c_.transaction = BillingTransaction{};
  c_.transaction.Id_Trans = c_.local;
  c_.transaction.Fecha_Mov_D = runtime::today();
  c_.transaction.Fecha_Mov_T = runtime::clockNow();
  c_.transaction.Id_Usuario = data::Security.userId();

  c_.status("Agregando Cbte. ...");
  BillingVoucher& v = c_.voucher;
  v = BillingVoucher{};
  c_.amounts = VoucherAmounts{};
  c_.amounts.porcIva = c_.params.tasaIva1;
  c_.amounts.porcIva2 = c_.params.tasaIva2;
  c_.amounts.porcIva3 = c_.params.tasaIva3;
  c_.lastItem = 0;
  c_.importeABonif = Decimal();
  v.Id_Trans = c_.local;

  // A client who pays by card gets the automatic-debit legend: the text,
  // the card's name and the last four digits of the card's number.
  if (CBTCP.Flag_Tarjeta.get() != 0) {
    dictionary::TAR.Id_Tarjeta = CLI.Id_Tarjeta.get();
    if (!fetch(dictionary::VALORES_TARJETAS_CRED, dictionary::TAR.PORID)) {
      c_.fail("Error al leer la tarjeta de credito, contrato:: " + std::to_string(c_.in.contract) +
              fileFailure(dictionary::VALORES_TARJETAS_CRED));
      return;
    }
    const std::string number = clipped(CLI.Tar_Nro.get());
    v.Observacion = c_.params.textDebAuto + " " + clipped(dictionary::TAR.Descripcion.get()) + " " +
                    (number.size() > 4 ? number.substr(number.size() - 4) : number);
  }

  // The holder is read into the third client buffer, so that the contract's
  // client stays in the first one for the items.
  const runtime::Long billed =
      billing::billedClient(CONT.Flag_Fact_Titular.get(), CLI.Id_Cliente.get(), CLI.Id_Cliente_Ref.get());
  clients::CLI3.Id_Cliente = billed;
  if (!fetch(clients::CLIENTES3, clients::CLI3.PORID)) {
    c_.fail("Error al leer Clientes3 CLI3:Id_Cliente: " + std::to_string(billed) + fileFailure(clients::CLIENTES3));
    return;
  }
  const clients::ClientesRecord& client = clients::CLI3;
  v.Id_Contrato = CONT.Id_Contrato.get();
  v.Id_Tipo_Cbte = c_.in.tipoCbte;
  v.Id_Sucursal = CBTT.Id_Sucursal.get();
  v.Destinatario = clipped(client.Razon_Social.get());
  v.Id_Cliente = billed;
  v.Lote = c_.in.lote;
  v.Id_Cond_Pago = billing::paymentCondition(CONT.Id_Cond_Pago.get(), c_.params.loteCondPago,
                                             client.Id_Cond_Pago.get(), c_.params.condPagoLotesCont);
  v.Id_Vendedor = clipped(client.Id_Vendedor.get());
  if (c_.params.asigVendUsuario == 1) {
    const std::string seller = clipped(data::SQL.FETCH(
        "SELECT TOP 1 V.Id_Vendedor FROM Vendedores V, Vendedores_Usuarios U WHERE V.Activo = 1 AND "
        "V.Id_Vendedor = U.Id_Vendedor AND Flag_Vendedor = 1 AND U.Id_Usuario = ? ORDER BY V.Id_Vendedor",
        {data::BoundValue(data::Security.userId())}));
    if (!seller.empty())
      v.Id_Vendedor = seller;
  }
  v.Id_Cobrador = clipped(client.Id_Cobrador.get());
  v.Id_Lista = CONT.Id_Lista_Precio.get() != 0 ? CONT.Id_Lista_Precio.get() : client.Id_Lista_Precio.get();
  v.Fecha_D = c_.in.fechaCbte;
  v.Fecha_Venc_D = runtime::addDays(c_.in.fechaCbte, CBTCP.Plazo_Venc.get());
  v.Id_Moneda = c_.params.monedaNacional;
  v.Id_Usuario = data::Security.userId();
  v.Cuit = clipped(client.Cuit.get());
  v.Id_Iva = clipped(client.Id_Iva.get());
  v.Id_Cliente_Ref = client.Id_Cliente_Ref.get();
  for (const std::string& text : {clipped(CONT.Observa_Fact.get()), clipped(client.Observa_Fact.get())}) {
    if (text.empty())
      continue;
    v.Observacion += (v.Observacion.empty() ? "" : "\r\n") + text;
  }
  v.Porc_Iva = c_.params.tasaIva1;
  v.Porc_Iva2 = c_.params.tasaIva2;
  v.Porc_Iva3 = c_.params.tasaIva3;
}

bool BillingLoader::readProduct(const std::string& code, const std::string& failurePrefix, Product& product,
                                const char* rateFailure) {
  PRO.Id_Producto = code;
  if (!fetch(dictionary::PRODUCTOS, PRO.PORID)) {
    c_.fail(failurePrefix + code + fileFailure(dictionary::PRODUCTOS));
    return false;
  }
  PIVA.ID_IVA = PRO.Id_Iva.get();
  if (!fetch(company::PRODUCTOS_TASAIVA, PIVA.PORID)) {
    c_.fail(rateFailure + data::traceFileFailure("", data::FileManager::of(company::PRODUCTOS_TASAIVA)));
    return false;
  }
  product.code = code;
  product.description = clipped(PRO.Descripcion_Detallada.get());
  product.rate = PIVA.PORC1.get().rounded(2);
  product.condition = PRO.Id_Cond_Pago.get();
  product.monthly = PRO.Flag_Mes.get() != 0 || PRO.Flag_Periodo.get() != 0;
  product.splitsMonths = PRO.Flag_Mes_Desglo.get() != 0;
  return true;
}

// The database tells whether the product was billed to the client for the
// month; re-billing skips the question.
bool BillingLoader::alreadyBilled(const Product& product) {
  c_.status("Revisando Items Facturados ...");
  if (c_.in.refacturar || !product.monthly)
    return false;
  const runtime::Long items = c_.in.fechaItems;
  if (data::XRESP("SELECT dbo.QF_Producto_Facturado(?,?,?,?)",
                  {data::BoundValue(CONT.Id_Cliente.get()), data::BoundValue(product.code),
                   data::BoundValue::date(items), data::BoundValue::date(items)}) != 0)
    return false;
  const runtime::Long trans = runtime::Value(runtime::trim(data::XR.COL1.get())).toLong();
  if (trans == 0)
    return false;
  const std::string text = "Producto ya facturado: " + product.code + "  Transacción:" + std::to_string(trans);
  runtime::message(text, "Error", runtime::MessageIcon::Error);
  return true;
}

bool BillingLoader::listPrice(const Product& product, Decimal& price) {
  price = Decimal();
  Decimal percentage = CONT.Porc_Bonif.get();
  // A price the library could not read must not be billed as 0: that is
  // told apart from a product the list does not price (0, no failure).
  if (data::PRODUC_PRECIO(product.code, c_.voucher.Id_Cliente, c_.voucher.Id_Lista, 0, c_.in.fechaCbte,
                          c_.voucher.Id_Moneda, price, percentage, 1) != 0) {
    c_.fail("Error al leer el precio del producto " + product.code + " en la lista " +
            std::to_string(c_.voucher.Id_Lista) + ".");
    return false;
  }
  return true;
}

bool BillingLoader::split(const Product& product, Decimal& price) {
  const std::optional<Decimal> part = splitContractPrice(CONT.Id_Contrato.get(), price, c_.in.fechaItems);
  if (!part) {
    c_.fail("Error al fraccionar el precio del producto " + product.code + ": " +
            data::traceEngineFailure("", data::lastStatementError()));
    return false;
  }
  price = *part;
  return true;
}

BillingItem BillingLoader::newItem(const Product& product, const Decimal& quantity) {
  BillingItem item;
  item.Id_Trans = c_.local;
  item.Id_Producto = product.code;
  item.Descripcion_Producto = product.description;
  item.Lote = c_.in.lote;
  item.Fecha_QA_D = billing::firstOfMonth(c_.in.fechaItems);
  item.Bonif = CONT.Porc_Bonif.get();
  item.Id_Cliente = CONT.Id_Cliente.get();
  item.Cantidad = quantity;
  item.Porc_Iva = product.rate;
  item.Id_Cond_Pago = product.condition;
  return item;
}

// Each line of a voucher takes the next number of that voucher, so no two
// lines share one whatever the sources and month rows added before.
void BillingLoader::append(BillingItem item, bool bonusBase) {
  if (c_.failed)
    return;
  item.Id_Trans = c_.local;
  item.Item = ++c_.lastItem;
  const std::string refused = c_.amounts.add(item.Id_Producto, item.Porc_Iva, item.Imp_Gravado, item.Imp_Iva);
  if (!refused.empty()) {
    c_.fail(refused);
    return;
  }
  c_.facCItems = true;
  if (bonusBase)
    c_.importeABonif = c_.importeABonif + item.Imp_Gravado;
  trace("Item " + std::to_string(item.Item) + " " + item.Id_Producto + " " + item.Imp_Final.toText(2));
  c_.set.items.push_back(std::move(item));
}

// The items of the last earlier voucher the search found unpaid, billed
// again. A stored line's net, VAT and final amounts are carried together,
// so the line still adds up whatever its quantity.
void BillingLoader::addRebilledItems() {
  if (c_.failed || c_.rebilled == 0)
    return;
  c_.status("Agregando Items de Facturas a Refact. ...");
  std::vector<BillingItem> stored;
  if (data::SQL.EXEC("SELECT Id_Producto, Descripcion_Producto, Cantidad, Precio_Grav, Imp_Gravado, Imp_Iva, "
                     "Imp_Final, Porc_Iva, Fecha_QA, Fecha_Venc, Observacion, Bonif, Id_Cliente FROM Cbtes_Items "
                     "WHERE Id_Trans = ? ORDER BY Item",
                     {data::BoundValue(c_.rebilled)}) != 0) {
    c_.fail("Error al leer los items del cbte. a refacturar. trans: " + std::to_string(c_.rebilled) + " - " +
            data::traceEngineFailure("", data::SQL.errorText()));
    return;
  }
  while (data::SQL.NEXT() == 0) {
    BillingItem item;
    item.Id_Producto = clipped(data::SQL.COL(1));
    item.Descripcion_Producto = clipped(data::SQL.COL(2));
    item.Cantidad = decimalOf(data::SQL.COL(3));
    item.Precio_Grav = decimalOf(data::SQL.COL(4));
    item.Precio = item.Precio_Grav;
    item.Imp_Gravado = decimalOf(data::SQL.COL(5));
    item.Imp_Iva = decimalOf(data::SQL.COL(6));
    item.Imp_Final = decimalOf(data::SQL.COL(7));
    item.Porc_Iva = decimalOf(data::SQL.COL(8));
    item.Fecha_QA_D = dateOf(data::SQL.COL(9));
    item.Fecha_Venc_D = dateOf(data::SQL.COL(10));
    item.Observacion = clipped(data::SQL.COL(11));
    item.Bonif = decimalOf(data::SQL.COL(12));
    item.Id_Cliente = runtime::Value(data::SQL.COL(13)).toLong();
    item.Lote = c_.in.lote;
    stored.push_back(std::move(item));
  }
  for (BillingItem& item : stored) {
    if (perProduct_)
      startVoucher();
    Product product;
    if (!readProduct(item.Id_Producto, "Error al leer el producto ", product))
      return;
    item.Id_Cond_Pago = product.condition;
    append(std::move(item), true);
    if (perProduct_) {
      addBonusItems();
      closeVoucher(true);
    }
  }
}

// The client's delivery notes of the period whose items exceed what the
// contract includes; each note is listed once, to be settled at the end.
void BillingLoader::addDeliveryNotes() {
  if (c_.failed || CONTIP.Flag_Remitos.get() == 0)
    return;
  c_.status("Agregando Items de los Remitos ...");
  std::string where =
      " AND T.Compromete_Remitos IN (1,-1)  AND C.Id_Estado_Cbte = 1 AND C.Id_Cliente = ? AND C.Fecha >= ? AND "
      "C.Fecha < ?";
  data::BoundValues values{data::BoundValue(CONT.Id_Cliente.get()), data::BoundValue::date(c_.in.remDesde),
                           data::BoundValue::date(runtime::addDays(c_.in.remHasta, 1))};
  const std::string noteType = clipped(CONTIP.Id_Tipo_Cbte_Remito.get());
  if (!noteType.empty()) {
    where += " AND C.ID_TIPO_CBTE = ?";
    values.push_back(data::BoundValue(noteType));
  }
  if (data::SQL.EXEC("SELECT DISTINCT(C.Id_Trans) FROM Cbtes C, Cbtes_Tipos T WHERE T.ID_Tipo_Cbte = C.Id_Tipo_Cbte" +
                         where,
                     values) != 0) {
    c_.fail("Error al leer los remitos del cliente - " + data::traceEngineFailure("", data::SQL.errorText()));
    return;
  }
  while (data::SQL.NEXT() == 0) {
    const runtime::Long id = runtime::Value(data::SQL.COL(1)).toLong();
    if (std::find(c_.deliveryNotes.begin(), c_.deliveryNotes.end(), id) == c_.deliveryNotes.end())
      c_.deliveryNotes.push_back(id);
  }
  struct Group {
    std::string code, description;
    Decimal taxed, exempt, quantity;
  };
  std::vector<Group> groups;
  if (data::SQL.EXEC("SELECT I.Id_Producto,I.Descripcion_producto,I.Precio_Grav,I.Precio_Exen,I.Porc_Iva,"
                     "SUM(I.Cantidad) FROM Cbtes_Items I, Cbtes C, Cbtes_Tipos T WHERE I.Id_Trans = C.Id_Trans AND "
                     "T.ID_Tipo_Cbte = C.Id_Tipo_Cbte" +
                         where +
                         " GROUP BY I.Id_Producto,I.Descripcion_producto,I.Precio_Grav,I.Precio_Exen,I.Porc_Iva",
                     values) != 0) {
    c_.fail("Error al leer los items de los remitos del cliente - " +
            data::traceEngineFailure("", data::SQL.errorText()));
    return;
  }
  while (data::SQL.NEXT() == 0)
    groups.push_back({clipped(data::SQL.COL(1)), clipped(data::SQL.COL(2)), decimalOf(data::SQL.COL(3)),
                      decimalOf(data::SQL.COL(4)), decimalOf(data::SQL.COL(6))});
  for (const Group& group : groups) {
    if (c_.failed)
      return;
    if (perProduct_)
      startVoucher();
    Product product;
    if (!readProduct(group.code, "Error al leer el producto al procesar remitos ", product))
      return;
    const Decimal included = decimalOf(data::SQL.FETCH(
        "SELECT Cant_Includ FROM Contratos_Prod WHERE Id_Contrato = ? AND Id_Producto = ?",
        {data::BoundValue(CONT.Id_Contrato.get()), data::BoundValue(group.code)}));
    const std::optional<Decimal> quantity = billing::deliveryNoteQuantity(group.quantity, included);
    if (!quantity)
      continue;
    BillingItem item = newItem(product, *quantity);
    item.Descripcion_Producto = group.description;
    if (!included.isZero())
      item.Observacion = "Adicionales a lo Contratado.";
    Decimal price = !group.taxed.isZero() ? group.taxed : group.exempt;
    if (price.isZero() && !listPrice(product, price))
      return;
    price = price * (Decimal(1) - item.Bonif.divide(kBillingLoaderHundred));
    const LineAmounts line = lineAmounts(price, item.Cantidad, product.rate, c_.params.loteDescRedon);
    item.Precio_Grav = line.precioGrav;
    item.Precio = line.precioGrav;
    item.Imp_Gravado = line.impGravado;
    item.Imp_Iva = line.impIva;
    item.Imp_Final = line.impFinal;
    append(std::move(item), true);
    if (perProduct_) {
      addBonusItems();
      closeVoucher(true);
    }
  }
}

// The contracts of the same type of the active clients that refer to the
// contract's client, in force at the voucher date and not collected up to
// it, billed into the same voucher; each adds a line to its observation.
void BillingLoader::addReferencedClients() {
  if (c_.failed || CONTIP.Flag_Cli_Ref.get() == 0)
    return;
  dictionary::ContratosRecord saved{dictionary::CONTRATOS};
  saved.assign(CONT);
  std::vector<runtime::Long> included;
  const data::BoundValue date = data::BoundValue::date(c_.in.fechaCbte);
  if (data::SQL.EXEC("SELECT Id_Contrato FROM Contratos O,Clientes C WHERE O.Id_Tipo_Con = ? AND O.Id_Cliente = "
                     "C.Id_Cliente AND C.Id_Cliente_Ref = ? AND C.Activo = 1 AND O.Activo = 1 AND (O.Fecha_Hasta >= ? "
                     "OR O.Fecha_Hasta IS NULL) AND O.Fecha_Desde < ? AND (O.Fecha_Cob_Hasta < ? OR "
                     "O.Fecha_Cob_Hasta IS NULL) ORDER BY O.Id_Contrato",
                     {data::BoundValue(CONT.Id_Tipo_Con.get()), data::BoundValue(CONT.Id_Cliente.get()), date,
                      data::BoundValue::date(runtime::addDays(c_.in.fechaCbte, 1)), date}) != 0) {
    c_.fail("Error al cargar la cola de contratos de cientes ref. " +
            data::traceEngineFailure("", data::SQL.errorText()));
    return;
  }
  while (data::SQL.NEXT() == 0)
    included.push_back(runtime::Value(data::SQL.COL(1)).toLong());
  for (const runtime::Long contract : included) {
    if (c_.failed)
      break;
    CONT.Id_Contrato = contract;
    if (!fetch(dictionary::CONTRATOS, CONT.PORID)) {
      c_.fail("Error al leer contratos 2, contrato: " + std::to_string(contract) + fileFailure(dictionary::CONTRATOS));
      break;
    }
    CLI.Id_Cliente = CONT.Id_Cliente.get();
    fetch(clients::CLIENTES, CLI.PORID);
    c_.importeABonif = Decimal();
    bool stop = false;
    addSurcharge();
    addTypeProducts(stop);
    if (!stop)
      addContractItems();
    if (!stop)
      addDeliveryNotes();
    if (!stop)
      addBonusItems();
    if (c_.failed)
      break;
    c_.voucher.Observacion +=
        (c_.voucher.Observacion.empty() ? "" : "\r\n") + std::string("Incluye Cliente:") +
        std::to_string(CONT.Id_Cliente.get());
  }
  CONT.assign(saved);
  CLI.Id_Cliente = CONT.Id_Cliente.get();
  fetch(clients::CLIENTES, CLI.PORID);
}

// The surcharge product, priced by its formula when it has one, else by its
// own price.
void BillingLoader::addSurcharge() {
  if (c_.failed || c_.params.contProdRec.empty())
    return;
  c_.status("Agregando Items de Recargo ...");
  if (perProduct_)
    startVoucher();
  Product product;
  if (!readProduct(c_.params.contProdRec, "Error al leer el producto ", product, kRateFailureNoFullStop))
    return;
  Decimal price = PRO.Precio_Gravado.get();
  if (PRO.Flag_Precio_For.get() != 0) {
    const runtime::ExprResult result = runtime::Expression::evaluate(clipped(PRO.Precio_Formula.get()));
    price = result.ok() ? result.value.toDecimal() : Decimal();
  }
  BillingItem item = newItem(product, Decimal(1));
  price = price * (Decimal(1) - item.Bonif.divide(kBillingLoaderHundred));
  const LineAmounts line = lineAmounts(price, item.Cantidad, product.rate, c_.params.loteDescRedon);
  item.Precio_Grav = line.precioGrav;
  item.Precio = line.precioGrav;
  item.Imp_Gravado = line.impGravado;
  item.Imp_Iva = line.impIva;
  item.Imp_Final = line.impFinal;
  append(std::move(item), true);
  if (perProduct_) {
    addBonusItems();
    closeVoucher(true);
  }
}

void BillingLoader::addTypeProducts(bool& stop) {
  if (c_.failed)
    return;
  c_.status("Agregando Items de Contratos_Tipos ...");
  std::vector<std::pair<std::string, Decimal>> rows;
  if (data::SQL.EXEC("SELECT Id_Producto, Cantidad FROM CONTRATOS_TIPOS_PROD WHERE Id_Tipo_Con = ?",
                     {data::BoundValue(CONTIP.Id_Tipo_Con.get())}) != 0) {
    c_.fail("Error al cargar el filtro de los productos de tipo de cont. - " +
            data::traceEngineFailure("", data::SQL.errorText()));
    return;
  }
  while (data::SQL.NEXT() == 0)
    rows.emplace_back(clipped(data::SQL.COL(1)), decimalOf(data::SQL.COL(2)));
  for (auto& [code, quantity] : rows) {
    if (c_.failed || code.empty())
      continue;
    if (perProduct_)
      startVoucher();
    Product product;
    if (!readProduct(code, "Error al leer el producto", product, kRateFailureNoFullStop))
      return;
    if (alreadyBilled(product)) {
      stop = true;
      return;
    }
    Decimal price;
    if (!listPrice(product, price) || !split(product, price))
      return;
    BillingItem item = newItem(product, quantity.isZero() ? Decimal(1) : quantity);
    item.Precio = price.rounded(5);
    price = price * (Decimal(1) - item.Bonif.divide(kBillingLoaderHundred));
    const LineAmounts line = lineAmounts(price, item.Cantidad, product.rate, c_.params.loteDescRedon);
    item.Precio_Grav = line.precioGrav;
    item.Imp_Gravado = line.impGravado;
    item.Imp_Iva = line.impIva;
    item.Imp_Final = line.impFinal;
    append(std::move(item), true);
    if (perProduct_) {
      addBonusItems();
      closeVoucher(true);
    }
  }
}

void BillingLoader::addContractItems() {
  if (c_.failed)
    return;
  c_.status("Agregando Items del Contrato ...");
  struct Row {
    std::string code, formula, observation;
    Decimal quantity, price;
    runtime::Long instalments = 0;
    bool noBonus = false;
  };
  std::vector<Row> rows;
  if (data::SQL.EXEC("SELECT Id_Producto, Cantidad, Precio, Precio_Formula, Cant_Cuotas, Observa_Fact, "
                     "Flag_No_Bonificable FROM CONTRATOS_PROD WHERE Id_Contrato = ? AND Flag_Facturable <> 0 "
                     "ORDER BY Item",
                     {data::BoundValue(CONT.Id_Contrato.get())}) != 0) {
    c_.fail("Error al cargar el filtro de los productos del cont. - " +
            data::traceEngineFailure("", data::SQL.errorText()));
    return;
  }
  while (data::SQL.NEXT() == 0)
    rows.push_back({clipped(data::SQL.COL(1)), clipped(data::SQL.COL(4)), clipped(data::SQL.COL(6)),
                    decimalOf(data::SQL.COL(2)), decimalOf(data::SQL.COL(3)),
                    runtime::Value(data::SQL.COL(5)).toLong(), runtime::Value(data::SQL.COL(7)).toLong() == 1});

  for (const Row& row : rows) {
    if (c_.failed)
      return;
    std::string suffix;
    if (row.instalments > 1) {
      std::string statement =
          "SELECT COUNT(*) FROM Cbtes_Items I,Cbtes C WHERE C.Id_Trans = I.Id_trans AND C.Id_Contrato = ? "
          "AND C.Id_Estado_Cbte <> 3 AND C.Id_Estado_Cbte <> 0";
      data::BoundValues values{data::BoundValue(CONT.Id_Contrato.get())};
      if (c_.in.refacturar) {
        statement += " AND C.Comprobante_Nro <> 0 AND C.Fecha < ?";
        values.push_back(data::BoundValue::date(c_.in.fechaCbte));
      }
      statement += " AND I.Id_Producto = ?";
      values.push_back(data::BoundValue(row.code));
      const runtime::Long billed = runtime::Value(data::SQL.FETCH(statement, values)).toLong();
      const std::optional<std::string> each = billing::instalmentSuffix(billed, row.instalments);
      if (!each) {
        runtime::message("Se encontro el producto " + row.code + " que ya tiene todas sus cuotas generadas.",
                         "Error", runtime::MessageIcon::Exclamation);
        continue;
      }
      suffix = *each;
    }
    if (perProduct_)
      startVoucher();
    Product product;
    if (!readProduct(row.code, "Error al leer el producto", product))
      return;
    if (alreadyBilled(product))
      continue;
    BillingItem item = newItem(product, row.quantity.isZero() ? Decimal(1) : row.quantity);
    // A price list sold in instalments bills a single item as that many; a
    // list that cannot be read leaves the quantity as it is.
    if (item.Cantidad == Decimal(1)) {
      const runtime::Long instalments = runtime::Value(data::SQL.FETCH(
          "SELECT CANT_CUOTAS FROM PROD_LISTAS_PRECIOS WHERE ID_LISTA_PRECIO = ?",
          {data::BoundValue(CONT.Id_Lista_Precio.get())})).toLong();
      if (instalments > 1)
        item.Cantidad = Decimal(instalments);
    }
    item.Descripcion_Producto = product.description + suffix;
    item.Bonif = row.noBonus ? Decimal() : CONT.Porc_Bonif.get();
    item.Observacion = row.observation;
    Decimal price;
    if (!row.formula.empty()) {
      // An unparsable formula prices the item at 0, which the user sees in
      // the items tab before anything is written.
      const runtime::ExprResult result = runtime::Expression::evaluate(row.formula);
      price = result.ok() ? result.value.toDecimal() : Decimal();
    } else if (!row.price.isZero()) {
      price = row.price;
    } else if (!listPrice(product, price)) {
      return;
    }
    if (!split(product, price))
      return;
    item.Precio = price.rounded(5);
    price = price * (Decimal(1) - item.Bonif.divide(kBillingLoaderHundred));
    if (row.instalments != 0)
      price = price.divide(Decimal(row.instalments), 5);
    item.Fecha_Venc_D = billing::lastOfMonth(item.Fecha_QA_D);
    const runtime::Long months = item.Cantidad.toInt64();
    if (product.splitsMonths && months > 1) {
      for (const auto& [first, last] : billing::monthRows(item.Fecha_QA_D, months)) {
        BillingItem month = item;
        month.Fecha_QA_D = first;
        month.Fecha_Venc_D = last;
        month.Cantidad = Decimal(1);
        month.Descripcion_Producto = product.description;
        const LineAmounts line = lineAmounts(price, Decimal(1), product.rate, Decimal());
        month.Precio = line.precioGrav;
        month.Precio_Grav = line.precioGrav;
        month.Imp_Gravado = line.impGravado;
        month.Imp_Final = line.impFinal;
        month.Imp_Iva = line.impIva;
        append(std::move(month), !row.noBonus);
      }
    } else {
      const LineAmounts line = lineAmounts(price, item.Cantidad, product.rate, c_.params.loteDescRedon);
      item.Precio_Grav = line.precioGrav;
      item.Imp_Gravado = line.impGravado;
      item.Imp_Iva = line.impIva;
      item.Imp_Final = line.impFinal;
      append(std::move(item), !row.noBonus);
    }
    if (perProduct_) {
      addBonusItems();
      closeVoucher(true);
    }
  }
}

void BillingLoader::addBonusItem(const std::string& code, const Decimal& bonus, const Decimal& bonif) {
  if (c_.failed || bonus.isZero())
    return;
  Product product;
  if (!readProduct(code, "Error al leer el producto ", product, kRateFailureNoFullStop))
    return;
  BillingItem item = newItem(product, Decimal(1));
  item.Bonif = bonif;
  const LineAmounts line = bonusAmounts(bonus, product.rate);
  item.Precio_Grav = line.precioGrav;
  item.Precio = line.precioGrav;
  item.Imp_Gravado = line.impGravado;
  item.Imp_Iva = line.impIva;
  item.Imp_Final = line.impFinal;
  append(std::move(item), false);
}

// The percentage bonus item (with a bonus product) and the contract-amount
// bonus item (without one).
void BillingLoader::addBonusItems() {
  if (c_.failed)
    return;
  const std::string& bonusProduct = c_.params.loteBonifProd;
  if (!c_.porcBonif.isZero() && !bonusProduct.empty()) {
    const Decimal base = roundWithStep(c_.importeABonif * c_.porcBonif.divide(kBillingLoaderHundred), c_.params.loteDescRedon);
    addBonusItem(bonusProduct, -base, CONT.Porc_Bonif.get());
  }
  if (!CONT.Imp_Bonif.get().isZero() && bonusProduct.empty()) {
    const std::string first = clipped(data::SQL.FETCH(
        "SELECT TOP 1 Id_Producto FROM Contratos_Prod WHERE Id_Contrato = ? ORDER BY Item",
        {data::BoundValue(CONT.Id_Contrato.get())}));
    if (first.empty()) {
      c_.fail("Error al leer el producto  - el contrato no tiene items.");
      return;
    }
    addBonusItem(first, -CONT.Imp_Bonif.get(), Decimal());
  }
}

void BillingLoader::addAmountBonusItem() {
  if (c_.failed || c_.impBonif.isZero() || c_.params.loteBonifProd.empty())
    return;
  c_.status("Agregando Items de Bonificación ...");
  if (perProduct_) {
    c_.fail("Error: No se pueden realizar descuentos por importes en contratos cuando esta configurado un cbte. "
            "por item. Contrato: " +
            std::to_string(CONT.Id_Contrato.get()));
    return;
  }
  addBonusItem(c_.params.loteBonifProd, -roundWithStep(c_.impBonif, c_.params.loteDescRedon), Decimal());
}

void BillingLoader::addRoundingItem() {
  if (c_.failed || c_.params.contProdRed.empty() || perProduct_)
    return;
  const Decimal difference = roundingDifference(c_.amounts.impTotal, c_.params.loteDescRedon);
  if (difference.isZero())
    return;
  Product product;
  if (!readProduct(c_.params.contProdRed, "Error al leer el producto ", product))
    return;
  BillingItem item = newItem(product, Decimal(1));
  item.Id_Cond_Pago = 0;
  item.Precio_Grav = difference;
  item.Imp_Gravado = difference;
  item.Imp_Final =
      product.rate.isZero() ? difference : ((product.rate.divide(kBillingLoaderHundred) + 1) * difference).rounded(2);
  item.Imp_Iva = item.Imp_Final - item.Imp_Gravado;
  item.Precio = item.Precio_Grav;
  append(std::move(item), false);
}

void BillingLoader::closeVoucher(bool always) {
  if (c_.failed)
    return;
  BillingCloser(c_).close(always);
}

}  // namespace kantova::contracts
