/*
 * Runs the ribbon form of the navigation window and turns its events into module choices,
 * favourites and trace lines. Menu_Ribbon first claims a shared slot, so a call that does not get
 * the claim ends before any window is made. It then builds the window from a description made
 * once, ties the module option to a local number, and sets up the lists and the edition before
 * entering the event loop. In the loop a field event is traced and acted on first; only alert keys
 * go on from there to the window-level cases. A notification that matches the closing pair clears
 * the module choice again.
 */
#include "shell/Menu_Ribbon.h"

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
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/MenuTreeClass.h"
#include "shell/Menu_Ribbon_Items.h"
#include "shell/ModuleWindow.h"
#include "shell/NavigationEditions.h"
#include "shell/NavigationLists.h"

namespace kantova::shell {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Event;
using runtime::EventCode;
using runtime::Long;

constexpr const char* kProcedure = "Menu:Ribbon";
// The runtime's selecting event, which the trace names when it comes.
constexpr int kSelecting = 258;
// A Notify event must carry both this code and the parameter below to clear the module choice; one
// of them alone is only traced.
constexpr int kClosedCode = 1;
constexpr std::int64_t kClosedParameter = 100;
// The button builder and the registration loop in Menu_Ribbon both count to this number, and the
// second finds each button by the name the first gave it, so the two must stay in step.
constexpr int kModules = 8;
constexpr int kCtrl0 = runtime::keys::Ctrl + '0';

// Atomic because menuRibbonThread may read it from one thread while the claim in Menu_Ribbon works
// on it from another.
std::atomic<Long> ribbonSlot{0};

// Each button starts 60 units after the one before, the same figure as its width, so the row has
// no gaps: button 1 starts at 5, button 2 at 65 and button 8 at 425. The value is the button's
// number as text, which is what the option's bound number takes on.
std::vector<ControlDescription> ribbonModuleButtons() {
  std::vector<ControlDescription> buttons;
  for (int k = 1; k <= kModules; ++k)
    buttons.push_back({.kind = ControlKind::Radio,
                       .use = "?B" + std::to_string(k),
                       .text = "B" + std::to_string(k),
                       .at = {5 + 60 * (k - 1), 20, 60, 51},
                       .value = std::to_string(k)});
  return buttons;
}

runtime::WindowDescription makeRibbonWindow() {
  return {.resourceKey = "KANTOVA$KANTOVA021",
          .name = "P111$WINDOW",
          .caption = "Menú Ribbon",
          .procedure = kProcedure,
          .controls = {
              {.kind = ControlKind::Button, .use = "?CLOSE", .icon = "Cancelar.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?SHEET1",
               .children = {{.kind = ControlKind::Tab, .use = "?TABINICIO", .text = "Inicio"},
                            {.kind = ControlKind::Tab,
                             .use = "?TABMOD",
                             .text = "Módulos",
                             .children = {{.kind = ControlKind::Option,
                                           .use = "?LOC:MODULO",
                                           .children = ribbonModuleButtons()}}},
                            {.kind = ControlKind::Tab,
                             .use = "?TABFAV",
                             .text = "Favoritos",
                             .children = {{.kind = ControlKind::List,
                                           .use = "?FAVORITOS",
                                           .format = "600L(2)|M@s150@"},
                                          // The tree stays out of sight until the
                                          // developer key shows it.
                                          {.kind = ControlKind::List,
                                           .use = "?ARBOL",
                                           .hidden = true,
                                           .format = "40LITS(400)@s1000@"}}},
                            {.kind = ControlKind::Tab, .use = "?TABAYUDA", .text = "Ayuda"}}},
          }};
}

// Built on the first call and kept until the program ends, so the reference returned stays valid
// for every later window.
const runtime::WindowDescription& ribbonWindow() {
  static const runtime::WindowDescription description = makeRibbonWindow();
  return description;
}

// The edition's first trace line: a line of its own, or the program's name.
void traceEdition(const Edition* edition, const std::string& program) {
  // A null edition traces nothing. A first line of its own wins over the program's name, and an
  // edition with neither stays silent too.
  if (!edition) return;
  if (edition->firstTrace) {
    frame::Dbg_Log(edition->firstTrace);
  } else if (edition->tracesSystem) {
    frame::Dbg_Log("Sistema: " + runtime::upper(runtime::clip(program)) +
                   " UPPER(CLIP(LOC:File)):" + editionName(program));
  }
}

// The trace lines of the module option's and the first button's field
// events; `b1` says the event concerns the first button.
void traceModuleEvent(const Event& event, bool option, bool b1) {
  // Both flags can be true for one event, and the option's lines then come before the button's.
  if (option) {
    frame::Dbg_Log("all events Loc:Modulo");
    if (event.number() == kSelecting) frame::Dbg_Log("Selecting Loc:Modulo");
    if (event.code == EventCode::Selected) frame::Dbg_Log("Selected Loc:Modulo");
  }
  if (!b1) return;
  frame::Dbg_Log("AllEvents B1");
  if (event.number() == kSelecting) frame::Dbg_Log("Selecting B1");
  if (event.code == EventCode::Selected) frame::Dbg_Log("Selected B1");
  if (event.code == EventCode::Accepted) frame::Dbg_Log("Acepted B1");
}

}  // namespace

