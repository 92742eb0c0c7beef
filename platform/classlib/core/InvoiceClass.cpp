#include "platform/classlib/core/InvoiceClass.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/EditTarget.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/view/View.h"
#include "platform/runtime/lists/Queue.h"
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

namespace {

constexpr const char* kInvoiceClassReadFailed = "No se pudieron leer las filas de la lista.";
constexpr const char* kInvoiceClassSaveFailed = "No se pudieron guardar las filas de la lista.";
constexpr std::size_t kReadBatch = 200;

}  // namespace

struct InvoiceClass::Impl : EditTarget {
  enum class State { Stored, Added, Changed, Removed };
  struct Row {
    std::unique_ptr<data::Record> data;
    std::unique_ptr<data::Record> original;  ///< As loaded; null for an added row.
    State state = State::Stored;
  };
  struct Range {
    data::Field* field;
    data::Field* low;
    data::Field* high;
  };

  InvoiceClass* self = nullptr;
  WindowManager* manager = nullptr;
  runtime::Window* window = nullptr;
  int list = 0;
  runtime::Queue* queue = nullptr;
  std::size_t positionField = 0;
  const data::FileDecl* child = nullptr;
  const data::Key* order = nullptr;
  std::vector<Range> ranges;
  std::vector<std::pair<data::Field*, data::Field*>> parentLinks;
  std::vector<std::pair<data::Field*, std::size_t>> fields;
  std::vector<Row> rows;
  std::vector<std::size_t> shown;  ///< Indexes into rows of the rows the list shows.
  BrowseEIPManager eip;
  bool dirty = false;

  data::Record& buffer() const { return child->buffer(); }

  std::unique_ptr<data::Record> copyOfBuffer() const {
    std::unique_ptr<data::Record> copy = child->create(*child);
    copy->assign(buffer());
    return copy;
  }

  int selected() const {
    runtime::Control* control = window ? window->find(list) : nullptr;
    if (!control || shown.empty())
      return 0;
    return std::clamp(control->choice(), 1, static_cast<int>(shown.size()));
  }

  void select(int row) {
    int count = static_cast<int>(shown.size());
    row = count == 0 ? 0 : std::clamp(row, 1, count);
    if (runtime::Control* control = window ? window->find(list) : nullptr)
      control->setChoice(row);
    if (row > 0) {
      buffer().assign(*rows[shown[row - 1]].data);
      self->FetchSecondary();
    }
  }

  void refresh(int row) {
    shown.clear();
    queue->free();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].state == State::Removed)
        continue;
      shown.push_back(i);
      buffer().assign(*rows[i].data);
      self->FetchSecondary();
      queue->clearBuffer();
      self->SetQueueRecord();
      queue->assign(positionField, runtime::Value(static_cast<long long>(i + 1)));
      queue->add();
    }
    select(row);
    if (window)
      window->display(list);
  }

  // EditTarget: the rows are edited in memory.
  runtime::Window* editWindow() const override { return window; }
  WindowManager& editManager() const override { return *manager; }
  int editList() const override { return list; }

  data::Field* fieldOfColumn(int column) const override {
    runtime::Control* control = window ? window->find(list) : nullptr;
    if (!control || column < 1 || column > control->columnCount())
      return nullptr;
    std::size_t queueField = static_cast<std::size_t>(control->columnField(column) - 1);
    for (const auto& [field, index] : fields)
      if (index == queueField)
        return field;
    return nullptr;
  }

  Byte beginEdit(Byte request) override {
    if (request == data::InsertRecord) {
      buffer().clear();
      for (const auto& [childField, parentField] : parentLinks)
        childField->assign(*parentField);
      self->PrimeFields();
      return Level::Benign;
    }
    int row = selected();
    if (row == 0)
      return Level::Notify;
    select(row);
    return Level::Benign;
  }

  Byte storeRow(Byte request) override {
    dirty = true;
    if (request == data::InsertRecord) {
      rows.push_back(Row{copyOfBuffer(), nullptr, State::Added});
      return Level::Benign;
    }
    Row& row = rows[shown[selected() - 1]];
    row.data->assign(buffer());
    if (row.state == State::Stored)
      row.state = State::Changed;
    return Level::Benign;
  }

  void endEdit(Byte request, bool stored) override {
    int row = selected();
    if (stored && request == data::InsertRecord)
      row = static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                           [](const Row& r) { return r.state != State::Removed; }));
    refresh(row);
  }

  Byte deleteRow() override {
    int row = selected();
    if (row == 0)
      return Level::Notify;
    select(row);
    if (self->BeforeDeletingChild() != Level::Benign)
      return Level::Notify;
    std::size_t index = shown[row - 1];
    dirty = true;
    if (rows[index].state == State::Added)
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    else
      rows[index].state = State::Removed;
    refresh(row);
    return Level::Benign;
  }

  bool moveSelection(int delta) override {
    int row = selected();
    int next = std::clamp(row + delta, 1, static_cast<int>(shown.size()));
    if (row == 0 || next == row)
      return false;
    select(next);
    return true;
  }

  int selectedRow() const override { return selected(); }

  // Rows stay where they were: a new one goes after them all.
  bool selectClicked(int row) override {
    select(row);
    if (window)
      window->display(list);
    return true;
  }

  Byte write(Row& row, bool deleteAll) {
    data::FileManager& file = data::FileManager::of(*child);
    data::ErrorCode code = data::ErrorCode::NoError;
    // The manager forgets the row it read last, so each statement finds its
    // row by the key given here.
    file.clearBuffer();
    if (deleteAll || row.state == State::Removed) {
      if (!row.original)
        return Level::Benign;
      buffer().assign(*row.original);
      code = file.deleteRecord();
    } else if (row.state == State::Added) {
      buffer().assign(*row.data);
      code = file.tryInsert();
    } else if (row.state == State::Changed) {
      buffer().assign(*row.original);
      code = file.tryFetch(*buffer().primaryKey());
      if (code == data::ErrorCode::NoError) {
        buffer().assign(*row.data);
        code = file.tryUpdate();
      }
    }
    if (code == data::ErrorCode::NoError)
      return Level::Benign;
    data::showFileFailure(kInvoiceClassSaveFailed, file);
    return Level::Fatal;
  }
};

