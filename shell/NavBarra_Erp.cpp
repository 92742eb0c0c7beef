/*
 * Runs a docked bar with one button per business area above two lists, favourites and open
 * windows. NavBarra_Erp claims the slot, builds the window, shows the areas that offer the user
 * something, has NavigationLists fill both lists and then stays in the event loop. A pressed area
 * button is matched by its control name in kAreaButtons, whose export name leads to the menu
 * number that Menu_Area takes. navigationWindows stands apart from the window: it turns the open
 * windows it is given into sorted rows.
 */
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
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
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
#include "shell/BarControls.h"
#include "shell/BarraHerrFavoritos.h"
#include "shell/Menu_Area.h"
#include "shell/NavigationLists.h"

namespace kantova::shell {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;
using runtime::Long;

constexpr const char* kNavBarraErpProcedure = "NavBarra:Erp";
constexpr int kNavBarraErpBringToFront = 518;
// Asks the bar to rebuild its list of open windows. Code 1 with parameter 100 on the same event
// also makes it redraw.
constexpr int kRebuildWindows = 522;
constexpr int kRedrawCode = 1;
constexpr std::int64_t kRedrawParameter = 100;
constexpr int kDockLeft = 1;
constexpr int kDockRight = 4;
// The same 150 as in the @s150@ format of the two lists, so a cut name fits its column.
constexpr std::size_t kNameWidth = 150;
constexpr int kNavBarraErpCtrl0 = runtime::keys::Ctrl + '0';
constexpr int kNavBarraErpCtrl1 = runtime::keys::Ctrl + '1';
constexpr int kNavBarraErpCtrlI = runtime::keys::Ctrl + 'I';
constexpr int kNavBarraErpCtrl2 = runtime::keys::Ctrl + '2';
constexpr int kNavBarraErpCtrlD = runtime::keys::Ctrl + 'D';

// The thread of the running bar, 0 when none runs. The whole thread number
// is kept: a narrower slot would let a bar on a high thread number pass for
// another.
std::atomic<Long> erpBarSlot{0};

// The area buttons, top to bottom, and the area menu each calls.
struct AreaButton {
  const char* use;
  const char* text;
  const char* icon;
  const char* menuExport;
};
// The table drives three steps: building the buttons, hiding or moving them, and finding the menu
// of a pressed one. A new row takes part in all three, provided its export name is also in
// kAreaMenus.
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

// Gives 0 when no entry of kAreaMenus carries the export name; callers pass that 0 on without a
// test of their own.
Long areaMenuNumber(std::string_view menuExport) {
  for (const AreaMenu& menu : kAreaMenus)
    if (menuExport == menu.exportName) return menu.menuNumber;
  return 0;
}

// Each button is 26 high and the next starts 27 lower, leaving a gap of 1: the tops run 18, 45, 72
// and so on to 207 for the eighth.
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

// The areas the user may use something of, one under the other from the
// top; the others are hidden.
void showUsableAreas(runtime::Window& window) {
  const Long user = data::Security.userId();
  // User and database are read once, so all areas are judged by the same pair.
  const std::string database = data::GETXSYS("DB", "DB");
  int top = 18;
  for (const AreaButton& area : kAreaButtons) {
    runtime::Control& button = window.control(area.use);
    const bool offered = areaMenuOffersItems(areaMenuNumber(area.menuExport), user, database);
    // Set in both directions, so an area hidden earlier would come back if it now offers
    // something.
    button.setHidden(!offered);
    // Skipping before top moves on closes the gap of a hidden button. With Ventas not offered,
    // Clientes stays at 18 and Compras moves up from 72 to 45.
    if (!offered) continue;
    // Only the vertical position changes; left edge, width and height stay as areaButtons set
    // them.
    runtime::Rect at = button.at();
    at.y = top;
    button.setAt(at);
    top += 27;
  }
}

using detail::barIconButton;
using detail::barRowList;

// The control names given here are the keys the rest of the code works with: the event loop
// compares them as text, and showUsableAreas looks up its buttons by them.
runtime::WindowDescription makeErpBarWindow() {
  return {.resourceKey = "KANTOVA$KANTOVA026",
          .name = "P89$WINDOW",
          .caption = "Navegación",
          .procedure = kNavBarraErpProcedure,
          .controls = {
              {.kind = ControlKind::Prompt, .use = "?PROMPT1", .text = "Navegación ERP"},
              barIconButton("?IZQUIERDA", "BarraHerr-MoverIzquierda.ico"),
              barIconButton("?DERECHA", "BarraHerr-MoverDerecha.ico"),
              barIconButton("?CLOSE", "Cancelar.ico"),
              {.kind = ControlKind::Panel, .use = "?PANEL1"},
              {.kind = ControlKind::Group, .use = "?GROUP1", .text = "Módulos:", .children = areaButtons()},
              {.kind = ControlKind::Panel, .use = "?PANELMEDIO"},
              {.kind = ControlKind::Sheet,
               .use = "?SHEET1",
               .children = {{.kind = ControlKind::Tab,
                             .use = "?TABFAV",
                             .text = "Favoritos",
                             .children = {barRowList("?FAVORITOS", "600L(2)|M@s150@")}},
                            {.kind = ControlKind::Tab,
                             .use = "?TABVENT",
                             .text = "Ventanas Abiertas",
                             .children = {barRowList("?VENTANAS", "600L(2)|M@s150@")}}}},
              // The tree stays out of sight until the developer key shows it.
              barRowList("?ARBOL", "40LITS(400)@s1000@", true),
          }};
}

const runtime::WindowDescription& erpBarWindow() {
  // Built on the first call and kept until the program ends. C++ guarantees a single
  // initialization even if two bars start at once on different threads.
  static const runtime::WindowDescription description = makeErpBarWindow();
  return description;
}

// The shared developer keys come first; Ctrl+0 is looked at only when they did not take the key.
// It reveals the tree, and nothing here hides it again.
void erpBarDeveloperKey(runtime::Window& window, int key) {
  if (navigationDeveloperKey(kNavBarraErpProcedure, key)) return;
  if (key == kNavBarraErpCtrl0) window.control("?ARBOL").setHidden(false);
}

}  // namespace

