#include "pickers/PickerWindow.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/window/FrameBrowse.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/EditEntryClass.h"
#include "pickers/TagSet.h"
#include "platform/classlib/core/EntryLocatorClass.h"
#include "platform/classlib/core/FilterLocatorClass.h"
#include "platform/classlib/core/IncrementalLocatorClass.h"
#include "platform/classlib/core/StepLocatorClass.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/ListProxyFactory.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/view/View.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"

namespace kantova::pickers {

using classlib::Level::Benign;
using classlib::Level::Notify;
using runtime::Byte;
using runtime::EventCode;
namespace keys = runtime::keys;

namespace {

constexpr const char* kPositionField = "ViewPosition";
constexpr const char* kTagField = "TAG";
constexpr const char* kTagIconField = "TAG_ICON";
// The icon a row's own values decide (PickerIcons).
constexpr const char* kRowIconField = "ROW_ICON";
constexpr const char* kTagged = "*";
// The list's icon table: entry 1 marks a tagged row, entry 2 an untagged one.
constexpr int kTaggedIcon = 1;
constexpr int kUntaggedIcon = 2;
// The sound at the end of a find that found nothing.
constexpr const char* kFindEndSound = "150";
// A walk yields to the runtime (its tasks, the other threads) when this
// long has passed since it last did: counted in rows, the yields cost more
// than the walk itself on a busy machine.
constexpr auto kYieldEvery = std::chrono::milliseconds(20);

// The tag buttons in window order, each with its popup item and the group
// the item belongs to.
enum Operation { TagOne, UntagOne, FlipOne, PrevTag, TagAll, UntagAll, FlipAll, NextTag, kOperations };
struct TagButton {
  const char* use;
  const char* item;
  const char* group;
};
constexpr TagButton kTagButtons[kOperations] = {
    {"?TAGONE", "TagOne", "STAG::Bar:One"},    {"?UNTAGONE", "UntagOne", "STAG::Bar:One"},
    {"?FLIPONE", "FlipOne", "STAG::Bar:One"},  {"?PREVTAG", "PrevTag", "STAG::Bar:Find"},
    {"?TAGALL", "TagAll", "STAG::Bar:All"},    {"?UNTAGALL", "UntagAll", "STAG::Bar:All"},
    {"?FLIPALL", "FlipAll", "STAG::Bar:All"},  {"?NEXTTAG", "NextTag", "STAG::Bar:Find"},
};
// The popup groups in menu order, each with its items in order.
struct PopupGroup {
  const char* name;
  Operation items[3];
  int count;
};
constexpr PopupGroup kPopupGroups[] = {
    {"STAG::Bar:One", {TagOne, UntagOne, FlipOne}, 3},
    {"STAG::Bar:All", {TagAll, UntagAll, FlipAll}, 3},
    {"STAG::Bar:Find", {PrevTag, NextTag}, 2},
};

data::Field& fieldOf(std::string_view label, const PickerDescription& picker) {
  if (data::Field* field = data::FileRegistry::findField(label))
    return *field;
  throw std::logic_error(std::string(picker.frame.procedure) + ": no existe el campo " + std::string(label));
}

const data::Key& keyOf(std::string_view label, const PickerDescription& picker) {
  if (const data::Key* key = data::FileRegistry::findKey(label))
    return *key;
  throw std::logic_error(std::string(picker.frame.procedure) + ": no existe la clave " + std::string(label));
}

std::unique_ptr<classlib::LocatorClass> makeLocator(LocatorKind kind) {
  switch (kind) {
    case LocatorKind::None: return nullptr;
    case LocatorKind::Filter: return std::make_unique<classlib::FilterLocatorClass>();
    case LocatorKind::Contains: {
      auto locator = std::make_unique<classlib::FilterLocatorClass>();
      locator->FloatRight = true;
      return locator;
    }
    case LocatorKind::Entry: return std::make_unique<classlib::EntryLocatorClass>();
    case LocatorKind::Incremental: return std::make_unique<classlib::IncrementalLocatorClass>();
    case LocatorKind::Step: return std::make_unique<classlib::StepLocatorClass>();
  }
  return nullptr;
}

// The queue field that carries list field `index`. A record field listed
// twice (a code shown again in a later column) gets its occurrence number
// after the first, since the queue finds its fields by name.
std::string queueName(const PickerDescription& picker, std::size_t index) {
  const std::vector<std::string_view>& labels = picker.listFields;
  const auto occurrence = std::count(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(index), labels[index]);
  std::string name(labels[index]);
  if (occurrence == 0)
    return name;
  return name + ":" + std::to_string(occurrence + 1);
}

std::vector<runtime::QueueField> queueFields(const PickerDescription& picker) {
  std::vector<runtime::QueueField> fields;
  if (picker.tags) {
    fields.push_back({kTagField, runtime::QueueFieldKind::Text, 10});
    fields.push_back({kTagIconField, runtime::QueueFieldKind::Number});
  }
  for (std::size_t i = 0; i < picker.listFields.size(); ++i) {
    fields.push_back({queueName(picker, i), runtime::QueueFieldKind::Value});
    if (picker.icons && picker.icons->afterField == i)
      fields.push_back({kRowIconField, runtime::QueueFieldKind::Number});
  }
  fields.push_back({kPositionField, runtime::QueueFieldKind::Text});
  return fields;
}

std::vector<runtime::QueueField> childQueueFields(const PickerChildList& child) {
  std::vector<runtime::QueueField> fields;
  for (std::string_view label : child.listFields)
    fields.push_back({std::string(label), runtime::QueueFieldKind::Value});
  fields.push_back({kPositionField, runtime::QueueFieldKind::Text});
  return fields;
}

}  // namespace

/// The picker's list: the frame's browse plus the tag column of the tag
/// variant, the tag buttons' enabling and the popup flag of the finds.
class PickerBrowse : public frame::FrameBrowse {
public:
  explicit PickerBrowse(PickerWindow& window) : window_(window) {}

