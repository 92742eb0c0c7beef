// BillingLoader's item sources: the unpaid voucher billed again, the
// delivery notes, the contracts of referred clients, the surcharge, the
// contract type's products and the contract's billable items.

#include "contracts/billing/BillingLoaderSupport.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingRules.h"
#include "contracts/billing/ContractLock.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using namespace loader;

// The surcharge line's number is the line counter plus this offset.
constexpr runtime::Long kSurchargeLine = 120;

}  // namespace

// The items of the last earlier voucher the search found unpaid, billed
// again. A stored line's net, VAT and final amounts are carried together,
// so the line still adds up whatever its quantity.
void BillingLoader::addRebilledItems() {
  // A rebilled of 0 means that there is no voucher to copy; after an earlier failure no more lines
  // are added.
  if (c_.failed || c_.rebilled == 0)
    return;
  c_.status("Agregando Items de Facturas a Refact. ...");
  // The rows are gathered here until the result is used up, and only then are products read and
  // lines appended, so the second loop never works while data::SQL is still being walked.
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
    item.Id_Producto = loader::clipped(data::SQL.COL(1));
    item.Descripcion_Producto = loader::clipped(data::SQL.COL(2));
    item.Cantidad = decimalOf(data::SQL.COL(3));
    item.Precio_Grav = decimalOf(data::SQL.COL(4));
    // The statement reads no separate list price, so the stored net price serves for both.
    item.Precio = item.Precio_Grav;
    item.Imp_Gravado = decimalOf(data::SQL.COL(5));
    item.Imp_Iva = decimalOf(data::SQL.COL(6));
    item.Imp_Final = decimalOf(data::SQL.COL(7));
    item.Porc_Iva = decimalOf(data::SQL.COL(8));
    item.Fecha_QA_D = loader::dateOf(data::SQL.COL(9));
    item.Fecha_Venc_D = loader::dateOf(data::SQL.COL(10));
    item.Observacion = loader::clipped(data::SQL.COL(11));
    item.Bonif = decimalOf(data::SQL.COL(12));
    item.Id_Cliente = runtime::Value(data::SQL.COL(13)).toLong();
    // The lot is the one of this run, not one taken from the stored voucher.
    item.Lote = c_.in.lote;
    stored.push_back(std::move(item));
  }
  for (BillingItem& item : stored) {
    // When each product gets its own voucher, it is opened before the product is read, so that the
    // line below falls into it.
    if (perProduct_)
      startVoucher();
    Product product;
    // Only the payment condition is taken from the product. Description, VAT rate and amounts stay
    // as stored, so a rate changed since then does not alter the line.
    if (!readProduct(item.Id_Producto, "Error al leer el producto ", product))
      return;
    item.Id_Cond_Pago = product.condition;
    // The second argument tells whether the line counts for the bonus: addContractItems passes
    // !row.noBonus in the same place.
    append(std::move(item), true, nextLineNumber());
    closeProductVoucher();
  }
}

