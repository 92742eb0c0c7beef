#include <algorithm>
#include <string>
#include <vector>

#include "contracts/pickers/Contratos_Tipos_Elegir.h"
#include "contracts/pickers/Contratos_Tipos_ElegirConTag.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::contracts;

constexpr const char* kChoose = "Contratos_Tipos:Elegir";

// The demo's types limited to named users: 5 to users 2 and 5, 8 to user 99
// only. Type 3 has no named users; type 6 is inactive.
class ContractTypeRightsTest : public PickerTest {
 protected:
  void TearDown() override {
    data::Security.setUser(-1, "", 0);
    db::ThreadConnection::get().execute("DELETE FROM CONTRATOS_TIPOS_USERS WHERE Id_Usuario = 77");
    PickerTest::TearDown();
  }
  bool listed(const std::string& code) {
    const Texts codes = column(1);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
  int rowOf(const std::string& code) {
    const Texts codes = column(1);
    auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? 0 : static_cast<int>(it - codes.begin()) + 1;
  }
};

// A type is listed on every active tab, or on none, as its named users
// allow; a listed one is chosen.
TEST_F(ContractTypeRightsTest, TheListHoldsOnlyTheTypesTheUserMayAssign) {
  const struct {
    const char* what;
    runtime::Long user;
    const char* type;
    bool listed;
  } cases[] = {
      {"the administrator sees a limited type", -1, "8", true},
      {"a type without named users", 7, "3", true},
      {"a type naming the user", 2, "5", true},
      {"a type naming only other users", 7, "5", false},
      {"a type naming only another user", 2, "8", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    data::Security.setUser(c.user, "", 0);
    callWith(data::SelectRecord, Contratos_Tipos_Elegir);
    user_.waitWindow(kChoose);
    for (int tab : {1, 2, 3}) {
      user_.tab(tab);
      EXPECT_EQ(listed(c.type), c.listed) << "tab " << tab;
    }
    user_.tab(4);
    EXPECT_EQ(column(1), Texts{"6"}) << "only the inactive type";
    user_.tab(1);
    if (c.listed) {
      user_.row(rowOf(c.type));
      user_.press("&Elegir");
      EXPECT_EQ(response(), data::RequestCompleted);
      EXPECT_EQ(field("CONTIP:ID_TIPO_CON"), c.type);
    } else {
      user_.press("&Cancelar");
      EXPECT_EQ(response(), data::RequestCancelled);
    }
  }
}

// A right withdrawn while the window is open refuses the choice with a
// stop message and keeps the window open; another type is then chosen.
TEST_F(ContractTypeRightsTest, TheChoiceIsCheckedAgain) {
  data::Security.setUser(77, "", 0);
  callWith(data::SelectRecord, Contratos_Tipos_Elegir);
  user_.waitWindow(kChoose);
  ASSERT_NE(rowOf("4"), 0);
  db::ThreadConnection::get().execute("INSERT INTO CONTRATOS_TIPOS_USERS (ID_TIPO_CON, Id_Usuario) VALUES (4, 2)");
  user_.row(rowOf("4"));
  user_.press("&Elegir");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "Usuario no autorizado para asignar este Tipo de Contrato.");
  EXPECT_EQ(refusal.title, "ATENCIÓN");
  EXPECT_EQ(refusal.icon, runtime::MessageIcon::Error);
  user_.answer("OK");
  EXPECT_FALSE(user_.returned());
  user_.row(rowOf("3"));
  user_.key("Enter");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CONTIP:ID_TIPO_CON"), "3");
  db::ThreadConnection::get().execute("DELETE FROM CONTRATOS_TIPOS_USERS WHERE ID_TIPO_CON = 4");
}

// At opening, a set of kind 280 holding marks asks whether to clear them,
// with the standard buttons in the person's language: "Yes" ("&Sí") empties it, "No" keeps the rows marked; an empty set asks nothing.
// The tag picker lists the inactive type too.
TEST_F(PickerTest, TheContractTypeTagPickerAsksAboutEarlierMarks) {
  const struct {
    std::vector<runtime::Long> before;
    const char* answer;
    Texts marks;
  } cases[] = {
      {{4, 6}, "Yes", {}},
      {{4, 6}, "&Sí", {}},
      {{4, 6}, "No", {"4", "6"}},
      {{}, nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer : "no marks");
    data::NEWTAG_PTRM(280);
    for (runtime::Long key : c.before) data::SETTAG_PTRM(280, key);
    callWith(data::SelectRecord, Contratos_Tipos_ElegirConTag);
    if (c.answer) {
      const runtime::MessageRequest question = user_.message();
      EXPECT_EQ(question.text, "Desea bporra las marcas existentes?");
      EXPECT_EQ(question.buttons, (std::vector<std::string>{"&Sí", "&No"}));
      EXPECT_EQ(question.defaultButton, 1);
      user_.answer(c.answer);
    }
    user_.waitWindow("Contratos_Tipos:ElegirConTag");
    EXPECT_FALSE(user_.messageShowing());
    const Texts marks = column(1), codes = column(2);
    Texts marked;
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (marks[i] == "*") marked.push_back(codes[i]);
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, c.marks);
    EXPECT_EQ(codes.size(), 8u) << "active and inactive types";
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  data::NEWTAG_PTRM(280);
}

}  // namespace
}  // namespace kantova::pickers::testing
