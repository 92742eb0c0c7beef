#pragma once

#include <string_view>

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// What sets one client selector apart from the other: its registered name
/// (the key of its saved values and presets) and where it keeps the marked
/// clients. The tag-file selector lacks the app tab, the contract price-list
/// criterion and the text-file button; it shows its tab-2 captions as
/// prompts beside caption-less boxes and keeps the reason's lookup button
/// outside the tabs.
struct SelectorMember {
  std::string_view procedure;
  bool tagFile = false;
};

/// The window "Seleccionador de Clientes y Contratos" of a member.
runtime::WindowDescription clientSelectorWindow(const SelectorMember& member, std::string_view windowName);

/// Runs the selector on the calling thread until it is closed: its 64
/// values come from the user's saved values before it opens and go back to
/// them when it closes.
void runClientSelector(const SelectorMember& member, const runtime::WindowDescription& window);

}  // namespace kantova::clients
