/*
 * Works out the three prices of one contract item from plain values, without touching the form or
 * its records. The product's price is found first, because the assigned price falls back on it,
 * and the price with VAT is built on the assigned one.
 */
#include "contracts/form/ContractItemPrice.h"

#include <exception>

#include "platform/data/lib/ProductPrice.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

constexpr int kPlaces = 4;

struct Evaluated {
  runtime::Decimal value;
  std::string error;
};

// A formula's result as a number; an evaluation that fails gives the
// evaluator's empty result, 0, and its text.
Evaluated evaluate(const std::string& formula) {
  const runtime::ExprResult result = runtime::Expression::evaluate(runtime::clip(formula));
  if (!result.ok())
    return {runtime::Decimal(), result.error.text()};
  // A formula can evaluate well and still give something that is no number; the conversion's
  // exception then becomes an error text like any other.
  try {
    return {result.value.toDecimal().rounded(kPlaces), {}};
  } catch (const std::exception& failure) {
    return {runtime::Decimal(), failure.what()};
  }
}

}  // namespace

ItemPrice priceContractItem(const ItemPriceInput& input) {
  ItemPrice price;
  if (input.productByFormula) {
    // Only the value is taken here: a product formula that fails prices the product at 0 and
    // leaves `error` empty.
    price.product = evaluate(input.productFormula).value;
  } else {
    runtime::Decimal listed;
    runtime::Decimal percentage;
    data::PRODUC_PRECIO(runtime::clip(input.product), input.client, input.priceList, 0, runtime::today(),
                        input.currency, listed, percentage);
    price.product = listed.rounded(kPlaces);
  }
  if (!input.typedPrice.isZero()) {
    price.assigned = input.typedPrice.rounded(kPlaces);
  } else if (!runtime::clip(input.itemFormula).empty()) {
    Evaluated evaluated = evaluate(input.itemFormula);
    price.assigned = evaluated.value;
    price.error = std::move(evaluated.error);
  } else {
    price.assigned = price.product;
  }
  // With an assigned price of 33.3333 and a rate of 21, the factor is 1.21 and 40.333293 is kept
  // as 40.3333.
  price.withVat = (price.assigned * (runtime::Decimal(1) + input.vatRate.divide(runtime::Decimal(100), 8))).rounded(kPlaces);
  return price;
}

std::string itemPriceErrorText(const std::string& error, const std::string& formula) {
  return "Ocurrió un error al calcular la el precio.|" + error + "||" + std::string(runtime::clip(formula));
}

}  // namespace kantova::contracts
