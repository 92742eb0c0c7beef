#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <string>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::pickers {

struct PickerDescription;

/// The picker of an export row: a constant built on first use, or a function
/// that builds the picker once and returns the same one on every call (a
/// folder whose pickers are built together).
class PickerRef {
 public:
  using Describe = const PickerDescription& (*)();

  constexpr PickerRef() = default;
  constexpr PickerRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  constexpr PickerRef(const runtime::Lazy<PickerDescription>* lazy) : lazy_(lazy) {}  // NOLINT
  constexpr PickerRef(Describe describe) : describe_(describe) {}                     // NOLINT

  explicit operator bool() const { return lazy_ || describe_; }
  /// The picker, built the first time.
  const PickerDescription& get() const { return lazy_ ? lazy_->get() : describe_(); }

 private:
  const runtime::Lazy<PickerDescription>* lazy_ = nullptr;
  Describe describe_ = nullptr;
};

/// The picker `Describe(Which)` as a row's function:
/// `describedBy<cardPickerDescription, CardMember::Cards>`.
template <auto Describe, auto Which>
const PickerDescription& describedBy() {
  return Describe(Which);
}

/// One export of a picker folder: its name as the suite writes it
/// ("TAB_PAISES:ELEGIR@F"), the function the export table calls, and the
/// window it catalogues: the picker's, or that of a procedure that is no
/// picker (a record form); neither for a procedure without a window. The
/// rows hold the constants, not what they build: a table of rows costs
/// nothing at the start, and neither does registering it.
struct PickerExport {
  const char* name;
  runtime::ExportFunction function;
  PickerRef picker = nullptr;
  const runtime::Lazy<runtime::WindowDescription>* window = nullptr;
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
/// their windows to the window catalogue, unbuilt: the catalogue builds a
/// window (and its picker) when it is asked for it, and the window's own
/// procedure when it opens. The catalogue keeps the rows' addresses: they
/// live for the life of the process (a namespace-scope table).
void addPickerExports(runtime::ExportTable& table, std::span<const PickerExport> rows, std::once_flag& catalogued);

}  // namespace kantova::pickers
