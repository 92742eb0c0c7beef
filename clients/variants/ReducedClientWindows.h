#pragma once

#include <string_view>

#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

/// The reduced client form's window: five tabs (general, address, phones,
/// e-mails, notes) and a footer with the mail button, "Aceptar",
/// "Cancelar" and the two codes.
const runtime::WindowDescription& reducedClientWindow();

/// The window of the client form with look-alike lists: three tabs, the
/// address typed as a street with door number and flat, the look-alike list
/// on the first tab and the two search buttons in the footer.
const runtime::WindowDescription& lookAlikeClientWindow();

/// The number of a control of `window` by its use-name, counted as the
/// window numbers them (a repeated use-name takes ":2", ...); 0 when absent.
int windowControl(const runtime::WindowDescription& window, std::string_view use);

}  // namespace kantova::clients
