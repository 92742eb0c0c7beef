/*
 * Runs a docked bar with a column of module buttons above favourites and open windows, and keeps
 * the pressed button in step with the module window. At the start it registers the buttons,
 * applies the running program's edition, lays out the lists and opens module 1. Later presses go
 * through chooseModule, which switches the running module window or starts one on its own thread.
 * The local variable module ties the two together: the option control writes the pressed number
 * into it, and the close notice of the module window sets it back to 0.
 */
#include "shell/Navegacion_Barra.h"

#include <atomic>
#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "frame/services/Translation.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/BarControls.h"
#include "shell/MenuTreeClass.h"
#include "shell/ModuleWindow.h"
#include "shell/NavigationEditions.h"
#include "shell/NavigationLists.h"
#include "shell/Navegacion_Ventana.h"

namespace kantova::shell {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;
using runtime::Long;

constexpr const char* kNavegacionBarraProcedure = "Navegacion:Barra";
constexpr int kNavegacionBarraBringToFront = 518;
// Has to match the code and parameter that runModuleWindow sends when it ends; otherwise the last
// button would stay pressed after the module window closed.
constexpr int kNavegacionBarraClosedCode = 1;
constexpr std::int64_t kNavegacionBarraClosedParameter = 100;
constexpr int kNavegacionBarraDockLeft = 1;
constexpr int kNavegacionBarraDockRight = 4;
constexpr int kNavegacionBarraModules = 9;
constexpr int kNavegacionBarraCtrl0 = runtime::keys::Ctrl + '0';

// Thread of the running bar, 0 when there is none. NavigationClaim works on it for the time of a
// run.
std::atomic<Long> navigationBarSlot{0};

std::vector<ControlDescription> navigationModuleButtons() {
  std::vector<ControlDescription> buttons;
  // Button k is named "?Bk", stands at 18 + 27 * (k - 1) and has the value k, so ?B3 sits at 72
  // and choosing it stores 3. The setup loop and layOut rebuild the same names to find the
  // buttons.
  for (int k = 1; k <= kNavegacionBarraModules; ++k)
    buttons.push_back({.kind = ControlKind::Radio,
                       .use = "?B" + std::to_string(k),
                       .text = "B" + std::to_string(k),
                       .at = {4, 18 + 27 * (k - 1), 124, 26},
                       .pushLike = true,
                       .value = std::to_string(k)});
  return buttons;
}

using detail::barIconButton;
using detail::barRowList;

// The bar's width, and where the module group begins; what lies below the
// modules follows the buttons shown (layOut).
constexpr int kBarWidth = 132;
constexpr int kModulesTop = 10;

// Takes the description by value and returns it with its place set, so the result of a builder can
// be wrapped right inside the initializer below.
runtime::ControlDescription placed(runtime::ControlDescription control, runtime::Rect at) {
  control.at = at;
  return control;
}

// The positions are starting values. layOut later replaces the tops of the group, the middle
// panel, the sheet and its lists, and the heights of all but the panel; left edges and widths stay
// as given here.
runtime::WindowDescription makeNavigationBarWindow() {
  return {
      .resourceKey = "KANTOVA$KANTOVA020",
      .name = "P99$WINDOW",
      .caption = "Navegación",
      .procedure = kNavegacionBarraProcedure,
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?PROMPT1", .text = "Navegación", .at = {4, 2, 80, 8}},
          placed(barIconButton("?IZQUIERDA", "BarraHerr-MoverIzquierda.ico"), {88, 1, 10, 10}),
          placed(barIconButton("?DERECHA", "BarraHerr-MoverDerecha.ico"), {99, 1, 10, 10}),
          placed(barIconButton("?CLOSE", "Cancelar.ico"), {110, 1, 10, 10}),
          {.kind = ControlKind::Panel, .use = "?PANEL1", .at = {0, 12, kBarWidth, 1}},
          {.kind = ControlKind::Group,
           .use = "?GROUP1",
           .text = "Módulos:",
           .at = {2, kModulesTop, kBarWidth - 4, 8 * 27 + 10},
           .children = {{.kind = ControlKind::Option,
                         .use = "?LOC:MODULO",
                         .at = {2, kModulesTop, kBarWidth - 4, 8 * 27 + 10},
                         .children = navigationModuleButtons()}}},
          {.kind = ControlKind::Panel, .use = "?PANELMEDIO", .at = {0, 240, kBarWidth, 2}},
          {.kind = ControlKind::Sheet,
           .use = "?SHEET1",
           .at = {0, 243, kBarWidth, 200},
           .children = {{.kind = ControlKind::Tab,
                         .use = "?TABFAV",
                         .text = "Favoritos",
                         .children = {placed(barRowList("?FAVORITOS", "600L(2)|M@s150@"), {2, 263, kBarWidth - 4, 180})}},
                        {.kind = ControlKind::Tab,
                         .use = "?TABVENT",
                         .text = "Ventanas Abiertas",
                         .children = {placed(barRowList("?VENTANAS", "600L(2)|M@s150@"), {2, 263, kBarWidth - 4, 180})}}}},
          // The tree stays out of sight until the developer key shows it.
          placed(barRowList("?ARBOL", "40LITS(400)@s1000@", true), {2, 263, kBarWidth - 4, 180}),
      }};
}

const runtime::WindowDescription& navigationBarWindow() {
  // One description, built on first use, serves each later run of the bar.
  static const runtime::WindowDescription description = makeNavigationBarWindow();
  return description;
}

