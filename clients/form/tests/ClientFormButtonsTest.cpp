#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clients/form/tests/ClientFormFixture.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"

namespace kantova::clients::testing {
namespace {

constexpr const char* kForm = "Clientes:Ficha";

// The account the stand-in chart picker chooses: its alias, or none.
long long chosenAlias = 0;

// The clients the stand-in welcome mail was asked to greet.
std::vector<std::string> welcomed;

std::string standInWelcomeMail(const runtime::ExportArgs& args) {
  welcomed.push_back(args.empty() ? std::string() : args[0]);
  return {};
}

// The contracts windows opened: the client each was given and the nickname
// the form's record held then.
std::vector<std::string> contractsOpened;

std::string standInContracts(const runtime::ExportArgs& args) {
  contractsOpened.push_back((args.empty() ? std::string("(ninguno)") : args[0]) + " " +
                            std::string(runtime::clip(CLI.Nombre_Fantasia.get())));
  return {};
}

std::string standInChart(const runtime::ExportArgs&) {
  if (chosenAlias == 0) {
    data::GlobalResponse = data::RequestCancelled;
    return {};
  }
  dictionary::CTACONT.ID_ALIAS = runtime::Decimal::fromText(std::to_string(chosenAlias));
  data::GlobalResponse = data::RequestCompleted;
  return {};
}

// The form's buttons that reach outside it: the accounting library's chart
// picker, the desktop's opener and the identity-document reader.
class ClientFormButtonsTest : public ClientFormFixture {
protected:
  void SetUp() override {
    ClientFormFixture::SetUp();
    setParameter("Cli_Mot_Pend_Aprob", "INTEGER", "0");
    setParameter("Cli_Mot_Pend_Clave", "STRING", "");
    setParameter("QP_Web", "STRING", "https://portal.example.com/clientes");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    pickers_.add("PLAN_CTAS_CTAS_CONT:ELEGIR@F", standInChart);
    pickers_.add("CLI_MAIL_BIENVENIDA@FsbRsb", standInWelcomeMail);
    pickers_.add("CONTRATOS:CLI@Fl", standInContracts);
    runtime::DynamicCall::setOwnTable(&pickers_);
  }

  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    ClientFormFixture::TearDown();
  }

  void closeForm() {
    user_.press("?CANCEL");
    if (user_.messageShowing()) user_.answer("&Si");
    user_.waitReturn();
  }

