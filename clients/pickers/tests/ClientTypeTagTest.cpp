#include <algorithm>
#include <vector>

#include "clients/pickers/Clientes_Tipos_ElegirConTag.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Keys = std::vector<runtime::Long>;
using namespace kantova::clients;

// The types in description order: Consumidor Final (6), Empresa (4), Grupo
// Empresario (7), Socio Activo (1), Socio Adherente (5), Socio Cadete (2),
// Socio Vitalicio (3).
constexpr runtime::Long kTypes = 220;
constexpr const char* kProcedure = "Clientes_Tipos:ElegirConTag";

class ClientTypeTagTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    data::NEWTAG_PTRM(kTypes);
  }
  static Keys tagged() {
    Keys keys;
    for (runtime::Long key = data::FSTTAG_PTRM(kTypes); key != 0; key = data::NXTTAG_PTRM(kTypes))
      keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  int selectedRow() { return user_.current().find("?BROWSE:1")->choice; }
};

// "&Marcar" pressed moves one row down; chosen from the list's menu it
// stays. "Marcar &Todo" marks what the filtered view yields; "Cancelar"
// answers cancelled and keeps the marks.
TEST_F(ClientTypeTagTest, MarkingByButtonMenuAndAll) {
  callWith(0, Clientes_Tipos_ElegirConTag);
  user_.waitWindow(kProcedure);
  EXPECT_FALSE(user_.messageShowing()) << "an empty set asks nothing";
  user_.row(1);
  user_.press("&Marcar");
  EXPECT_EQ(tagged(), Keys{6});
  EXPECT_EQ(selectedRow(), 2);
  user_.row(3);
  user_.queuePopup("&Marcar");
  user_.key("MouseRight");
  EXPECT_EQ(tagged(), (Keys{6, 7}));
  EXPECT_EQ(selectedRow(), 3);
  EXPECT_EQ(column(1), (std::vector<std::string>{"*", "", "*", "", "", "", ""}));
  user_.tab(2);
  user_.type("?CLIT:DESCRIPCION:2", "Socio");
  user_.press("Marcar &Todo");
  EXPECT_EQ(tagged(), (Keys{1, 2, 3, 5, 6, 7}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(tagged(), (Keys{1, 2, 3, 5, 6, 7}));
}

// At opening a set that holds types asks, without a title, with the standard
// Yes and No buttons, whether to empty it; type 0 is a mark like any other.
TEST_F(ClientTypeTagTest, TheOpeningQuestion) {
  const struct {
    Keys before;
    bool asked;
    const char* answer;
    Keys after;
  } cases[] = {
      {{4, 5}, true, "No", {4, 5}},
      {{4, 5}, true, "Yes", {}},
      {{-3}, true, "No", {-3}},
      {{0}, true, "No", {0}},
      {{0, 4}, true, "Yes", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.front());
    data::NEWTAG_PTRM(kTypes);
    for (runtime::Long key : c.before) data::SETTAG_PTRM(kTypes, key);
    callWith(data::SelectRecord, Clientes_Tipos_ElegirConTag);
    if (c.asked) {
      runtime::MessageRequest question = user_.message();
      EXPECT_EQ(question.text, "Desea Borrar la selección anterior?");
      EXPECT_EQ(question.title, "");
      EXPECT_EQ(question.icon, runtime::MessageIcon::Question);
      EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Sí", "&No"}));
      EXPECT_EQ(question.defaultButton, 1);
      user_.answer(c.answer);
    }
    user_.waitWindow(kProcedure);
    EXPECT_FALSE(user_.messageShowing());
    user_.press("&Continuar");
    EXPECT_EQ(response(), data::RequestCompleted);
    if (c.after == Keys{0})
      EXPECT_EQ(data::CNTTAG_PTRM(kTypes), 1);
    else
      EXPECT_EQ(tagged(), c.after);
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