// The bar's height, and the lists below the module buttons stretched to
// its foot.
void layOut(runtime::Window& window) {
  // Needs the buttons in their final state, because everything below the module group hangs from
  // the last one shown. It therefore runs after showEditionModules.
  const Long height = barHeight(data::GLO.MAIN_TAM_ALTO, data::GLO.VENTANAS_AB_THREAD);
  // Sets the top to 0 and the new height, and keeps the left edge and width the window already
  // has.
  window.setAt(window.x(), 0, window.width(), static_cast<int>(height));
  std::vector<bool> shown;
  // Element k - 1 tells whether button k is visible, so the vector starts with ?B1.
  for (int k = 1; k <= 8; ++k) shown.push_back(!window.control("?B" + std::to_string(k)).hidden());
  const int y = modulesEnd(shown);
  // Moves a control vertically and keeps its left edge and width. A height of 0 means "leave it as
  // it is", which the middle panel relies on.
  auto moveTo = [&](const char* use, int top, int high = 0) {
    runtime::Control& control = window.control(use);
    runtime::Rect at = control.at();
    at.y = top;
    if (high != 0) at.height = high;
    control.setAt(at);
  };
  // The module group ends under the last button shown.
  moveTo("?GROUP1", kModulesTop, y - kModulesTop);
  moveTo("?LOC:MODULO", kModulesTop, y - kModulesTop);
  moveTo("?PANELMEDIO", y + 1);
  // Leaves the lists 6 above the foot of the bar and the sheet 2 above it. With y = 126 and a
  // height of 500, the lists get 344 and run from 150 to 494, while the sheet gets 368 and runs
  // from 130 to 498.
  const int listHeight = static_cast<int>(height) - (y + 30);
  moveTo("?SHEET1", y + 4, listHeight + 24);
  moveTo("?FAVORITOS", y + 24, listHeight);
  moveTo("?VENTANAS", y + 24, listHeight);
  // The hidden tree gets the same place as the lists, so Ctrl+0 shows it where they are.
  moveTo("?ARBOL", y + 24, listHeight);
  window.display();
}

}  // namespace

Long navegacionBarraThread() { return navigationBarSlot.load(); }

void Navegacion_Barra() {
  const NavigationClaim claim(navigationBarSlot, kNavegacionBarraProcedure);
  if (!claim.claimed()) return;
  {
    // The inner block ends the window before the claim, which is declared outside it.
    runtime::Window window(navigationBarWindow());
    // A terminal-server session would clear the background picture; the
    // window has none to clear here.
    (void)data::ISTERMSERVER();
    frame::Dbg_Log(std::string("Ingreso al Procedimiento: ") + kNavegacionBarraProcedure);
    frame::Dbg_Log("Ingreso a la Ventana    : " + window.caption());
    using runtime::keys::Ctrl;
    for (int key : {kNavegacionBarraCtrl0, Ctrl + '1', Ctrl + 'I', Ctrl + '2', Ctrl + 'D'}) window.alert(key);
    // Shared by the option control and the event loop; 0 means that no module button is chosen.
    int module = 0;
    runtime::bindControl(window, "?LOC:MODULO", runtime::bindNumber(module));
    window.setDock(kNavegacionBarraDockLeft);
    NavigationLists lists(window);
    // Registers each button's control number under its slot k, the same number that ModuleMenu and
    // chooseModule take.
    for (int k = 1; k <= kNavegacionBarraModules; ++k)
      MirelMenu.SetButton(window.control("?B" + std::to_string(k)).number(), k);
    showEditionModules(findEdition(barEditions(), runningProgram()));
    window.post(EventCode::Accepted, window.control("?B1").number());
    lists.fillFavourites();
    layOut(window);
    lists.rebuildWindows();
    // Slot 1 may stand for no host menu (a program outside the editions):
    // then no module window opens. The module window that opens shows its
    // button chosen, as one opened by a press does.
    if (MirelMenu.ModuleMenu(1) != 0) module = 1;
    chooseModule(1, Navegacion_Ventana);
    // A press arrives as an accepted event of the option control that holds the buttons, so the
    // loop compares against this number and not against those of the buttons.
    const int option = window.control("?LOC:MODULO").number();
    window.run([&](const Event& event) {
      if (event.number() == kNavegacionBarraBringToFront) {
        navigationBroughtToFront(window);
        // The module window's favourites may have changed.
        lists.fillFavourites();
        return;
      }
      // Any notification rebuilds the list of open windows; only the close pair also clears the
      // chosen module.
      if (event.code == EventCode::Notify) {
        lists.rebuildWindows();
        if (event.notifyCode == kNavegacionBarraClosedCode && event.parameter == kNavegacionBarraClosedParameter) {
          // Set before the display, which then shows the option with no button pressed.
          module = 0;
          window.display();
        }
        return;
      }
      if (event.code == EventCode::AlertKey) {
        // Evaluated left to right: a key the lists take never reaches the developer keys, and
        // Ctrl+0 below is tested only when both declined.
        if (lists.listEvent(event) || navigationDeveloperKey(kNavegacionBarraProcedure, event.key)) return;
        if (event.key == kNavegacionBarraCtrl0) window.control("?ARBOL").setHidden(false);
        return;
      }
      if (event.code != EventCode::Accepted) return;
      runtime::Control* control = window.find(event.control);
      // The name is read through this pointer next, so an event for an unknown control has to stop
      // here.
      if (!control) return;
      const std::string& use = control->use();
      if (use == "?IZQUIERDA") {
        window.setDock(kNavegacionBarraDockLeft);
      } else if (use == "?DERECHA") {
        window.setDock(kNavegacionBarraDockRight);
      } else if (use == "?CLOSE") {
        // Posts the close and carries on, so the display at the end still runs for this event.
        window.post(EventCode::CloseWindow);
      } else if (event.control == option) {
        // By now the binding has put the pressed button's number into module. Should it be 0,
        // chooseModule returns without doing anything.
        chooseModule(module, Navegacion_Ventana);
      }
      window.display();
    });
  }
}

}  // namespace kantova::shell
