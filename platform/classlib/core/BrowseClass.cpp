#include "platform/classlib/core/BrowseClass.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/LocatorClass.h"
#include "platform/classlib/core/LocatorKeys.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/view/View.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

using runtime::Byte;
using runtime::EventCode;
namespace keys = runtime::keys;

namespace {

constexpr const char* kReadFailed = "No se pudo leer la lista.";
constexpr const char* kFilterFailed = "El filtro de la lista no es válido.";

// Set by startNextAtCurrent, taken by the next browse's Init on the thread.
thread_local bool startNext = false;

bool isNumeric(const data::Field& field) {
  switch (field.kind()) {
    case data::FieldKind::Byte:
    case data::FieldKind::Short:
    case data::FieldKind::Long:
    case data::FieldKind::Real:
    case data::FieldKind::Decimal:
    case data::FieldKind::Date:
    case data::FieldKind::Time:
      return true;
    case data::FieldKind::String:
    case data::FieldKind::CString:
    case data::FieldKind::Memo:
    case data::FieldKind::Blob:
      return false;
  }
  return false;
}

bool sameName(std::string_view a, std::string_view b) { return runtime::upper(a) == runtime::upper(b); }

}  // namespace

struct BrowseClass::Impl {
  struct Range {
    data::Field* field = nullptr;
    data::Field* low = nullptr;
    data::Field* high = nullptr;
  };
  struct Order {
    const data::Key* key = nullptr;
    /// The field of an order built at run time, when `key` is null.
    const data::Field* field = nullptr;
    bool descending = false;
    LocatorClass* locator = nullptr;
    std::vector<Range> ranges;
    std::string filter;
  };

  BrowseClass* self = nullptr;
  WindowManager* manager = nullptr;
  runtime::Window* window = nullptr;
  int list = 0;
  runtime::Queue* queue = nullptr;
  std::size_t positionField = 0;
  data::View* view = nullptr;
  const data::FileDecl* primary = nullptr;
  /// The primary's buffer as the caller left it, kept while the list is
  /// open to choose a row for a form's lookup.
  std::optional<std::vector<runtime::Value>> callersRow;
  /// The primary buffer as Init found it, for StartAtCurrent.
  std::optional<std::vector<runtime::Value>> startRow;
  std::vector<Order> orders;
  int current = 0;
  std::string sqlFilter;
  std::vector<runtime::Value> sqlFilterParams;
  std::vector<std::pair<data::Field*, std::size_t>> fields;
  std::vector<data::ViewRow> rows;
  std::vector<std::string> rowKeys;
  std::vector<std::string> rangeValues;
  /// The range limits as they stood when the list was last reset. Pages
  /// read afterwards keep to them, even when a row read through a join
  /// refills the parent's buffer (a town whose province is missing clears
  /// the province buffer its own range follows).
  std::vector<std::pair<runtime::Value, runtime::Value>> rangeLimits;
  int sheet = 0;
  int previousChoice = 0;
  int key = 0;
  /// Whether rows may lie before and after the page shown, as far as the
  /// reads established it; the list shows it (a scroll bar's position).
  bool rowsBefore = false;
  bool rowsAfter = false;
  PopupClass popup;
  bool popupBuilt = false;

  runtime::Control* listControl() const { return window ? window->find(list) : nullptr; }

  // The rows the list shows: as many as a driver says it shows whole (the
  // desktop's window made taller or shorter), else as described.
  int pageSize() const {
    runtime::Control* control = listControl();
    if (control && control->shownRows() > 0)
      return control->shownRows();
    if (self->PageSize > 0)
      return self->PageSize;
    if (control && control->at().height > 0 && control->rowHeight() > 0)
      return std::max(1, control->at().height / control->rowHeight());
    return DefaultPageSize;
  }

  int selected() const {
    runtime::Control* control = listControl();
    if (!control || rows.empty())
      return 0;
    return std::clamp(control->choice(), 1, static_cast<int>(rows.size()));
  }

  /// The first field of the current order that no range fixes: what
  /// places a row of the buffer in the list; nullptr when none.
  const data::Field* placeField() const {
    if (current == 0)
      return nullptr;
    const Order& order = orders[static_cast<std::size_t>(current) - 1];
    std::vector<const data::Field*> fields;
    if (order.key)
      for (const data::KeyPart& part : order.key->parts())
        fields.push_back(part.field);
    else
      fields.push_back(order.field);
    for (const data::Field* field : fields) {
      const bool ranged = std::any_of(order.ranges.begin(), order.ranges.end(),
                                      [&](const Range& range) { return range.field == field; });
      if (!ranged)
        return field;
    }
    return nullptr;
  }

  std::string primaryKeyText() const {
    std::string text;
    const data::Key* key = primary->buffer().primaryKey();
    if (!key)
      return text;
    for (const data::KeyPart& part : key->parts())
      text += part.field->text() + '\x1f';
    return text;
  }

