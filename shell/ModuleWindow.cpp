/*
 * Runs a searchable tree over one module of the host menu, in the variant a ModuleWindowKind
 * describes. chooseModule either posts event 518 to the window already running or starts a new
 * thread on the caller's function. runModuleWindow claims the slot, builds the window, lets
 * ModuleWindow bind its members to the controls and stays in the event loop until the window
 * closes. The loop hands keys, searches and module switches to ModuleWindow, which posts a chosen
 * item to thread 1. NAVEGACION_ITEMS carries the running thread's number between the two sides.
 */
#include "shell/ModuleWindow.h"

#include <memory>

#include "frame/services/DbgLog.h"
#include "frame/services/Translation.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/BarraHerrFavoritos.h"
#include "shell/MenuTreeClass.h"
#include "shell/NavigationLists.h"

namespace kantova::shell {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;
using runtime::Long;

// With a parameter above 0, this event also switches the window to that module; otherwise it only
// comes to the front.
constexpr int kModuleWindowBringToFront = 518;
// Code 1 and parameter 100 together report the close. Navegacion_Barra tests for the same pair, so
// the two files have to agree on both numbers.
constexpr int kModuleWindowClosedCode = 1;
constexpr std::int64_t kModuleWindowClosedParameter = 100;
constexpr int kModuleWindowCtrl0 = runtime::keys::Ctrl + '0';
// A tenth of a second: long enough for the tree to be filled before the
// window shows.
constexpr int kShowAfter = 10;
constexpr std::size_t kModuleStack = 25000;

// ?LIST1 exists only when listsTreeQueue is set. That is why the code below looks it up with find
// and tests for null, while controls present in both variants go through control.
runtime::WindowDescription moduleWindow(const ModuleWindowKind& kind) {
  runtime::WindowDescription window{.resourceKey = kind.resourceKey,
                                    .name = kind.windowName,
                                    .caption = kind.caption,
                                    .procedure = kind.procedure};
  window.controls = {
      {.kind = ControlKind::List, .use = "?ARBOL", .format = "40LITS(400)@s1000@"},
      {.kind = ControlKind::Prompt, .use = "?PROMPT1", .text = "Buscar:"},
      {.kind = ControlKind::Entry, .use = "?LOC:BUSCAR", .picture = "@s200"},
      {.kind = ControlKind::Button, .use = "?BUSCAR", .tip = kind.searchTip, .icon = kind.searchIcon},
      // Kept out of sight for inspection: the host's menu queue, and the
      // tree queue as plain rows.
      {.kind = ControlKind::List, .use = "?Q:MENU", .hidden = true, .format = "40L(2)|M@n-14@200L(2)|M@s200@"},
  };
  if (kind.listsTreeQueue)
    window.controls.push_back({.kind = ControlKind::List, .use = "?LIST1", .hidden = true, .format = "200L(2)|M@s200@"});
  return window;
}

void trace(const ModuleWindowKind& kind, const std::string& line) {
  if (kind.traces) frame::Dbg_Log(line);
}

// The host's menu queue as rows of the inspection list.
class MenuQueueRows : public runtime::RowSource {
public:
  // Keeps a reference: the vector has to outlive these rows, and new contents assigned to it show
  // up without binding the list again.
  explicit MenuQueueRows(const std::vector<data::MenuEntry>& rows) : rows_(rows) {}
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return 2; }
  // Rows count from 1, so row 1 reads rows_[0]; row 0 or a row past the end gives an empty text.
  // Field 1 is the control number, and any other field number gives the description.
  runtime::Value field(int row, int field) const override {
    if (row < 1 || row > rowCount()) return runtime::Value(std::string());
    const data::MenuEntry& entry = rows_[static_cast<std::size_t>(row - 1)];
    return field == 1 ? runtime::Value(static_cast<std::int64_t>(entry.Nro_Control)) : runtime::Value(entry.Descripcion);
  }

private:
  const std::vector<data::MenuEntry>& rows_;
};

