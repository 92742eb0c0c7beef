/*
 * Holds a constant table of what the form allows in each request and answers questions by scanning
 * it. The lookup returns a reference into that table, which lasts for the whole run, so a caller
 * may keep it. The closing question goes through the same lookup, while the membership question
 * scans for itself, because the lookup hides an unknown request behind the view row.
 */
#include "clients/form/ClientFormMode.h"

#include <array>

namespace kantova::clients {

namespace {

// Insert, change, delete and view, in that order.
constexpr std::array<ClientFormMode, 4> kModes{{
    {.request = 1, .permission = "A", .status = "Agregando un Registro", .creationGroupEnabled = true,
     .deactivationEnabled = false, .photoButtonsEnabled = false, .historyButtonsEnabled = false,
     .portalShown = false, .lookupsOpen = true, .asksBeforeClosing = true, .saves = true, .deletes = false},
    {.request = 2, .permission = "C", .status = "Cambiando un Registro", .creationGroupEnabled = true,
     .deactivationEnabled = true, .photoButtonsEnabled = true, .historyButtonsEnabled = true,
     .portalShown = true, .lookupsOpen = true, .asksBeforeClosing = true, .saves = true, .deletes = false},
    {.request = 3, .permission = "B", .status = "", .creationGroupEnabled = true, .deactivationEnabled = false,
     .photoButtonsEnabled = false, .historyButtonsEnabled = true, .portalShown = true, .lookupsOpen = true,
     .asksBeforeClosing = false, .saves = false, .deletes = true},
    {.request = 6, .permission = "V", .status = "Ver Registro", .creationGroupEnabled = true,
     .deactivationEnabled = false, .photoButtonsEnabled = false, .historyButtonsEnabled = true,
     .portalShown = true, .lookupsOpen = false, .asksBeforeClosing = false, .saves = false, .deletes = false},
}};

}  // namespace

const ClientFormMode& clientFormMode(runtime::Byte request) {
  for (const ClientFormMode& mode : kModes)
    if (mode.request == request) return mode;
  // The fallback relies on view being the last row: request 5 matches nothing and gets the row of
  // request 6, with saves and deletes both false. A row appended after view would become the
  // fallback.
  return kModes.back();
}

bool clientFormKnowsRequest(runtime::Byte request) {
  for (const ClientFormMode& mode : kModes)
    if (mode.request == request) return true;
  return false;
}

bool clientFormAsksBeforeClosing(runtime::Byte request, bool recordChanged, bool listChanged) {
  // One change is enough, but only in a mode that asks: delete and view give false even when both
  // flags are true.
  return clientFormMode(request).asksBeforeClosing && (recordChanged || listChanged);
}

}  // namespace kantova::clients
