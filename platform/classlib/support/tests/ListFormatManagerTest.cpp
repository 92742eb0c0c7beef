#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/classlib/support/ListFormatManager.h"
#include "platform/classlib/support/PopupClass.h"
#include "platform/classlib/support/XListasFormatosRecord.h"
#include "platform/classlib/support/tests/TestDriver.h"
#include "platform/classlib/support/tests/WorkingFolder.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib::testing {
namespace {

using runtime::ControlKind;

constexpr const char* kDefault = "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@";
constexpr const char* kWide = "49C(2)|_M~Cód.~@s10@200L(2)|_M~Descripcion~C@s50@";
constexpr const char* kNarrow = "30C(2)|_M~Cód.~@s10@60L(2)|_M~Descripcion~C@s50@";

// The same table under a name the database does not have: its file cannot be
// opened, so the manager falls back on the settings file.
const data::FileDecl XLISTAS_SIN_TABLA{
    .name = "XLISTAS_SIN_TABLA",
    .prefix = "XLFS",
    .table = "XLISTAS_SIN_TABLA",
    .buffer = []() -> data::Record& { return XLF; },
    .create = data::makeRecord<XListasFormatosRecord>,
};

// A list window of a picker and its saved layouts on the program's
// database; every test starts without saved layouts.
class ListFormatManagerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    db::TestDatabase::shared();
    auto& connection = db::ThreadConnection::get();
    if (!data::SchemaCreator::tableExists(connection, "XLISTAS_FORMATOS"))
      data::SchemaCreator::create(connection, XLISTAS_FORMATOS);
  }

  void SetUp() override {
    db::ThreadConnection::get().execute("DELETE FROM XLISTAS_FORMATOS");
    data::FileManager::setReporter([this](const data::FileError& error) { reported.push_back(error.message()); });
  }

  void TearDown() override { data::FileManager::setReporter(nullptr); }

  // A manager for `user` on a fresh window, as the frame starts it.
  std::unique_ptr<ListFormatManager> open(int user, const data::FileDecl& file = XLISTAS_FORMATOS) {
    window = std::make_unique<runtime::Window>(layout);
    auto manager = std::make_unique<ListFormatManager>();
    manager->Init(user, *window, 1, 1, file, queue, 2, workText, "KANTOVA", "Tab_Tel_Tipos:Elegir");
    manager->SetIniFile(".\\Ventanas.cfg");
    return manager;
  }

  std::string shown() { return window->control(1).format().render(); }
  void userResizes(const char* format) { window->control(1).setFormat(format); }

  std::string savedCount() {
    return db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM XLISTAS_FORMATOS").value_or("?");
  }

  runtime::WindowDescription layout{
      .caption = "Elegir tipo telefono",
      .procedure = "Tab_Tel_Tipos:Elegir",
      .controls = {{.kind = ControlKind::List, .use = "?BROWSE:1", .format = kDefault}}};
  runtime::Queue queue{{{"TTEL:ID_TIPO_TEL", runtime::QueueFieldKind::Text},
                        {"TTEL:DESCRIPCION", runtime::QueueFieldKind::Text},
                        {"ViewPosition", runtime::QueueFieldKind::Text}}};
  std::unique_ptr<runtime::Window> window;
  std::string workText;
  std::vector<std::string> reported;
};

