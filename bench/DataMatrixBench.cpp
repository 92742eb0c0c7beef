// The capture against a plain read loop over the same pseudo terminal: the
// difference is the reader thread's hand-over, the GS1 decoding and the
// checks of each code. The product lookup is an in-memory map here, so the
// figures are the capture's own, not the database's.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "devices/CaptureItemList.h"
#include "devices/CaptureSession.h"
#include "devices/serial/SerialOpen.h"
#include "devices/serial/SerialReader.h"
#include "devices/serial/SerialState.h"
#include "devices/serial/SerialTimeouts.h"
#include "frame/services/SerialClose.h"

namespace {

using namespace kantova::devices;

// Owns both ends of one pseudo terminal: the benchmarks write into master, and the capture opens
// the slave by its path in name, as it would a serial port.
struct Pty {
  int master = -1;
  int slave = -1;
  std::string name;
  Pty() {
    char buffer[256] = {};
    ::openpty(&master, &slave, buffer, nullptr, nullptr);
    name = buffer;
    // Raw mode keeps the terminal from echoing, translating CR and LF, or holding input back until
    // a line ends.
    termios t;
    ::tcgetattr(master, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(master, TCSANOW, &t);
  }
  ~Pty() {
    ::close(slave);
    ::close(master);
  }
};

std::string codes(int count) {
  std::string all;
  // The literals are split because \x1D would otherwise take the following 21 as more hex digits.
  // The group separator ends the variable-length lot, and i makes every serial different. With i =
  // 0 a code is 34 bytes, CR and LF included; 500 codes make 17,890.
  for (int i = 0; i < count; ++i)
    all += "0107791234567890" "10LOTE1\x1D" "21SERIE" + std::to_string(i) + "\r\n";
  return all;
}

void writeAll(int fd, const std::string& bytes) {
  // A write may take part of the bytes, and blocks while the terminal's buffer is full, so this
  // runs on a thread beside the reader. An error returns silently; the caller's count then falls
  // short.
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      return;
    done += static_cast<std::size_t>(n);
  }
}

// Matches the 14 digits that follow the 01 in codes().
std::optional<ProductMatch> oneProduct(std::string_view code) {
  if (code != "07791234567890")
    return std::nullopt;
  return ProductMatch{"IBU400", "Ibuprofeno 400 mg x 10", "", "", "", ""};
}

void BM_Capture(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string bytes = codes(count);
  for (auto _ : state) {
    Pty pty;
    const auto port = Serial_Open(pty.name);
    Serial_State(port, 0, "115200,N,8,1");
    Serial_Timeouts(port, 0, "50,150,150,250,250");
    CaptureItemList items;
    CaptureSession session(items, oneProduct);
    session.setFormat(1);
    SerialReader reader;
    reader.start(port, 0, {});
    std::thread writer([&] { writeAll(pty.master, bytes); });
    while (items.size() < static_cast<std::size_t>(count)) {
      // Two seconds without a read end the loop, so lost codes fail the count below instead of
      // hanging the run.
      std::optional<std::string> read = reader.waitTake(2000);
      if (!read)
        break;
      for (const std::string& code : session.codesFrom(*read, read->size() == SerialReader::kReadSize))
        session.handle(code);
    }
    // Joined while the reader still drains the terminal, since a blocked write could not finish
    // otherwise. The port is closed after the reader that uses it has stopped.
    writer.join();
    reader.stop();
    kantova::frame::Serial_Close(port, 0);
    if (items.size() != static_cast<std::size_t>(count))
      state.SkipWithError("codes were lost");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_RawRead(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string bytes = codes(count);
  for (auto _ : state) {
    Pty pty;
    termios t;
    ::tcgetattr(pty.slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(pty.slave, TCSANOW, &t);
    std::thread writer([&] { writeAll(pty.master, bytes); });
    std::size_t got = 0;
    char buffer[4096];
    pollfd fd{pty.slave, POLLIN, 0};
    // Counts bytes, not codes: nothing is parsed here.
    while (got < bytes.size() && ::poll(&fd, 1, 2000) > 0) {
      ssize_t n = ::read(pty.slave, buffer, sizeof buffer);
      if (n <= 0)
        break;
      got += static_cast<std::size_t>(n);
    }
    writer.join();
    if (got != bytes.size())
      state.SkipWithError("bytes were lost");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// Real time, because the work is spread over threads that the main thread's processor time leaves
// out.
BENCHMARK(BM_Capture)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawRead)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
