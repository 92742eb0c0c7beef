#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "clients/pickers/Clientes_Adherentes_Elegir.h"
#include "clients/pickers/Clientes_Estados_Elegir.h"
#include "clients/pickers/Clientes_Promotores_Elegir.h"
#include "clients/pickers/Clientes_Relaciones2_Elegir.h"
#include "clients/pickers/Clientes_Suc_Elegir.h"
#include "clients/pickers/Clientes_Tipos2_Elegir.h"
#include "clients/pickers/Clientes_Tipos3_Elegir.h"
#include "clients/pickers/Clientes_Tipos_Elegir.h"
#include "clients/pickers/Clientes_Tipos_ElegirConTag.h"
#include "clients/pickers/Clientes_Venc_Tipos_Elegir.h"
#include "clients/pickers/Estados_Mot_Elegir.h"
#include "clients/pickers/Estados_Motivos_Elegir.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Value.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;
using runtime::Byte;
using namespace kantova::clients;

// Each picker answers its caller by the request it was called with and the
// button that closed it; the choose button shows or hides by its own rule.
TEST_F(PickerTest, TheClientPickersAnswerByRequestAndButton) {
  data::NEWTAG_PTRM(220);
  struct Case {
    const char* procedure;
    std::function<void()> run;
    Byte request;
    const char* button;
    Byte response;
    const char* chooseUse;
    bool chooseShown;
    const char* chosenField;  // the buffer field a choice of row 1 fills
    const char* chosen;
  } cases[] = {
      {"Clientes_Estados:Elegir", Clientes_Estados_Elegir, data::SelectRecord, "&Elegir",
       data::RequestCompleted, "?2:ELEGIR", true, "CLIEST:ID_ESTADO_CLIENTE", "1"},
      {"Clientes_Estados:Elegir", Clientes_Estados_Elegir, data::SelectRecord, "Salir",
       data::RequestCancelled, "?2:ELEGIR", true, nullptr, nullptr},
      {"Clientes_Estados:Elegir", Clientes_Estados_Elegir, 0, "Salir", data::RequestCompleted,
       "?2:ELEGIR", false, nullptr, nullptr},
      {"Clientes_Tipos:Elegir", Clientes_Tipos_Elegir, data::SelectRecord, "&Elegir",
       data::RequestCompleted, "?SELECT", true, "CLIT:ID_TIPO_CLI", "6"},
      {"Clientes_Tipos:Elegir", Clientes_Tipos_Elegir, 0, "Cancelar", data::RequestCompleted,
       "?SELECT", true, nullptr, nullptr},
      {"Clientes_Venc_Tipos:Elegir", Clientes_Venc_Tipos_Elegir, data::SelectRecord, "&Cancelar",
       data::RequestCancelled, "?SELECT", true, nullptr, nullptr},
      {"Clientes_Venc_Tipos:Elegir", Clientes_Venc_Tipos_Elegir, data::SelectRecord, "&Elegir",
       data::RequestCompleted, "?SELECT", true, "CVT:ID_TIPO_VENC", "ANU"},
      {"Estados_Motivos:Elegir", Estados_Motivos_Elegir, data::SelectRecord, "&Elegir",
       data::RequestCompleted, "?2:ELEGIR", true, "EMOT:ID_MOTIVO_ESTADO", "1"},
      {"Estados_Motivos:Elegir", Estados_Motivos_Elegir, data::SelectRecord, "&Cancelar",
       data::RequestCancelled, "?2:ELEGIR", true, nullptr, nullptr},
      // Its cancel answers cancelled even when it only browses.
      {"Estados_Motivos:Elegir", Estados_Motivos_Elegir, 0, "&Cancelar", data::RequestCancelled,
       "?2:ELEGIR", false, nullptr, nullptr},
      {"Estados_Mot:Elegir", Estados_Mot_Elegir, 0, "Cancelar", data::RequestCompleted, "?2:ELEGIR",
       false, nullptr, nullptr},
      {"Clientes_Promotores:Elegir", Clientes_Promotores_Elegir, 0, "Cancelar",
       data::RequestCompleted, "?Select", true, nullptr, nullptr},
      {"Clientes_Promotores:Elegir", Clientes_Promotores_Elegir, data::SelectRecord, "&Elegir",
       data::RequestCompleted, "?Select", true, "CLIPR:Id_Promotor", "A1"},
      {"Clientes_Suc:Elegir", [] { Clientes_Suc_Elegir(3); }, data::SelectRecord, "&Elegir",
       data::RequestCompleted, "?Select", true, "CLIS:Nro", "1"},
      {"Clientes_Suc:Elegir", [] { Clientes_Suc_Elegir(3); }, 0, "Cancelar", data::RequestCompleted,
       "?Select", false, nullptr, nullptr},
      {"Clientes_Adherentes:Elegir", [] { Clientes_Adherentes_Elegir(3); }, data::SelectRecord,
       "Cancelar", data::RequestCancelled, "?Select", true, nullptr, nullptr},
      // The tag picker's "Cancelar" cancels and "&Continuar" completes,
      // whatever the request.
      {"Clientes_Tipos:ElegirConTag", Clientes_Tipos_ElegirConTag, 0, "Cancelar",
       data::RequestCancelled, "?CONTINUAR", true, nullptr, nullptr},
      {"Clientes_Tipos:ElegirConTag", Clientes_Tipos_ElegirConTag, 0, "&Continuar",
       data::RequestCompleted, "?CONTINUAR", true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.procedure) + " " + std::to_string(c.request) + " " + c.button);
    callWith(c.request, c.run);
    runtime::WindowSnapshot shown = user_.waitWindow(c.procedure);
    const runtime::ControlSnapshot* choose = shown.find(c.chooseUse);
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->visible, c.chooseShown);
    user_.row(1);
    user_.press(c.button);
    user_.waitClosed();
    EXPECT_EQ(response(), c.response);
    if (c.chosenField) {
      EXPECT_EQ(field(c.chosenField), c.chosen);
    }
  }
}

