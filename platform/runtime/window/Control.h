#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lists/ListFormat.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/window/ControlKind.h"
#include "platform/runtime/window/ControlStyle.h"

namespace kantova::runtime {

class Binding;
class RowSource;
struct ControlDescription;

/// One control of an open window. A control belongs to its window's thread:
/// the procedure changes it there, and a driver sees it through the window's
/// published snapshot, never directly.
class Control {
public:
  /// Builds a control from its description. Throws std::invalid_argument for
  /// a picture or list format that does not parse.
  Control(const ControlDescription& description, int number, std::string use, int parent);
  ~Control();
  Control(Control&&) noexcept;
  Control& operator=(Control&&) noexcept;

  int number() const { return number_; }
  ControlKind kind() const { return kind_; }
  /// The use-name as the window knows it, with ":2" for a second use.
  const std::string& use() const { return use_; }
  /// The field or variable it shows, by name ("TTEL:DESCRIPCION"); may be empty.
  const std::string& field() const { return field_; }
  /// The number of the sheet, tab, group, option or panel holding it; 0 for none.
  int parent() const { return parent_; }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  /// The caption without its "&" accelerator marks.
  std::string caption() const;

  /// What the control shows as the user sees it: the bound value formatted
  /// with the picture, or what the user typed.
  const std::string& contents() const { return contents_; }
  /// What a person typed and the control refused, kept for the person to
  /// correct while the control keeps the focus; empty otherwise. The
  /// control's contents show the value its variable kept.
  const std::string& refused() const { return refused_; }
  void setRefused(std::string text) { refused_ = std::move(text); }
  void setContents(std::string contents) { contents_ = std::move(contents); }

  const std::string& tip() const { return tip_; }
  void setTip(std::string tip) { tip_ = std::move(tip); }
  /// What the status bar's first zone shows while the control has the focus;
  /// empty: the window's own text stays. A change shows when the control is
  /// next selected.
  const std::string& message() const { return message_; }
  void setMessage(std::string message) { message_ = std::move(message); }
  const std::string& icon() const { return icon_; }
  void setIcon(std::string icon) { icon_ = std::move(icon); }

  /// The display picture, or nullptr when the value shows as its plain text.
  const Picture* picture() const { return picture_ ? &*picture_ : nullptr; }
  void setPicture(std::string_view text);
  /// Gives a control without a picture of its own the picture of the field
  /// it is bound to: a required number entry bound so is missing at 0, as
  /// one with a number picture of its own is.
  void adoptFieldPicture(std::string_view text) { setPicture(text); }

  const Font& font() const { return font_; }
  void setFont(Font font) { font_ = std::move(font); }
  const std::optional<Rgb>& color() const { return color_; }
  void setColor(std::optional<Rgb> color) { color_ = color; }
  const std::optional<Rgb>& background() const { return background_; }
  void setBackground(std::optional<Rgb> color) { background_ = color; }
  const Rect& at() const { return at_; }
  void setAt(Rect at) { at_ = at; }
  /// How the control follows its window's size; none: as the front lays it out.
  const std::optional<Anchors>& anchors() const { return anchors_; }
  void setAnchors(Anchors anchors) { anchors_ = anchors; }
  Justification justification() const { return justification_; }
  void setJustification(Justification j) { justification_ = j; }

