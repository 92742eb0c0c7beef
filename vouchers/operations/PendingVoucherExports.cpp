/*
 * Offers the user's pending vouchers under one export name: the wrapper passes on a single number,
 * 0 when none is given, and answers the procedure's numeric result as decimal text.
 */
#include "vouchers/operations/PendingVoucherExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Usuarios_Cbtes_Pendientes.h"

namespace kantova::vouchers {

namespace {

std::string pendingExport(const runtime::ExportArgs& args) {
  const runtime::Long days = args.empty() ? 0 : runtime::Value(args[0]).toLong();
  // The number is narrowed to a Short, so it must fit one to arrive unchanged.
  return std::to_string(Usuarios_Cbtes_Pendientes(static_cast<runtime::Short>(days)));
}

}  // namespace

void registerPendingVoucherExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] { runtime::WindowCatalog::add(pendingVouchersWindow); });
  table.add("USUARIOS:CBTES_PENDIENTES@Fs", pendingExport);
}

}  // namespace kantova::vouchers
