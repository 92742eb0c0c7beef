#pragma once

#include <string>
#include <vector>

#include "platform/data/lib/BoundStatement.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

/// What one price-list row of the contract price query is computed from.
struct PriceInputs {
  runtime::Decimal price;     ///< PROLPI:Precio, in the list's currency.
  std::string currency;       ///< PROLPI:Id_Moneda.
  std::string national;       ///< The national currency's code.
  runtime::Decimal rate;      ///< VMON:Cotizacion of the list's currency; 0 when it is missing.
  runtime::Short instalments = 0;  ///< PROLP:Cant_Cuotas.
  runtime::Decimal bonus;     ///< Loc:Bonif_Factura, a percentage.
  bool withVat = false;       ///< Loc:Incluir_Iva_Precios.
  runtime::Decimal vatRate;   ///< PIVA:Porc1 of the product, a percentage.
};

/// The row as the list shows it.
struct PriceRow {
  runtime::Short instalments = 1;  ///< "Cant Cuotas": 0 shows as 1.
  runtime::Decimal inPesos;        ///< " en $" (Loc:Precio1), 3 decimals.
  runtime::Decimal bonified;       ///< "en $  Bonif" (Loc:Pcio_SIva_Bonif), 4 decimals.
  runtime::Decimal shownPrice;     ///< "Unit.Mon.Orig": the list's price, with VAT when asked.
};

/// The price of a row: converted to the national currency when the list's
/// currency differs, times the instalments, less the bonus, and with VAT on
/// all three amounts when asked. Each amount is rounded to its own places,
/// half away from zero.
PriceRow priceRow(const PriceInputs& in);

/// Whether the user may use a price list: user -1 and any flag other than 0
/// or 1 always; flag 1 only with a row for (list, user) in
/// PROD_LISTAS_PRECIOS_USUARIOS; flag 0 only without one.
bool priceListPermitted(runtime::Long user, runtime::Byte flag, bool userRow);

/// The products list's condition: its SQL with a "?" for each value, which
/// is what reaches the list, and the line the trace shows (traceText()). The
/// typed description, the presentation and the business unit are bound,
/// never spliced.
using ProductCondition = data::SqlCondition;

/// The products condition for the sort tab (1 to 6), the family of tab 5,
/// the presentation of tab 6, the typed description and the working unit.
ProductCondition productCondition(int tab, runtime::Long family, const std::string& presentation,
                                  const std::string& typed, const std::string& unit);

}  // namespace kantova::contracts