// The value is a snapshot: the slot may change as soon as it has been read.
Long menuRibbonThread() { return ribbonSlot.load(); }

void Menu_Ribbon() {
  // Declared outside the inner block so that it outlives the window and its lists: they are
  // destroyed before the claim is.
  const NavigationClaim claim(ribbonSlot, kProcedure);
  if (!claim.claimed()) return;
  {
    runtime::Window window(ribbonWindow());
    if (data::ISTERMSERVER()) frame::Dbg_Log("Se detecto acceso terminal server");
    frame::Dbg_Log(std::string("Ingreso al Procedimiento: ") + kProcedure);
    frame::Dbg_Log("Ingreso a la Ventana    : " + window.caption());
    using runtime::keys::Ctrl;
    // The window must be told of these keys before the loop starts, as the AlertKey case below
    // relies on them arriving as events.
    for (int key : {kCtrl0, Ctrl + '1', Ctrl + 'I', Ctrl + '2', Ctrl + 'D'}) window.alert(key);
    // Zero stands for no module, since the buttons' values run from 1 to 8. The binding and the
    // event handler both work on this one variable.
    int module = 0;
    runtime::bindControl(window, "?LOC:MODULO", runtime::bindNumber(module));
    NavigationLists lists(window);
    for (int k = 1; k <= kModules; ++k) MirelMenu.SetButton(window.control("?B" + std::to_string(k)).number(), k);
    const std::string program = runningProgram();
    const Edition* edition = findEdition(ribbonEditions(), program);
    traceEdition(edition, program);
    showEditionModules(edition);
    const int option = window.control("?LOC:MODULO").number();
    const int b1 = window.control("?B1").number();
    // Arriving with the first button as its control, not the option, this event writes the B1
    // trace lines but does not reach chooseModule.
    window.post(EventCode::Accepted, b1);
    // Beside the Part's ribbon, the favourites are listed as the bar lists
    // them.
    lists.fillFavourites();
    window.run([&](const Event& event) {
      if (event.isFieldEvent() || event.number() == kSelecting) {
        // The lists get an alert key first; one they do not take falls through to the window's own
        // key handling below.
        if (event.code == EventCode::AlertKey && lists.listEvent(event)) return;
        // A press of the first button reaches the option with the first
        // button chosen.
        const bool onOption = event.control == option;
        // With module at 1, an Accepted event on the option counts for the button as well, so "all
        // events Loc:Modulo" is followed by "AllEvents B1" and "Acepted B1". With module at 3 only
        // the option's line is written.
        traceModuleEvent(event, onOption, event.control == b1 || (onOption && module == 1 &&
                                                                  event.code == EventCode::Accepted));
        if (event.code == EventCode::Accepted && event.control == window.control("?CLOSE").number())
          window.post(EventCode::CloseWindow);
        // The module buttons open the items window as the bar's open its
        // module window.
        if (event.code == EventCode::Accepted && onOption) chooseModule(module, Menu_Ribbon_Items);
        // Other field events end here, so the switch below does not handle them a second time.
        if (event.code != EventCode::AlertKey) return;
      }
      switch (event.code) {
        case EventCode::AlertKey:
          frame::Dbg_Log("Navegacion:Barra Evento AlertKey");
          // The shared developer keys are tried first, and a key taken there does not reach the
          // test for Ctrl+0.
          if (navigationDeveloperKey(kProcedure, event.key)) return;
          if (event.key == kCtrl0) window.control("?ARBOL").setHidden(false);
          return;
        case EventCode::GainFocus:
          frame::Dbg_Log("Navegacion:Barra Evento GanFocus");
          navigationBroughtToFront(window);
          // Filled again each time the window gains focus, so the list does not stay as it was
          // when the window opened.
          lists.fillFavourites();
          return;
        case EventCode::Notify:
          frame::Dbg_Log("Navegacion:Barra Evento Notify");
          if (event.notifyCode == 0) return;
          frame::Dbg_Log("Notify " + std::to_string(event.notifyCode) + " Param: " + std::to_string(event.parameter));
          if (event.notifyCode == kClosedCode && event.parameter == kClosedParameter) {
            // Clearing the variable comes before the display call, which then shows the option
            // from the new value with none of the eight buttons matching it.
            module = 0;
            window.display();
          }
          return;
        case EventCode::Timer:
          frame::Dbg_Log("Navegacion:Barra Evento Timer");
          window.setTimer(0);
          return;
        default:
          return;
      }
    });
  }
}

}  // namespace kantova::shell
