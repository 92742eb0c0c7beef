#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/classlib/support/tests/TestDriver.h"

namespace kantova::classlib::testing {
namespace {

TEST(ErrorClassTest, NestedProcedureNamesComeBackInReverseOrder) {
  ErrorClass errors;
  EXPECT_EQ(errors.GetProcedureName(), "");
  errors.SetProcedureName("Clientes:Ficha");
  errors.SetProcedureName("Tab_Paises:Elegir");
  errors.SetProcedureName("Tab_Provincias:Elegir");
  EXPECT_EQ(errors.procedureDepth(), 3);
  EXPECT_EQ(errors.GetProcedureName(), "Tab_Provincias:Elegir");
  errors.SetProcedureName();
  EXPECT_EQ(errors.GetProcedureName(), "Tab_Paises:Elegir");
  errors.SetProcedureName();
  EXPECT_EQ(errors.GetProcedureName(), "Clientes:Ficha");
  errors.SetProcedureName();
  errors.SetProcedureName();  // One pop too many changes nothing.
  EXPECT_EQ(errors.GetProcedureName(), "");
  EXPECT_EQ(errors.procedureDepth(), 0);
}

TEST(ErrorClassTest, EachThreadHasItsOwnStack) {
  ErrorClass errors;
  errors.SetProcedureName("Menu:Ventas");
  std::string seenOnOther = "unset";
  std::string afterPushOnOther;
  std::thread other([&] {
    seenOnOther = errors.GetProcedureName();
    errors.SetProcedureName("Tab_Zonas:ElegirConTag");
    afterPushOnOther = errors.GetProcedureName();
  });
  other.join();
  EXPECT_EQ(seenOnOther, "");
  EXPECT_EQ(afterPushOnOther, "Tab_Zonas:ElegirConTag");
  EXPECT_EQ(errors.GetProcedureName(), "Menu:Ventas");
}

TEST(ErrorClassTest, TwoObjectsKeepSeparateStacks) {
  ErrorClass own;
  ErrorClass host;
  own.SetProcedureName("A");
  EXPECT_EQ(host.GetProcedureName(), "");
}

TEST(ErrorClassTest, ThrowShowsTheNumberedTextTitledError) {
  TestDriverScope driver;
  ErrorClass errors;
  errors.AddError(17, "No se pudo abrir %Procedure: %Message", Level::Fatal);
  errors.SetProcedureName("Tab_Paises:Elegir");

  EXPECT_EQ(errors.ThrowMessage(17, "sin conexión"), Level::Fatal);
  EXPECT_EQ(errors.Throw(99), Level::Program);

  auto shown = driver->messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Error");
  EXPECT_EQ(shown[0].text, "No se pudo abrir Tab_Paises:Elegir: sin conexión");
  EXPECT_EQ(shown[0].icon, runtime::MessageIcon::Error);
  EXPECT_EQ(shown[1].text, "Error número 99");
}

// The class library's own refusals are told in words by every reporter,
// the host's too; another text given for the same number takes their place.
TEST(ErrorClassTest, TheLibrarysOwnErrorsAreToldInWords) {
  TestDriverScope driver;
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {ErrorId::InsertNotAllowed, "Esta ventana no permite agregar registros."},
      {ErrorId::DeleteNotAllowed, "Esta ventana no permite borrar registros."},
  };
  ErrorClass errors;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(errors.Throw(c.id), Level::Notify);
    const auto shown = driver->messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, c.text);
    EXPECT_EQ(shown.back().title, "Error");
    EXPECT_EQ(shown.back().icon, runtime::MessageIcon::Exclamation);
  }
  errors.AddError(ErrorId::InsertNotAllowed, "No se agregan clientes aquí.", Level::Notify);
  errors.Throw(ErrorId::InsertNotAllowed);
  EXPECT_EQ(driver->messages().back().text, "No se agregan clientes aquí.");
}

TEST(ErrorClassTest, TheHostsObjectReplacesTheLibrarysUntilUnbound) {
  ErrorClass host;
  EXPECT_EQ(&AppErrors(), &ownAppErrors());
  bindAppErrors(&host);
  EXPECT_EQ(&AppErrors(), &host);
  bindAppErrors(nullptr);
  EXPECT_EQ(&AppErrors(), &ownAppErrors());
}

}  // namespace
}  // namespace kantova::classlib::testing