  bool hidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  bool disabled() const { return disabled_; }
  void setDisabled(bool disabled) { disabled_ = disabled; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool required() const { return required_; }
  void setRequired(bool required) { required_ = required; }
  /// Marked as changed by the user although nothing was typed: leaving the
  /// control (Tab, a click elsewhere, a button) accepts it as if it had been
  /// typed into, once.
  bool touched() const { return touched_; }
  void setTouched(bool touched) { touched_ = touched; }
  bool defaultButton() const { return defaultButton_; }
  /// A radio drawn as a button, down while it is its option's choice.
  bool pushLike() const { return pushLike_; }
  /// A list that scrolls by events; an entry whose text, as it is typed,
  /// reaches its variable and posts NewSelection (a search that follows the
  /// typing) before the entry is accepted.
  bool immediate() const { return immediate_; }
  void setImmediate(bool immediate) { immediate_ = immediate; }

  Binding* binding() const { return binding_.get(); }
  void setBinding(std::shared_ptr<Binding> binding) { binding_ = std::move(binding); }

  /// Keys alerted on this control: pressing one while the control has the
  /// focus gives an AlertKey event for it instead of the key's usual effect.
  /// keys::Character alerts every typed character that no key names.
  void alert(int key);
  void unalert(int key);
  bool alerted(int key) const;
  const std::vector<int>& alerts() const { return alerts_; }

  /// The drag ids this control accepts drops of (compared without regard to
  /// case, as the desktop compares them).
  const std::vector<std::string>& dropIds() const { return dropIds_; }
  void setDropIds(std::vector<std::string> ids) { dropIds_ = std::move(ids); }
  bool acceptsDrop(std::string_view dragId) const;

  /// The values a check gives its field when ticked and when clear.
  const std::string& trueValue() const { return trueValue_; }
  const std::string& falseValue() const { return falseValue_; }
  /// The value a radio gives its option's field.
  const std::string& radioValue() const { return radioValue_; }

  /// A spin's range and step; a range of 0 to 0 is none.
  int rangeLow() const { return rangeLow_; }
  int rangeHigh() const { return rangeHigh_; }
  void setRange(int low, int high) {
    rangeLow_ = low;
    rangeHigh_ = high;
  }
  int step() const { return step_; }
  void setStep(int step) { step_ = step; }

  /// The current row of a list, tab of a sheet or radio of an option,
  /// counted from 1; 0 for none.
  int choice() const { return choice_; }
  void setChoice(int choice) { choice_ = choice; }

  // Lists.

  /// The rows a list shows; the list does not own what the source reads.
  void setRows(std::shared_ptr<RowSource> rows) { rows_ = std::move(rows); }
  const RowSource* rows() const { return rows_.get(); }
  int rowCount() const;
  /// The list's columns; throws std::invalid_argument when the text does not parse.
  void setFormat(std::string_view text);
  const ListFormat& format() const { return format_; }
  /// A column's width (column from 1), in window units, as a person dragged it.
  void setColumnWidth(int column, int width);
  int columnCount() const { return static_cast<int>(format_.columns.size()); }
  /// The text of one cell as the list shows it: the column's field formatted
  /// with the column's picture. Rows and columns count from 1.
  std::string cell(int row, int column) const;
  /// The icon number of a cell of an icon column (an index into icons()); 0 for none.
  int cellIcon(int row, int column) const;
  /// The tree level of a row in a tree column ("T"); 0 in any other column.
  int cellLevel(int row, int column) const;
  /// Whether a column of the format is a tree column.
  bool hasTree() const;
  /// The field of the source that a column shows.
  int columnField(int column) const;
  /// The field of a row that a drop list or combo gives its bound field when
  /// the row is chosen: the first column's, or the value of a fixed choice.
  int valueField() const;
  /// Whether the rows are the fixed choices written in the description.
  bool fixedChoices() const { return fixedChoices_; }
  /// A colour of a cell of a column with colours ("*"): 0 text, 1 background,
  /// 2 selected text, 3 selected background; nullopt for the list's own.
  std::optional<Rgb> cellColor(int row, int column, int which) const;
  bool hasCellColors() const;
  bool hasCellIcons() const;
  const std::vector<std::string>& icons() const { return icons_; }
  void setIcons(std::vector<std::string> icons) { icons_ = std::move(icons); }
  int rowHeight() const { return rowHeight_; }
  void setRowHeight(int height) { rowHeight_ = height; }
  const std::optional<Rgb>& selectedBackground() const { return selectedBackground_; }
  void setSelectedBackground(std::optional<Rgb> color) { selectedBackground_ = color; }
  /// Set by a list that shows one page of a longer source: whether rows may
  /// lie before and after the page, as far as its reads established.
  void setPaging(bool before, bool after) { paged_ = true, rowsBefore_ = before, rowsAfter_ = after; }
  bool paged() const { return paged_; }
  bool rowsBefore() const { return rowsBefore_; }
  bool rowsAfter() const { return rowsAfter_; }
  /// The rows a list shows whole as a driver draws it, when a person made
  /// its window taller or shorter than described (the desktop's); 0: as
  /// many as its described height holds. A list that shows one page of a
  /// longer source reads pages of this many rows.
  int shownRows() const { return shownRows_; }
  void setShownRows(int rows) { shownRows_ = rows < 0 ? 0 : rows; }

  // Entries and texts: the caret.

  /// The selection start of an entry or text: the character before which
  /// the caret stands, counted from 1 (1 is before the first character).
  /// Typing leaves it after the text typed, a paste after the text pasted.
  int selStart() const { return selStart_; }
  /// Puts the caret there; no text stays selected.
  void setSelStart(int position) {
    selStart_ = position < 1 ? 1 : position;
    selEnd_ = 0;
  }
  /// The last character of the text a person selected, from 1; less than
  /// selStart() when none is selected (the caret alone).
  int selEnd() const { return selEnd_; }
  /// Selects the characters `start` to `end` (from 1, both included).
  void setSelection(int start, int end) {
    setSelStart(start);
    selEnd_ = end;
  }

private:
  void computeColumnFields();

  int number_ = 0;
  ControlKind kind_ = ControlKind::String;
  std::string use_;
  std::string field_;
  int parent_ = 0;
  std::string text_;
  std::string contents_;
  std::string refused_;
  std::string tip_;
  std::string message_;
  std::string icon_;
  std::optional<Picture> picture_;
  Font font_;
  std::optional<Rgb> color_;
  std::optional<Rgb> background_;
  Rect at_;
  std::optional<Anchors> anchors_;
  Justification justification_ = Justification::Left;
  bool hidden_ = false;
  bool disabled_ = false;
  bool readOnly_ = false;
  bool required_ = false;
  bool touched_ = false;
  bool defaultButton_ = false;
  bool pushLike_ = false;
  bool immediate_ = false;
  std::shared_ptr<Binding> binding_;
  std::vector<int> alerts_;
  std::vector<std::string> dropIds_;
  std::string trueValue_;
  std::string falseValue_;
  std::string radioValue_;
  int rangeLow_ = 0;
  int rangeHigh_ = 0;
  int step_ = 1;
  int choice_ = 0;
  std::shared_ptr<RowSource> rows_;
  ListFormat format_;
  std::vector<int> columnFields_;
  std::vector<int> columnIconFields_;
  std::vector<int> columnLevelFields_;
  std::vector<int> columnColorFields_;
  std::vector<std::optional<Picture>> columnPictures_;
  std::vector<std::string> icons_;
  int rowHeight_ = 10;
  std::optional<Rgb> selectedBackground_;
  bool fixedChoices_ = false;
  bool paged_ = false;
  bool rowsBefore_ = false;
  bool rowsAfter_ = false;
  int shownRows_ = 0;
  int selStart_ = 1;
  int selEnd_ = 0;
};

}  // namespace kantova::runtime