  void SetQueueRecord() override {
    window_.prepareRow();
    FrameBrowse::SetQueueRecord();
    window_.fillWindowValues();
    if (window_.picker().tags)
      window_.fillTagColumns();
    if (window_.picker().icons)
      window_.fillRowIcon();
  }
  void UpdateWindow() override {
    if (window_.picker().tags)
      window_.enableTagButtons();
  }
  Byte TakeNewSelection() override {
    window_.newSelection();
    return FrameBrowse::TakeNewSelection();
  }
  Byte ValidateRecord() override { return window_.validateRow(); }
  Byte SetSort(int order, bool force) override {
    if (force || order != sortOrder())
      window_.viewOpening();
    return FrameBrowse::SetSort(order, force);
  }
  Byte ResetSort(bool force) override { return window_.resetSort(force); }
  Byte tabSort(bool force) {
    const int tab = window_.tabInUse();
    if (tab == window_.currentTab())
      return FrameBrowse::ResetSort(force);
    // The first tab's sort is added last, so that it is the default: the
    // last of the sorts, whatever tabs without a sort of their own follow
    // (their count is not the sorts').
    return SetSort(tab >= 2 ? tab - 1 : sortOrders(), force);
  }

private:
  PickerWindow& window_;
};

struct PickerWindow::Impl {
  Impl(PickerWindow& window, const PickerDescription& picker)
      : view(*picker.frame.primary), queue(queueFields(picker)), browse(window) {}

  data::View view;
  runtime::Queue queue;
  PickerBrowse browse;
  std::vector<std::unique_ptr<classlib::LocatorClass>> locators;

  // Editing in place.
  classlib::BrowseEIPManager eip;
  std::vector<std::unique_ptr<classlib::EditEntryClass>> editors;

  // The tag variant.
  std::unique_ptr<TagSet> tags;
  /// The field whose value is the tag key, in this thread's buffer.
  data::Field* tagKeyField = nullptr;
  classlib::ListProxyFactory proxies;
  classlib::ListProxy* proxy = nullptr;
  int buttons[kOperations] = {};
  bool listSetUp = false;
  bool popupFlag = false;
  bool iconClickFlag = false;
  std::chrono::steady_clock::time_point lastYield{};

  // The dependent second list.
  struct Child {
    explicit Child(const PickerChildList& description)
        : view(*description.file), queue(childQueueFields(description)) {}
    data::View view;
    runtime::Queue queue;
    classlib::BrowseClass browse;
    std::unique_ptr<classlib::LocatorClass> locator;
  };
  std::unique_ptr<Child> child;