// The client's delivery notes of the period whose items exceed what the
// contract includes; each note is listed once, to be settled at the end.
void BillingLoader::addDeliveryNotes() {
  if (c_.failed || CONTIP.Flag_Remitos.get() == 0)
    return;
  c_.status("Agregando Items de los Remitos ...");
  // Both statements below share this condition, so the notes to settle and the quantities to bill
  // come from the same selection. Its markers must keep the order of the values: client, first
  // day, upper limit, then the type.
  std::string where =
      " AND T.Compromete_Remitos IN (1,-1)  AND C.Id_Estado_Cbte = 1 AND C.Id_Cliente = ? AND C.Fecha >= ? AND "
      "C.Fecha < ?";
  // The limit is the day after remHasta, compared with "<", so the whole last day counts: up to
  // the 31st, a note stamped at 18:00 on the 31st is still taken.
  data::BoundValues values{data::BoundValue(CONT.Id_Cliente.get()), data::BoundValue::date(c_.in.remDesde),
                           data::BoundValue::date(runtime::addDays(c_.in.remHasta, 1))};
  const std::string noteType = loader::clipped(CONTIP.Id_Tipo_Cbte_Remito.get());
  // The note type is optional; without one, the notes of all types that pass the condition are
  // taken.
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
    // addReferencedClients runs this method again for each contract, and two contracts of one
    // client select the same notes, hence the search before adding.
    if (std::find(c_.deliveryNotes.begin(), c_.deliveryNotes.end(), id) == c_.deliveryNotes.end())
      c_.deliveryNotes.push_back(id);
  }
  struct Group {
    std::string code, description;
    Decimal taxed, exempt, quantity;
  };
  std::vector<Group> groups;
  // Prices and VAT rate are part of the grouping, so a product delivered at two prices gives two
  // groups. The rate in column 5 is not kept: the line takes its rate from readProduct.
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
    groups.push_back({loader::clipped(data::SQL.COL(1)), loader::clipped(data::SQL.COL(2)), decimalOf(data::SQL.COL(3)),
                      decimalOf(data::SQL.COL(4)), decimalOf(data::SQL.COL(6))});
  for (const Group& group : groups) {
    if (c_.failed)
      return;
    if (perProduct_)
      startVoucher();
    Product product;
    if (!readProduct(group.code, "Error al leer el producto al procesar remitos ", product))
      return;
    // Text that is not a number becomes 0, and an included quantity of 0 bills the whole group.
    // This read uses data::SQL too, which is why the groups were collected beforehand.
    const Decimal included = decimalOf(data::SQL.FETCH(
        "SELECT Cant_Includ FROM Contratos_Prod WHERE Id_Contrato = ? AND Id_Producto = ?",
        {data::BoundValue(CONT.Id_Contrato.get()), data::BoundValue(group.code)}));
    // With 10 included, a group of 12 bills 2 and is marked as additional below, while a group of
    // 10 bills nothing.
    const std::optional<Decimal> quantity = billing::deliveryNoteQuantity(group.quantity, included);
    if (!quantity)
      continue;
    BillingItem item = newItem(product, *quantity);
    item.Descripcion_Producto = group.description;
    if (!included.isZero())
      item.Observacion = "Adicionales a lo Contratado.";
    // The note's own price goes first, taxed before exempt. The price list is asked only when both
    // are 0, and only then can a price failure end the method.
    Decimal price = !group.taxed.isZero() ? group.taxed : group.exempt;
    if (price.isZero() && !listPrice(product, price))
      return;
    priceLine(item, product, price);
    // Precio_Grav is filled by priceLine, so this copy has to come after it.
    item.Precio = item.Precio_Grav;
    append(std::move(item), true, nextLineNumber());
    closeProductVoucher();
  }
}

// The contracts of the same type of the active clients that refer to the
// contract's client, in force at the voucher date and not collected up to
// it, billed into the same voucher; each adds a line to its observation.
void BillingLoader::addReferencedClients() {
  if (c_.failed || CONTIP.Flag_Cli_Ref.get() == 0)
    return;
  // CONT is the shared record from which the other sources take the contract. The loop overwrites
  // it, so the main contract is kept here and put back at the end.
  dictionary::ContratosRecord saved{dictionary::CONTRATOS};
  saved.assign(CONT);
  std::vector<runtime::Long> included;
  // The start is compared with the day after the voucher date, so a contract that starts that very
  // day is included. One collected up to exactly the voucher date is not, because Fecha_Cob_Hasta
  // must be earlier or null.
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
  // The whole list is read first, because the sources called in the loop execute their own
  // statements on the same data::SQL.
  while (data::SQL.NEXT() == 0)
    included.push_back(runtime::Value(data::SQL.COL(1)).toLong());
  for (const runtime::Long contract : included) {
    // The loop is left with break, never with return, so that the main contract and its client are
    // restored below after a failure too.
    if (c_.failed)
      break;
    // Each contract billed into this voucher is this desk's too, before its
    // products are checked, so that a desk billing it alone waits.
    if (std::string refused = ContractLock::take(contract); !refused.empty()) {
      c_.fail(refused);
      break;
    }
    CONT.Id_Contrato = contract;
    if (!fetch(dictionary::CONTRATOS, CONT.PORID)) {
      c_.fail("Error al leer contratos 2, contrato: " + std::to_string(contract) + fileFailure(dictionary::CONTRATOS));
      break;
    }
    CLI.Id_Cliente = CONT.Id_Cliente.get();
    fetch(clients::CLIENTES, CLI.PORID);
    // The amount subject to bonus starts again from 0, so that what earlier contracts added does
    // not enter this one's bonus items.
    c_.importeABonif = Decimal();
    // addTypeProducts sets this when a product was already billed for the month. The contract's
    // remaining sources are then skipped, but that is no failure and the loop goes on to the next
    // contract.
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
    // The line break goes only between entries, so an empty observation does not begin with a
    // blank line.
    c_.voucher.Observacion +=
        (c_.voucher.Observacion.empty() ? "" : "\r\n") + std::string("Incluye Cliente:") +
        std::to_string(CONT.Id_Cliente.get());
  }
  // Only the contract was saved; the client is read again by the restored contract's key.
  CONT.assign(saved);
  CLI.Id_Cliente = CONT.Id_Cliente.get();
  fetch(clients::CLIENTES, CLI.PORID);
}

