/*
 * Checks the requests to the service at "Api_Url" and the reading of its replies. The first tests
 * compare JSON texts, bodies and document numbers as plain strings, with no network. The reader
 * tests switch the debug trace on and capture it in the fixture, so that they can check both the
 * value returned and the lines written on the way to it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "frame/services/DbgLog.h"
#include "messaging/web/ApiUrlRequests.h"
#include "messaging/web/PairsReader.h"
#include "platform/data/lib/Globals.h"

namespace kantova::messaging {
namespace {

// The blanks are deliberate: those before 17 must survive into the JSON, while those after
// "Ricardo" must be clipped.
const WelcomeClient kClient{"  17", "Gómez, Ricardo  ", "Gómez", "Ricardo", "1", "20123456", "A-17", "r@example.com"};

// The JSON texts go out whole and valid, whatever their length or their
// values: members in the service's order, every value a string, clipped.
TEST(ApiUrlRequestTest, TheJsonTextsAreWholeEscapedAndInOrder) {
  // A name of 300 characters alone takes the JSON past 280, so a text cut at that length would
  // lose its closing members and fail both checks below.
  WelcomeClient longName = kClient;
  longName.razonSocial = std::string(300, 'x');
  WelcomeClient quoted = kClient;
  // The value holds one quote and one backslash; the JSON must show each with a backslash in
  // front.
  quoted.apellido = "O\"Brien \\ Jr";
  const struct {
    const char* what;
    std::string json;
    std::string expected;
  } cases[] = {
      {"welcome mail",
       welcomeMailJson(kClient),
       R"({"id_cliente":"  17","Razon_Social":"Gómez, Ricardo","Apellido":"Gómez","Nombre":"Ricardo",)"
       R"("Id_Tipo_Doc":"1","Doc_Nro":"20123456","Id_Cliente_Externo":"A-17","Email":"r@example.com"})"},
      {"welcome mail past 280 characters", welcomeMailJson(longName),
       R"({"id_cliente":"  17","Razon_Social":")" + std::string(300, 'x') +
           R"(","Apellido":"Gómez","Nombre":"Ricardo","Id_Tipo_Doc":"1","Doc_Nro":"20123456",)"
           R"("Id_Cliente_Externo":"A-17","Email":"r@example.com"})"},
      {"welcome mail with quotes and backslashes", welcomeMailJson(quoted),
       R"({"id_cliente":"  17","Razon_Social":"Gómez, Ricardo","Apellido":"O\"Brien \\ Jr","Nombre":"Ricardo",)"
       R"("Id_Tipo_Doc":"1","Doc_Nro":"20123456","Id_Cliente_Externo":"A-17","Email":"r@example.com"})"},
      {"Moodle", moodleJson("17  ", "CURSO-1 "), R"({"id_cliente":"17","id_producto":"CURSO-1"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.json, c.expected);
    // Parsing is a second check beside the exact comparison: it shows that the text is valid JSON,
    // and the loop then shows that numeric-looking values such as "17" stay strings.
    const nlohmann::json parsed = nlohmann::json::parse(c.json, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << c.json;
    for (const auto& [name, value] : parsed.items()) EXPECT_TRUE(value.is_string()) << name;
  }
  // A long product of quotes still reads back as it was sent.
  EXPECT_EQ(nlohmann::json::parse(moodleJson("17", std::string(290, '"')))["id_producto"], std::string(290, '"'));
}

// Both requests put the token and their action before the data.
TEST(ApiUrlRequestTest, TheBodiesCarryTokenActionAndData) {
  // Braces, quotes and colons of the JSON are percent-encoded (7B, 22, 3A), so the "&" and "="
  // left in the body are those of the fixed pieces.
  EXPECT_EQ(apiUrlBody("tk", kMoodleAction, R"({"id_cliente":"1"})").text(),
            "token=tk&mwp_enrol_manual_enrol_users=1&data=%7B%22id_cliente%22%3A%221%22%7D");
  EXPECT_EQ(apiUrlBody("tk", kWelcomeMailAction, "{}").text(), "token=tk&enviarmailtipo=1&data=%7B%7D");
}

// Leading zeros, a zero fraction and outer blanks go, a minus sign stays, and an empty number
// reads "0". The eleven nines exceed 32 bits, so the conversion must not pass through an integer
// of that width.
TEST(ApiUrlRequestTest, DocumentNumbersAreWrittenInDecimalWithoutLeadingZeros) {
  const struct {
    const char* stored;
    const char* text;
  } cases[] = {{"20123456", "20123456"}, {"000020123456", "20123456"}, {"20123456.00", "20123456"},
               {" 99999999999 ", "99999999999"}, {"", "0"}, {"0", "0"}, {"-5", "-5"}};
  for (const auto& c : cases) EXPECT_EQ(documentNumberText(c.stored), c.text) << c.stored;
}

// Collects the debug trace in memory for the reader tests. Each test gets a new fixture, so the
// lines start empty.
class PairsReaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    data::GLO.Dbg_ActivarDbg = 1;
    data::GLO.Dbg_WinDebug = 1;
    // The callback holds this fixture's address, so it must be taken out in TearDown before the
    // fixture is destroyed.
    frame::setDebugOutput([this](std::string_view line) {
      // Line ends are dropped so that the expected lines can be written without them.
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      trace_.push_back(std::move(text));
    });
  }
  void TearDown() override {
    frame::setDebugOutput({});
    data::GLO.Dbg_ActivarDbg = 0;
    data::GLO.Dbg_WinDebug = 0;
  }
  std::vector<std::string> trace_;
};

// The service's keys are found without regard to case, whatever the value's
// kind or place; a reply that is not a JSON object reads as "".
TEST_F(PairsReaderTest, KeysAreFoundWithoutRegardToCase) {
  // The "a, b: c" row has JSON separators inside a value, which splitting the text at commas would
  // break. The array row holds an object with the key, but only a top-level object is searched.
  const struct {
    const char* reply;
    const char* key;
    const char* value;
  } cases[] = {
      {R"({"status":200,"Message":"Alta realizada"})", "message", "Alta realizada"},
      {R"({"status":200,"message":"ok"})", "MESSAGE", "ok"},
      {R"({"message":"ok","status":200})", "status", "200"},
      {R"({"status":"200"})", "status", "200"},
      {R"({"STATUS":404,"message":"a, b: c"})", "message", "a, b: c"},
      {R"({"status":500})", "message", ""},
      {"", "status", ""},
      {"<html>Error</html>", "status", ""},
      {R"([{"status":200}])", "status", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(readPairs(c.reply, c.key), c.value) << c.reply << " " << c.key;
}

// The reading is traced member by member up to the one found.
TEST_F(PairsReaderTest, TheReadingIsTracedMemberByMember) {
  // The member "otro" comes after the match and must leave no line: the reading stops at "Message"
  // and goes straight to "Retorno= ".
  EXPECT_EQ(readPairs(R"({"status":200,"Message":"Hecho","otro":1})", "message"), "Hecho");
  EXPECT_EQ(trace_, (std::vector<std::string>{R"(Loc:Respuesta= {"status":200,"Message":"Hecho","otro":1})",
                                              R"(linea= "status":200)", "Variable= status",
                                              R"(linea= "Message":"Hecho")", "Variable= Message",
                                              "Retorno= Hecho"}));
}

}  // namespace
}  // namespace kantova::messaging
