#include "shell/NavBarra_Erp.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

#include "frame/services/DbgLog.h"
#include "frame/services/Translation.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/BarraHerrFavoritos.h"
#include "shell/MenuTreeClass.h"
#include "shell/Menu_Area.h"

namespace kantova::shell {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;
using runtime::Long;

constexpr const char* kProcedure = "NavBarra:Erp";
constexpr int kBringToFront = 518;
constexpr int kRebuildWindows = 522;
constexpr int kRedrawCode = 1;
constexpr std::int64_t kRedrawParameter = 100;
constexpr int kDockLeft = 1;
constexpr int kDockRight = 4;
constexpr std::size_t kNameWidth = 150;
constexpr int kCtrl0 = runtime::keys::Ctrl + '0';
constexpr int kCtrl1 = runtime::keys::Ctrl + '1';
constexpr int kCtrlI = runtime::keys::Ctrl + 'I';
constexpr int kCtrl2 = runtime::keys::Ctrl + '2';
constexpr int kCtrlD = runtime::keys::Ctrl + 'D';

// The thread of the running bar, 0 when none runs. The whole thread number
// is kept: a narrower slot would let a bar on a high thread number pass for
// another.
std::atomic<Long> barSlot{0};

// The area buttons, top to bottom, and the area menu each calls.
struct AreaButton {
  const char* use;
  const char* text;
  const char* icon;
  const char* menuExport;
};
constexpr AreaButton kAreaButtons[] = {
    {"?CLIENTES", "Clientes", "Menu-clientes.ICO", "MENU:CLIENTES@F"},
    {"?VENTAS", "Ventas", "Menu-Ventas.ico", "MENU:VENTAS@F"},
    {"?COMPRAS", "Compras", "Menu-Compras.ico", "MENU:COMPRAS@F"},
    {"?TESORERIA", "Tesorería", "Menu-Teso.ico", "MENU:TESO@F"},
    {"?CONTABILIDAD", "Contabilidad", "Menu-Contab.ico", "MENU:CONTAB@F"},
    {"?STOCK", "Stock", "Menu-Stock.ico", "MENU:STOCK@F"},
    {"?LOGISTICA", "Logística", "Menu-Logistica.ico", "MENU:LOGISTICA@F"},
    {"?CONFIGURACION", "Configuración", "Menu-Config.ico", "MENU:CONFIG@F"},
};

Long areaMenuNumber(std::string_view menuExport) {
  for (const AreaMenu& menu : kAreaMenus)
    if (menuExport == menu.exportName) return menu.menuNumber;
  return 0;
}

std::vector<ControlDescription> areaButtons() {
  std::vector<ControlDescription> buttons;
  int top = 18;
  for (const AreaButton& area : kAreaButtons) {
    buttons.push_back({.kind = ControlKind::Button,
                       .use = area.use,
                       .text = area.text,
                       .icon = area.icon,
                       .at = {4, top, 124, 26}});
    top += 27;
  }
  return buttons;
}

ControlDescription iconButton(const char* use, const char* icon) {
  return {.kind = ControlKind::Button, .use = use, .icon = icon};
}

ControlDescription rowList(const char* use, const char* format, bool hidden = false) {
  return {.kind = ControlKind::List, .use = use, .hidden = hidden, .format = format};
}

runtime::WindowDescription makeWindow() {
  return {.resourceKey = "KANTOVA$KANTOVA026",
          .name = "P89$WINDOW",
          .caption = "Navegación",
          .procedure = kProcedure,
          .controls = {
              {.kind = ControlKind::Prompt, .use = "?PROMPT1", .text = "Navegación ERP"},
              iconButton("?IZQUIERDA", "BarraHerr-MoverIzquierda.ico"),
              iconButton("?DERECHA", "BarraHerr-MoverDerecha.ico"),
              iconButton("?CLOSE", "Cancelar.ico"),
              {.kind = ControlKind::Panel, .use = "?PANEL1"},
              {.kind = ControlKind::Group, .use = "?GROUP1", .text = "Módulos:", .children = areaButtons()},
              {.kind = ControlKind::Panel, .use = "?PANELMEDIO"},
              {.kind = ControlKind::Sheet,
               .use = "?SHEET1",
               .children = {{.kind = ControlKind::Tab,
                             .use = "?TABFAV",
                             .text = "Favoritos",
                             .children = {rowList("?FAVORITOS", "600L(2)|M@s150@")}},
                            {.kind = ControlKind::Tab,
                             .use = "?TABVENT",
                             .text = "Ventanas Abiertas",
                             .children = {rowList("?VENTANAS", "600L(2)|M@s150@")}}}},
              // The tree stays out of sight until the developer key shows it.
              rowList("?ARBOL", "40LITS(400)@s1000@", true),
          }};
}

const runtime::WindowDescription& barWindow() {
  static const runtime::WindowDescription description = makeWindow();
  return description;
}

// A list's rows read from a vector of the window's own rows.
template <typename Row>
class VectorRows : public runtime::RowSource {
public:
  using Field = std::function<runtime::Value(const Row&, int)>;
  VectorRows(const std::vector<Row>& rows, int fields, Field field)
      : rows_(rows), fields_(fields), field_(std::move(field)) {}
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return fields_; }
  runtime::Value field(int row, int field) const override {
    if (row < 1 || row > rowCount() || field < 1 || field > fields_) return runtime::Value(std::string());
    return field_(rows_[static_cast<std::size_t>(row - 1)], field);
  }

private:
  const std::vector<Row>& rows_;
  int fields_;
  Field field_;
};