TEST_F(ListFormatManagerTest, EachSlotKeepsItsOwnLayoutPerUser) {
  auto manager = open(7);
  EXPECT_FALSE(manager->LoadFormat(2, "Formato1"));
  EXPECT_EQ(manager->currentName(), "Formato1");
  userResizes(kWide);
  EXPECT_FALSE(manager->LoadFormat(3, "Formato2"));  // Tab 2: the slot left is stored.
  EXPECT_EQ(shown(), kDefault);
  userResizes(kNarrow);
  manager->Kill();  // Kill stores the changed layout of the slot in use.
  EXPECT_EQ(savedCount(), "2");

  manager = open(7);
  EXPECT_TRUE(manager->LoadFormat(2, "Formato1"));
  EXPECT_EQ(shown(), kWide);
  EXPECT_TRUE(manager->LoadFormat(3, "Formato2"));
  EXPECT_EQ(shown(), kNarrow);
  manager->Kill();

  manager = open(8);
  EXPECT_FALSE(manager->LoadFormat(2, "Formato1"));
  EXPECT_EQ(shown(), kDefault);
  manager->Kill();
  EXPECT_EQ(savedCount(), "2");  // An unchanged layout is not stored.
  EXPECT_TRUE(reported.empty()) << reported.front();
}

struct OrderCase {
  int order;
  int slot;
  const char* name;
};

// A list with three sort orders: tab 2 selects order 1, tab 3 order 2 and
// tab 1 the default order 3 (the last added).
TEST(ListFormatSlots, EachTabsSortOrderHasItsOwnSlot) {
  for (const OrderCase& c : {OrderCase{1, 3, "Formato2"}, OrderCase{2, 4, "Formato3"},
                             OrderCase{3, 2, "Formato1"}, OrderCase{0, 2, "Formato1"}}) {
    EXPECT_EQ(ListFormatManager::slotOfOrder(c.order, 3), c.slot) << c.order;
    EXPECT_EQ(ListFormatManager::nameOfOrder(c.order, 3), c.name) << c.order;
  }
}

TEST_F(ListFormatManagerTest, SwitchingTabsLoadsEachTabsLayout) {
  auto manager = open(7);
  manager->LoadSortFormat(2, 3);  // Tab 3.
  userResizes(kWide);
  manager->LoadSortFormat(3, 3);  // Back to tab 1.
  EXPECT_EQ(manager->currentName(), "Formato1");
  EXPECT_EQ(shown(), kDefault);
  EXPECT_TRUE(manager->LoadSortFormat(2, 3));
  EXPECT_EQ(manager->currentName(), "Formato3");
  EXPECT_EQ(shown(), kWide);
}

TEST_F(ListFormatManagerTest, ALayoutSavedForOtherLeadingFieldsIsPassedOver) {
  auto manager = open(7);
  manager->LoadFormat(2, "Formato1");
  userResizes(kWide);
  manager->Kill();

  queue = runtime::Queue({{"TTEL:CODIGO_NUEVO", runtime::QueueFieldKind::Text},
                          {"TTEL:DESCRIPCION", runtime::QueueFieldKind::Text}});
  manager = open(7);
  EXPECT_FALSE(manager->LoadFormat(2, "Formato1"));
  EXPECT_EQ(shown(), kDefault);
}

// The frame adds the manager's items at the end of the list's popup, after a
// separator when the popup has items, and hands the number chosen back.
TEST_F(ListFormatManagerTest, ThePopupItemsSaveRestoreAndChooseLayouts) {
  TestDriverScope driver;
  auto manager = open(7);
  manager->LoadFormat(3, "Formato2");
  userResizes(kNarrow);
  manager->LoadFormat(2, "Formato1");

  PopupClass popup;
  popup.AddItem("Marcar", "TagOne");
  int first = popup.GetItems() + 1;
  popup.AddMenu("-|" + manager->MakeMenu());
  manager->SetItemRange(first, popup.GetItems());
  EXPECT_EQ(workText, "Guardar formato actual|Restaurar formato original|-|Formato2");

  driver->queuePopup("Marcar");
  popup.Ask();
  EXPECT_FALSE(manager->TakeChoice(popup.GetLastNumberSelection()));  // Not the manager's.
  EXPECT_FALSE(manager->TakeChoice(first));                           // The caller's separator.

  driver->queuePopup("Formato2");
  popup.Ask();
  EXPECT_TRUE(manager->TakeChoice(popup.GetLastNumberSelection()));
  EXPECT_EQ(shown(), kNarrow);

  driver->queuePopup("Guardar formato actual");
  popup.Ask();
  EXPECT_TRUE(manager->TakeChoice(popup.GetLastNumberSelection()));
  EXPECT_EQ(savedCount(), "2");

  driver->queuePopup("Restaurar formato original");
  popup.Ask();
  EXPECT_TRUE(manager->TakeChoice(popup.GetLastNumberSelection()));
  EXPECT_EQ(shown(), kDefault);
  EXPECT_EQ(savedCount(), "1");
  manager->Kill();
  EXPECT_EQ(savedCount(), "1");
}

