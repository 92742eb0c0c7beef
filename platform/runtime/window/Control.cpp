#include "platform/runtime/window/Control.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::runtime {

namespace {

// Kinds that show a variable: their field defaults to the use-name.
bool showsField(const ControlDescription& description) {
  switch (description.kind) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::RichText:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::DropCombo:
    case ControlKind::DropList:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::Progress:
      return true;
    case ControlKind::SString:
    case ControlKind::String:
      // A string with a picture shows a variable; one without is a label.
      return !description.picture.empty();
    case ControlKind::Image:
    case ControlKind::Region:
    case ControlKind::Line:
    case ControlKind::Box:
    case ControlKind::Ellipse:
    case ControlKind::Button:
    case ControlKind::Prompt:
    case ControlKind::Group:
    case ControlKind::List:
    case ControlKind::Custom:
    case ControlKind::MenuItem:
    case ControlKind::Radio:
    case ControlKind::Sheet:
    case ControlKind::Tab:
    case ControlKind::Panel:
      return false;
  }
  return false;
}

// "?TTEL:DESCRIPCION:2" shows the field "TTEL:DESCRIPCION": the runtime names
// a second use of a variable by appending ":2" to its use-name.
std::string fieldOfUse(std::string_view use) {
  if (!use.empty() && use.front() == '?')
    use.remove_prefix(1);
  auto last = use.rfind(':');
  if (last == std::string_view::npos || last + 1 == use.size())
    return std::string(use);
  bool digits = std::all_of(use.begin() + last + 1, use.end(),
                            [](unsigned char c) { return std::isdigit(c) != 0; });
  if (digits && use.substr(0, last).find(':') != std::string_view::npos)
    use = use.substr(0, last);
  return std::string(use);
}

// The fixed choices of a drop list: each row is its text (field 1) and the
// value its field receives (field 2).
class FixedChoices : public RowSource {
public:
  explicit FixedChoices(std::string_view from) {
    std::size_t start = 0;
    while (start <= from.size()) {
      std::size_t bar = from.find('|', start);
      if (bar == std::string_view::npos)
        bar = from.size();
      std::string_view item = from.substr(start, bar - start);
      if (!item.empty() && item.front() == '#' && !rows_.empty())
        rows_.back().second = std::string(item.substr(1));
      else
        rows_.emplace_back(std::string(item), std::string(item));
      start = bar + 1;
    }
  }
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return 2; }
  Value field(int row, int field) const override {
    if (row < 1 || row > rowCount() || field < 1 || field > 2)
      return Value(std::string());
    const auto& [text, value] = rows_[static_cast<std::size_t>(row - 1)];
    return Value(field == 1 ? text : value);
  }

private:
  std::vector<std::pair<std::string, std::string>> rows_;
};

}  // namespace

char justificationLetter(Justification justification) {
  switch (justification) {
    case Justification::Left: return 'L';
    case Justification::Right: return 'R';
    case Justification::Center: return 'C';
    case Justification::Decimal: return 'D';
  }
  return 'L';
}

Control::Control(const ControlDescription& description, int number, std::string use, int parent)
    : number_(number),
      kind_(description.kind),
      use_(std::move(use)),
      field_(description.field),
      parent_(parent),
      text_(description.text),
      tip_(description.tip),
      message_(description.message),
      icon_(description.icon),
      font_(description.font),
      color_(description.color),
      background_(description.background),
      at_(description.at),
      justification_(description.justification),
      hidden_(description.hidden),
      disabled_(description.disabled),
      readOnly_(description.readOnly),
      required_(description.required),
      defaultButton_(description.defaultButton),
      pushLike_(description.pushLike),
      immediate_(description.immediate),
      binding_(description.binding),
      alerts_(description.alerts),
      dropIds_(description.dropIds),
      trueValue_(description.trueValue),
      falseValue_(description.falseValue),
      radioValue_(description.value.empty() ? caption() : description.value),
      rangeLow_(description.rangeLow),
      rangeHigh_(description.rangeHigh),
      step_(description.step) {
  if (field_.empty() && showsField(description))
    field_ = fieldOfUse(description.use);
  if (!description.picture.empty())
    setPicture(description.picture);
  if (!description.format.empty())
    setFormat(description.format);
  if (!description.from.empty()) {
    rows_ = std::make_shared<FixedChoices>(description.from);
    fixedChoices_ = true;
    if (description.format.empty())
      setFormat("100L@s255@");
  }
}

Control::~Control() = default;
Control::Control(Control&&) noexcept = default;
Control& Control::operator=(Control&&) noexcept = default;

std::string Control::caption() const {
  std::string result;
  result.reserve(text_.size());
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // "&&" is a literal ampersand; a single "&" marks the accelerator.
    if (text_[i] == '&' && i + 1 < text_.size() && text_[i + 1] == '&') {
      result += '&';
      ++i;
      continue;
    }
    if (text_[i] != '&')
      result += text_[i];
  }
  return result;
}

