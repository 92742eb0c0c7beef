/*
 * Exercises the serial functions against real descriptors: a pseudo-terminal for port behaviour,
 * files in a temporary folder for file behaviour, and plain values for the name, strip and error
 * helpers. Open handles are recorded in OpenHandleList, which the whole process shares, so each
 * test closes what it opens or puts the list back as it was.
 */
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "devices/serial/SerialErrorText.h"
#include "devices/serial/SerialOpen.h"
#include "devices/serial/SerialPurge.h"
#include "devices/serial/SerialState.h"
#include "devices/serial/SerialStripClass.h"
#include "devices/serial/SerialTimeouts.h"
#include "devices/serial/SerialWrite.h"
#include "devices/tests/PtyPair.h"
#include "frame/services/OpenHandleList.h"
#include "frame/services/SerialClose.h"

namespace kantova::devices {
namespace {

namespace fs = std::filesystem;
using frame::OpenHandleList;
using frame::Serial_Close;

class SerialPortTest : public ::testing::Test {
protected:
  void SetUp() override {
    handle_ = Serial_Open(pty_.slaveName());
    // A fatal failure here skips the test body but not TearDown, which is why TearDown checks the
    // handle first.
    ASSERT_GE(handle_, 0) << std::strerror(errno);
  }
  void TearDown() override {
    if (handle_ >= 0)
      Serial_Close(handle_, 0);
  }

