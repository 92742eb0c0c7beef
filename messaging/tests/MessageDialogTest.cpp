#include <gtest/gtest.h>

#include <set>
#include <string>

#include "messaging/NOTIF_Envio.h"
#include "messaging/SMS_Envio.h"
#include "messaging/WhatsAppDialog.h"
#include "messaging/tests/MessagingFixture.h"
#include "messaging/web/RequestBody.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::messaging {
namespace {

using testing::MessagingTest;

const std::string kSmsHead = "id_cliente=4711&empresa=Club%20Sur&token=tok-api";

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The PIN a WhatsApp verification request carried.
int pinOf(const std::string& body) {
  const std::string marker = "&wapp_msg= PIN ";
  const std::size_t at = body.find(marker);
  return at == std::string::npos ? -1 : std::stoi(body.substr(at + marker.size()));
}

class SmsVerificationTest : public MessagingTest {
protected:
  void open(const char* phone = "+54 351-555 ") {
    run([phone](runtime::FixedText& result) { return SMS_Envio(phone, "verif ", 1, "", result); });
  }
};

// The code request goes out as the window opens; when the post itself fails
// the dialog stops there and waits.
TEST_F(SmsVerificationTest, APostThatFailsLeavesTheDialogConnecting) {
  withoutHosts();
  open();
  user_.waitWindow("Enviar Mensaje vía SMS");
  EXPECT_EQ(user_.value("?LOC:ESTADO"), "Conectando...");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_FALSE(user_.current().find("?TABENVIO")->visible);
  user_.press("Cancelar");
  EXPECT_EQ(answer(), 0);
  EXPECT_EQ(result(), "antes");
  EXPECT_TRUE(server_.received().empty());
}

TEST_F(SmsVerificationTest, ARefusedCodeRequestShowsTheErrorAndCloses) {
  server_.reply({R"({"status":500,"description":"Sin saldo"})"});
  open();
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text, R"(Ocurrio un error al verificar: Sin saldo||{"status":500,"description":"Sin saldo"})");
  EXPECT_EQ(box.title, "Error");
  user_.answer("&Aceptar");
  EXPECT_EQ(answer(), 0);
  EXPECT_EQ(result(), "antes");
  // Latin-1 body, the phone without "+", no trace of the body.
  EXPECT_EQ(bodies(), std::vector<std::string>{kSmsHead + "&sms_pin=1&sms_to=54%20351-555"});
  EXPECT_TRUE(contains(trace(), "54 351-555")) << ::testing::PrintToString(trace());
  for (const std::string& line : trace()) EXPECT_EQ(line.find("Postsing"), std::string::npos) << line;
}

// The code typed as 0123 is checked as 123; success closes with 1, a wrong
// code leaves the dialog open for another try.
TEST_F(SmsVerificationTest, TheCodeTypedIsCheckedByTheService) {
  server_.reply({R"({"status":200})", R"({"status":400,"description":"Código inválido"})", R"({"status":200})"});
  open();
  user_.waitWindow("SMS_Envio");
  EXPECT_EQ(user_.value("?LOC:ESTADO"), "Ingresar Código Recibido");
  // The code field holds a signed 16-bit number: a longer one is refused.
  user_.type("?LOC:CODIGO", "40000");
  EXPECT_EQ(user_.value("?LOC:CODIGO"), "0");
  user_.type("?LOC:CODIGO", "999");
  user_.press("?CONFIRMAR");
  EXPECT_EQ(user_.message().text, R"(Ocurrio un error al verificar: Código inválido||{"status":400,"description":"Código inválido"})");
  user_.answer("&Aceptar");
  user_.waitWindow("SMS_Envio");
  user_.type("?LOC:CODIGO", "0123");
  user_.press("?CONFIRMAR");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text, "Verificación Correcta");
  EXPECT_EQ(box.title, "Resultado");
  EXPECT_EQ(box.iconName, "~Aceptar.ico");
  user_.answer("&Aceptar");
  EXPECT_EQ(answer(), 1);
  EXPECT_EQ(result(), "antes");
  const auto sent = bodies();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2], kSmsHead + "&sms_verify=1&sms_to=54%20351-555&sms_code=123");
}

