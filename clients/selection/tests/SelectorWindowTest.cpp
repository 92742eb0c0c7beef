#include <atomic>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "clients/pickers/Clientes_Promotores_Elegir.h"
#include "clients/selection/tests/SelectionTestDatabase.h"
#include "clients/selection/Clientes_Seleccionador.h"
#include "clients/selection/Clientes_Seleccionador_TagFile.h"
#include "clients/selection/SelectorSettings.h"
#include "clients/selection/SelectorValues.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos_ElegirFiltrado.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerExport.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::clients {
namespace {

using db::SqlValue;

constexpr const char* kSelectorWindowTestCaption = "Seleccionador de Clientes y Contratos";
constexpr const char* kSelectorWindowTestMemory = "Clientes:Seleccionador";

class SelectorWindowTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    data::Security.setUser(1, "Administrador");
    data::GLO.Id_Unid_Negocio = "";
    ASSERT_EQ(frame::XPARAM.Insert("Vend_Filtrar_Cli", "INTEGER", "prueba", runtime::Value("0")), 0);
    data::NEWTAG_PTRM(400);
    data::NEWTAG_PTRM(700);
    selectionConnection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
    selectionConnection().execute("DELETE FROM SEG_USUARIOS_VAR");
    selectionConnection().execute("DELETE FROM SEG_USUARIOS_VAR_PRESET");
  }

  void TearDown() override {
    for (const std::string& definition : cleanup_)
      selectionConnection().executeDefinition(definition);
    data::Security.setUser(-1, "");
  }

  void open(void (*procedure)()) {
    callWith(0, procedure);
    user_.waitWindow(kSelectorWindowTestCaption);
  }

  void close() {
    user_.press("?CLOSE");
    response();
  }

  /// Presses a marking button and gives the message it ends with, answered.
  runtime::MessageRequest press(const char* button) {
    user_.press(button);
    const runtime::MessageRequest shown = user_.message();
    user_.answer("&Aceptar");
    return shown;
  }

  bool enabled(const char* use) {
    const runtime::WindowSnapshot window = user_.current();
    const runtime::ControlSnapshot* control = window.find(use);
    EXPECT_NE(control, nullptr) << use;
    return control && control->enabled;
  }

  std::vector<std::string> cleanup_;
};

TEST_F(SelectorWindowTest, NothingIsSentWithoutAUsableCriterion) {
  open(Clientes_Seleccionador);
  data::SETTAG_PTRM(400, 15);
  // No box at all, then only a box whose dates are missing: the condition
  // would be empty and the statement would end in "where".
  for (bool datesBox : {false, true}) {
    SCOPED_TRACE(datesBox);
    if (datesBox)
      user_.check("?LOC:FILTRAR_FECHA", true);
    const runtime::MessageRequest shown = press("?MARCAR");
    EXPECT_EQ(shown.text, "Debe tildar por que campo quiere marcar.");
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.icon, runtime::MessageIcon::Exclamation);
  }
  EXPECT_EQ(data::CNTTAG_PTRM(400), 1);
  close();
}

