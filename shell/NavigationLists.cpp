/*
 * Holds the working parts the navigation windows share: claiming the slot of the running window,
 * keeping the lists current and turning keys into events for other threads. Menu items are not run
 * here: listEvent posts their control number to thread 1, and a bring-to-front event to the thread
 * of an open window. navigationBroughtToFront records which thread is in front and then posts a
 * rebuild, and rebuildWindows takes its highlight from that record. The search and layout
 * functions depend on their arguments alone.
 */
#include "shell/NavigationLists.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "frame/services/Translation.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/OpenWindows.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"

namespace kantova::shell {

namespace {

using runtime::Event;
using runtime::EventCode;
using runtime::Long;

// These two numbers are a convention between threads: the receiving window recognises the event by
// its number, so sender and receiver must change together.
constexpr int kNavigationListsBringToFront = 518;
constexpr int kNavigationListsRebuildWindows = 522;
constexpr int kLineHeight = 10;
constexpr int kFirstModuleTop = 18;
constexpr int kModuleStep = 27;
constexpr int kModulesShown = 8;

// 0 stands for a control the window does not have; the code below tests for it before using a
// list.
int listNumber(runtime::Window& window, const char* use) {
  const runtime::Control* list = window.find(use);
  return list ? list->number() : 0;
}

}  // namespace

NavigationLists::NavigationLists(runtime::Window& window) : window_(window) {
  favouritesList_ = listNumber(window, "?FAVORITOS");
  windowsList_ = listNumber(window, "?VENTANAS");
  tree_ = window.control("?ARBOL").number();
  sheet_ = listNumber(window, "?SHEET1");
  // The row source keeps a reference to favourites_, so assigning new contents to that member is
  // enough to change the rows. Field 1 is the text, field 2 the control number.
  if (favouritesList_ != 0)
    runtime::bindRows(window, "?FAVORITOS",
                      std::make_shared<VectorRows<Favourite>>(favourites_, 2, [](const Favourite& f, int field) {
                        return field == 1 ? runtime::Value(f.Descripcion)
                                          : runtime::Value(static_cast<int>(f.Nro_Control));
                      }));
  if (windowsList_ != 0)
    runtime::bindRows(window, "?VENTANAS",
                      std::make_shared<VectorRows<NavWindowRow>>(windows_, 2, [](const NavWindowRow& w, int field) {
                        return field == 1 ? runtime::Value(w.NOMBRE) : runtime::Value(w.HILO);
                      }));
  // MirelMenu works on icons_ and menuTree_, and the same menuTree_ is then bound as the rows of
  // the tree control.
  MirelMenu.InitTreeProc(window, tree_, icons_, menuTree_, "~grupo.ico", "~item.ico", "~item-sep.ico", "~Mano.cur");
  runtime::bindRows(window, "?ARBOL", menuTreeRows(menuTree_));
  for (int list : {favouritesList_, windowsList_, tree_}) {
    if (list == 0) continue;
    window.control(list).setRowHeight(kLineHeight);
    window.control(list).alert(runtime::keys::MouseLeft2);
  }
  // The tree takes these on top of the double click; the other two lists react to the double click
  // alone.
  for (int key : {runtime::keys::Enter, runtime::keys::Space, runtime::keys::MouseRight}) window.control(tree_).alert(key);
}

// Runs while icons_ and menuTree_ still exist, since members are destroyed after the destructor's
// body.
NavigationLists::~NavigationLists() { MirelMenu.Kill(); }

// The favourites are listed whether or not the quick-access toolbar is in
// use: the list runs the items on its own.
// A favourite whose item the frame menu hides from the user (he may no
// longer use it), or has no more, is left out.
void NavigationLists::fillFavourites() {
  favourites_ = readFavourites();
  // While the menu queue is empty, a favourite missing from it proves nothing and is kept. Once
  // the queue has rows, a missing item is really gone and its favourite is dropped.
  const bool published = data::Q_MENU.size() > 0;
  std::erase_if(favourites_, [published](const Favourite& favourite) {
    const std::optional<data::MenuEntry> item = data::Q_MENU.find(favourite.Nro_Control);
    return item ? item->Oculto == 1 : published;
  });
  // Stable, so favourites with equal texts keep the order they were read in.
  std::stable_sort(favourites_.begin(), favourites_.end(), [](const Favourite& a, const Favourite& b) {
    return runtime::compareText(a.Descripcion, b.Descripcion) < 0;
  });
  window_.display();
}

void NavigationLists::rebuildWindows() {
  if (windowsList_ == 0) return;
  windows_ = navigationWindows(data::VENTANASABIERTAS.rows(), window_.thread());
  runtime::Control& list = window_.control(windowsList_);
  // A list that shrank may leave the highlight past its end: with row 5 chosen and 3 rows left it
  // goes to row 1, and with no rows to 0.
  if (list.choice() > static_cast<int>(windows_.size())) list.setChoice(windows_.empty() ? 0 : 1);
  // The highlight follows the front window just while the second tab is chosen; otherwise the
  // user's own choice stays. HILO and VENTANAS_AB_ACTUAL are both thread numbers.
  if (sheet_ != 0 && window_.control(sheet_).choice() == 2) {
    const Long current = data::GLO.VENTANAS_AB_ACTUAL;
    for (std::size_t i = 0; i < windows_.size(); ++i)
      if (windows_[i].HILO == current) list.setChoice(static_cast<int>(i + 1));
  }
  window_.display();
}

// The pointer leads into the vector itself, so it must not be used after that list is refilled.
// Choices count from 1; 0 or a number past the end gives nullptr.
template <typename Row>
const Row* NavigationLists::highlighted(const std::vector<Row>& rows, int list) {
  const int choice = window_.control(list).choice();
  if (choice < 1 || choice > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(choice - 1)];
}

bool NavigationLists::listEvent(const Event& event) {
  // A missing list has number 0, so an event without a control would otherwise pass for one of its
  // events.
  if (event.control == 0) return false;
  if (event.control == favouritesList_ && event.key == runtime::keys::MouseLeft2) {
    if (const Favourite* row = highlighted(favourites_, favouritesList_))
      runtime::Threads::post(1, EventCode::Accepted, row->Nro_Control);
    return true;
  }
  if (event.control == windowsList_ && event.key == runtime::keys::MouseLeft2) {
    if (const NavWindowRow* row = highlighted(windows_, windowsList_))
      runtime::Threads::post(row->HILO, Event::numbered(kNavigationListsBringToFront));
    return true;
  }
  // From here on the key is tested just for the right button; any other event on the tree runs the
  // item. Callers must therefore pass alerted keys and not, say, a change of selection.
  if (event.control != tree_) return false;
  const MenuTreeNode* row = highlighted(menuTree_, tree_);
  // Rows that are not items have nothing to run or add, yet the event counts as handled.
  if (!row || row->TIPO != data::MenuEntry::Item) return true;
  if (event.key == runtime::keys::MouseRight) {
    // The favourites are read again only when the popup reports a change, not after a cancelled
    // one.
    if (toolbarInUse() && toolbarPopup(*row)) fillFavourites();
  } else {
    runtime::Threads::post(1, EventCode::Accepted, row->NRO_CONTROL);
  }
  return true;
}

void navigationBroughtToFront(runtime::Window& window) {
  window.restore();
  // A late notice of the front (another window came forward since) leaves
  // the current window as it is.
  if (!runtime::Runtime::bringToFront(window.id())) return;
  // Set before the rebuild events go out, because the receiving windows read it to choose the row
  // to highlight.
  data::GLO.VENTANAS_AB_ACTUAL = window.thread();
  const Event rebuild = Event::numbered(kNavigationListsRebuildWindows);
  // The number is read once, so the thread tested for 0 is the one posted to.
  if (const Long thread = data::GLO.VENTANAS_AB_THREAD.get(); thread != 0) runtime::Threads::post(thread, rebuild);
  if (const Long thread = data::GLO.NAVEGACION_THREAD.get(); thread != 0) runtime::Threads::post(thread, rebuild);
  window.restore();
}

bool navigationDeveloperKey(std::string_view procedure, int key) {
  using runtime::keys::Ctrl;
  if (key == Ctrl + '1' || key == Ctrl + 'I') {
    const std::string text = "Procedimiento: " + std::string(procedure) + " - Aplicación: KANTOVA";
    runtime::setClipboard(text);
    runtime::message(text + "|(copiado al portapapeles)", "Datos del procedimiento actual",
                     runtime::MessageIcon::Exclamation);
    return true;
  }
  if (key == Ctrl + '2' || key == Ctrl + 'D') {
    data::L_DEBUG_CONFIG();
    return true;
  }
  return false;
}

bool toolbarPopup(const MenuTreeNode& row) {
  // Copied so that the number and text used after the popup and the question are those of the row
  // clicked, even if the tree's rows change meanwhile.
  const MenuTreeNode chosen = row;
  const int choice =
      runtime::popup("Agregar item a la barra de herramientas|-|Borrar item de la barra de herramientas");
  // The "-" separator takes no number, so adding is 1 and deleting is 2.
  if (choice == 1) {
    BarraHerr_Agregar(runtime::toShort(chosen.NRO_CONTROL), chosen.DESCRIPCION);
    return true;
  }
  if (choice != 2) return false;
  const int answer =
      runtime::message("Esta seguro que desea borrar el item seleccionado a la barra de herramientas ?",
                       "Confirmar Operación", runtime::MessageIcon::Question, "&Si|&No", 2);
  if (answer != 1) return false;
  BARRAHERR_BORRAR(runtime::toShort(chosen.NRO_CONTROL));
  return true;
}

// DESCRIP_UPPER must already be upper-case, as just the wanted text is converted here. A start
// below 1 counts as 1, one past the end finds nothing, and a blank text matches the first row
// tried.
int findInTree(const MenuTreeQueue& tree, int start, std::string_view text) {
  const std::string wanted = runtime::upper(runtime::clip(text));
  for (int row = std::max(start, 1); row <= static_cast<int>(tree.size()); ++row)
    if (tree[static_cast<std::size_t>(row - 1)].DESCRIP_UPPER.find(wanted) != std::string::npos) return row;
  return 0;
}

// With 5 rows, highlight 2 gives 3, highlight 5 gives 1 and no highlight (0) gives 1. Repeated
// searches thus move on from the last hit, and start over once the last row is highlighted.
int searchStart(int highlighted, int rows) {
  const int start = highlighted + 1;
  return start > rows ? 1 : start;
}

Long barHeight(Long frameHeight, Long openWindowsThread) {
  return openWindowsThread != 0 ? frameHeight - 30 : frameHeight;
}

// Stops at the first gap: with buttons 1, 2 and 4 shown the result is 18 + 27 * 2 = 72, and button
// 4 is not counted. Positions missing from a short vector count as hidden.
int modulesEnd(const std::vector<bool>& shown) {
  for (int k = 0; k < kModulesShown; ++k)
    if (k >= static_cast<int>(shown.size()) || !shown[static_cast<std::size_t>(k)])
      return kFirstModuleTop + kModuleStep * k;
  return kFirstModuleTop + kModuleStep * kModulesShown;
}

// For a frame 600 high and 1000 wide with both other windows running, the height is 600 - 85 - 34
// = 481 and the width 1000 - 200 - 129 = 671; with neither, 515 and 800.
ModuleWindowPlace moduleWindowPlace(Long frameHeight, Long frameWidth, Long openWindowsThread, Long navigationThread) {
  ModuleWindowPlace place;
  place.y = 27;
  place.height = static_cast<int>(frameHeight - 85 - (openWindowsThread != 0 ? 34 : 0));
  place.x = 30;
  place.width = static_cast<int>(frameWidth - 200 - (navigationThread != 0 ? 129 : 0));
  return place;
}

// The request is read before the body clears GlobalRequest; single_ keeps it so the destructor
// knows whether the slot was used.
NavigationClaim::NavigationClaim(std::atomic<runtime::Long>& slot, const char* procedure)
    : slot_(slot), single_(data::GlobalRequest != data::SelectRecord) {
  const runtime::Long own = runtime::Threads::current();
  if (single_) {
    runtime::Long running = 0;
    // Testing for 0 and storing the thread are one atomic step, so two threads starting together
    // cannot both claim the slot. On failure, running receives the thread that holds it, which is
    // then asked to come forward.
    if (!slot_.compare_exchange_strong(running, own)) {
      if (running != own) runtime::Threads::post(running, runtime::Event::numbered(kNavigationListsBringToFront));
      return;
    }
  }
  claimed_ = true;
  data::GLO.NAVEGACION_THREAD = own;
  classlib::ErrorClass& errors = classlib::AppErrors();
  previousProcedure_ = errors.GetProcedureName();
  errors.SetProcedureName(procedure);
  frame::Translation_Load();
  data::GlobalRequest = 0;
  data::GlobalResponse = 0;
}

// An unclaimed object changed nothing, so it must give nothing back: the globals belong to the
// window still running.
NavigationClaim::~NavigationClaim() {
  if (!claimed_) return;
  data::GlobalResponse = data::RequestCancelled;
  data::GLO.NAVEGACION_THREAD = 0;
  classlib::AppErrors().SetProcedureName(previousProcedure_);
  // Freed last. Were it freed first, a new window could publish its thread in NAVEGACION_THREAD
  // and have it wiped by the reset above. A select request never took the slot and leaves it
  // alone.
  if (single_) slot_ = 0;
}

}  // namespace kantova::shell