// A choice over a second or third definition lands in that definition's
// buffer; the main definition's keeps what the caller had in it.
TEST_F(PickerTest, AChoiceInATwinLeavesTheMainBufferAlone) {
  struct Case {
    const char* procedure;
    std::function<void()> run;
    const char* chosenField;
    const char* chosen;
    const char* keptField;
    const char* kept;
  } cases[] = {
      {"Clientes_Tipos2:Elegir",
       [] {
         CLIT.ID_TIPO_CLI.set(3);
         Clientes_Tipos2_Elegir();
       },
       "CLIT2:ID_TIPO_CLI", "6", "CLIT:ID_TIPO_CLI", "3"},
      {"Clientes_Tipos3:Elegir",
       [] {
         CLIT.ID_TIPO_CLI.set(2);
         CLIT2.ID_TIPO_CLI.set(5);
         Clientes_Tipos3_Elegir();
       },
       "CLIT3:ID_TIPO_CLI", "6", "CLIT2:ID_TIPO_CLI", "5"},
      {"Clientes_Relaciones2:Elegir",
       [] {
         CREL.ID_CLI_RELAC.set(1);
         Clientes_Relaciones2_Elegir();
       },
       "CREL2:ID_CLI_RELAC", "2", "CREL:ID_CLI_RELAC", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procedure);
    callWith(data::SelectRecord, c.run);
    user_.waitWindow(c.procedure);
    user_.row(1);
    user_.press("&Elegir");
    user_.waitClosed();
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(c.chosenField), c.chosen);
    EXPECT_EQ(field(c.keptField), c.kept);
  }
  EXPECT_EQ(field("CLIT:ID_TIPO_CLI"), "2");
}

// The due-date type without a code is on no tab, whatever the tab's locator.
TEST_F(PickerTest, ADueDateTypeWithoutACodeIsNeverListed) {
  callWith(data::SelectRecord, Clientes_Venc_Tipos_Elegir);
  user_.waitWindow("Tipos de Vencimientos");
  for (int tab = 1; tab <= 3; ++tab) {
    SCOPED_TRACE(tab);
    user_.tab(tab);
    const Rows codes = column(1);
    EXPECT_EQ(codes.size(), 5u);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), ""), 0);
  }
  // The incremental locator moves the list and hides nothing.
  user_.tab(1);
  user_.key("M");
  EXPECT_EQ(user_.rows(), 5);
  EXPECT_EQ(user_.cell(user_.current().find("?BROWSE:1")->choice, 1), "MEN");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The reasons' searches ignore letter case: the step locator of the second