TEST_F(SelectorWindowTest, MarkingAndUnmarkingCountTheSetOfTheMode) {
  const long long active = selectionRowCount("SELECT COUNT(*) FROM CLIENTES WHERE Activo = 1");
  const long long contracts = selectionRowCount(
      "SELECT COUNT(*) FROM CONTRATOS o JOIN CLIENTES c ON c.Id_Cliente = o.Id_Cliente WHERE c.Activo = 1");
  ASSERT_GT(active, 0);
  ASSERT_GT(contracts, 0);
  open(Clientes_Seleccionador);
  user_.check("?LOC:MARCAR_ACT", true);
  user_.press("?LOC:ACTIVOS:RADIO2");
  struct Step {
    const char* mode;
    const char* button;
    std::string text;
    std::string title;
  };
  const Step steps[] = {
      {"?LOC:TIPO:RADIO1", "?MARCAR", "Cantidad total de registros marcados: " + std::to_string(active) + " .",
       "Resultado de la Marcación"},
      {"?LOC:TIPO:RADIO2", "?MARCAR", "Cantidad total de registros marcados: " + std::to_string(contracts) + " .",
       "Resultado de la Marcación"},
      {"?LOC:TIPO:RADIO1", "?DSMARCAR", "Total de registros que permaneces marcados:  0 .",
       "Resultado de la Desmarcación"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    user_.press(step.mode);
    const runtime::MessageRequest shown = press(step.button);
    EXPECT_EQ(shown.text, step.text);
    EXPECT_EQ(shown.title, step.title);
  }
  // Unmarking the clients left the contracts marked.
  EXPECT_EQ(data::CNTTAG_PTRM(700), contracts);
  EXPECT_EQ(data::CNTTAG_PTRM(400), 0);
  close();
}

TEST_F(SelectorWindowTest, TheTagFileSelectorMarksClientsInTheTagFile) {
  const long long active = selectionRowCount("SELECT COUNT(*) FROM CLIENTES WHERE Activo = 1");
  data::SETTAG_PTRM(400, 15);
  open(Clientes_Seleccionador_TagFile);
  // The count at opening is the tag file's, not the memory's.
  EXPECT_EQ(user_.value("?LOC:CANT"), "0");
  EXPECT_EQ(user_.current().find("?BUTTON1"), nullptr);
  user_.check("?LOC:MARCAR_ACT", true);
  user_.press("?LOC:ACTIVOS:RADIO2");
  user_.press("?LOC:TIPO:RADIO1");
  EXPECT_EQ(press("?MARCAR").text, "Cantidad total de registros marcados: " + std::to_string(active) + " .");
  EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400"), active);
  EXPECT_EQ(selectionRowCount(
                "SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400 AND TRIM(TEXTO) <> CAST(PUNTERO AS VARCHAR(20))"),
            0);
  EXPECT_EQ(data::CNTTAG_PTRM(400), 1);
  close();
}

// The refusal is told in the system's words, naming the client; the
// trigger's own words go to the trace.
TEST_F(SelectorWindowTest, ARefusedTagFileWriteUndoesThePress) {
  const db::SqlCell second = selectionConnection().queryValue(
      "SELECT MAX(Id_Cliente) FROM CLIENTES WHERE Activo = 1");
  ASSERT_TRUE(second);
  selectionConnection().executeDefinition("CREATE EXCEPTION SELECTOR_RECHAZO 'Marca rechazada'");
  selectionConnection().executeDefinition(
      "CREATE TRIGGER SELECTOR_RECHAZO FOR TAGFILE_ BEFORE INSERT AS BEGIN IF (NEW.PUNTERO = " + *second +
      ") THEN EXCEPTION SELECTOR_RECHAZO; END");
  cleanup_ = {"DROP TRIGGER SELECTOR_RECHAZO", "DROP EXCEPTION SELECTOR_RECHAZO"};
  open(Clientes_Seleccionador_TagFile);
  user_.check("?LOC:MARCAR_ACT", true);
  user_.press("?LOC:ACTIVOS:RADIO2");
  const runtime::MessageRequest shown = press("?MARCAR");
  EXPECT_EQ(shown.title, "Error");
  EXPECT_EQ(shown.text, "No se pudo grabar la marca del cliente " + *second +
                            ".|La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400"), 0);
  EXPECT_EQ(user_.value("?LOC:CANT"), "0");
  close();
}

TEST_F(SelectorWindowTest, ARefusedStatementIsShownAndTheCountStays) {
  data::SETTAG_PTRM(400, 15);
  open(Clientes_Seleccionador);
  EXPECT_EQ(user_.value("?LOC:CANT"), "1");
  // A group code longer than the contracts' column is refused by the engine.
  user_.tab(2);
  user_.check("?LOC:PORGRUPO", true);
  user_.type("?LOC:GRUPO", "GRUPO-MUY-LARGO-1234");
  const runtime::MessageRequest shown = press("?MARCAR");
  EXPECT_EQ(shown.title, "Error");
  EXPECT_NE(shown.text, "Debe tildar por que campo quiere marcar.");
  EXPECT_FALSE(shown.text.empty());
  EXPECT_EQ(user_.value("?LOC:CANT"), "1");
  close();
}