// The surcharge product, priced by its formula when it has one, else by its
// own price.
void BillingLoader::addSurcharge() {
  // Without a surcharge product in the parameters there is no surcharge.
  if (c_.failed || c_.params.contProdRec.empty())
    return;
  c_.status("Agregando Items de Recargo ...");
  if (perProduct_)
    startVoucher();
  Product product;
  if (!readProduct(c_.params.contProdRec, "Error al leer el producto ", product, kRateFailureNoFullStop))
    return;
  // These fields belong to the record that readProduct has just loaded, so the product must be
  // read first. A formula replaces the price even when it fails to evaluate, and the price is then
  // 0.
  Decimal price = PRO.Precio_Gravado.get();
  if (PRO.Flag_Precio_For.get() != 0) {
    const runtime::ExprResult result = runtime::Expression::evaluate(loader::clipped(PRO.Precio_Formula.get()));
    price = result.ok() ? result.value.toDecimal() : Decimal();
  }
  BillingItem item = newItem(product, Decimal(1));
  priceLine(item, product, price);
  item.Precio = item.Precio_Grav;
  append(std::move(item), true, nextLineNumber(kSurchargeLine));
  closeProductVoucher();
}

// Bills the products configured for the contract's type, each at its list price passed through the
// contract's split. `stop` is set only when a product was already billed for the month; products
// appended before that one stay. Failures are told by c_.failed and leave `stop` as it was.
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
    rows.emplace_back(loader::clipped(data::SQL.COL(1)), decimalOf(data::SQL.COL(2)));
  for (auto& [code, quantity] : rows) {
    // A row without a product code is passed over and does not end the run.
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
    // split works on the price that listPrice leaves in the variable, so the order matters; either
    // failure ends the method with the message already recorded.
    if (!listPrice(product, price) || !split(product, price))
      return;
    BillingItem item = newItem(product, quantity.isZero() ? Decimal(1) : quantity);
    // Precio keeps the price before the bonus, to 5 decimals; priceLine starts from the unrounded
    // price and takes the bonus off itself.
    item.Precio = price.rounded(5);
    priceLine(item, product, price);
    append(std::move(item), true, nextLineNumber());
    closeProductVoucher();
  }
}