  /// The primary file's values in the buffers, as texts.
  std::vector<std::string> primaryTexts() const {
    std::vector<std::string> texts;
    for (const data::Field* field : primary->buffer().fields())
      texts.push_back(field->text());
    return texts;
  }

  void captureRanges() {
    rangeLimits.clear();
    if (current == 0)
      return;
    for (const Range& range : orders[current - 1].ranges)
      rangeLimits.emplace_back(range.low->toValue(), range.high->toValue());
  }

  runtime::Value rangeLimit(std::size_t index, bool high) const {
    if (index < rangeLimits.size())
      return high ? rangeLimits[index].second : rangeLimits[index].first;
    const Range& range = orders[current - 1].ranges[index];
    return (high ? range.high : range.low)->toValue();
  }

  std::vector<std::string> rangeSnapshot() const {
    std::vector<std::string> values;
    if (current == 0)
      return values;
    for (const Range& range : orders[current - 1].ranges)
      values.push_back(range.low->text() + '\x1f' + range.high->text());
    return values;
  }

  void reportRead(const data::ViewPage& page) { self->ReadFailed(page.errorText); }

  void select(int row) {
    runtime::Control* control = listControl();
    int count = static_cast<int>(rows.size());
    row = count == 0 ? 0 : std::clamp(row, 1, count);
    if (control)
      control->setChoice(row);
    previousChoice = row;
    if (row > 0)
      view->load(rows[row - 1]);
  }

  void showRows(std::vector<data::ViewRow> newRows, int row) {
    rows = std::move(newRows);
    queue->free();
    rowKeys.clear();
    for (const data::ViewRow& viewRow : rows) {
      view->load(viewRow);
      queue->clearBuffer();
      self->SetQueueRecord();
      queue->assign(positionField, runtime::Value(viewRow.position));
      queue->add();
      rowKeys.push_back(primaryKeyText());
    }
    rangeValues = rangeSnapshot();
    if (runtime::Control* control = listControl())
      control->setPaging(rowsBefore, rowsAfter);
    select(row);
    self->UpdateWindow();
    if (window)
      window->display();
  }

  bool show(const data::ViewPage& page, int row) {
    if (!page.ok()) {
      reportRead(page);
      return false;
    }
    rowsBefore = !page.atStart;
    rowsAfter = !page.atEnd;
    showRows(page.rows, row);
    return true;
  }

  void readFirst() { show(view->firstPage(pageSize()), 1); }

  // A located page that runs out of rows before it is full is shown as the
  // last page, so the list stays full; the located row keeps the selection.
  bool showLocated(const data::ViewPage& page) {
    if (!page.ok()) {
      reportRead(page);
      return false;
    }
    int size = pageSize();
    if (static_cast<int>(page.rows.size()) >= size || page.rows.empty())
      return show(page, 1);
    data::ViewPage last = view->lastPage(size);
    if (!last.ok() || last.rows.size() < page.rows.size())
      return show(page, 1);
    return show(last, static_cast<int>(last.rows.size() - page.rows.size()) + 1);
  }

  void readLast() {
    data::ViewPage page = view->lastPage(pageSize());
    show(page, static_cast<int>(page.rows.size()));
  }

  // Moves the page forward by `count` rows (1: one row, the page size: a
  // page); the selection goes to the row that came in for a single row and
  // stays in place for a page.
  void forward(int count) {
    if (rows.empty())
      return;
    int keep = selected();
    data::ViewPage page = view->pageAfter(rows.back().position, count);
    if (!page.ok()) {
      reportRead(page);
      return;
    }
    if (page.rows.empty()) {
      rowsAfter = false;
      if (runtime::Control* control = listControl())
        control->setPaging(rowsBefore, rowsAfter);
      select(static_cast<int>(rows.size()));
      return;
    }
    std::vector<data::ViewRow> merged = rows;
    merged.insert(merged.end(), page.rows.begin(), page.rows.end());
    std::size_t size = static_cast<std::size_t>(pageSize());
    rowsAfter = !page.atEnd;
    if (merged.size() > size) {
      merged.erase(merged.begin(), merged.end() - static_cast<std::ptrdiff_t>(size));
      rowsBefore = true;
    }
    int row = count == 1 ? static_cast<int>(merged.size()) : keep;
    showRows(std::move(merged), row);
  }

  void backward(int count) {
    if (rows.empty())
      return;
    int keep = selected();
    data::ViewPage page = view->pageBefore(rows.front().position, count);
    if (!page.ok()) {
      reportRead(page);
      return;
    }
    if (page.rows.empty()) {
      rowsBefore = false;
      if (runtime::Control* control = listControl())
        control->setPaging(rowsBefore, rowsAfter);
      select(1);
      return;
    }
    std::vector<data::ViewRow> merged = page.rows;
    merged.insert(merged.end(), rows.begin(), rows.end());
    std::size_t size = static_cast<std::size_t>(pageSize());
    rowsBefore = !page.atStart;
    if (merged.size() > size) {
      merged.resize(size);
      rowsAfter = true;
    }
    showRows(std::move(merged), count == 1 ? 1 : keep);
  }