InvoiceClass::InvoiceClass() : impl_(std::make_unique<Impl>()) { impl_->self = this; }
InvoiceClass::~InvoiceClass() = default;

void InvoiceClass::Init(int listControl, runtime::Queue& queue, std::string_view positionField,
                        const data::FileDecl& child, WindowManager& manager) {
  Impl& l = *impl_;
  l.list = listControl;
  l.queue = &queue;
  auto position = queue.fieldIndex(positionField);
  if (!position)
    throw std::logic_error("La cola de la lista no tiene el campo " + std::string(positionField));
  l.positionField = *position;
  l.child = &child;
  l.manager = &manager;
  l.eip.Init(l);
  manager.AddItem(*this);
}

void InvoiceClass::AddChildParentField(data::Field& childField, data::Field& parentField) {
  impl_->parentLinks.emplace_back(&childField, &parentField);
}

void InvoiceClass::AddSortOrder(const data::Key& key) { impl_->order = &key; }

void InvoiceClass::AddRange(data::Field& childField, data::Field& low, data::Field& high) {
  impl_->ranges.push_back(Impl::Range{&childField, &low, &high});
}

void InvoiceClass::AddField(data::Field& field, std::string_view queueField) {
  auto index = impl_->queue->fieldIndex(queueField);
  if (!index)
    throw std::logic_error("La cola de la lista no tiene el campo " + std::string(queueField));
  impl_->fields.emplace_back(&field, *index);
}

void InvoiceClass::AddEditControl(EditClass* editor, int column) { impl_->eip.AddEditControl(editor, column); }

BrowseEIPManager& InvoiceClass::eip() { return impl_->eip; }

Byte InvoiceClass::Load() {
  Impl& l = *impl_;
  l.rows.clear();
  l.dirty = false;
  data::View view(*l.child);
  if (l.order)
    view.setOrder(*l.order);
  for (const Impl::Range& range : l.ranges) {
    if (range.low == range.high) {
      view.addRange(*range.field, *range.low);
      continue;
    }
    data::Field* low = range.low;
    data::Field* high = range.high;
    view.addRange(*range.field, [low] { return low->toValue(); }, [high] { return high->toValue(); });
  }
  view.open();
  data::ViewPage page = view.firstPage(kReadBatch);
  while (true) {
    if (!page.ok()) {
      data::showEngineFailure(kInvoiceClassReadFailed, page.errorText);
      return Level::Fatal;
    }
    for (const data::ViewRow& row : page.rows) {
      view.load(row);
      l.rows.push_back(Impl::Row{l.copyOfBuffer(), l.copyOfBuffer(), Impl::State::Stored});
    }
    if (page.rows.size() < kReadBatch || page.atEnd)
      break;
    page = view.nextPage(kReadBatch);
  }
  view.close();
  l.refresh(1);
  return Level::Benign;
}

Byte InvoiceClass::SaveInit() {
  Impl& l = *impl_;
  for (Impl::Row& row : l.rows) {
    bool linkChanged = false;
    for (const auto& [childField, parentField] : l.parentLinks) {
      data::Field& mine = *row.data->fields()[static_cast<std::size_t>(childField->index())];
      if (mine.text() == parentField->text())
        continue;
      mine.assign(*parentField);
      linkChanged = true;
    }
    if (linkChanged && row.state == Impl::State::Stored)
      row.state = Impl::State::Changed;
  }
  return Level::Benign;
}

Byte InvoiceClass::Save() {
  Impl& l = *impl_;
  bool deleteAll = l.manager->Request == data::DeleteRecord;
  for (Impl::Row& row : l.rows)
    if (Byte level = l.write(row, deleteAll); level != Level::Benign)
      return level;
  return Level::Benign;
}