  // The column-heading sort: the order of each (tab, field, direction), the
  // tabs' locators, and the heading in force (none while `headingField` is
  // null).
  struct HeadingOrder {
    int tab;
    const data::Field* field;
    bool descending;
    int order;
  };
  std::vector<HeadingOrder> headingOrders;
  std::vector<classlib::LocatorClass*> tabLocators;
  const data::Field* headingField = nullptr;
  bool headingDescending = false;
  int headingTab = 0;
};

PickerWindow::PickerWindow(const PickerDescription& description)
    : FrameWindowManager(description.frame), picker_(description),
      impl_(std::make_unique<Impl>(*this, description)) {
  if (description.tabs.empty() || !description.tabs.front().ownSort)
    throw std::logic_error(std::string(description.frame.procedure) + ": un selector necesita un orden");
  // A tab that borrows the first tab's order is given it by the browse only
  // when it lies beyond every sort: one before a tab with a sort would take
  // that tab's order instead.
  const auto borrowing = std::find_if(description.tabs.begin(), description.tabs.end(),
                                      [](const PickerTab& tab) { return !tab.ownSort; });
  if (std::any_of(borrowing, description.tabs.end(), [](const PickerTab& tab) { return tab.ownSort; }))
    throw std::logic_error(std::string(description.frame.procedure) + ": una solapa sin orden propio va al final");
  attachList(impl_->browse, impl_->queue, impl_->view);
  impl_->browse.setFormatPerSort(description.formatPerTab);
  for (const PickerJoin& join : description.joins)
    addJoin(join);
  if (description.child)
    impl_->child = std::make_unique<Impl::Child>(*description.child);
  if (!description.tags)
    return;
  impl_->tags =
      std::make_unique<TagSet>(description.tags->kind, description.tags->storage);
  impl_->tagKeyField = &fieldOf(description.tags->key, description);
}

// The window's last snapshot reads the list's queue, which Impl owns: the
// window closes before Impl goes.
PickerWindow::~PickerWindow() { closeWindow(); }

void PickerWindow::addJoin(const PickerJoin& join) {
  if (!join.file)
    throw std::logic_error(std::string(picker_.frame.procedure) + ": una unión sin archivo");
  if (join.on.empty()) {
    impl_->view.join(*join.file);
    return;
  }
  std::vector<std::pair<const data::Field*, const data::Field*>> on;
  for (const auto& [from, to] : join.on)
    on.emplace_back(&fieldOf(from, picker_), &fieldOf(to, picker_));
  impl_->view.join(*join.file, std::move(on));
}

void PickerWindow::setSqlCondition(std::string sql, std::vector<runtime::Value> params) {
  impl_->browse.SetSqlFilter(std::move(sql), std::move(params));
}

classlib::BrowseClass& PickerWindow::browse() { return impl_->browse; }

runtime::Value PickerWindow::listValue(std::string_view name) const {
  throw std::logic_error(std::string(picker_.frame.procedure) + ": no da el valor " + std::string(name));
}

void PickerWindow::fillWindowValues() {
  runtime::Queue& queue = impl_->queue;
  for (std::size_t i = 0; i < picker_.listFields.size(); ++i)
    if (isWindowValue(picker_.listFields[i]))
      queue.assign(*queue.fieldIndex(queueName(picker_, i)), listValue(picker_.listFields[i]));
}

Byte PickerWindow::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level == Benign && picker_.tags)
    askToClear();
  return level;
}

void PickerWindow::setupList() {
  bindFilterNames();
  const std::vector<PickerTab>& tabs = picker_.tabs;
  // Each tab's locator is made first, since a heading order may keep the
  // locator of another tab.
  // They are made in the order their sort orders are added (the first tab
  // last), which is the order they are activated in below, reversed.
  impl_->tabLocators.assign(tabs.size(), nullptr);
  for (std::size_t i = 1; i <= tabs.size(); ++i) {
    const std::size_t index = i % tabs.size();
    const PickerTab& tab = tabs[index];
    std::unique_ptr<classlib::LocatorClass> locator = makeLocator(tab.locator);
    impl_->tabLocators[index] = locator.get();
    if (!locator)
      continue;
    locator->Init(tab.entry, fieldOf(tab.field, picker_), tab.noCase, impl_->browse);
    locator->addControl(tab.secondEntry);
    impl_->locators.push_back(std::move(locator));
  }
  for (std::size_t tab = 1; tab < tabs.size(); ++tab)
  {
    if (tabs[tab].ownSort)
      addSortOrder(tabs[tab], impl_->tabLocators[tab]);
    // A tab without a sort of its own is given the first tab's by its
    // place beyond the sorts, which the heading orders would take.
    else if (!picker_.headingSortKey.empty())
      throw std::logic_error(std::string(picker_.frame.procedure) +
                             ": una solapa sin orden propio no admite el orden por columnas");
  }
  // The heading orders sit between the last tab's order and the first
  // tab's, which stays the last order added, so that tabs still select
  // their own orders.
  if (!picker_.headingSortKey.empty())
    addHeadingOrders();
  addSortOrder(tabs.front(), impl_->tabLocators.front());
  for (std::size_t i = 0; i < picker_.listFields.size(); ++i)
    if (!isWindowValue(picker_.listFields[i]))
      impl_->browse.AddField(fieldOf(picker_.listFields[i], picker_), queueName(picker_, i));

  // Each entry shows its locator's text from the start, never the field of
  // the selected row, so that a tab chosen later does not search for it.
  runtime::Window& w = window();
  for (const PickerTab& tab : tabs)
    for (int entry : {tab.entry, tab.secondEntry})
      if (runtime::Control* control = entry ? w.find(entry) : nullptr)
        control->setContents({});
  for (auto it = impl_->locators.rbegin(); it != impl_->locators.rend(); ++it)
    (*it)->activate(w);

  if (!picker_.statusText.empty())
    w.setStatus(1, std::string(picker_.statusText));
  if (picker_.keepChoose && picker_.frame.selectControl != 0) {
    impl_->browse.HideSelect = false;
    if (runtime::Control* choose = w.find(picker_.frame.selectControl)) {
      choose->setHidden(false);
      // Kept on a window that was not asked to select, it may be shown
      // disabled, choosing nothing.
      choose->setDisabled(picker_.chooseDisabledUnlessSelecting && Request != data::SelectRecord);
    }
  }
  if (picker_.tags)
    setUpTags();
  if (picker_.icons && !picker_.icons->images.empty())
    w.control(picker_.frame.listControl)
        .setIcons(std::vector<std::string>(picker_.icons->images.begin(), picker_.icons->images.end()));
  if (picker_.editing)
    setUpEditing(*picker_.editing);
  if (picker_.child)
    setUpChild(*picker_.child);
  if (picker_.rememberTab)
    rememberedTab();
  impl_->listSetUp = true;
}

