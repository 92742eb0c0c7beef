#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::clients {

struct ClientFieldLookup;

/// One picker slot of the older client form: its number and the exported
/// procedure it opens.
struct OldClientSlot {
  int number;
  std::string_view procedure;
};

/// Slots 1 to 40 in order. Slots 6 and 7 are the contact and schedule
/// sub-forms, which the form registers itself; a procedure this library
/// does not export answers cancelled.
const std::array<OldClientSlot, 40>& oldClientSlots();

/// Registers every slot but 6 and 7 with the form's window manager, whose
/// Run(number, request) then opens it (or answers cancelled, opening
/// nothing, when the form only shows the client).
void registerOldClientSlots(classlib::WindowManager& form);

/// The code entries of the older form: the client form's field lookups,
/// each under the older form's slot for the same picker. An entry the
/// older window does not have is left out.
std::span<const ClientFieldLookup> oldClientFieldLookups();
const ClientFieldLookup* oldClientLookupOfEntry(std::string_view use);
const ClientFieldLookup* oldClientLookupOfButton(std::string_view use);

}  // namespace kantova::clients
