#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// What one request mode of the client form allows: one row of the modes
/// table, so that every place that asks "may the user do this here" reads the
/// same answer.
struct ClientFormMode {
  runtime::Byte request = 0;          ///< 1 insert, 2 change, 3 delete, 6 view.
  std::string_view permission;        ///< The letter of the client-type right.
  std::string_view status;            ///< The status-bar text.
  bool creationGroupEnabled = true;   ///< ?GALTA (change: by parameter).
  bool deactivationEnabled = false;   ///< ?GBAJA.
  bool photoButtonsEnabled = false;   ///< ?TOMARFOTO, ?BOTON:BIOMETRICOS.
  bool historyButtonsEnabled = true;  ///< ?BCONTRATOS, ?VENTASHIST, ?CUOTASHIST.
  bool portalShown = true;            ///< ?CLIENTE:PORTAL.
  bool lookupsOpen = true;            ///< Whether the numbered lookups open anything.
  bool asksBeforeClosing = false;     ///< A changed record or list asks before closing.
  bool saves = false;                 ///< ?OK checks and saves.
  bool deletes = false;               ///< ?OK deletes.
};

/// The row of a request. An unknown request is taken as view: it may look,
/// never write, and its right letter is "V".
const ClientFormMode& clientFormMode(runtime::Byte request);

/// Whether the modes table has a row of its own for `request` (insert,
/// change, delete or view).
bool clientFormKnowsRequest(runtime::Byte request);

/// Whether closing the form without ?OK must ask the user first.
bool clientFormAsksBeforeClosing(runtime::Byte request, bool recordChanged, bool listChanged);

}  // namespace kantova::clients
