#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/window/ControlKind.h"
#include "platform/runtime/window/ControlStyle.h"
#include "platform/runtime/window/DrawingLayer.h"

namespace kantova::runtime {

/// The colours of one list cell; none: the list's own.
struct CellColors {
  std::optional<Rgb> color;
  std::optional<Rgb> background;
  std::optional<Rgb> selectedColor;
  std::optional<Rgb> selectedBackground;

  friend bool operator==(const CellColors&, const CellColors&) = default;
};

/// A heading over adjacent columns of a list ("Stock" over its quantities).
struct HeaderGroup {
  int first = 0;  ///< The group's first column, from 0.
  int count = 0;  ///< The columns under the heading.
  std::string heading;

  friend bool operator==(const HeaderGroup&, const HeaderGroup&) = default;
};

/// One control as a person sees it in a published snapshot.
struct ControlSnapshot {
  int number = 0;
  ControlKind kind = ControlKind::String;
  std::string use;
  std::string text;      ///< Caption, without "&" marks.
  std::string contents;  ///< What the control shows: its value as displayed.
  /// What a person typed and the control refused, for a driver to show in
  /// place of the contents while the control keeps the focus to be corrected.
  std::string refused;
  std::string tip;
  int parent = 0;
  int choice = 0;        ///< Current row, tab or radio, from 1; 0 for none. An entry inside
                         ///< a list edits its cells: the row it stands over, 0 for a new row.
  bool visible = true;   ///< False when hidden, or inside a hidden control or a tab not chosen.
  bool enabled = true;   ///< False when disabled, or inside a disabled control.
  bool readOnly = false;
  bool required = false;
  bool pushLike = false;  ///< A radio drawn as a button, down while chosen.
  std::vector<int> alerts;  ///< Keys alerted on it: the window hears them, a front hands them on.
  Rect at;               ///< Position and size in window units, as described; zeros: the front chooses.
  std::optional<Anchors> anchors;  ///< The edges it keeps when the window is resized; none: the front's layout.
  std::vector<int> widths;                      ///< Column widths of a list, in window units.
  std::vector<std::string> headers;             ///< Column headers of a list.
  std::vector<std::string>
      columnPictures;  ///< Picture of each column of a list ("@d6"); empty: none.
  std::vector<HeaderGroup> headerGroups;        ///< Headings over groups of a list's columns.
  std::vector<std::vector<std::string>> cells;  ///< Rows of a list, each with its cells.

  // How the control is drawn, as its description and the procedure set it.
  std::string label;    ///< Caption as written, "&" marking the mnemonic ("&&" a plain "&").
  std::string icon;     ///< Icon name as described ("CALENDAR.ICO"); empty: none.
  std::string picture;  ///< Display picture text ("@n10.2"); empty: the value as text.
  Font font;
  std::optional<Rgb> color;
  std::optional<Rgb> background;
  Justification justification = Justification::Left;
  int rangeLow = 0;   ///< A spin's range and step; 0 to 0: no range.
  int rangeHigh = 0;
  int step = 1;

  // How a list draws its rows and where its page stands in what it reads.
  std::string alignments;                  ///< One letter per column: L, R, C or D.
  std::vector<std::string> iconNames;      ///< The list's icon table; icon 1 is the first.
  std::vector<std::vector<int>> cellIcons; ///< Icon of each cell (0: none); empty when no column has icons.
  std::vector<std::vector<int>> cellLevels; ///< Tree level of each cell (0: not a tree column); empty without one.
  std::vector<std::vector<CellColors>> cellColors;  ///< Colours of each cell; empty when no column has them.
  bool paged = false;       ///< The rows are one page of a longer source (a browse over a view).
  bool rowsBefore = false;  ///< A paged list may have rows before its page.
  bool rowsAfter = false;   ///< A paged list may have rows after its page.
  int shownRows = 0;        ///< The rows a driver told the list it shows whole; 0: as described.
};

/// A window as a person sees it, published by the window's thread each time
/// the window waits for input. Drivers read snapshots from any thread.
struct WindowSnapshot {
  int id = 0;
  int thread = 0;
  std::string caption;
  std::string procedure;
  std::string resourceKey;
  std::string name;
  bool mdi = false;
  std::string icon;  ///< The window's icon as described ("Menu-Accesos.ico"); empty: none.
  int focus = 0;  ///< Number of the control with the focus; 0 for none.
  /// How many of the window's published snapshots had the focus elsewhere
  /// than the one before: a front that follows only the latest snapshot
  /// still sees the focus moved and back (a click, then Enter).
  int focusMoves = 0;
  std::vector<std::string> status;  ///< Texts of the status-bar zones.
  std::vector<ControlSnapshot> controls;
  std::vector<DrawnShape> drawn;  ///< What the procedure drew behind the controls.
  std::vector<int> alerts;  ///< Keys alerted on the window itself: its procedure hears them.

  // How the window is drawn, as its description gives it.
  Rect at;                       ///< Position and size in window units; zeros: the front chooses.
  /// The window as described, before the procedure moved or sized it: the
  /// room its controls' places and anchors were given for.
  Rect designed;
  std::vector<int> statusZones;  ///< Widths of the status bar's zones in window units.
  int dock = 0;                  ///< Docking edge of a tool window (1 left, 2 top, 4 right, 8 bottom); 0 floating.
  bool minimized = false;
  bool hidden = false;  ///< Open, running its loop, but not shown.

  /// The control with that use-name (without regard to case), or nullptr.
  const ControlSnapshot* find(std::string_view use) const;
  /// The control with that number, or nullptr.
  const ControlSnapshot* find(int number) const;
  /// The window as a transcript shows it: its caption, then one line per
  /// visible control with its value, and the rows of its lists.
  std::string describe() const;
};

}  // namespace kantova::runtime
