#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}
namespace kantova::data {
struct FileDecl;
}

namespace kantova::frame {

/// What kind of window a procedure runs; it decides which of the frame's
/// steps apply. List windows run the list and list-format steps, record
/// forms the view-only and record-priming steps, dialogs neither.
enum class FrameKind : std::uint8_t { List, Form, Dialog };

/// What a window procedure tells the frame about itself. Everything else
/// around the window (connection settings, trace lines, customisation,
/// registration, audit, helpers, developer keys) the frame does the same for
/// every procedure. Written beside the procedure with designated
/// initialisers:
///
///     const FrameDescription kFrame{
///         .procedure = "Tab_Tel_Tipos:Elegir",
///         .window = &kWindow,
///         .primary = &data::TAB_TEL_TIPOS,
///         .kind = FrameKind::List,
///         .selectControl = 2,
///         .closeControl = 12,
///         .sortSheet = 3,
///         .listLeadingFields = 2,
///     };
///
/// The description must outlive every window that runs from it.
struct FrameDescription {
  /// The registered procedure name ("Tab_Tel_Tipos:Elegir"): pushed on the
  /// error reporter, written to the trace, the customisation and audit key.
  std::string_view procedure;
  /// The window resource: resource key, window name, caption and controls.
  const runtime::WindowDescription* window = nullptr;
  /// The file the window works on, opened through its relation manager in
  /// Init and closed in Kill; null for a dialog without one.
  const data::FileDecl* primary = nullptr;
  FrameKind kind = FrameKind::Dialog;
  /// Whether the primary file's relation manager opens the related files too.
  bool openRelated = false;
  /// At opening the lock timeout is set before the isolation level instead
  /// of after it (a few windows were made that way).
  bool lockTimeoutFirst = false;
  /// On completion the isolation level is set before the lock timeout
  /// instead of after it.
  bool isolationFirstOnCompletion = false;

  /// The keyboard-navigation switch: Enter and the arrows move the focus.
  /// On in record forms, most operation dialogs and a few pickers.
  runtime::Byte keyboardNavigation = 0;
  /// The navigation's list-arrow argument: 1 in record forms (the lists keep
  /// Right and Left), 0 elsewhere.
  runtime::Byte listArrows = 0;

  /// A report procedure: Ctrl+4 and Ctrl+R capture its report customisation.
  bool report = false;
  /// Whether the window may not grow beyond its designed size.
  bool maximumSize = false;
  /// Whether opening and closing the window is written to the audit trail
  /// (off only in the contract-billing dialog).
  bool audit = true;

  /// The list control (list windows).
  int listControl = 1;
  /// The choose button, hidden unless the window was asked to select; 0: none.
  int selectControl = 0;
  /// The close button: in a list it answers cancelled when selecting and
  /// completed otherwise; in a record form it is the cancel button.
  int closeControl = 0;
  /// The OK button of a record form.
  int okControl = 0;
  /// The sheet whose tabs choose the list's sort order; 0: none.
  int sortSheet = 0;
  /// How many leading fields of the list queue identify a saved list format
  /// (as a rule the number of list columns).
  int listLeadingFields = 0;
  /// A list's close button answers cancelled whatever the request, instead
  /// of completed when the window was not asked to select.
  bool closeAlwaysCancels = false;
  /// Whether the list is the target of the window's toolbar, so that the
  /// host frame's browse buttons act on it.
  bool listOnToolbar = true;
};

}  // namespace kantova::frame