// The bar's window and what it keeps between events.
class NavigationBar {
public:
  explicit NavigationBar(runtime::Window& window) : window_(window) {
    favouritesList_ = window.control("?FAVORITOS").number();
    windowsList_ = window.control("?VENTANAS").number();
    tree_ = window.control("?ARBOL").number();
    sheet_ = window.control("?SHEET1").number();
    runtime::bindRows(window, "?FAVORITOS",
                      std::make_shared<VectorRows<Favourite>>(
                          favourites_, 2, [](const Favourite& f, int field) {
                            return field == 1 ? runtime::Value(f.Descripcion)
                                              : runtime::Value(static_cast<int>(f.Nro_Control));
                          }));
    runtime::bindRows(window, "?VENTANAS",
                      std::make_shared<VectorRows<NavWindowRow>>(
                          windows_, 2, [](const NavWindowRow& w, int field) {
                            return field == 1 ? runtime::Value(w.NOMBRE) : runtime::Value(w.HILO);
                          }));
    MirelMenu.InitTreeProc(window, tree_, icons_, menuTree_, "~grupo.ico", "~item.ico", "~item-sep.ico",
                           "~Mano.cur");
    runtime::bindRows(window, "?ARBOL", menuTreeRows(menuTree_));
    for (int list : {favouritesList_, windowsList_, tree_}) window.control(list).setRowHeight(10);
    window.control(favouritesList_).alert(runtime::keys::MouseLeft2);
    window.control(windowsList_).alert(runtime::keys::MouseLeft2);
    for (int key : {runtime::keys::MouseLeft2, runtime::keys::Enter, runtime::keys::Space, runtime::keys::MouseRight})
      window.control(tree_).alert(key);
  }
  ~NavigationBar() { MirelMenu.Kill(); }
  NavigationBar(const NavigationBar&) = delete;
  NavigationBar& operator=(const NavigationBar&) = delete;

  // The user's favourites of this system, sorted by their text, whether or
  // not the quick-access toolbar is in use: the list runs the items on its
  // own, as the other navigation bar's list does.
  void fillFavourites() {
    favourites_ = readFavourites();
    std::stable_sort(favourites_.begin(), favourites_.end(), [](const Favourite& a, const Favourite& b) {
      return runtime::compareText(a.Descripcion, b.Descripcion) < 0;
    });
    window_.display();
  }

  void rebuildWindows() {
    windows_ = navigationWindows(data::VENTANASABIERTAS.rows(), window_.thread());
    runtime::Control& list = window_.control(windowsList_);
    if (list.choice() > static_cast<int>(windows_.size())) list.setChoice(windows_.empty() ? 0 : 1);
    if (window_.control(sheet_).choice() == 2) {
      const Long current = data::GLO.VENTANAS_AB_ACTUAL;
      for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i].HILO == current) list.setChoice(static_cast<int>(i + 1));
    }
    window_.display();
  }

  // A list's event; false when the event is none of the lists'.
  bool listEvent(const Event& event) {
    if (event.control == favouritesList_ && event.key == runtime::keys::MouseLeft2) {
      if (const Favourite* row = highlighted(favourites_, favouritesList_))
        runtime::Threads::post(1, EventCode::Accepted, row->Nro_Control);
      return true;
    }
    if (event.control == windowsList_ && event.key == runtime::keys::MouseLeft2) {
      if (const NavWindowRow* row = highlighted(windows_, windowsList_))
        runtime::Threads::post(row->HILO, Event::numbered(kBringToFront));
      return true;
    }
    if (event.control != tree_) return false;
    const MenuTreeNode* row = highlighted(menuTree_, tree_);
    if (!row || row->TIPO != data::MenuEntry::Item) return true;
    if (event.key == runtime::keys::MouseRight) {
      if (toolbarInUse()) favouritePopup(*row);
    } else {
      runtime::Threads::post(1, EventCode::Accepted, row->NRO_CONTROL);
    }
    return true;
  }

private:
  template <typename Row>
  const Row* highlighted(const std::vector<Row>& rows, int list) {
    const int choice = window_.control(list).choice();
    if (choice < 1 || choice > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(choice - 1)];
  }

  void favouritePopup(const MenuTreeNode& row) {
    const MenuTreeNode chosen = row;
    const int choice =
        runtime::popup("Agregar item a la barra de herramientas|-|Borrar item de la barra de herramientas");
    if (choice == 1) {
      BarraHerr_Agregar(runtime::toShort(chosen.NRO_CONTROL), chosen.DESCRIPCION);
    } else if (choice == 2) {
      const int answer =
          runtime::message("Esta seguro que desea borrar el item seleccionado a la barra de herramientas ?",
                           "Confirmar Operación", runtime::MessageIcon::Question, "&Si|&No", 2);
      if (answer != 1) return;
      BARRAHERR_BORRAR(runtime::toShort(chosen.NRO_CONTROL));
    } else {
      return;
    }
    fillFavourites();
  }

  runtime::Window& window_;
  int favouritesList_ = 0;
  int windowsList_ = 0;
  int tree_ = 0;
  int sheet_ = 0;
  std::vector<Favourite> favourites_;
  std::vector<NavWindowRow> windows_;
  MenuTreeIcons icons_;
  MenuTreeQueue menuTree_;
};

