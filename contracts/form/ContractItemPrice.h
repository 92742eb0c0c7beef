#pragma once

#include <string>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// What the price of one contract item is made of: the row's own typed
/// price and formula, and its product's formula or list price.
struct ItemPriceInput {
  std::string product;
  runtime::Decimal typedPrice;   ///< The item's "Digitado"; 0 when none was typed.
  std::string itemFormula;       ///< The item's own price formula.
  bool productByFormula = false; ///< The product is priced by its formula.
  std::string productFormula;
  runtime::Long client = 0;
  runtime::Long priceList = 0;
  std::string currency;          ///< The national currency the list price is asked in.
  runtime::Decimal vatRate;      ///< The product's VAT percentage.
};

/// The three prices of an item; `error` holds the evaluator's text when the
/// item's formula could not be evaluated (the assigned price is then 0).
struct ItemPrice {
  runtime::Decimal product;
  runtime::Decimal assigned;
  runtime::Decimal withVat;
  std::string error;
};

/// The item's prices: the product's (its formula, evaluated with the names
/// the formula binding gives, or its price in the contract's list today),
/// then the assigned one (the typed price when not 0, else the item's
/// formula when not blank, else the product's) and that one with VAT, each
/// kept to four places as the list shows them.
ItemPrice priceContractItem(const ItemPriceInput& input);

/// The text shown when an item's formula cannot be evaluated.
std::string itemPriceErrorText(const std::string& error, const std::string& formula);

}  // namespace kantova::contracts