  // The list shows another number of rows than its page holds (a person
  // resized its window): a taller list takes the rows after the page, then
  // those before it when the view runs out; a shorter one gives up rows
  // after the selected row, then before it. The selected row stays
  // selected, and the rows that stay keep their places.
  void fitPage() {
    const std::size_t size = static_cast<std::size_t>(pageSize());
    if (rows.empty() || rows.size() == size)
      return;
    int row = selected();
    std::vector<data::ViewRow> fitted = rows;
    if (fitted.size() > size) {
      const std::size_t after = std::min(fitted.size() - size, fitted.size() - static_cast<std::size_t>(row));
      if (after > 0) {
        fitted.resize(fitted.size() - after);
        rowsAfter = true;
      }
      if (fitted.size() > size) {
        const std::size_t before = fitted.size() - size;
        fitted.erase(fitted.begin(), fitted.begin() + static_cast<std::ptrdiff_t>(before));
        row -= static_cast<int>(before);
        rowsBefore = true;
      }
      showRows(std::move(fitted), row);
      return;
    }
    if (!rowsAfter && !rowsBefore)
      return;
    if (rowsAfter) {
      data::ViewPage page = view->pageAfter(fitted.back().position, size - fitted.size());
      if (!page.ok()) {
        reportRead(page);
        return;
      }
      fitted.insert(fitted.end(), page.rows.begin(), page.rows.end());
      rowsAfter = !page.atEnd && !page.rows.empty();
    }
    if (fitted.size() < size && rowsBefore) {
      data::ViewPage page = view->pageBefore(fitted.front().position, size - fitted.size());
      if (!page.ok()) {
        reportRead(page);
        return;
      }
      fitted.insert(fitted.begin(), page.rows.begin(), page.rows.end());
      row += static_cast<int>(page.rows.size());
      rowsBefore = !page.atStart && !page.rows.empty();
    }
    showRows(std::move(fitted), row);
  }

  void applyOrder(int number) {
    if (current > 0 && orders[current - 1].locator)
      orders[current - 1].locator->deactivate(*view);
    Order& order = orders[number - 1];
    if (order.key)
      view->setOrder(*order.key, order.descending);
    else
      view->setOrder(*order.field, order.descending);
    view->clearRanges();
    rangeLimits.clear();
    for (std::size_t i = 0; i < order.ranges.size(); ++i) {
      const Range& range = order.ranges[i];
      if (range.low == range.high) {
        view->addRange(*range.field, [this, i] { return rangeLimit(i, false); });
        continue;
      }
      view->addRange(*range.field, [this, i] { return rangeLimit(i, false); },
                     [this, i] { return rangeLimit(i, true); });
    }
    if (view->setFilter(order.filter) != data::ErrorCode::NoError)
      runtime::message(std::string(kFilterFailed) + "|" + view->lastErrorText(), "Error",
                       runtime::MessageIcon::Error);
    view->setSqlFilter(sqlFilter, sqlFilterParams);
    if (self->ValidateRows)
      view->setRowCheck([this] { return self->ValidateRecord() == 0; });
    else
      view->setRowCheck(nullptr);
    current = number;
    if (order.locator && window) {
      order.locator->activate(*window);
      order.locator->applyTo(*view);
    }
  }

  void takeScroll(EventCode code) {
    int row = selected();
    int count = static_cast<int>(rows.size());
    if (code == EventCode::ScrollDown) {
      if (row < count)
        select(row + 1);
      else
        forward(1);
    } else if (code == EventCode::ScrollUp) {
      if (row > 1)
        select(row - 1);
      else
        backward(1);
    } else if (code == EventCode::PageDown) {
      forward(pageSize());
    } else if (code == EventCode::PageUp) {
      backward(pageSize());
    } else if (code == EventCode::ScrollTop) {
      readFirst();
    } else if (code == EventCode::ScrollBottom) {
      readLast();
    }
  }

  static bool isScroll(EventCode code) {
    return code == EventCode::ScrollUp || code == EventCode::ScrollDown || code == EventCode::PageUp ||
           code == EventCode::PageDown || code == EventCode::ScrollTop || code == EventCode::ScrollBottom;
  }

  // A list that moves its own selection reports every move as a new
  // selection; a move that could not happen because the selection stood at
  // the edge of the page is the user asking for the rows beyond it.
  bool takeEdgeMove(int key) {
    int row = selected();
    int count = static_cast<int>(rows.size());
    bool stayed = row == previousChoice;
    switch (key) {
      case keys::Down:
        if (stayed && row == count)
          forward(1);
        return stayed && row == count;
      case keys::Up:
        if (stayed && row == 1)
          backward(1);
        return stayed && row == 1;
      case keys::PageDown:
        if (stayed && row == count)
          forward(pageSize());
        return stayed && row == count;
      case keys::PageUp:
        if (stayed && row == 1)
          backward(pageSize());
        return stayed && row == 1;
      case keys::Home: readFirst(); return true;
      case keys::End: readLast(); return true;
      default: return false;
    }
  }