TEST_F(SelectorWindowTest, SettingsComeBackAtTheNextOpening) {
  open(Clientes_Seleccionador);
  user_.check("?LOC:EMAIL", true);
  user_.check("?LOC:FILTRAR_FECHA", true);
  user_.type("?LOC:FECHADESDE", "15/03/2024");
  user_.tab(2);
  user_.check("?LOC:CONTRATOSVENCIDOS", true);
  // The overdue date is the to-date of the contracts to fall due.
  user_.type("?CONT:FECHA_HASTA_D:2", "20/04/2024");
  user_.press("?LOC:TIPO:RADIO2");
  const std::string from = user_.value("?LOC:FECHADESDE");
  const std::string due = user_.value("?CONT:FECHA_HASTA_D:2");
  close();
  EXPECT_EQ(
      selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Procedimiento = 'Clientes:Seleccionador' AND "
                        "Id_Preset = 0"),
      64);
  open(Clientes_Seleccionador);
  user_.tab(2);
  EXPECT_EQ(user_.value("?LOC:EMAIL"), "1");
  EXPECT_EQ(user_.value("?LOC:FECHADESDE"), from);
  EXPECT_EQ(user_.value("?CONT:FECHA_HASTA_D"), due);
  EXPECT_EQ(user_.value("?LOC:TIPO"), "O");
  // Not saved: the app box starts unticked.
  EXPECT_EQ(user_.value("?LOC:APP"), "0");
  close();
  // Each selector keeps its own values.
  EXPECT_EQ(
      selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Procedimiento = 'Clientes:Seleccionador_TagFile' "
                        "AND Valor = '1'"),
      0);
}

TEST_F(SelectorWindowTest, TheNoContractsRuleRunsBeforeTheContractTypeRule) {
  SelectorValues stored;
  stored.set("Loc:ConContrato", 1);
  stored.set("Loc:Marcar_Tipo_Contrato", 1);
  ASSERT_EQ(SelectorSettings::store(kSelectorWindowTestMemory, 0, stored), "");
  open(Clientes_Seleccionador);
  user_.tab(2);
  EXPECT_TRUE(enabled("?LOC:ID_TIPO_CONTRATO"));
  EXPECT_FALSE(enabled("?LOC:GRUPO"));
  EXPECT_FALSE(enabled("?LOC:CONTRATOSAVENCER"));
  user_.check("?LOC:CONCONTRATO", false);
  // Unticking enables the contract criteria whatever their own boxes say.
  EXPECT_TRUE(enabled("?LOC:GRUPO"));
  EXPECT_TRUE(enabled("?LOC:PORSUBGRUPO"));
  // Ticking the fall-due box enables its to-date but never its from-date.
  user_.check("?LOC:CONTRATOSAVENCER", true);
  EXPECT_TRUE(enabled("?CONT:FECHA_HASTA_D"));
  EXPECT_FALSE(enabled("?CONT:FECHA_DESDE_D"));
  close();
}

TEST_F(SelectorWindowTest, PresetsAreAddedLoadedOverwrittenAndDeleted) {
  open(Clientes_Seleccionador_TagFile);
  user_.check("?LOC:EMAIL", true);
  user_.tab(4);
  EXPECT_EQ(user_.rows("?LOC:QVP:PRESET_"), 1);
  EXPECT_EQ(user_.cell(1, 1, "?LOC:QVP:PRESET_"), "* Seteo por Defecto *");
  // Add: the current values under a new name, listed at the end.
  user_.press("?PRESETADD");
  user_.waitWindow("Guardar Seteos de Variables");
  user_.type("?SUVP:DESCRIPCION", "Con correo");
  user_.press("&Aceptar");
  user_.waitWindow(kSelectorWindowTestCaption);
  ASSERT_EQ(user_.rows("?LOC:QVP:PRESET_"), 2);
  EXPECT_EQ(user_.cell(2, 1, "?LOC:QVP:PRESET_"), "Con correo");
  EXPECT_EQ(selectionRowCount(
                "SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Procedimiento = 'Clientes:Seleccionador_TagFile' AND "
                "Id_Preset = 1"),
            64);
  // Load: the preset's values come back over the screen's.
  user_.tab(1);
  user_.check("?LOC:EMAIL", false);
  user_.tab(4);
  user_.row(2, "?LOC:QVP:PRESET_");
  EXPECT_EQ(user_.value("?LOC:EMAIL"), "1");
  // Overwrite: the question, then the screen's values under the number.
  user_.tab(1);
  user_.check("?LOC:SMS", true);
  user_.tab(4);
  user_.press("?PRESETCHANGE");
  const runtime::MessageRequest change = user_.message();
  EXPECT_EQ(change.text, "¿Desea modificar el seteo seleccionado?");
  EXPECT_EQ(change.title, "Modificación de Seteo");
  user_.answer("&Sí");
  EXPECT_EQ(
      selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Id_Preset = 1 AND Nombre_Var = 'Loc:Sms' AND "
                        "Valor = '1'"),
      1);
  // Delete: the question, the rows and the entry go.
  user_.press("?PRESETDEL");
  const runtime::MessageRequest remove = user_.message();
  EXPECT_EQ(remove.text, "Desea eliminar el seteo seleccionado?");
  EXPECT_EQ(remove.title, "Eliminacion de Seteo");
  user_.answer("&Sí");
  EXPECT_EQ(user_.rows("?LOC:QVP:PRESET_"), 1);
  EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Id_Preset = 1"), 0);
  EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR_PRESET"), 0);
  close();
}

}  // namespace
}  // namespace kantova::clients

