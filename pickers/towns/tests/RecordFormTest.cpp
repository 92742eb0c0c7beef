#include <string>
#include <vector>

#include "pickers/towns/Tab_Localidades_Elegir.h"
#include "pickers/towns/Tab_Localidades_Ficha.h"
#include "pickers/towns/Tab_Provincias_Ficha.h"
#include "pickers/towns/tests/TownTest.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kRecordFormTestTowns = "Elegir una Localidad";
constexpr const char* kTownForm = "Ficha de Localidades";
constexpr const char* kProvinceForm = "Ficha de Provincias";
constexpr const char* kRecordFormTestProvinces = "Elegir una Provincia";
constexpr const char* kRecordFormTestCountries = "Elegir un Pais";
constexpr const char* kPermitProvinces = "Elegir Provincia COT ARBA";
constexpr const char* kSaveFailed = "No se pudo guardar el registro.";

class RecordFormTest : public TownTest {
 protected:
  void TearDown() override {
    TownTest::TearDown();
    data::Security.setUser(-1, "");
    data::Security.setRights({});
  }

  void fillTown(const char* country, const char* province, const char* name) {
    user_.type("?LOC:ID_PAIS", country);
    user_.type("?LOC:ID_PROVINCIA", province);
    user_.type("?LOC:DESCRIPCION", name);
  }

  /// Opens the town form on a town, left in the LOC buffer as the picker
  /// leaves it.
  void openTown(runtime::Byte request, int number, const char* country, const char* province,
                const char* name) {
    user_.runOnHost([=] {
      data::LOC.Id_Localidad = number;
      data::LOC.Id_Pais = country;
      data::LOC.Id_Provincia = province;
      data::LOC.Descripcion = name;
    });
    callWith(request, Tab_Localidades_Ficha);
    user_.waitWindow(kTownForm);
  }

  std::string townName(int number) {
    return queryText("SELECT Descripcion FROM TAB_LOCALIDADES WHERE Id_Localidad = " +
                     std::to_string(number));
  }
};

