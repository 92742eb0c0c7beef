#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Value.h"

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::clients {

/// One code entry of the client form and the button beside it: the table
/// whose row the code names, how the key is filled from the client, and what
/// a found, chosen or abandoned code changes in the client.
///
/// Fields are named by their labels ("CLI:Id_Pais", "LOC:Id_Pais"). `parts`
/// gives, for each part of `key` in order, the client field it takes; the
/// last one is the entry's own field. `extra` are further "buffer=client"
/// pairs placed in the table's buffer before the fetch. `found` and `chosen`
/// are "client=buffer" pairs copied after a fetch or a choice (an empty
/// `chosen` copies every key part back into its client field); `cancelled`
/// are client fields emptied before the entry is selected again.
struct ClientFieldLookup {
  std::string_view entry;
  std::string_view button;  ///< "" when the entry has no lookup button.
  int lookup;               ///< The form's numbered lookup.
  std::string_view key;     ///< "DOCTIP:PORID"
  std::array<std::string_view, 3> parts;
  std::array<std::string_view, 3> extra{};
  std::array<std::string_view, 3> found{};
  std::array<std::string_view, 3> chosen{};
  std::array<std::string_view, 2> cancelled{};
  bool quickPick = false;  ///< A required empty code opens the picker at once on Enter or Tab.
  bool fetchAgain = false; ///< The row is read again after the reaction, to match the field.
};

/// Every code entry of the client form that looks its code up, in the
/// window's order.
std::span<const ClientFieldLookup> clientFieldLookups();

/// The lookup of an entry or of a lookup button, or nullptr.
const ClientFieldLookup* clientFieldLookupOfEntry(std::string_view use);
const ClientFieldLookup* clientFieldLookupOfButton(std::string_view use);

/// Whether a field's value counts as empty for a lookup: blank text or zero.
bool emptyCode(const runtime::Value& value);

/// The reaction to the entry: an empty code that is not required looks
/// nothing up; a code found (in any case) takes its row's own spelling; a
/// code without a row opens the numbered lookup, whose choice
/// replaces the code and whose cancelling selects the entry again and
/// answers the notify level (the typed code stays). `key` is the key that
/// left the entry. The window is refreshed.
runtime::Byte takeLookupEntry(classlib::WindowManager& form, const ClientFieldLookup& lookup, int control, int leftWith);

/// Hands each lookup whose entry the form's window shows to the class
/// library (WindowManager::addLookupEntry): takeLookupEntry runs when the
/// entry is accepted and again in the accept-all pass of "Aceptar".
void addLookupEntries(classlib::WindowManager& form, std::span<const ClientFieldLookup> lookups);

/// The reaction to the lookup button: the controls go into the record, the
/// numbered lookup opens on the current code, and a choice replaces it.
runtime::Byte takeLookupButton(classlib::WindowManager& form, const ClientFieldLookup& lookup);

}  // namespace kantova::clients
