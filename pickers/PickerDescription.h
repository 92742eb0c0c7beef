#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/window/FrameDescription.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {
struct FileDecl;
}

namespace kantova::pickers {

/// How a tab's locator answers what the user types in its entry.
enum class LocatorKind : std::uint8_t {
  None,         ///< The tab only sorts.
  Filter,       ///< Keeps the rows whose field begins with the text.
  Contains,     ///< Keeps the rows whose field holds the text anywhere (the "(+)" tab).
  Entry,        ///< Positions the list on the first row at or after the accepted text.
  Incremental,  ///< Positions the list while the user types on it.
  Step,         ///< A key typed on the list jumps to the next row starting with it.
};

/// One sort tab of a picker, in window order. Fields and keys are named by
/// their labels ("TTEL:DESCRIPCION", "TTEL:PORDESCRIP"), resolved in the
/// calling thread's record buffers when the window opens; a label that names
/// nothing stops the window with an error before it shows.
struct PickerTab {
  std::string_view key;
  LocatorKind locator = LocatorKind::None;
  /// The field the locator searches.
  std::string_view field = {};
  /// True: the search ignores letter case.
  bool noCase = false;
  /// The entry that holds the locator's text (0: none).
  int entry = 0;
  /// A second entry on the same field that runs the same search (the "(+)"
  /// tab shows its own entry while sharing the first tab's text).
  int secondEntry = 0;
  /// A range tab: the linking field of the primary file, limited to the key
  /// of the row in `rangeParent`'s record buffer.
  std::string_view rangeField = {};
  const data::FileDecl* rangeParent = nullptr;
  /// Instead of a declared relation: the field of another record buffer
  /// ("PROFAM:ID_FAMILIA") that `rangeField` must equal at each read.
  std::string_view rangeSource = {};
  /// The button that opens the parent's picker, and the picker it opens.
  int parentButton = 0;
  void (*parentPicker)() = nullptr;
  /// A filter in the runtime's expression notation ("(VEN:ACTIVO = 1)").
  std::string_view filter = {};
  /// False: the tab has no sort of its own and lists in the first tab's
  /// order, with its locator, filter and list layout. Such tabs come last,
  /// after every tab with a sort (the browse gives any tab beyond its sorts
  /// the first tab's); the tab's own fields above are then unused.
  bool ownSort = true;
  /// Under a column-heading sort, the tab (from 1) whose locator keeps
  /// working on the heading's order; 0: this tab's own.
  int headingLocatorTab = 0;
};

/// Where a tag variant keeps its set: the data library's in-memory sets
/// (":POSM" text keys, ":PTRM" numeric keys) or its tag files ("POS_" text
/// keys in TAGFILEPOS_, "_" numeric keys in TAGFILE_).
enum class TagStorage : std::uint8_t { MemoryText, MemoryNumber, FileText, FileNumber };

/// What the tag variant adds to a picker. The tag buttons are found on the
/// window by their use-names ("?TAGONE", "?UNTAGONE", "?FLIPONE",
/// "?PREVTAG", "?TAGALL", "?UNTAGALL", "?FLIPALL", "?NEXTTAG"); a member
/// leaves out of its window the buttons it does not have, and the popup
/// groups follow the buttons present.
struct TagDescription {
  runtime::Long kind = 0;
  TagStorage storage = TagStorage::MemoryText;
  /// The field whose value is the tag key ("TZON:ID_ZONA").
  std::string_view key;
  /// The question asked at opening when the set holds keys; empty: none.
  std::string_view openingQuestion = {};
  /// The buttons of the opening question; the first one empties the set.
  std::string_view questionButtons = "&Si|&No";
  /// "Desmarcar Todos" walks the view unmarking each row instead of
  /// emptying the whole set.
  bool untagAllWalks = false;
  /// A button that finishes with the response completed ("?CONTINUAR"); 0
  /// when the member finishes through the family's choose button.
  int continueButton = 0;
  /// The size passed to the tag column's InitIconColumn.
  int iconColumnSize = 11;
  /// After marking, unmarking or flipping one row the selection stays on
  /// that row instead of stepping to the next.
  bool stayOnRow = false;
  /// The continue button closes the window without setting a response, so
  /// the caller gets the window's default, cancelled, and reads the set.
  bool continueSetsNoResponse = false;
  /// Not empty: the continue button refuses an empty set with this message,
  /// titled "Error", and the window stays open.
  std::string_view emptyContinueMessage = {};
  /// The continue button stores the list's current order (the shown tab's
  /// key, "+PRO:Id_Familia,+PRO:Descripcion_Detallada") in GLO:ORDEN.
  bool storeOrder = false;
  /// Not empty: a find of the previous or next marked row that reaches the
  /// end of the list says so with this message instead of beeping.
  std::string_view findEndMessage = {};
  /// "Marcar Todos", "Desmarcar Todos" walking the view and "Invertir Todos"
  /// write the whole walk in one transaction: a mark that cannot be stored
  /// rolls back every mark of the walk, and the failure is shown.
  bool walkInTransaction = false;

