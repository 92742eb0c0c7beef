/*
 * Drives the client form through a scripted user and checks three results of verifying or
 * messaging a phone: the verified flag on screen, the text handed to the messaging dialogs, and
 * the rows left in CRM_CONTACTOS. The fixture swaps the shared messaging callbacks for recorders,
 * so a test queues an answer, presses a button, then reads the screen, the recorded calls or the
 * table. The answer must be queued before the press, because the callback takes it while the
 * button is being handled.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "clients/form/ClientPhoneMessages.h"
#include "clients/form/tests/ClientFormFixture.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/values/Text.h"

namespace kantova::clients::testing {
namespace {

constexpr const char* kClientPhoneVerificationTestForm = "Clientes:Ficha";

// The messaging dialogs as a person answers them: each call takes the next
// answer (1 verified or sent, 0 not) and leaves its result text.
class ClientPhoneVerificationTest : public ClientFormFixture {
protected:
  void SetUp() override {
    ClientFormFixture::SetUp();
    for (const auto& [name, value] : {std::pair{"Cli_Mot_Pend_Aprob", "0"}, std::pair{"CRM_Mot_Sms", "5"}, std::pair{"CRM_Tipo_Sms", "1"},
                                      std::pair{"CRM_SubMot_Sms", "2"}, std::pair{"CRM_Obj_Sms", "3"}})
      setParameter(name, "INTEGER", value);
    setParameter("Cli_Mot_Pend_Clave", "STRING", "");
    // Loaded after the parameters are written, so that the values in memory match the rows.
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    // The callbacks are shared state and the replacements capture this fixture, so the former set
    // is kept for TearDown; left in place, they would point at a destroyed object.
    saved_ = ClientMessaging::current();
    // An empty queue answers 0, so a test that queues nothing sees a failure. The text left in
    // result matters too: on failure it ends up in the contact's description.
    auto answer = [this](std::string_view who, std::string_view mode, runtime::FixedText& result) {
      calls_.push_back(std::string(who) + " " + std::string(mode));
      const runtime::Byte given = answers_.empty() ? 0 : answers_.front();
      if (!answers_.empty()) answers_.pop_front();
      result = given == 1 ? "Enviado" : "Código incorrecto";
      return given;
    };
    ClientMessaging::current().sms = [answer](std::string_view phone, std::string_view mode, runtime::Byte,
                                              std::string_view, runtime::FixedText& result) {
      return answer("SMS " + std::string(phone), mode, result);
    };
    ClientMessaging::current().whatsapp = [answer](std::string_view phone, std::string_view mode, runtime::Byte,
                                                   std::string_view, runtime::FixedText& result) {
      return answer("WAPP " + std::string(phone), mode, result);
    };
    ClientMessaging::current().notification = [answer](std::string_view client, std::string_view mode,
                                                       runtime::Byte, std::string_view, std::string_view,
                                                       runtime::FixedText& result) {
      return answer("NOTIF " + std::string(client), mode, result);
    };
    // The tests compare absolute row counts, so leftovers from an earlier run would break them.
    outside_.execute("DELETE FROM CRM_CONTACTOS");
  }

  void TearDown() override {
    ClientMessaging::current() = saved_;
    outside_.execute("DELETE FROM CRM_CONTACTOS");
    outside_.execute("UPDATE CLIENTES SET Flag_Tel_Movil_Verif = 0 WHERE Id_Cliente = 3");
    ClientFormFixture::TearDown();
  }

  void openPhones() {
    open(data::ChangeRecord, 3);
    user_.waitWindow(kClientPhoneVerificationTestForm);
    user_.tab("&4 - Tel. / E-mails");
    user_.tab("&Telefonos");
  }

  void closeForm() {
    user_.press("?CANCEL");
    // The question on cancelling does not have to appear, so it is answered only when it is
    // showing.
    if (user_.messageShowing()) user_.answer("&Si");
    user_.waitReturn();
  }

  std::string flag() { return user_.value("?CLI:FLAG_TEL_MOVIL_VERIF"); }
  // Counts the rows of every client, including one a test inserts for another client.
  std::string contacts() { return value("SELECT COUNT(*) FROM CRM_CONTACTOS"); }

  ClientMessaging saved_;
  std::deque<runtime::Byte> answers_;
  std::vector<std::string> calls_;
};

// The steps share one open window and build on each other. Verifying sets 1, another number drops
// it to 0, and typing the verified number again does not bring it back. After the WhatsApp
// verification, retyping the same number keeps 1, and a failed SMS verification then clears it.
TEST_F(ClientPhoneVerificationTest, OnlyANumberVerifiedInThisWindowKeepsItsFlag) {
  openPhones();
  const struct {
    const char* action;  // "type NUMBER" or a button's caption
    runtime::Byte answer;
    const char* flag;
  } steps[] = {
      {"type +5491122223333", 0, "0"},
      {" Verificar N° de Móvil x SMS", 1, "1"},
      {"type +5491100000000", 0, "0"},
      {"type +5491122223333", 0, "0"},
      {" Verificar N° de Móvil x WhatsApp", 1, "1"},
      {"type +5491122223333", 0, "1"},
      {" Verificar N° de Móvil x SMS", 0, "0"},
  };
  for (const auto& step : steps) {
    const std::string action = step.action;
    if (action.starts_with("type ")) {
      // Drops the five characters of "type " and leaves the number.
      user_.type("?CLI:TEL_MOVIL", action.substr(5));
    } else {
      answers_.push_back(step.answer);
      user_.press(action);
    }
    EXPECT_EQ(flag(), step.flag) << action;
  }
  // Three calls for seven steps: typing a number never reaches a dialog.
  EXPECT_EQ(calls_, (std::vector<std::string>{"SMS +5491122223333 VERIF", "WAPP +5491122223333 VERIF",
                                              "SMS +5491122223333 VERIF"}));
  closeForm();
  // Only the failed verification left a CRM contact.
  EXPECT_EQ(contacts(), "1");
}

// The mobile number is entered with its plus sign and at most fifteen further
// characters; what does not fit is refused and the entry shows again the
// number kept, which is the one sent.
TEST_F(ClientPhoneVerificationTest, TheMobileNumberTakesAPlusAndFifteenCharacters) {
  openPhones();
  // The first number has exactly 15 characters after its plus, spaces included. The second gets
  // the plus it lacks. The third has 18, so it is refused and the second number stays; the order
  // of the rows therefore matters.
  const struct {
    const char* typed;
    const char* shown;
    const char* sent;
  } cases[] = {
      {"+54 11 2222 3333", "+54 11 2222 3333", "+54 11 2222 3333"},
      {"5491122223333", "+5491122223333", "+5491122223333"},
      {"+54 9 11 2222 22222", "+5491122223333", "+5491122223333"},
  };
  for (const auto& c : cases) {
    user_.type("?CLI:TEL_MOVIL", c.typed);
    EXPECT_EQ(runtime::clip(user_.value("?CLI:TEL_MOVIL")), c.shown) << c.typed;
    answers_.push_back(0);
    user_.press(" Verificar N° de Móvil x SMS");
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(calls_.back(), std::string("SMS ") + c.sent + " VERIF") << c.typed;
  }
  closeForm();
}

TEST_F(ClientPhoneVerificationTest, AFailureLeavesOneContactToFollowUpAndASuccessNone) {
  // A row of another client with number 41 makes the counts start at 1 and shows that new numbers
  // follow the highest in the table, whoever owns it.
  outside_.execute("INSERT INTO CRM_CONTACTOS (Id_Contacto, Id_Cliente) VALUES (41, 2)");
  openPhones();
  // The counts are running totals: 1 seeded row, then one more for each answer 0, giving 2, 2, 3,
  // 3, 4.
  const struct {
    const char* button;
    runtime::Byte answer;
    const char* contacts;
  } cases[] = {
      {" Verificar N° de Móvil x SMS", 0, "2"}, {"Enviar SMS", 1, "2"},
      {"Enviar WhatsApp", 0, "3"},              {"Enviar Notificación", 1, "3"},
      {"Enviar Notificación", 0, "4"},
  };
  for (const auto& c : cases) {
    answers_.push_back(c.answer);
    user_.press(c.button);
    EXPECT_EQ(contacts(), c.contacts) << c.button << " " << int(c.answer);
  }
  // A notification is addressed by client number, here 3, where SMS and WhatsApp take the phone.
  EXPECT_EQ(calls_.back(), "NOTIF 3 ENVIO");
  closeForm();
  // The leading 5/1/2/3 are the reason, type, sub-reason and objective parameters from SetUp. The
  // description joins a fixed sentence to the dialog's result text. A null in any column would
  // make the whole concatenation null and fail the comparison.
  EXPECT_EQ(value("SELECT Id_Motivo || '/' || Id_Tipo_Contacto || '/' || Id_SubMotivo || '/' || Id_Objetivo || '/' || "
                  "Tipo || '/' || Id_Cliente || '/' || Id_Estado || '/' || Flag || '/' || Descripcion FROM "
                  "CRM_CONTACTOS WHERE Id_Contacto = 42"),
            "5/1/2/3/83/3/2/1/Error en la verificacion de telefonos.Código incorrecto");
  // Three failures after row 41 take the numbers 42, 43 and 44.
  EXPECT_EQ(value("SELECT MAX(Id_Contacto) FROM CRM_CONTACTOS"), "44");
}

TEST_F(ClientPhoneVerificationTest, NoReasonNoContactAndARefusedInsertIsTold) {
  // With the reason parameter at 0, a failed verification writes no contact and the form closes as
  // usual.
  outside_.execute("UPDATE XPARAMETROS SET ValorInteger = 0 WHERE IdParametro = 'CRM_Mot_Sms'");
  frame::XPARAM.clear();
  ASSERT_EQ(frame::XPARAM.Load(), 0);
  openPhones();
  answers_.push_back(0);
  user_.press(" Verificar N° de Móvil x SMS");
  EXPECT_EQ(contacts(), "0");
  closeForm();

  // The reason has to be back at 5, or no insert would be tried and the trigger below would never
  // fire.
  outside_.execute("UPDATE XPARAMETROS SET ValorInteger = 5 WHERE IdParametro = 'CRM_Mot_Sms'");
  frame::XPARAM.clear();
  ASSERT_EQ(frame::XPARAM.Load(), 0);
  outside_.executeDefinition("CREATE OR ALTER EXCEPTION E_KANTOVA_FALLA 'Contacto rechazado'");
  outside_.executeDefinition(
      "CREATE OR ALTER TRIGGER T_KANTOVA_FALLA FOR CRM_CONTACTOS BEFORE INSERT AS BEGIN EXCEPTION E_KANTOVA_FALLA; END");
  openPhones();
  answers_.push_back(0);
  user_.press(" Verificar N° de Móvil x SMS");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  // The message starts with the form's own sentence; the database's reason is searched for
  // anywhere in the text, since other wording may surround it.
  EXPECT_TRUE(failure.text.starts_with("No se pudo registrar el contacto de CRM.|")) << failure.text;
  EXPECT_NE(failure.text.find("Contacto rechazado"), std::string::npos) << failure.text;
  user_.answer("&Aceptar");
  // The form stays open after the error is acknowledged, so it is still there to be cancelled.
  user_.waitWindow(kClientPhoneVerificationTestForm);
  closeForm();
  EXPECT_EQ(contacts(), "0");
}

}  // namespace
}  // namespace kantova::clients::testing
