#include <gtest/gtest.h>

#include <string>

#include "frame/services/Translation.h"
#include "frame/services/XParamClass.h"
#include "frame/services/tests/FrameTestSupport.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "dictionary/frame/XParametrosRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::frame {
namespace {

// The parameters of each test: an empty table and list, then its own.
class XParamTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { testing::prepareDatabase(); }
  void SetUp() override {
    testing::execute("DELETE FROM XPARAMETROS");
    XPARAM.clear();
    XPARAM.setInteractive(false);
    XPARAM.setDataSet(1);
  }

  // Adds a parameter through the object, as the creation window does.
  void add(const char* name, const char* type, const runtime::Value& value) {
    ASSERT_EQ(XPARAM.Insert(name, type, "descripcion", value), 0) << name;
  }
};

TEST_F(XParamTest, EachTypeIsReadBackAfterALoad) {
  const runtime::Long day = runtime::dateFromYmd(2024, 2, 29);
  const runtime::Long time = runtime::timeFromHms(8, 30, 15);
  add("Texto", "STRING", "ABC");
  add("Entero", "INTEGER", runtime::Value("-12.9"));
  add("Dia", "DATE", runtime::Value(static_cast<long long>(day)));
  add("Hora", "TIME", runtime::Value(static_cast<long long>(time)));
  add("Importe", "DECIMAL", runtime::Value(runtime::Decimal::fromText("1234.56789")));
  add("Nota", "MEMO", "renglon");
  add("Carpeta", "folder", "ignorado");
  XPARAM.clear();
  ASSERT_EQ(XPARAM.Load(), 0);
  EXPECT_EQ(XPARAM.count(), 7u);

  testing::RecordingDriverScope driver;
  EXPECT_EQ(XPARAM.Get("Texto").toText(), "ABC" + std::string(37, ' '));
  EXPECT_EQ(XPARAM.Get("Entero").toInt64(), -12) << "truncated toward zero";
  EXPECT_EQ(XPARAM.Get("Dia").toLong(), day);
  EXPECT_EQ(XPARAM.Get("Hora").toLong(), time);
  EXPECT_EQ(XPARAM.Get("Importe").toDecimal(), runtime::Decimal::fromText("1234.5679"));
  EXPECT_EQ(XPARAM.Get("Nota").toText(), runtime::pad("renglon", 5000));
  EXPECT_EQ(XPARAM.Get("Carpeta").toText(), "");
  EXPECT_TRUE(driver.driver().messages().empty());
  // The row keeps the name as entered.
  EXPECT_EQ(testing::scalar("SELECT IdParametro FROM XPARAMETROS WHERE ValorString = 'ABC'"), "Texto");
}

TEST_F(XParamTest, NamesMatchWithoutCaseOrTrailingBlanks) {
  add("LockTimeOut", "INTEGER", 15);
  testing::RecordingDriverScope driver;
  for (const char* name : {"LockTimeOut", "LOCKTIMEOUT", "locktimeout   "})
    EXPECT_EQ(XPARAM.Get(name).toInt64(), 15) << name;
  EXPECT_TRUE(driver.driver().messages().empty());
}

TEST_F(XParamTest, MissingParameterIsReportedWithTheCount) {
  add("Uno", "INTEGER", 1);
  add("Dos", "INTEGER", 2);
  testing::RecordingDriverScope driver;
  runtime::Value value = XPARAM.Get("noEsta ");
  EXPECT_EQ(value.toText(), "");
  EXPECT_EQ(value.toInt64(), 0);
  auto messages = driver.driver().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "ERROR! - Mirel_Parametros");
  EXPECT_EQ(messages[0].icon, runtime::MessageIcon::Error);
  EXPECT_EQ(messages[0].text,
            "Ocurrio un error al recuperar el parametro.|El parametro NOESTA no se ha podido encontrar en la "
            "base.||Error: (30) Entry Not Found.||Cantidad de Parametros: 2");
}

