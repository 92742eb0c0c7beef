/*
 * Tests how scanned codes become list items and status texts. The fixture sends codes through a
 * pseudo terminal that the serial code opens, sets up and reads, then hands the received text to a
 * CaptureSession, which looks products up with findProduct and fills a CaptureItemList. The plain
 * tests after it need no terminal and check code splitting, field cutting, the item list and the
 * mode text directly.
 */
#include "devices/CaptureSession.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "devices/CaptureSettings.h"
#include "devices/serial/SerialOpen.h"
#include "devices/serial/SerialReader.h"
#include "devices/serial/SerialState.h"
#include "devices/serial/SerialTimeouts.h"
#include "devices/tests/PtyPair.h"
#include "frame/services/SerialClose.h"

namespace kantova::devices {
namespace {

// The ASCII group separator, which ends a variable-length GS1 field: in the codes below it stops
// batch L1 before the 21 that opens the serial.
const std::string GS = "\x1D";

// The products the reader's codes name, by id and by GTIN.
std::optional<ProductMatch> findProduct(std::string_view code) {
  // std::less<> lets find take the string_view without building a string. SN-AMOX-1 is a serial,
  // there so that a code can be matched when its GTIN is unknown.
  static const std::map<std::string, ProductMatch, std::less<>> products = {
      {"07791234567890", {"IBU400", "Ibuprofeno 400 mg", "", "", "", ""}},
      {"IBU400", {"IBU400", "Ibuprofeno 400 mg", "", "", "", ""}},
      {"07790000000017", {"AMOX500", "Amoxicilina 500 mg", "", "", "", ""}},
      {"SN-AMOX-1", {"AMOX500", "Amoxicilina 500 mg", "", "", "", ""}},
      {"7790001", {"PARA1", "Paracetamol 1 g", "", "", "", "7790001"}},
  };
  auto it = products.find(code);
  return it == products.end() ? std::nullopt : std::optional<ProductMatch>(it->second);
}

// A capture over a pseudo terminal: codes go in on the master, the reader
// hands each read to the session as the window would.
class CaptureOverPtyTest : public ::testing::Test {
protected:
  void SetUp() override {
    items_.clear();
    handle_ = Serial_Open(pty_.slaveName());
    ASSERT_GE(handle_, 0);
    ASSERT_NE(Serial_State(handle_, 0, "9600,N,8,1"), "");
    ASSERT_NE(Serial_Timeouts(handle_, 0, "50,150,150,250,250"), "");
    ASSERT_TRUE(reader_.start(handle_, 0, {}));
  }
  void TearDown() override {
    // The reader stops before its handle is closed, so it can't go on reading a closed descriptor
    // or one the system has handed out again.
    reader_.stop();
    frame::Serial_Close(handle_, 0);
  }

  // Pieces are joined until as many bytes have arrived as were sent, or until a further wait
  // brings nothing. The texts in angle brackets keep a missing read apart from a missing state
  // when a comparison fails.
  std::string read(const std::string& code) {
    pty_.send(code);
    std::optional<std::string> text = reader_.waitTake(testing::kArrivalMilliseconds);
    if (!text)
      return "<nada leído>";
    // A long code may arrive in more than one read.
    while (text->size() < code.size())
      if (auto more = reader_.waitTake(1000))
        *text += *more;
      else
        break;
    auto outcome = session_.handle(*text);
    return outcome ? outcome->state : "<sin estado>";
  }

  testing::PtyPair pty_;
  runtime::Long handle_ = -1;
  SerialReader reader_;
  CaptureItemList items_;
  CaptureSession session_{items_, findProduct};
};

struct ReadStep {
  const char* what;
  runtime::Byte format;
  const char* traced;
  runtime::Real maximum;
  std::string code;
  const char* state;
  std::size_t items;
};

// The steps share one session and one list, so their order counts. The duplicate step repeats the
// first code without its ]d2 prefix and is still refused, while changing L1 to L2 is enough for a
// new item. The maximum of 3 meets three items already listed; a maximum of 0 sets no limit.
TEST_F(CaptureOverPtyTest, CodesReadGiveTheirStates) {
  // The batch has 4056 characters; with 16 for the GTIN field, 2 for the 10, 1 for the separator
  // and 6 for the serial field, the code sent is 4081 bytes long.
  const std::string longBatch(4096 - 40, 'B');
  const ReadStep steps[] = {
      {"good GS1", 1, "", 0, "]d20107791234567890" "17271231" "10L1" + GS + "21S1", "OK", 1},
      {"not GS1", 1, "", 0, "hola mundo", "INCORRECTO", 1},
      {"unknown GTIN", 1, "", 0, "0107799999999999" "21NADA", "CÓDIGO DE PRODUCTO NO ENCONTRADO", 1},
      {"serial known", 1, "", 0, "0107799999999999" "21SN-AMOX-1", "OK", 2},
      {"traced other", 1, "IBU400", 0, "0107790000000017" "10L9", "PRODUCTO NO COINCIDE CON EL SELECCIONADO", 2},
      {"duplicate", 1, "IBU400", 0, "0107791234567890" "17271231" "10L1" + GS + "21S1", "PRODUCTO YA INGRESADO", 2},
      {"other batch", 1, "IBU400", 0, "0107791234567890" "17271231" "10L2" + GS + "21S1", "OK", 3},
      {"maximum", 1, "", 3, "0107791234567890" "10L3", "SUPERA LA CANTIDAD SELECCIONADA", 3},
      {"4096 bytes", 1, "", 0, "0107791234567890" "10" + longBatch + GS + "21LAST", "OK", 4},
      {"comma", 2, "", 0, "IBU400,lote,vence", "OK", 5},
      {"carriage return", 2, "", 0, "7790001\r\n", "OK", 6},
      {"neither", 2, "", 0, "PARA1  ", "CÓDIGO DE PRODUCTO NO ENCONTRADO", 6},
      {"repeat of neither", 2, "", 0, "7790001", "PRODUCTO YA INGRESADO", 6},
  };
  for (const ReadStep& step : steps) {
    session_.setFormat(step.format);
    session_.setTracedProduct(step.traced);
    session_.setMaximum(step.maximum);
    EXPECT_EQ(read(step.code), std::string("Último Estado: ") + step.state) << step.what;
    EXPECT_EQ(items_.size(), step.items) << step.what;
  }
  // The 4096-byte code kept its whole batch (19 characters in the list) and
  // the serial after it.
  EXPECT_EQ(items_.items()[3].serial, "LAST");
}

TEST(CaptureSessionTest, WithoutAFormatNothingIsDecoded) {
  CaptureItemList items;
  CaptureSession session(items, findProduct);
  EXPECT_FALSE(session.handle("0107791234567890").has_value());
  EXPECT_EQ(items.size(), 0u);
}

// A comma decides first, even after a carriage return, so "A\rB,C" gives "A\rB"; without a comma
// the carriage return ends the field. The 23-digit text is cut to 19.
TEST(CaptureSessionTest, FirstFieldsOfBarCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"A,B\rC", "A"}, {"A\rB,C", "A\rB"}, {"AB\r\n", "AB"}, {"AB  ", "AB"}, {"12345678901234567890123", "1234567890123456789"},
  };
  for (const auto& [text, field] : cases)
    EXPECT_EQ(CaptureSession::firstField(text), field) << text;
}

