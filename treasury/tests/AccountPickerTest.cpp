#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/treasury/BancosCtasRecord.h"
#include "dictionary/treasury/BancosCtasTipoRecord.h"
#include "dictionary/treasury/BancosCtasTitularesRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "treasury/AccountPicker.h"
#include "treasury/Bancos_Ctas_CLI_ElegirConTag.h"
#include "treasury/Bancos_Ctas_CLI_Elegir.h"
#include "treasury/Bancos_Ctas_Elegir.h"
#include "treasury/Bancos_Elegir.h"
#include "treasury/tests/TreasuryFixture.h"

namespace kantova::treasury::testing {
namespace {

using dictionary::BAN;
using dictionary::BCT;
using dictionary::BCTA;
using dictionary::BCTIT;

class AccountPickerTest : public TreasuryTest {
 protected:
  void SetUp() override {
    TreasuryTest::SetUp();
    data::GLO.Id_Unid_Negocio = "";
    data::GLO.ID_CTA_BANCO = 0;
    data::NEWTAG_PTRM(kAccountTags);
  }
  void TearDown() override {
    data::GLO.Id_Unid_Negocio = "";
    data::NEWTAG_PTRM(kAccountTags);
    TreasuryTest::TearDown();
  }
  static Rows tagged() {
    Rows keys;
    for (runtime::Long key = data::FSTTAG_PTRM(kAccountTags); key != 0; key = data::NXTTAG_PTRM(kAccountTags))
      keys.push_back(std::to_string(key));
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  int rowOf(int column, const std::string& text) {
    const Rows cells = this->column(column);
    const auto at = std::find(cells.begin(), cells.end(), text);
    return at == cells.end() ? 0 : static_cast<int>(at - cells.begin()) + 1;
  }
  int count(int column, const std::string& text) {
    const Rows cells = this->column(column);
    return static_cast<int>(std::count(cells.begin(), cells.end(), text));
  }
};

// One member as a caller opens it: its procedure with its arguments, its
// window's title and the list column of the account's number.
struct Opened {
  const char* name;
  std::function<void()> open;
  const char* caption;
  int codeColumn;
};

const Opened kCompany{"Bancos_Ctas", Bancos_Ctas_Elegir, "Elegir una Cuentas Bancarias", 5};
const Opened kCompany2{"Bancos_Ctas2", Bancos_Ctas2_Elegir, "Elegir una Cuentas Bancarias", 5};
const Opened kCompanyAll{"ElegirConFiltro", Bancos_Ctas_ElegirConFiltro, "Elegir un Cuenta Bancaria", 1};
const Opened kClient{"CLI(3)", [] { Bancos_Ctas_CLI_Elegir(3); }, "Elegir una Cuenta", 5};
const Opened kClientZero{"CLI(0)", [] { Bancos_Ctas_CLI_Elegir(0); }, "Elegir una Cuenta", 5};
const Opened kClient2{"CLI2(3,2)", [] { Bancos_Ctas_CLI2_Elegir(3, 2); }, "Elegir una Cuenta", 5};
const Opened kClient3{"CLI3(3,20)", [] { Bancos_Ctas_CLI3_Elegir(3, 20); }, "Elegir una Cuenta", 5};
const Opened kSavings{"Ahorro", Bancos_Ctas_Ahorro_Elegir, "Elegir una Cuenta", 5};
const Opened kLoans{"Prestamos(3)", [] { PrestamosActivos_CLI_Elegir(3); }, "Elegir una Cuenta", 1};
const Opened kDeposits{"PlazosFijos(3)", [] { PlazosFijosActivos_CLI_Elegir(3); }, "Elegir una Cuenta", 9};
const Opened kTagSavings{"ConTag(2)", [] { Bancos_Ctas_CLI_ElegirConTag(2); }, "Elegir una Cuenta", 8};
const Opened kTagLoans{"ConTag(6)", [] { Bancos_Ctas_CLI_ElegirConTag(6); }, "Elegir una Cuenta", 8};

// The demo accounts (number: holder/co-holders, type, unit, what else):
//   1: company, type 1, no unit       10: company, unit 01
//  11: company, unit 02               12: company, unit 01, closed
//  13: company (holder -1), type 2    2: client 3, type 2, no unit
//  20: client 3 + co-holders 4 and 2, type 3, unit 01
//  21: client 2 + co-holder 3, type 5, unit 01, matures in 40 days
//  22: client 3, type 4, unit 02, matures today
//  23: client 3, type 4, matured yesterday   24: client 3, type 5, no maturity
//  25: client 3, loan, unit 01        26: client 4 + co-holder 3, loan, unit 02
//  27: client 3, type 8               28: client 3, type 2, closed
//  29: client 2, type 2, unit 02
TEST_F(AccountPickerTest, WhatEachMemberListsInEachWorkingUnit) {
  const struct {
    const Opened& member;
    int tab;
    const char* unit;
    std::vector<std::string> listed;
    std::vector<std::string> hidden;
  } cases[] = {
      {kCompany, 1, "", {"1", "10", "11", "13"}, {"2", "12", "20"}},
      {kCompany, 1, "01", {"1", "10", "13"}, {"11", "12"}},
      {kCompany, 4, "02", {"1", "11"}, {"10"}},
      {kCompany2, 1, "01", {"1", "10"}, {"11", "12", "2"}},
      {kCompanyAll, 1, "", {"1", "10", "11", "12", "13"}, {"2"}},
      {kCompanyAll, 3, "01", {"10", "12"}, {"11"}},
      {kClient, 1, "02", {"2", "20", "21", "24", "25", "26"}, {"22", "23", "27", "28", "1", "29"}},
      {kClientZero, 1, "", {"1", "10", "11"}, {"13", "12", "2", "20"}},
      {kClient2, 1, "", {"20", "21", "24", "25", "26"}, {"2", "22", "27", "28"}},
      {kClient2, 3, "02", {"24", "26"}, {"20", "21", "25"}},
      {kClient3, 1, "", {"2", "22", "23", "27", "1", "11"}, {"20", "28", "13", "29"}},
      {kClient3, 2, "", {"2", "22", "27"}, {"1", "11", "20"}},
      {kClient3, 1, "01", {"1", "10", "2"}, {"11", "22"}},
      {kSavings, 1, "02", {"2", "13", "20", "29"}, {"1", "27", "28", "22"}},
      {kSavings, 4, "", {"2", "13", "20", "29"}, {"1", "27"}},
      {kLoans, 1, "", {"25", "26"}, {"20", "21"}},
      {kLoans, 3, "01", {"25"}, {"26"}},
      {kDeposits, 1, "", {"21", "22"}, {"23", "24", "20"}},
      {kDeposits, 2, "02", {"22"}, {"21"}},
      {kTagSavings, 1, "", {"2", "13", "29"}, {"28", "20", "1"}},
      {kTagSavings, 3, "01", {"2", "13"}, {"29"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member.name) + " tab " + std::to_string(c.tab) + " unit '" + c.unit + "'");
    data::GLO.Id_Unid_Negocio = c.unit;
    callWith(data::SelectRecord, c.member.open);
    user_.waitWindow(c.member.caption);
    user_.tab(c.tab);
    for (const std::string& code : c.listed) EXPECT_NE(rowOf(c.member.codeColumn, code), 0) << code;
    for (const std::string& code : c.hidden) EXPECT_EQ(rowOf(c.member.codeColumn, code), 0) << code;
    // Client 0 reads no client: its name box stays empty.
    if (&c.member == &kClientZero) {
      EXPECT_EQ(user_.value("?CLI:Razon_Social"), "");
    }
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// An account the client holds is listed once per co-holder row, one it
// co-holds shows its holder in "Id Cliente", and either line of the first
// chooses the same account.
TEST_F(AccountPickerTest, CoHeldAccountsShowOnceForEachCoHolder) {
  callWith(data::SelectRecord, [] { Bancos_Ctas_CLI_Elegir(3); });
  user_.waitWindow("Elegir una Cuenta");
  EXPECT_EQ(count(5, "20"), 2);
  EXPECT_EQ(user_.value("?CLI:Razon_Social"), "Gómez Ricardo");
  EXPECT_EQ(user_.cell(rowOf(5, "21"), 6), "2");
  const int first = rowOf(5, "20");
  EXPECT_EQ(user_.cell(first, 6), "3");
  user_.row(first + 1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("BCTA:Id_Cta_Banco"), "20");
  EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 20);
}

// The chosen account is published on a choice, whatever the member, and a
// cancel leaves the global as it was.
TEST_F(AccountPickerTest, TheChoiceIsPublishedAndACancelIsNot) {
  const struct {
    const Opened& member;
    std::string code;
    const char* buffer;
  } cases[] = {
      {kCompany, "10", "BCTA:Id_Cta_Banco"},       {kCompany2, "11", "BCTA2:Id_Cta_Banco"},
      {kCompanyAll, "12", "BCTA:Id_Cta_Banco"},    {kClient, "25", "BCTA:Id_Cta_Banco"},
      {kClient2, "26", "BCTA2:Id_Cta_Banco"},      {kClient3, "27", "BCTA3:Id_Cta_Banco"},
      {kSavings, "29", "BCTA:Id_Cta_Banco"},       {kLoans, "26", "BCTA:Id_Cta_Banco"},
      {kDeposits, "22", "BCTA:Id_Cta_Banco"},      {kTagSavings, "13", "BCTA:Id_Cta_Banco"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member.name);
    data::GLO.ID_CTA_BANCO = 7;
    callWith(data::SelectRecord, c.member.open);
    user_.waitWindow(c.member.caption);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 7);

    callWith(data::SelectRecord, c.member.open);
    user_.waitWindow(c.member.caption);
    const int row = rowOf(c.member.codeColumn, c.code);
    ASSERT_NE(row, 0);
    user_.row(row);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(std::to_string(data::GLO.ID_CTA_BANCO.get()), c.code);
    EXPECT_EQ(field(c.buffer), c.code);
  }
}

// The second and third definitions work in buffers of their own: the
// caller's account, type, co-holder and bank rows stay as they were.
TEST_F(AccountPickerTest, SecondAndThirdDefinitionsLeaveTheCallersBuffersAlone) {
  const Opened* members[] = {&kCompany2, &kClient2, &kClient3};
  for (const Opened* member : members) {
    SCOPED_TRACE(member->name);
    user_.runOnHost([] {
      BCTA.clear();
      BCTA.Id_Cta_Banco.set(99);
      BCTA.Descripcion.set("del llamador");
      BCT.clear();
      BCT.Id_Bco_Cta_Tipo.set(9);
      BCTIT.clear();
      BCTIT.Id_Cliente.set(98);
      BAN.clear();
      BAN.Id_Banco.set(97);
    });
    callWith(data::SelectRecord, member->open);
    user_.waitWindow(member->caption);
    user_.row(1);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_NE(data::GLO.ID_CTA_BANCO.get(), 0);
    EXPECT_EQ(field("BCTA:Id_Cta_Banco"), "99");
    EXPECT_EQ(field("BCTA:Descripcion"), "del llamador");
    EXPECT_EQ(field("BCT:Id_Bco_Cta_Tipo"), "9");
    EXPECT_EQ(field("BCTIT:Id_Cliente"), "98");
    EXPECT_EQ(field("BAN:Id_Banco"), "97");
  }
}

// The pickers that take a client put it in CLI (emptied for client 0) and
// leave it there; the savings picker shows whatever client the caller left.
TEST_F(AccountPickerTest, OnlyThePickersTakingAClientReplaceTheCallersClient) {
  const struct {
    const Opened& member;
    const char* id;
    const char* name;
  } cases[] = {
      {kClient, "3", "Gómez Ricardo"},
      {kClientZero, "0", ""},
      {kClient3, "3", "Gómez Ricardo"},
      {kSavings, "98", "del llamador"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member.name);
    user_.runOnHost([] {
      clients::CLI.clear();
      clients::CLI.Id_Cliente.set(98);
      clients::CLI.Razon_Social.set("del llamador");
    });
    callWith(data::SelectRecord, c.member.open);
    user_.waitWindow(c.member.caption);
    EXPECT_EQ(user_.value("?CLI:Razon_Social"), c.name);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(field("CLI:Id_Cliente"), c.id);
    EXPECT_EQ(field("CLI:Razon_Social"), c.name);
  }
}

// A request of 0 makes the filtered company picker a select picker; the
// plain one keeps it, so its close button answers completed.
TEST_F(AccountPickerTest, RequestZeroSelectsOnlyInTheFilteredCompanyPicker) {
  data::GLO.ID_CTA_BANCO = 7;
  callWith(0, Bancos_Ctas_ElegirConFiltro);
  user_.waitWindow("Elegir un Cuenta Bancaria");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 7);