// A service that echoes the token it was sent does not show it to the person.
TEST_F(SmsVerificationTest, AnEchoedTokenIsMaskedInTheErrorMessage) {
  server_.reply({R"({"status":403,"description":"Token inválido","token":"tok-api"})"});
  open();
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text.rfind("Ocurrio un error al verificar: Token inválido||{\"status\":403", 0), 0u) << box.text;
  EXPECT_EQ(box.text.find("tok-api"), std::string::npos) << box.text;
  user_.answer("&Aceptar");
  EXPECT_EQ(answer(), 0);
}

// A mode that is neither: both tabs, confirm and send do nothing, resend
// still asks for a code.
TEST_F(SmsVerificationTest, AnotherModeOnlyResends) {
  server_.reply({R"({"status":200})"});
  run([](runtime::FixedText& result) { return SMS_Envio("351", "otro", 1, "hola", result); });
  user_.waitWindow("SMS_Envio");
  EXPECT_TRUE(user_.current().find("?TABVERIF")->visible || user_.current().find("?TABENVIO")->visible);
  user_.press("?CONFIRMAR");
  user_.tab("Envio de Texto");
  user_.press("?ENVIARTEXTO");
  EXPECT_TRUE(server_.received().empty());
  user_.tab("Verificación de N°.");
  user_.press("?RENVIAR");
  EXPECT_EQ(bodies(), std::vector<std::string>{kSmsHead + "&sms_pin=1&sms_to=351"});
  user_.press("Cancelar");
  EXPECT_EQ(answer(), 0);
}

class WhatsAppVerificationTest : public MessagingTest {
protected:
  void open() {
    run([](runtime::FixedText& result) { return WAPP_Envio("+5493515551234", "VERIF", 0, "", result); });
  }
};

// The first PIN goes out as the window runs; every PIN lies in 1000..9999,
// and the last one sent confirms.
TEST_F(WhatsAppVerificationTest, PinsAreFourDigitsAndTheLastOneConfirms) {
  server_.reply({R"({"status":200})"});
  open();
  user_.waitWindow("WAPP_Envio");
  for (int i = 0; i < 150; ++i) user_.press("?RENVIAR");
  user_.waitWindow("WAPP_Envio");
  EXPECT_EQ(user_.value("?LOC:ESTADO"), "Ingresar Código Recibido");
  std::set<int> pins;
  const auto sent = bodies();
  ASSERT_EQ(sent.size(), 151u);
  for (const std::string& body : sent) {
    const int pin = pinOf(body);
    EXPECT_GE(pin, 1000) << body;
    EXPECT_LE(pin, 9999) << body;
    pins.insert(pin);
  }
  EXPECT_GT(pins.size(), 100u);
  EXPECT_EQ(sent[0], "id_cliente=4711&empresa=Club%20Sur&token=tok-api&wapp_send=1&wapp_verify=1"
                     "&wapp_to=5493515551234&wapp_msg= PIN " +
                         std::to_string(pinOf(sent[0])));
  EXPECT_TRUE(contains(trace(), "Postsing en utf8: id_cliente=4711&empresa=Club%20Sur&token=***&wapp_send=1"
                                "&wapp_verify=1&wapp_to=5493515551234&wapp_msg= PIN " +
                                    std::to_string(pinOf(sent[0]))));
  user_.type("?LOC:CODIGO", std::to_string(pinOf(sent.back())));
  user_.press("?CONFIRMAR");
  EXPECT_EQ(user_.message().text, "Verificación Correcta");
  user_.answer("&Aceptar");
  EXPECT_EQ(answer(), 1);
}