void InvoiceClass::UpdateWindow() { impl_->refresh(impl_->selected()); }

void InvoiceClass::Clear() {
  impl_->rows.clear();
  impl_->dirty = false;
  impl_->refresh(0);
}

void InvoiceClass::AddRecord() {
  Impl& l = *impl_;
  l.rows.push_back(Impl::Row{l.copyOfBuffer(), nullptr, Impl::State::Added});
  l.dirty = true;
  l.refresh(static_cast<int>(std::count_if(l.rows.begin(), l.rows.end(),
                                           [](const Impl::Row& r) { return r.state != Impl::State::Removed; })));
}

int InvoiceClass::FindRecord(const data::Field& field) const {
  const Impl& l = *impl_;
  const auto clipped = [](std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  const std::string wanted = clipped(field.text());
  const auto index = static_cast<std::size_t>(field.index());
  for (std::size_t shown = 0; shown < l.shown.size(); ++shown)
    if (clipped(l.rows[l.shown[shown]].data->fields()[index]->text()) == wanted) return static_cast<int>(shown) + 1;
  return 0;
}

long long InvoiceClass::HighestValue(const data::Field& field) const {
  long long highest = 0;
  const auto index = static_cast<std::size_t>(field.index());
  for (const Impl::Row& row : impl_->rows)
    highest = std::max<long long>(highest, row.data->fields()[index]->toValue().toLong());
  return highest;
}

Byte InvoiceClass::ReplaceRecord(int row) {
  Impl& l = *impl_;
  if (row < 1 || row > static_cast<int>(l.shown.size()))
    return Level::Notify;
  Impl::Row& target = l.rows[l.shown[static_cast<std::size_t>(row - 1)]];
  target.data->assign(l.buffer());
  if (target.state == Impl::State::Stored)
    target.state = Impl::State::Changed;
  l.dirty = true;
  l.refresh(row);
  return Level::Benign;
}

Byte InvoiceClass::GetRecord(int row) {
  Impl& l = *impl_;
  if (row < 1 || row > static_cast<int>(l.shown.size()))
    return Level::Notify;
  l.buffer().assign(*l.rows[l.shown[static_cast<std::size_t>(row - 1)]].data);
  FetchSecondary();
  return Level::Benign;
}

Byte InvoiceClass::DeleteRecord(int row) {
  Impl& l = *impl_;
  if (row < 1 || row > static_cast<int>(l.shown.size()))
    return Level::Notify;
  if (runtime::Control* control = l.window ? l.window->find(l.list) : nullptr)
    control->setChoice(row);
  // Without a window the selection is the row asked for.
  l.buffer().assign(*l.rows[l.shown[static_cast<std::size_t>(row - 1)]].data);
  FetchSecondary();
  if (BeforeDeletingChild() != Level::Benign)
    return Level::Notify;
  std::size_t index = l.shown[static_cast<std::size_t>(row - 1)];
  l.dirty = true;
  if (l.rows[index].state == Impl::State::Added)
    l.rows.erase(l.rows.begin() + static_cast<std::ptrdiff_t>(index));
  else
    l.rows[index].state = Impl::State::Removed;
  l.refresh(row);
  return Level::Benign;
}

int InvoiceClass::records() const { return static_cast<int>(impl_->shown.size()); }
bool InvoiceClass::changed() const { return impl_->dirty; }

void InvoiceClass::SetQueueRecord() {
  for (const auto& [field, index] : impl_->fields)
    impl_->queue->assign(index, field->toValue());
}

void InvoiceClass::windowOpened(runtime::Window& window) {
  Impl& l = *impl_;
  l.window = &window;
  window.control(l.list).setRows(runtime::rowsOf(*l.queue));
  l.refresh(1);
}

Byte InvoiceClass::TakeEvent(const runtime::Event& event) {
  Impl& l = *impl_;
  if (!l.window)
    return Level::Benign;
  if (Byte level = l.eip.TakeEvent(event); level != Level::Benign)
    return level;
  if (event.code != EventCode::Accepted || event.control == 0)
    return Level::Benign;
  // The form has been told the rows changed (its confirmation of a cancel
  // asks about them too) through changed().
  if (event.control == InsertControl) {
    l.eip.Ask(data::InsertRecord);
    return Level::Notify;
  }
  if (event.control == ChangeControl ||
      (event.control == l.list && event.key == runtime::keys::MouseLeft2 && ChangeControl != 0)) {
    l.eip.Ask(data::ChangeRecord);
    return Level::Notify;
  }
  if (event.control == DeleteControl) {
    l.eip.Ask(data::DeleteRecord);
    return Level::Notify;
  }
  return Level::Benign;
}

void InvoiceClass::Kill() {
  Impl& l = *impl_;
  l.rows.clear();
  l.shown.clear();
  if (l.queue)
    l.queue->free();
  l.window = nullptr;
}

}  // namespace kantova::classlib