TEST_F(XParamTest, InteractiveMissingParameterAnsweredNo) {
  XPARAM.setInteractive(true);
  testing::RecordingDriverScope driver;
  driver.driver().queueAnswer(1);  // The error box.
  driver.driver().queueAnswer(2);  // "&No".
  EXPECT_EQ(XPARAM.Get("Falta").toText(), "");
  auto messages = driver.driver().messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text,
            "Ocurrio un error al recuperar el parametro.|El parametro Falta no se ha podido encontrar en la "
            "base.||Error: (30) Entry Not Found.");
  EXPECT_EQ(messages[1].title, "xParametros Interactivo");
  EXPECT_EQ(messages[1].text, "Quiere agregar este parametro?|Parametro:Falta");
  EXPECT_EQ(messages[1].icon, runtime::MessageIcon::Question);
  EXPECT_EQ(XPARAM.count(), 0u);
}

TEST_F(XParamTest, InteractiveMissingParameterCreatedInTheWindow) {
  XPARAM.setInteractive(true);
  runtime::ScriptedUser user;
  std::string result;
  user.call([&result] { result = XPARAM.Get("Api_Url").toText(); });
  user.answer("OK");
  user.answer("&Si");
  runtime::WindowSnapshot window = user.waitWindow("Actualizar la Tabla xParametros");
  EXPECT_EQ(window.name, "P52$ASKWINDOW");
  EXPECT_EQ(user.value("?Loc:IdParametro"), "Api_Url");
  EXPECT_EQ(user.value("?Loc:TipoDato"), "STRING");
  user.type("?Loc:Descripcion", "Direccion del servicio");
  user.type("?Loc:ValorString", "https://api.example");
  user.press("F2-Aceptar");
  user.waitReturn();
  EXPECT_EQ(runtime::clip(result), "https://api.example");
  EXPECT_EQ(testing::scalar("SELECT ValorString FROM XPARAMETROS WHERE IdParametro = 'Api_Url'"),
            "https://api.example");
  EXPECT_EQ(testing::scalar("SELECT SetDatos FROM XPARAMETROS WHERE IdParametro = 'Api_Url'"), "1");
  ASSERT_TRUE(XPARAM.find("API_URL"));
}

TEST_F(XParamTest, ChangingTheTypeKeepsOnlyItsValue) {
  XPARAM.setInteractive(true);
  runtime::ScriptedUser user;
  long long result = 0;
  user.call([&result] { result = XPARAM.Get("Reintentos").toInt64(); });
  user.answer("OK");
  user.answer("&Si");
  user.waitWindow("Actualizar la Tabla xParametros");
  user.type("?Loc:ValorString", "texto");
  user.row(2, "?Loc:TipoDato");
  EXPECT_EQ(user.value("?Loc:TipoDato"), "INTEGER");
  EXPECT_EQ(user.value("?Loc:ValorString"), "");
  user.type("?Loc:ValorInteger", "3");
  user.press("F2-Aceptar");
  user.waitReturn();
  EXPECT_EQ(result, 3);
  EXPECT_EQ(testing::scalar("SELECT TipoDato FROM XPARAMETROS WHERE IdParametro = 'Reintentos'"), "INTEGER");
}

TEST_F(XParamTest, CancelledCreationGivesTheEmptyText) {
  XPARAM.setInteractive(true);
  runtime::ScriptedUser user;
  std::string result = "x";
  user.call([&result] { result = XPARAM.Get("Nada").toText(); });
  user.answer("OK");
  user.answer("&Si");
  user.waitWindow("Actualizar la Tabla xParametros");
  user.press("F10-Cancelar");
  user.waitReturn();
  EXPECT_EQ(result, "");
  EXPECT_EQ(testing::scalar("SELECT COUNT(*) FROM XPARAMETROS"), "0");
}

TEST_F(XParamTest, InsertRefusesAnExistingNameAndAnUnknownType) {
  add("Idioma", "INTEGER", 2);
  testing::RecordingDriverScope driver;
  EXPECT_EQ(XPARAM.Insert("IDIOMA", "INTEGER", "otra", 3), 3);
  EXPECT_FALSE(data::FileManager::of(XPARAMETROS).isOpen());
  EXPECT_EQ(XPARAM.Insert("Raro", "BOOLEAN", "tipo raro", 1), 3);
  EXPECT_FALSE(data::FileManager::of(XPARAMETROS).isOpen());
  auto messages = driver.driver().messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].title, "ERROR! - Mirel_Parametros (2)");
  EXPECT_EQ(messages[0].text, "Ocurrio un error al insertar el registro de parametros.||Error: Registro ya existe.(2)");
  EXPECT_EQ(messages[1].text,
            "Ocurrio un error al interpretar el tipo de dato.||Error: Tipo de dato no reconocido.Tipo de dato:BOOLEAN");
  EXPECT_EQ(XPARAM.count(), 1u);
  EXPECT_EQ(testing::scalar("SELECT COUNT(*) FROM XPARAMETROS"), "1");
}