// Owns the search text, the tree queue and the menu rows that the window's controls are bound to,
// and turns the loop's events into actions on them.
class ModuleWindow {
public:
  ModuleWindow(const ModuleWindowKind& kind, runtime::Window& window) : kind_(kind), window_(window) {
    tree_ = window.control("?ARBOL").number();
    runtime::bindControl(window, "?LOC:BUSCAR", runtime::bindText(search_));
    // Hands over the tree control, the icons and the queue that InitTree works on later, so the
    // constructor has to run before the first showModule.
    MirelMenu.InitTreeProc(window, tree_, icons_, menuTree_, "~grupo.ico", "~item.ico", "~item-sep.ico",
                           "~Mano.cur");
    runtime::bindRows(window, "?ARBOL", menuTreeRows(menuTree_));
    // The inspection list reads this copy and not the host's queue itself; showInspectionLists
    // takes a fresh one.
    menu_ = data::Q_MENU.rows();
    runtime::bindRows(window, "?Q:MENU", std::make_shared<MenuQueueRows>(menu_));
    if (kind.listsTreeQueue) runtime::bindRows(window, "?LIST1", menuTreeRows(menuTree_));
    // The bar's module window ends with taller tree and menu lines than the
    // ribbon's.
    for (const char* list : {"?ARBOL", "?Q:MENU", "?LIST1"})
      if (runtime::Control* control = window.find(list)) control->setRowHeight(10);
    if (kind.tallLines)
      for (const char* list : {"?ARBOL", "?Q:MENU"}) window.control(list).setRowHeight(14);
    // Alerted on the tree itself, these keys reach the loop as AlertKey events, which treeEvent
    // then sorts into right click and run.
    for (int key : {runtime::keys::MouseLeft2, runtime::keys::Enter, runtime::keys::Space, runtime::keys::MouseRight})
      window.control(tree_).alert(key);
  }
  // runModuleWindow declares this object after the window, so Kill runs while the window still
  // exists.
  ~ModuleWindow() { MirelMenu.Kill(); }
  // A copy would leave the controls bound to the members of the first object, hence neither
  // copying nor assignment.
  ModuleWindow(const ModuleWindow&) = delete;
  ModuleWindow& operator=(const ModuleWindow&) = delete;

  // Shows module k: the host menu the navigation window's button k stands
  // for and everything below it. While button k stands for no host menu the
  // tree keeps what it shows.
  void showModule(int k) {
    const Long menu = MirelMenu.ModuleMenu(k);
    if (menu == 0) return;
    MirelMenu.InitTree(menu);
    // Selects the first row, or 0 for no row when the module's tree came out empty.
    window_.control(tree_).setChoice(menuTree_.empty() ? 0 : 1);
  }

  // Moves the tree's selection to a matching row, starting from a position worked out from the
  // current choice. Without a match it sounds, shows a message and returns the focus to the entry,
  // leaving the selection where it was.
  void search() {
    trace(kind_, "Navegacion:Ventana Buscar");
    // Brings the typed text into search_; without it the test below would read the earlier text.
    window_.update();
    if (runtime::clip(search_).empty()) return;
    runtime::Control& list = window_.control(tree_);
    const int start = searchStart(list.choice(), static_cast<int>(menuTree_.size()));
    if (const int found = findInTree(menuTree_, start, search_); found != 0) {
      list.setChoice(found);
      window_.display();
      return;
    }
    runtime::sound();
    runtime::message("No se ha encontrado ninguna palabra que coincida con lo que ha escrito. Verifique que este bien "
                     "escrita.",
                     "Mensaje de Control", runtime::MessageIcon::Exclamation, "&Aceptar");
    window_.select(window_.control("?LOC:BUSCAR").number());
  }

  // A key of the tree; false when the event is not the tree's.
  bool treeEvent(const Event& event) {
    if (event.control != tree_) return false;
    // Choices count from 1: choice 3 points at menuTree_[2]. Choice 0 or one past the end leaves
    // row null, and then nothing is run or offered.
    const int choice = window_.control(tree_).choice();
    const MenuTreeNode* row =
        choice >= 1 && choice <= static_cast<int>(menuTree_.size()) ? &menuTree_[static_cast<std::size_t>(choice - 1)]
                                                                    : nullptr;
    if (event.key == runtime::keys::MouseRight) {
      trace(kind_, "Navegacion:Ventana Click Derecho");
      if (!row) return true;
      // The favourites popup needs both the toolbar in use and a row of type Item, but the bar is
      // told below in either case. Navegacion_Barra answers event 518 by filling its favourites
      // again, which picks up a change made here.
      if (toolbarInUse() && row->TIPO == data::MenuEntry::Item) favouritesPopup(*row);
      if (const Long bar = data::GLO.NAVEGACION_THREAD.get(); bar != 0)
        runtime::Threads::post(bar, Event::numbered(kModuleWindowBringToFront));
      return true;
    }
    trace(kind_, "Navegacion:Ventana Ejecutar");
    // The item does not run on this thread: its control number is posted to thread 1 as accepted.
    // Rows of another type are ignored.
    if (row && row->TIPO == data::MenuEntry::Item) runtime::Threads::post(1, EventCode::Accepted, row->NRO_CONTROL);
    trace(kind_, "Navegacion:Ventana Ejecutar Fin");
    return true;
  }

