/*
 * Closes the voucher being billed: it copies the accumulated amounts into the voucher and queues
 * the voucher, its client account row, its journal entry and its transaction in the context's set.
 * The journal is built as debits, then VAT credits, then sales credits, then one balancing credit,
 * with running sums that line() keeps. Steps share the global record buffers: the voucher type in
 * CBTT and the client in CLI must already be loaded on entry, while PRO and CTACONT are refilled
 * as products and accounts are looked up. Failures travel through c_.failed, which the steps test
 * before going on.
 */
#include "contracts/billing/BillingCloser.h"

#include "accounting/CtaCont_BuscarId.h"
#include "contracts/billing/BillingContext.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/treasury/ConceptosRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

using dictionary::CBT;
using dictionary::CBTT;
using dictionary::CTACONT;
using dictionary::PRO;
using runtime::Decimal;

constexpr std::size_t kTransactionDescription = 50;

void trace(const std::string& text) {
  frame::Dbg_Log("APP: KANTOVA.APP. Proc: Contrato:Facturar. Embed: " + text);
}

std::string clipped(const std::string& text) { return std::string(runtime::clip(text)); }

}  // namespace

void BillingCloser::close(bool always) {
  if (c_.failed)
    return;
  BillingVoucher& v = c_.voucher;
  trace("Entro a Cbtes_Actualizar, total: " + c_.amounts.impTotal.toText(2));
  // The account row and the journal read these amounts from the voucher, not from c_.amounts, so
  // the copy has to come before both.
  v.Imp_NoGravado = c_.amounts.impNoGravado;
  v.Imp_Gravado = c_.amounts.impGravado;
  v.Imp_Gravado2 = c_.amounts.impGravado2;
  v.Imp_Gravado3 = c_.amounts.impGravado3;
  v.Imp_Exento = c_.amounts.impExento;
  v.Imp_Iva = c_.amounts.impIva;
  v.Imp_Iva2 = c_.amounts.impIva2;
  v.Imp_Iva3 = c_.amounts.impIva3;
  v.Imp_Total = c_.amounts.impTotal;
  v.Saldo = v.Imp_Total;
  v.Saldo_Iva_Recup = c_.amounts.vatTotal();
  v.Id_Estado_Cbte = 3;
  c_.set.vouchers.push_back(v);

  // The voucher's description is the data library's, read from the voucher
  // buffer; the number is given only when the voucher is saved.
  data::FileManager::of(dictionary::CBTES).clearBuffer();
  CBT.Id_Trans = v.Id_Trans;
  CBT.Id_Tipo_Cbte = v.Id_Tipo_Cbte;
  CBT.Id_Sucursal = static_cast<std::int16_t>(v.Id_Sucursal);
  const std::string description = data::CBTES_DESCRIP();

  // The sign also multiplies the amount of the account row: a total of 1210.00 with -1 is entered
  // as -1210.00. When always is set and the sign is 0, the row is still added, with an amount of
  // 0.
  const runtime::Long sign = CBTT.Compromete_Factura.get();
  if (always || sign == 1 || sign == -1) {
    addAccountRow(description);
    addJournal();
  }
  if (c_.failed)
    return;
  // Only the transaction's text is cut to 50 characters; the account row received the full
  // description. The transaction is queued last, so a journal failure leaves it out although the
  // voucher is already in the set.
  c_.transaction.Descripcion = std::string(runtime::clipTo(description, kTransactionDescription));
  c_.set.transactions.push_back(c_.transaction);
}

void BillingCloser::addAccountRow(const std::string& description) {
  trace("Clientes_CtaCte_Agregar");
  const BillingVoucher& v = c_.voucher;
  BillingAccountRow row;
  row.Id_Trans = v.Id_Trans;
  row.Id_Cliente = v.Id_Cliente;
  row.Fecha_D = v.Fecha_D;
  row.Fecha_Vence_D = v.Fecha_Venc_D;
  row.Descripcion = description;
  row.Importe = v.Imp_Total * Decimal(CBTT.Compromete_Factura.get());
  row.Id_Estado_Cbte = v.Id_Estado_Cbte;
  row.Id_Moneda = c_.params.monedaNacional;
  c_.set.accounts.push_back(std::move(row));
}

// The account an alias denotes at the voucher date, read into CTACONT; an
// alias with no account leaves its line out, and is named should the entry
// then not balance.
bool BillingCloser::account(runtime::Long alias, Account& found) {
  const runtime::Long id = accounting::CTACONT_BUSCARID(std::to_string(alias), c_.in.fechaCbte);
  if (id == 0) {
    // Only the first alias without an account is kept for the message in addJournal.
    if (missingAlias_.empty())
      missingAlias_ = std::to_string(alias);
    return false;
  }
  found.id = id;
  found.alias = CTACONT.ID_ALIAS.get().toText(0);
  const std::string kind = clipped(CTACONT.TIPO.get());
  // A cost centre is required by the account's own flag or, when the parameter is on, by an
  // account whose type is "+" or "-".
  found.needsCentre = CTACONT.FLAG_CC_REQ.get() != 0 || (c_.params.asiCcReqResul != 0 && (kind == "+" || kind == "-"));
  return true;
}

