#include <string>
#include <vector>

#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"
#include "vouchers/pickers/Cbtes_Tipos2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos4_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos5_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos_ElegirConFiltro.h"
#include "vouchers/pickers/tests/VoucherTypeFixture.h"

namespace kantova::pickers::testing {
namespace {

using Codes = std::vector<std::string>;
using namespace kantova::vouchers;

// The active demo types in description order (VMA, FE and EGV are not
// active): FS belongs to unit "02", FCAP to "03", the others to every unit;
// EGLP, FALP and VM to branch 2, FS to 3, the others to 1.
const Codes kActive{"DCP", "EG", "EGLP", "FA", "FALP", "FB", "FCAP",
                    "FS",  "NC", "RC",   "RM", "VMC",  "VM"};

// A condition longer than 3000 characters whose meaning is in its last
// clause.
std::string longFilter() {
  std::string text;
  while (text.size() < 3200) text += "A.Id_Tipo_Cbte <> 'ZZZ' AND ";
  return text + "A.Id_Tipo_Cbte = 'RM'";
}

// The list follows the branch, the caller's condition and the working unit
// (with the units it includes); the caller's condition cannot reach past the
// other tests, however it is written, and the unit's codes are bound.
TEST_F(VoucherTypeTest, TheFilteredListFollowsBranchConditionAndUnit) {
  const std::string facturaORemito = "Compromete_Factura = 1 OR Compromete_Remitos = 1";
  const struct {
    const char* name;
    runtime::Short branch;
    std::string filter;
    const char* unit;
    Codes codes;
    const char* logs;
  } cases[] = {
      {"no branch, condition or unit", 0, "", "", kActive, "A.ACTIVO = 1"},
      {"a branch only: its inactive type stays out",
       2,
       "",
       "",
       {"EGLP", "FALP", "VM"},
       "A.Id_Sucursal = ?"},
      {"a condition with a top-level OR stays within its branch",
       1,
       facturaORemito,
       "",
       {"DCP", "FA", "FB", "FCAP", "RM", "VMC"},
       "(A.Id_Sucursal = ? AND (Compromete_Factura = 1 OR Compromete_Remitos = 1))"},
      {"the contract form's condition with no branch",
       0,
       "Compromete_Factura = 1 OR Compromete_Factura = -1   ",
       "",
       {"DCP", "FA", "FALP", "FB", "FCAP", "FS", "NC", "VMC", "VM"},
       "(A.ACTIVO = 1 AND (Compromete_Factura = 1 OR Compromete_Factura = -1))"},
      {"a unit found with no inclusion list",
       0,
       "",
       "01",
       {"DCP", "EG", "EGLP", "FA", "FALP", "FB", "NC", "RC", "RM", "VMC", "VM"},
       "A.ACTIVO = 1 AND  A.activo = 1 AND ("},
      {"a unit found with its inclusion list",
       0,
       "",
       "04",
       {"DCP", "EG", "EGLP", "FA", "FALP", "FB", "FS", "NC", "RC", "RM", "VMC", "VM"},
       "A.Id_Unid_Negocio IN (CAST(? AS VARCHAR(2)),CAST(? AS VARCHAR(2))) )"},
      {"a branch and a unit that includes another",
       3,
       "Compromete_Factura = 1",
       "02",
       {"FS"},
       "A.Id_Unid_Negocio IN (CAST(? AS VARCHAR(2))) )"},
      {"a unit not found", 0, "", "09", kActive, "A.ACTIVO = 1"},
      {"a condition longer than 3000 characters",
       0,
       longFilter(),
       "",
       {"RM"},
       "A.Id_Tipo_Cbte = 'RM'))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data::GLO.Id_Unid_Negocio = std::string(c.unit);
    clearLog();
    callWith(data::SelectRecord, [&] { Cbtes_Tipos_ElegirConFiltro(c.branch, c.filter); });
    user_.waitWindow("Cbtes_Tipos:ElegirConFiltro");
    EXPECT_EQ(user_.current().caption, "Elegir un Tipo de Comprobante");
    EXPECT_EQ(column(1), c.codes);
    EXPECT_TRUE(logged(c.logs));
    EXPECT_FALSE(logged("'0"));
    EXPECT_FALSE(user_.messageShowing());
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The working unit is read again each time the list is read from the start,
// here on a change of tab.
TEST_F(VoucherTypeTest, TheWorkingUnitIsReadAtEveryOpeningOfTheList) {
  callWith(data::SelectRecord, [] { Cbtes_Tipos_ElegirConFiltro(0, "Compromete_Factura = 1"); });
  user_.waitWindow("Cbtes_Tipos:ElegirConFiltro");
  EXPECT_EQ(column(1), (Codes{"DCP", "FA", "FALP", "FB", "FCAP", "FS", "VMC", "VM"}));
  data::GLO.Id_Unid_Negocio = std::string("03");
  user_.tab(2);
  // Training has a type of its own; the others are the head office's (01).
  EXPECT_EQ(column(1), (Codes{"FCAP"}));
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The branch number comes from the type's branch row; a choice is checked
// and traced, a refused one keeps the window open, and the tab in use at
// closing is the one the next opening shows.
TEST_F(VoucherTypeTest, TheFilteredChoiceIsCheckedTracedAndRemembersItsTab) {
  limitUser7({"FA", "VM"});
  callWith(data::SelectRecord, [] { Cbtes_Tipos_ElegirConFiltro(2, ""); });
  user_.waitWindow("Cbtes_Tipos:ElegirConFiltro");
  EXPECT_EQ(user_.current().find("?BROWSE:1")->choice, 1) << "the first focus stands on row 1";
  EXPECT_EQ(column(4), (Codes{"2", "2", "2"}));
  user_.tab(3);
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_FALSE(user_.returned());
  EXPECT_FALSE(user_.messageShowing());
  user_.key("Tab");
  user_.row(3);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CBTT:ID_TIPO_CBTE"), "VM");
  EXPECT_EQ(field("SUC:SUCURSAL_NRO"), "2");
  std::vector<std::string> checks;
  for (const std::string& line : trace())
    if (line.find("validar") != std::string::npos) checks.push_back(line);
  std::vector<std::string> expected{"antes de validar", "Despues de validar dentro del if",
                                    "antes de validar", "Despues de validar fuera del if"};
  ASSERT_EQ(checks.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(checks[i].find(expected[i]), std::string::npos) << checks[i];

  callWith(data::SelectRecord, [] { Cbtes_Tipos_ElegirConFiltro(); });
  user_.waitWindow("Cbtes_Tipos:ElegirConFiltro");
  EXPECT_EQ(user_.current().find("?CURRENTTAB")->choice, 3);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The variants keep the caller's condition within their branch and active
// tests, leave the chosen row in their own buffer and the main one as it
// was, and remember no tab.
TEST_F(VoucherTypeTest, TheFilteredVariantsChooseIntoTheirOwnBuffers) {
  const struct {
    void (*procedure)(runtime::Short, std::string_view);
    const char* name;
    const char* code;
    const char* starts;
  } cases[] = {
      {Cbtes_Tipos2_ElegirConFiltro, "Cbtes_Tipos2:ElegirConFiltro", "CBTT2:ID_TIPO_CBTE",
       "A.ACTIVO = 1 AND"},
      {Cbtes_Tipos3_ElegirConFiltro, "Cbtes_Tipos3:ElegirConFiltro", "CBTT3:ID_TIPO_CBTE",
       "A.Activo = 1 AND"},
      {Cbtes_Tipos4_ElegirConFiltro, "Cbtes_Tipos4:ElegirConFiltro", "CBTT4:ID_TIPO_CBTE",
       "A.Activo = 1 AND"},
      {Cbtes_Tipos5_ElegirConFiltro, "Cbtes_Tipos5:ElegirConFiltro", "CBTT5:ID_TIPO_CBTE",
       "A.Activo = 1 AND"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user_.runOnHost([] { dictionary::CBTT.Id_Tipo_Cbte = std::string("XX"); });
    clearLog();
    callWith(data::SelectRecord,
             [&] { c.procedure(2, "Compromete_Factura = 1 OR Compromete_Remitos = 1"); });
    user_.waitWindow(c.name);
    EXPECT_EQ(user_.current().find("?BROWSE:1")->choice, 1) << "the first focus stands on row 1";
    user_.tab(2);
    EXPECT_EQ(column(1), (Codes{"FALP", "VM"}));
    EXPECT_TRUE(
        logged(std::string(c.starts) +
               " A.Id_Sucursal = ? AND (Compromete_Factura = 1 OR Compromete_Remitos = 1)"));
    // The focus leaves the list and comes back with the click on a row,
    // which stays the row chosen.
    user_.key("Tab");
    user_.row(2);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(c.code), "VM");
    EXPECT_EQ(field("CBTT:ID_TIPO_CBTE"), "XX");
    callWith(data::SelectRecord, [&] { c.procedure(0, ""); });
    user_.waitWindow(c.name);
    EXPECT_LE(user_.current().find("?CURRENTTAB")->choice, 1) << "no tab is remembered";
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