  testing::PtyPair pty_;
  // Negative while there is nothing to close. A test that closes the handle itself has to reset
  // this, or TearDown would close the same number again.
  runtime::Long handle_ = -1;
};

class SerialFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("kantova-serial-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Reads in binary mode so that line ends and form feeds are compared byte for byte.
  std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
};

TEST_F(SerialPortTest, OpenAddsTheHandleAndCloseTakesItOut) {
  EXPECT_TRUE(OpenHandleList::instance().contains(handle_));
  EXPECT_EQ(Serial_Close(handle_, 0), 1);
  EXPECT_FALSE(OpenHandleList::instance().contains(handle_));
  handle_ = -1;
}

TEST_F(SerialPortTest, AReopenedHandleStartsWithoutTheOldTimeouts) {
  // With 0 as second argument the text is stored, with 1 the current one is read back. Values kept
  // for a handle number must go when it closes, because the system soon hands out the same number
  // again.
  ASSERT_EQ(Serial_Timeouts(handle_, 0, "1,2,3,4,5"), "1,2,3,4,5");
  ASSERT_EQ(Serial_Close(handle_, 0), 1);
  handle_ = Serial_Open(pty_.slaveName());  // the lowest free number: the one just closed
  ASSERT_GE(handle_, 0);
  EXPECT_EQ(Serial_Timeouts(handle_, 1, ""), "0,0,0,0,0");
}

TEST_F(SerialPortTest, EightBitModesRoundTripThroughTheTerminal) {
  // Only modes with eight data bits and no parity appear, because a Linux pseudo-terminal forces
  // those two settings whatever is asked. ModeTextTest covers the others without a terminal.
  const char* modes[] = {"9600,N,8,1,P", "19200,N,8,2,X", "4800,N,8,1", "115200,N,8,1"};
  for (const char* mode : modes) {
    EXPECT_EQ(Serial_State(handle_, 0, mode), mode);
    EXPECT_EQ(Serial_State(handle_, 1, ""), mode);
    // Setting a mode also sets the timeouts to these values.
    EXPECT_EQ(Serial_Timeouts(handle_, 1, ""), "100,150,150,250,250") << mode;
  }
}

TEST_F(SerialPortTest, ARejectedModeLeavesStateAndTimeoutsAlone) {
  ASSERT_EQ(Serial_State(handle_, 0, "9600,N,8,1,X"), "9600,N,8,1,X");
  // The first value is 50 and not the 100 that a mode change sets, so a refused mode that still
  // reset the timeouts would be noticed.
  ASSERT_EQ(Serial_Timeouts(handle_, 0, "50,150,150,250,250"), "50,150,150,250,250");
  EXPECT_EQ(Serial_State(handle_, 0, "9600,Q,8,1"), "");
  EXPECT_EQ(Serial_State(handle_, 1, ""), "9600,N,8,1,X");
  EXPECT_EQ(Serial_Timeouts(handle_, 1, ""), "50,150,150,250,250");
}

TEST_F(SerialPortTest, WriteSendsTheTextAndTheLineEnd) {
  struct WriteCase {
    // Leaving it out works like 1: a line feed and a form feed follow the text.
    std::optional<runtime::Byte> lineEnd;
    std::optional<runtime::Long> length;
    const char* text;
    std::string expected;
  };
  const WriteCase cases[] = {
      {std::nullopt, std::nullopt, "\r\n", "\r\n\n\f"},  // the flag not given: the line end goes
      {0, std::nullopt, "\r\n", "\r\n"},
      {1, std::nullopt, "AB  ", "AB\n\f"},       // trailing spaces are not sent
      {0, 1, "AB", "A"},
      {0, 99, "AB", "AB"},                        // a length past the text stops at its end
  };
  for (const WriteCase& c : cases) {
    runtime::Long written = Serial_Write(handle_, c.text, c.lineEnd, c.length);
    EXPECT_EQ(pty_.receive(testing::kArrivalMilliseconds), c.expected) << c.text;
    // The result counts the line end too: "AB" with two trailing spaces gives 2 + 2 = 4.
    EXPECT_EQ(written, static_cast<runtime::Long>(c.expected.size())) << c.text;
  }
}

TEST_F(SerialPortTest, PurgeDropsWhatWaitsToBeRead) {
  pty_.send("unread");
  // The pty hands the bytes to the slave from a kernel worker, late under
  // load: purge only once they really wait there, or nothing is dropped.
  int pending = 0;
  runtime::eventually([&] { return ::ioctl(handle_, FIONREAD, &pending) == 0 && pending >= 6; });
  ASSERT_EQ(pending, 6);
  EXPECT_NE(Serial_Purge(handle_, 15), 0);
  char byte;
  // Zero timeouts and a non-blocking descriptor make the read below return -1 at once on an empty
  // queue instead of waiting for bytes.
  ASSERT_EQ(Serial_Timeouts(handle_, 0, "0,0,0,0,0"), "0,0,0,0,0");
  ::fcntl(handle_, F_SETFL, ::fcntl(handle_, F_GETFL) | O_NONBLOCK);
  EXPECT_EQ(::read(handle_, &byte, 1), -1);
}

TEST_F(SerialPortTest, ASecondOpenOfTheSamePortIsRefused) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "an exclusive terminal still opens for the superuser";
  // SetUp already holds the port open, so this is the second open.
  EXPECT_EQ(Serial_Open(pty_.slaveName()), -1);
}

TEST(SerialOpenTest, AMissingDeviceFailsAndCreatesNothing) {
  const std::size_t before = OpenHandleList::instance().size();
  // The second name reaches the device folder by way of a parent step, so comparing only the start
  // of the path is not the whole check. Elsewhere a missing file is created, as SerialFileTest
  // shows.
  for (const char* name : {"/dev/ttyKANTOVA97", "/dev/../dev/ttyKANTOVA98", ""}) {
    // Cleared so that the error text below can only come from this open.
    errno = 0;
    EXPECT_EQ(Serial_Open(name), -1) << name;
    EXPECT_NE(Serial_ErrorText(0, 1), "") << name;
    EXPECT_FALSE(fs::exists(name)) << name;
  }
  EXPECT_EQ(OpenHandleList::instance().size(), before);
}

TEST(SerialOpenTest, PortNamesMapToDevices) {
  fs::path settings = fs::temp_directory_path() / ("kantova-ports-" + std::to_string(::getpid()) + ".cfg");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // used.
  std::ofstream(settings) << "[PuertosSerie]\nCOM2=/dev/ttyUSB0\n";
  setSerialPortSettingsFile(settings);
  // Without an entry, a COM number maps to the ttyS device one lower, as COM12 to ttyS11. The
  // entry for COM2 wins in either letter case and with the device prefix, and a name without a
  // number passes through unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"COM1", "/dev/ttyS0"},        {"\\\\.\\COM12", "/dev/ttyS11"}, {"com2", "/dev/ttyUSB0"},
      {"\\\\.\\COM2", "/dev/ttyUSB0"}, {"/dev/ttyACM0", "/dev/ttyACM0"}, {"COMX", "COMX"},
  };
  for (const auto& [name, path] : cases)
    EXPECT_EQ(serialDevicePath(name), path) << name;
  // The settings path applies to the whole process, so it is reset before the file goes.
  setSerialPortSettingsFile({});
  fs::remove(settings);
}