  // The tree gives way to the inspection lists and is not shown again by this class.
  void showInspectionLists() {
    window_.control(tree_).setHidden(true);
    menu_ = data::Q_MENU.rows();
    window_.control("?Q:MENU").setHidden(false);
    if (runtime::Control* list = window_.find("?LIST1")) list->setHidden(false);
  }

private:
  void favouritesPopup(const MenuTreeNode& row) {
    // A copy, so the number and description used after the popup do not depend on the queue
    // staying unchanged while it is open.
    const MenuTreeNode chosen = row;
    const int choice = runtime::popup("Agregar item a favoritos|-|Borrar item de favoritos");
    if (choice == 1) {
      BarraHerr_Agregar(runtime::toShort(chosen.NRO_CONTROL), chosen.DESCRIPCION);
    } else if (choice == 2) {
      const int answer = runtime::message("¿Esta seguro que desea borrar el item seleccionado de favoritos ?",
                                          "Confirmar Operación", runtime::MessageIcon::Question, "&Si|&No", 2);
      // Only answer 1, the "&Si" button, deletes; any other answer keeps the favourite.
      if (answer == 1) BARRAHERR_BORRAR(runtime::toShort(chosen.NRO_CONTROL));
    }
  }

  const ModuleWindowKind& kind_;
  runtime::Window& window_;
  int tree_ = 0;
  std::string search_;
  MenuTreeIcons icons_;
  MenuTreeQueue menuTree_;
  std::vector<data::MenuEntry> menu_;
};

// At the mouse pointer the window keeps its own size; otherwise both place and size are worked out
// from the global frame values.
void place(const ModuleWindowKind& kind, runtime::Window& window) {
  if (kind.atMousePointer) {
    const runtime::MousePoint at = runtime::mousePosition();
    window.setAt(at.x, at.y, window.width(), window.height());
    return;
  }
  const ModuleWindowPlace at = moduleWindowPlace(data::GLO.MAIN_TAM_ALTO, data::GLO.MAIN_TAM_ANCHO,
                                                 data::GLO.VENTANAS_AB_THREAD, data::GLO.NAVEGACION_THREAD);
  window.setAt(at.x, at.y, at.width, at.height);
}

}  // namespace

void switchModuleWindow(Long thread, int module) {
  Event event = Event::numbered(kModuleWindowBringToFront);
  event.parameter = module;
  runtime::Threads::post(thread, event);
}

void chooseModule(int k, void (*start)(std::string_view module)) {
  // The range test comes first, so ModuleMenu is asked only about slots 1 to kButtonSlots. A
  // module of 0, as when no button is chosen, ends here.
  if (k < 1 || k > MenuTreeClass::kButtonSlots || MirelMenu.ModuleMenu(k) == 0) return;
  if (const Long running = data::GLO.NAVEGACION_ITEMS.get(); running != 0) {
    switchModuleWindow(running, k);
    return;
  }
  // The module number travels as text: k = 3 becomes the argument "3", start receives it, and
  // runModuleWindow turns it back into 3 for showModule.
  runtime::Threads::start([start](const std::vector<std::string>& args) { start(args.at(0)); },
                          {std::to_string(k)}, kModuleStack);
}

