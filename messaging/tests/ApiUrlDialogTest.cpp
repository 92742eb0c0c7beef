#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "messaging/Cli_Mail_Bienvenida.h"
#include "messaging/Moddle_Alta.h"
#include "messaging/tests/MessagingFixture.h"
#include "messaging/web/RequestBody.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::messaging {
namespace {

using Texts = std::vector<std::string>;

// The JSON text a data-form body carried, decoded; the body is Latin-1.
nlohmann::json dataOf(const std::string& body) {
  const std::size_t at = body.find("&data=");
  if (at == std::string::npos) return nullptr;
  std::string decoded;
  const std::string encoded = body.substr(at + 6);
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '%' && i + 2 < encoded.size()) {
      const int byte = std::stoi(encoded.substr(i + 1, 2), nullptr, 16);
      if (byte < 0x80) {
        decoded += static_cast<char>(byte);
      } else {
        decoded += static_cast<char>(0xC0 | (byte >> 6));
        decoded += static_cast<char>(0x80 | (byte & 0x3F));
      }
      i += 2;
    } else {
      decoded += encoded[i];
    }
  }
  return nlohmann::json::parse(decoded, nullptr, false);
}

bool hasLine(const Texts& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The service at "Api_Url" is the test's loopback server; clients 901 to 904
// cover the addresses a welcome mail may go to.
class ApiUrlDialogTest : public testing::MessagingTest {
protected:
  void SetUp() override {
    MessagingTest::SetUp();
    ASSERT_EQ(frame::XPARAM.Insert("Api_Url", "STRING", "prueba", runtime::Value("http://" + server_.host() + "/s")), 0);
    db::Connection& c = db::ThreadConnection::get();
    c.execute("DELETE FROM CLIENTES WHERE Id_Cliente BETWEEN 901 AND 904");
    c.execute(
        "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Apellido, Nombre, Id_Tipo_Doc, Doc_Nro, Id_Cliente_Externo, "
        "Email, Email_Web) VALUES "
        "(901, 'Gómez, Ana', 'Gómez', 'Ana', '1', 20123456, 'A-901', 'ana@example.com', 'ana.web@example.com')");
    c.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Doc_Nro, Email, Email_Web) VALUES "
              "(902, 'Sin Web', 7, 'sinweb@example.com', '')");
    c.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Email, Email_Web) VALUES (903, 'Sin Correo', '  ', '')");
    // Name and surname together pass the length a cut text would keep.
    c.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Apellido, Email) VALUES (904, '" +
              std::string(100, 'L') + "', '" + std::string(100, 'M') + "', 'largo@example.com')");
  }

  void welcome(const std::string& client, std::size_t resultSize = 500) {
    run([client](runtime::FixedText& result) { return Cli_Mail_Bienvenida(client, result); }, resultSize);
  }
};

// Which address the mail goes to, and that the whole JSON text reaches the
// service, with the document number in decimal.
TEST_F(ApiUrlDialogTest, TheWelcomeMailGoesToTheWebAddressOrElseTheEmail) {
  const struct {
    const char* client;
    const char* email;
    const char* document;
  } cases[] = {{"901", "ana.web@example.com", "20123456"},
               {"902 ", "sinweb@example.com", "7"},
               {"904", "largo@example.com", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.client);
    server_.clear();
    server_.reply({R"({"status":200,"message":"ok"})"});
    welcome(c.client);
    user_.waitWindow("Enviando Mail de Bienvenida");
    EXPECT_EQ(user_.message().title, "Resultado");
    user_.answer("&Aceptar");
    EXPECT_EQ(answer(), 1);
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies()[0].rfind("token=tok-api&enviarmailtipo=1&data=", 0), 0u) << bodies()[0];
    const nlohmann::json json = dataOf(bodies()[0]);
    ASSERT_TRUE(json.is_object()) << bodies()[0];
    EXPECT_EQ(json["id_cliente"], std::string(c.client).substr(0, 3));
    EXPECT_EQ(json["Email"], c.email);
    EXPECT_EQ(json["Doc_Nro"], c.document);
  }
  EXPECT_EQ(dataOf(bodies()[0])["Apellido"], std::string(100, 'M'));
  EXPECT_EQ(server_.received()[0].path, "/s");
}

// A client without an address, or a number that names no client: no window,
// no request, no message; the answer is 0 and the outcome as it was.
TEST_F(ApiUrlDialogTest, NoAddressSendsNothingAndLeavesTheOutcome) {
  for (const char* client : {"903", "999999", "abc"}) {
    SCOPED_TRACE(client);
    welcome(client);
    EXPECT_EQ(answer(), 0);
    EXPECT_EQ(result(), "antes");
    EXPECT_TRUE(user_.messages().empty());
    EXPECT_TRUE(server_.received().empty());
    EXPECT_TRUE(hasLine(trace(), std::string("Cliente Recibido: ") + client));
    // The trace clips its lines: the blank address leaves the bare label.
    EXPECT_TRUE(hasLine(trace(), "CLI:Email_Web:")) << ::testing::PrintToString(trace());
  }
  for (const std::string& line : trace()) EXPECT_EQ(line.rfind("Ingreso a la Ventana", 0), std::string::npos) << line;
}