  void buildPopup() {
    if (popupBuilt || !window)
      return;
    popupBuilt = true;
    if (!self->EditViaPopup)
      return;
    for (auto [control, name] : {std::pair{self->SelectControl, "Select"}, std::pair{self->InsertControl, "Insert"},
                                 std::pair{self->ChangeControl, "Change"}, std::pair{self->DeleteControl, "Delete"}})
      if (control != 0 && window->find(control))
        popup.AddItemMimic(name, *window, control);
  }

  bool visibleControl(int control) const {
    return control != 0 && window && window->find(control) && window->visible(control) && window->enabled(control);
  }
};

BrowseClass::BrowseClass() : impl_(std::make_unique<Impl>()) { impl_->self = this; }
BrowseClass::~BrowseClass() = default;

void BrowseClass::ReadFailed(const std::string& errorText) {
  data::showEngineFailure(kReadFailed, errorText);
}

void BrowseClass::Init(int listControl, runtime::Queue& queue, std::string_view positionField, data::View& view,
                       const data::FileDecl& primary, WindowManager& manager) {
  Impl& b = *impl_;
  b.list = listControl;
  b.queue = &queue;
  auto position = queue.fieldIndex(positionField);
  if (!position)
    throw std::logic_error("La cola de la lista no tiene el campo " + std::string(positionField));
  b.positionField = *position;
  b.view = &view;
  b.primary = &primary;
  b.manager = &manager;
  b.callersRow.reset();
  if (manager.Request == data::SelectRecord && WindowManager::takeLookupChoice()) {
    b.callersRow.emplace();
    for (const data::Field* field : primary.buffer().fields())
      b.callersRow->push_back(field->toValue());
  }
  if (std::exchange(startNext, false))
    StartAtCurrent = true;
  b.startRow.reset();
  if (StartAtCurrent) {
    b.startRow.emplace();
    for (const data::Field* field : primary.buffer().fields())
      b.startRow->push_back(field->toValue());
  }
  if (!view.isOpen())
    view.open();
  b.popup.Init();
  manager.AddItem(*this);
}

void BrowseClass::startNextAtCurrent(bool start) { startNext = start; }

bool BrowseClass::showStartRow() {
  Impl& b = *impl_;
  if (!b.startRow)
    return false;
  // What the window's opening left in the buffer gives way to the row the
  // caller left there.
  std::vector<runtime::Value> row = *std::exchange(b.startRow, std::nullopt);
  const auto& fields = b.primary->buffer().fields();
  for (std::size_t i = 0; i < fields.size() && i < row.size(); ++i)
    fields[i]->setValue(row[i]);
  const std::string wanted = b.primaryKeyText();
  const data::Field* place = b.placeField();
  if (!place)
    return false;
  data::ViewPage page = b.view->locate(*place, place->toValue(), b.pageSize());
  if (!page.ok() || page.rows.empty())
    return false;
  b.showLocated(page);
  for (std::size_t i = 0; i < b.rowKeys.size(); ++i)
    if (b.rowKeys[i] == wanted) {
      b.select(static_cast<int>(i) + 1);
      return true;
    }
  return false;
}

int BrowseClass::AddSortOrder(const data::Key& key, bool descending) {
  impl_->orders.push_back(Impl::Order{.key = &key, .descending = descending});
  return static_cast<int>(impl_->orders.size());
}

int BrowseClass::AddSortOrder(const data::Field& field, bool descending) {
  impl_->orders.push_back(Impl::Order{.field = &field, .descending = descending});
  return static_cast<int>(impl_->orders.size());
}

void BrowseClass::AddLocator(LocatorClass& locator) {
  if (impl_->orders.empty())
    throw std::logic_error("AddLocator antes de AddSortOrder");
  impl_->orders.back().locator = &locator;
}

void BrowseClass::AddRange(data::Field& field, const data::FileDecl& parent) {
  for (const data::RelationDecl& relation : impl_->primary->parents) {
    if (relation.parent != &parent && relation.parent != &parent.mainDefinition())
      continue;
    const bool linksField = std::any_of(relation.links.begin(), relation.links.end(),
                                        [&field](const auto& link) { return sameName(link.first, field.name()); });
    if (!linksField)
      continue;
    // A parent whose key has several fields (a province is its country and
    // its code) is followed on every one of them, so that rows of another
    // parent with the same code in one field stay out.
    data::Record& childBuffer = impl_->primary->buffer();
    for (const auto& [childName, parentName] : relation.links) {
      data::Field* child = sameName(childName, field.name()) ? &field : childBuffer.field(childName);
      data::Field* source = parent.buffer().field(parentName);
      if (child == nullptr || source == nullptr)
        throw std::logic_error(std::string("Relación mal declarada en ") + impl_->primary->name);
      AddRange(*child, *source);
    }
    return;
  }
  throw std::logic_error(std::string("No hay relación de ") + impl_->primary->name + " con " + parent.name +
                         " por " + field.name());
}