// The bar came to the front: it is the current window, and the open-window
// lists, its own included, rebuild.
void broughtToFront(runtime::Window& window) {
  window.restore();
  runtime::Runtime::bringToFront(window.id());
  data::GLO.VENTANAS_AB_ACTUAL = window.thread();
  const Event rebuild = Event::numbered(kRebuildWindows);
  if (const Long thread = data::GLO.VENTANAS_AB_THREAD.get(); thread != 0) runtime::Threads::post(thread, rebuild);
  if (const Long thread = data::GLO.NAVEGACION_THREAD.get(); thread != 0) runtime::Threads::post(thread, rebuild);
  window.restore();
}

void developerKey(runtime::Window& window, int key) {
  if (key == kCtrl1 || key == kCtrlI) {
    const std::string text = std::string("Procedimiento: ") + kProcedure + " - Aplicación: KANTOVA";
    runtime::setClipboard(text);
    runtime::message(text + "|(copiado al portapapeles)", "Datos del procedimiento actual",
                     runtime::MessageIcon::Exclamation);
  } else if (key == kCtrl2 || key == kCtrlD) {
    data::L_DEBUG_CONFIG();
  } else if (key == kCtrl0) {
    window.control("?ARBOL").setHidden(false);
  }
}

}  // namespace

Long navigationBarThread() { return barSlot.load(); }

std::vector<NavWindowRow> navigationWindows(const std::vector<data::OpenWindow>& windows, Long own) {
  std::vector<NavWindowRow> rows;
  for (const data::OpenWindow& window : windows) {
    if (window.thread == 1 || window.thread == own) continue;
    rows.push_back({std::string(runtime::clipTo(window.name, kNameWidth)), window.thread});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const NavWindowRow& a, const NavWindowRow& b) {
    return runtime::compareText(a.NOMBRE, b.NOMBRE) < 0;
  });
  return rows;
}

void NavBarra_Erp() {
  // A select request may open a second bar; otherwise the running one comes
  // to the front.
  const bool single = data::GlobalRequest != data::SelectRecord;
  const Long own = runtime::Threads::current();
  if (single) {
    Long none = 0;
    if (!barSlot.compare_exchange_strong(none, own)) {
      if (none != own) runtime::Threads::post(none, Event::numbered(kBringToFront));
      return;
    }
  }
  data::GLO.NAVEGACION_THREAD = own;
  classlib::ErrorClass& errors = classlib::AppErrors();
  const std::string previous = errors.GetProcedureName();
  errors.SetProcedureName(kProcedure);
  frame::Translation_Load();
  data::GlobalRequest = 0;
  data::GlobalResponse = 0;
  {
    runtime::Window window(barWindow());
    // A terminal-server session would clear the background picture; the
    // window has none to clear here.
    (void)data::ISTERMSERVER();
    frame::Dbg_Log(std::string("Ingreso al Procedimiento: ") + kProcedure);
    frame::Dbg_Log("Ingreso a la Ventana    : " + window.caption());
    for (int key : {kCtrl0, kCtrl1, kCtrlI, kCtrl2, kCtrlD}) window.alert(key);
    window.setDock(kDockLeft);
    NavigationBar bar(window);
    bar.fillFavourites();
    bar.rebuildWindows();
    window.run([&](const Event& event) {
      if (event.number() == kBringToFront) {
        broughtToFront(window);
        return;
      }
      if (event.number() == kRebuildWindows) {
        bar.rebuildWindows();
        if (event.notifyCode == kRedrawCode && event.parameter == kRedrawParameter) window.display();
        return;
      }
      if (event.code == EventCode::AlertKey) {
        if (!bar.listEvent(event)) developerKey(window, event.key);
        return;
      }
      if (event.code != EventCode::Accepted) return;
      runtime::Control* control = window.find(event.control);
      if (!control) return;
      const std::string& use = control->use();
      if (use == "?IZQUIERDA") {
        window.setDock(kDockLeft);
      } else if (use == "?DERECHA") {
        window.setDock(kDockRight);
      } else if (use == "?CLOSE") {
        window.post(EventCode::CloseWindow);
      } else {
        for (const AreaButton& area : kAreaButtons)
          if (use == area.use) Menu_Area(areaMenuNumber(area.menuExport));
      }
      window.display();
    });
  }
  data::GlobalResponse = data::RequestCancelled;
  data::GLO.NAVEGACION_THREAD = 0;
  errors.SetProcedureName(previous);
  if (single) barSlot = 0;
}

}  // namespace kantova::shell