TEST_F(SerialFileTest, AMissingFileOutsideTheDeviceFolderIsCreated) {
  fs::path path = folder_ / "salida.txt";
  runtime::Long handle = Serial_Open(path.string());
  ASSERT_GE(handle, 0);
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(Serial_Close(handle, 0), 1);
}

TEST_F(SerialFileTest, WriteMovesTheFilePointerOnlyForFiles) {
  fs::path path = folder_ / "posicion.txt";
  std::ofstream(path) << "ABCDEF";
  runtime::Long handle = Serial_Open(path.string());
  ASSERT_GE(handle, 0);
  // Offset 2 from origin 0, the start of the file, overwrites C and D and leaves the rest alone.
  EXPECT_EQ(Serial_Write(handle, "xy", 0, std::nullopt, 2, 0), 2);
  EXPECT_EQ(contents(path), "ABxyEF");
  EXPECT_EQ(Serial_Write(handle, "Z", 0), 1);  // default origin: the end
  EXPECT_EQ(contents(path), "ABxyEFZ");
  // Offset -1 from origin 2, the end, puts q over the Z; the line end then adds two bytes, so 3
  // are written.
  EXPECT_EQ(Serial_Write(handle, "q", 1, std::nullopt, -1, 2), 3);
  EXPECT_EQ(contents(path), "ABxyEFq\n\f");
  EXPECT_EQ(Serial_Close(handle, 0), 1);
}

TEST(SerialCloseTest, ClosingEveryHandleOfAnEmptyListDoesNothing) {
  // The list is emptied first so that closing every handle cannot touch those held by other code;
  // they are added back at the end.
  std::vector<int> held = OpenHandleList::instance().takeAll();
  // An open descriptor that is not in the list, to show that only listed ones are closed.
  int spare = ::open("/dev/null", O_RDONLY);
  EXPECT_NE(Serial_Close(0, 1), 0);
  EXPECT_EQ(OpenHandleList::instance().size(), 0u);
  EXPECT_EQ(::fcntl(spare, F_GETFD) >= 0, true);  // nothing outside the list was closed
  ::close(spare);
  for (int h : held)
    OpenHandleList::instance().add(h);
}

TEST(SerialStripClassTest, MasksDropTheirClasses) {
  struct StripCase {
    const char* text;
    runtime::Long mask;
    const char* kept;
    // Characters kept, so "AB 12" without its digits gives 3. A zero mask leaves the text alone
    // and gives 0.
    runtime::Long count;
  };
  const StripCase cases[] = {
      {"AB 12", kClassDigit, "AB ", 3},
      {"AB 12", kClassDefined, "", 0},
      {"AB 12", 0x1000 | kClassDefined, "", 0},
      {"ab\r\n12", kClassControl, "ab12", 4},
      {"Año ñ", kClassLower, "A ", 2},             // characters outside ASCII keep their classes
      {"A\xff" "B", kClassDigit, "AB", 2},         // a byte that is no character goes
      {"AB 12", 0, "AB 12", 0},
      {"", kClassDigit, "", 0},
  };
  for (const StripCase& c : cases) {
    // Works on a copy because the text is stripped in place.
    std::string text = c.text;
    EXPECT_EQ(Serial_StripClass(text, c.mask), c.count) << c.text;
    EXPECT_EQ(text, c.kept) << c.text;
  }
}

TEST(SerialErrorTextTest, CodesAndTheLastErrorGiveTheReasonInTheSystemsWords) {
  EXPECT_EQ(Serial_ErrorText(ENOENT, 0), "no existe el archivo o la carpeta");
  errno = EACCES;
  // With 1 as second argument the code passed in is ignored and errno decides; with 0 the code
  // itself is used, and code 0 gives an empty text.
  EXPECT_EQ(Serial_ErrorText(ENOENT, 1), "permiso denegado");
  EXPECT_EQ(Serial_ErrorText(0, 0), "");
}

}  // namespace
}  // namespace kantova::devices