void runModuleWindow(const ModuleWindowKind& kind, std::string_view module) {
  // Has to be read before GlobalRequest is set to 0 below. The same answer decides at the end
  // whether the slot is released.
  const bool single = data::GlobalRequest != data::SelectRecord;
  const Long own = runtime::Threads::current();
  if (single) {
    Long none = 0;
    // A failed exchange puts the holder's thread number into none. That thread is asked to come to
    // the front, unless it is this very thread, in which case the call just returns.
    if (!kind.slot->compare_exchange_strong(none, own)) {
      if (none != own) runtime::Threads::post(none, Event::numbered(kModuleWindowBringToFront));
      return;
    }
  }
  // From here on chooseModule posts its switches to this thread instead of starting another
  // window.
  data::GLO.NAVEGACION_ITEMS = own;
  classlib::ErrorClass& errors = classlib::AppErrors();
  const std::string previous = errors.GetProcedureName();
  errors.SetProcedureName(kind.procedure);
  frame::Translation_Load();
  data::GlobalRequest = 0;
  data::GlobalResponse = 0;
  {
    const runtime::WindowDescription description = moduleWindow(kind);
    runtime::Window window(description);
    // A terminal-server session would clear the background picture; the
    // window has none to clear here.
    (void)data::ISTERMSERVER();
    window.setHidden(true);
    runtime::setBusyCursor(true);
    if (kind.atMousePointer) place(kind, window);
    frame::Dbg_Log(std::string("Ingreso al Procedimiento: ") + kind.procedure);
    frame::Dbg_Log("Ingreso a la Ventana    : " + window.caption());
    using runtime::keys::Ctrl;
    for (int key : {kModuleWindowCtrl0, Ctrl + '1', Ctrl + 'I', Ctrl + '2', Ctrl + 'D'}) window.alert(key);
    trace(kind, "MirelMenu.InitTreeProc");
    // Declared outside the event lambda, which captures it by reference, so the tree and the
    // search text last for the whole run.
    ModuleWindow shown(kind, window);
    trace(kind, "MirelMenu.InitTree");
    shown.showModule(static_cast<int>(runtime::Value(std::string(module)).toLong()));
    window.display();
    window.select(window.control("?ARBOL").number());
    trace(kind, "Fin:   MirelMenu.InitTreeProc");
    if (!kind.atMousePointer) place(kind, window);
    // The window stays hidden under a busy cursor until this timer fires. The Timer case then
    // stops the timer, so the showing happens once.
    window.setTimer(kShowAfter);
    window.run([&](const Event& event) {
      switch (event.code) {
        case EventCode::Timer:
          window.setTimer(0);
          window.setHidden(false);
          runtime::setBusyCursor(false);
          return;
        case EventCode::Iconized:
          window.post(EventCode::CloseWindow);
          return;
        case EventCode::Notify:
          if (kind.redrawOnNotify) window.display();
          return;
        case EventCode::AlertKey:
          // The tree is asked first, then the shared developer keys; Ctrl+0 opens the inspection
          // lists only if neither has taken the event.
          if (shown.treeEvent(event)) return;
          if (navigationDeveloperKey(kind.procedure, event.key)) return;
          if (event.key == kModuleWindowCtrl0) shown.showInspectionLists();
          return;
        case EventCode::Accepted:
          if (event.control == window.control("?LOC:BUSCAR").number() ||
              event.control == window.control("?BUSCAR").number())
            shown.search();
          return;
        default:
          break;
      }
      // Reached only by events without a case above, since each of those returns.
      if (event.number() != kModuleWindowBringToFront) return;
      navigationBroughtToFront(window);
      if (event.parameter > 0) shown.showModule(static_cast<int>(event.parameter));
      window.display();
      window.select(window.control("?ARBOL").number());
    });
  }
  runtime::setBusyCursor(false);
  data::GlobalResponse = data::RequestCancelled;
  data::GLO.NAVEGACION_ITEMS = 0;
  // Sent after the window is gone. Navegacion_Barra answers by setting its chosen module to 0, so
  // no module button stays pressed for a closed window.
  if (const Long bar = data::GLO.NAVEGACION_THREAD.get(); bar != 0)
    runtime::Threads::notify(static_cast<int>(bar), kModuleWindowClosedCode, kModuleWindowClosedParameter);
  errors.SetProcedureName(previous);
  // A select run never claimed the slot, so clearing it here would release one that another run
  // may hold.
  if (single) *kind.slot = 0;
}

}  // namespace kantova::shell
