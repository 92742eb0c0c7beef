#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

// The data library's stock figures of a product, added up from the product's
// stock movements (PRODUCTOS_STOCK_MOV: "S" stock in and out, "P" pending
// sales orders, "O" purchase orders). Dates are the runtime's day numbers;
// a movement counts on its own day. Each figure is one bound, grouped query
// on the calling thread's connection and comes back as an exact decimal.
// A product without movements has 0. When the database refuses the query
// the figure is 0 and the engine's text is left in lastStockError(), so a
// list of products still shows; it is empty after every query that ran.
namespace kantova::data {

/// `PRODUC:STOCK`: the product's stock at `date`, every depot together.
runtime::Decimal PRODUC_STOCK(std::string_view product, runtime::Long date);
/// `PRODUC:STOCK_PEDIDO_PEND`: the quantity on pending sales orders at `date`.
runtime::Decimal PRODUC_STOCK_PEDIDO_PEND(std::string_view product, runtime::Long date);
/// `PRODUC:STOCK_OCOMP`: the quantity on purchase orders dated from `first`
/// to `last`, both included.
runtime::Decimal PRODUC_STOCK_OCOMP(std::string_view product, runtime::Long first, runtime::Long last);
/// `PRODUC:STOCK:DEPOSITO`: the product's stock at `date` in the physical
/// depot `depot`, and in its location `location` when that is not empty.
runtime::Decimal PRODUC_STOCK_DEPOSITO(std::string_view product, runtime::Long date, std::string_view depot,
                                       std::string_view location);
/// `PRODUC:STOCK:PEDIDO:DEPOSITO`: the pending sales orders at `date` of that
/// depot (and location).
runtime::Decimal PRODUC_STOCK_PEDIDO_DEPOSITO(std::string_view product, runtime::Long date, std::string_view depot,
                                              std::string_view location);

/// The engine's text of the last stock query of this thread that failed.
std::string lastStockError();

}  // namespace kantova::data
