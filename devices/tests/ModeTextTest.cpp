/*
 * Checks the conversion between mode texts such as 9600,N,8,1 and termios fields, in both
 * directions. It works on structures in memory, so it can cover modes without needing a device
 * that accepts them.
 */
#include "devices/serial/ModeText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kantova::devices {
namespace {

// Starting from all zeros, every bit found afterwards was set by the conversion.
termios cleared() {
  termios t;
  std::memset(&t, 0, sizeof t);
  return t;
}

struct ModeCase {
  const char* text;
  tcflag_t size;
  // All three bits are compared together: mark parity sets them all, and space parity differs from
  // it only by lacking PARODD.
  tcflag_t parityBits;  // PARENB, PARODD and CMSPAR as set
  bool twoStops;
  bool hardware;
  bool xonXoff;
  // Can differ from text: a lower-case s comes back as S, and 1.5 stop bits as 2.
  const char* readBack;
};

TEST(ModeTextTest, ModeTextsSetTheTerminalFields) {
  const ModeCase cases[] = {
      {"9600,O,7,1,P", CS7, PARENB | PARODD, false, true, false, "9600,O,7,1,P"},
      {"19200,E,8,2,X", CS8, PARENB, true, false, true, "19200,E,8,2,X"},
      {"115200,N,8,1", CS8, 0, false, false, false, "115200,N,8,1"},
      {"1200,M,7,1", CS7, PARENB | PARODD | CMSPAR, false, false, false, "1200,M,7,1"},
      {"2400,s,6,1", CS6, PARENB | CMSPAR, false, false, false, "2400,S,6,1"},
      {"300,N,5,1.5", CS5, 0, true, false, false, "300,N,5,2"},  // no 1.5 stop bits: two
  };
  for (const ModeCase& c : cases) {
    termios t = cleared();
    ASSERT_TRUE(modeTextToTermios(c.text, t)) << c.text;
    EXPECT_EQ(t.c_cflag & CSIZE, c.size) << c.text;
    EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CMSPAR), c.parityBits) << c.text;
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStops) << c.text;
    EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.hardware) << c.text;
    EXPECT_EQ((t.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF), c.xonXoff) << c.text;
    EXPECT_EQ(t.c_lflag & ICANON, 0u) << c.text << ": a read must not wait for a line end";
    EXPECT_EQ(modeTextFromTermios(t), c.readBack) << c.text;
  }
}

TEST(ModeTextTest, RejectedTextsChangeNothing) {
  const char* rejected[] = {"", "9600", "9600,N,8", "9600,Q,8,1", "9600,N,9,1", "9600,N,4,1", "9600,N,8,3",
                            "9600,N,8,1,Z", "9600,N,8,1,P,X", "12345,N,8,1", "abc,N,8,1", "9600,NN,8,1"};
  for (const char* text : rejected) {
    termios t = cleared();
    // Starts from a nonzero setting so that a text refused halfway would show any bits it had
    // already changed.
    t.c_cflag = CS7 | PARENB;
    EXPECT_FALSE(modeTextToTermios(text, t)) << text;
    EXPECT_EQ(t.c_cflag, static_cast<tcflag_t>(CS7 | PARENB)) << text;
  }
}

TEST(ModeTextTest, FlowControlReadsBackOnlyWhenUnmixed) {
  termios t = cleared();
  ASSERT_TRUE(modeTextToTermios("9600,N,8,1,X", t));
  // With both kinds of flow control on, neither P nor X would describe the state, so the text ends
  // after the stop bits.
  t.c_cflag |= CRTSCTS;
  EXPECT_EQ(modeTextFromTermios(t), "9600,N,8,1");
}

}  // namespace
}  // namespace kantova::devices
