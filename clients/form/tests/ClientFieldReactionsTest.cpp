#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "clients/form/ClientDisplayName.h"
#include "clients/form/ClientFieldLookups.h"
#include "clients/form/ClientFormWindow.h"
#include "clients/form/ClientLookups.h"
#include "clients/form/tests/ClientFormFixture.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/Key.h"
#include "platform/data/dict/Record.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"

namespace kantova::clients {
namespace {

constexpr const char* kForm = "Clientes:Ficha";

// What the stand-in pickers choose: fields of the picked table by label and
// the key that reads the row; no values means the person cancels.
std::vector<std::pair<std::string, std::string>> choice;
std::string choiceKey;
std::atomic<int> pickerCalls{0};

std::string standInPicker(const runtime::ExportArgs&) {
  ++pickerCalls;
  if (choice.empty()) {
    data::GlobalResponse = data::RequestCancelled;
    return {};
  }
  for (const auto& [label, value] : choice) data::FileRegistry::findField(label)->setValue(runtime::Value(value));
  data::Key* key = data::FileRegistry::findKey(choiceKey);
  data::FileManager::of(key->record().file()).tryFetch(*key);
  data::GlobalResponse = data::RequestCompleted;
  return {};
}

class ClientFieldReactionsTest : public testing::ClientFormFixture {
 protected:
  void SetUp() override {
    ClientFormFixture::SetUp();
    for (const char* picker : {"TAB_ZONAS@F", "TAB_LOCALIDADES:ELEGIR@F", "TAB_PROVINCIAS:ELEGIR@F", "VENDEDORES2:ELEGIR@F",
                               "TAB_LOCALIDADES2:ELEGIR@F", "TAB_PROVINCIAS2:ELEGIR@F", "TAB_PAISES2:ELEGIR@F"})
      pickers_.add(picker, standInPicker);
    runtime::DynamicCall::setOwnTable(&pickers_);
    setParameter("Cli_Mot_Pend_Aprob", "INTEGER", "0");
    setParameter("Cli_Mot_Pend_Clave", "STRING", "");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }
  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    ClientFormFixture::TearDown();
  }