// A row the table refuses leaves no entry that would read as a stored
// parameter until the next start.
TEST_F(XParamTest, RefusedRowLeavesNoEntryBehind) {
  testing::execute("INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato) VALUES (1, 'Oculto', 'STRING')");
  testing::RecordingDriverScope driver;
  EXPECT_EQ(XPARAM.Insert("Oculto", "STRING", "no cargado", "x"), 3);
  EXPECT_FALSE(XPARAM.find("Oculto"));
  auto messages = driver.driver().messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text.rfind("Ocurrio un error al actualizar el registro de parametros.NO SE PUDO "
                                       "REALIZAR EL ADD DE PARAMETROS||Error: (40) ",
                                       0),
            0u)
      << messages.back().text;
}

TEST_F(XParamTest, UnknownStoredTypeIsReportedAndGivesTheEmptyText) {
  testing::execute("INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato) VALUES (1, 'Viejo', 'BLOB')");
  ASSERT_EQ(XPARAM.Load(), 0);
  testing::RecordingDriverScope driver;
  EXPECT_EQ(XPARAM.Get("Viejo").toText(), "");
  auto messages = driver.driver().messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Ocurrio un error al interpretar el tipo de dato.||Error: Tipo de dato desconocido.");
  EXPECT_EQ(messages[1].text, "XPARAMS : ERROR SERIO TIPO DE DATO NO RECONOCIDO = BLOB");
}

TEST_F(XParamTest, LoadReadsOnlyTheObjectsDataSet) {
  testing::execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato, ValorInteger) VALUES (1, 'Propio', 'INTEGER', 7)");
  testing::execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato, ValorInteger) VALUES (2, 'Ajeno', 'INTEGER', 8)");
  ASSERT_EQ(XPARAM.Load(), 0);
  EXPECT_EQ(XPARAM.count(), 1u);
  EXPECT_TRUE(XPARAM.find("PROPIO"));
}

// The list is read whole however long the table is: past the rows a load
// reads at once, and with other data sets' rows before and after its own.
TEST_F(XParamTest, LoadReadsALongTableWhole) {
  db::ThreadConnection::get().execute(
      "INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato, ValorInteger) "
      "WITH RECURSIVE D AS (SELECT 0 AS N FROM RDB$DATABASE UNION ALL SELECT N + 1 FROM D WHERE N < 9), "
      "I AS (SELECT A.N * 1000 + B.N * 100 + C.N * 10 + E.N AS N FROM D A CROSS JOIN D B CROSS JOIN D C CROSS JOIN D E) "
      "SELECT IIF(N < 30, 0, IIF(N < 2080, 1, 2)), 'P' || LPAD(N, 5, '0'), 'INTEGER', N FROM I WHERE N < 2110",
      {}, {.native = true});
  ASSERT_EQ(XPARAM.Load(), 0);
  EXPECT_EQ(XPARAM.count(), 2050u);
  EXPECT_FALSE(XPARAM.find("P00029"));
  EXPECT_EQ(XPARAM.Get("P00030").toLong(), 30);
  EXPECT_EQ(XPARAM.Get("P02079").toLong(), 2079);
  EXPECT_FALSE(XPARAM.find("P02080"));
}