  /// The continue button's refusal of an empty set beeps first and shows
  /// the exclamation icon rather than the error icon.
  bool emptyContinueExclaims = false;
  /// The end-of-find message shows the exclamation icon.
  bool findEndExclaims = false;
  /// The end-of-find message comes after the family's beep, not instead of it.
  bool findEndBeeps = false;
};

/// A file the picker's view reads beside its primary file, as an outer join:
/// a row whose joined row is missing is still listed, with that buffer
/// empty. Every row read fills the joined file's record buffer, so a caller
/// finds the chosen row's parents there. Joined files take the aliases "B",
/// "C", ... in the order given.
struct PickerJoin {
  const data::FileDecl* file = nullptr;
  /// The linking pairs: a field of the primary file or of a file joined
  /// before ("LOC:ID_PAIS") and the field of this file that must equal it
  /// ("PAI:ID_PAIS"). Empty: the relation the dictionary declares between
  /// the two files.
  std::vector<std::pair<std::string_view, std::string_view>> on = {};
};

/// How a member edits its table from the list. The three buttons are given
/// to the browse unless the picker was opened to view (request 6).
struct PickerEditing {
  int insertControl = 0;
  int changeControl = 0;
  int deleteControl = 0;
  /// The record form, run with GlobalRequest set to insert (1), change (2)
  /// or delete (3) through the window manager's Run; the list is read again
  /// afterwards. Null: the list is edited in place.
  void (*form)() = nullptr;

  // Edit in place (no form).
  /// The list columns, counted from 1, that get an entry editor.
  std::vector<int> editColumns = {};
  /// The browse's DeleteAction and ArrowAction while editing in place.
  runtime::Byte deleteAction = 1;
  runtime::Byte arrowAction = 24;
  /// Whether the list's right-click menu offers insert, change and delete.
  bool editViaPopup = true;
  /// The access right the three buttons need: a user without it finds them
  /// hidden after the window opens and after every reset, and, once the
  /// insert button is hidden, the browse edits nothing. 0: no check.
  int accessRight = 0;
};

/// A list column whose icon the row decides (an active flag shown as a
/// mark): the queue carries the icon's number right after the list field it
/// follows, as a column with an icon in the list format reads it.
struct PickerIcons {
  /// The list field, counted from 0 in `listFields`, the icon follows.
  std::size_t afterField = 0;
  /// The list's icon images, numbered from 1; empty: the list has none and
  /// every row shows icon 0.
  std::vector<std::string_view> images = {};
  /// The icon of the row in the record buffers; null: 0.
  int (*icon)() = nullptr;
};

/// A second list over a child table, below the picker's list: it holds the
/// children of the row highlighted there (ranged on `rangeField` through the
/// relation the dictionary declares to the primary file) and is read again
/// whenever that row changes. The frame's choose button belongs to it: the
/// choice is a child row, with its parent left in the primary buffer.
struct PickerChildList {
  const data::FileDecl* file = nullptr;
  int listControl = 0;
  /// The child's sort key and its field that links it to the parent.
  std::string_view key;
  std::string_view rangeField;
  /// The child fields the list shows, in column order.
  std::vector<std::string_view> listFields;
  /// A locator of the child list (a step locator typed on it); None: none.
  LocatorKind locator = LocatorKind::None;
  std::string_view locatorField = {};
  /// Instead of a declared relation: the field of the primary file's buffer
  /// ("CBT3:ID_TRANS") that `rangeField` must equal at each read.
  std::string_view rangeSource = {};
  /// The choose button stays with the first list: the choice is the
  /// highlighted parent row, and the second list only shows its children.
  bool parentChooses = false;
};

/// A member picker, in reading order: the frame (registered name, window,
/// primary file, list control, choose and close buttons, sheet), the list
/// fields, the tabs, the choose behaviour, the tab memory and, for the tag
/// variant, the tag set.
struct PickerDescription {
  frame::FrameDescription frame;
  /// What the status bar says about the list ("Recorriendo Registros").
  std::string_view statusText = {};
  /// The record fields the list shows, in column order, followed by those the
  /// list carries without a column. A label that begins with "Loc:" names a
  /// window value instead ("Loc:Usu_Permitido"): the member gives it for each
  /// row (PickerWindow::listValue).
  std::vector<std::string_view> listFields;
  /// The sort tabs in window order; the first is the default. A picker
  /// without a sheet has one.
  std::vector<PickerTab> tabs;
  /// The choose button stays on the window when it was not asked to select.
  bool keepChoose = false;
  /// Kept there, it is disabled unless the window was asked to select.
  bool chooseDisabledUnlessSelecting = false;
  /// The tab in use at closing is stored in ".\Ventanas.cfg" under the
  /// registered name and chosen again at the next opening.
  bool rememberTab = false;
  /// The tag variant; null for a single-choice picker.
  const TagDescription* tags = nullptr;
  /// The files joined to the primary file, in order.
  std::vector<PickerJoin> joins = {};
  /// Editing from the list; null: the picker only chooses.
  const PickerEditing* editing = nullptr;
  /// A column whose icon the row decides; null: none.
  const PickerIcons* icons = nullptr;
  /// The dependent second list; null: the picker has one list.
  const PickerChildList* child = nullptr;
  /// The column-heading sort: a press on a heading sorts the list by that
  /// column, completed by this key of the primary file (ascending, then
  /// descending on a second press; a third press restores the tab's own
  /// sort, as does a change of tab). Empty: the headings do not sort.
  std::string_view headingSortKey = {};

  /// False: a change of tab applies no saved list format ("Formato" and the
  /// tab's number); the list keeps the format it opened with.
  bool formatPerTab = true;
};

/// True when a list label names a window value rather than a record field.
inline bool isWindowValue(std::string_view label) { return label.starts_with("Loc:"); }

/// The settings-file entry of the remembered tab.
inline constexpr std::string_view kLastTabEntry = "UltimaSeleccionTabHoja?CurrentTab";

/// Runs a picker from its description on the calling thread and leaves its
/// response in GlobalResponse.
void runPicker(const PickerDescription& description);

}  // namespace kantova::pickers
