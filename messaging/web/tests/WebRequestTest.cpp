/*
 * Checks the messaging requests from the text of a body to its arrival at a server. The first
 * tests are pure comparisons: bodies, character sets, phones, JSON texts, masking, reply reading
 * and address completion. The last one posts to a loopback server whose host is put into the
 * installation values, so address building, posting and tracing run together; its fixture undoes
 * those global settings afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "messaging/web/MessagingRequests.h"
#include "messaging/web/RequestBody.h"
#include "messaging/web/WebAddresses.h"
#include "messaging/web/WebExchange.h"
#include "messaging/web/WebReply.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/data/lib/testing/LoopbackServer.h"
#include "platform/runtime/base/SecretMask.h"

namespace kantova::messaging {
namespace {

// The "é" in the name makes the two character sets give different bytes in every body.
const Installation kInstallation{"4711", "Club Atlético Sur"};

// Each request's body, byte for byte: the fixed pieces as the services expect
// them, every value clipped and percent-encoded after choosing the body's
// character set ("ó" is C3 B3 in UTF-8 and F3 in Latin-1).
TEST(WebRequestTest, MessagingBodiesAreExact) {
  // The two heads differ in the "é" alone: C3 A9 in UTF-8, E9 in Latin-1. The token is passed as
  // "tk+1  ", so its blanks must go and its "+" must become %2B.
  const std::string head = "id_cliente=4711&empresa=Club%20Atl%C3%A9tico%20Sur&token=tk%2B1";
  const std::string latin1Head = "id_cliente=4711&empresa=Club%20Atl%E9tico%20Sur&token=tk%2B1";
  // The PIN row expects raw blanks around "PIN" because they belong to a fixed piece, whereas
  // blanks inside a value become %20. The emoji row checks a four-byte sequence, which yields four
  // encoded bytes.
  const struct {
    const char* what;
    MessagingAction action;
    const char* phone;
    const char* value;
    std::string body;
  } cases[] = {
      {"SMS code request", MessagingAction::SmsCode, "351 555-1234  ", "", latin1Head + "&sms_pin=1&sms_to=351%20555-1234"},
      {"SMS code check", MessagingAction::SmsCheck, "3515551234", "123",
       latin1Head + "&sms_verify=1&sms_to=3515551234&sms_code=123"},
      {"SMS text", MessagingAction::SmsText, "3515551234", "Hola & chau = 1+1 50% Acción   ",
       head + "&sms_send=1&sms_to=3515551234&sms_msg=Hola%20%26%20chau%20%3D%201%2B1%2050%25%20Acci%C3%B3n"},
      {"WhatsApp PIN", MessagingAction::WhatsAppPin, "3515551234", "1234",
       head + "&wapp_send=1&wapp_verify=1&wapp_to=3515551234&wapp_msg= PIN 1234"},
      {"WhatsApp text", MessagingAction::WhatsAppText, "(351)5551234", "¿Qué tal? 😀",
       head + "&wapp_send=1&wapp_to=%28351%295551234&wapp_msg=%C2%BFQu%C3%A9%20tal%3F%20%F0%9F%98%80"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(messagingBody(kInstallation, "tk+1  ", c.action, c.phone, c.value).text(), c.body) << c.what;
}

TEST(WebRequestTest, TextsConvertToLatin1WithQuestionMarksForTheRest) {
  // A character outside Latin-1 gives one "?" however many bytes it has: three for "€", four for
  // the emoji.
  const struct {
    const char* utf8;
    std::string latin1;
  } cases[] = {
      {"Año", "A\xF1o"},
      {"€5", "?5"},
      {"😀x", "?x"},
      {"\xC3", "?"},           // a sequence cut short
      {"a\xFF" "b", "a?b"},    // not UTF-8 at all
  };
  for (const auto& c : cases) EXPECT_EQ(toLatin1(c.utf8), c.latin1) << c.utf8;
}

TEST(WebRequestTest, PhonesLoseTheirPlusSignsOnly) {
  // Both plus signs go, the one inside "12+34" as well as the leading one, while inner blanks,
  // brackets and the dash stay.
  EXPECT_EQ(normalisePhone("+54 9 (351) 555-12+34   "), "54 9 (351) 555-1234");
  EXPECT_EQ(normalisePhone("   "), "");
}

// The JSON texts come from the JSON library: quotes, backslashes and line
// breaks in any value keep the text valid, and every value is a string.
TEST(WebRequestTest, NotificationJsonIsValidWhateverTheValues) {
  const Installation installation{"4711", "El \"Club\""};
  const std::string json = notificationJson(installation, "12\"3  ", "Aviso \\ 1", "Línea 1\nLínea \"2\"");
  EXPECT_EQ(json,
            R"({"id_empresa":"4711","empresa":"El \"Club\"","id_cliente":"12\"3","titulo":"Aviso \\ 1",)"
            R"("mensaje":"Línea 1\nLínea \"2\""})");
  const nlohmann::json parsed = nlohmann::json::parse(json);
  EXPECT_EQ(parsed["mensaje"], "Línea 1\nLínea \"2\"");
  // The JSON is encoded as one value, so its quotes and line breaks cannot disturb the fields of
  // the body.
  EXPECT_EQ(notificationBody("nt", json).text(), "token=nt&api_lic_messages_send=1&data=" +
                                                     percentEncode(json));
  // The limit counts characters of the finished text: the first 20 end right after 12345, before
  // its closing quote. A text that is cut is therefore no longer valid JSON.
  EXPECT_EQ(jsonText({{"id_cliente", "12345"}, {"id_producto", "7"}}, 20), R"({"id_cliente":"12345)");
}

// A token is masked wherever a line shows it, also where its name does not
// precede it.
TEST(WebRequestTest, TokensNeverShowInTracedLines) {
  // Building the body is what registers the token with the mask, so it has to come before the call
  // to mask.
  const RequestBody body = messagingBody(kInstallation, "s3cr3t+tok", MessagingAction::WhatsAppText, "1", "x");
  // The body to be posted still carries the real token; masking applies to the traced line only.
  EXPECT_NE(body.text().find("&token=s3cr3t%2Btok&"), std::string::npos);
  // The token is added twice with no "token=" before it, once as written and once encoded, so
  // masking by field name would leave both visible.
  const std::string masked = runtime::SecretMask::mask(body.text() + " s3cr3t+tok s3cr3t%2Btok");
  EXPECT_EQ(masked.find("s3cr3t"), std::string::npos) << masked;
}

// The replies read as JSON: members by name, wherever they stand; a reply
// that is not JSON reads every key as "" and so fails.
TEST(WebRequestTest, RepliesAreReadByMemberName) {
  // The row with the key inside a value would read 200 if the text were searched for "status";
  // parsing gives 500. In the row cut short the status is complete, yet the whole reply is
  // rejected. The exact-name row must take 200 although "Status" stands first.
  const struct {
    const char* what;
    const char* reply;
    const char* status;
    const char* description;
    bool succeeded;
  } cases[] = {
      {"number first", R"({"status":200,"description":"Enviado"})", "200", "Enviado", true},
      {"number last", R"({"description":"Enviado","status":200})", "200", "Enviado", true},
      {"string", R"({"status":"200","description":"ok"})", "200", "ok", true},
      {"blanks around", R"( { "status" : 200 , "description" : "a, b: c" } )", "200", "a, b: c", true},
      {"refused", R"({"status":401,"description":"Pendiente"})", "401", "Pendiente", false},
      {"key inside a value", R"({"description":"\"status\":200","status":500})", "500", "\"status\":200", false},
      {"status missing", R"({"description":"sin estado"})", "", "sin estado", false},
      {"other case", R"({"STATUS":200,"Description":"x"})", "", "", false},
      {"exact name beside another case", R"({"Status":500,"status":200})", "200", "", true},
      {"empty", "", "", "", false},
      {"not JSON", "<html>Error 502</html>", "", "", false},
      {"cut short", R"({"status":200,"description":"Envi)", "", "", false},
      {"an array", "[200]", "", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(replyValue(c.reply, "status"), c.status) << c.what;
    EXPECT_EQ(replyValue(c.reply, "description"), c.description) << c.what;
    EXPECT_EQ(replySucceeded(c.reply), c.succeeded) << c.what;
  }
  EXPECT_EQ(replyValueIgnoringCase(R"({"message":"Alta realizada"})", "MESSAGE"), "Alta realizada");
  // The exact name wins over the earlier "Message", so the result is "b" and not "a".
  EXPECT_EQ(replyValueIgnoringCase(R"({"Message":"a","message":"b"})", "message"), "b");
  EXPECT_EQ(replyValueIgnoringCase("no JSON", "message"), "");
}

TEST(WebRequestTest, SchemesAreCompletedOnlyWhenMissing) {
  // The last row is the address of an installation without a host: the scheme is still added,
  // which gives three slashes.
  const struct {
    const char* address;
    const char* complete;
  } cases[] = {
      {"srv.example/lic/api/", "http://srv.example/lic/api/"},
      {"https://srv.example/", "https://srv.example/"},
      {"HTTP://srv/", "HTTP://srv/"},
      {"/lic/api/", "http:///lic/api/"},
  };
  for (const auto& c : cases) EXPECT_EQ(completeScheme(c.address), c.complete) << c.address;
}

// Captures the debug trace and clears the host values after each test, since both are process-wide
// and would reach later tests.
class WebExchangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    data::GLO.Dbg_ActivarDbg = 1;
    data::GLO.Dbg_WinDebug = 1;
    // Lines are stored as they arrive, line ends included, so the test compares their beginnings
    // and not whole lines.
    frame::setDebugOutput([this](std::string_view line) { trace_.emplace_back(line); });
  }
  void TearDown() override {
    frame::setDebugOutput({});
    data::GLO.Dbg_ActivarDbg = 0;
    data::GLO.Dbg_WinDebug = 0;
    // Otherwise a later test could post to the port of a server that no longer exists.
    data::InstallationValues::clearHostValues();
  }
  std::vector<std::string> trace_;
};

// A body goes to the configured host's path with the form content type; the
// trace shows it with its token masked; no host configured fails at once.
TEST_F(WebExchangeTest, PostsToTheConfiguredHosts) {
  data::testing::LoopbackServer server;
  server.reply({R"({"status":200})"});
  // The extra "/" checks that the host is stripped before the path is added: the server must see
  // "/api/", not "//api/".
  data::InstallationValues::setHostValue(kHostsSection, kMessagingHostKey, server.host() + "/");
  // This host already has a scheme, so completeScheme below must leave it alone.
  data::InstallationValues::setHostValue(kHostsSection, kNotificationHostKey, "http://" + server.host());
  const RequestBody body = messagingBody(kInstallation, "tok", MessagingAction::WhatsAppText, "1", "hola");
  EXPECT_EQ(postForm(messagingApiAddress(), body, BodyTrace::Utf8).reply, R"({"status":200})");
  EXPECT_EQ(postForm(completeScheme(notificationServerAddress()), body, BodyTrace::None).result, 0);
  const auto received = server.received();
  // An assertion that ends the test, because the lines below index both requests.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].path, "/api/");
  EXPECT_EQ(received[1].path, "/lic/api/");
  EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(received[0].body, body.text());
  // Two posts leave one line: the second asked for no body trace, and a post that succeeds writes
  // nothing more.
  ASSERT_EQ(trace_.size(), 1u);
  EXPECT_EQ(trace_[0].rfind("Postsing en utf8: id_cliente=4711", 0), 0u) << trace_[0];
  // "tok" alone would also match the field name "token"; with the "&" that follows the value, only
  // an unmasked token matches.
  EXPECT_EQ(trace_[0].find("tok&"), std::string::npos) << trace_[0];

  // Without hosts the address shrinks to "/api/", so the next post has nowhere to go.
  data::InstallationValues::clearHostValues();
  const WebExchange none = postForm(messagingApiAddress(), body, BodyTrace::None);
  EXPECT_NE(none.result, 0);
  EXPECT_EQ(none.reply, "");
  // No body line was asked for, so the last line is the failure, with the address as it was passed
  // in.
  EXPECT_EQ(trace_.back().rfind("Error en WEB:POST a /api/: ", 0), 0u) << trace_.back();
  // The count is unchanged, so the failed post did not reach the server.
  EXPECT_EQ(server.received().size(), 2u);
}

}  // namespace
}  // namespace kantova::messaging