// Bills the contract's own rows marked as billable, in their Item order. A price comes from the
// row's formula, else its fixed price, else the list; it is then split, reduced by the bonus and
// divided by the instalments. A product already billed, or with no instalments left, is passed
// over, while a failed read ends the method.
void BillingLoader::addContractItems() {
  if (c_.failed)
    return;
  c_.status("Agregando Items del Contrato ...");
  struct Row {
    std::string code, formula, observation;
    Decimal quantity, price;
    // 0 leaves the price undivided; above 1 the instalments already billed are counted as well.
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
  // The cells follow the order of Row's fields, not of the SELECT: the formula is column 4 and the
  // observation column 6.
  while (data::SQL.NEXT() == 0)
    rows.push_back({loader::clipped(data::SQL.COL(1)), loader::clipped(data::SQL.COL(4)),
                    loader::clipped(data::SQL.COL(6)), decimalOf(data::SQL.COL(2)), decimalOf(data::SQL.COL(3)),
                    runtime::Value(data::SQL.COL(5)).toLong(), runtime::Value(data::SQL.COL(7)).toLong() == 1});

  for (const Row& row : rows) {
    if (c_.failed)
      return;
    std::string suffix;
    if (row.instalments > 1) {
      // Counts the product's lines on this contract's vouchers, leaving out those in state 0 or 3.
      // When re-billing, only numbered vouchers dated before this one count, so the instalment
      // being redone is not taken as billed.
      std::string statement =
          "SELECT COUNT(*) FROM Cbtes_Items I,Cbtes C WHERE C.Id_Trans = I.Id_trans AND C.Id_Contrato = ? "
          "AND C.Id_Estado_Cbte <> 3 AND C.Id_Estado_Cbte <> 0";
      data::BoundValues values{data::BoundValue(CONT.Id_Contrato.get())};
      if (c_.in.refacturar) {
        statement += " AND C.Comprobante_Nro <> 0 AND C.Fecha < ?";
        values.push_back(data::BoundValue::date(c_.in.fechaCbte));
      }
      // This condition is added last so that its marker matches the last value, with or without
      // the re-billing date.
      statement += " AND I.Id_Producto = ?";
      values.push_back(data::BoundValue(row.code));
      const runtime::Long billed = runtime::Value(data::SQL.FETCH(statement, values)).toLong();
      const std::optional<std::string> each = billing::instalmentSuffix(billed, row.instalments);
      // With 12 instalments and 2 billed the suffix is " - Cuota 3 de 12"; with 12 billed the user
      // is told and the remaining rows go on.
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
    // A row without bonus gets 0 percent here and is also kept out of the bonus base by the flag
    // given to append.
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
    // The split applies whichever way the price was found, formula included.
    if (!split(product, price))
      return;
    // Precio is set before the bonus and the division: for 1200 with a 10 percent bonus and 12
    // instalments it stays 1200, while the amounts are worked out from 1080 / 12 = 90.
    item.Precio = price.rounded(5);
    price = afterBonus(price, item.Bonif);
    if (row.instalments != 0)
      price = price.divide(Decimal(row.instalments), 5);
    item.Fecha_Venc_D = billing::lastOfMonth(item.Fecha_QA_D);
    // For these products the quantity is a number of months, including one just taken from the
    // price list's instalments.
    const runtime::Long months = item.Cantidad.toInt64();
    if (product.splitsMonths && months > 1) {
      // The item is counted once; each month row is numbered by the rows
      // listed so far plus the counter.
      nextLineNumber();
      for (const auto& [first, last] : billing::monthRows(item.Fecha_QA_D, months)) {
        BillingItem month = item;
        month.Fecha_QA_D = first;
        month.Fecha_Venc_D = last;
        // Each month is a line of one unit at the full unit price: 3 months at 100 give three
        // lines of 100 net, not one of 300. The description goes without the instalment suffix,
        // and 0 is passed in place of loteDescRedon.
        month.Cantidad = Decimal(1);
        month.Descripcion_Producto = product.description;
        setAmounts(month, lineAmounts(price, Decimal(1), product.rate, Decimal()));
        month.Precio = month.Precio_Grav;
        append(std::move(month), !row.noBonus,
               static_cast<runtime::Long>(c_.set.items.size()) + c_.itemsNro);
      }
    } else {
      setAmounts(item, lineAmounts(price, item.Cantidad, product.rate, c_.params.loteDescRedon));
      append(std::move(item), !row.noBonus, nextLineNumber());
    }
    closeProductVoucher();
  }
}

}  // namespace kantova::contracts