Long navigationBarThread() { return erpBarSlot.load(); }

// Works from its arguments alone. Rows are made per window and not per thread, so two windows on
// thread 4 give two rows with the same HILO.
std::vector<NavWindowRow> navigationWindows(const std::vector<data::OpenWindow>& windows, Long own) {
  std::vector<NavWindowRow> rows;
  for (const data::OpenWindow& window : windows) {
    // With own = 7, windows on threads 1, 4 and 7 leave only the one on thread 4.
    if (window.thread == 1 || window.thread == own) continue;
    rows.push_back({std::string(runtime::clipTo(window.name, kNameWidth)), window.thread});
  }
  // The stable sort keeps windows whose names compare equal in the order they were given, so they
  // do not trade places between rebuilds of the same input.
  std::stable_sort(rows.begin(), rows.end(), [](const NavWindowRow& a, const NavWindowRow& b) {
    return runtime::compareText(a.NOMBRE, b.NOMBRE) < 0;
  });
  return rows;
}

void NavBarra_Erp() {
  // A select request may open a second bar; otherwise the running one comes
  // to the front.
  const NavigationClaim claim(erpBarSlot, kNavBarraErpProcedure);
  // Without the claim no window is built and the call returns at once.
  if (!claim.claimed()) return;
  {
    // The inner block destroys the lists and the window before the claim, which is declared
    // outside it, so the claim outlasts all use of the window.
    runtime::Window window(erpBarWindow());
    // A terminal-server session would clear the background picture; the
    // window has none to clear here.
    (void)data::ISTERMSERVER();
    frame::Dbg_Log(std::string("Ingreso al Procedimiento: ") + kNavBarraErpProcedure);
    frame::Dbg_Log("Ingreso a la Ventana    : " + window.caption());
    // Ctrl+0 is answered in this file; the other four are alerted so that navigationDeveloperKey
    // gets to see them.
    for (int key : {kNavBarraErpCtrl0, kNavBarraErpCtrl1, kNavBarraErpCtrlI, kNavBarraErpCtrl2, kNavBarraErpCtrlD}) window.alert(key);
    window.setDock(kDockLeft);
    showUsableAreas(window);
    // Declared after the window it works on, and so destroyed before it.
    NavigationLists bar(window);
    bar.fillFavourites();
    bar.rebuildWindows();
    window.run([&](const Event& event) {
      // The two numbered events are tested first and return, so they never reach the key and
      // button handling below.
      if (event.number() == kNavBarraErpBringToFront) {
        navigationBroughtToFront(window);
        return;
      }
      if (event.number() == kRebuildWindows) {
        bar.rebuildWindows();
        if (event.notifyCode == kRedrawCode && event.parameter == kRedrawParameter) window.display();
        return;
      }
      if (event.code == EventCode::AlertKey) {
        // The lists get the first look at a key; only one they leave alone is tried as a developer
        // key.
        if (!bar.listEvent(event)) erpBarDeveloperKey(window, event.key);
        return;
      }
      if (event.code != EventCode::Accepted) return;
      runtime::Control* control = window.find(event.control);
      // An accepted event whose control is not found in this window is dropped.
      if (!control) return;
      const std::string& use = control->use();
      if (use == "?IZQUIERDA") {
        window.setDock(kDockLeft);
      } else if (use == "?DERECHA") {
        window.setDock(kDockRight);
      } else if (use == "?CLOSE") {
        // Closing is only posted, so this handler still runs to its end, including the display
        // below.
        window.post(EventCode::CloseWindow);
      } else {
        // Control names differ from row to row, so at most one menu opens per press: "?STOCK"
        // finds "MENU:STOCK@F" and passes on its number. A name outside the table opens nothing.
        for (const AreaButton& area : kAreaButtons)
          if (use == area.use) Menu_Area(areaMenuNumber(area.menuExport));
      }
      window.display();
    });
  }
}

}  // namespace kantova::shell