// The dependent second list.

void PickerWindow::setUpChild(const PickerChildList& description) {
  Impl::Child& child = *impl_->child;
  classlib::BrowseClass& browse = child.browse;
  // The choose button is the child list's unless the description keeps it
  // with the parent: then the child list chooses nothing, else the parent
  // list chooses nothing, not even with a double click.
  if (!description.parentChooses) {
    browse.SelectControl = picker_.frame.selectControl;
    browse.HideSelect = !picker_.keepChoose;
    impl_->browse.SelectControl = 0;
  }
  browse.Init(description.listControl, child.queue, kPositionField, child.view, *description.file, *this);
  browse.AddSortOrder(keyOf(description.key, picker_));
  if ((child.locator = makeLocator(description.locator))) {
    child.locator->Init(0, fieldOf(description.locatorField, picker_), true, browse);
    browse.AddLocator(*child.locator);
  }
  if (description.rangeSource.empty())
    browse.AddRange(fieldOf(description.rangeField, picker_), *picker_.frame.primary);
  else
    browse.AddRange(fieldOf(description.rangeField, picker_), fieldOf(description.rangeSource, picker_));
  for (std::string_view label : description.listFields)
    browse.AddField(fieldOf(label, picker_), label);
  if (runtime::Control* list = window().find(description.listControl))
    list->setRowHeight(frame::FrameWindowManager::kListRowHeight);
}

void PickerWindow::refillChild() {
  // A child list follows the row in the parent's buffer: the browse reads
  // again only when the range's value differs from its last reading.
  if (impl_->child && isOpen() && Response == 0)
    impl_->child->browse.Reset(false);
}

// The column-heading sort.

void PickerWindow::addHeadingOrders() {
  PickerBrowse& browse = impl_->browse;
  const data::Key& completion = keyOf(picker_.headingSortKey, picker_);
  const data::Record& primary = completion.record();
  // A heading sorts by the primary file's key that begins with the column's
  // field: the completing key itself when it does, else the first such key,
  // every key ending in the primary key as the view orders it. A field no
  // key leads with sorts by itself, completed by the primary key (an order
  // built at run time). A column of a joined file sorts by the primary
  // field the join links it to.
  auto keyFor = [&](const data::Field* field) -> const data::Key* {
    if (completion.parts().front().field == field)
      return &completion;
    for (const data::Key* key : primary.keys())
      if (key->parts().front().field == field)
        return key;
    return nullptr;
  };
  struct HeadingColumn {
    const data::Field* field;   ///< The list's field.
    const data::Field* sorted;  ///< The primary file's field it sorts by.
    const data::Key* key;       ///< Null: an order built on `sorted`.
  };
  std::vector<HeadingColumn> columns;
  for (std::string_view label : picker_.listFields) {
    if (isWindowValue(label))
      continue;
    const data::Field* field = &fieldOf(label, picker_);
    const data::Field* sorted = field;
    for (const PickerJoin& join : picker_.joins)
      for (const auto& [from, to] : join.on)
        if (&fieldOf(to, picker_) == field)
          sorted = &fieldOf(from, picker_);
    if (&sorted->record() != &primary)
      continue;
    const data::Key* key = keyFor(sorted);
    // A long text or a blob has no order of its own.
    if (!key && (sorted->kind() == data::FieldKind::Memo || sorted->kind() == data::FieldKind::Blob))
      continue;
    columns.push_back({field, sorted, key});
  }
  const std::vector<PickerTab>& tabs = picker_.tabs;
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    const PickerTab& tab = tabs[t];
    const int locatorTab = tab.headingLocatorTab > 0 ? tab.headingLocatorTab : static_cast<int>(t) + 1;
    classlib::LocatorClass* locator = impl_->tabLocators.at(static_cast<std::size_t>(locatorTab) - 1);
    for (const HeadingColumn& column : columns) {
      for (bool descending : {false, true}) {
        const int order = column.key ? browse.AddSortOrder(*column.key, descending)
                                     : browse.AddSortOrder(*column.sorted, descending);
        if (locator)
          browse.AddLocator(*locator);
        if (!tab.rangeField.empty())
          browse.AddRange(fieldOf(tab.rangeField, picker_), *tab.rangeParent);
        if (!tab.filter.empty())
          browse.SetFilter(std::string(tab.filter));
        impl_->headingOrders.push_back({static_cast<int>(t) + 1, column.field, descending, order});
      }
    }
  }
}