namespace kantova::clients {
namespace {

// A refused value leaves the stored preset as it was: none of the 64 rows
// is replaced.
TEST_F(SelectorWindowTest, ARefusedSettingLeavesThePresetWhole) {
  SelectorValues first;
  first.set("Loc:Email", 1);
  ASSERT_EQ(SelectorSettings::store(kSelectorWindowTestMemory, 3, first), "");
  selectionConnection().executeDefinition("CREATE EXCEPTION SELECTOR_VALOR 'Valor rechazado'");
  selectionConnection().executeDefinition(
      "CREATE TRIGGER SELECTOR_VALOR FOR SEG_USUARIOS_VAR BEFORE INSERT AS BEGIN IF (NEW.NOMBRE_VAR = 'Loc:Mes') "
      "THEN EXCEPTION SELECTOR_VALOR; END");
  cleanup_ = {"DROP TRIGGER SELECTOR_VALOR", "DROP EXCEPTION SELECTOR_VALOR"};
  SelectorValues second;
  second.set("Loc:Sms", 1);
  // Refused in the system's words; the trigger's go to the trace.
  EXPECT_EQ(SelectorSettings::store(kSelectorWindowTestMemory, 3, second),
            "No se pudieron guardar los valores del seleccionador.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Id_Preset = 3"), 64);
  EXPECT_EQ(
      selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Id_Preset = 3 AND Nombre_Var = 'Loc:Email' AND "
                        "Valor = '1'"),
      1);
}

// The product criterion runs once per tagged product; without one there is
// no run and the count shown is the current one.
TEST_F(SelectorWindowTest, TheProductCriterionRunsOncePerTaggedProduct) {
  const long long active = selectionRowCount("SELECT COUNT(*) FROM CLIENTES WHERE Activo = 1");
  data::NEWTAG_POSM(90);
  open(Clientes_Seleccionador);
  user_.check("?LOC:MARCAR_ACT", true);
  user_.press("?LOC:ACTIVOS:RADIO2");
  user_.tab(3);
  user_.check("?LOC:FILTRARPROD", true);
  user_.type("?LOC:MES", "05/2024");
  EXPECT_EQ(press("?MARCAR").text, "Cantidad total de registros marcados: 0 .");
  // Nothing was billed in the test database: every active client lacks
  // the product's sale.
  data::SETTAG_POSM(90, "P1");
  data::SETTAG_POSM(90, "P2");
  EXPECT_EQ(press("?MARCAR").text, "Cantidad total de registros marcados: " + std::to_string(active) + " .");
  data::NEWTAG_POSM(90);
  close();
}

}  // namespace
}  // namespace kantova::clients

namespace kantova::clients {
namespace {

// A new preset whose values are refused leaves no preset row behind.
TEST_F(SelectorWindowTest, ARefusedNewPresetLeavesNoPreset) {
  selectionConnection().executeDefinition("CREATE EXCEPTION SELECTOR_PRESET 'Valor rechazado'");
  selectionConnection().executeDefinition(
      "CREATE TRIGGER SELECTOR_PRESET FOR SEG_USUARIOS_VAR BEFORE INSERT AS BEGIN IF (NEW.NOMBRE_VAR = 'Loc:Mes' AND "
      "NEW.ID_PRESET > 0) THEN EXCEPTION SELECTOR_PRESET; END");
  cleanup_ = {"DROP TRIGGER SELECTOR_PRESET", "DROP EXCEPTION SELECTOR_PRESET"};
  open(Clientes_Seleccionador);
  user_.tab(4);
  user_.press("?PRESETADD");
  user_.waitWindow("Guardar Seteos de Variables");
  user_.type("?SUVP:DESCRIPCION", "Rechazado");
  user_.press("&Aceptar");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.title, "Error");
  EXPECT_EQ(shown.text,
            "No se pudieron guardar los valores del seleccionador.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  user_.answer("&Aceptar");
  user_.waitWindow(kSelectorWindowTestCaption);
  EXPECT_EQ(user_.rows("?LOC:QVP:PRESET_"), 1);
  EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR_PRESET"), 0);
  EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM SEG_USUARIOS_VAR WHERE Id_Preset > 0"), 0);
  close();
}

}  // namespace
}  // namespace kantova::clients

