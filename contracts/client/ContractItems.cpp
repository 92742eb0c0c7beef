/*
 * Gathers the lines a contract bills into one list and completes them for pricing by
 * priceContractItems. read takes the id from the contract buffer, fetches the contract's client,
 * price list and type, and has readLines append first the contract's own items, then its type's
 * products. A last pass adds descriptions and list prices. The statements share data::SQL, so what
 * one returns is copied out before the next runs.
 */
#include "contracts/client/ContractItems.h"

#include <string>

#include "dictionary/contracts/ContratosRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/ProductPrice.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using dictionary::CONT;

// The contract's own items and its type's products, each with its
// product's VAT rate; the product and the rate are outer joins, so an item
// whose product was removed is still listed (at no VAT).
constexpr const char* kOwnItems =
    "SELECT I.Id_Producto, I.Precio, I.Cantidad, I.Flag_Facturable, T.Porc1, I.Precio_Formula, I.Cant_Cuotas "
    "FROM CONTRATOS_PROD I "
    "LEFT JOIN PRODUCTOS P ON P.Id_Producto = I.Id_Producto LEFT JOIN PRODUCTOS_TASAIVA T ON T.Id_Iva = P.Id_Iva "
    "WHERE I.Id_Contrato = ? ORDER BY I.Item";
// Gives the same seven columns in the same order as kOwnItems, so that readLines serves both. The
// constants stand for what a type's product does not have: price 0 sends it to the price list, 1
// includes it, and it has no formula or instalments.
constexpr const char* kTypeProducts =
    "SELECT I.Id_Producto, 0, I.Cantidad, 1, T.Porc1, '', 0 FROM CONTRATOS_TIPOS_PROD I "
    "LEFT JOIN PRODUCTOS P ON P.Id_Producto = I.Id_Producto LEFT JOIN PRODUCTOS_TASAIVA T ON T.Id_Iva = P.Id_Iva "
    "WHERE I.Id_Tipo_Con = ? AND I.Id_Producto <> ''";

// Text that does not parse counts as 0, which for a price means that none was typed.
runtime::Decimal decimalOf(const std::string& text) {
  return runtime::Decimal::parse(runtime::trim(text)).value_or(runtime::Decimal());
}

void readLines(const char* statement, runtime::Long key, std::vector<ContractItemLine>& lines) {
  if (data::SQL.EXEC(statement, {data::BoundValue(key)}) != 0) {
    // The lines read so far stay as they are, and the caller goes on with the other table.
    data::showEngineFailure("Error al leer los items del contrato.", data::SQL.errorText());
    return;
  }
  while (data::SQL.NEXT() == 0) {
    ContractItemLine line;
    line.product = std::string(runtime::clip(data::SQL.COL(1)));
    line.typedPrice = decimalOf(data::SQL.COL(2));
    line.quantity = decimalOf(data::SQL.COL(3));
    line.included = runtime::Value(data::SQL.COL(4)).toLong() != 0;
    line.vatRate = decimalOf(data::SQL.COL(5));
    line.formula = std::string(runtime::clip(data::SQL.COL(6)));
    line.instalments = runtime::Value(data::SQL.COL(7)).toLong();
    lines.push_back(std::move(line));
  }
}

}  // namespace

std::vector<ContractItemLine> ContractItems::read() {
  std::vector<ContractItemLine> lines;
  const runtime::Long id = CONT.Id_Contrato.get();
  if (id == 0)
    return lines;
  if (data::SQL.EXEC("SELECT Id_Cliente, Id_Lista_Precio, Id_Tipo_Con FROM CONTRATOS WHERE Id_Contrato = ?",
                     {data::BoundValue(id)}) != 0 ||
      data::SQL.NEXT() != 0)
    return lines;
  // Copied now because readLines runs its own statements on the same data::SQL.
  const runtime::Long client = runtime::Value(data::SQL.COL(1)).toLong();
  const runtime::Long priceList = runtime::Value(data::SQL.COL(2)).toLong();
  const runtime::Long type = runtime::Value(data::SQL.COL(3)).toLong();
  readLines(kOwnItems, id, lines);
  readLines(kTypeProducts, type, lines);
  const std::string currency(runtime::clip(frame::XPARAM.Get("Moneda_Nacional").toText()));
  const runtime::Long today = runtime::today();
  for (ContractItemLine& line : lines) {
    // The description the database gives the product for this client; a
    // refused statement leaves it empty.
    if (data::XRESP2("SELECT dbo.SF_Produc_Descrip(?,?)", {data::BoundValue(line.product), data::BoundValue(client)}) ==
        0)
      line.description = std::string(runtime::clip(data::XR2.COL1.get()));
    // priceContractItems takes the list price only for an included line without a typed one, so
    // the others skip the price lookup and keep 0.
    if (!line.included || !line.typedPrice.isZero())
      continue;
    runtime::Decimal price;
    runtime::Decimal percentage;
    // The percentage is filled by the call but not used; only the price goes on.
    data::PRODUC_PRECIO(line.product, client, priceList, 0, today, currency, price, percentage);
    line.listPrice = price.rounded(4);
  }
  return lines;
}

}  // namespace kantova::contracts