int PickerWindow::currentTab() const {
  if (picker_.frame.sortSheet == 0 || !isOpen())
    return 1;
  const runtime::Control* sheet = window().find(picker_.frame.sortSheet);
  const int tab = sheet ? sheet->choice() : 1;
  return tab >= 1 && tab <= static_cast<int>(picker_.tabs.size()) ? tab : 1;
}

bool PickerWindow::takeHeading(int column) {
  Impl& m = *impl_;
  const data::Field* field = m.browse.fieldOfColumn(column);
  const int tab = currentTab();
  // The same heading again turns the order round, and a third time clears it.
  if (field && field == m.headingField && m.headingTab == tab) {
    if (m.headingDescending)
      m.headingField = nullptr;
    else
      m.headingDescending = true;
  } else {
    m.headingField = field;
    m.headingDescending = false;
  }
  m.headingTab = tab;
  if (m.headingField) {
    const bool known = std::any_of(m.headingOrders.begin(), m.headingOrders.end(), [&](const Impl::HeadingOrder& o) {
      return o.tab == tab && o.field == m.headingField;
    });
    if (!known) {
      // A column with no order (a joined file's own field, a long text)
      // cannot be sorted by: the list stays as it was.
      m.headingField = nullptr;
      runtime::sound();
      return true;
    }
  }
  m.browse.ResetSort(false);
  window().display(picker_.frame.listControl);
  refillChild();
  return true;
}

Byte PickerWindow::resetSort(bool force) {
  Impl& m = *impl_;
  const int tab = tabInUse();
  if (m.headingField && m.headingTab != tab)
    m.headingField = nullptr;
  if (m.headingField)
    for (const Impl::HeadingOrder& o : m.headingOrders)
      if (o.tab == tab && o.field == m.headingField && o.descending == m.headingDescending)
        return m.browse.SetSort(o.order, force);
  return m.browse.tabSort(force);
}

void PickerWindow::setUpEditing(const PickerEditing& editing) {
  PickerBrowse& browse = impl_->browse;
  if (editing.form) {
    addProcedure(kFormProcedure, editing.form);
    browse.AskProcedure = kFormProcedure;
  } else {
    classlib::BrowseEIPManager& eip = impl_->eip;
    eip.Init(browse);
    browse.EIP = &eip;
    for (int column : editing.editColumns) {
      auto& editor = impl_->editors.emplace_back(std::make_unique<classlib::EditEntryClass>());
      eip.AddEditControl(editor.get(), column);
    }
    eip.DeleteAction = editing.deleteAction;
    eip.ArrowAction = editing.arrowAction;
    browse.EditViaPopup = editing.editViaPopup;
  }
  // Opened to view, the list edits nothing.
  if (Request == data::ViewRecord)
    return;
  browse.InsertControl = editing.insertControl;
  browse.ChangeControl = editing.changeControl;
  browse.DeleteControl = editing.deleteControl;
}

void PickerWindow::checkRights() {
  const PickerEditing* editing = picker_.editing;
  if (!editing || editing->accessRight == 0 || !isOpen())
    return;
  // A button once hidden stays hidden: nothing here shows it again. The
  // rights are asked quietly: hiding a button is the whole answer.
  for (int button : {editing->insertControl, editing->changeControl, editing->deleteControl}) {
    runtime::Control* control = button ? window().find(button) : nullptr;
    if (control && !data::Security.checkAccess(editing->accessRight, false))
      control->setHidden(true);
  }
}

void PickerWindow::Ask() {
  const PickerEditing* editing = picker_.editing;
  if (editing && editing->accessRight != 0) {
    checkRights();
    // Only the insert button is looked at: hidden by the rights or by the
    // window's customisation, the list offers no editing at all.
    const runtime::Control* insert = editing->insertControl ? window().find(editing->insertControl) : nullptr;
    if (insert && insert->hidden()) {
      PickerBrowse& browse = impl_->browse;
      browse.InsertControl = 0;
      browse.ChangeControl = 0;
      browse.DeleteControl = 0;
    }
  }
  FrameWindowManager::Ask();
}

void PickerWindow::Reset(bool force) {
  FrameWindowManager::Reset(force);
  if (!acceptAll())
    checkRights();
}