// tab and the filters of the other picker.
TEST_F(PickerTest, TheReasonSearchesIgnoreCase) {
  callWith(data::SelectRecord, Estados_Motivos_Elegir);
  user_.waitWindow("Estados_Motivos:Elegir");
  EXPECT_EQ(column(1), (Rows{"1", "2", "3", "4", "5", "6"}));
  user_.tab(2);
  user_.key("m");
  EXPECT_EQ(user_.cell(user_.current().find("?BROWSE:1")->choice, 2), "Mudanza");
  user_.key("B");
  EXPECT_EQ(user_.cell(user_.current().find("?BROWSE:1")->choice, 2), "baja administrativa");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);

  callWith(data::SelectRecord, Estados_Mot_Elegir);
  user_.waitWindow("Estados_Mot:Elegir");
  user_.type("?EMOT:DESCRIPCION", "BAJA");
  EXPECT_EQ(column(2), (Rows{"baja administrativa"}));
  user_.tab(2);
  user_.type("?EMOT:DESCRIPCION:2", "PAGO");
  EXPECT_EQ(column(2), (Rows{"Falta de pago"}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// Every tab of the promoter picker filters as the user types; the code tab
// finds the codes that hold the text anywhere.
TEST_F(PickerTest, ThePromoterSearchesFilterAndTheCodeTabLooksInside) {
  callWith(data::SelectRecord, Clientes_Promotores_Elegir);
  user_.waitWindow("Clientes_Promotores:Elegir");
  user_.type("?CLIPR:Descripcion", "Promo");
  EXPECT_EQ(column(2), (Rows{"Promoción Verano", "Promotora Belén Sosa"}));
  user_.tab(2);
  user_.type("?CLIPR:Descripcion:2", "Ref");
  EXPECT_EQ(column(2), (Rows{"Plan Referidos"}));
  user_.tab(3);
  user_.type("?CLIPR:Id_Promotor", "1");
  EXPECT_EQ(column(1), (Rows{"10", "A1"}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  // It reopens on the tab it was closed on.
  callWith(data::SelectRecord, Clientes_Promotores_Elegir);
  runtime::WindowSnapshot shown = user_.waitWindow("Clientes_Promotores:Elegir");
  EXPECT_EQ(shown.find("?CurrentTab")->choice, 3);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The branch picker lists the given client's branches only, on every tab;
// another client's branch of the same description stays out.
TEST_F(PickerTest, TheBranchPickerListsOneClientsBranches) {
  const struct {
    runtime::Long client;
    Rows branches;  // in branch-number order
  } cases[] = {{3, {"1", "2", "3"}}, {10, {"1"}}, {99, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.client);
    const runtime::Long client = c.client;
    callWith(data::SelectRecord, [client] { Clientes_Suc_Elegir(client); });
    user_.waitWindow("Clientes_Suc:Elegir");
    for (int tab : {1, 2, 3}) {
      user_.tab(tab);
      EXPECT_EQ(user_.rows(), static_cast<int>(c.branches.size())) << "tab " << tab;
    }
    EXPECT_EQ(column(1), c.branches);
    user_.tab(1);
    user_.type("?CLIS:Descripcion", "Casa");
    EXPECT_EQ(user_.rows(), c.client == 99 ? 0 : 1);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The adherent picker's description tabs search the adherent's name,
// regardless of case, and show the typed text.
TEST_F(PickerTest, TheAdherentSearchesLookAtTheName) {
  callWith(data::SelectRecord, [] { Clientes_Adherentes_Elegir(3); });
  user_.waitWindow("Clientes_Adherentes:Elegir");
  EXPECT_EQ(user_.rows(), 3);
  user_.type("?CADE:Razon_Social", "gómez");
  EXPECT_EQ(column(2), (Rows{"Gómez", "Gómez"}));
  EXPECT_EQ(user_.value("?CADE:Razon_Social"), "gómez");
  user_.tab(2);
  user_.type("?CADE:Razon_Social:2", "ROSA");
  EXPECT_EQ(column(3), (Rows{"Rosa"}));
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CADE:Id_Adherente"), "3");
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheClientPickersScenarioPlays) {
  ASSERT_EQ(frame::XPARAM.Insert("Creden_Mifare", "INTEGER", "prueba", runtime::Value(0)), 0);
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/client_pickers.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
