#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::clients {

/// Where a text-marking window keeps the clients it marks, and what else sets
/// one such window apart from the other.
struct TextMarkingStore {
  /// The registered procedure name, also the key of its saved values.
  std::string_view procedure;
  /// The fixed text under the file name, which tells the line format.
  std::string_view formatText;
  /// Whether the window offers the old code as the line format, kept per
  /// user under "Loc:Formato".
  bool offersOldCodes = false;
  /// Whether a whole pass is one database transaction: a refused mark then
  /// undoes the pass, and the window tells the refusal instead of a count.
  bool oneTransaction = false;
  /// Mark and unmark a client: 0 when done, non-zero when refused.
  runtime::Byte (*mark)(runtime::Long client) = nullptr;
  runtime::Byte (*unmark)(runtime::Long client) = nullptr;
  /// The text of the last refusal.
  std::string (*refusal)() = nullptr;
};

/// The window "Marcar Clientes desde Archivo de Texto" of a store: the file
/// name with its file dialog, the format text, the line format when the store
/// offers old codes, the name of the client being marked, and the buttons
/// "Marcar", "DesMarcar" and "Salir". Made once per store.
runtime::WindowDescription textMarkingWindow(const TextMarkingStore& store, std::string_view windowName);

/// Runs the window of `store` on the calling thread until it is closed.
/// Each press of "Marcar" or "DesMarcar" reads the whole file named in
/// "Archivo:" (kept in GLO:ARCHIVOASCII), looks up the client each non-blank
/// line names and marks or unmarks it, and tells how many lines named an
/// existing client. A file that cannot be opened is told and nothing is
/// counted.
void runTextMarking(const TextMarkingStore& store, const runtime::WindowDescription& window);

}  // namespace kantova::clients