void PickerWindow::addSortOrder(const PickerTab& tab, classlib::LocatorClass* locator) {
  PickerBrowse& browse = impl_->browse;
  browse.AddSortOrder(keyOf(tab.key, picker_));
  if (locator)
    browse.AddLocator(*locator);
  if (tab.parentButton != 0 && !tab.parentPicker)
    throw std::logic_error(std::string(picker_.frame.procedure) + ": el botón del rango no abre ningún selector");
  if (!tab.rangeField.empty() && !tab.rangeSource.empty()) {
    browse.AddRange(fieldOf(tab.rangeField, picker_), fieldOf(tab.rangeSource, picker_));
  } else if (!tab.rangeField.empty()) {
    if (!tab.rangeParent)
      throw std::logic_error(std::string(picker_.frame.procedure) + ": el rango no tiene archivo padre");
    browse.AddRange(fieldOf(tab.rangeField, picker_), *tab.rangeParent);
  }
  if (!tab.filter.empty())
    browse.SetFilter(std::string(tab.filter));
}

void PickerWindow::rememberedTab() {
  if (picker_.frame.sortSheet == 0)
    return;
  const std::string stored = classlib::AppIni().Fetch(picker_.frame.procedure, kLastTabEntry, "0");
  int tab = 0;
  std::from_chars(stored.data(), stored.data() + stored.size(), tab);
  // A value edited by hand, or left by a version with more tabs, is ignored.
  if (tab >= 1 && tab <= static_cast<int>(picker_.tabs.size()))
    window().control(picker_.frame.sortSheet).setChoice(tab);
}

void PickerWindow::storeTab() {
  // The window has closed by now, but its controls can still be read.
  if (!picker_.rememberTab || picker_.frame.sortSheet == 0 || !impl_->listSetUp)
    return;
  const runtime::Control* sheet = window().find(picker_.frame.sortSheet);
  if (!sheet)
    return;
  // A sheet shows its first tab until another is chosen, and reports 0 then.
  int tab = sheet->choice() < 1 ? 1 : sheet->choice();
  classlib::AppIni().Update(picker_.frame.procedure, kLastTabEntry, std::to_string(tab));
}

Byte PickerWindow::Kill() {
  storeTab();
  if (impl_->listSetUp)
    storeWindowValues();
  return FrameWindowManager::Kill();
}

Byte PickerWindow::TakeEvent() {
  const runtime::Event& e = event();
  if (!picker_.headingSortKey.empty() && e.code == EventCode::HeaderPressed && e.control == picker_.frame.listControl &&
      impl_->browse.sortOrder() != 0)
    return takeHeading(static_cast<int>(e.parameter)) ? Notify : Benign;
  if (impl_->child) {
    const Byte level = takeListEvent();
    refillChild();
    return level;
  }
  return takeListEvent();
}

Byte PickerWindow::takeListEvent() {
  const runtime::Event& e = event();
  if (impl_->proxy && e.code == EventCode::Accepted && e.control == picker_.frame.listControl &&
      impl_->proxy->wasIconClick(e)) {
    // A click on a row's tag icon flips that row and leaves the selection.
    impl_->browse.UpdateViewRecord();
    impl_->iconClickFlag = true;
    tagRow(FlipOne, false);
    return Notify;
  }
  return FrameWindowManager::TakeEvent();
}

Byte PickerWindow::TakeAccepted() {
  const runtime::Event& e = event();
  const int control = e.control;
  for (const PickerTab& tab : picker_.tabs) {
    if (tab.parentButton == 0 || tab.parentButton != control)
      continue;
    runParentPicker(tab);
    return Benign;
  }
  if (picker_.tags && takeTagButton(control, e.key == keys::MouseRight))
    return Benign;
  return FrameWindowManager::TakeAccepted();
}

void PickerWindow::runParentPicker(const PickerTab& tab) {
  // The list then shows the children of whatever row the parent's picker
  // left in its buffer: its response is not examined.
  Update();
  data::GlobalRequest = data::SelectRecord;
  if (tab.parentPicker)
    tab.parentPicker();
  Reset(false);
}

// The tag variant.

void PickerWindow::setUpTags() {
  runtime::Window& w = window();
  for (int op = 0; op < kOperations; ++op) {
    const runtime::Control* button = w.find(kTagButtons[op].use);
    impl_->buttons[op] = button ? button->number() : 0;
  }
  const int list = picker_.frame.listControl;
  impl_->proxy = &impl_->proxies.CreateProxy();
  impl_->proxy->Init(w, list, 1);
  impl_->proxy->InitIconColumn(picker_.tags->iconColumnSize);
  w.control(list).setIcons({"~DOTBDOT.ICO", "~DOTEMPTY.ICO"});

  classlib::PopupClass& menu = impl_->browse.popup();
  for (const PopupGroup& group : kPopupGroups) {
    bool any = false;
    for (int i = 0; i < group.count; ++i)
      any = any || impl_->buttons[group.items[i]] != 0;
    if (!any)
      continue;
    menu.AddItem("-", group.name);
    for (int i = 0; i < group.count; ++i)
      if (const int button = impl_->buttons[group.items[i]])
        menu.AddItemMimic(kTagButtons[group.items[i]].item, w, button);
  }
}