TEST_F(ListFormatManagerTest, ASavedLayoutIsFoundByName) {
  auto manager = open(7);
  manager->LoadFormat(4, "Formato3");
  userResizes(kWide);
  manager->LoadFormat(2, "Formato1");
  EXPECT_TRUE(manager->ApplyFormat("formato3"));
  EXPECT_EQ(shown(), kWide);
  EXPECT_FALSE(manager->ApplyFormat("Formato9"));
}

TEST_F(ListFormatManagerTest, WithoutItsTableTheLayoutsGoToTheSettingsFile) {
  WorkingFolder folder;
  auto manager = open(7, XLISTAS_SIN_TABLA);
  EXPECT_TRUE(manager->usingIniFile());
  EXPECT_FALSE(reported.empty());  // The failed open was reported.
  manager->LoadFormat(2, "Formato1");
  userResizes(kWide);
  manager->Kill();

  manager = open(7, XLISTAS_SIN_TABLA);
  EXPECT_TRUE(manager->LoadFormat(2, "Formato1"));
  EXPECT_EQ(shown(), kWide);
  EXPECT_EQ(manager->MakeMenu(), "Guardar formato actual|Restaurar formato original");
  manager->RestoreDefault();
  manager->Kill();

  manager = open(7, XLISTAS_SIN_TABLA);
  EXPECT_FALSE(manager->LoadFormat(2, "Formato1"));
  EXPECT_EQ(savedCount(), "0");
}

TEST_F(ListFormatManagerTest, ALayoutTooLongToStoreIsReportedAndNotCutShort) {
  TestDriverScope driver;
  auto manager = open(7);
  manager->LoadFormat(2, "Formato1");
  userResizes(("80L(2)|_M~" + std::string(4000, 'x') + "~@s50@").c_str());
  EXPECT_FALSE(manager->SaveFormat());
  ASSERT_EQ(driver->messages().size(), 1u);
  EXPECT_EQ(driver->messages()[0].title, "Error");
  EXPECT_EQ(savedCount(), "0");
}

TEST_F(ListFormatManagerTest, AnUnreadableSavedLayoutIsReportedAndTheDefaultShown) {
  const char* unreadable[] = {
      "49C(2|roto",
      // Pictures no entry or list of this runtime can show.
      "34C(2)|_M~Cód.~@n99.98@80L(2)|_M~Descripcion~C@s50@",
      "34C(2)|_M~Cód.~@s2@80L(2)|_M~Descripcion~C@n40.32@",
  };
  for (const char* format : unreadable) {
    SCOPED_TRACE(format);
    WorkingFolder folder;
    TestDriverScope driver;
    std::ofstream(folder.path() / "Ventanas.cfg")
        << "[KANTOVA:Tab_Tel_Tipos:Elegir:Lista1]\n"
        << "Usuario7.Formato2=Formato1\n"
        << "Usuario7.Formato2.Texto=" << format << "\n";
    auto manager = open(7, XLISTAS_SIN_TABLA);
    EXPECT_FALSE(manager->LoadFormat(2, "Formato1"));
    EXPECT_EQ(shown(), kDefault);
    auto shownMessages = driver->messages();
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_NE(shownMessages[0].text.find("no es válido"), std::string::npos);
  }
}

}  // namespace
}  // namespace kantova::classlib::testing