// A "401" keeps the PIN sent before in force; with none sent before, no code
// is accepted, not even the untouched 0 or the PIN the refused request bore.
TEST_F(WhatsAppVerificationTest, ARefusedPinKeepsThePreviousOne) {
  const char* pending = "Ocurrio un error al verificar: El número tiene verificaciones pendientes de envío.";
  server_.reply({R"({"status":401})", R"({"status":200})", R"({"status":401})"});
  open();
  EXPECT_EQ(user_.message().text, pending);
  user_.answer("&Aceptar");
  user_.waitWindow("WAPP_Envio");
  for (const std::string& code : {std::string("0"), std::to_string(pinOf(bodies()[0]))}) {
    user_.type("?LOC:CODIGO", code);
    user_.press("?CONFIRMAR");
    EXPECT_EQ(user_.message().text, "Ocurrio un error al verificar: Código Incorrecto") << code;
    user_.answer("&Aceptar");
  }
  user_.press("?RENVIAR");
  user_.press("?RENVIAR");
  EXPECT_EQ(user_.message().text, pending);
  user_.answer("&Aceptar");
  const auto sent = bodies();
  ASSERT_EQ(sent.size(), 3u);
  user_.type("?LOC:CODIGO", std::to_string(pinOf(sent[1])));
  user_.press("?CONFIRMAR");
  EXPECT_EQ(user_.message().text, "Verificación Correcta");
  user_.answer("&Aceptar");
  EXPECT_EQ(answer(), 1);
}

// A send given its text goes out at once, the send button disabled; the
// outcome goes to the result, shown or not, and a failure shown leaves the
// dialog open.
TEST_F(MessagingTest, SendsOutcomesByDialogAndShowMessages) {
  const std::string ok = R"({"description":"Enviado","status":200})";
  const std::string refused = R"({"status":"500","description":"Sin saldo"})";
  const std::string echoed = R"({"status":403,"description":"token tok-api inválido"})";
  const struct {
    const char* what;
    char dialog;  // 'S' SMS, 'W' WhatsApp, 'N' notification
    runtime::Byte show;
    std::string reply;
    int answer;
    const char* result;
  } cases[] = {
      {"SMS sent, shown", 'S', 1, ok, 1, "Mensaje Enviado Satisfactoriamente.||Enviado"},
      {"WhatsApp sent, not shown", 'W', 0, ok, 1, "Mensaje Enviado Satisfactoriamente.||Enviado"},
      {"WhatsApp failed, shown", 'W', 1, refused, 0, "Ocurrio un error al enviar: Sin saldo||"},
      {"SMS failed, not shown", 'S', 0, refused, 0, "Ocurrio un error al enviar: Sin saldo||"},
      {"notification sent, shown", 'N', 1, ok, 1, "Mensaje Enviado Satisfactoriamente.||Enviado"},
      {"notification failed, not shown", 'N', 0, "<html>502</html>", 0, "Ocurrio un error al enviar: ||<html>502</html>"},
      {"SMS failed, token echoed, shown", 'S', 1, echoed, 0,
       R"(Ocurrio un error al enviar: token *** inválido||{"status":403,"description":"token *** inválido"})"},
      {"notification failed, token echoed, not shown", 'N', 0, R"({"status":403,"description":"tok-notif"})", 0,
       R"(Ocurrio un error al enviar: ***||{"status":403,"description":"***"})"},
  };
  for (const auto& c : cases) {
    server_.clear();
    server_.reply({c.reply});
    const char dialog = c.dialog;
    const runtime::Byte show = c.show;
    run([dialog, show](runtime::FixedText& result) -> runtime::Byte {
      if (dialog == 'S') return SMS_Envio("351", "ENVIO", show, "Hola", result);
      if (dialog == 'W') return WAPP_Envio("351", "envio", show, "Hola", result);
      return NOTIF_Envio("12", "ENVIO", show, "Aviso", "Hola", result);
    });
    const bool failed = c.answer == 0;
    std::string expected = c.result;
    if (failed && c.reply == refused) expected += refused;
    if (show != 0) {
      const runtime::MessageRequest box = user_.message();
      EXPECT_EQ(box.text, expected) << c.what;
      EXPECT_EQ(box.title, failed ? "Error" : "Resultado") << c.what;
      EXPECT_EQ(box.iconName, failed ? "" : "~Aceptar.ico") << c.what;
      user_.answer("&Aceptar");
    }
    if (failed && show != 0) {
      // Left open with the send button disabled: only "Cancelar" remains.
      const auto window = user_.waitWindow(dialog == 'N' ? "NOTIF_Envio" : dialog == 'S' ? "SMS_Envio" : "WAPP_Envio");
      EXPECT_FALSE(window.find("?ENVIARTEXTO")->enabled) << c.what;
      EXPECT_FALSE(window.find("?TABVERIF")->visible) << c.what;
      user_.press("Cancelar");
    }
    EXPECT_EQ(answer(), c.answer) << c.what;
    EXPECT_EQ(result(), expected) << c.what;
    EXPECT_EQ(server_.received().size(), 1u) << c.what;
  }
}