// Towns are added, changed and deleted from their picker through the form;
// the list is read again after each.
TEST_F(RecordFormTest, TownsAreAddedChangedAndDeletedFromThePicker) {
  callWith(data::SelectRecord, Tab_Localidades_Elegir);
  user_.waitWindow(kRecordFormTestTowns);

  user_.press("&Agregar");
  runtime::WindowSnapshot form = user_.waitWindow(kTownForm);
  EXPECT_EQ(user_.value("?LOC:ID_LOCALIDAD"), "12") << "the highest number is 11";
  EXPECT_TRUE(form.find("?LOC:ID_LOCALIDAD")->readOnly);
  EXPECT_EQ(form.status.at(1), "Agregando un Registro");
  fillTown("ARG", "SF", "Venado Tuerto");
  EXPECT_EQ(user_.value("?PROV:DESCRIPCION"), "Santa Fe");
  EXPECT_EQ(user_.value("?PAI:DESCRIPCION"), "Argentina");
  user_.press("Aceptar");
  user_.waitWindow(kRecordFormTestTowns);
  EXPECT_EQ(townName(12), "Venado Tuerto");
  ASSERT_NE(rowWith("Venado Tuerto", 2), 0);

  user_.row(rowWith("Venado Tuerto", 2));
  user_.press("&Cambiar");
  form = user_.waitWindow(kTownForm);
  EXPECT_EQ(form.status.at(1), "Cambiando un Registro");
  EXPECT_EQ(user_.value("?LOC:ID_LOCALIDAD"), "12") << "a change keeps the number";
  user_.type("?LOC:DESCRIPCION", "Venado Tuerto (SF)");
  user_.press("Aceptar");
  user_.waitWindow(kRecordFormTestTowns);
  EXPECT_EQ(townName(12), "Venado Tuerto (SF)");

  user_.row(rowWith("Venado Tuerto (SF)", 2));
  user_.press("&Borrar");
  user_.waitWindow(kTownForm);
  user_.press("Aceptar");
  user_.answer("&Si");
  user_.waitWindow(kRecordFormTestTowns);
  EXPECT_EQ(queryText("SELECT COUNT(*) FROM TAB_LOCALIDADES WHERE Id_Localidad = 12"), "0");
  EXPECT_EQ(user_.rows(), 11);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The history key in an entry puts back that field of the town last saved
// through the form on this thread.
TEST_F(RecordFormTest, TheHistoryKeyBringsBackTheLastSavedTown) {
  callWith(data::InsertRecord, Tab_Localidades_Ficha);
  user_.waitWindow(kTownForm);
  fillTown("ARG", "SF", "Rafaela");
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);

  callWith(data::InsertRecord, Tab_Localidades_Ficha);
  user_.waitWindow(kTownForm);
  user_.type("?LOC:DESCRIPCION", "R");
  user_.key("Ctrl+Quote");
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION"), "Rafaela");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// Two forms opened together show the same next number; each takes its
// number again when it saves, so both towns are kept, under two numbers.
TEST_F(RecordFormTest, TwoNewTownsSavedTogetherGetTwoNumbers) {
  callWith(data::InsertRecord, Tab_Localidades_Ficha);
  user_.waitWindow(kTownForm);
  EXPECT_EQ(user_.value("?LOC:ID_LOCALIDAD"), "12");
  fillTown("ARG", "BA", "Tandil");

  user_.start([] {
    data::GlobalRequest = data::InsertRecord;
    Tab_Localidades_Ficha();
  });
  user_.waitWindow(kTownForm);  // the newest: the second form
  EXPECT_EQ(user_.value("?LOC:ID_LOCALIDAD"), "12");
  fillTown("ARG", "CBA", "Río Cuarto");
  user_.press("Aceptar");
  user_.waitClosed();

  user_.waitWindow(kTownForm);
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(townName(12), "Río Cuarto");
  EXPECT_EQ(townName(13), "Tandil");
}

// The province entry looks the province up with the town's country; a code
// only another country has opens the country's province picker, and the
// choice sets both codes.
TEST_F(RecordFormTest, AProvinceOfAnotherCountryIsChosenAmongTheTownsCountrys) {
  callWith(data::InsertRecord, Tab_Localidades_Ficha);
  user_.waitWindow(kTownForm);
  user_.type("?LOC:ID_PAIS", "URU");
  user_.type("?LOC:ID_PROVINCIA", "BA");
  user_.waitWindow(kRecordFormTestProvinces);
  EXPECT_EQ(column(1), (Rows{"Canelones", "Montevideo"}));
  chooseRow("Montevideo", 1);
  user_.waitWindow(kTownForm);
  EXPECT_EQ(user_.value("?LOC:ID_PROVINCIA"), "MVD");
  EXPECT_EQ(user_.value("?LOC:ID_PAIS"), "URU");
  EXPECT_EQ(user_.value("?PROV:DESCRIPCION"), "Montevideo");

  // "?ELEGIRPROV" changes only the province, among the same country's.
  user_.press("?ELEGIRPROV");
  user_.waitWindow(kRecordFormTestProvinces);
  chooseRow("Canelones", 1);
  user_.waitWindow(kTownForm);
  EXPECT_EQ(user_.value("?LOC:ID_PROVINCIA"), "CAN");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// A country code without a row opens the country picker; cancelled, the
// focus stays on the code and "Aceptar" saves nothing while it is wrong.
TEST_F(RecordFormTest, ATownIsSavedOnlyWithCodesThatExist) {
  callWith(data::InsertRecord, Tab_Localidades_Ficha);
  user_.waitWindow(kTownForm);
  user_.type("?LOC:DESCRIPCION", "Ninguna Parte");
  user_.type("?LOC:ID_PAIS", "XYZ");
  user_.waitWindow(kRecordFormTestCountries);
  user_.press("&Cancelar");
  runtime::WindowSnapshot form = user_.waitWindow(kTownForm);
  EXPECT_EQ(form.focus, form.find("?LOC:ID_PAIS")->number);

  user_.press("Aceptar");
  user_.waitWindow(kRecordFormTestCountries);
  user_.press("&Cancelar");
  user_.waitWindow(kTownForm);
  EXPECT_EQ(user_.value("?LOC:ID_PAIS"), "XYZ");
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION"), "Ninguna Parte");
  EXPECT_EQ(queryText("SELECT COUNT(*) FROM TAB_LOCALIDADES"), "11");

  // A country chosen when "Aceptar" asks lets the save go on.
  user_.press("Aceptar");
  user_.waitWindow(kRecordFormTestCountries);
  chooseRow("Chile", 2);
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(queryText("SELECT Id_Pais FROM TAB_LOCALIDADES WHERE Descripcion = 'Ninguna Parte'"),
            "CHI");
}

// A save the database refuses keeps the form open with what was typed and
// says why: a town deleted by someone else meanwhile, a province code its
// country has already.
TEST_F(RecordFormTest, ARefusedSaveKeepsTheFormAndItsData) {
  execute(
      "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
      "VALUES (30, 'ARG', 'BA', 'Olavarría')");
  openTown(data::ChangeRecord, 30, "ARG", "BA", "Olavarría");
  user_.type("?LOC:DESCRIPCION", "Olavarría Centro");
  execute("DELETE FROM TAB_LOCALIDADES WHERE Id_Localidad = 30");
  user_.press("Aceptar");
  EXPECT_EQ(user_.message().text.rfind(kSaveFailed, 0), 0u) << user_.message().text;
  user_.answer("OK");
  user_.waitWindow(kTownForm);
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION"), "Olavarría Centro");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);

  callWith(data::InsertRecord, Tab_Provincias_Ficha);
  user_.waitWindow(kProvinceForm);
  user_.type("?PROV:ID_PROVINCIA", "BA");
  user_.type("?PROV:DESCRIPCION", "Neuquén");
  user_.type("?PROV:ID_PAIS", "ARG");
  user_.type("?PROV:PORC_IB", "2.5");
  user_.press("Aceptar");
  EXPECT_EQ(user_.message().text.rfind(kSaveFailed, 0), 0u) << user_.message().text;
  user_.answer("OK");
  user_.waitWindow(kProvinceForm);
  EXPECT_EQ(user_.value("?PROV:DESCRIPCION"), "Neuquén");
  EXPECT_EQ(user_.value("?PROV:PORC_IB"), "2.50");
  user_.type("?PROV:ID_PROVINCIA", "NQN");
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(
      queryText(
          "SELECT Descripcion FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQN'"),
      "Neuquén");
  EXPECT_EQ(
      queryText(
          "SELECT Descripcion FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'BA'"),
      "Buenos Aires");
}

// What a field cannot hold is refused at typing, with a beep, and the form
// goes on with the value its field had, which the entry shows again: a rate
// too large for its column or with letters in it, a code wider than its
// field, a text that is not UTF-8 or holds a NUL. Before, the rate closed the
// form with "Desbordamiento numérico" and the typed data was lost; later the
// entry still showed the refused text while the kept value was saved.
TEST_F(RecordFormTest, TheProvinceFormRefusesWhatItsFieldsCannotHold) {
  callWith(data::InsertRecord, Tab_Provincias_Ficha);
  user_.waitWindow(kProvinceForm);
  user_.type("?PROV:ID_PROVINCIA", "NQN");
  user_.type("?PROV:DESCRIPCION", "Neuquén");
  user_.type("?PROV:ID_PAIS", "ARG");
  user_.type("?PROV:PORC_IB", "2.5");
  const std::size_t beepsBefore = user_.sounds().size();
  struct Refused {
    const char* control;
    std::string typed;
    const char* shown;
  };
  const Refused cases[] = {
      {"?PROV:PORC_IB", "1000", "2.50"},
      {"?PROV:PORC_IB", "12a5", "2.50"},
      {"?PROV:ID_PROVINCIA", "NQNX", "NQN"},
      {"?PROV:DESCRIPCION", std::string("Neu\xFFqu\xE9n"), "Neuquén"},
      {"?PROV:DESCRIPCION", std::string("Neu\0quén", 9), "Neuquén"},
  };
  std::size_t refused = 0;
  for (const Refused& c : cases) {
    user_.type(c.control, c.typed);
    ++refused;
    EXPECT_EQ(user_.sounds().size(), beepsBefore + refused) << c.control;
    EXPECT_EQ(user_.value(c.control), c.shown) << c.control;
  }
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(queryText("SELECT Descripcion FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQN'"),
            "Neuquén");
  EXPECT_EQ(queryText("SELECT Porc_IB FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'NQN'"),
            "2.50");
}

// A province's code is not changed under its towns, which would be left in
// a province that no longer exists: the form says why and keeps its data.
TEST_F(RecordFormTest, TheCodeOfAProvinceWithTownsIsNotChanged) {
  user_.runOnHost([] {
    data::PROV.clear();
    data::PROV.Id_Pais = "ARG";
    data::PROV.Id_Provincia = "SF";
  });
  callWith(data::ChangeRecord, Tab_Provincias_Ficha);
  user_.waitWindow(kProvinceForm);
  user_.type("?PROV:ID_PROVINCIA", "STF");
  user_.press("Aceptar");
  const runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.text.rfind(kSaveFailed, 0), 0u) << refused.text;
  // Towns and branches both refer to Santa Fe; the message names one of them.
  EXPECT_NE(refused.text.find("|Existen registros relacionados en "), std::string::npos) << refused.text;
  user_.answer("OK");
  user_.waitWindow(kProvinceForm);
  EXPECT_EQ(user_.value("?PROV:ID_PROVINCIA"), "STF");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(queryText("SELECT Descripcion FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'SF'"),
            "Santa Fe");
  EXPECT_EQ(queryText("SELECT COUNT(*) FROM TAB_PROVINCIAS WHERE Id_Provincia = 'STF'"), "0");
}

// Two desks change the same town: the one that saves second is told the
// town was changed meanwhile, and the first desk's change stays.
TEST_F(RecordFormTest, ATownChangedAtAnotherDeskIsNotOverwritten) {
  execute(
      "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
      "VALUES (30, 'ARG', 'BA', 'Olavarría')");
  openTown(data::ChangeRecord, 30, "ARG", "BA", "Olavarría");
  user_.type("?LOC:DESCRIPCION", "Olavarría Centro");
  execute("UPDATE TAB_LOCALIDADES SET Descripcion = 'Olavarría Sur' WHERE Id_Localidad = 30");
  user_.press("Aceptar");
  EXPECT_EQ(user_.message().text, std::string(kSaveFailed) + "|Registro modificado por otra estación");
  user_.answer("OK");
  user_.waitWindow(kTownForm);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(townName(30), "Olavarría Sur");
}

// A town another desk deleted or renamed after the picker read its list
// (the statement between the two stands for the other desk) opens no form
// and is not chosen: the person is told, the list is read again, and the
// neighbouring town stays as it was.
TEST_F(RecordFormTest, ATownChangedAtAnotherDeskAfterTheListWasReadIsNotActedOn) {
  const struct {
    const char* otherDesk;
    const char* button;
  } cases[] = {
      {"DELETE FROM TAB_LOCALIDADES WHERE Id_Localidad = 30", "&Borrar"},
      {"DELETE FROM TAB_LOCALIDADES WHERE Id_Localidad = 30", "&Cambiar"},
      {"DELETE FROM TAB_LOCALIDADES WHERE Id_Localidad = 30", "&Elegir"},
      {"UPDATE TAB_LOCALIDADES SET Descripcion = 'Tandil Oeste' WHERE Id_Localidad = 30", "&Borrar"},
      {"UPDATE TAB_LOCALIDADES SET Descripcion = 'Tandil Oeste' WHERE Id_Localidad = 30", "&Elegir"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.otherDesk) + " / " + c.button);
    execute("DELETE FROM TAB_LOCALIDADES WHERE Id_Localidad IN (30, 31)");
    execute(
        "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
        "VALUES (30, 'ARG', 'BA', 'Tandil Norte')");
    execute(
        "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) "
        "VALUES (31, 'ARG', 'BA', 'Tandil Sur')");
    callWith(data::SelectRecord, Tab_Localidades_Elegir);
    user_.waitWindow(kRecordFormTestTowns);
    user_.tab("Por Descripcion");
    user_.row(rowWith("Tandil Norte", 2));
    execute(c.otherDesk);
    const std::string before = queryText("SELECT Descripcion FROM TAB_LOCALIDADES WHERE Id_Localidad = 30");
    user_.press(c.button);
    EXPECT_EQ(user_.message().text, "Registro modificado por otra estación");
    user_.answer("OK");
    EXPECT_EQ(user_.current().caption, kRecordFormTestTowns) << "no form opens";
    EXPECT_EQ(townName(30), before);
    EXPECT_EQ(townName(31), "Tandil Sur");
    for (int row = 1; row <= user_.rows(); ++row)
      EXPECT_NE(user_.cell(row, 2), "Tandil Norte") << "the list is read again";
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled) << "nothing is chosen";
  }
}