  runtime::ExportTable pickers_;
};

// A new client saved is sent the welcome mail when the installation asks
// for it; a change of an existing client never is.
TEST_F(ClientFormButtonsTest, ANewClientIsWelcomedWhenTheInstallationAsks) {
  const struct {
    const char* parameter;
    runtime::Byte request;
    bool welcomed;
  } cases[] = {{"1", data::InsertRecord, true}, {"0", data::InsertRecord, false}, {"1", data::ChangeRecord, false}};
  // The stored client's CUIT is not one the check digit passes here; the
  // change saves it without one, and its CUIT and name (which the save
  // composes again) are put back afterwards.
  const std::string cuit = value("SELECT Cuit FROM CLIENTES WHERE Id_Cliente = 3");
  const std::string name = value("SELECT Razon_Social FROM CLIENTES WHERE Id_Cliente = 3");
  outside_.execute("UPDATE CLIENTES SET Cuit = '' WHERE Id_Cliente = 3");
  for (const auto& c : cases) {
    outside_.execute(std::string("UPDATE XPARAMETROS SET ValorInteger = ") + c.parameter +
                     " WHERE IdParametro = 'Id_Email_Cli_Alta'");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    welcomed.clear();
    open(c.request, c.request == data::InsertRecord ? 0 : 3);
    user_.waitWindow(kForm);
    if (c.request == data::InsertRecord) {
      user_.type("?CLI:APELLIDO:2", "Bienvenida");
      user_.press("Femenino");
    }
    user_.press("?OK");
    user_.waitReturn();
    ASSERT_EQ(response_, data::RequestCompleted) << c.parameter << int(c.request);
    const std::string saved = value("SELECT MAX(Id_Cliente) FROM CLIENTES WHERE Apellido = 'Bienvenida'");
    EXPECT_EQ(welcomed, c.welcomed ? std::vector<std::string>{saved} : std::vector<std::string>{})
        << c.parameter << int(c.request);
  }
  outside_.execute("UPDATE CLIENTES SET Cuit = ?, Razon_Social = ? WHERE Id_Cliente = 3",
                   {db::SqlValue::text(cuit), db::SqlValue::text(name)});
}

// A new client saved is offered a contract when the installation asks for
// it: "&Si" opens the new client's contracts, "&No" nothing; without the
// parameter nothing is asked. The client is saved in every case.
TEST_F(ClientFormButtonsTest, ANewClientIsOfferedAContractWhenTheInstallationAsks) {
  const struct {
    const char* parameter;
    const char* answer;  // nullptr: no question
    bool opened;
  } cases[] = {{"1", "&Si", true}, {"1", "&No", false}, {"0", nullptr, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " " + (c.answer ? c.answer : "-"));
    outside_.execute(std::string("UPDATE XPARAMETROS SET ValorInteger = ") + c.parameter +
                     " WHERE IdParametro = 'Cli_Pregunt_Cont'");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    contractsOpened.clear();
    open(data::InsertRecord, 0);
    user_.waitWindow(kForm);
    user_.type("?CLI:APELLIDO:2", "ConContrato");
    user_.press("Femenino");
    user_.press("?OK");
    if (c.answer != nullptr) {
      const runtime::MessageRequest question = user_.message();
      EXPECT_EQ(question.text, "¿Desea cargar un contrato al cliente?");
      EXPECT_EQ(question.title, "Carga de contratos");
      EXPECT_EQ(question.defaultButton, 1);
      user_.answer(c.answer);
    }
    user_.waitReturn();
    EXPECT_FALSE(user_.messageShowing());
    ASSERT_EQ(response_, data::RequestCompleted);
    const std::string saved =
        value("SELECT MAX(Id_Cliente) FROM CLIENTES WHERE Apellido = 'ConContrato'");
    EXPECT_NE(saved, "?");
    const std::vector<std::string> opened{saved + " "};
    EXPECT_EQ(contractsOpened, c.opened ? opened : std::vector<std::string>{});
  }
  outside_.execute("DELETE FROM CLIENTES WHERE Apellido = 'ConContrato'");
}

// The creation date can be set on a new client; on a stored one only when
// the installation lets it change.
TEST_F(ClientFormButtonsTest, TheCreationDateChangesOnlyWhereTheInstallationLetsIt) {
  const struct {
    const char* parameter;
    runtime::Byte request;
    bool enabled;
  } cases[] = {{"0", data::ChangeRecord, false},
               {"1", data::ChangeRecord, true},
               {"0", data::InsertRecord, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(int(c.request)));
    outside_.execute(std::string("UPDATE XPARAMETROS SET ValorInteger = ") + c.parameter +
                     " WHERE IdParametro = 'Cli_Fecha_Alta'");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    open(c.request, c.request == data::InsertRecord ? 0 : 3);
    const runtime::WindowSnapshot shown = user_.waitWindow(kForm);
    for (const char* use : {"?CLI:FECHA_ALTA_D", "?CLI:FECHA_ALTA_T", "?CALENDARIO:2"}) {
      ASSERT_NE(shown.find(use), nullptr) << use;
      EXPECT_EQ(shown.find(use)->enabled, c.enabled) << use;
    }
    closeForm();
  }
}

TEST_F(ClientFormButtonsTest, AChosenAccountsAliasIsStoredOnlyWhenTheClientsFieldHoldsIt) {
  open(data::ChangeRecord, 3);
  user_.waitWindow(kForm);
  user_.tab("&3 - Configuración");
  const struct {
    long long alias;
    const char* stored;
    bool refused;
  } cases[] = {{120, "120", false}, {40000, "120", true}, {0, "120", false}, {32767, "32767", false}};
  for (const auto& c : cases) {
    chosenAlias = c.alias;
    user_.press("?ELEGIRCTA");
    if (c.refused) {
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.text, "El alias 40000 de la cuenta elegida no cabe en la ficha del cliente.");
      user_.answer("&Aceptar");
    }
    EXPECT_EQ(user_.value("?CLI:ID_ALIAS_CTA_CONT_VENTA"), c.stored) << c.alias;
  }
  closeForm();
  // A form opened to view chooses no account.
  open(data::ViewRecord, 3);
  user_.waitWindow(kForm);
  user_.tab("&3 - Configuración");
  const std::string shown = user_.value("?CLI:ID_ALIAS_CTA_CONT_VENTA");
  chosenAlias = 500;
  user_.press("?ELEGIRCTA");
  EXPECT_EQ(user_.value("?CLI:ID_ALIAS_CTA_CONT_VENTA"), shown);
  closeForm();
}

