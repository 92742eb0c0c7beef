#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/window/ControlKind.h"
#include "platform/runtime/window/ControlStyle.h"

namespace kantova::runtime {

class Binding;

/// The description of one control, written with designated initialisers
/// beside the procedure that owns the window:
///
///     {.kind = ControlKind::Entry, .use = "?TTEL:DESCRIPCION", .picture = "@s50"}
///
/// Controls nested in a sheet, tab, group, option or panel are listed in its
/// `children`; the window numbers all controls depth-first in the order
/// written, from 1, unless a control gives its own `number`.
struct ControlDescription {
  ControlKind kind = ControlKind::String;
  /// The use-name ("?TTEL:DESCRIPCION", "?OK"). A second control with the same
  /// use-name becomes "?TTEL:DESCRIPCION:2", as the runtime names them.
  std::string use;
  /// Caption of buttons, prompts, checks, tabs and groups; the constant text
  /// of a string.
  std::string text;
  /// The record field or variable shown ("TTEL:DESCRIPCION"). Empty means the
  /// use-name without its "?" for controls that show a value, none otherwise.
  std::string field;
  std::string picture;  ///< A display picture ("@s50", "@n10.2"); empty: the value as text.
  std::string tip;
  /// What the status bar's first zone shows while the control has the focus;
  /// empty: the window's own text stays.
  std::string message;
  std::string icon;
  Rect at;
  Font font;
  std::optional<Rgb> color;       ///< Text colour.
  std::optional<Rgb> background;
  Justification justification = Justification::Left;
  bool hidden = false;
  bool disabled = false;
  bool readOnly = false;
  bool required = false;
  bool defaultButton = false;  ///< Enter presses this button when no control takes the key.
  bool immediate = false;      ///< A list that scrolls by events instead of moving its selection.
  bool pushLike = false;       ///< A radio drawn as a button, down while it is the option's choice.
  std::string trueValue = "1";   ///< The value a ticked check gives its field.
  std::string falseValue = "0";  ///< The value a clear check gives its field.
  std::string value;  ///< The value a radio gives its option's field; empty: its caption.
  int rangeLow = 0;   ///< The lowest value of a spin; with rangeHigh 0 too, no range.
  int rangeHigh = 0;  ///< The highest value of a spin.
  int step = 1;       ///< What one click on a spin's arrows adds or takes away.
  std::string format;  ///< The list format of a list ("49C(2)|_M~Cód.~@s10@...").
  /// The fixed choices of a drop list, separated by "|": "9600|19200", or
  /// each text followed by the value its field receives, "Ninguno|#0|Impar|#1".
  /// A choice without a "#" value gives its field its text.
  std::string from;
  std::vector<int> alerts;  ///< Keys alerted on this control.
  /// The drag ids whose items may be dropped on this control ("Drag_Trans");
  /// empty: nothing can be dropped on it.
  std::vector<std::string> dropIds;
  int number = 0;  ///< An explicit control number; negative for the frame controls of thread 1.
  std::shared_ptr<Binding> binding;  ///< A binding known when the description is written.
  std::vector<ControlDescription> children;
};

/// The description of a window resource: addressed by the resource key of its
/// module ("KANTOVA$KANTOVA001") together with the window name
/// ("P35$QUICKWINDOW"), since window names repeat across modules.
struct WindowDescription {
  std::string resourceKey;
  std::string name;
  std::string caption;
  /// The registered name of the procedure that runs the window
  /// ("Tab_Tel_Tipos:Elegir"); a scripted user can wait for it by this name.
  std::string procedure;
  bool mdi = false;  ///< An MDI child of the application frame, or a plain window.
  std::string icon;  ///< The window's icon ("Menu-Accesos.ico"); empty: none.
  Rect at;
  int minWidth = 0;
  int minHeight = 0;
  std::optional<int> maxWidth;
  std::optional<int> maxHeight;
  std::vector<int> statusZones;  ///< Widths of the status bar's zones; empty: no status bar.
  std::vector<int> alerts;       ///< Keys alerted on the window.
  int timer = 0;                 ///< Timer period in hundredths of a second; 0: none.
  std::vector<ControlDescription> controls;
};

/// The number a window opened from `description` gives the `occurrence`-th
/// control (1 the first) whose use-name is `use` as written in the
/// description: the controls in order, each followed by the controls inside
/// it, an explicit number taken as given and the next control numbered after
/// it. 0 when there is no such control. Lets a description name its own
/// controls' numbers before any window is open.
int controlNumberOf(const WindowDescription& description, std::string_view use, int occurrence = 1);

}  // namespace kantova::runtime