// Appends one journal line and adds it to the running sums. productCentre tells whose cost centre
// an account that needs one must find: that of the product in PRO or that of the client in CLI.
// PRO must therefore still hold the item's product when this is called.
void BillingCloser::line(const Account& account, const Decimal& debe, const Decimal& haber, const std::string& centre,
                         bool productCentre) {
  if (c_.failed)
    return;
  BillingJournalLine row;
  row.Id_Trans = c_.voucher.Id_Trans;
  row.Fecha_D = c_.voucher.Fecha_D;
  // Rounding comes before summing, so addJournal compares the amounts as the lines carry them.
  row.Debe = debe.rounded(2);
  row.Haber = haber.rounded(2);
  row.Id_Cta_Contable = account.id;
  row.Alias = account.alias;
  row.Item = ++lineNumber_;
  if (account.needsCentre) {
    const std::string own = productCentre ? clipped(PRO.Id_Centro_Costo.get())
                                          : clipped(clients::CLI.Id_Centro_Costo.get());
    if (own.empty()) {
      c_.fail(productCentre ? "ERROR: El Producto código: " + clipped(PRO.Id_Producto.get()) +
                                  " no tiene centro de costo cargado"
                            : "Error: El cliente codigo: " + std::to_string(clients::CLI.Id_Cliente.get()) +
                                  " no tiene centro de costo cargado");
      return;
    }
    // A centre passed by the caller takes precedence, but the product or client must have its own
    // loaded even then.
    row.Id_Centro_Costo = centre.empty() ? own : centre;
  } else {
    row.Id_Centro_Costo = centre;
  }
  debits_ = debits_ + row.Debe;
  credits_ = credits_ + row.Haber;
  c_.set.journal.push_back(std::move(row));
}

// Leaves the product in PRO, where the callers read its account aliases and line() its cost
// centre. A product that cannot be read fails the billing, and the prefix tells which step asked
// for it.
bool BillingCloser::readProduct(const std::string& code, const char* failurePrefix) {
  PRO.Id_Producto = code;
  data::FileManager& products = data::FileManager::of(dictionary::PRODUCTOS);
  if (products.tryFetch(PRO.PORID) == data::ErrorCode::NoError)
    return true;
  c_.fail(std::string(failurePrefix) + code + " Contrato: " + std::to_string(c_.voucher.Id_Contrato) + " - " +
          data::traceFileFailure("", products));
  return false;
}

void BillingCloser::addJournal() {
  if (c_.failed)
    return;
  trace("Entro a agregar asiento , trans: " + std::to_string(c_.voucher.Id_Trans));
  lineNumber_ = 0;
  debits_ = Decimal();
  credits_ = Decimal();
  if (c_.params.asientoVtasPtos != 0)
    debitLinesPerProduct();
  else
    debitLines();
  vatLines();
  salesLines();
  // Has to run last, because it credits whatever the earlier lines leave short: debits of 121.00
  // against VAT of 21.00 and sales of 90.00 get a further 10.00.
  balancingLine();
  // The balancing line only ever adds credit, so an entry whose credits exceed its debits ends
  // here. If a debit account of 121.00 was not found and 121.00 was credited, the message shows
  // 0.00 against 121.00 and names the alias.
  if (c_.failed || debits_ == credits_)
    return;
  std::string text = "El asiento del comprobante " + std::to_string(c_.voucher.Id_Trans) + " (" +
                     clipped(c_.voucher.Id_Tipo_Cbte) + ") no balancea: Debe " + debits_.toText(2) + ", Haber " +
                     credits_.toText(2) + ".";
  if (!missingAlias_.empty())
    text += " El alias " + missingAlias_ + " no tiene cuenta contable.";
  c_.fail(text);
}

void BillingCloser::debitLines() {
  // The contract's own client, even when the voucher is billed to its holder.
  const clients::ClientesRecord& client = clients::CLI;
  Account found;
  // A client with an alias of its own takes the whole total in one line and the products are not
  // looked at. The return applies even when that alias has no account, which leaves the entry
  // without a debit.
  if (client.Id_Alias_Cta_Cont_Venta.get() != 0) {
    if (account(client.Id_Alias_Cta_Cont_Venta.get(), found))
      line(found, c_.voucher.Imp_Total, Decimal(), {}, false);
    return;
  }
  // What the products' debtor accounts do not take is left for the client's concept. With a total
  // of 121.00 and one item of net 100.00 that has a debtor account, 100.00 goes there and 21.00,
  // the VAT, remains. Items without such an account stay in the remainder whole.
  Decimal remainder = c_.voucher.Imp_Total.abs();
  for (const BillingItem* item : c_.set.itemsOf(c_.voucher.Id_Trans)) {
    if (!readProduct(item->Id_Producto, "Error al leer el producto para el asiento en el debe. Producto: "))
      return;
    if (PRO.Id_Alias_Cta_Deudor.get() == 0 || !account(PRO.Id_Alias_Cta_Deudor.get(), found))
      continue;
    line(found, item->Imp_Gravado, Decimal(), {}, true);
    remainder = remainder - item->Imp_Gravado;
  }
  if (c_.failed || client.Id_Concepto.get() == 0 || remainder.isZero())
    return;
  dictionary::CON.Id_Concepto = client.Id_Concepto.get();
  // A concept that cannot be read or has no account drops the remainder without an error here; the
  // balance check in addJournal is what can reveal it.
  if (data::FileManager::of(dictionary::CONCEPTOS).tryFetch(dictionary::CON.PORID) != data::ErrorCode::NoError ||
      dictionary::CON.Id_Cta_Contable.get() == 0)
    return;
  if (account(dictionary::CON.Id_Cta_Contable.get(), found))
    line(found, remainder, Decimal(), {}, false);
}