// The province form shows the names beside its codes at once, looks a
// transport-permit code up when it has no row, and takes an empty one
// without asking.
TEST_F(RecordFormTest, TheProvinceFormLooksUpItsTransportPermitProvince) {
  user_.runOnHost([] {
    data::PROV.clear();
    data::PROV.Id_Pais = "ARG";
    data::PROV.Id_Provincia = "MZA";
  });
  callWith(data::ChangeRecord, Tab_Provincias_Ficha);
  runtime::WindowSnapshot form = user_.waitWindow(kProvinceForm);
  EXPECT_EQ(form.status.at(0), "Cambiando Tab_Provincias");
  EXPECT_EQ(user_.value("?PROV:DESCRIPCION"), "Mendoza");
  EXPECT_EQ(user_.value("?PAI:DESCRIPCION"), "Argentina");
  EXPECT_EQ(user_.value("?PROV:ID_TRIBUTARIO"), "913");
  EXPECT_EQ(user_.value("?AACPROV:DESCRIPCION"), "Mendoza");

  user_.type("?PROV:ID_AR_ARBA_COT_TPROV", "QQ");
  user_.waitWindow(kPermitProvinces);
  user_.type("?AACPROV:DESCRIPCION", "Neuq");
  chooseRow("Neuquén", 2);
  user_.waitWindow(kProvinceForm);
  EXPECT_EQ(user_.value("?PROV:ID_AR_ARBA_COT_TPROV"), "Q");
  EXPECT_EQ(user_.value("?AACPROV:DESCRIPCION"), "Neuquén");

  user_.type("?PROV:ID_AR_ARBA_COT_TPROV", "");
  EXPECT_EQ(user_.current().caption, kProvinceForm);
  EXPECT_EQ(user_.value("?AACPROV:DESCRIPCION"), "");

  user_.press("?CALLLOOKUP:COTARBA");
  user_.waitWindow(kPermitProvinces);
  user_.type("?AACPROV:DESCRIPCION", "Mendoza");
  chooseRow("Mendoza", 2);
  user_.waitWindow(kProvinceForm);
  user_.type("?PROV:PORC_IB", "3.25");
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(queryText("SELECT Id_AR_ARBA_COT_TProv FROM TAB_PROVINCIAS WHERE Id_Provincia = 'MZA'"),
            "M");
  EXPECT_EQ(queryText("SELECT Porc_IB FROM TAB_PROVINCIAS WHERE Id_Provincia = 'MZA'"), "3.25");
  execute("UPDATE TAB_PROVINCIAS SET Porc_IB = 3 WHERE Id_Provincia = 'MZA'");
}

