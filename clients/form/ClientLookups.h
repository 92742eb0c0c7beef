#pragma once

#include <array>
#include <string_view>

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::clients {

/// One numbered lookup of the client form: the number the form's reactions
/// and child lists call, and the exported procedure it opens.
struct ClientLookup {
  int number;
  std::string_view procedure;  ///< Exported name with its signature.
};

/// Lookups 1 to 46, in order. The contact and schedule row forms (9, 10) are
/// called directly; the pickers of subsystems not built yet are named all the
/// same: a number whose procedure this library does not export answers
/// cancelled.
const std::array<ClientLookup, 46>& clientLookups();

/// Registers every numbered lookup with the form's window manager; the
/// manager's Run(number, request) then opens it, or answers cancelled
/// without opening anything when the form was opened to view.
void registerClientLookups(classlib::WindowManager& form);

}  // namespace kantova::clients