// The list notices a change of the table made by anyone (here a statement of
// its own, as an administrator's tool would send it) and reads it again; with
// no change it stays as it is.
TEST_F(XParamTest, RefreshReadsTheTableAgainOnlyAfterAChange) {
  add("LockTimeOut", "INTEGER", 10);
  ASSERT_EQ(XPARAM.Load(), 0);
  XPARAM.refresh();
  EXPECT_EQ(XPARAM.Get("LockTimeOut").toLong(), 10);

  testing::execute("UPDATE XPARAMETROS SET ValorInteger = 25 WHERE IdParametro = 'LockTimeOut'");
  testing::execute("INSERT INTO XPARAMETROS (SetDatos, IdParametro, TipoDato, ValorString) "
                   "VALUES (1, 'Nuevo', 'STRING', 'abc')");
  XPARAM.refresh();
  EXPECT_EQ(XPARAM.Get("LockTimeOut").toLong(), 25);
  EXPECT_EQ(runtime::clip(XPARAM.Get("Nuevo").toText()), "abc");

  testing::execute("DELETE FROM XPARAMETROS WHERE IdParametro = 'Nuevo'");
  XPARAM.refresh();
  EXPECT_FALSE(XPARAM.find("Nuevo"));
}

class TranslationTest : public XParamTest {
protected:
  void SetUp() override {
    XParamTest::SetUp();
    testing::execute("DELETE FROM TAB_IDIOMAS_TRAD");
    testing::execute("INSERT INTO TAB_IDIOMAS_TRAD VALUES (1, 'Cliente', 'Client')");
    testing::execute("INSERT INTO TAB_IDIOMAS_TRAD VALUES (2, 'Cliente   ', 'Cliente (pt)  ')");
    testing::execute("INSERT INTO TAB_IDIOMAS_TRAD VALUES (2, 'Elegir', 'Escolher')");
    testing::execute("INSERT INTO TAB_IDIOMAS_TRAD VALUES (3, 'Elegir', 'Choisir')");
    classlib::AppTranslator().Init();
    resetTranslationLoad();
    data::GLO.ID_IDIOMA = 0;
  }
  void TearDown() override {
    classlib::AppTranslator().Init();
    resetTranslationLoad();
  }
};

TEST_F(TranslationTest, LoadsTheChosenLanguageOnce) {
  add("Idioma", "INTEGER", 2);
  Translation_Load();
  EXPECT_EQ(data::GLO.ID_IDIOMA.get(), 2);
  classlib::TranslatorClass& translator = classlib::AppTranslator();
  EXPECT_EQ(translator.translationCount(), 2u);
  EXPECT_EQ(translator.TranslateString("Cliente"), "Cliente (pt)");
  EXPECT_EQ(translator.TranslateString("Elegir"), "Escolher");

  // A later change of the language waits for the next process.
  testing::execute("UPDATE XPARAMETROS SET ValorInteger = 3 WHERE IdParametro = 'Idioma'");
  XPARAM.clear();
  ASSERT_EQ(XPARAM.Load(), 0);
  Translation_Load();
  EXPECT_EQ(data::GLO.ID_IDIOMA.get(), 2);
  EXPECT_EQ(translator.TranslateString("Elegir"), "Escolher");
}

// Screen texts of up to 300 characters are kept whole, and two that agree in
// their first 255 characters keep translations of their own.
TEST_F(TranslationTest, LongScreenTextsKeepTheirOwnTranslations) {
  const std::string head(255, 'x');
  const std::string first = head + std::string(45, 'a');
  const std::string second = head + "b";
  testing::execute("INSERT INTO TAB_IDIOMAS_TRAD VALUES (2, '" + first + "', 'Primero')");
  testing::execute("INSERT INTO TAB_IDIOMAS_TRAD VALUES (2, '" + second + "', 'Segundo')");
  add("Idioma", "INTEGER", 2);
  Translation_Load();
  classlib::TranslatorClass& translator = classlib::AppTranslator();
  EXPECT_EQ(translator.translationCount(), 4u);
  EXPECT_EQ(translator.TranslateString(first), "Primero");
  EXPECT_EQ(translator.TranslateString(second), "Segundo");
}

TEST_F(TranslationTest, LanguageZeroReadsNoRow) {
  add("Idioma", "STRING", "0");
  Translation_Load();
  EXPECT_EQ(data::GLO.ID_IDIOMA.get(), 0);
  EXPECT_EQ(classlib::AppTranslator().translationCount(), 0u);
}

}  // namespace
}  // namespace kantova::frame