TEST(CaptureSessionTest, ReadsSplitIntoCodesInTheGs1FormatOnly) {
  using Codes = std::vector<std::string>;
  const std::tuple<const char*, runtime::Byte, Codes> cases[] = {
      {"0101\r\n0102\r\n", 1, Codes{"0101", "0102"}},
      {"0101\r0102", 1, Codes{"0101", "0102"}},
      {"0101", 1, Codes{"0101"}},
      {"\r\n", 1, Codes{"\r\n"}},
      {"A,B\rC,D\r", 2, Codes{"A,B\rC,D\r"}},
  };
  for (const auto& [read, format, codes] : cases)
    EXPECT_EQ(CaptureSession::codesOf(read, format), codes) << read;
}

TEST(CaptureSessionTest, ALineCutByAFullReadGoesWithTheNextRead) {
  CaptureItemList items;
  CaptureSession session(items, findProduct);
  session.setFormat(1);
  using Codes = std::vector<std::string>;
  // The flag marks a full read: 0102, after the last line end, is held back, and the next call
  // joins it to 34 as 010234. That call is not full, so its own tail 0105 is given out at once.
  EXPECT_EQ(session.codesFrom("0101\r\n0102", true), Codes{"0101"});
  EXPECT_EQ(session.codesFrom("34\r\n0105", false), Codes({"010234", "0105"}));
  EXPECT_EQ(session.codesFrom("0106", true), Codes{"0106"});  // no line end to cut at
}

TEST(CaptureItemListTest, RemovingAnItemLetsItInAgain) {
  CaptureItemList items;
  const CaptureItem a{"IBU400", "Ibuprofeno", "L1", "20271231", "S1", ""};
  CaptureItem b = a;
  // The batch alone differs, which is enough for contains() to tell the two items apart.
  b.batch = "L2";
  items.add(a);
  items.add(b);
  EXPECT_TRUE(items.contains(a));
  ASSERT_TRUE(items.remove(0));
  EXPECT_FALSE(items.contains(a));
  EXPECT_TRUE(items.contains(b));
  EXPECT_FALSE(items.remove(5));
  items.clear();
  EXPECT_FALSE(items.contains(b));
}

// The fourth value picks the parity letter: 0 to 4 give N, O, E, M and S, and 9 falls back on N.
// The fifth gives 1, 1.5 or 2 stop bits for 0, 1 or 2. The sixth adds P for 1 and X for 2, and
// nothing for 0 or 3.
TEST(CaptureSettingsTest, SettingsGiveTheModeText) {
  struct ModeCase {
    CaptureSettings settings;
    const char* mode;
  };
  const ModeCase cases[] = {
      {{"", 9600, 8, 0, 0, 0, 1}, "9600,N,8,1"},
      {{"", 9600, 7, 1, 0, 1, 1}, "9600,O,7,1,P"},
      {{"", 19200, 8, 2, 2, 2, 1}, "19200,E,8,2,X"},
      {{"", 4800, 7, 3, 1, 0, 1}, "4800,M,7,1.5"},  // one and a half stop bits, not one
      {{"", 4800, 8, 4, 0, 3, 1}, "4800,S,8,1"},
      {{"", 1200, 8, 9, 0, 0, 1}, "1200,N,8,1"},
  };
  for (const ModeCase& c : cases)
    EXPECT_EQ(c.settings.modeText(), c.mode) << c.mode;
}

}  // namespace
}  // namespace kantova::devices
