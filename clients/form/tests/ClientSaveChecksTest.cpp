/*
 * Tests the rules that decide whether a client may be saved, the questions they raise, and the
 * values filled in just before the write. A case loads the global buffer CLI, changes a little of
 * it or of a ClientCheckContext, and compares the outcome. Most tests walk the list of checks
 * directly through firstStop and need no window; the test of the question runs runClientSaveChecks
 * with a scripted user who answers. The buffer, the security user and the per-thread database
 * connection outlive a test, so the buffer is refilled before each use, and the fixture resets the
 * user and closes the connection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "clients/form/ClientSaveChecks.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

using Kind = ClientCheckOutcome::Kind;
using runtime::MessageIcon;

// Client 3 as the form holds it: a member with a valid CUIT, a DNI, an old
// code and an open-ended membership contract, all its own.
void loadClientThree() {
  // The buffer still holds what the last case put there. Without the clear, the bad Email_Web of
  // one case would stop the cases after it, since nothing below sets that field.
  CLI.clear();
  CLI.Id_Cliente = 3;
  CLI.Tipo_Persona.set("F");
  CLI.Razon_Social.set("Gómez, Ricardo");
  CLI.Apellido.set("Gómez");
  CLI.Nombre.set("Ricardo");
  CLI.Sexo.set("M");
  CLI.Id_Tipo_Doc.set("1");
  CLI.Doc_Nro.set(runtime::Decimal::fromText("20123456"));
  // The last digit is the check digit: the first ten times 5 4 3 2 7 6 5 4 3 2 add up to 93, which
  // leaves 5 over 11, and 11 - 5 = 6. The wrong-digit case ends the same number in 4.
  CLI.Cuit.set("20201234566");
  CLI.Id_Cliente_Externo.set("S-0003");
  // The type matters to two checks: the rights row written further down is for type 1, and the
  // cadet cases move to type 2, whose age range leaves out 51 and takes in 15.
  CLI.Id_Tipo_Cli = 1;
  CLI.Email.set("ricardo.gomez@example.com");
  CLI.Mercado.set("I");
  // Has to be 1 for the base client to pass: a change that leaves it at 0 is stopped by the open
  // membership contract.
  CLI.Activo = 1;
}

// The context that goes with loadClientThree; together they pass all the checks, so whatever stops
// a case comes from that case's own setup.
ClientCheckContext changeOfClientThree() {
  ClientCheckContext context;
  // 2 is a change; the cases use 1 for an insert and 3 for a delete.
  context.request = 2;
  context.clientNumber = 3;
  context.age = 51;
  // 1 refuses another client's document outright, 2 asks about it and 0 does not look it up. The
  // parameters not set here keep their defaults, under which the reference rules and the required
  // company CUIT are off.
  context.parameters.valDuplDocClte = 1;
  return context;
}

// The first check that does not pass, or a passing outcome.
ClientCheckOutcome firstStop(const ClientCheckContext& context) {
  // The order of the list decides which outcome is seen when several checks would object. A
  // question ends the walk just as a refusal does, and nobody is asked, so the outcome can be
  // compared without a window.
  for (ClientCheck check : clientSaveChecks()) {
    ClientCheckOutcome outcome = check(context);
    if (outcome.kind != Kind::Pass) return outcome;
  }
  // Its text, caption and focus are empty and its icon is None, which is what the Pass rows of the
  // table expect.
  return ClientCheckOutcome::pass();
}

// Gives the tests a prepared database and a neutral user, and takes back what they change outside
// the buffer.
class ClientSaveChecksTest : public ::testing::Test {
protected:
  // Runs once, before the first fixture object is built, so the database is ready when outside_
  // connects.
  static void SetUpTestSuite() { testing::prepareClientFormDatabase(); }
  void SetUp() override { data::Security.setUser(-1, ""); }
  void TearDown() override {
    data::Security.setUser(-1, "");
    // Empties the whole table, so the rights one test hands out do not decide the next one.
    outside_.execute("DELETE FROM CLIENTES_TIPOS_USERS");
    // Closes only the connection of the test's own thread; a check run through a scripted user has
    // to close its own.
    db::ThreadConnection::close();
  }
  // Separate from the connection the checks use. It is opened anew for each test, because the
  // framework builds a fixture object per test.
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

// Each row starts from the passing client 3, applies its setup and states the whole outcome
// expected: kind, text, caption, icon and the control to go back to, empty when the outcome names
// none.
TEST_F(ClientSaveChecksTest, EachCheckStopsAsksOrPasses) {
  // The ending shared by the questions about CUIT, document and old code. The refusal of a
  // document ends differently, so those rows spell it out.
  const std::string duplicate = "ya existe en la Base de Datos.|¿Desea ingresarlo de todas formas?";
  const struct {
    const char* name;
    // Receives only the context; the client is reached through the global CLI, so it must run
    // after the buffer is loaded.
    std::function<void(ClientCheckContext&)> setup;
    Kind kind;
    std::string text;
    std::string caption;
    MessageIcon icon;
    std::string focus;
  } cases[] = {
      {"a valid client", [](ClientCheckContext&) {}, Kind::Pass, "", "", MessageIcon::None, ""},
      {"inactive with a membership",
       [](ClientCheckContext&) { CLI.Activo = 0; }, Kind::Stop,
       "El cliente tiene un contrato tipo Cuota Social que debe ser dado de baja para inactivar al socio.",
       "Error", MessageIcon::Error, ""},
      {"inactive, inserted", [](ClientCheckContext& c) { CLI.Activo = 0; c.request = 1; }, Kind::Pass, "", "",
       MessageIcon::None, ""},
      // Client 4 refers to client 3; client 3 refers to nobody.
      {"reference rules off", [](ClientCheckContext&) { CLI.Id_Cliente_Ref = 3; }, Kind::Pass, "", "",
       MessageIcon::None, ""},
      {"refers to itself", [](ClientCheckContext& c) { CLI.Id_Cliente_Ref = 3; c.parameters.facLoteValCli = 1; },
       Kind::Stop, "El cliente referenciado no puede ser él mismo.", "Error", MessageIcon::Error,
       "?CLI:ID_CLIENTE_REF"},
      {"refers to a member", [](ClientCheckContext& c) { CLI.Id_Cliente_Ref = 4; c.parameters.facLoteValCli = 1; },
       Kind::Stop,
       "El cliente referenciado es integrante de otro grupo.|No esta permitido referenciar a un cliente que sea "
       "integrante en otro grupo.",
       "Error", MessageIcon::Error, "?CLI:ID_CLIENTE_REF"},
      {"a holder that becomes a member",
       [](ClientCheckContext& c) { CLI.Id_Cliente_Ref = 2; c.parameters.facLoteValCli = 1; }, Kind::Stop,
       "El cliente es titular de otros clientes.|No esta permitido ser integrante sin antes modificar su grupo.",
       "Error", MessageIcon::Error, "?CLI:ID_CLIENTE_REF"},
      {"a group holder that is its own",
       [](ClientCheckContext& c) { CLI.Id_Cliente_Grupo = 3; c.parameters.facLoteValCli = 1; }, Kind::Stop,
       "El cliente titular del grupo no puede ser él mismo.", "Error", MessageIcon::Error, "?CLI:ID_CLIENTE_GRUPO"},
      {"no person type", [](ClientCheckContext&) { CLI.Tipo_Persona.set(""); }, Kind::Stop,
       "Atención: Debe especificar si es persona física o jurídica.", "Error", MessageIcon::Error,
       "?CLI:TIPO_PERSONA"},
      {"a person without sex", [](ClientCheckContext&) { CLI.Sexo.set("N"); }, Kind::Stop,
       "Atención: debe ingresar el sexo de la Persona.", "Error", MessageIcon::Error, "?CLI:SEXO"},
      {"a company without sex", [](ClientCheckContext&) { CLI.Sexo.set("N"); CLI.Tipo_Persona.set("J"); },
       Kind::Pass, "", "", MessageIcon::None, ""},
      {"a company without CUIT when required",
       [](ClientCheckContext& c) { CLI.Tipo_Persona.set("J"); CLI.Cuit.set(""); c.parameters.tipoJuriCuitReq = 1; },
       Kind::Stop, "Atención: debe completar el CUIT/CUIL.", "Error", MessageIcon::Error, "?CLI:CUIT"},
      {"a company without CUIT when not required",
       [](ClientCheckContext&) { CLI.Tipo_Persona.set("J"); CLI.Cuit.set(""); }, Kind::Pass, "", "",
       MessageIcon::None, ""},
      {"a cadet of 51", [](ClientCheckContext&) { CLI.Id_Tipo_Cli = 2; }, Kind::Stop,
       "La edad esta fuera del rango del la categoría seleccionada.", "Error", MessageIcon::Exclamation, ""},
      {"a cadet of 15", [](ClientCheckContext& c) { CLI.Id_Tipo_Cli = 2; c.age = 15; }, Kind::Pass, "", "",
       MessageIcon::None, ""},
      {"a wrong check digit", [](ClientCheckContext&) { CLI.Cuit.set("20201234564"); }, Kind::Stop,
       "Nro de CUIT inválido. Verifíquelo", "Validación de N° de CUIT", MessageIcon::Error, ""},
      {"a CUIT of 100 or less", [](ClientCheckContext&) { CLI.Cuit.set("100"); }, Kind::Pass, "", "",
       MessageIcon::None, ""},
      {"a wrong main e-mail", [](ClientCheckContext&) { CLI.Email.set("ricardo@"); }, Kind::Stop,
       "Se detecto un error en el campo email principal.", "Error", MessageIcon::Information, ""},
      {"a wrong web e-mail", [](ClientCheckContext&) { CLI.Email_Web.set("sin arroba"); }, Kind::Stop,
       "Se detecto un error en el campo email web.", "Error", MessageIcon::Information, ""},
      {"a wrong e-mail of a client being deleted",
       [](ClientCheckContext& c) { CLI.Email.set("ricardo@"); c.request = 3; }, Kind::Pass, "", "",
       MessageIcon::None, ""},
      {"another client's CUIT", [](ClientCheckContext&) { CLI.Cuit.set("27189990001"); }, Kind::Ask,
       "El Nro de CUIT del Cliente que esta intentando ingresar|" + duplicate, "Atención, Error al Agregar",
       MessageIcon::Question, ""},
      {"a new client compares with every client",
       [](ClientCheckContext& c) { c.request = 1; c.clientNumber = 0; CLI.Id_Cliente = 0; CLI.Doc_Nro.set({}); CLI.Cuit.set("27189990001");
         // With number 0 the client has no stored record of its own to be left out, so client 3's
         // document and old code would count as duplicates too. Both are emptied to leave the CUIT
         // as the only match.
         CLI.Id_Cliente_Externo.set(""); },
       Kind::Ask, "El Nro de CUIT del Cliente que esta intentando ingresar|" + duplicate,
       "Atención, Error al Agregar", MessageIcon::Question, ""},
      {"another client's document, refused",
       [](ClientCheckContext&) { CLI.Doc_Nro.set(runtime::Decimal::fromText("40555666")); }, Kind::Stop,
       "El Nro de Doc. del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.",
       "Atención, Error al Agregar", MessageIcon::Exclamation, ""},
      {"another client's document, asked",
       [](ClientCheckContext& c) { CLI.Doc_Nro.set(runtime::Decimal::fromText("40555666"));
         // The same document as in the refused case; only the parameter turns the refusal into a
         // question.
         c.parameters.valDuplDocClte = 2; },
       Kind::Ask, "El Nro de Doc. del Cliente que esta intentando ingresar|" + duplicate,
       "Atención, Error al Agregar", MessageIcon::Question, ""},
      {"another client's document, not looked up",
       [](ClientCheckContext& c) { CLI.Doc_Nro.set(runtime::Decimal::fromText("40555666"));
         // Again the same document, which passes because the lookup is off.
         c.parameters.valDuplDocClte = 0; },
       Kind::Pass, "", "", MessageIcon::None, ""},
      {"a document type not on file",
       [](ClientCheckContext&) { CLI.Id_Tipo_Doc.set("ZZ"); CLI.Doc_Nro.set(runtime::Decimal::fromText("40555666")); },
       Kind::Pass, "", "", MessageIcon::None, ""},
      {"another client's passport",
       [](ClientCheckContext&) { CLI.Id_Tipo_Doc.set("4"); CLI.Pasap_Nro.set("AA123456"); }, Kind::Stop,
       "El Nro de Doc. del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.",
       "Atención, Error al Agregar", MessageIcon::Exclamation, ""},
      // Typed text is a value of the statement, never a part of it.
      {"a passport that reads as SQL",
       [](ClientCheckContext&) { CLI.Id_Tipo_Doc.set("4"); CLI.Pasap_Nro.set("x' OR '1'='1"); }, Kind::Pass, "",
       "", MessageIcon::None, ""},
      {"a CUIT that reads as SQL", [](ClientCheckContext&) { CLI.Cuit.set("' OR ''='"); }, Kind::Pass, "", "",
       MessageIcon::None, ""},
      {"another client's old code", [](ClientCheckContext&) { CLI.Id_Cliente_Externo.set("S-0004"); }, Kind::Ask,
       "El Cod.Anterior del Cliente que esta intentando ingresar|" + duplicate, "Atención, Error al Agregar",
       MessageIcon::Question, ""},
      {"an old code that reads as SQL",
       [](ClientCheckContext&) { CLI.Id_Cliente_Externo.set("x' OR Id_Cliente_Externo <> '"); }, Kind::Pass, "",
       "", MessageIcon::None, ""},
      {"a debit condition without card", [](ClientCheckContext& c) { c.cardDataRequired = true; }, Kind::Stop,
       "Debe configurar los datos de la tarjeta de crédito.", "Atención, Error al Agregar",
       MessageIcon::Exclamation, ""},
      {"a debit condition with its card",
       [](ClientCheckContext& c) { c.cardDataRequired = true; CLI.Id_Tarjeta.set("VISA"); CLI.Id_Banco = 7;
         // By the Luhn sum the number gives 8+5+9+2+2+6+8 = 40, a multiple of ten; ending in 4
         // instead of 8, as in the wrong-digit case, it gives 36.
         CLI.Tar_Nro.set("4509000000001238"); CLI.Tar_Fecha_Vence_D = runtime::dateFromYmd(2030, 1, 31); },
       Kind::Pass, "", "", MessageIcon::None, ""},
      {"a card number of the wrong length",
       [](ClientCheckContext&) { CLI.Id_Tarjeta.set("VISA"); CLI.Tar_Nro.set("123"); }, Kind::Stop,
       "Error en la cantidad de dígitos.", "Validación de N° de Tarjeta / CBU", MessageIcon::Exclamation, ""},
      {"a card number with a wrong check digit",
       [](ClientCheckContext&) { CLI.Id_Tarjeta.set("VISA"); CLI.Tar_Nro.set("4509000000001234"); }, Kind::Stop,
       "Nro. de tarjeta inválido.", "Validación de N° de Tarjeta / CBU", MessageIcon::Exclamation, ""},
      {"a card that is not in the card table",
       [](ClientCheckContext&) { CLI.Id_Tarjeta.set("NINGUNA"); CLI.Tar_Nro.set("4509000000001238"); }, Kind::Stop,
       "Error a leer el archivo de tarje", "Validación de N° de Tarjeta / CBU", MessageIcon::Exclamation, ""},
  };
  // The order inside the loop matters: buffer, then context, then the case's setup, which alters
  // both. The expectations do not abort, so one failing case, named in its message, leaves the
  // others to run.
  for (const auto& c : cases) {
    loadClientThree();
    ClientCheckContext context = changeOfClientThree();
    c.setup(context);
    const ClientCheckOutcome outcome = firstStop(context);
    EXPECT_EQ(outcome.kind, c.kind) << c.name;
    EXPECT_EQ(outcome.text, c.text) << c.name;
    EXPECT_EQ(outcome.caption, c.caption) << c.name;
    EXPECT_EQ(outcome.icon, c.icon) << c.name;
    EXPECT_EQ(outcome.focus, c.focus) << c.name;
  }
}

// Runs the same client and the same change for two users, so only the rights can make the
// difference.
TEST_F(ClientSaveChecksTest, AUserWithoutTheRightOnTheTypeIsRefused) {
  // User 5 may change clients of type 1 but neither add nor delete them. The context is a change,
  // so Cambio = 1 is enough for him; user 7 has no row here.
  outside_.execute("INSERT INTO CLIENTES_TIPOS_USERS (Id_Tipo_Cli, Id_Usuario, Alta, Cambio, Baja, Ver) VALUES ('1', 5, 0, 1, 0, 1)");
  data::Security.setUser(7, "otro");
  loadClientThree();
  const ClientCheckOutcome outcome = firstStop(changeOfClientThree());
  EXPECT_EQ(outcome.kind, Kind::Stop);
  EXPECT_EQ(outcome.text, "No tiene permisos para esta operación con este tipo de cliente / categoría.");
  EXPECT_EQ(outcome.icon, MessageIcon::Exclamation);
  data::Security.setUser(5, "autorizado");
  // An empty text stands for a pass, since each refusal and question in the table carries one.
  EXPECT_EQ(firstStop(changeOfClientThree()).text, "");
}

// Calls the composing routine directly: surname, a space, then name. It reads and writes CLI in
// place, so type and display name are set after the load, which fills both with its own values.
TEST_F(ClientSaveChecksTest, TheDisplayNameIsComposedBeforeTheChecks) {
  const struct {
    const char* type;
    const char* name;
    const char* expected;
  } cases[] = {
      {"F", "Otro Nombre", "Gómez Ricardo"},  // a person always
      {"J", "", "Gómez Ricardo"},            // a company only when empty
      {"J", "Gómez S.A.", "Gómez S.A."},
  };
  for (const auto& c : cases) {
    loadClientThree();
    CLI.Tipo_Persona.set(c.type);
    CLI.Razon_Social.set(c.name);
    ArmarRazonSocial();
    EXPECT_EQ(CLI.Razon_Social.get(), c.expected) << c.type << " " << c.name;
  }
}

// The questions show Yes and No with No as the default: No (or the default)
// stops the save, Yes goes on to the next check.
TEST_F(ClientSaveChecksTest, AQuestionAnsweredNoStopsAndYesGoesOn) {
  for (const char* answer : {"&Si", "&No"}) {
    runtime::ScriptedUser user;
    // Neither of the two expected results, so a call that never stored one would fail the
    // comparison.
    runtime::Byte result = 9;
    std::string focus;
    // The checks wait for the answer to their question, so they run alongside the test body, which
    // plays the user. The lambda writes to locals by reference; they may be read only after
    // waitReturn.
    user.call([&] {
      loadClientThree();
      // Client 4's old code, which raises a question rather than a refusal.
      CLI.Id_Cliente_Externo.set("S-0004");
      CLI.Mercado.set("");
      result = runClientSaveChecks(changeOfClientThree(), &focus);
      // Closed here because the fixture's TearDown cannot reach the connection opened by this
      // call.
      db::ThreadConnection::close();
    });
    const runtime::MessageRequest question = user.message();
    EXPECT_EQ(question.title, "Atención, Error al Agregar");
    ASSERT_EQ(question.buttons.size(), 2u);
    // Buttons count from 1, so 2 is the second of the two, No.
    EXPECT_EQ(question.defaultButton, 2);
    user.answer(answer);
    user.waitReturn();
    // 0 lets the save go on and 5 stops it.
    EXPECT_EQ(result, std::string(answer) == "&Si" ? 0 : 5) << answer;
  }
}

}  // namespace
}  // namespace kantova::clients

namespace kantova::clients {
namespace {

// Needs no fixture, since the fix-ups are given only the parameters and work on CLI. Each case
// fills the same buffer, switches on at most one parameter and then looks at the fields.
TEST(ClientFixUpsTest, TheBufferIsCompletedForTheWrite) {
  const struct {
    const char* name;
    std::function<void(ClientCheckParameters&)> setup;
    std::function<bool()> holds;
  } cases[] = {
      {"street lines composed", [](ClientCheckParameters& p) { p.cliCalleDesc = 1; },
       [] { return CLI.Direccion.get() == "Cabildo 2450 4B" && CLI.Direccion_Cob.get() == "Oroño 10 "; }},
      {"street lines kept", [](ClientCheckParameters&) {},
       [] { return CLI.Direccion.get() == "Av. Cabildo 2450" && CLI.Direccion_Cob.get() == "Oroño 10"; }},
      {"empty collection geography as NULL", [](ClientCheckParameters&) {},
       [] { return CLI.Id_Pais_Cob.isNull() && CLI.Id_Provincia_Cob.isNull() && CLI.Id_Localidad_Cob.isNull(); }},
      {"empty old code as NULL", [](ClientCheckParameters& p) { p.cliCodAntNull = 1; },
       [] { return CLI.Id_Cliente_Externo.isNull(); }},
      {"empty old code kept", [](ClientCheckParameters&) {}, [] { return !CLI.Id_Cliente_Externo.isNull(); }},
      {"dates at midnight, deactivated, changed today", [](ClientCheckParameters&) {},
       [] {
         // Activo starts at 1 and must end at 0 because Fecha_Baja_D is filled; no parameter is
         // needed for any of this.
         return CLI.Fecha_Alta_T.get() == runtime::kMidnight && CLI.Fecha_Baja_T.get() == runtime::kMidnight &&
                CLI.Activo.get() == 0 && CLI.Fecha_Modif_D.get() == runtime::today();
       }},
  };
  for (const auto& c : cases) {
    // Also leaves the collection geography and the old code empty. The geography turns to NULL
    // with default parameters, the old code only with cliCodAntNull on.
    CLI.clear();
    CLI.Calle_Descrip.set("Cabildo");
    CLI.Nro = 2450;
    CLI.Depto.set("4B");
    // Differs on purpose from the composed "Cabildo 2450 4B", so composing and keeping can be told
    // apart. The collection line differs only by the space that composing leaves after the number
    // when there is no Depto part.
    CLI.Direccion.set("Av. Cabildo 2450");
    CLI.Calle_Cob_Descrip.set("Oroño");
    CLI.Nro_Cob = 10;
    CLI.Direccion_Cob.set("Oroño 10");
    CLI.Fecha_Alta_D = runtime::dateFromYmd(2020, 1, 2);
    CLI.Fecha_Baja_D = runtime::dateFromYmd(2026, 12, 1);
    CLI.Activo = 1;
    // New for each case, so a parameter switched on by one does not reach the next.
    ClientCheckParameters parameters;
    c.setup(parameters);
    applyClientFixUps(parameters);
    // The condition reads CLI itself, so it has to be evaluated before the next round clears the
    // buffer.
    EXPECT_TRUE(c.holds()) << c.name;
  }
}

}  // namespace
}  // namespace kantova::clients