  runtime::ExportTable pickers_;
};

// The display name follows the entries it is built from, by the names the
// window gives them: the person tab's surname and name and the property
// tab's name; the company's contact leaves it alone.
TEST_F(ClientFieldReactionsTest, TheDisplayNameFollowsItsNamingEntries) {
  const struct {
    const char* type;   // the person type chosen
    const char* entry;  // typed into
    const char* typed;
    const char* name;   // the display name of that type's tab
    const char* shown;
  } cases[] = {
      {"&Humana", "?CLI:APELLIDO:2", "Perez", "?CLI:RAZON_SOCIAL", "Perez"},
      {"&Humana", "?CLI:NOMBRE:2", "Ana", "?CLI:RAZON_SOCIAL", "Perez Ana"},
      {"&Inmueble", "?CLI:NOMBRE:4", "Quinta", "?CLI:RAZON_SOCIAL:3", "Perez Ana"},
      {"&Inmueble", "?CLI:RAZON_SOCIAL:3", "", "?CLI:RAZON_SOCIAL:3", ""},
      {"&Inmueble", "?CLI:NOMBRE:4", "Quinta", "?CLI:RAZON_SOCIAL:3", "Perez Quinta"},
      {"&Jurídica", "?CLI:RAZON_SOCIAL:2", "", "?CLI:RAZON_SOCIAL:2", ""},
      {"&Jurídica", "?CLI:APELLIDO", "Acosta", "?CLI:RAZON_SOCIAL:2", ""},
  };
  open(data::InsertRecord, 0);
  user_.waitWindow("Clientes:Ficha");
  for (const auto& c : cases) {
    user_.press(c.type);
    user_.type(c.entry, c.typed);
    EXPECT_EQ(user_.value(c.name), c.shown) << c.type << " " << c.entry;
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
}

// Every lookup names controls the form has, fields and keys the dictionary
// has, and a numbered lookup of the form: a misspelt label would only show
// when a person typed into that entry.
TEST_F(ClientFieldReactionsTest, EveryLookupNamesWhatExists) {
  user_.call([] {
    for (const ClientFieldLookup& lookup : clientFieldLookups()) {
      const std::string name(lookup.entry.empty() ? lookup.button : lookup.entry);
      if (!lookup.entry.empty()) {
        EXPECT_NE(clientFormControl(lookup.entry), 0) << name;
      }
      if (!lookup.button.empty()) {
        EXPECT_NE(clientFormControl(lookup.button), 0) << name << " " << lookup.button;
      }
      EXPECT_GE(lookup.lookup, 11) << name;
      EXPECT_LE(lookup.lookup, int(clientLookups().size())) << name;
      data::Key* key = data::FileRegistry::findKey(lookup.key);
      ASSERT_NE(key, nullptr) << name << " " << lookup.key;
      std::size_t parts = 0;
      for (std::string_view part : lookup.parts)
        if (!part.empty()) {
          ++parts;
          EXPECT_NE(data::FileRegistry::findField(part), nullptr) << name << " " << part;
        }
      EXPECT_EQ(parts, key->parts().size()) << name;
      for (const auto* pairs : {&lookup.extra, &lookup.found, &lookup.chosen})
        for (std::string_view pair : *pairs) {
          if (pair.empty()) continue;
          const std::size_t equals = pair.find('=');
          ASSERT_NE(equals, std::string_view::npos) << name << " " << pair;
          EXPECT_NE(data::FileRegistry::findField(pair.substr(0, equals)), nullptr) << name << " " << pair;
          EXPECT_NE(data::FileRegistry::findField(pair.substr(equals + 1)), nullptr) << name << " " << pair;
        }
      for (std::string_view emptied : lookup.cancelled)
        if (!emptied.empty()) {
          EXPECT_NE(data::FileRegistry::findField(emptied), nullptr) << name << " " << emptied;
        }
    }
  });
}

// A code entry: a code with a row stays and opens nothing; a code without a
// row opens the picker, whose choice replaces it and whose cancelling keeps
// the typed code. The locality brings its
// province and country, and a cancelled locality empties them.
TEST_F(ClientFieldReactionsTest, ACodeEntryLooksItsCodeUp) {
  const struct {
    const char* name;
    const char* tab;
    const char* entry;
    const char* typed;
    std::vector<std::pair<std::string, std::string>> chosen;
    const char* key;
    int calls;
    const char* shown;
    const char* province;
    const char* country;
  } cases[] = {
      {"zone found", "&3 - Configuración", "?CLI:ID_ZONA", "S", {}, "", 0, "S", nullptr, nullptr},
      {"zone chosen", "&3 - Configuración", "?CLI:ID_ZONA", "ZZ", {{"TZON:ID_ZONA", "CS"}}, "TZON:PORZONA", 1, "CS",
       nullptr, nullptr},
      {"zone cancelled", "&3 - Configuración", "?CLI:ID_ZONA", "ZZ", {}, "", 1, "ZZ", nullptr, nullptr},
      {"zone emptied", "&3 - Configuración", "?CLI:ID_ZONA", "", {}, "", 0, "", nullptr, nullptr},
      {"locality found", "&2) Domicilios", "?CLI:ID_LOCALIDAD", "6", {}, "", 0, "6", "SF", "ARG"},
      {"locality chosen", "&2) Domicilios", "?CLI:ID_LOCALIDAD", "99", {{"LOC:Id_Localidad", "10"}}, "LOC:PorId", 1,
       "10", "MVD", "URU"},
      {"locality cancelled", "&2) Domicilios", "?CLI:ID_LOCALIDAD", "98", {}, "", 1, "98", "", ""},
      {"collector chosen", "&5 - Cobranza", "?CLI:ID_COBRADOR", "77", {{"VEN2:ID_VENDEDOR", "12"}},
       "VEN2:PORVENDEDOR", 1, "12", nullptr, nullptr},
  };
  open(data::ChangeRecord, 3);
  user_.waitWindow(kForm);
  for (const auto& c : cases) {
    choice = c.chosen;
    choiceKey = c.key;
    pickerCalls = 0;
    user_.tab(c.tab);
    user_.type(c.entry, c.typed);
    EXPECT_EQ(pickerCalls, c.calls) << c.name;
    EXPECT_EQ(user_.value(c.entry), c.shown) << c.name;
    if (c.province != nullptr) {
      EXPECT_EQ(user_.value("?CLI:ID_PROVINCIA"), c.province) << c.name;
    }
    if (c.country != nullptr) {
      EXPECT_EQ(user_.value("?CLI:ID_PAIS"), c.country) << c.name;
    }
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
}

// A required locality or province left empty opens its picker as soon as
// the entry is left with Tab, although nothing was typed in it; one that is
// not required is left alone.
TEST_F(ClientFieldReactionsTest, ARequiredEmptyPlaceOpensItsPickerWhenLeft) {
  const struct {
    const char* entry;
    const char* field;  // of the picked row
    const char* chosen;
    const char* key;
  } places[] = {
      {"?CLI:ID_PROVINCIA", "PROV:Id_Provincia", "SF", "PROV:PorId"},
      {"?CLI:ID_LOCALIDAD", "LOC:Id_Localidad", "6", "LOC:PorId"},
  };
  open(data::InsertRecord, 0);
  user_.waitWindow(kForm);
  user_.tab("&2) Domicilios");
  for (const auto& place : places) {
    pickerCalls = 0;
    user_.caret(place.entry, 1);
    user_.key("Tab");
    EXPECT_EQ(pickerCalls, 0) << place.entry << ": not required";
  }
  user_.tab("&3 - Configuración");
  user_.type("?CLI:ID_TIPO_CLI", "4");  // "Empresa": the address is required
  user_.tab("&2) Domicilios");
  for (const auto& place : places) {
    choice = {{place.field, place.chosen}};
    choiceKey = place.key;
    pickerCalls = 0;
    user_.caret(place.entry, 1);
    user_.key("Tab");
    EXPECT_EQ(pickerCalls, 1) << place.entry;
    EXPECT_EQ(user_.value(place.entry), place.chosen) << place.entry;
  }
  EXPECT_EQ(user_.value("?CLI:ID_PAIS"), "ARG");
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
}

// The collection address's picker buttons give it the chosen place and the
// places above it; a cancelled picker changes nothing.
TEST_F(ClientFieldReactionsTest, TheCollectionAddressButtonsGiveThePlaceChosen) {
  const struct {
    const char* name;
    const char* button;
    std::vector<std::pair<std::string, std::string>> chosen;
    const char* key;
    const char* locality;
    const char* province;
    const char* country;
  } cases[] = {
      {"locality", "?ELELOCCOB", {{"LOC2:Id_Localidad", "10"}}, "LOC2:PorId", "10", "MVD", "URU"},
      {"province", "?ELEPROCOB", {{"TPROV2:Id_Pais", "ARG"}, {"TPROV2:Id_Provincia", "SF"}}, "TPROV2:PorPais_Id",
       "10", "SF", "ARG"},
      {"country", "?ELEPAICOB", {{"PAI2:Id_Pais", "URU"}}, "PAI2:PorId", "10", "SF", "URU"},
      {"country cancelled", "?ELEPAICOB", {}, "", "10", "SF", "URU"},
  };
  open(data::ChangeRecord, 3);
  user_.waitWindow(kForm);
  user_.tab("&2) Domicilios");
  for (const auto& c : cases) {
    choice = c.chosen;
    choiceKey = c.key;
    pickerCalls = 0;
    user_.press(c.button);
    EXPECT_EQ(pickerCalls, 1) << c.name;
    EXPECT_EQ(user_.value("?CLI:ID_LOCALIDAD_COB"), c.locality) << c.name;
    EXPECT_EQ(user_.value("?CLI:ID_PROVINCIA_COB"), c.province) << c.name;
    EXPECT_EQ(user_.value("?CLI:ID_PAIS_COB"), c.country) << c.name;
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
}

TEST(ClientDisplayNameTest, TheDisplayNameFollowsThePersonType) {
  const struct {
    const char* type;
    const char* surname;
    const char* name;
    const char* typed;
    const char* expected;
  } cases[] = {
      {"F", "Perez", "Ana", "Otra Cosa", "Perez Ana"},  // a person's is always rebuilt
      {"F", "Perez  ", "", "", "Perez "},              // only a surname: one blank after it
      {"F", "", "Ana", "", " Ana"},
      {"F", "", "", "Typed", "Typed"},              // nothing to build from
      {"J", "Perez", "Ana", "Acme SA", "Acme SA"},  // a company keeps a typed name
      {"J", "Perez", "Ana", "   ", "Perez Ana"},   // ... and gets one when there is none
      {"E", "", "", "", ""},
      {"I", "Lote", "", "", "Lote "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(buildDisplayName(c.type, c.surname, c.name, c.typed), c.expected)
        << c.type << " '" << c.surname << "' '" << c.name << "' '" << c.typed << "'";
}

// A map sheet that names a collector offers it: with another collector the
// question is the short one, with none or the same one it names the
// collector; a sheet without collector asks nothing.
TEST_F(ClientFieldReactionsTest, AMapSheetOffersItsCollector) {
  const struct {
    const char* name;
    const char* collector;
    const char* sheet;
    const char* matrix;
    const char* question;
    const char* answer;
    const char* expected;
  } cases[] = {
      {"same collector", "1", "100", "A", "Desea asignar el cobrador Juan Pérez", "&Si", "1"},
      {"other collector, declined", "2", "110", "A", "Desea asignar el nuevo cobrador", "&No", "2"},
      {"other collector, taken", "2", "120", "A", "Desea asignar el nuevo cobrador", "&Si", "12"},
      {"no collector yet", "", "210", "C", "Desea asignar el cobrador Luis Díaz", "&Si", "120"},
      {"sheet without collector", "2", "300", "A", nullptr, nullptr, "2"},
  };
  choice.clear();
  open(data::ChangeRecord, 3);
  user_.waitWindow(kForm);
  for (const auto& c : cases) {
    user_.tab("&5 - Cobranza");
    user_.type("?CLI:ID_COBRADOR", c.collector);
    user_.tab("&2) Domicilios");
    user_.type("?CLI:PLANO_NRO", c.sheet);
    user_.type("?CLI:PLANO_MATRIZ:2", c.matrix);
    if (c.question != nullptr) {
      const runtime::MessageRequest message = user_.message();
      EXPECT_EQ(message.text, c.question) << c.name;
      EXPECT_EQ(message.title, "Consulta") << c.name;
      user_.answer(c.answer);
    }
    user_.tab("&5 - Cobranza");
    EXPECT_EQ(user_.value("?CLI:ID_COBRADOR"), c.expected) << c.name;
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
}

// The CUIT goes into the client's vouchers as a bound value; a statement the
// engine refuses is told in the system's words, never as finished.
TEST_F(ClientFieldReactionsTest, TheVoucherCuitIsBoundAndAFailureIsTold) {
  outside_.execute("DELETE FROM CBTES WHERE Id_Trans = 990001");
  outside_.execute("INSERT INTO CBTES (Id_Trans, Id_Cliente, Cuit) VALUES (990001, 3, '')");
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_CUIT 'Cuit rechazado'");
  outside_.executeDefinition(
      "CREATE OR ALTER TRIGGER T_KANTOVA_CUIT FOR CBTES BEFORE UPDATE AS BEGIN "
      "IF (NEW.Cuit = '27281234566') THEN EXCEPTION E_KANTOVA_CUIT; END");
  const struct {
    const char* cuit;
    const char* message;
    const char* stored;
  } cases[] = {
      {"", nullptr, ""},
      {"20-20123456-5", "Nro de cuit incorrecto.", ""},
      {"20-20123456-6", "Proceso finalizado", "20201234566"},
      {"27-28123456-6", "No se pudo poner el CUIT en los comprobantes del cliente.|La base de datos rechazó",
       "20201234566"},
  };
  open(data::ChangeRecord, 3);
  user_.waitWindow(kForm);
  user_.tab("&3 - Configuración");
  for (const auto& c : cases) {
    user_.type("?CLI:CUIT", c.cuit);
    user_.press("?BUTTON1");
    if (c.message != nullptr) {
      const runtime::MessageRequest message = user_.message();
      EXPECT_NE(message.text.find(c.message), std::string::npos) << c.cuit << ": " << message.text;
      EXPECT_EQ(message.text.find("Proceso finalizado") != std::string::npos,
                std::string(c.message) == "Proceso finalizado")
          << c.cuit;
      user_.answer("&Aceptar");
    }
    user_.waitWindow(kForm);
    EXPECT_EQ(value("SELECT TRIM(Cuit) FROM CBTES WHERE Id_Trans = 990001"), c.stored) << c.cuit;
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
  outside_.executeDefinition("DROP TRIGGER T_KANTOVA_CUIT");
  outside_.execute("DELETE FROM CBTES WHERE Id_Trans = 990001");
}

// The register's perceptions for the client's CUIT join the list once: a
// second press refreshes their rates, leaves out the register's other kinds
// and adds no row twice; an empty CUIT reads nothing.
TEST_F(ClientFieldReactionsTest, PerceptionsComeFromTheRegister) {
  const auto rowOf = [this](const std::string& code) {
    for (int row = 1; row <= user_.rows("?CHILDLIST:3"); ++row)
      if (user_.cell(row, 1, "?CHILDLIST:3") == code) return row;
    return 0;
  };
  // Client 2's CUIT in the register: two perceptions and a withholding.
  outside_.execute("DELETE FROM AR_PADRON_IIBB WHERE Cuit = '30712345671'");
  outside_.execute("INSERT INTO AR_PADRON_IIBB (Cuit, Id_Reten_Tipo, Alicuota, Coeficiente) "
                   "SELECT '30712345671', 'PIIBB-BA', 2.5, 1 FROM RDB$DATABASE UNION ALL "
                   "SELECT '30712345671', 'PIIBB-CABA', 1.75, 0.12345 FROM RDB$DATABASE UNION ALL "
                   "SELECT '30712345671', 'IIBB-BA', 1.5, 1 FROM RDB$DATABASE");
  open(data::ChangeRecord, 2);
  user_.waitWindow(kForm);
  user_.tab("&6 - Percepciones/Retenciones");
  const int before = user_.rows("?CHILDLIST:3");
  const bool hadWithholding = rowOf("IIBB-BA") != 0;
  const struct {
    const char* name;
    const char* cuit;  // nullptr: as stored
    const char* rate;  // the register's rate of PIIBB-BA before the press
    int added;
    const char* shown;
  } cases[] = {
      {"first press", nullptr, "2.5", 2, "2.5"},
      {"register changed", nullptr, "3.25", 2, "3.25"},
      {"empty CUIT", "", "4", 2, "3.25"},
  };
  for (const auto& c : cases) {
    outside_.execute("UPDATE AR_PADRON_IIBB SET Alicuota = ? WHERE Cuit = '30712345671' AND Id_Reten_Tipo = 'PIIBB-BA'",
                     {db::SqlValue::text(c.rate)});
    if (c.cuit != nullptr) {
      user_.tab("&3 - Configuración");
      user_.type("?CLI:CUIT", c.cuit);
      user_.tab("&6 - Percepciones/Retenciones");
    }
    user_.press("?AGRPERCEP");
    user_.waitWindow(kForm);
    EXPECT_EQ(user_.current().focus, user_.current().find("?CHILDLIST:3")->number) << c.name;
    EXPECT_EQ(user_.rows("?CHILDLIST:3"), before + c.added) << c.name;
    ASSERT_NE(rowOf("PIIBB-BA"), 0) << c.name;
    ASSERT_NE(rowOf("PIIBB-CABA"), 0) << c.name;
    // The register's coefficient reaches the list with all its decimals.
    EXPECT_EQ(runtime::Value(user_.cell(rowOf("PIIBB-CABA"), 4, "?CHILDLIST:3")).compare(runtime::Value("0.12345")), 0)
        << c.name << ": " << user_.cell(rowOf("PIIBB-CABA"), 4, "?CHILDLIST:3");
    EXPECT_EQ(rowOf("IIBB-BA") != 0, hadWithholding) << c.name << ": a withholding is not a perception";
    EXPECT_EQ(runtime::Value(user_.cell(rowOf("PIIBB-BA"), 3, "?CHILDLIST:3")).compare(runtime::Value(c.shown)), 0)
        << c.name << ": " << user_.cell(rowOf("PIIBB-BA"), 3, "?CHILDLIST:3");
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
  outside_.execute("DELETE FROM AR_PADRON_IIBB WHERE Cuit = '30712345671'");
}

// A register that cannot be read is told by the query's own message, with
// its statement left on the clipboard, then "Error en el filtro"; the list
// stays as it was.
TEST_F(ClientFieldReactionsTest, AnUnreadableRegisterIsToldAndChangesNothing) {
  struct ColumnBack {
    db::Connection& outside;
    ~ColumnBack() { outside.executeDefinition("ALTER TABLE AR_PADRON_IIBB ALTER COLUMN Coef_Fuera TO Coeficiente"); }
  };
  outside_.executeDefinition("ALTER TABLE AR_PADRON_IIBB ALTER COLUMN Coeficiente TO Coef_Fuera");
  const ColumnBack back{outside_};
  open(data::ChangeRecord, 2);
  user_.waitWindow(kForm);
  user_.tab("&6 - Percepciones/Retenciones");
  const int before = user_.rows("?CHILDLIST:3");
  user_.press("?AGRPERCEP");
  const runtime::MessageRequest query = user_.message();
  EXPECT_EQ(query.text.rfind("ERROR EN EL Query. |Error: ", 0), 0u) << query.text;
  user_.answer("&Aceptar");
  const runtime::MessageRequest filter = user_.message();
  EXPECT_EQ(filter.text, "Error en el filtro");
  EXPECT_EQ(filter.title, "");
  user_.answer("&Aceptar");
  user_.waitWindow(kForm);
  EXPECT_NE(user_.clipboard().find("FROM AR_PADRON_IIBB WHERE Cuit = ?"), std::string::npos) << user_.clipboard();
  EXPECT_EQ(user_.rows("?CHILDLIST:3"), before);
  user_.press("?CANCEL");
  while (user_.messageShowing()) user_.answer("&Si");
  user_.waitReturn();
}

// A mobile number edited in the form is no longer verified, even with the
// same digits, since this window verified none; the main e-mail fills only
// the secondary e-mails that are empty.
TEST_F(ClientFieldReactionsTest, TheMobileLosesItsVerificationAndTheEmailFillsTheEmptyOnes) {
  outside_.execute("UPDATE CLIENTES SET Tel_Movil = '+5491122223333', Flag_Tel_Movil_Verif = 1, Email_Cob = '', Email_Web = 'web@example.com' "
                   "WHERE Id_Cliente = 3");
  open(data::ChangeRecord, 3);
  user_.waitWindow(kForm);
  user_.tab("&4 - Tel. / E-mails");
  user_.tab("&Telefonos");
  EXPECT_EQ(user_.value("?CLI:FLAG_TEL_MOVIL_VERIF"), "1");
  user_.type("?CLI:TEL_MOVIL", user_.value("?CLI:TEL_MOVIL"));
  EXPECT_EQ(user_.value("?CLI:FLAG_TEL_MOVIL_VERIF"), "0");
  outside_.execute("UPDATE CLIENTES SET Tel_Movil = '+5491144440001' WHERE Id_Cliente = 3");
  user_.tab("&Emails");
  const struct {
    const char* typed;
    const char* collection;
    const char* web;
  } cases[] = {
      {"", "", "web@example.com"},
      {"nuevo@example.com", "nuevo@example.com", "web@example.com"},
      {"otro@example.com", "nuevo@example.com", "web@example.com"},
  };
  for (const auto& c : cases) {
    user_.type("?CLI:EMAIL", c.typed);
    EXPECT_EQ(user_.value("?CLI:EMAIL_COB"), c.collection) << c.typed;
    EXPECT_EQ(user_.value("?CLI:EMAIL_WEB"), c.web) << c.typed;
  }
  user_.press("?CANCEL");
  user_.answer("&Si");
  user_.waitReturn();
  outside_.execute("UPDATE CLIENTES SET Flag_Tel_Movil_Verif = 0, Email_Web = '' WHERE Id_Cliente = 3");
}

}  // namespace
}  // namespace kantova::clients
