/*
 * Works out the net, VAT and final amounts of one voucher line and sums such lines per VAT rate.
 * Both line functions round the net and the final amount separately and take the VAT as their
 * difference, so net plus VAT gives the final amount to the cent. VoucherAmounts::add then takes
 * the net and VAT of a line and rebuilds the voucher total.
 */
#include "contracts/billing/BillingAmounts.h"

namespace kantova::contracts {

namespace {

using runtime::Decimal;

constexpr int kPricePlaces = 5;
constexpr int kAmountPlaces = 2;
const Decimal kHundred{100};

}  // namespace

Decimal roundWithStep(const Decimal& value, const Decimal& step) {
  if (step.isZero())
    return value;
  // The sign of the step does not matter. With 12.37 and a step of 0.05 the quotient 247.4 becomes
  // 247, which gives 12.35.
  const Decimal magnitude = step.abs();
  return value.divide(magnitude, 0) * magnitude;
}

LineAmounts lineAmounts(const Decimal& price, const Decimal& quantity, const Decimal& rate, const Decimal& step) {
  LineAmounts line;
  line.porcIva = rate;
  if (!rate.isZero()) {
    line.precioGrav = price.rounded(kPricePlaces);
    line.impGravado = (price * quantity).rounded(kAmountPlaces);
    line.impFinal = ((rate.divide(kHundred) + 1) * line.precioGrav * quantity).rounded(kAmountPlaces);
  } else {
    const Decimal rounded = roundWithStep(price, step);
    line.precioGrav = rounded.rounded(kPricePlaces);
    line.impGravado = (rounded * quantity).rounded(kAmountPlaces);
    line.impFinal = line.impGravado;
  }
  line.impIva = line.impFinal - line.impGravado;
  return line;
}

LineAmounts bonusAmounts(const Decimal& bonus, const Decimal& rate) {
  LineAmounts line;
  line.porcIva = rate;
  if (!rate.isZero()) {
    // A bonus of -121 at 21 % is divided by 1.21: net -100.00, VAT -21.00.
    line.precioGrav = bonus.divide(rate.divide(kHundred) + 1, kPricePlaces);
    line.impGravado = line.precioGrav.rounded(kAmountPlaces);
  } else {
    line.precioGrav = bonus.rounded(kPricePlaces);
    line.impGravado = bonus.rounded(kAmountPlaces);
  }
  line.impFinal = bonus.rounded(kAmountPlaces);
  line.impIva = line.impFinal - line.impGravado;
  return line;
}

Decimal roundingDifference(const Decimal& total, const Decimal& step) {
  return (roundWithStep(total, step) - total).rounded(kAmountPlaces);
}

std::string VoucherAmounts::add(std::string_view product, const Decimal& rate, const Decimal& gravado,
                                const Decimal& iva) {
  if (rate == porcIva) {
    impGravado = impGravado + gravado;
    impIva = impIva + iva;
  } else if (rate == porcIva2) {
    impGravado2 = impGravado2 + gravado;
    impIva2 = impIva2 + iva;
  } else if (rate == porcIva3) {
    impGravado3 = impGravado3 + gravado;
    impIva3 = impIva3 + iva;
  } else if (rate.isZero()) {
    // The VAT is not added here: at rate 0 both line functions make net and final equal, so it is
    // zero.
    impExento = impExento + gravado;
  } else {
    return "El producto " + std::string(product) + " tiene la tasa de IVA " + rate.normalized().toText() +
           " %, que no es ninguna de las tasas del comprobante.";
  }
  // Reached only by accepted lines, so a refused one leaves the total untouched.
  impTotal = impNoGravado + impGravado + impGravado2 + impGravado3 + impExento + impIva + impIva2 + impIva3;
  return {};
}

}  // namespace kantova::contracts
