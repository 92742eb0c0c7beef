/*
 * Works the window of printable forms through a scripted user for client 3. The upper list holds
 * the form types and the highlighted one decides which issued forms the lower list shows. Marks
 * are kept outside the window in tag set 703, which the tests read directly once the window has
 * closed. Because they outlast it, the fixture resets that set before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clients/variants/Cliente_Formularios.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kWindow = "Cliente:Formularios";
constexpr const char* kClientFormsWindowTestQuestion = "Desea borrar los registros seleccionados?";

// The printable forms window for client 3, who holds two service contracts
// and a receipt among the demo's issued forms.
class ClientFormsWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientVariantsDatabase(); }
  void SetUp() override {
    testing::setVariantParameters();
    // A mark left over from elsewhere would make the next open() stop at the question about
    // deleting marks instead of showing the window.
    data::NEWTAG_POSM(703);
  }
  void TearDown() override { data::NEWTAG_POSM(703); }

  // The client is fetched into CLI before the window is called, and its file stays open until the
  // window returns.
  void open() {
    user_.call([] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::FileManager::of(CLIENTES).open();
      CLI.clear();
      CLI.Id_Cliente = 3;
      data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
      Cliente_Formularios();
      data::FileManager::of(CLIENTES).close();
      db::ThreadConnection::close();
    });
  }

  runtime::ScriptedUser user_;
};

TEST_F(ClientFormsWindowTest, ClientTypesAreListedAndTheIssuedFormsFollowTheHighlight) {
  // The tests clear and read set 703 by number, so a window using another set would escape their
  // checks.
  EXPECT_EQ(kClienteFormularios->tags->kind, 703);
  pickers::testing::expectConforming(kClienteFormularios);
  open();
  const runtime::WindowSnapshot shown = user_.waitWindow(kWindow);
  EXPECT_EQ(shown.caption, "Formularios");
  ASSERT_NE(shown.find("?Browse:1"), nullptr);
  EXPECT_EQ(shown.find("?Browse:1")->iconNames, (std::vector<std::string>{"~BOXCHECK.ICO", "~BOXEMPTY.ICO"}));
  EXPECT_EQ(user_.value("?CLI:Razon_Social"), "Gómez Ricardo");
  for (const char* tab : {"Por Descripción", "(+)", "Por Código"}) {
    user_.tab(tab);
    EXPECT_EQ(user_.rows("?Browse:1"), 3) << tab;
  }
  // The row numbers below hold for the order of this tab, so it is selected again after the round
  // of tabs.
  user_.tab("Por Descripción");
  const struct {
    int row;
    const char* code;
    // The counts 2, 0 and 1 add up to the client's three issued forms; the 0 shows that the lower
    // list empties instead of keeping the contracts.
    int issued;
  } highlights[] = {{1, "CONTRATO", 2}, {2, "FICHA", 0}, {3, "RECIBO", 1}};
  for (const auto& h : highlights) {
    user_.row(h.row, "?Browse:1");
    EXPECT_EQ(user_.cell(h.row, 2, "?Browse:1"), h.code);
    EXPECT_EQ(user_.rows("?List"), h.issued) << h.code;
  }
  // The loop ends on the receipt, so the highlight goes back to the contracts before their two
  // rows are read.
  user_.row(1, "?Browse:1");
  EXPECT_EQ(user_.cell(1, 1, "?List"), "10/03/2025");
  EXPECT_EQ(user_.cell(2, 3, "?List"), "Renovación");
  user_.press("Salir");
  user_.waitReturn();
}

// Marks outlive the window: the next opening asks, "No" keeps them, and
// "Imprimir" closes the window leaving them set; with nothing marked it
// closes all the same.
TEST_F(ClientFormsWindowTest, MarksSurviveAndImprimirCloses) {
  // First round, with nothing marked: no question is asked.
  open();
  user_.waitWindow(kWindow);
  EXPECT_FALSE(user_.messageShowing());
  user_.press("Imprimir");
  user_.waitReturn();

  open();
  user_.waitWindow(kWindow);
  user_.row(2, "?Browse:1");
  user_.press("&Marcar");
  EXPECT_EQ(user_.cell(2, 1, "?Browse:1"), "*");
  user_.press("Imprimir");
  user_.waitReturn();
  EXPECT_EQ(data::GETTAG_POSM(703, "FICHA"), 1);

  open();
  // The question comes before the window, so it has to be answered before waiting for the window.
  user_.expectMessage(kClientFormsWindowTestQuestion);
  const runtime::MessageRequest asked = user_.message();
  EXPECT_EQ(asked.buttons, (std::vector<std::string>{"&Sí", "&No"}));
  EXPECT_EQ(asked.defaultButton, 1);
  user_.answer("No");
  user_.waitWindow(kWindow);
  EXPECT_EQ(user_.cell(2, 1, "?Browse:1"), "*");
  user_.press("Salir");
  user_.waitReturn();

  // "Salir" kept the mark as well, so the question comes up again; "Yes" must clear both the cell
  // and the stored tag.
  open();
  user_.answer("Yes");
  user_.waitWindow(kWindow);
  EXPECT_EQ(user_.cell(2, 1, "?Browse:1"), "");
  user_.press("Salir");
  user_.waitReturn();
  EXPECT_EQ(data::GETTAG_POSM(703, "FICHA"), 0);
}

}  // namespace
}  // namespace kantova::clients