void BrowseClass::AddRange(data::Field& field, data::Field& source) { AddRange(field, source, source); }

void BrowseClass::AddRange(data::Field& field, data::Field& low, data::Field& high) {
  if (impl_->orders.empty())
    throw std::logic_error("AddRange antes de AddSortOrder");
  impl_->orders.back().ranges.push_back(Impl::Range{&field, &low, &high});
}

void BrowseClass::SetFilter(std::string expression) {
  if (impl_->orders.empty())
    throw std::logic_error("SetFilter antes de AddSortOrder");
  impl_->orders.back().filter = std::move(expression);
}

void BrowseClass::SetOrderFilter(int order, std::string expression) {
  Impl& b = *impl_;
  if (order < 1 || order > static_cast<int>(b.orders.size()))
    throw std::logic_error("SetOrderFilter: no existe el orden " + std::to_string(order));
  b.orders[static_cast<std::size_t>(order) - 1].filter = std::move(expression);
  if (order != b.current)
    return;
  b.applyOrder(order);
  b.captureRanges();
  b.readFirst();
}

void BrowseClass::SetSqlFilter(std::string condition) { SetSqlFilter(std::move(condition), {}); }

void BrowseClass::SetSqlFilter(std::string condition, std::vector<runtime::Value> params) {
  impl_->sqlFilter = std::move(condition);
  impl_->sqlFilterParams = std::move(params);
  if (impl_->current > 0)
    impl_->view->setSqlFilter(impl_->sqlFilter, impl_->sqlFilterParams);
}

void BrowseClass::AddField(data::Field& field, std::string_view queueField) {
  auto index = impl_->queue->fieldIndex(queueField);
  if (!index)
    throw std::logic_error("La cola de la lista no tiene el campo " + std::string(queueField));
  impl_->fields.emplace_back(&field, *index);
}

void BrowseClass::setSortSheet(int sheetControl) { impl_->sheet = sheetControl; }

Byte BrowseClass::SetSort(int order, bool force) {
  Impl& b = *impl_;
  if (order < 1 || order > static_cast<int>(b.orders.size()))
    return 0;
  if (order != b.current) {
    const bool first = b.current == 0;
    b.applyOrder(order);
    b.captureRanges();
    if (!(first && StartAtCurrent && showStartRow()))
      b.readFirst();
    return 1;
  }
  if (force) {
    ResetQueue(true);
  } else if (b.rangeSnapshot() != b.rangeValues) {
    b.captureRanges();
    b.readFirst();
  }
  return 0;
}

Byte BrowseClass::ResetSort(bool force) {
  Impl& b = *impl_;
  int count = static_cast<int>(b.orders.size());
  int order = b.current > 0 ? b.current : count;
  if (b.sheet != 0 && b.window) {
    int tab = b.window->control(b.sheet).choice();
    order = tab >= 2 && tab - 1 <= count ? tab - 1 : count;
  }
  return SetSort(order, force);
}

Byte BrowseClass::TakeNewSelection() {
  Impl& b = *impl_;
  if (b.key == keys::MouseRight) {
    b.buildPopup();
    if (b.popup.GetItems() > 0)
      b.popup.Ask();
    return 0;
  }
  if (b.takeEdgeMove(b.key))
    return 0;
  b.select(b.selected());
  return 0;
}

Byte BrowseClass::TakeKey() {
  Impl& b = *impl_;
  if (b.key == keys::Insert && InsertControl != 0) {
    Ask(data::InsertRecord);
    return 1;
  }
  if (b.key == keys::Delete && DeleteControl != 0) {
    Ask(data::DeleteRecord);
    return 1;
  }
  LocatorClass* current = locator();
  if (current && current->TakeKey(b.key))
    return 1;
  return 0;
}

void BrowseClass::SetQueueRecord() {
  for (const auto& [field, index] : impl_->fields)
    impl_->queue->assign(index, field->toValue());
}

void BrowseClass::Ask(Byte request) {
  Impl& b = *impl_;
  if (EIP && AskProcedure == 0) {
    EIP->Ask(request);
    return;
  }
  if (AskProcedure == 0)
    return;
  if (request != data::InsertRecord && !takeSelectedRow())
    return;
  Byte response = b.manager->Run(AskProcedure, request);
  if (response == data::RequestCompleted && request != data::DeleteRecord)
    ResetFromBuffer();
  else
    ResetQueue(true);
  if (b.window)
    b.window->display();
}