namespace kantova::clients {
namespace {

// A range button starts from the range used last in the program, and the
// row takes the dialog's range.
TEST_F(SelectorWindowTest, ARangeButtonStartsFromTheProgramsRange) {
  data::GLO.FECHA_DESDE = runtime::dateFromYmd(2024, 2, 1);
  data::GLO.FECHA_HASTA = runtime::dateFromYmd(2024, 2, 29);
  open(Clientes_Seleccionador);
  user_.check("?LOC:FILTRAR_FECHA", true);
  user_.type("?LOC:FECHADESDE", "01/01/2020");
  const std::string own = user_.value("?LOC:FECHADESDE");
  user_.press("?RANGODEFECHAS");
  user_.waitWindow("Rango de Fechas");
  const std::string shown = user_.value("?GLO:FECHA_DESDE");
  EXPECT_NE(shown, own);
  user_.press("&Aceptar");
  user_.waitWindow(kSelectorWindowTestCaption);
  EXPECT_EQ(user_.value("?LOC:FECHADESDE"), shown);
  close();
  data::GLO.FECHA_DESDE = 0;
  data::GLO.FECHA_HASTA = 0;
}

}  // namespace
}  // namespace kantova::clients

namespace kantova::clients {
namespace {

// Closing a selector answers as a picker does: a cancel when it was opened
// to choose, a completion otherwise.
TEST_F(SelectorWindowTest, ClosingAnswersByTheCallersRequest) {
  struct Case {
    void (*procedure)();
    runtime::Byte request;
    runtime::Byte response;
  };
  const Case cases[] = {
      {Clientes_Seleccionador, 0, data::RequestCompleted},
      {Clientes_Seleccionador, data::SelectRecord, data::RequestCancelled},
      {Clientes_Seleccionador_TagFile, data::SelectRecord, data::RequestCancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    callWith(c.request, c.procedure);
    user_.waitWindow(kSelectorWindowTestCaption);
    user_.press("?CLOSE");
    EXPECT_EQ(response(), c.response);
  }
}

// A code found by its lookup shows its table's description beside it, a
// code as long as its key's field included; the picker stays closed.
TEST_F(SelectorWindowTest, AFoundCodeShowsItsDescription) {
  struct Case {
    int tab;
    const char* box;
    const char* entry;
    const char* code;
    const char* description;  // the display beside the entry
    const char* shown;
  };
  selectionConnection().execute(
      "INSERT INTO VENDEDORES (ID_VENDEDOR, DESCRIPCION, ACTIVO) VALUES ('SEL-V1', 'Cobradora Paz', 1)");
  selectionConnection().execute("INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion, Activo) "
                       "VALUES ('TARJETA-10', 'Tarjeta de diez', 1)");
  selectionConnection().execute("INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion, Activo) "
                       "VALUES ('TARJETA-1', 'Tarjeta de nueve', 1)");
  const Case cases[] = {
      {1, "?LOC:MARCAR_COB_DESDE", "?LOC:COB_DESDE", "SEL-V1", "?VEN:DESCRIPCION", "Cobradora Paz"},
      {1, "?LOC:MARCAR_COB_HASTA", "?LOC:COB_HASTA", "SEL-V1", "?VEN2:DESCRIPCION", "Cobradora Paz"},
      // Ten characters fill the key: the whole code is looked up, not the
      // nine-character code it begins with.
      {1, "?LOC:FILTRAR_TARJETA", "?LOC:ID_TARJETA", "TARJETA-10", "?TAR:DESCRIPCION", "Tarjeta de diez"},
      {1, "?LOC:FILTRAR_TARJETA", "?LOC:ID_TARJETA", "TARJETA-1", "?TAR:DESCRIPCION", "Tarjeta de nueve"},
      {2, "?LOC:PORGRUPO", "?LOC:GRUPO", "NATINVIERN", "?CONTG:DESCRIPCION", "Natación Invierno"},
      {2, "?LOC:PORGRUPO", "?LOC:GRUPO", "NAT", "?CONTG:DESCRIPCION", "Natación"},
  };
  open(Clientes_Seleccionador);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    user_.tab(c.tab);
    user_.check(c.box, true);
    user_.type(c.entry, c.code);
    EXPECT_EQ(user_.current().caption, kSelectorWindowTestCaption);
    EXPECT_EQ(user_.value(c.entry), c.code);
    EXPECT_EQ(user_.value(c.description), c.shown);
  }
  close();
  selectionConnection().execute("DELETE FROM VENDEDORES WHERE ID_VENDEDOR = 'SEL-V1'");
  selectionConnection().execute("DELETE FROM VALORES_TARJETAS_CRED WHERE Id_Tarjeta IN ('TARJETA-10', 'TARJETA-1')");
}

// How many times the promoter picker opened, through the real picker.
std::atomic<int> promoterPickerOpened{0};

void countedPromoterPicker(runtime::ExportTable& table) {
  promoterPickerOpened = 0;
  table.add("CLIENTES_PROMOTORES:ELEGIR@F", [](const runtime::ExportArgs&) {
    ++promoterPickerOpened;
    Clientes_Promotores_Elegir();
    return std::string();
  });
}

// Chooses the promoter `code` in the open promoter picker, or cancels it
// when the code is empty.
void choosePromoter(runtime::ScriptedUser& user, const std::string& code) {
  user.waitWindow("Clientes_Promotores:Elegir");
  if (code.empty()) {
    user.press("Cancelar");
    return;
  }
  int found = 0;
  for (int row = 1; row <= user.rows() && found == 0; ++row)
    if (user.cell(row, 1) == code) found = row;
  ASSERT_GT(found, 0) << code;
  user.row(found);
  user.press("&Elegir");
}

// The promoter entry is checked when it is accepted, as every code entry of
// the selector is: an unknown code opens the promoter picker, whose choice
// replaces it and whose cancel leaves it for the person to mend (and the
// focus given back asks nothing again); a known code shows its description
// without a picker; an empty one asks nothing. The chosen promoter then
// marks the clients the table gives it.
TEST_F(SelectorWindowTest, ThePromoterEntryIsCheckedAsTheOtherCodeEntries) {
  runtime::ExportTable promoters;
  countedPromoterPicker(promoters);
  runtime::DynamicCall::setOwnTable(&promoters);
  const struct {
    const char* typed;
    const char* chosen;  // in the picker, by code; empty: cancelled; null: no picker
    const char* kept;
    const char* description;
  } cases[] = {
      {"ZZ", "", "ZZ", ""},
      {"ZZ", "B2", "B2", "Promotora Belén Sosa"},
      {"A1", nullptr, "A1", "Agente Alberto Ruiz"},
      {"", nullptr, "", ""},
      {"10", nullptr, "10", "Promoción Verano"},
  };
  open(Clientes_Seleccionador);
  user_.check("?LOC:FILTRA_PROMO", true);
  // Entering the empty entry opens the picker at once (the test below);
  // closed without a choice, the entry waits for a code.
  user_.caret("?LOC:ID_PROMOTOR", 1);
  choosePromoter(user_, "");
  user_.waitWindow(kSelectorWindowTestCaption);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " -> " + c.kept);
    const int before = promoterPickerOpened;
    user_.type("?LOC:ID_PROMOTOR", c.typed);
    if (c.chosen) choosePromoter(user_, c.chosen);
    const runtime::WindowSnapshot shown = user_.waitWindow(kSelectorWindowTestCaption);
    EXPECT_EQ(promoterPickerOpened - before, c.chosen ? 1 : 0);
    EXPECT_EQ(user_.value("?LOC:ID_PROMOTOR"), c.kept);
    if (*c.description) {
      EXPECT_EQ(user_.value("?CLIPR:DESCRIPCION"), c.description);
    }
    // A cancelled picker hands the entry back to the person.
    if (c.chosen && !*c.chosen) {
      EXPECT_EQ(shown.focus, shown.find("?LOC:ID_PROMOTOR")->number);
    }
  }
  const long long promoted = selectionRowCount("SELECT COUNT(*) FROM CLIENTES WHERE Id_Promotor = '10'");
  ASSERT_GT(promoted, 0);
  const runtime::MessageRequest marked = press("?MARCAR");
  EXPECT_EQ(marked.text, "Cantidad total de registros marcados: " + std::to_string(promoted) + " .");
  EXPECT_EQ(data::CNTTAG_PTRM(400), promoted);
  close();
  runtime::DynamicCall::setOwnTable(nullptr);
}

