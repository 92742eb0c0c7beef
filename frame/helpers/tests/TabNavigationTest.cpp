#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/helpers/TabNavigationClass.h"
#include "frame/helpers/tests/HelperTestSupport.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {
namespace {

using runtime::ControlKind;
using runtime::ScriptedUser;

// One control of each type the navigation knows, in tab order.
runtime::WindowDescription navigationWindow() {
  return runtime::WindowDescription{
      .caption = "Navegación",
      .procedure = "Prueba:Navegacion",
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?Nombre:Prompt", .text = "Nombre:"},
          {.kind = ControlKind::Entry, .use = "?Nombre", .at = {40, 4, 80, 10}},
          {.kind = ControlKind::Text, .use = "?Notas", .at = {40, 16, 80, 40}},
          {.kind = ControlKind::Text, .use = "?Linea", .at = {40, 58, 80, 10}},
          {.kind = ControlKind::Spin, .use = "?Cantidad", .at = {40, 70, 30, 10}},
          {.kind = ControlKind::Combo, .use = "?Tipo", .at = {40, 82, 60, 10}},
          {.kind = ControlKind::List, .use = "?Lista", .at = {40, 94, 80, 40}},
          {.kind = ControlKind::Check, .use = "?Activo", .text = "Activo"},
          {.kind = ControlKind::Option, .use = "?Opcion",
           .children = {{.kind = ControlKind::Radio, .use = "?Radio1", .text = "Uno"},
                        {.kind = ControlKind::Radio, .use = "?Radio2", .text = "Dos"}}},
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar"},
          {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar"},
      }};
}

struct KeyCase {
  const char* from;
  const char* key;
  const char* to;
};

void expectMoves(ScriptedUser& user, const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    testing::focusOn(user, c.from);
    user.key(c.key);
    EXPECT_EQ(testing::focusedUse(user), c.to) << c.key << " on " << c.from;
  }
}

TEST(TabNavigation, KeysMoveTheFocusByControlTypeInAList) {
  ScriptedUser user;
  user.call([] { testing::runHarness(navigationWindow(), {.listArrows = 0}); });
  user.waitWindow("Navegación");
  expectMoves(user, {
      {"?Nombre", "Enter", "?Notas"},
      {"?Nombre", "Down", "?Notas"},
      {"?Nombre", "Up", "?Cerrar"},  // The tab order wraps.
      {"?Notas", "Enter", "?Notas"},  // Enter breaks the line of a multi-line text.
      {"?Notas", "Down", "?Notas"},   // Up and Down move inside its lines.
      {"?Linea", "Enter", "?Cantidad"},
      {"?Linea", "Up", "?Notas"},
      {"?Cantidad", "Enter", "?Tipo"},
      {"?Tipo", "Enter", "?Lista"},
      {"?Lista", "Enter", "?Activo"},
      {"?Lista", "Right", "?Activo"},
      {"?Lista", "Left", "?Tipo"},
      {"?Activo", "Enter", "?Radio1"},
      {"?Activo", "Up", "?Lista"},
      {"?Activo", "Right", "?Radio1"},
      {"?Activo", "Left", "?Lista"},
      {"?Radio1", "Enter", "?Radio2"},
      {"?Radio1", "Down", "?Radio1"},  // Arrows keep their own effect in a radio group.
      {"?OK", "Right", "?Cerrar"},
      {"?OK", "Down", "?Cerrar"},
      {"?OK", "Left", "?Radio2"},
      {"?OK", "Up", "?Radio2"},
      {"?OK", "Enter", "?OK"},  // Enter is not alerted on buttons.
  });
  user.press("?Cerrar");
  user.waitReturn();
}

TEST(TabNavigation, ARecordFormLeavesTheArrowsToItsLists) {
  ScriptedUser user;
  user.call([] { testing::runHarness(navigationWindow(), {.listArrows = 1}); });
  user.waitWindow("Navegación");
  expectMoves(user, {
      {"?Lista", "Right", "?Lista"},
      {"?Lista", "Left", "?Lista"},
      {"?Lista", "Enter", "?Activo"},
  });
  user.press("?Cerrar");
  user.waitReturn();
}