// "C&ontratos" takes what was typed into the record, opens the client's
// contracts for the client shown and waits for them; a new client has none
// to open.
TEST_F(ClientFormButtonsTest, TheContractsButtonOpensTheClientsContracts) {
  const struct {
    runtime::Byte request;
    runtime::Long client;
    bool enabled;
  } cases[] = {{data::ChangeRecord, 3, true}, {data::ViewRecord, 3, true}, {data::InsertRecord, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.request));
    contractsOpened.clear();
    open(c.request, c.client);
    const runtime::WindowSnapshot shown = user_.waitWindow(kForm);
    ASSERT_NE(shown.find("?BCONTRATOS"), nullptr);
    EXPECT_EQ(shown.find("?BCONTRATOS")->enabled, c.enabled);
    if (c.enabled) {
      // A view takes no typing: it opens the contracts of the client as shown.
      const bool viewing = c.request == data::ViewRecord;
      const std::string name = viewing ? "Richi" : "Ricky";
      if (!viewing) user_.type("?CLI:NOMBRE_FANTASIA", name);
      user_.press("?BCONTRATOS");
      user_.waitWindow(kForm);
      EXPECT_EQ(contractsOpened, std::vector<std::string>{std::to_string(c.client) + " " + name});
      EXPECT_EQ(user_.value("?CLI:NOMBRE_FANTASIA"), name);
    }
    closeForm();
  }
  EXPECT_EQ(value("SELECT TRIM(Nombre_Fantasia) FROM CLIENTES WHERE Id_Cliente = 3"), "Richi");
}

TEST_F(ClientFormButtonsTest, TheWebAddressOpensAndTheDocumentReaderFillsThePerson) {
  open(data::ChangeRecord, 3);
  user_.waitWindow(kForm);
  user_.tab("&2) Domicilios");
  user_.press("?BCP");
  ASSERT_FALSE(user_.launches().empty());
  EXPECT_EQ(user_.launches().back().program, "xdg-open");
  EXPECT_EQ(user_.launches().back().args, (std::vector<std::string>{"https://portal.example.com/clientes"}));

  user_.tab("&1 - General");
  const std::string before = user_.value("?CLI:APELLIDO:2");
  user_.press("?DOCSCAN");  // nothing read: nothing changes
  EXPECT_EQ(user_.value("?CLI:APELLIDO:2"), before);
  user_.runOnHost([] {
    data::feedDocument({.surname = "Quiroga", .name = "Elena", .sex = "F", .number = "30111222",
                        .birthDate = runtime::dateFromYmd(1983, 5, 9)});
  });
  user_.press("?DOCSCAN");
  EXPECT_EQ(user_.value("?CLI:APELLIDO:2"), "Quiroga");
  EXPECT_EQ(user_.value("?CLI:NOMBRE:2"), "Elena");
  closeForm();
}

// A holder lists its members; a member without members of its own lists its
// holder's, itself among them, under the holder's name.
TEST_F(ClientFormButtonsTest, TheReferencedClientsAreTheHoldersMembers) {
  for (const runtime::Long client : {3, 4}) {
    open(data::ChangeRecord, client);
    user_.waitWindow(kForm);
    user_.tab("&R - Clientes Referenciados");
    user_.press("Cargar Clientes Referenciados");
    ASSERT_EQ(user_.rows("?Q:CLIENTES"), 2) << client;
    EXPECT_EQ(user_.cell(1, 3, "?Q:CLIENTES"), "Gómez Laura") << client;
    EXPECT_EQ(user_.cell(2, 3, "?Q:CLIENTES"), "Gómez Tomás") << client;
    EXPECT_NE(user_.cell(1, 9, "?Q:CLIENTES"), "0") << client;  // an age from the birth date
    std::string heading;
    for (const runtime::ControlSnapshot& c : user_.current().controls)
      if (c.use == "?CLIENTEREFERENCIADO") heading = c.text;
    // The holder's name as stored: other tests of this program save client 3
    // and the save composes its name again.
    EXPECT_EQ(heading, "3    S-0003    " + value("SELECT Razon_Social FROM CLIENTES WHERE Id_Cliente = 3")) << client;
    EXPECT_TRUE(data::GLO.QUERY.get().ends_with("WHERE Id_Cliente_Ref = 3")) << client;
    closeForm();
  }
}

}  // namespace
}  // namespace kantova::clients::testing