// The promoter entry is checked as it gets the focus too: entering it empty
// or holding a code the table lacks opens the promoter picker at once, whose
// choice becomes the code; entering it with a known code asks nothing. The
// promoter chosen so marks its clients.
TEST_F(SelectorWindowTest, EnteringThePromoterEntryOpensThePickerUnlessItsCodeIsKnown) {
  runtime::ExportTable promoters;
  countedPromoterPicker(promoters);
  runtime::DynamicCall::setOwnTable(&promoters);
  open(Clientes_Seleccionador);
  user_.check("?LOC:FILTRA_PROMO", true);
  // The person comes to the promoter from the state reason's entry.
  user_.check("?LOC:FILTRARMOTIVO", true);
  const auto enter = [this] {
    user_.caret("?LOC:ID_MOTIVO_EST", 1);
    user_.caret("?LOC:ID_PROMOTOR", 1);
  };
  enter();
  choosePromoter(user_, "B2");
  user_.waitWindow(kSelectorWindowTestCaption);
  EXPECT_EQ(promoterPickerOpened, 1);
  EXPECT_EQ(user_.value("?LOC:ID_PROMOTOR"), "B2");
  EXPECT_EQ(user_.value("?CLIPR:DESCRIPCION"), "Promotora Belén Sosa");
  enter();
  EXPECT_EQ(promoterPickerOpened, 1);
  // An unknown code typed and left as it was when the picker was cancelled
  // opens the picker again when the person comes back to it.
  user_.type("?LOC:ID_PROMOTOR", "ZZ");
  choosePromoter(user_, "");
  user_.waitWindow(kSelectorWindowTestCaption);
  EXPECT_EQ(promoterPickerOpened, 2);
  enter();
  choosePromoter(user_, "10");
  user_.waitWindow(kSelectorWindowTestCaption);
  EXPECT_EQ(promoterPickerOpened, 3);
  EXPECT_EQ(user_.value("?LOC:ID_PROMOTOR"), "10");
  const long long promoted =
      selectionRowCount("SELECT COUNT(*) FROM CLIENTES WHERE Id_Promotor = '10'");
  user_.check("?LOC:FILTRARMOTIVO", false);
  const runtime::MessageRequest marked = press("?MARCAR");
  EXPECT_EQ(marked.text,
            "Cantidad total de registros marcados: " + std::to_string(promoted) + " .");
  close();
  runtime::DynamicCall::setOwnTable(nullptr);
}