TEST(TabNavigation, ExplicitStopsAndExcludedControls) {
  ScriptedUser user;
  user.call([] {
    testing::runHarness(navigationWindow(),
                        {.beforeNavigation = [](TabNavigationClass& navigation, runtime::Window& window) {
                          navigation.NEXTTABSTOPCONTROLQ.push_back(
                              {window.control("?Nombre").number(), window.control("?OK").number()});
                          navigation.EXCLUDEDCONTROL.push_back(
                              static_cast<runtime::Short>(window.control("?Cantidad").number()));
                        }});
  });
  user.waitWindow("Navegación");
  expectMoves(user, {
      {"?Nombre", "Tab", "?OK"},
      {"?Nombre", "Enter", "?OK"},  // Enter presses Tab, which takes the explicit stop.
      {"?OK", "Shift+Tab", "?Nombre"},
      {"?OK", "Left", "?Nombre"},
      {"?Linea", "Tab", "?Cantidad"},  // Controls without a stop keep the window's order.
      {"?Cantidad", "Enter", "?Cantidad"},  // An excluded control gets no keys.
  });
  user.press("?Cerrar");
  user.waitReturn();
}

// A control the window creates once it runs (a cell edited in place over a
// list) is not the navigation's: the keys its maker alerts on it reach the
// window as that maker's, and the focus stays for it to move.
TEST(TabNavigation, AControlCreatedLaterKeepsItsOwnKeys) {
  ScriptedUser user;
  user.call([] { testing::runHarness(navigationWindow()); });
  user.waitWindow("Navegación");
  user.runOnHost([] {
    runtime::Window& window = testing::harnessWindow();
    runtime::Control& cell = window.create({.kind = ControlKind::Entry, .use = "?Celda"},
                                           window.control("?Lista").number());
    for (int key : {runtime::keys::Enter, runtime::keys::Tab, runtime::keys::Down, runtime::keys::Up})
      cell.alert(key);
  });
  expectMoves(user, {
      {"?Celda", "Enter", "?Celda"},
      {"?Celda", "Tab", "?Celda"},
      {"?Celda", "Down", "?Celda"},
      {"?Celda", "Up", "?Celda"},
      {"?Nombre", "Enter", "?Notas"},  // The window's own controls move on as before.
  });
  user.press("?Cerrar");
  user.waitReturn();
}

TEST(TabNavigation, WithTheSwitchOffNoKeyIsAlerted) {
  ScriptedUser user;
  user.call([] { testing::runHarness(navigationWindow(), {.navigation = false}); });
  user.waitWindow("Navegación");
  bool anyAlert = false;
  user.runOnHost([&] {
    for (runtime::Control* control : testing::harnessWindow().controls())
      anyAlert = anyAlert || !control->alerts().empty();
  });
  EXPECT_FALSE(anyAlert);
  expectMoves(user, {{"?Nombre", "Down", "?Nombre"}, {"?OK", "Right", "?OK"}});
  user.press("?Cerrar");
  user.waitReturn();
}

TEST(TabNavigation, EnterOnTextsPressesShiftEnterThenShift) {
  std::vector<int> pressed;
  runtime::Window window(navigationWindow());
  TabNavigationClass navigation;
  navigation.Init(window, 0);
  navigation.setKeyInjector([&](runtime::Window& target, int key) {
    pressed.push_back(key);
    TabNavigationClass::pressOnWindow(target, key);
  });
  // A window opens with OpenWindow, GainFocus and the first control selected.
  for (int i = 0; i < 3; ++i)
    window.accept();

  auto enterOn = [&](const char* use) {
    pressed.clear();
    window.select(window.control(use).number());
    window.accept();  // Selected
    window.post(runtime::Event{runtime::EventCode::AlertKey, window.focus(), runtime::keys::Enter});
    window.accept();
    EXPECT_EQ(navigation.TakeEvent(), 1) << use;
    return pressed;
  };
  EXPECT_EQ(enterOn("?Notas"), (std::vector<int>{269, 272}));
  EXPECT_EQ(enterOn("?Linea"), (std::vector<int>{9, 269, 272}));
  window.accept();  // The focus move of the Tab pressed on "?Linea".
  EXPECT_EQ(enterOn("?Nombre"), (std::vector<int>{9}));
}

TEST(TabNavigation, TakeEventDoesNothingBeforeInit) {
  TabNavigationClass navigation;
  EXPECT_EQ(navigation.TakeEvent(), 0);
}

}  // namespace
}  // namespace kantova::frame