// The text is cut at 280 and posted in UTF-8, percent-encoded; the result is
// cut to the caller's length.
TEST_F(MessagingTest, AutomaticTextIsCutAndEncoded) {
  server_.reply({R"({"status":200,"description":"ok"})"});
  const std::string text = "Acción & más = 1+1 " + std::string(300, 'x');
  run([&text](runtime::FixedText& result) { return WAPP_Envio("351", "ENVIO", 0, text, result); }, 20);
  EXPECT_EQ(answer(), 1);
  EXPECT_EQ(result(), "Mensaje Enviado Sati");
  const std::string cut = text.substr(0, text.find('x')) + std::string(280 - 19, 'x');
  EXPECT_EQ(bodies(), std::vector<std::string>{"id_cliente=4711&empresa=Club%20Sur&token=tok-api&wapp_send=1"
                                               "&wapp_to=351&wapp_msg=" +
                                               percentEncode(cut)});
}

// Without a text, the send tab waits for the person; a title given without a
// text is not used. The notification goes to the notification server with a
// JSON text that stays valid whatever was typed, the addressee as typed.
TEST_F(MessagingTest, NotificationTypedByThePerson) {
  server_.reply({R"({"status":200})"});
  run([](runtime::FixedText& result) { return NOTIF_Envio("12\"+3", "ENVIO", 0, "Ignorado", "", result); });
  const auto window = user_.waitWindow("Enviar Mensaje vía Notificaciones");
  EXPECT_TRUE(window.find("?ENVIARTEXTO")->enabled);
  EXPECT_EQ(user_.value("?LOC:TITULO"), "");
  EXPECT_TRUE(server_.received().empty());
  user_.type("?LOC:TITULO", "Aviso \"1\"");
  user_.type("?LOC:TEXTO", "Línea é \\ fin");
  user_.press("Enviar");
  EXPECT_EQ(answer(), 1);
  const auto received = server_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/lic/api/");
  const std::string json = R"({"id_empresa":"4711","empresa":"Club Sur","id_cliente":"12\"+3",)"
                           R"("titulo":"Aviso \"1\"","mensaje":"Línea é \\ fin"})";
  EXPECT_EQ(received[0].body, "token=tok-notif&api_lic_messages_send=1&data=" + percentEncode(json));
  EXPECT_TRUE(contains(trace(), "12\"+3"));
  EXPECT_TRUE(contains(trace(), "Postsing en utf8: token=***&api_lic_messages_send=1&data=" + percentEncode(json)))
      << ::testing::PrintToString(trace());
}

}  // namespace
}  // namespace kantova::messaging