// The subgroup picker of the contract criterion is given the group typed
// beside it, and lists that group's active subgroups only.
TEST_F(SelectorWindowTest, TheSubgroupPickerListsTheChosenGroupsSubgroups) {
  runtime::ExportTable subgroups;
  subgroups.add("CONT_TIPOS_SUBGRUPOS:ELEGIRFILTRADO@Fsb", [](const runtime::ExportArgs& args) {
    contracts::Cont_Tipos_SubGrupos_ElegirFiltrado(pickers::firstArgument(args));
    return std::string();
  });
  runtime::DynamicCall::setOwnTable(&subgroups);
  open(Clientes_Seleccionador);
  user_.tab(2);
  user_.check("?LOC:PORGRUPO", true);
  for (const std::string group : {"NAT", "GIM"}) {
    SCOPED_TRACE(group);
    user_.type("?LOC:GRUPO", group);
    user_.check("?LOC:PORSUBGRUPO", true);
    user_.press("?CALLLOOKUP:7");
    user_.waitWindow("Contratos SubGrupos Elegir");
    const long long subgroups = selectionRowCount(
        "SELECT COUNT(*) FROM CONTRATOS_TIPOS_SUBGRUPOS WHERE Id_Grupo_Cont = '" + group + "' AND Activo = 1");
    ASSERT_GT(subgroups, 0);
    EXPECT_EQ(user_.rows(), subgroups);
    for (int row = 1; row <= user_.rows(); ++row) EXPECT_EQ(user_.cell(row, 1), group);
    user_.key("Escape");
    user_.waitWindow(kSelectorWindowTestCaption);
  }
  close();
  runtime::DynamicCall::setOwnTable(nullptr);
}

}  // namespace
}  // namespace kantova::clients