void Control::setPicture(std::string_view text) {
  if (text.empty()) {
    picture_.reset();
    return;
  }
  picture_.emplace(text);
}

void Control::alert(int key) {
  if (!alerted(key))
    alerts_.push_back(key);
}

void Control::unalert(int key) {
  alerts_.erase(std::remove(alerts_.begin(), alerts_.end(), key), alerts_.end());
}

bool Control::alerted(int key) const { return keys::alertedAmong(alerts_, key); }

bool Control::acceptsDrop(std::string_view dragId) const {
  return std::any_of(dropIds_.begin(), dropIds_.end(),
                     [&](const std::string& id) { return equalTextNoCase(id, dragId); });
}

int Control::rowCount() const { return rows_ ? rows_->rowCount() : 0; }

void Control::setFormat(std::string_view text) {
  auto parsed = ListFormat::parse(text);
  if (!parsed.ok())
    throw std::invalid_argument("Formato de lista inválido en " + use_ + ": " +
                                parsed.error.describe());
  format_ = std::move(*parsed.format);
  computeColumnFields();
}

void Control::setColumnWidth(int column, int width) {
  if (column >= 1 && column <= columnCount())
    format_.columns[static_cast<std::size_t>(column - 1)].width = width;
}

// Each column shows one field of the row; the fields that follow it carry the
// column's colours, icon, tree level, style and tip when the column asks for
// them, in that order, so the next column's field comes after all of them.
// "#n#" starts the count again at field n.
void Control::computeColumnFields() {
  columnFields_.clear();
  columnIconFields_.clear();
  columnLevelFields_.clear();
  columnColorFields_.clear();
  columnPictures_.clear();
  int field = 1;
  for (const auto& column : format_.columns) {
    if (auto explicitField = column.fieldNumber())
      field = *explicitField;
    columnFields_.push_back(field++);
    columnColorFields_.push_back(column.has('*') ? field : 0);
    if (column.has('*'))
      field += 4;
    int iconField = 0;
    if (column.icon() || column.transparentIcon())
      iconField = field++;
    columnIconFields_.push_back(iconField);
    columnLevelFields_.push_back(column.tree() ? field : 0);
    if (column.tree())
      ++field;
    if (column.has('Y'))
      ++field;
    if (column.has('P'))
      ++field;
    columnPictures_.push_back(column.picture.empty() ? std::nullopt
                                                     : Picture::parse(column.picture));
  }
}

int Control::columnField(int column) const {
  if (column < 1 || column > columnCount())
    return 0;
  return columnFields_[column - 1];
}

int Control::valueField() const {
  if (fixedChoices_)
    return 2;
  return columnCount() > 0 ? columnField(1) : 1;
}

std::string Control::cell(int row, int column) const {
  if (!rows_ || row < 1 || row > rows_->rowCount())
    return {};
  int field = column;
  const Picture* picture = nullptr;
  if (columnCount() > 0) {
    field = columnField(column);
    if (field == 0)
      return {};
    const auto& columnPicture = columnPictures_[column - 1];
    picture = columnPicture ? &*columnPicture : nullptr;
  }
  Value value = rows_->field(row, field);
  if (!picture)
    return std::string(trim(value.toText()));
  return std::string(trim(picture->format(value)));
}

std::optional<Rgb> Control::cellColor(int row, int column, int which) const {
  if (!rows_ || column < 1 || column > columnCount() || which < 0 || which > 3)
    return std::nullopt;
  int field = columnColorFields_[column - 1];
  if (field == 0)
    return std::nullopt;
  Value value = rows_->field(row, field + which);
  if (value.isText() && trim(value.toText()).empty())
    return std::nullopt;
  // Colours are stored as the suite stores them: blue, green and red bytes
  // from high to low; a negative number is "no colour of its own".
  std::int64_t number = value.toInt64();
  if (number < 0)
    return std::nullopt;
  return Rgb{static_cast<int>(number & 0xff), static_cast<int>((number >> 8) & 0xff),
             static_cast<int>((number >> 16) & 0xff)};
}

bool Control::hasCellColors() const {
  for (int field : columnColorFields_)
    if (field != 0)
      return true;
  return false;
}

bool Control::hasCellIcons() const {
  for (int field : columnIconFields_)
    if (field != 0)
      return true;
  return false;
}

bool Control::hasTree() const {
  for (int field : columnLevelFields_)
    if (field != 0)
      return true;
  return false;
}

int Control::cellLevel(int row, int column) const {
  if (!rows_ || column < 1 || column > columnCount())
    return 0;
  const int field = columnLevelFields_[column - 1];
  if (field == 0)
    return 0;
  return static_cast<int>(rows_->field(row, field).toInt64());
}

int Control::cellIcon(int row, int column) const {
  if (!rows_ || column < 1 || column > columnCount())
    return 0;
  int field = columnIconFields_[column - 1];
  if (field == 0)
    return 0;
  return static_cast<int>(rows_->field(row, field).toInt64());
}

}  // namespace kantova::runtime
