/*
 * Runs a SerialReader against a pseudo-terminal pair. Each test starts the fixture's reader on the
 * handle opened for the slave side; those that check data send text through pty_ and take it back
 * with waitTake. The port is opened, configured and given its timeouts before the reader exists
 * for it, and a failed step there ends the test before its body runs.
 */
#include "devices/serial/SerialReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "devices/serial/SerialOpen.h"
#include "devices/serial/SerialState.h"
#include "devices/serial/SerialTimeouts.h"
#include "devices/serial/SerialStripClass.h"
#include "devices/tests/PtyPair.h"
#include "frame/services/SerialClose.h"

namespace kantova::devices {
namespace {

class SerialReaderTest : public ::testing::Test {
protected:
  void SetUp() override {
    handle_ = Serial_Open(pty_.slaveName());
    ASSERT_GE(handle_, 0);
    ASSERT_EQ(Serial_State(handle_, 0, "9600,N,8,1"), "9600,N,8,1");
    ASSERT_NE(Serial_Timeouts(handle_, 0, "50,150,150,250,250"), "");
  }
  void TearDown() override {
    // The reader stops first, so that it is no longer reading from the handle when it is closed.
    reader_.stop();
    frame::Serial_Close(handle_, 0);
  }

  testing::PtyPair pty_;
  runtime::Long handle_ = -1;
  SerialReader reader_;
};

TEST_F(SerialReaderTest, EachReadIsHandedOverWhole) {
  std::atomic<int> notices{0};
  ASSERT_TRUE(reader_.start(handle_, 0, [&] { ++notices; }));
  // A long text after a short one must not carry bytes of either.
  const std::string texts[] = {"0107791234567890", std::string(300, 'L') + "END", "short"};
  for (const std::string& text : texts) {
    pty_.send(text);
    EXPECT_EQ(reader_.waitTake(testing::kArrivalMilliseconds).value_or("<nothing>"), text);
  }
  // The notice follows the hand-over, so the last one may still be on its way.
  runtime::eventually([&] { return notices.load() >= 3; });
  // The wait ends at three or more, so the exact check also catches a surplus notice that has come
  // by now.
  EXPECT_EQ(notices.load(), 3);
}

TEST_F(SerialReaderTest, AFullReadKeepsEveryByte) {
  ASSERT_TRUE(reader_.start(handle_, 0, {}));
  std::string full(SerialReader::kReadSize, 'x');
  full.back() = 'Z';
  pty_.send(full);
  std::string got;
  // The text may arrive in several pieces, so they are joined until the full size is reached; a
  // wait that brings nothing ends the loop and leaves the comparison to fail.
  while (auto text = reader_.waitTake(testing::kArrivalMilliseconds))
    if ((got += *text).size() >= full.size())
      break;
  EXPECT_EQ(got, full);
}

TEST_F(SerialReaderTest, StopReturnsWhileTheReadWaitsForever) {
  // With the timeouts all zero no time limit ends the read, so stop() has to end it.
  ASSERT_NE(Serial_Timeouts(handle_, 0, "0,0,0,0,0"), "");
  ASSERT_TRUE(reader_.start(handle_, 0, {}));
  ::usleep(100000);
  auto begin = std::chrono::steady_clock::now();
  reader_.stop();
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
  EXPECT_FALSE(reader_.running());
  // Stopped and started again, the reader reads on.
  ASSERT_TRUE(reader_.start(handle_, 0, {}));
  pty_.send("again");
  EXPECT_EQ(reader_.waitTake(testing::kArrivalMilliseconds).value_or(""), "again");
}

TEST_F(SerialReaderTest, AWeighingKeepsItsFiguresWhenControlsAreStripped) {
  ASSERT_TRUE(reader_.start(handle_, kClassControl, {}));
  pty_.send("  12.500 kg\r\n");
  EXPECT_EQ(reader_.waitTake(testing::kArrivalMilliseconds).value_or(""), "  12.500 kg");
  // The strip class passed to start leaves this text empty, unlike the weighing, whose leading
  // blanks stay.
  pty_.send("\r\n");  // nothing but controls: nothing to hand over
  EXPECT_FALSE(reader_.waitTake(400).has_value());
}

TEST_F(SerialReaderTest, ASecondStartIsRefused) {
  ASSERT_TRUE(reader_.start(handle_, 0, {}));
  EXPECT_FALSE(reader_.start(handle_, 0, {}));
}

}  // namespace
}  // namespace kantova::devices