namespace kantova::clients {
namespace {

// A date criterion whose dates are half typed (or inverted, where the
// criterion compares them) adds nothing. Left with the working unit alone,
// the statement would mark, or unmark, every client of the unit, or every
// contract of them, whom nobody chose: the selector says a criterion is
// missing instead, and the marks stay as they were.
TEST_F(SelectorWindowTest, AHalfTypedDateCriterionMarksNobody) {
  data::GLO.Id_Unid_Negocio = "01";
  const long long ofUnit = selectionRowCount("SELECT COUNT(*) FROM CLIENTES WHERE Id_Unid_Negocio = '01'");
  const long long leftSince2024 = selectionRowCount(
      "SELECT COUNT(*) FROM CLIENTES WHERE Id_Unid_Negocio = '01' AND Fecha_Baja >= '2024-01-01' AND Fecha_Baja < "
      "'2031-01-01'");
  ASSERT_GT(ofUnit, leftSince2024);
  ASSERT_GT(leftSince2024, 0);
  auto baja = [this](const char* from, const char* to) {
    user_.check("?LOC:FILTRAR_FECHA", true);
    user_.press("?LOC:FILTRAR_FECHA_TIPO:RADIO2");
    user_.type("?LOC:FECHADESDE", from);
    user_.type("?LOC:FECHAHASTA", to);
  };
  struct Case {
    const char* name;
    const char* mode;
    const char* button;
    std::function<void()> tick;
  };
  const Case cases[] = {
      {"Baja, only Desde", "?LOC:TIPO:RADIO1", "?MARCAR", [&] { baja("01/01/2024", ""); }},
      {"Baja, only Hasta", "?LOC:TIPO:RADIO1", "?MARCAR", [&] { baja("", "31/12/2030"); }},
      {"Baja, inverted", "?LOC:TIPO:RADIO1", "?MARCAR", [&] { baja("31/12/2030", "01/01/2024"); }},
      {"last paid instalment, only Desde", "?LOC:TIPO:RADIO1", "?MARCAR",
       [this] {
         user_.check("?LOC:FILTROULTCUOTA", true);
         user_.type("?LOC:FECCUOTADESDE", "01/01/2024");
       }},
      {"Baja, only Desde, contracts", "?LOC:TIPO:RADIO2", "?MARCAR", [&] { baja("01/01/2024", ""); }},
      {"Baja, only Desde, unmarking", "?LOC:TIPO:RADIO1", "?DSMARCAR", [&] { baja("01/01/2024", ""); }},
      {"Baja, only Desde, unmarking contracts", "?LOC:TIPO:RADIO2", "?DSMARCAR", [&] { baja("01/01/2024", ""); }},
  };
  data::SETTAG_(400, 15, "15");
  data::SETTAG_PTRM(700, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selectionConnection().execute("DELETE FROM SEG_USUARIOS_VAR");
    open(Clientes_Seleccionador_TagFile);
    user_.press(c.mode);
    c.tick();
    const runtime::MessageRequest shown = press(c.button);
    EXPECT_EQ(shown.text, "Debe tildar por que campo quiere marcar.");
    EXPECT_EQ(selectionRowCount("SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400"), 1);
    EXPECT_EQ(data::CNTTAG_PTRM(700), 1);
    close();
  }
  // The whole range marks those who left in it, and no one else.
  selectionConnection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
  selectionConnection().execute("DELETE FROM SEG_USUARIOS_VAR");
  open(Clientes_Seleccionador_TagFile);
  user_.press("?LOC:TIPO:RADIO1");
  baja("01/01/2024", "31/12/2030");
  EXPECT_EQ(press("?MARCAR").text, "Cantidad total de registros marcados: " + std::to_string(leftSince2024) + " .");
  close();
  data::GLO.Id_Unid_Negocio = "";
}

}  // namespace
}  // namespace kantova::clients
