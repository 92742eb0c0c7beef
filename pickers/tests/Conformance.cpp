/*
 * Gives the picker tests two shared helpers. expectConforming builds the window of a description
 * and checks that the control numbers, field labels and keys it names exist and fit together.
 * playScenario runs a scenario file against the tested exports, with callbacks that reach the
 * global variables and the record fields. The first reports through test expectations, the second
 * through a status and a transcript the caller judges.
 */
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/ScenarioRunner.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {

namespace {

// A number that matches no control gives false, so a missing control and one of the wrong kind
// both show as a failed expectation.
bool isKind(runtime::Window& window, int number, runtime::ControlKind kind) {
  const runtime::Control* control = window.find(number);
  return control && control->kind() == kind;
}

}  // namespace

void expectConforming(const PickerDescription& d) {
  SCOPED_TRACE(std::string(d.frame.procedure));
  // The window is dereferenced from here on, so a null one ends the check at once.
  ASSERT_NE(d.frame.window, nullptr);
  EXPECT_EQ(d.frame.window->procedure, d.frame.procedure);
  runtime::Window window(*d.frame.window);
  EXPECT_TRUE(isKind(window, d.frame.listControl, runtime::ControlKind::List));
  EXPECT_TRUE(isKind(window, d.frame.closeControl, runtime::ControlKind::Button));
  // Zero means the picker has no such control. The other optional numbers below follow the same
  // rule.
  if (d.frame.selectControl != 0) {
    EXPECT_TRUE(isKind(window, d.frame.selectControl, runtime::ControlKind::Button));
  }
  if (d.frame.sortSheet != 0) {
    EXPECT_TRUE(isKind(window, d.frame.sortSheet, runtime::ControlKind::Sheet));
    int tabs = 0;
    // Adds 1 for each tab directly under the sort sheet; the comparison yields a bool that counts
    // as 0 or 1.
    for (const runtime::Control* control : window.controls())
      tabs += control->parent() == d.frame.sortSheet && control->kind() == runtime::ControlKind::Tab;
    EXPECT_EQ(tabs, static_cast<int>(d.tabs.size()));
  } else {
    // Without a sheet there is nothing to switch between, so exactly one sort order is expected.
    EXPECT_EQ(d.tabs.size(), 1u);
  }
  const int columns = window.control(d.frame.listControl).columnCount();
  // Fields may outnumber columns, but a column needs a field behind it. Tagging allows one more: 5
  // columns over 4 fields pass only when tags is set.
  EXPECT_LE(columns, static_cast<int>(d.listFields.size()) + (d.tags ? 1 : 0));
  for (std::string_view label : d.listFields)
    if (!isWindowValue(label)) {
      EXPECT_NE(data::FileRegistry::findField(label), nullptr) << label;
    }
  for (const PickerTab& tab : d.tabs) {
    EXPECT_NE(data::FileRegistry::findKey(tab.key), nullptr) << tab.key;
    if (!tab.rangeField.empty()) {
      EXPECT_NE(data::FileRegistry::findField(tab.rangeField), nullptr) << tab.rangeField;
    }
    if (tab.parentButton != 0) {
      EXPECT_TRUE(isKind(window, tab.parentButton, runtime::ControlKind::Button)) << tab.parentButton;
    }
    // A tab without a locator may leave its field empty, which the lookup below would reject. Its
    // key, range field and parent button have already been checked.
    if (tab.locator == LocatorKind::None)
      continue;
    EXPECT_NE(data::FileRegistry::findField(tab.field), nullptr) << tab.field;
    for (int entry : {tab.entry, tab.secondEntry})
      if (entry != 0) {
        EXPECT_TRUE(isKind(window, entry, runtime::ControlKind::Entry)) << tab.field << " " << entry;
      }
  }
  for (const PickerJoin& join : d.joins) {
    EXPECT_NE(join.file, nullptr);
    for (const auto& [from, to] : join.on) {
      EXPECT_NE(data::FileRegistry::findField(from), nullptr) << from;
      EXPECT_NE(data::FileRegistry::findField(to), nullptr) << to;
    }
  }
  if (d.editing) {
    for (int button : {d.editing->insertControl, d.editing->changeControl, d.editing->deleteControl})
      if (button != 0) {
        EXPECT_TRUE(isKind(window, button, runtime::ControlKind::Button)) << button;
      }
  }
  if (d.tags) {
    // Unlike a tab's key, this one is looked up as a field.
    EXPECT_NE(data::FileRegistry::findField(d.tags->key), nullptr);
    if (d.tags->continueButton != 0) {
      EXPECT_TRUE(isKind(window, d.tags->continueButton, runtime::ControlKind::Button));
    }
    // Fails only when continueSetsNoResponse is set and continueButton is 0.
    EXPECT_TRUE(d.tags->continueButton != 0 || !d.tags->continueSetsNoResponse)
        << "a continue option without its button";
  }
}

// Returns the runner's status, which callers expect to be 0, and replaces the transcript's former
// content.
int playScenario(const std::string& path, std::string& transcript) {
  runtime::ExportTable table;
  registerTestedExports(table);
  runtime::ScenarioOptions options;
  // The options keep a pointer to the local table, which must outlive the run.
  options.exports = &table;
  options.setGlobal = [](const std::string& name, const std::string& value, std::string& error) {
    if (data::GLO.set(name, runtime::Value(value)))
      return true;
    error = "no existe la variable global " + name;
    return false;
  };
  options.getGlobal = [](const std::string& name) -> std::optional<std::string> {
    // Asking first lets an unknown name come back as no value, distinct from a variable whose text
    // is empty.
    if (!data::GLO.has(name))
      return std::nullopt;
    return data::GLO.get(name).toText();
  };
  options.getField = [](const std::string& label) -> std::optional<std::string> {
    data::Field* field = data::FileRegistry::findField(label);
    if (!field)
      return std::nullopt;
    return field->text();
  };
  std::ostringstream out;
  const int status = runtime::runScenario(path, out, options);
  // Copied whatever the status is, so a failing test can print how far the scenario got.
  transcript = out.str();
  return status;
}

}  // namespace kantova::pickers::testing
