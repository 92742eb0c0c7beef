#include "platform/data/lib/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/data/lib/GlobalsNameResolver.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/expr/ThreadBindings.h"

namespace kantova::data {
namespace {

TEST(GlobalsTest, NamesMatchWithoutRegardToCaseOrTrailingBlanks) {
  GLO.MotorDB = "FIREBIRD";
  EXPECT_EQ(GLO.get("glo:motordb").toText(), "FIREBIRD");
  EXPECT_EQ(GLO.get("GLO:MotorDB  ").toText(), "FIREBIRD");
  EXPECT_TRUE(GLO.set("Glo:Dbg_ActivarDbg", runtime::Value(1)));
  EXPECT_EQ(GLO.Dbg_ActivarDbg.get(), 1);
  GLO.Dbg_ActivarDbg = 0;
}

TEST(GlobalsTest, UnknownNameIsRefusedAndChangesNothing) {
  EXPECT_FALSE(GLO.has("GLO:NO_EXISTE"));
  EXPECT_FALSE(GLO.set("GLO:NO_EXISTE", runtime::Value(1)));
  EXPECT_EQ(GLO.get("GLO:NO_EXISTE").toText(), "");
}

// Assignment by name follows the runtime: numbers keep their low-order bits,
// texts are cut to the global's width, a text into a number takes its prefix.
TEST(GlobalsTest, SettingByNameConvertsAsTheRuntime) {
  struct Case {
    const char* name;
    runtime::Value value;
    std::string expected;
  };
  const std::string longText(6000, 'x');
  const Case cases[] = {
      {"GLO:ID_IDIOMA", runtime::Value(300), "44"},
      {"GLO:ID_SUCURSAL", runtime::Value(40000), "-25536"},
      {"GLO:DBG_CATEGORIA", runtime::Value(-1), "-1"},
      {"GLO:ID_PERIODO_CAJA", runtime::Value("12abc"), "12"},
      {"GLO:ID_UNID_NEGOCIO", runtime::Value("ABCDEFGHIJKLMN"), "ABCDEFGHIJ"},
      {"GLO:EMAIL", runtime::Value(longText), std::string(5000, 'x')},
      {"GLO:TRANSERROR", runtime::Value(std::string(1200, 'e')), std::string(1000, 'e')},
      {"GLOBALREQUEST", runtime::Value(4), "4"},
      // An exact decimal of 21 digits with 5 places: rounded to the places,
      // never through a double.
      {"GLO:CANTIDAD", runtime::Value("1234567890123456.123456"), "1234567890123456.12346"},
      {"glo:cantidad", runtime::Value(-2.5), "-2.5"},
      {"GLO:LOGO_RPT", runtime::Value(std::string(300, 'l')), std::string(255, 'l')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(GLO.set(c.name, c.value));
    EXPECT_EQ(GLO.get(c.name).toText(), c.expected);
  }
  EXPECT_EQ(GlobalRequest, SelectRecord);
  GlobalRequest = 0;
  // A quantity with more than 16 whole digits does not fit and is refused
  // loudly, keeping the value it had.
  EXPECT_THROW(GLO.set("GLO:CANTIDAD", runtime::Value("12345678901234567")), runtime::DecimalOverflow);
  EXPECT_EQ(GLO.CANTIDAD.get().toText(), "-2.5");
  GLO.CANTIDAD = runtime::Decimal();
}

TEST(GlobalsTest, WidthsCountCharactersNotBytes) {
  GLO.Id_Unid_Negocio = "ÑÑÑÑÑÑÑÑÑÑÑÑ";
  EXPECT_EQ(GLO.Id_Unid_Negocio.get(), "ÑÑÑÑÑÑÑÑÑÑ");
}

TEST(GlobalsTest, EngineIsFirebirdOnlyWithoutLeadingBlanks) {
  struct Case {
    const char* motor;
    bool firebird;
  };
  const Case cases[] = {{"FIREBIRD", true}, {"firebird   ", true}, {" FIREBIRD", false}, {"", false}, {"MSSQL", false}};
  for (const Case& c : cases) {
    GLO.MotorDB = c.motor;
    EXPECT_EQ(GLO.isFirebird(), c.firebird) << '"' << c.motor << '"';
  }
}

// The request protocol and the transaction's error flag belong to one thread;
// the working context is shared by all.
TEST(GlobalsTest, RequestAndTransactionErrorArePerThreadContextIsShared) {
  GlobalRequest = SelectRecord;
  GLO.TRANSERRORCODE = 1;
  GLO.TRANSERROR = "fallo";
  GLO.Id_Sucursal = 7;
  int otherRequest = -1;
  int otherCode = -1;
  std::string otherError = "?";
  std::thread other([&] {
    otherRequest = GlobalRequest;
    otherCode = GLO.TRANSERRORCODE;
    otherError = GLO.TRANSERROR.get();
    GLO.Id_Sucursal = 9;
    GlobalRequest = InsertRecord;
  });
  other.join();
  EXPECT_EQ(otherRequest, 0);
  EXPECT_EQ(otherCode, 0);
  EXPECT_EQ(otherError, "");
  EXPECT_EQ(GlobalRequest, SelectRecord);
  EXPECT_EQ(GLO.get("GLO:TRANSERROR").toText(), "fallo");
  EXPECT_EQ(GLO.Id_Sucursal.get(), 9);
  GlobalRequest = 0;
  GLO.TRANSERRORCODE = 0;
  GLO.TRANSERROR = "";
}

// A filter names the globals as the system writes them and reads their value
// at each evaluation.
TEST(GlobalsTest, FiltersReadGlobalsByName) {
  runtime::BindingFrame frame;
  frame.addResolver(std::make_shared<GlobalsNameResolver>());
  GLO.Id_Sucursal = 3;
  EXPECT_TRUE(runtime::Expression::evaluate("GLO:Id_Sucursal = 3").value.isTrue());
  GLO.Id_Sucursal = 4;
  EXPECT_FALSE(runtime::Expression::evaluate("GLO:Id_Sucursal = 3").value.isTrue());
}

}  // namespace
}  // namespace kantova::data
