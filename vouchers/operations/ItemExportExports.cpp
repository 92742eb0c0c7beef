/*
 * Makes the voucher item export and the attached documents callable by export name: each wrapper
 * takes its arguments by position from the text list, runs its procedure and answers an empty
 * string. registerItemExportExports adds both entries and catalogues both windows.
 */
#include "vouchers/operations/ItemExportExports.h"

#include <mutex>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "vouchers/operations/Cbte_Exportar.h"
#include "vouchers/operations/Cbtes_Doc.h"

namespace kantova::vouchers {

namespace {

// An argument the caller left out reads as empty text, so the index stays within the list.
std::string itemExportArgument(const runtime::ExportArgs& args, std::size_t n) {
  return n < args.size() ? args[n] : std::string();
}

std::string exportItems(const runtime::ExportArgs& args) {
  Cbte_Exportar(itemExportArgument(args, 0), itemExportArgument(args, 1));
  return {};
}

std::string documents(const runtime::ExportArgs& args) {
  const runtime::Long idTrans = runtime::Value(itemExportArgument(args, 0)).toLong();
  // Only the low eight bits of the flag survive the cast.
  const runtime::Byte flag = static_cast<runtime::Byte>(runtime::Value(itemExportArgument(args, 1)).toLong());
  Cbtes_Doc(idTrans, flag);
  return {};
}

}  // namespace

void registerItemExportExports(runtime::ExportTable& table) {
  static std::once_flag catalogued;
  std::call_once(catalogued, [] {
    runtime::WindowCatalog::add(voucherExportWindow);
    runtime::WindowCatalog::add(voucherDocumentsWindow);
  });
  table.add("CBTE:EXPORTAR@FOsbOsb", exportItems);
  table.add("CBTES_DOC@FlOUc", documents);
}

}  // namespace kantova::vouchers