void BillingCloser::debitLinesPerProduct() {
  Account found;
  for (const BillingItem* item : c_.set.itemsOf(c_.voucher.Id_Trans)) {
    if (!readProduct(item->Id_Producto, "Error al leer el producto para el asiento en el debe. Producto: "))
      return;
    // Debits the final amount, VAT included, so no remainder has to be placed afterwards as in
    // debitLines.
    if (account(PRO.Id_Alias_Cta_Deudor_Prod.get(), found))
      line(found, item->Imp_Final, Decimal(), {}, true);
  }
}

void BillingCloser::vatLines() {
  if (c_.failed)
    return;
  const BillingVoucher& v = c_.voucher;
  const Decimal total = v.Imp_Iva + v.Imp_Iva2 + v.Imp_Iva3;
  trace("importe iva " + total.toText(2));
  Account found;
  // A total of zero also goes rate by rate, since the columns can cancel out, as 21.00 and -21.00
  // do, and each still needs its line.
  if (total.isZero() || c_.params.desgIvaDebFiscal != 0) {
    const std::pair<const Decimal*, const std::string*> rates[] = {{&v.Imp_Iva, &c_.params.ivaDebFiscalT1},
                                                                   {&v.Imp_Iva2, &c_.params.ivaDebFiscalT2},
                                                                   {&v.Imp_Iva3, &c_.params.ivaDebFiscalT3}};
    for (const auto& [amount, alias] : rates) {
      // The aliases are text parameters, and blank or "0" means none is set. VAT left out this way
      // is taken up by the balancing line as far as debits exceed credits.
      if (amount->isZero() || alias->empty() || *alias == "0")
        continue;
      if (account(runtime::Value(*alias).toLong(), found))
        line(found, Decimal(), *amount * v.Cotizacion, {}, false);
    }
    return;
  }
  const std::string& alias = c_.params.ivaDebitoFiscal;
  if (!alias.empty() && alias != "0" && account(runtime::Value(alias).toLong(), found))
    line(found, Decimal(), total, {}, false);
}

void BillingCloser::salesLines() {
  if (c_.failed)
    return;
  trace("Agregando asiento de lo productos trans: " + std::to_string(c_.voucher.Id_Trans));
  const runtime::YearMonthDay voucherMonth = runtime::ymdFromDate(c_.voucher.Fecha_D);
  Account found;
  for (const BillingItem* item : c_.set.itemsOf(c_.voucher.Id_Trans)) {
    if (!readProduct(item->Id_Producto, "Error al leer el producto para el asiento. Producto: "))
      return;
    // Such an item gets no sales line, even if it has an alias for later months; its net amount is
    // left to the balancing line.
    if (PRO.Id_Alias_Cta_Cont.get() == 0)
      continue;
    runtime::Long alias = PRO.Id_Alias_Cta_Cont.get();
    const runtime::YearMonthDay itemMonth = runtime::ymdFromDate(item->Fecha_QA_D);
    // Months are compared as one running number, so the turn of the year counts: December 2023 is
    // 24288 and January 2024 is 24289, hence later. An item of the voucher's own month or an
    // earlier one keeps the normal sales account.
    const bool later = itemMonth.year * 12 + itemMonth.month > voucherMonth.year * 12 + voucherMonth.month;
    if (later && PRO.Id_Alias_Cta_Cont_Adel.get() != 0)
      alias = PRO.Id_Alias_Cta_Cont_Adel.get();
    // Passing the product's centre makes line() record it even on accounts that do not require
    // one; the debit lines pass none.
    if (account(alias, found))
      line(found, Decimal(), item->Imp_Gravado, clipped(PRO.Id_Centro_Costo.get()), true);
    if (c_.failed)
      return;
  }
}

void BillingCloser::balancingLine() {
  if (c_.failed)
    return;
  const runtime::Long sales = c_.params.ctaContVentas;
  // The parameter and its account are checked before the sums are compared, so a missing sales
  // account fails even an entry that already balances.
  if (sales == 0) {
    c_.fail("Error al agregar en la cola asientos. Debe configurar el parametro, codigo: Cta_Cont_Ventas.: 0");
    return;
  }
  Account found;
  if (!account(sales, found)) {
    c_.fail("Error al agregar en la cola asientos. el parametro Cta_Cont_Ventas tiene una cuenta inválida.0");
    return;
  }
  if (credits_ < debits_)
    line(found, Decimal(), debits_ - credits_, {}, false);
}

}  // namespace kantova::contracts