void BrowseClass::ResetQueue(bool keepSelection) {
  Impl& b = *impl_;
  if (b.current == 0)
    return;
  b.captureRanges();
  int row = b.selected();
  if (!keepSelection || b.rows.empty()) {
    b.readFirst();
    return;
  }
  std::string position = b.rows[row - 1].position;
  data::ViewPage page = b.view->pageAt(b.rows.front().position, b.pageSize());
  if (!page.ok()) {
    b.reportRead(page);
    return;
  }
  if (page.rows.empty()) {
    b.readFirst();
    return;
  }
  // Rows gone or filtered out can leave the page from the first row shown
  // short, with rows above it the list would hide: the list shows a full
  // page, the last one, and the selected row stays selected in it.
  if (static_cast<int>(page.rows.size()) < b.pageSize()) {
    data::ViewPage last = b.view->lastPage(b.pageSize());
    if (!last.ok()) {
      b.reportRead(last);
      return;
    }
    if (last.rows.size() >= page.rows.size()) {
      row += static_cast<int>(last.rows.size() - page.rows.size());
      page = std::move(last);
      b.rowsBefore = !page.atStart;
    }
  }
  for (std::size_t i = 0; i < page.rows.size(); ++i)
    if (page.rows[i].position == position)
      row = static_cast<int>(i) + 1;
  b.rowsAfter = !page.atEnd;
  // Counted before the call: its rows argument may be moved from first.
  const int shown = std::min(row, static_cast<int>(page.rows.size()));
  b.showRows(std::move(page.rows), shown);
}

void BrowseClass::ResetFromFile() {
  Impl& b = *impl_;
  b.captureRanges();
  std::string position = b.view->position();
  if (position.empty()) {
    b.readFirst();
    return;
  }
  // Near the end of the view the page starting at the row would show only
  // the last few rows: the list shows a full page with the row selected in
  // it, as after a locator.
  b.showLocated(b.view->pageAt(position, b.pageSize()));
}

void BrowseClass::ResetFromBuffer() {
  Impl& b = *impl_;
  if (b.current == 0)
    return;
  b.captureRanges();
  std::unique_ptr<data::Record> saved = b.primary->create(*b.primary);
  saved->assign(b.primary->buffer());
  std::string wanted = b.primaryKeyText();
  // A row still on the page shown (a change that kept its place) is
  // selected where it is, so the list does not jump.
  if (!b.rows.empty()) {
    ResetQueue(true);
    for (std::size_t i = 0; i < b.rowKeys.size(); ++i)
      if (b.rowKeys[i] == wanted) {
        b.select(static_cast<int>(i) + 1);
        return;
      }
    // The buffer went through the rows read again; the search below needs
    // the saved row's values back.
    b.primary->buffer().assign(*saved);
  }
  const data::Field* place = b.placeField();
  if (!place) {
    ResetQueue(true);
    return;
  }
  if (!b.showLocated(b.view->locate(*place, place->toValue(), b.pageSize())))
    return;
  for (std::size_t i = 0; i < b.rowKeys.size(); ++i)
    if (b.rowKeys[i] == wanted)
      b.select(static_cast<int>(i) + 1);
}

data::ErrorCode BrowseClass::UpdateViewRecord() {
  Impl& b = *impl_;
  const int row = b.selected();
  if (row == 0)
    return data::ErrorCode::RecordNotFound;
  const data::ViewRow& listed = b.rows[static_cast<std::size_t>(row - 1)];
  b.view->load(listed);
  const std::string key = b.primaryKeyText();
  const std::vector<std::string> shown = b.primaryTexts();
  // The view goes on from the row's place: when the row is gone, or no
  // longer sorts or passes where it was, the row it gives is another one,
  // which no action may take for it.
  const data::ErrorCode placed = b.view->reposition(listed.position);
  const data::ErrorCode read = placed == data::ErrorCode::NoError ? b.view->next() : placed;
  if (read == data::ErrorCode::FileSystemError) {
    b.view->load(listed);
    return read;
  }
  if (read != data::ErrorCode::NoError || b.primaryKeyText() != key) {
    b.view->load(listed);
    return data::ErrorCode::RecordChanged;
  }
  return b.primaryTexts() == shown ? data::ErrorCode::NoError : data::ErrorCode::RecordChanged;
}

bool BrowseClass::takeSelectedRow() {
  Impl& b = *impl_;
  if (b.selected() == 0) {
    runtime::sound();
    return false;
  }
  const data::ErrorCode code = UpdateViewRecord();
  if (code == data::ErrorCode::NoError)
    return true;
  if (code == data::ErrorCode::FileSystemError) {
    ReadFailed(b.view->lastErrorText());
    return false;
  }
  // The list shows what is stored now behind the message.
  ResetQueue(true);
  runtime::message(std::string(data::errorTextEs(data::ErrorCode::RecordChanged)), "Error",
                   runtime::MessageIcon::Error);
  return false;
}

void BrowseClass::PostNewSelection() {
  if (impl_->window)
    impl_->window->post(EventCode::NewSelection, impl_->list);
}

void BrowseClass::choose() {
  if (!takeSelectedRow())
    return;
  impl_->manager->SetResponse(data::RequestCompleted);
}

