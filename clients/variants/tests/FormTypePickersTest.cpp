/*
 * Opens the two form type pickers through a scripted user and checks what they offer and which
 * record buffer a choice changes. The picker runs inside user_.call, while the test body waits for
 * its window, works its controls and waits for the return before it reads any result. The database
 * is prepared once, the parameters before each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "clients/variants/Cliente_Formularios_Elegir.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

// The demo's form types: ETIQUETA is for products; FICHA, CONTRATO and
// RECIBO for clients; ORDCOMPRA for providers; NOTA for nothing.
class FormTypePickersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientVariantsDatabase(); }
  void SetUp() override { testing::setVariantParameters(); }

  runtime::ScriptedUser user_;
};

TEST_F(FormTypePickersTest, BothDescriptionsConform) {
  pickers::testing::expectConforming(kClienteFormulariosElegir);
  pickers::testing::expectConforming(kClienteFormularios2Elegir);
}

TEST_F(FormTypePickersTest, OnlyProductTypesAreOfferedOnEveryTab) {
  for (auto* picker : {Cliente_Formularios_Elegir, Cliente_Formularios2_Elegir}) {
    user_.call([picker] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::GlobalRequest = data::SelectRecord;
      picker();
      // The connection belongs to the thread that ran the picker, so it is closed inside the call
      // and not in the test body.
      db::ThreadConnection::close();
    });
    const runtime::WindowSnapshot shown = user_.waitWindow("Formularios");
    SCOPED_TRACE(shown.procedure);
    for (const char* tab : {"Por Descripción", "(+)", "Por Código"}) {
      user_.tab(tab);
      // One row out of the demo's six types shows that the filter holds on this tab; without that
      // row the cells below could not be read.
      ASSERT_EQ(user_.rows("?Browse:1"), 1) << tab;
      EXPECT_EQ(user_.cell(1, 1, "?Browse:1"), "ETIQUETA") << tab;
      EXPECT_EQ(user_.cell(1, 2, "?Browse:1"), "Etiqueta de Góndola") << tab;
    }
    user_.press("Salir");
    user_.waitReturn();
  }
}

// A choice in the second definition leaves the form type of the first
// buffer as the caller had it.
TEST_F(FormTypePickersTest, TheSecondDefinitionLeavesTheFirstBufferAlone) {
  std::atomic<int> response{0};
  // Plain strings suffice because they are written inside the call and read only after waitReturn.
  std::string first, second;
  user_.call([&] {
    data::GLO.MotorDB = std::string("FIREBIRD");
    // FICHA is a client type, which the picker does not offer, so a choice that reached this
    // buffer would show as ETIQUETA.
    company::FORT.ID_FORM = "FICHA";
    data::GlobalRequest = data::SelectRecord;
    Cliente_Formularios2_Elegir();
    response = data::GlobalResponse;
    first = company::FORT.ID_FORM.get();
    second = company::FORT2.ID_FORM.get();
    db::ThreadConnection::close();
  });
  user_.waitWindow("Cliente:Formularios2:Elegir");
  user_.row(1, "?Browse:1");
  user_.press(" Elegir");
  user_.waitReturn();
  EXPECT_EQ(response, data::RequestCompleted);
  EXPECT_EQ(first, "FICHA");
  EXPECT_EQ(second, "ETIQUETA");
}

}  // namespace
}  // namespace kantova::clients
