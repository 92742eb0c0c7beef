#include "contracts/billing/BillingExports.h"

#include <mutex>
#include <string>

#include "contracts/billing/ContractPriceSplit.h"
#include "contracts/billing/Contrato_Facturar.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::contracts {

namespace {

// Argument `n` (from 0) of a call; an omitted one is empty, read as 0 when a
// number is wanted, so a call without the batch text bills with none.
std::string argument(const runtime::ExportArgs& args, std::size_t n) {
  return n < args.size() ? args[n] : std::string();
}
runtime::Long number(const runtime::ExportArgs& args, std::size_t n) {
  return runtime::Value(argument(args, n)).toLong();
}

std::string billingExport(const runtime::ExportArgs& args) {
  Contrato_Facturar(number(args, 0), static_cast<runtime::Byte>(number(args, 1)),
                    static_cast<runtime::Byte>(number(args, 2)), argument(args, 3));
  return {};
}

std::string splitExport(const runtime::ExportArgs& args) {
  const runtime::Decimal price = runtime::Decimal::fromText(argument(args, 1));
  return CONTRATO_FRACCIONAR_PRECIO(number(args, 0), price, number(args, 2)).toText(5);
}

}  // namespace

void registerContractBillingExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(contractBillingWindow); });
  table.add("CONTRATO:FACTURAR@FlUcUcsb", billingExport);
  table.add("CONTRATO:FRACCIONAR_PRECIO@Fldbd", splitExport);
}

}  // namespace kantova::contracts