void BrowseClass::locate(const data::Field& field, std::string_view value) {
  Impl& b = *impl_;
  runtime::Value wanted = isNumeric(field) ? runtime::Value(runtime::Value(std::string(value)).toDecimal())
                                           : runtime::Value(std::string(value));
  if (!b.showLocated(b.view->locate(field, wanted, b.pageSize())) || b.rows.empty())
    return;
  // With no row at or after the value the view gives its last page; the
  // selection then goes to the last row, as close as the list can come.
  int row = b.selected();
  b.view->load(b.rows[row - 1]);
  bool before = isNumeric(field)
                    ? field.toValue().compare(wanted) < 0
                    : runtime::Value(runtime::upper(field.text())).compare(runtime::Value(runtime::upper(value))) < 0;
  b.select(before ? static_cast<int>(b.rows.size()) : row);
}

void BrowseClass::stepTo(const data::Field& field, std::string_view prefix, bool noCase) {
  Impl& b = *impl_;
  auto startsWith = [&] {
    std::string text = field.text();
    std::string head = text.substr(0, std::min(text.size(), prefix.size()));
    return noCase ? runtime::upper(head) == runtime::upper(prefix) : head == prefix;
  };
  int row = b.selected();
  if (row > 0) {
    b.view->load(b.rows[row - 1]);
    if (startsWith()) {
      // Already on such a row: the next one, if it starts the same way.
      if (row < static_cast<int>(b.rows.size())) {
        b.view->load(b.rows[row]);
        b.select(startsWith() ? row + 1 : row);
        return;
      }
      data::ViewPage page = b.view->pageAfter(b.rows[row - 1].position, 1);
      if (page.ok() && !page.rows.empty()) {
        b.view->load(page.rows.front());
        if (startsWith()) {
          b.forward(1);
          return;
        }
      }
      b.select(row);
      return;
    }
  }
  locate(field, prefix);
}

data::View& BrowseClass::view() const { return *impl_->view; }
runtime::Queue& BrowseClass::queue() const { return *impl_->queue; }
PopupClass& BrowseClass::popup() const { return impl_->popup; }

void BrowseClass::preparePopup() { impl_->buildPopup(); }
int BrowseClass::listControl() const { return impl_->list; }
int BrowseClass::sortOrder() const { return impl_->current; }
int BrowseClass::sortOrders() const { return static_cast<int>(impl_->orders.size()); }
int BrowseClass::selected() const { return impl_->selected(); }
int BrowseClass::keyCode() const { return impl_->key; }
void BrowseClass::setKeyCode(int key) { impl_->key = key; }
int BrowseClass::records() const { return static_cast<int>(impl_->rows.size()); }
void BrowseClass::select(int row) { impl_->select(row); }
WindowManager& BrowseClass::manager() const { return *impl_->manager; }
const data::FileDecl& BrowseClass::primaryFile() const { return *impl_->primary; }

std::string BrowseClass::selectedPosition() const {
  int row = impl_->selected();
  return row == 0 ? std::string() : impl_->rows[row - 1].position;
}

data::Field* BrowseClass::fieldOfColumn(int column) const {
  runtime::Control* list = impl_->listControl();
  if (!list || column < 1 || column > list->columnCount())
    return nullptr;
  std::size_t queueField = static_cast<std::size_t>(list->columnField(column) - 1);
  for (const auto& [field, index] : impl_->fields)
    if (index == queueField)
      return field;
  return nullptr;
}

LocatorClass* BrowseClass::locator() const {
  if (impl_->current == 0)
    return nullptr;
  return impl_->orders[impl_->current - 1].locator;
}

void BrowseClass::windowOpened(runtime::Window& window) {
  Impl& b = *impl_;
  b.window = &window;
  window.control(b.list).setRows(runtime::rowsOf(*b.queue));
  if (HideSelect && SelectControl != 0 && b.manager->Request != data::SelectRecord)
    if (runtime::Control* button = window.find(SelectControl))
      button->setHidden(true);
}

