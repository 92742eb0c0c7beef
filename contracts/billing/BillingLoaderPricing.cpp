// BillingLoader's pricing: the product of an item with its VAT rate, whether
// the month was billed already, the list price and the contract's split.

#include "contracts/billing/BillingLoaderSupport.h"

#include <optional>

#include "contracts/billing/BillingContext.h"
#include "contracts/billing/ContractPriceSplit.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/ProductPrice.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using namespace loader;

}  // namespace

bool BillingLoader::readProduct(const std::string& code, const std::string& failurePrefix, Product& product,
                                const char* rateFailure) {
  PRO.Id_Producto = code;
  if (!fetch(dictionary::PRODUCTOS, PRO.PORID)) {
    c_.fail(failurePrefix + code + fileFailure(dictionary::PRODUCTOS));
    return false;
  }
  PIVA.ID_IVA = PRO.Id_Iva.get();
  if (!fetch(company::PRODUCTOS_TASAIVA, PIVA.PORID)) {
    c_.fail(rateFailure + data::traceFileFailure("", data::FileManager::of(company::PRODUCTOS_TASAIVA)));
    return false;
  }
  product.code = code;
  product.description = loader::clipped(PRO.Descripcion_Detallada.get());
  product.rate = PIVA.PORC1.get().rounded(2);
  product.condition = PRO.Id_Cond_Pago.get();
  product.monthly = PRO.Flag_Mes.get() != 0 || PRO.Flag_Periodo.get() != 0;
  product.splitsMonths = PRO.Flag_Mes_Desglo.get() != 0;
  return true;
}

// The database tells whether the product was billed to the client for the
// month; re-billing skips the question.
bool BillingLoader::alreadyBilled(const Product& product) {
  c_.status("Revisando Items Facturados ...");
  if (c_.in.refacturar || !product.monthly)
    return false;
  const runtime::Long items = c_.in.fechaItems;
  if (data::XRESP("SELECT dbo.QF_Producto_Facturado(?,?,?,?)",
                  {data::BoundValue(CONT.Id_Cliente.get()), data::BoundValue(product.code),
                   data::BoundValue::date(items), data::BoundValue::date(items)}) != 0)
    return false;
  const runtime::Long trans = runtime::Value(runtime::trim(data::XR.COL1.get())).toLong();
  if (trans == 0)
    return false;
  const std::string text = "Producto ya facturado: " + product.code + "  Transacción:" + std::to_string(trans);
  runtime::message(text, "Error", runtime::MessageIcon::Error);
  return true;
}

bool BillingLoader::listPrice(const Product& product, Decimal& price) {
  price = Decimal();
  Decimal percentage = CONT.Porc_Bonif.get();
  // A price the library could not read must not be billed as 0: that is
  // told apart from a product the list does not price (0, no failure).
  if (data::PRODUC_PRECIO(product.code, c_.voucher.Id_Cliente, c_.voucher.Id_Lista, 0, c_.in.fechaCbte,
                          c_.voucher.Id_Moneda, price, percentage, 1) != 0) {
    c_.fail("Error al leer el precio del producto " + product.code + " en la lista " +
            std::to_string(c_.voucher.Id_Lista) + ".");
    return false;
  }
  return true;
}

bool BillingLoader::split(const Product& product, Decimal& price) {
  const std::optional<Decimal> part = splitContractPrice(CONT.Id_Contrato.get(), price, c_.in.fechaItems);
  if (!part) {
    c_.fail("Error al fraccionar el precio del producto " + product.code + ": " +
            data::traceEngineFailure("", data::lastStatementError()));
    return false;
  }
  price = *part;
  return true;
}

void BillingLoader::priceLine(BillingItem& item, const Product& product, const Decimal& price) {
  setAmounts(item, lineAmounts(afterBonus(price, item.Bonif), item.Cantidad, product.rate, c_.params.loteDescRedon));
}

}  // namespace kantova::contracts