void PickerWindow::askToClear() {
  const std::string_view question = picker_.tags->openingQuestion;
  // Any mark counts, key 0 too: a set whose first key is 0 holds marks.
  if (question.empty() || impl_->tags->count() == 0)
    return;
  if (runtime::message(question, "", runtime::MessageIcon::Question, picker_.tags->questionButtons, 1) == 1)
    impl_->tags->clearAll();
  // The list was read before the question: it shows the set as it is now.
  impl_->browse.ResetQueue(true);
}

std::string PickerWindow::currentOrder() const {
  // The shown tab's key; a tab without a sort of its own lists in the first
  // tab's.
  const runtime::Control* sheet = picker_.frame.sortSheet ? window().find(picker_.frame.sortSheet) : nullptr;
  std::size_t tab = sheet && sheet->choice() > 1 ? static_cast<std::size_t>(sheet->choice() - 1) : 0;
  if (tab >= picker_.tabs.size() || !picker_.tabs[tab].ownSort)
    tab = 0;
  std::string order;
  for (const data::KeyPart& part : keyOf(picker_.tabs[tab].key, picker_).parts())
    order += std::string(order.empty() ? "+" : ",+") + part.field->label();
  return order;
}

std::string PickerWindow::tagKey() const {
  return std::string(runtime::clip(impl_->tagKeyField->text()));
}

void PickerWindow::fillTagColumns() {
  const bool tagged = impl_->tags->has(tagKey());
  runtime::Queue& queue = impl_->queue;
  queue.assign(*queue.fieldIndex(kTagField), runtime::Value(std::string(tagged ? kTagged : "")));
  queue.assign(*queue.fieldIndex(kTagIconField), runtime::Value(tagged ? kTaggedIcon : kUntaggedIcon));
}

void PickerWindow::fillRowIcon() {
  const PickerIcons& icons = *picker_.icons;
  runtime::Queue& queue = impl_->queue;
  queue.assign(*queue.fieldIndex(kRowIconField), runtime::Value(icons.icon ? icons.icon() : 0));
}

void PickerWindow::enableTagButtons() {
  if (!isOpen())
    return;
  const bool rows = impl_->browse.records() > 0;
  for (int button : impl_->buttons)
    if (runtime::Control* control = button ? window().find(button) : nullptr)
      control->setDisabled(!rows);
}

void PickerWindow::newSelection() {
  // A row selected by a find chosen from the menu counts as chosen with the
  // left button, so the menu does not open again.
  if (!impl_->popupFlag)
    return;
  impl_->popupFlag = false;
  impl_->browse.setKeyCode(keys::MouseLeft);
}

bool PickerWindow::takeTagButton(int control, bool fromPopup) {
  if (control == 0)
    return false;
  if (control == picker_.tags->continueButton) {
    Update();
    const TagDescription& tags = *picker_.tags;
    if (!tags.emptyContinueMessage.empty() && impl_->tags->count() == 0) {
      if (tags.emptyContinueExclaims)
        runtime::sound("exclamation");
      runtime::message(tags.emptyContinueMessage, "Error",
                       tags.emptyContinueExclaims ? runtime::MessageIcon::Exclamation : runtime::MessageIcon::Error);
      return true;
    }
    if (tags.storeOrder)
      data::GLO.ORDEN = currentOrder();
    if (picker_.tags->continueSetsNoResponse)
      window().close();
    else
      SetResponse(data::RequestCompleted);
    return true;
  }
  if (picker_.tags->continueButton != 0 && control == picker_.frame.closeControl) {
    // The tag window's close button cancels, then the family's close
    // handling answers as for any picker: cancelled when selecting,
    // completed when opened from a menu.
    Update();
    SetResponse(data::RequestCancelled);
    return false;
  }
  int op = 0;
  while (op < kOperations && impl_->buttons[op] != control)
    ++op;
  if (op == kOperations)
    return false;
  Update();
  switch (static_cast<Operation>(op)) {
    case TagOne:
    case UntagOne:
    case FlipOne: tagRow(op, fromPopup); break;
    case TagAll:
    case FlipAll: walkAll(op); break;
    case UntagAll:
      if (picker_.tags->untagAllWalks)
        walkAll(op);
      else
        untagAll();
      break;
    case PrevTag: findTagged(false, fromPopup); break;
    case NextTag: findTagged(true, fromPopup); break;
    case kOperations: break;
  }
  return true;
}

