#include "platform/classlib/core/BrowseEIPManager.h"

#include <map>
#include <string>
#include <vector>

#include "platform/classlib/core/AskYesNo.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/EditClass.h"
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
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/ControlKind.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::classlib {

using runtime::Byte;
using runtime::EventCode;
namespace keys = runtime::keys;

namespace {

constexpr const char* kBrowseEIPManagerConfirmDelete = "¿Esta seguro que desea borrar el registro seleccionado?";
constexpr const char* kBrowseEIPManagerConfirmDeleteTitle = "Confirmación de Borrado";
constexpr const char* kConfirmRow = "¿Desea guardar los cambios de la fila?";
constexpr const char* kBrowseEIPManagerSaveFailed = "No se pudo guardar el registro.";
constexpr const char* kBrowseEIPManagerDeleteFailed = "No se pudo borrar el registro.";
constexpr const char* kBrowseEIPManagerRecordGone = "El registro ya no existe: otro usuario lo borró.";

using detail::askYesNo;

// The picture the list's format gives a column (from 1); empty when none.
std::string columnPicture(runtime::Window& window, int list, int column) {
  const runtime::Control* control = window.find(list);
  if (!control || column < 1 || column > static_cast<int>(control->format().columns.size()))
    return {};
  return control->format().columns[static_cast<std::size_t>(column - 1)].picture;
}

// A browse edited in place: every stored row goes straight to its file.
class BrowseTarget : public EditTarget {
public:
  explicit BrowseTarget(BrowseClass& browse) : browse_(browse) {}

  runtime::Window* editWindow() const override { return &browse_.manager().window(); }
  WindowManager& editManager() const override { return browse_.manager(); }
  int editList() const override { return browse_.listControl(); }
  data::Field* fieldOfColumn(int column) const override { return browse_.fieldOfColumn(column); }

  Byte beginEdit(Byte request) override {
    data::FileManager& file = data::FileManager::of(browse_.primaryFile());
    if (request == data::InsertRecord) {
      file.clearBuffer();
      return Level::Benign;
    }
    if (!browse_.takeSelectedRow())
      return Level::Notify;
    // Read through the file manager too, so that a changed code moves the
    // row instead of looking for a row with the new code.
    if (file.tryFetch(*file.buffer().primaryKey()) != data::ErrorCode::NoError) {
      runtime::message(kBrowseEIPManagerRecordGone, "Error", runtime::MessageIcon::Error);
      browse_.ResetQueue(true);
      return Level::Notify;
    }
    return Level::Benign;
  }

  Byte storeRow(Byte request) override {
    data::FileManager& file = data::FileManager::of(browse_.primaryFile());
    data::ErrorCode code = request == data::InsertRecord ? file.tryInsert() : file.tryUpdate();
    if (code == data::ErrorCode::NoError)
      return Level::Benign;
    data::showFileFailure(kBrowseEIPManagerSaveFailed, file);
    return Level::Notify;
  }

  void endEdit(Byte request, bool stored) override {
    if (stored)
      browse_.ResetFromBuffer();
    else
      browse_.ResetQueue(true);
  }

  Byte deleteRow() override {
    if (!browse_.takeSelectedRow())
      return Level::Notify;
    data::FileManager& file = data::FileManager::of(browse_.primaryFile());
    // The refusal is told once, below, in the list's words: the file
    // manager's quiet delete tells nothing itself.
    data::ErrorCode code = file.tryFetch(*file.buffer().primaryKey());
    if (code == data::ErrorCode::NoError)
      code = file.tryDelete();
    const std::string failure = code == data::ErrorCode::NoError
                                    ? std::string()
                                    : data::traceFileFailure(kBrowseEIPManagerDeleteFailed, file);
    browse_.ResetQueue(true);
    if (code == data::ErrorCode::NoError)
      return Level::Benign;
    runtime::message(failure, "Error", runtime::MessageIcon::Error);
    return Level::Notify;
  }

  bool moveSelection(int delta) override {
    std::string before = browse_.selectedPosition();
    browse_.TakeToolbar(delta > 0 ? ToolbarAction::Down : ToolbarAction::Up);
    return browse_.selectedPosition() != before;
  }

  int selectedRow() const override { return browse_.selected(); }

private:
  BrowseClass& browse_;
};

}  // namespace

struct BrowseEIPManager::Impl {
  BrowseEIPManager* self = nullptr;
  EditTarget* target = nullptr;
  std::unique_ptr<EditTarget> owned;
  std::vector<std::pair<EditClass*, int>> editors;
  bool editing = false;
  Byte request = 0;
  int column = 0;
  /// What each editor's cell held when the row opened.
  std::map<const EditClass*, std::string> opened;

  void open(Byte newRequest, int wanted) {
    runtime::Window* window = target->editWindow();
    if (!window)
      return;
    int focus = 0;
    // The row the editors stand over: the selected one, or none yet for a
    // new row.
    const int row = newRequest == data::InsertRecord ? 0 : target->selectedRow();
    for (auto& [editor, col] : editors) {
      data::Field* field = target->fieldOfColumn(col);
      if (!field)
        continue;
      editor->manager_ = &target->editManager();
      editor->columnPicture_ = columnPicture(*window, target->editList(), col);
      editor->list_ = window->find(target->editList()) ? target->editList() : 0;
      int number = editor->CreateControl(*window, *field, col);
      runtime::Control& control = window->control(number);
      // A drop list's choice is its own row; the entries tell the row.
      if (!runtime::showsRows(control.kind()))
        control.setChoice(row);
      for (int key : {keys::Escape, keys::Enter, keys::Up, keys::Down, keys::Tab, keys::Tab | keys::Shift})
        control.alert(key);
      if (focus == 0 || col == wanted) {
        focus = number;
        column = col;
      }
    }
    if (focus == 0)
      return;
    opened.clear();
    for (auto& [editor, col] : editors)
      if (editor->field_)
        opened[editor] = editor->field_->toValue().toText();
    editing = true;
    request = newRequest;
    window->select(focus);
  }

  void close(bool stored) {
    runtime::Window* window = target->editWindow();
    for (auto& [editor, col] : editors)
      if (window)
        editor->DestroyControl(*window);
    editing = false;
    column = 0;
    target->endEdit(request, stored);
  }

  Byte commit() {
    runtime::Window* window = target->editWindow();
    window->update();
    for (auto& [editor, col] : editors) {
      if (editor->Feq == 0)
        continue;
      if (Byte level = editor->TakeAccepted(); level != Level::Benign) {
        window->select(editor->Feq);
        column = col;
        return level;
      }
    }
    // A new row left as it opened, nothing typed into any cell, is not a
    // row: it goes without being written, however the person left it.
    if (request == data::InsertRecord && untouched()) {
      close(false);
      return Level::Benign;
    }
    if (target->storeRow(request) != Level::Benign)
      return Level::Notify;
    close(true);
    return Level::Benign;
  }

  bool untouched() const {
    for (const auto& [editor, col] : editors)
      if (editor->field_ && (!opened.count(editor) || opened.at(editor) != editor->field_->toValue().toText()))
        return false;
    return true;
  }

  void arrow(int key) {
    Byte action = self->ArrowAction;
    int kept = column;
    if ((action & Never) != 0) {
      close(false);
    } else if ((action & Prompted) != 0 && !askYesNo(kConfirmRow, "Confirmación")) {
      close(false);
    } else if (commit() != Level::Benign) {
      return;
    }
    if ((action & Remain) == 0)
      return;
    int wanted = (action & RetainColumn) != 0 ? kept : 0;
    if (!target->moveSelection(key == keys::Down ? 1 : -1))
      return;
    if (target->beginEdit(data::ChangeRecord) != Level::Benign)
      return;
    open(data::ChangeRecord, wanted != 0 ? wanted : editors.front().second);
  }

  // Moves the focus to the editor `delta` places from `from`; false when
  // there is none there.
  bool step(EditClass* from, int delta) {
    for (std::size_t i = 0; i < editors.size(); ++i) {
      if (editors[i].first != from)
        continue;
      for (auto j = static_cast<long>(i) + delta; j >= 0 && j < static_cast<long>(editors.size()); j += delta) {
        auto& [next, col] = editors[static_cast<std::size_t>(j)];
        if (next->Feq == 0)
          continue;
        target->editWindow()->select(next->Feq);
        column = col;
        return true;
      }
      return false;
    }
    return false;
  }

  EditClass* editorOf(int control, bool button) const {
    for (const auto& [editor, col] : editors)
      if (control != 0 && (button ? editor->ButtonFeq : editor->Feq) == control)
        return editor;
    return nullptr;
  }

  int columnOf(const EditClass* wanted) const {
    for (const auto& [editor, col] : editors)
      if (editor == wanted)
        return col;
    return 0;
  }
};

BrowseEIPManager::BrowseEIPManager() : impl_(std::make_unique<Impl>()) { impl_->self = this; }
BrowseEIPManager::~BrowseEIPManager() = default;

void BrowseEIPManager::Init(BrowseClass& browse) {
  impl_->owned = std::make_unique<BrowseTarget>(browse);
  impl_->target = impl_->owned.get();
  browse.EIP = this;
}

void BrowseEIPManager::Init(EditTarget& target) {
  impl_->owned.reset();
  impl_->target = &target;
}

void BrowseEIPManager::AddEditControl(EditClass* editor, int column) {
  if (editor)
    impl_->editors.emplace_back(editor, column);
}

void BrowseEIPManager::Ask(Byte request) {
  Impl& m = *impl_;
  if (!m.target || m.editing)
    return;
  if (request == data::DeleteRecord) {
    if (m.target->selectedRow() == 0)
      return;
    if ((DeleteAction & Always) == 0 && !askYesNo(kBrowseEIPManagerConfirmDelete, kBrowseEIPManagerConfirmDeleteTitle))
      return;
    m.target->deleteRow();
    return;
  }
  if (m.target->beginEdit(request) != Level::Benign)
    return;
  m.open(request, m.editors.empty() ? 0 : m.editors.front().second);
}

bool BrowseEIPManager::editing() const { return impl_->editing; }
int BrowseEIPManager::column() const { return impl_->column; }

Byte BrowseEIPManager::TakeEvent(const runtime::Event& event) {
  Impl& m = *impl_;
  if (!m.editing)
    return Level::Benign;
  runtime::Window* window = m.target->editWindow();
  if (event.code == EventCode::CloseWindow) {
    m.close(false);
    window->cancelClose();
    return Level::Notify;
  }
  if (EditClass* owner = m.editorOf(event.control, true)) {
    if (event.code == EventCode::Accepted) {
      owner->TakeButtonAccepted();
      window->select(owner->Feq);
    }
    return Level::Notify;
  }
  if (EditClass* editor = m.editorOf(event.control, false)) {
    m.column = m.columnOf(editor);
    if (event.code == EventCode::AlertKey) {
      // A text the cell refused stays in it, with the keyboard, to be
      // corrected, as an entry keeps one: no key moves to another cell or
      // row until then (Enter still finishes the row with the value the
      // cell kept, as it presses an entry's default button; Esc abandons it).
      const runtime::Control* cell = window->find(editor->Feq);
      if (cell && !cell->refused().empty() && event.key != keys::Enter && event.key != keys::Escape)
        return Level::Notify;
      switch (event.key) {
        case keys::Escape: m.close(false); break;
        case keys::Enter:
          if ((EnterAction & Never) != 0)
            m.close(false);
          else
            m.commit();
          break;
        case keys::Up:
        case keys::Down: m.arrow(event.key); break;
        // Tab goes to the next cell of the row, and past the last one
        // finishes the row as Enter does; Shift+Tab goes back a cell.
        case keys::Tab:
          if (!m.step(editor, 1))
            m.commit();
          break;
        case keys::Tab | keys::Shift: m.step(editor, -1); break;
        default: break;
      }
      return Level::Notify;
    }
    if (event.code == EventCode::Accepted && editor->TakeAccepted() != Level::Benign)
      window->select(editor->Feq);
    return Level::Notify;
  }
  // Anything else the user does on the window leaves the row: it is stored
  // first, and stays open when it cannot be.
  bool leaves = event.control != 0 &&
                (event.code == EventCode::Accepted || event.code == EventCode::NewSelection);
  // A click on another row of the list: that row is the selected one once
  // the edited row is stored.
  int clicked = 0;
  if (event.code == EventCode::NewSelection && event.control == m.target->editList())
    if (const runtime::Control* list = window->find(event.control))
      clicked = list->choice();
  if (leaves && m.commit() != Level::Benign)
    return Level::Notify;
  if (leaves && clicked > 0)
    m.target->selectClicked(clicked);
  return Level::Benign;
}

}  // namespace kantova::classlib
