#pragma once

#include <string_view>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// `PRODUC:PRECIO`: the price of `product` in the price list `priceList` on
/// the day `date` (the runtime's day number) in the currency `currency`, for
/// the client `client`, written into `price`. The price is the list's item
/// for the product in force on that day (an item without dates is always in
/// force). 0, with the price 0, when the list has no such item; non-zero,
/// with the price 0, when the price could not be read (the database refused
/// the query, or the item is in another currency, which this library does
/// not convert), so that a caller can tell a free product from a failure.
/// Prices do not depend on the client, and the percentage is given back
/// unchanged: no price rule here changes a bonus. `reserved` and `flag` are
/// taken as the callers pass them and do not change the answer.
runtime::Byte PRODUC_PRECIO(std::string_view product, runtime::Long client, runtime::Long priceList,
                            runtime::Long reserved, runtime::Long date, std::string_view currency,
                            runtime::Decimal& price, runtime::Decimal& percentage, runtime::Byte flag = 0);

}  // namespace kantova::data
