#pragma once

#include <mutex>
#include <span>
#include <string>

#include "platform/runtime/base/ExportTable.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::pickers {

struct PickerDescription;

/// One export of a picker folder: its name as the suite writes it
/// ("TAB_PAISES:ELEGIR@F"), the function the export table calls, and the
/// window it catalogues: the picker's, or that of a procedure that is no
/// picker (a record form); neither for a procedure without a window.
struct PickerExport {
  const char* name;
  runtime::ExportFunction function;
  const PickerDescription* picker = nullptr;
  const runtime::WindowDescription* window = nullptr;
};

/// An export function that runs a procedure without arguments and returns no
/// result.
template <void (*Procedure)()>
std::string exported(const runtime::ExportArgs&) {
  Procedure();
  return {};
}

/// The first argument of an export; the empty text when the caller left it
/// out, as the runtime passes an omitted text.
std::string firstArgument(const runtime::ExportArgs& args);

/// Adds the rows to the export table and, the first time for `catalogued`,
/// their windows to the window catalogue. The windows are read then, not
/// when the rows are built: descriptions in other files may not be built yet
/// while a table of rows is.
void addPickerExports(runtime::ExportTable& table, std::span<const PickerExport> rows, std::once_flag& catalogued);

}  // namespace kantova::pickers
