#pragma once

#include <string_view>

#include "clients/selection/ClientTagFilter.h"

namespace kantova::runtime {
struct WindowDescription;
}
namespace kantova::pickers {
struct PickerDescription;
}

namespace kantova::clients {

/// What sets one multi-select client picker apart from the other: its
/// registered name, where it keeps the marked clients (tag kind 400 in
/// memory or in the tag file), the texts of its business-unit and seller
/// condition, its debug lines, its pending-movement conditions, its total
/// message and the selector and text-file windows it opens.
struct ClientTagMember {
  std::string_view procedure;
  bool tagFile = false;
  /// The condition of the file queries (the table named "Clientes") and of
  /// the list view (the table aliased "A").
  ClientFilterTexts fileTexts;
  ClientFilterTexts listTexts;
  /// The heads of the detailed debug lines of the two condition routines
  /// and of the pending-movement marking; empty for the short trace.
  std::string_view fileTraceHead = {};
  std::string_view listTraceHead = {};
  std::string_view pendingTraceHead = {};
  /// The pending-movement conditions of the question's first ("&Solo con
  /// Saldos Pendientes") and second ("&Todos") buttons.
  std::string_view pendingWithBalance;
  std::string_view pendingAll;
  /// The result message before the count ("Total Marcados: ").
  std::string_view totalText;
  void (*selector)() = nullptr;
  void (*textMarking)() = nullptr;
};

/// The window "Selección de Clientes" of a member.
runtime::WindowDescription clientTagPickerWindow(const ClientTagMember& member, std::string_view windowName);

/// The picker description of a member over its window: the clients list
/// with its eighteen tabs (sort orders, searches and ranges), the joined
/// promoter, state and reference client, and the tag set of kind 400.
pickers::PickerDescription clientTagPickerDescription(const ClientTagMember& member,
                                                      const runtime::WindowDescription& window);

/// Runs a member's picker on the calling thread and leaves its response in
/// GlobalResponse.
void runClientTagPicker(const ClientTagMember& member, const pickers::PickerDescription& description);

/// The condition a button of the pending-movement question chooses; empty
/// for "&Cancelar" and for a question closed without a button, which
/// change nothing.
std::string_view pendingCondition(const ClientTagMember& member, int button);

}  // namespace kantova::clients
