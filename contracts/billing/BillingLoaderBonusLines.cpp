// BillingLoader's bonus and rounding lines: the bonus items of a
// percentage or an amount, and the item that rounds the voucher's total.

#include "contracts/billing/BillingLoaderSupport.h"

#include "contracts/billing/BillingContext.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/SQLODBCClass.h"

namespace kantova::contracts {

namespace {

using namespace loader;

// The offsets of the bonus lines' numbers over the line counter.
constexpr runtime::Long kBonusProductAmountLine = 100;
constexpr runtime::Long kPercentageBonusLine = 110;
constexpr runtime::Long kContractAmountBonusLine = 210;

}  // namespace

void BillingLoader::addBonusItem(const std::string& code, const Decimal& bonus, const Decimal& bonif,
                                 runtime::Long offset) {
  // A zero bonus leaves before a number is drawn, so it neither adds a line nor advances the line
  // counter.
  if (c_.failed || bonus.isZero())
    return;
  Product product;
  if (!readProduct(code, "Error al leer el producto ", product, kRateFailureNoFullStop))
    return;
  BillingItem item = newItem(product, Decimal(1));
  // Replaces the contract's percentage that newItem copied in.
  item.Bonif = bonif;
  setAmounts(item, bonusAmounts(bonus, product.rate));
  item.Precio = item.Precio_Grav;
  // Passing false keeps the bonus out of importeABonif, the base of the percentage bonus. With the
  // counter at 4 and an offset of 110, the line asks for number 115.
  append(std::move(item), false, nextLineNumber(offset));
}

// The percentage bonus item (with a bonus product) and the contract-amount
// bonus item (without one).
void BillingLoader::addBonusItems() {
  if (c_.failed)
    return;
  const std::string& bonusProduct = c_.params.loteBonifProd;
  if (!c_.porcBonif.isZero() && !bonusProduct.empty()) {
    // A base of 1000 at 10 percent gives 100 before the step rounding; the amount is negated on
    // the next line.
    const Decimal base = roundWithStep(c_.importeABonif * c_.porcBonif.divide(kBillingLoaderHundred), c_.params.loteDescRedon);
    // load() has already moved the percentage into porcBonif and zeroed the contract's field, so
    // the line carries a Bonif of 0.
    addBonusItem(bonusProduct, -base, CONT.Porc_Bonif.get(), kPercentageBonusLine);
  }
  // With a bonus product, load() has zeroed this field and addAmountBonusItem bills the amount
  // instead, so a contract never gets both lines.
  if (!CONT.Imp_Bonif.get().isZero() && bonusProduct.empty()) {
    const std::string first = loader::clipped(data::SQL.FETCH(
        "SELECT TOP 1 Id_Producto FROM Contratos_Prod WHERE Id_Contrato = ? ORDER BY Item",
        {data::BoundValue(CONT.Id_Contrato.get())}));
    if (first.empty()) {
      c_.fail("Error al leer el producto  - el contrato no tiene items.");
      return;
    }
    addBonusItem(first, -CONT.Imp_Bonif.get(), Decimal(), kContractAmountBonusLine);
  }
}

void BillingLoader::addAmountBonusItem() {
  if (c_.failed || c_.impBonif.isZero() || c_.params.loteBonifProd.empty())
    return;
  c_.status("Agregando Items de Bonificación ...");
  // Reached only when there is an amount to discount, so other contracts billed per product pass.
  if (perProduct_) {
    c_.fail("Error: No se pueden realizar descuentos por importes en contratos cuando esta configurado un cbte. "
            "por item. Contrato: " +
            std::to_string(CONT.Id_Contrato.get()));
    return;
  }
  addBonusItem(c_.params.loteBonifProd, -roundWithStep(c_.impBonif, c_.params.loteDescRedon), Decimal(),
               kBonusProductAmountLine);
}

void BillingLoader::addRoundingItem() {
  if (c_.failed || c_.params.contProdRed.empty() || perProduct_)
    return;
  // Needs the voucher's running total, so every other line must be appended first.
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
  // The difference is taken as the net amount with VAT on top: 1.00 at a rate of 21 gives 1.21
  // final and 0.21 VAT. Deriving the VAT by subtraction keeps net plus VAT equal to the rounded
  // final amount.
  item.Imp_Final =
      product.rate.isZero() ? difference : ((product.rate.divide(kBillingLoaderHundred) + 1) * difference).rounded(2);
  item.Imp_Iva = item.Imp_Final - item.Imp_Gravado;
  item.Precio = item.Precio_Grav;
  append(std::move(item), false, nextLineNumber());
}

}  // namespace kantova::contracts
