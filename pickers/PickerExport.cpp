/*
 * Registers a folder's exports: windows go to the catalogue once per flag, while names and
 * functions go to the given table on every call.
 */
#include "pickers/PickerExport.h"

#include "pickers/PickerDescription.h"
#include "platform/runtime/window/WindowCatalog.h"

namespace kantova::pickers {

std::string firstArgument(const runtime::ExportArgs& args) { return args.empty() ? std::string() : args.front(); }

void addPickerExports(runtime::ExportTable& table, std::span<const PickerExport> rows, std::once_flag& catalogued) {
  std::call_once(catalogued, [rows] {
    for (const PickerExport& row : rows) {
      // A row's picker takes precedence over its window. Only the row's address is handed over
      // here, so the picker is built when the callback runs.
      if (row.picker)
        runtime::WindowCatalog::add(
            &row, [](const void* source) -> const runtime::WindowDescription& {
              return *static_cast<const PickerExport*>(source)->picker.get().frame.window;
            });
      else if (row.window)
        runtime::WindowCatalog::add(*row.window);
    }
  });
  for (const PickerExport& row : rows)
    table.add(row.name, row.function);
}

}  // namespace kantova::pickers
