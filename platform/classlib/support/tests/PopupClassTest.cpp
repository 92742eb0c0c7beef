#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/classlib/support/PopupClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/classlib/support/tests/TestDriver.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib::testing {
namespace {

using runtime::ControlKind;

TEST(PopupClassTest, TheRuntimesNotationAddsItemsSeparatorsAndDisabledItems) {
  TestDriverScope driver;
  PopupClass popup;
  popup.Init();
  popup.AddMenu("&Item1|-|~Item2|Item3");
  EXPECT_EQ(popup.GetItems(), 4);
  EXPECT_EQ(popup.itemName(1), "Item1");
  EXPECT_FALSE(popup.GetItemEnabled("Item2"));
  EXPECT_EQ(popup.menuText(), "&Item1|-|~Item2|Item3");

  // Each answer: what is chosen and with which button, and what the popup
  // then tells: the name, the item's number and the button.
  const struct {
    std::optional<std::string> caption;
    int button;
    const char* name;
    int number;
    int key;
  } answers[] = {
      {"Item3", runtime::keys::MouseLeft, "Item3", 4, runtime::keys::MouseLeft},
      {"Item1", runtime::keys::MouseRight, "Item1", 1, runtime::keys::MouseRight},
      {"Item2", runtime::keys::MouseRight, "", 0, 0},  // Disabled: choosing it chooses nothing.
      {std::nullopt, runtime::keys::MouseLeft, "", 0, 0},
  };
  for (const auto& a : answers) {
    driver->queuePopup(a.caption, a.button);
    EXPECT_EQ(popup.Ask(), a.name) << a.caption.value_or("ninguna");
    EXPECT_EQ(popup.GetLastNumberSelection(), a.number) << a.caption.value_or("ninguna");
    EXPECT_EQ(popup.GetLastKey(), a.key) << a.caption.value_or("ninguna");
  }
}

// A caption with a bar stays one item, so the items after it still answer
// their own names.
TEST(PopupClassTest, ACaptionWithABarStaysOneItem) {
  TestDriverScope driver;
  PopupClass popup;
  popup.AddItem("&Compras|Ventas", "1");
  popup.AddItem("-", "2");
  popup.AddItem("&Stock", "3");
  EXPECT_EQ(popup.menuText(), "&Compras\u00A6Ventas|-|&Stock");
  const std::pair<const char*, const char*> choices[] = {{"Stock", "3"}, {"Compras\u00A6Ventas", "1"}, {"Ventas", ""}};
  for (const auto& [caption, name] : choices) {
    driver->queuePopup(caption);
    EXPECT_EQ(popup.Ask(), name) << caption;
  }
}

TEST(PopupClassTest, ItemsAreNumberedWithSeparatorsAndRemovedByNameOrNumber) {
  PopupClass popup;
  popup.AddItem("Copiar");
  popup.AddItem("Copiar");
  popup.AddItem("-");
  popup.AddItem("Pegar", "Pegado");
  EXPECT_EQ(popup.itemName(2), "Copiar2");
  EXPECT_EQ(popup.itemNumber("pegado"), 4);
  EXPECT_TRUE(popup.DeleteItem("Copiar"));
  EXPECT_TRUE(popup.DeleteItem(1));
  EXPECT_FALSE(popup.DeleteItem(9));
  EXPECT_EQ(popup.GetItems(), 2);
  EXPECT_EQ(popup.menuText(), "Pegar");  // A leading separator is not shown.
}

TEST(PopupClassTest, NamesStayUniqueWithoutCaseAndFreeAgainOnceRemoved) {
  PopupClass popup;
  popup.AddItem("Copiar");
  popup.AddItem("Pegar", "Pegado");
  EXPECT_EQ(popup.AddItem("Otro", "PEGADO "), "PEGADO2");
  EXPECT_TRUE(popup.ItemExists("pegado2"));
  EXPECT_TRUE(popup.DeleteItem("copiar"));
  EXPECT_FALSE(popup.ItemExists("Copiar"));
  EXPECT_EQ(popup.AddItem("Copiar"), "Copiar");
  popup.Kill();
  EXPECT_EQ(popup.AddItem("Pegar", "Pegado"), "Pegado");
}

// The tag pickers' groups: a named separator heads each group, and items
// added "at" a group go after its last item.
TEST(PopupClassTest, GroupsKeepTheirItemsTogether) {
  PopupClass popup;
  popup.AddItem("-", "STAG::Bar:One");
  popup.AddItem("-", "STAG::Bar:All");
  popup.AddItem("Marcar Todos", "TagAll", "STAG::Bar:All");
  popup.AddItem("Marcar", "TagOne", "STAG::Bar:One");
  popup.AddItem("Desmarcar", "UntagOne", "STAG::Bar:One");
  EXPECT_EQ(popup.menuText(), "Marcar|Desmarcar|-|Marcar Todos");
  EXPECT_EQ(popup.itemNumber("UntagOne"), 3);
}

class PopupMimicTest : public ::testing::Test {
protected:
  runtime::WindowDescription layout{
      .caption = "Elegir Zona",
      .controls = {
          {.kind = ControlKind::List, .use = "?BROWSE:1", .format = "20L~Zona~@s20@"},
          {.kind = ControlKind::Button, .use = "?TAGONE", .text = "&Marcar"},
          {.kind = ControlKind::Button, .use = "?UNTAGONE", .text = "&Desmarcar"},
      }};
  TestDriverScope driver;
  runtime::Window window{layout};
  PopupClass popup;

  void SetUp() override {
    popup.AddItem("-", "STAG::Bar:One");
    popup.AddItemMimic("TagOne", window, window.control("?TAGONE").number());
    popup.AddItemMimic("UntagOne", window, window.control("?UNTAGONE").number());
  }

  // The events the window has queued, after the ones every window starts with.
  std::vector<runtime::Event> pendingEvents() {
    std::vector<runtime::Event> events;
    while (auto event = window.accept()) {
      if (event->code == runtime::EventCode::Accepted)
        events.push_back(*event);
      if (events.size() == 1)
        break;
    }
    return events;
  }
};

TEST_F(PopupMimicTest, AMimicShowsItsButtonsTextAndStateAndChoosingItAcceptsTheButton) {
  window.control("?UNTAGONE").setDisabled(true);
  window.control("?TAGONE").setText("&Marcar fila");
  EXPECT_EQ(popup.menuText(), "&Marcar fila|~&Desmarcar");

  driver->queuePopup("Marcar fila");
  EXPECT_EQ(popup.Ask(), "TagOne");

  auto events = pendingEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].control, window.control("?TAGONE").number());
  EXPECT_EQ(events[0].key, runtime::keys::MouseRight);
}

TEST_F(PopupMimicTest, AHiddenButtonsMimicCannotBeChosen) {
  window.control("?TAGONE").setHidden(true);
  driver->queuePopup("Marcar");
  EXPECT_EQ(popup.Ask(), "");
}

TEST(PopupClassTest, TextsAreShownThroughTheTranslator) {
  TestDriverScope driver;
  TranslatorClass translator;
  translator.AddTranslation("Guardar formato actual", "Save current layout");
  PopupClass popup;
  popup.SetTranslator(&translator);
  popup.AddItem("Guardar formato actual", "Guardar");
  driver->queuePopup("Save current layout");
  EXPECT_EQ(popup.Ask(), "Guardar");
  EXPECT_EQ(driver->popups().back(), std::vector<std::string>{"Save current layout"});
}

}  // namespace
}  // namespace kantova::classlib::testing
