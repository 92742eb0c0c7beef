#include "frame/helpers/tests/HelperTestSupport.h"

#include "frame/helpers/FocusHighlightClass.h"
#include "dictionary/frame/HelperFiles.h"
#include "frame/helpers/TabNavigationClass.h"
#include "dictionary/frame/FrameFiles.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/DataTestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame::testing {

namespace {
// Set while the harness window is open; used on thread 1 only.
runtime::Window* openWindow = nullptr;
FocusHighlightClass* openHighlight = nullptr;
}  // namespace

void prepareDatabase() {
  registerFrameFiles();
  registerHelperFiles();
  db::Connection connection = data::DataTestDatabase::shared().connect();
  data::SchemaCreator::createAll(connection);
}

void execute(const std::string& sql) { db::ThreadConnection::get().execute(sql); }

void runHarness(const runtime::WindowDescription& description, HarnessOptions options) {
  runtime::Window window(description);
  FocusHighlightClass highlight;
  TabNavigationClass navigation;
  if (options.afterOpen)
    options.afterOpen(window);
  if (options.navigation) {
    if (options.beforeNavigation)
      options.beforeNavigation(navigation, window);
    navigation.Init(window, options.listArrows);
  }
  if (options.initHighlight)
    options.initHighlight(highlight, window);
  else
    highlight.initFrameSettings(window);
  highlight.SetOSK(0, 0);
  openWindow = &window;
  openHighlight = &highlight;
  window.run([&](const runtime::Event& event) {
    highlight.TakeEvent();
    if (options.navigation && navigation.TakeEvent() == 1)
      return;
    if (event.code == runtime::EventCode::Accepted && window.control(event.control).use() == "?Cerrar")
      window.close();
  });
  openWindow = nullptr;
  openHighlight = nullptr;
}

runtime::Window& harnessWindow() { return *openWindow; }
FocusHighlightClass& harnessHighlight() { return *openHighlight; }

void focusOn(runtime::ScriptedUser& user, std::string_view use) {
  user.runOnHost([&] { openWindow->select(openWindow->control(use).number()); });
}

std::string focusedUse(runtime::ScriptedUser& user) {
  runtime::WindowSnapshot window = user.current();
  const runtime::ControlSnapshot* control = window.find(window.focus);
  return control != nullptr ? control->use : std::string();
}

}  // namespace kantova::frame::testing
