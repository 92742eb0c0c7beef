#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::classlib {
class WindowManager;
}
namespace kantova::data {
class Key;
struct FileDecl;
}  // namespace kantova::data

namespace kantova::contracts {

/// A code entry of a contract form and the lookup button beside it: the
/// table the code names, how the code goes into the table's key and how a
/// chosen row's code comes back.
struct CodeLookup {
  std::string_view entry;
  std::string_view button;
  int picker = 0;  ///< The form's numbered procedure that picks a row.
  const data::FileDecl* file = nullptr;
  void (*put)() = nullptr;         ///< The entry's code into the table's key fields.
  data::Key* (*key)() = nullptr;   ///< The key the code is read by.
  void (*take)() = nullptr;        ///< The chosen row's code into the entry's field.
  bool (*empty)() = nullptr;       ///< Whether the entry's field holds no code.
};

/// The entry was left: an empty code that is not required looks nothing
/// up; a code found (in any case) takes its row's spelling through `take`;
/// a code without a row opens the picker, whose choice replaces it and
/// whose cancelling selects the entry again and answers Notify, so the
/// accept goes no further.
runtime::Byte takeCodeEntry(classlib::WindowManager& form, const CodeLookup& lookup, int control);

/// The lookup button: the screen goes into the record, the picker opens,
/// and a choice replaces the code.
void takeCodeButton(classlib::WindowManager& form, const CodeLookup& lookup);

/// Reads the row the code names so that its description shows; a code
/// without a row shows none.
void showDescription(const CodeLookup& lookup);

}  // namespace kantova::contracts