void PickerWindow::tagRow(int operation, bool fromPopup) {
  PickerBrowse& browse = impl_->browse;
  const int row = browse.selected();
  if (row == 0)
    return;
  runtime::Queue& queue = impl_->queue;
  queue.get(static_cast<std::size_t>(row));
  const std::size_t tagField = *queue.fieldIndex(kTagField);
  const std::string key = tagKey();
  std::string mark;
  switch (operation) {
    case TagOne:
      impl_->tags->set(key);
      mark = kTagged;
      break;
    case UntagOne: impl_->tags->clear(key); break;
    default:
      // The new mark is taken from the row as shown, not read back.
      impl_->tags->flip(key);
      mark = runtime::clip(queue.at(tagField).toText()).empty() ? kTagged : "";
      break;
  }
  queue.assign(tagField, runtime::Value(mark));
  queue.assign(*queue.fieldIndex(kTagIconField), runtime::Value(mark.empty() ? kUntaggedIcon : kTaggedIcon));
  queue.put();
  const int list = picker_.frame.listControl;
  window().display(list);
  browse.select(row);
  if (impl_->iconClickFlag) {
    impl_->iconClickFlag = false;
    return;
  }
  if (!fromPopup && !picker_.tags->stayOnRow)
    window().post(EventCode::ScrollDown, list);
}

void PickerWindow::countStep() {
  const auto now = std::chrono::steady_clock::now();
  if (now - impl_->lastYield >= kYieldEvery) {
    impl_->lastYield = now;
    runtime::Threads::yield();
  }
}

void PickerWindow::walkAll(int operation) {
  PickerBrowse& browse = impl_->browse;
  data::View& view = impl_->view;
  const bool oneTransaction = picker_.tags->walkInTransaction;
  if (oneTransaction && data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo guardar la selección", data::GLO.TRANSERROR.get());
    return;
  }
  runtime::setBusyCursor(true);
  // The walk looks at the tag key only: it reads that column of each row,
  // not the whole row with its joined files.
  const data::Field& keyField = *impl_->tagKeyField;
  const bool narrow = &keyField.record().file() == &view.primary();
  if (narrow)
    view.setWalkFields({&keyField});
  view.reset();
  data::ErrorCode read;
  bool stored = true;
  while (stored && (read = view.next()) == data::ErrorCode::NoError) {
    countStep();
    const std::string key = tagKey();
    if (operation == TagAll)
      stored = impl_->tags->set(key);
    else if (operation == FlipAll)
      stored = impl_->tags->flip(key);
    else
      stored = impl_->tags->clear(key);
    // Outside a transaction each mark stands on its own: the walk goes on.
    stored = stored || !oneTransaction;
  }
  if (narrow)
    view.setWalkFields({});
  browse.UpdateViewRecord();
  runtime::setBusyCursor(false);
  if (stored && read != data::ErrorCode::RecordNotAvailable)
    runtime::message("No se pudo recorrer la lista|" + view.lastErrorText(), "Error", runtime::MessageIcon::Error);
  if (oneTransaction) {
    // A walk that failed, in its marks or in its reading, keeps none of them.
    const bool complete = stored && read == data::ErrorCode::RecordNotAvailable;
    if (data::TRANS_CERRAR(complete ? 0 : 1) != 0 && complete)
      data::showEngineFailure("No se pudo guardar la selección", data::GLO.TRANSERROR.get());
  }
  browse.ResetQueue(true);
}

void PickerWindow::untagAll() {
  impl_->tags->clearAll();
  impl_->browse.ResetQueue(true);
}

void PickerWindow::findTagged(bool forward, bool fromPopup) {
  PickerBrowse& browse = impl_->browse;
  data::View& view = impl_->view;
  const std::string position = browse.selectedPosition();
  if (position.empty())
    return;
  if (fromPopup)
    impl_->popupFlag = true;
  runtime::setBusyCursor(true);
  auto step = [&] { return forward ? view.next() : view.previous(); };
  // Repositioned at the selected row, the first read gives that row itself,
  // which the search then skips.
  bool found = false;
  if (view.reposition(position) == data::ErrorCode::NoError && step() == data::ErrorCode::NoError) {
    while (true) {
      countStep();
      if (step() != data::ErrorCode::NoError)
        break;
      if (impl_->tags->has(tagKey())) {
        found = true;
        break;
      }
    }
  }
  if (found) {
    browse.ResetFromFile();
    browse.PostNewSelection();
    Reset(false);
  } else {
    // The search never wraps: it beeps (or says so, when the member has a
    // message for it) and leaves the selection where it was, with the
    // selected row back in the buffers, since the walk read other rows into
    // them.
    if (picker_.tags->findEndMessage.empty() || picker_.tags->findEndBeeps)
      runtime::sound(kFindEndSound);
    if (!picker_.tags->findEndMessage.empty())
      runtime::message(picker_.tags->findEndMessage, "",
                       picker_.tags->findEndExclaims ? runtime::MessageIcon::Exclamation : runtime::MessageIcon::None);
    browse.select(browse.selected());
    if (!forward)
      window().select(picker_.frame.listControl);
    impl_->popupFlag = false;
  }
  runtime::setBusyCursor(false);
}

void runPicker(const PickerDescription& description) {
  PickerWindow window(description);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::pickers
