/*
 * Publishes two voucher operations under their export names; each handler passes its first
 * argument on and answers an empty string.
 */
#include "vouchers/operations/VoucherOperationExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Cbte_Borrar.h"
#include "vouchers/operations/Cbte_Desaplicar.h"

namespace kantova::vouchers {

namespace {

// A call without arguments is treated as one with an empty argument, and arguments after the first
// are ignored.
std::string firstArgument(const runtime::ExportArgs& args) { return args.empty() ? std::string() : args[0]; }

std::string unapplyExport(const runtime::ExportArgs& args) {
  Cbte_Desaplicar(firstArgument(args));
  return {};
}

std::string deleteExport(const runtime::ExportArgs& args) {
  Cbte_Borrar(firstArgument(args));
  return {};
}

}  // namespace

void registerVoucherOperationExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  // One flag covers both windows, so they are catalogued together once, however often this runs.
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(unapplicationWindow);
    runtime::WindowCatalog::add(voucherDeletionWindow);
  });
  table.add("CBTE:DESAPLICAR@FOsb", unapplyExport);
  table.add("CBTE:BORRAR@FOsb", deleteExport);
}

}  // namespace kantova::vouchers