Byte BrowseClass::TakeEvent(const runtime::Event& event) {
  Impl& b = *impl_;
  if (!b.window || b.current == 0)
    return Level::Benign;
  if (EIP)
    if (Byte level = EIP->TakeEvent(event); level != Level::Benign)
      return level;
  // Whatever other lists of the window make of it.
  if (event.code == EventCode::Sized) {
    if (!(EIP && EIP->editing()))
      b.fitPage();
    return Level::Benign;
  }
  int control = event.control;
  if (control == b.list) {
    b.key = event.key;
    if (event.code == EventCode::Accepted) {
      if (event.key != keys::MouseLeft2 && event.key != keys::Enter)
        return Level::Benign;
      if (EIP && EIP->editing())
        return Level::Benign;
      if (b.visibleControl(SelectControl))
        choose();
      else if (b.visibleControl(ChangeControl))
        Ask(data::ChangeRecord);
      return Level::Notify;
    }
    if (event.code == EventCode::NewSelection) {
      TakeNewSelection();
      return Level::Notify;
    }
    if (Impl::isScroll(event.code)) {
      b.takeScroll(event.code);
      return Level::Notify;
    }
    if (event.code == EventCode::AlertKey)
      return TakeKey() ? Level::Notify : Level::Benign;
    return Level::Benign;
  }
  if (b.sheet != 0 && control == b.sheet && event.code == EventCode::NewSelection) {
    ResetSort(false);
    return Level::Benign;
  }
  // Typing into the locator's entry searches as accepting it does.
  if (event.code == EventCode::NewSelection && control != 0)
    if (LocatorClass* current = locator(); current && current->owns(control)) {
      current->TakeAccepted();
      return Level::Notify;
    }
  if (event.code != EventCode::Accepted || control == 0)
    return Level::Benign;
  if (control == SelectControl) {
    choose();
    return Level::Notify;
  }
  if (control == InsertControl) {
    Ask(data::InsertRecord);
    return Level::Notify;
  }
  if (control == ChangeControl) {
    Ask(data::ChangeRecord);
    return Level::Notify;
  }
  if (control == DeleteControl) {
    Ask(data::DeleteRecord);
    return Level::Notify;
  }
  if (LocatorClass* current = locator(); current && current->owns(control)) {
    current->TakeAccepted();
    // Enter in the search entry hands the keyboard to the list, standing on
    // the row found, so that the next Enter chooses it. A search left by
    // Tab or a click goes where the person went, and so does one whose
    // entry turns Enter into a move of its own (keyboard navigation).
    const runtime::Control* entry = b.window->find(control);
    if (event.key == keys::Enter && entry && !entry->alerted(keys::Enter) && b.visibleControl(b.list))
      b.window->select(b.list);
    return Level::Notify;
  }
  return Level::Benign;
}

void BrowseClass::Reset(bool force) {
  if (impl_->orders.empty() || !impl_->window)
    return;
  ResetSort(force);
}

void BrowseClass::SetAlerts() {
  Impl& b = *impl_;
  runtime::Control* list = b.listControl();
  if (!list)
    return;
  if (InsertControl != 0)
    list->alert(keys::Insert);
  if (DeleteControl != 0)
    list->alert(keys::Delete);
  bool keysWanted = std::any_of(b.orders.begin(), b.orders.end(),
                                [](const Impl::Order& order) { return order.locator && order.locator->takesKeys(); });
  if (!keysWanted)
    return;
  alertLocatorKeys(*list);
}

void BrowseClass::Kill() {
  Impl& b = *impl_;
  // A lookup left without choosing leaves no row of the list behind: the
  // buffer holds the row the caller's key names, or nothing, so that a code
  // no row holds shows no description.
  if (b.callersRow && b.manager && b.manager->Response != data::RequestCompleted) {
    const auto& fields = b.primary->buffer().fields();
    for (std::size_t i = 0; i < fields.size() && i < b.callersRow->size(); ++i)
      fields[i]->setValue((*b.callersRow)[i]);
    // The list reads through its view: the file itself is opened for the
    // read when nobody has it open.
    data::FileManager& file = data::FileManager::of(*b.primary);
    const data::Key* key = b.primary->buffer().primaryKey();
    const bool opened = key != nullptr && file.open() == data::ErrorCode::NoError;
    const bool found = opened && file.tryFetch(*key) == data::ErrorCode::NoError;
    if (opened)
      file.close();
    if (!found)
      file.clearBuffer();
  }
  b.callersRow.reset();
  if (b.view)
    b.view->close();
  if (b.queue)
    b.queue->free();
  b.rows.clear();
  b.rowKeys.clear();
  b.current = 0;
  b.popup.Kill();
  b.popupBuilt = false;
  b.window = nullptr;
}

bool BrowseClass::TakeToolbar(ToolbarAction action) {
  Impl& b = *impl_;
  switch (action) {
    case ToolbarAction::Top: b.takeScroll(EventCode::ScrollTop); return true;
    case ToolbarAction::PageUp: b.takeScroll(EventCode::PageUp); return true;
    case ToolbarAction::Up: b.takeScroll(EventCode::ScrollUp); return true;
    case ToolbarAction::Down: b.takeScroll(EventCode::ScrollDown); return true;
    case ToolbarAction::PageDown: b.takeScroll(EventCode::PageDown); return true;
    case ToolbarAction::Bottom: b.takeScroll(EventCode::ScrollBottom); return true;
    case ToolbarAction::Insert: Ask(data::InsertRecord); return InsertControl != 0;
    case ToolbarAction::Change: Ask(data::ChangeRecord); return ChangeControl != 0;
    case ToolbarAction::Delete: Ask(data::DeleteRecord); return DeleteControl != 0;
    case ToolbarAction::Select:
      if (SelectControl == 0)
        return false;
      choose();
      return true;
    case ToolbarAction::Locate:
      if (LocatorClass* current = locator(); current && current->control() != 0 && b.window) {
        b.window->select(current->control());
        return true;
      }
      return false;
    case ToolbarAction::History:
    case ToolbarAction::Help:
      return false;
  }
  return false;
}

}  // namespace kantova::classlib