// Opened to view, "Aceptar" closes without saving and a lookup opens no picker.
TEST_F(RecordFormTest, AFormOpenedToViewSavesNothing) {
  openTown(data::ViewRecord, 6, "ARG", "SF", "Rosario");
  runtime::WindowSnapshot form = user_.current();
  EXPECT_EQ(form.status.at(1), "View Record");
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION"), "Rosario");
  EXPECT_EQ(user_.value("?PROV:DESCRIPCION"), "Santa Fe");
  user_.press("?CALLLOOKUP");
  EXPECT_EQ(user_.current().caption, kTownForm);
  EXPECT_THROW(user_.type("?LOC:DESCRIPCION", "Otra"), runtime::ScriptError)
      << "a view is read-only";
  user_.press("Aceptar");
  user_.waitClosed();
  EXPECT_NE(response(), data::RequestCompleted);
  EXPECT_EQ(townName(6), "Rosario");
}

// Each form needs its own access right; without it the form returns
// cancelled with no window and no message of its own: the only box is the
// security object's word on the refused right. The pickers still open.
TEST_F(RecordFormTest, EachFormNeedsItsAccessRight) {
  const struct {
    void (*form)();
    runtime::Long right;
    runtime::Long other;
  } cases[] = {{Tab_Localidades_Ficha, 2, 6}, {Tab_Provincias_Ficha, 6, 2}};
  for (const auto& c : cases) {
    data::Security.setUser(7, "prueba");
    data::Security.setRights({c.other});
    const std::size_t boxesBefore = user_.messages().size();
    callWith(data::InsertRecord, c.form);
    user_.expectMessage("No tiene permiso para realizar esta operación.");
    user_.answer("&Aceptar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(user_.messages().size(), boxesBefore + 1) << "the form adds no box of its own";

    data::Security.setRights({c.right});
    callWith(data::InsertRecord, c.form);
    user_.current();
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  callWith(data::SelectRecord, Tab_Localidades_Elegir);
  user_.waitWindow(kRecordFormTestTowns);
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

}  // namespace
}  // namespace kantova::pickers::testing