  callWith(0, Bancos_Ctas_ElegirConFiltro);
  user_.waitWindow("Elegir un Cuenta Bancaria");
  user_.row(rowOf(1, "11"));
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 11);

  callWith(0, Bancos_Ctas_Elegir);
  user_.waitWindow("Elegir una Cuentas Bancarias");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(data::GLO.ID_CTA_BANCO.get(), 11);
}

// The client reaches the statement as a bound value, and a working unit
// switched while a window is open is read again at its next reset.
TEST_F(AccountPickerTest, ClientAndUnitAreBoundAndTheUnitIsReadAgain) {
  clearStatements();
  callWith(data::SelectRecord, [] { Bancos_Ctas_CLI2_Elegir(3, 0); });
  user_.waitWindow("Elegir una Cuenta");
  const Rows sent = statements("a.id_cliente = ? OR c.id_cliente = ?");
  ASSERT_FALSE(sent.empty());
  EXPECT_NE(sent.back().find("|3|3"), std::string::npos) << sent.back();
  EXPECT_EQ(sent.back().find("= 3"), std::string::npos) << sent.back();
  EXPECT_NE(rowOf(5, "20"), 0);
  data::GLO.Id_Unid_Negocio = "02";
  user_.tab(3);
  EXPECT_EQ(rowOf(5, "20"), 0);
  EXPECT_NE(rowOf(5, "26"), 0);
  user_.tab(1);
  EXPECT_EQ(rowOf(5, "20"), 0);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The tag picker: co-holder rows share one mark, the marks stay on the row,
// and "Desmarcar Todos" on the unit tab clears only that unit's accounts.
TEST_F(AccountPickerTest, TagPickerMarksAccountsAndUntagsOnlyTheUnitsRows) {
  user_.runOnHost([] { data::GLO.Id_Unid_Negocio = ""; });
  callWith(data::SelectRecord, kTagLoans.open);
  user_.waitWindow("Elegir una Cuenta");
  // Account 26 has one co-holder row, 25 none: one row each.
  user_.row(rowOf(8, "25"));
  user_.press("&Marcar");
  EXPECT_EQ(user_.cell(rowOf(8, "25"), 1), "*");
  user_.row(rowOf(8, "26"));
  user_.press("&Marcar");
  EXPECT_EQ(tagged(), (Rows{"25", "26"}));

  // The unit tab, with unit 02 chosen: only 26 is there, and only 26 is
  // unmarked; the unit becomes the working one.
  user_.tab(4);
  user_.press("Selección Unid.Negocio");
  user_.waitWindow("Elegir una Unidad de Negocio");
  user_.tab(1);
  user_.row(rowOf(1, "02"));
  user_.press("&Elegir");
  user_.waitWindow("Elegir una Cuenta");
  EXPECT_EQ(std::string(data::GLO.Id_Unid_Negocio.get()), "02");
  EXPECT_EQ(rowOf(8, "25"), 0);
  EXPECT_NE(rowOf(8, "26"), 0);
  user_.press("Desmarcar T&odos");
  EXPECT_EQ(tagged(), (Rows{"25"}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);

  // Marks left by an earlier call are offered to be kept; account 20 shows
  // once per co-holder row, and one mark marks them all.
  data::GLO.Id_Unid_Negocio = "";
  callWith(data::SelectRecord, [] { Bancos_Ctas_CLI_ElegirConTag(3); });
  user_.expectMessage("¿Desea limpiar la selección anterior?");
  user_.answer("&No");
  user_.waitWindow("Elegir una Cuenta");
  EXPECT_EQ(count(8, "20"), 2);
  user_.row(rowOf(8, "20"));
  user_.press("&Marcar");
  user_.tab(2);
  const Rows marks = column(1);
  const Rows codes = column(8);
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == "20") {
      EXPECT_EQ(marks[i], "*");
    }
  user_.press("Cancelar");
  EXPECT_EQ(tagged(), (Rows{"20", "25"}));
}

// The tag picker over a type no active account has shows an empty list
// with the six tag buttons disabled; "&Elegir" shows only to a caller that
// asks to select.
TEST_F(AccountPickerTest, TagPickerButtonsFollowTheListAndTheRequest) {
  const struct {
    runtime::Short type;
    int request;
    int rows;
    bool tagButtons;
    bool choose;
  } cases[] = {
      {9, data::SelectRecord, 0, false, true},
      {6, data::SelectRecord, 2, true, true},
      {6, 0, 2, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " request " + std::to_string(c.request));
    callWith(c.request, [type = c.type] { Bancos_Ctas_CLI_ElegirConTag(type); });
    const runtime::WindowSnapshot shown = user_.waitWindow("Elegir una Cuenta");
    EXPECT_EQ(user_.rows(), c.rows);
    for (const char* use : {"?TAGONE", "?UNTAGONE", "?FLIPONE", "?TAGALL", "?UNTAGALL", "?FLIPALL"}) {
      const runtime::ControlSnapshot* button = shown.find(use);
      ASSERT_NE(button, nullptr) << use;
      EXPECT_EQ(button->enabled, c.tagButtons) << use;
    }
    const runtime::ControlSnapshot* choose = shown.find("?Select");
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->visible, c.choose);
    user_.press("Cancelar");
    EXPECT_EQ(response(), c.request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
  }
}

// The bank pickers remember their tab; "Elegir Banco" does not limit the
// company account list to the bank chosen.
TEST_F(AccountPickerTest, BankPickersRememberTheirTab) {
  callWith(data::SelectRecord, Bancos_Elegir);
  user_.waitWindow("Elegir un Banco");
  user_.tab("Por Código");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  callWith(data::SelectRecord, Bancos_Elegir);
  user_.waitWindow("Elegir un Banco");
  EXPECT_EQ(user_.cell(1, 1), "7");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);

  // The working unit switched meanwhile (as another window may do) is read
  // again by the reset that follows the bank's choice.
  callWith(data::SelectRecord, Bancos_Ctas_Elegir);
  user_.waitWindow("Elegir una Cuentas Bancarias");
  user_.tab("Por Banco");
  EXPECT_NE(rowOf(5, "10"), 0);
  data::GLO.Id_Unid_Negocio = "02";
  user_.press("Elegir Banco");
  user_.waitWindow("Elegir un Banco");
  user_.row(1);
  user_.press("&Elegir");
  user_.waitWindow("Elegir una Cuentas Bancarias");
  EXPECT_EQ(column(5), (Rows{"1", "11", "13"}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// A principal of fifteen whole digits is stored and read back whole: the
// amount is nine bytes of packed decimal.
TEST_F(AccountPickerTest, ALargePrincipalIsKeptWhole) {
  std::string read;
  user_.runOnHost([&read] {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM BANCOS_CTAS WHERE Id_Cta_Banco = 90");
    connection.execute(
        "INSERT INTO BANCOS_CTAS (Id_Cta_Banco, Cuenta_Nro, Id_Banco, Activo, Id_Moneda, Descripcion, "
        "Id_Unid_Negocio, Id_Cliente, Id_Bco_Cta_Tipo, Imp_Capital) VALUES (90, '0000-0090/0', 11, 0, 'PES', "
        "'Préstamo sindicado', '', 3, 6, 123456789012345.67)");
    data::RelationManager& accounts = data::RelationManager::of(dictionary::BANCOS_CTAS);
    if (accounts.open() == data::ErrorCode::NoError) {
      BCTA.clear();
      BCTA.Id_Cta_Banco.set(90);
      if (data::FileManager::of(dictionary::BANCOS_CTAS).tryFetch(BCTA.PORID) == data::ErrorCode::NoError)
        read = BCTA.Imp_Capital.toValue().toText();
      accounts.close();
    }
    connection.execute("DELETE FROM BANCOS_CTAS WHERE Id_Cta_Banco = 90");
  });
  EXPECT_EQ(read, "123456789012345.67");
}

TEST_F(AccountPickerTest, TheScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/bank_accounts.scn", transcript), 0) << transcript;
}

TEST_F(AccountPickerTest, DescriptionsConform) {
  for (AccountMember m : {AccountMember::Company, AccountMember::Company2, AccountMember::CompanyAll,
                          AccountMember::Client, AccountMember::Client2, AccountMember::Client3,
                          AccountMember::Savings, AccountMember::Loans, AccountMember::Deposits})
    pickers::testing::expectConforming(accountPickerDescription(m));
  pickers::testing::expectConforming(kBancosElegir);
  pickers::testing::expectConforming(kBancos2Elegir);
  pickers::testing::expectConforming(kBancosCtasCliElegirConTag);
}

}  // namespace
}  // namespace kantova::treasury::testing