// The welcome mail reads the client into a record of its own: a client form
// holding a client with a blank web address keeps it blank.
TEST_F(ApiUrlDialogTest, TheCallersClientBufferIsLeftAlone) {
  server_.reply({R"({"status":200,"message":"ok"})"});
  std::string webAfter = "not read";
  run([&webAfter](runtime::FixedText& result) {
    clients::CLI.Id_Cliente = 902;
    clients::CLI.Email = "otro@example.com";
    clients::CLI.Email_Web = "";
    const runtime::Byte answer = Cli_Mail_Bienvenida("902", result);
    webAfter = std::string(clients::CLI.Email_Web.clipped()) + "|" + std::string(clients::CLI.Email.clipped());
    return answer;
  });
  user_.answer("&Aceptar");
  EXPECT_EQ(answer(), 1);
  EXPECT_EQ(webAfter, "|otro@example.com");
}

// The reply decides the outcome: its "status" and "message" are found in
// any letter case; the outcome is shown and written, cut to the caller's
// length, and the window closes either way.
TEST_F(ApiUrlDialogTest, TheReplyDecidesTheOutcome) {
  const struct {
    const char* reply;
    int answer;
    const char* text;
    const char* title;
    std::size_t resultSize;
  } cases[] = {
      {R"({"status":200,"Message":"Enviado a ana"})", 1, "Envio Satisfactorio.||Enviado a ana", "Resultado", 500},
      {R"({"STATUS":"200","message":"Hecho"})", 1, "Envio Satisfactorio.||Hecho", "Resultado", 500},
      {R"({"status":404,"message":"Sin plantilla"})", 0, "Ocurrio un error: Sin plantilla||404", "Error", 500},
      {"", 0, "Ocurrio un error: ||", "Error", 500},
      {"<html>502</html>", 0, "Ocurrio un error: ||", "Error", 500},
      {R"({"status":200,"message":"Enviado a ana"})", 1, "Envio Satis", "Resultado", 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    server_.clear();
    server_.reply({c.reply});
    welcome("901", c.resultSize);
    user_.waitWindow("Enviando Mail de Bienvenida");
    const runtime::MessageRequest box = user_.message();
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text.substr(0, std::string(c.text).size()), c.text);
    user_.answer("&Aceptar");
    EXPECT_EQ(answer(), c.answer);
    EXPECT_EQ(result(), c.text);
  }
}

// The trace shows what support staff look for, the body with its token masked.
TEST_F(ApiUrlDialogTest, TheWelcomeMailIsTraced) {
  server_.reply({R"({"status":200,"message":"ok"})"});
  welcome("901");
  user_.answer("&Aceptar");
  EXPECT_EQ(answer(), 1);
  const Texts lines = trace();
  for (const char* line : {"Cliente Recibido: 901", "CLI:Email_Web: ana.web@example.com", "Antes de Web:Post:Init",
                           "Variable= status", "Retorno= 200", "Variable= message", "Retorno= ok"})
    EXPECT_TRUE(hasLine(lines, line)) << line;
  bool posted = false;
  for (const std::string& line : lines) {
    if (line.rfind("Postsing: token=", 0) != 0) continue;
    posted = true;
    EXPECT_EQ(line.find("tok-api"), std::string::npos) << line;
  }
  EXPECT_TRUE(posted) << ::testing::PrintToString(lines);
}

// The Moodle enrolment sends the client and the product under its own
// caption and action.
TEST_F(ApiUrlDialogTest, TheMoodleEnrolmentSendsClientAndProduct) {
  const struct {
    const char* reply;
    int answer;
    const char* text;
  } cases[] = {{R"({"status":200,"message":"Alta realizada"})", 1, "Alta Satisfactoria.||Alta realizada"},
               {R"({"status":500,"Message":"Curso inexistente"})", 0, "Ocurrio un error: Curso inexistente||500"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    server_.clear();
    server_.reply({c.reply});
    run([](runtime::FixedText& result) { return Moddle_Alta("17 ", "CURSO-\"A\" ", result); });
    user_.waitWindow("Realizando Alta en Moodle");
    user_.answer("&Aceptar");
    EXPECT_EQ(answer(), c.answer);
    EXPECT_EQ(result(), c.text);
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies()[0].rfind("token=tok-api&mwp_enrol_manual_enrol_users=1&data=", 0), 0u) << bodies()[0];
    EXPECT_EQ(dataOf(bodies()[0]), nlohmann::json::parse(R"({"id_cliente":"17","id_producto":"CURSO-\"A\""})"));
  }
}

}  // namespace
}  // namespace kantova::messaging
