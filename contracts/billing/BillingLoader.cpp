#include "contracts/billing/BillingLoader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "contracts/billing/BillingCloser.h"
#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingFollowUps.h"
#include "contracts/billing/BillingLoaderSupport.h"
#include "contracts/billing/BillingRules.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using namespace loader;

}  // namespace

void BillingLoader::load() {
  if (c_.failed)
    return;
  loader::trace("Cargar. Ingreso a Procedimiento");
  c_.status("Cargando Contrato ...");
  CONT.Id_Contrato = c_.in.contract;
  if (!fetch(dictionary::CONTRATOS, CONT.PORID)) {
    c_.fail("Error al leer el contrato: " + std::to_string(c_.in.contract) + fileFailure(dictionary::CONTRATOS));
    return;
  }
  // Read again under the run's hold: another desk may have ended the
  // contract since the window showed it active.
  if (CONT.Activo.get() != 1) {
    c_.fail("El contrato " + std::to_string(c_.in.contract) + " no se encuentra activo.");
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

  c_.itemsNro = 0;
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
    const std::string number = loader::clipped(CLI.Tar_Nro.get());
    v.Observacion = c_.params.textDebAuto + " " + loader::clipped(dictionary::TAR.Descripcion.get()) + " " +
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
  v.Destinatario = loader::clipped(client.Razon_Social.get());
  v.Id_Cliente = billed;
  v.Lote = c_.in.lote;
  v.Id_Cond_Pago = billing::paymentCondition(CONT.Id_Cond_Pago.get(), c_.params.loteCondPago,
                                             client.Id_Cond_Pago.get(), c_.params.condPagoLotesCont);
  v.Id_Vendedor = loader::clipped(client.Id_Vendedor.get());
  if (c_.params.asigVendUsuario == 1) {
    const std::string seller = loader::clipped(data::SQL.FETCH(
        "SELECT TOP 1 V.Id_Vendedor FROM Vendedores V, Vendedores_Usuarios U WHERE V.Activo = 1 AND "
        "V.Id_Vendedor = U.Id_Vendedor AND Flag_Vendedor = 1 AND U.Id_Usuario = ? ORDER BY V.Id_Vendedor",
        {data::BoundValue(data::Security.userId())}));
    if (!seller.empty())
      v.Id_Vendedor = seller;
  }
  v.Id_Cobrador = loader::clipped(client.Id_Cobrador.get());
  v.Id_Lista = CONT.Id_Lista_Precio.get() != 0 ? CONT.Id_Lista_Precio.get() : client.Id_Lista_Precio.get();
  v.Fecha_D = c_.in.fechaCbte;
  v.Fecha_Venc_D = runtime::addDays(c_.in.fechaCbte, CBTCP.Plazo_Venc.get());
  v.Id_Moneda = c_.params.monedaNacional;
  v.Id_Usuario = data::Security.userId();
  v.Cuit = loader::clipped(client.Cuit.get());
  v.Id_Iva = loader::clipped(client.Id_Iva.get());
  v.Id_Cliente_Ref = client.Id_Cliente_Ref.get();
  for (const std::string& text :
       {loader::clipped(CONT.Observa_Fact.get()), loader::clipped(client.Observa_Fact.get())}) {
    if (text.empty())
      continue;
    v.Observacion += (v.Observacion.empty() ? "" : "\r\n") + text;
  }
  v.Porc_Iva = c_.params.tasaIva1;
  v.Porc_Iva2 = c_.params.tasaIva2;
  v.Porc_Iva3 = c_.params.tasaIva3;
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

runtime::Long BillingLoader::nextLineNumber(runtime::Long offset) { return ++c_.itemsNro + offset; }

// Other windows of the suite read the line numbers billing stores, so they
// follow the counter and its offsets. These can meet within one voucher (a
// surcharge at 1 + 120 and a percentage bonus at 11 + 110, or month rows
// numbered by the rows already listed): a number already taken in the
// voucher moves up to the next free one, so no two lines share one.
void BillingLoader::append(BillingItem item, bool bonusBase, runtime::Long number) {
  if (c_.failed)
    return;
  item.Id_Trans = c_.local;
  const std::vector<const BillingItem*> lines = c_.set.itemsOf(c_.local);
  const auto taken = [&lines](runtime::Long n) {
    return std::any_of(lines.begin(), lines.end(), [n](const BillingItem* line) { return line->Item == n; });
  };
  while (taken(number))
    ++number;
  item.Item = number;
  const std::string refused = c_.amounts.add(item.Id_Producto, item.Porc_Iva, item.Imp_Gravado, item.Imp_Iva);
  if (!refused.empty()) {
    c_.fail(refused);
    return;
  }
  c_.facCItems = true;
  if (bonusBase)
    c_.importeABonif = c_.importeABonif + item.Imp_Gravado;
  loader::trace("Item " + std::to_string(item.Item) + " " + item.Id_Producto + " " + item.Imp_Final.toText(2));
  c_.set.items.push_back(std::move(item));
}

void BillingLoader::closeProductVoucher() {
  if (!perProduct_)
    return;
  addBonusItems();
  closeVoucher(true);
}

void BillingLoader::closeVoucher(bool always) {
  if (c_.failed)
    return;
  BillingCloser(c_).close(always);
}

}  // namespace kantova::contracts
