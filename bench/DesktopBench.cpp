// The phone-type picker (Tab_Tel_Tipos:Elegir) over 20,000 rows, opened with
// a select request as a caller does, two ways in one run on one database:
//
// - headless: from the call until the window publishes its first page (the
//   list's rows in the snapshot drivers read);
// - desktop front (offscreen platform): from the call until the window's
//   first paint with that page in its list is done, the paint the Qt loop
//   makes of a window that shows, as a person's opening gets it;
// - both in turns (BM_PickerFirstPage_Interleaved), whose
//   desktop_over_headless is the desktop's ratio to headless.
//
// Each run opens the picker once untimed first (its warm-up, reported as
// first_ms), and each iteration closes the picker afterwards, outside the
// timing, so the desktop's later openings draw with the widgets of the one
// before, as a person's second opening of a window does. The desktop run
// also splits each opening into the runtime's part and the front's (see
// BM_PickerFirstPage_Desktop).
//
// Report real time: the picker runs on thread 1 while the benchmark's thread
// waits or runs the Qt loop. The database is the demo database in a folder of
// the run's own, removed when the run ends.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QTableView>

#include "bench/BenchRunFolder.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/desktop/ActionQueue.h"
#include "platform/desktop/DesktopDriver.h"
#include "platform/desktop/ListView.h"
#include "platform/desktop/MainFrame.h"
#include "platform/desktop/WindowView.h"
#include "platform/host/HostDatabase.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/LibraryLoader.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::desktop {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const char* kExport = "TAB_TEL_TIPOS:ELEGIR@F";
const char* kProcedure = "Tab_Tel_Tipos:Elegir";
constexpr int kRows = 20000;

// The desktop's driver, which also notes when the picker's thread hands the
// front its first page: the runtime calls windowShown as a window publishes
// its first snapshot, from the window's own thread, before any other thread
// can see it.
class WatchedDriver : public DesktopDriver {
public:
  using DesktopDriver::DesktopDriver;

  /// When the picker first published, and whether its list had rows then.
  std::atomic<Clock::time_point> publishedAt{};
  std::atomic<bool> publishedRows{false};

  void windowShown(const runtime::WindowSnapshot& window) override {
    if (window.procedure == kProcedure) {
      publishedAt = Clock::now();
      publishedRows = std::any_of(window.controls.begin(), window.controls.end(), [](const auto& control) {
        return control.kind == runtime::ControlKind::List && !control.cells.empty();
      });
    }
    DesktopDriver::windowShown(window);
  }
};

struct Setup {
  std::filesystem::path folder;
  const runtime::ExportTable* exports = nullptr;
  std::unique_ptr<runtime::HostThread> host;
  std::unique_ptr<ActionQueue> actions;
  std::unique_ptr<MainFrame> frame;
  std::shared_ptr<WatchedDriver> desktop;
};

Setup& setup() {
  static Setup s;
  return s;
}

void fail(const std::string& why) {
  std::fprintf(stderr, "bench_desktop: %s\n", why.c_str());
  std::exit(1);
}

// The picker's window once its list shows rows, or null.
std::shared_ptr<const runtime::WindowSnapshot> publishedPicker() {
  for (auto& window : runtime::Runtime::openWindows()) {
    if (window->procedure != kProcedure)
      continue;
    for (const auto& control : window->controls)
      if (control.kind == runtime::ControlKind::List && !control.cells.empty())
        return window;
  }
  return nullptr;
}

// Processor time of the calling thread so far, in milliseconds.
double threadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void callPicker() {
  auto function = setup().exports->find(kExport)->function;
  setup().host->call([function] {
    data::GLO.set("GlobalRequest", runtime::Value(4));
    function({});
  });
}

// Closes the picker and waits until thread 1 is back, running the Qt loop.
void closePicker(int windowId) {
  runtime::Runtime::postToWindow(windowId, runtime::Event{runtime::EventCode::CloseWindow});
  auto until = Clock::now() + 10s;
  while (setup().host->busy() || !setup().actions->idle()) {
    QCoreApplication::processEvents();
    if (Clock::now() > until)
      fail("el elegidor no se cerró");
    std::this_thread::sleep_for(100us);
  }
  if (setup().frame) {
    setup().frame->follow();
    // The closed window's widgets go as they go under the application's
    // event loop, which this loop stands in for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // And the frame paints where the window was, as it does long before a
    // person opens the next one.
    QCoreApplication::processEvents();
  }
}

// One headless opening: from the call until the page is published, in ms.
double openHeadless() {
  auto start = Clock::now();
  callPicker();
  std::shared_ptr<const runtime::WindowSnapshot> window;
  while (!(window = publishedPicker())) {
    if (Clock::now() - start > 10s)
      fail("el elegidor no mostró su primera página");
    std::this_thread::yield();
  }
  double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  closePicker(window->id);
  return ms;
}

// One desktop opening, in ms: the whole of it, until the window's first
// paint with the page in its list was done; when the picker published its
// page (the front may have had it before, while the opening committed); the
// first paint's lag behind that publication; and the processor time the Qt
// thread spent on the whole opening, following the publication included.
//
// The Qt thread waits for events as the program's event loop does, rather
// than polling: a polling Qt thread would take processor time from the
// window's thread that the program's never takes.
struct DesktopOpening {
  double total = 0;
  double published = 0;
  double front = 0;
  double frontCpu = 0;
  bool ahead = false;  ///< Painted before the window was published.
};

// Watches the application's events for the first paint of a list's rows:
// the table's viewport painting with rows in it. The Qt thread paints a
// window as a whole (everything of it that shows anew, in one pass), so once
// the pass that painted the list returns, the window's first paint is done.
class FirstListPaint : public QObject {
public:
  bool painted = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      auto* table = watched->parent() ? qobject_cast<QTableView*>(watched->parent()) : nullptr;
      if (table && table->viewport() == watched && dynamic_cast<ListView*>(table->parent()) &&
          table->model()->rowCount() > 0)
        painted = true;
    }
    return false;
  }
};

DesktopOpening openDesktop() {
  Setup& s = setup();
  DesktopOpening opening;
  FirstListPaint paint;
  QCoreApplication::instance()->installEventFilter(&paint);
  auto start = Clock::now();
  auto since = [&start](Clock::time_point at) {
    return std::chrono::duration<double, std::milli>(at - start).count();
  };
  const double startCpu = threadCpuMs();
  s.desktop->publishedAt = Clock::time_point{};
  s.desktop->publishedRows = false;
  callPicker();
  Clock::time_point end{};
  while (end == Clock::time_point{} || s.desktop->publishedAt.load() == Clock::time_point{}) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (paint.painted && end == Clock::time_point{})
      end = Clock::now();
    if (Clock::now() - start > 10s)
      fail("el frente no pintó la primera página");
  }
  // The front follows the window's publication too, when it drew the
  // window before it: that is part of the opening's processor time.
  QCoreApplication::processEvents();
  opening.frontCpu = threadCpuMs() - startCpu;
  QCoreApplication::instance()->removeEventFilter(&paint);
  if (!s.desktop->publishedRows)
    fail("el elegidor se publicó sin las filas de su primera página");
  opening.total = since(end);
  opening.published = since(s.desktop->publishedAt);
  opening.front = std::max(0.0, opening.total - opening.published);
  opening.ahead = opening.total < opening.published;
  closePicker(s.frame->view(kProcedure)->windowId());
  return opening;
}

double median(std::vector<double> values) {
  if (values.empty())
    return 0;
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The first opening of a run is its warm-up, outside the timing: its time is
// reported as first_ms, which in a program that runs one benchmark alone
// (--benchmark_filter) is the process's cold opening. The times reported are
// means; median_ms is the median opening, less swayed by other work on the
// machine.
void BM_PickerFirstPage_Headless(benchmark::State& state) {
  runtime::Runtime::setDriver(nullptr);
  const double first = openHeadless();
  std::vector<double> times;
  for (auto _ : state) {
    times.push_back(openHeadless());
    state.SetIterationTime(times.back() / 1e3);
  }
  state.counters["first_ms"] = first;
  state.counters["median_ms"] = median(times);
}

// Beside its own times, the desktop run reports the medians of the parts of
// an opening: published_ms, until the picker's thread published its page,
// ready for input (the moment itself, where the headless run sees it from a
// thread that polls; desktop_over_published, the median of each opening's
// whole over that part, is the front's share only, not the ratio to
// headless, which BM_PickerFirstPage_Interleaved gives); front_ms, how long
// the first paint came after that publication (0 when it came before: the
// front draws the filled window while its opening commits); front_cpu_ms,
// the Qt thread's processor time in the whole opening, following the
// publication included; drawn_ahead, the share of openings painted before
// their publication. first_front_ms is the front's part of the first opening.
void BM_PickerFirstPage_Desktop(benchmark::State& state) {
  runtime::Runtime::setDriver(setup().desktop);
  const DesktopOpening first = openDesktop();
  std::vector<double> times, published, ratios, front, frontCpu;
  int ahead = 0;
  for (auto _ : state) {
    DesktopOpening opening = openDesktop();
    ahead += opening.ahead ? 1 : 0;
    state.SetIterationTime(opening.total / 1e3);
    times.push_back(opening.total);
    published.push_back(opening.published);
    if (opening.published > 0)
      ratios.push_back(opening.total / opening.published);
    front.push_back(opening.front);
    frontCpu.push_back(opening.frontCpu);
  }
  state.counters["first_ms"] = first.total;
  state.counters["first_front_ms"] = first.front;
  state.counters["median_ms"] = median(times);
  state.counters["published_ms"] = median(published);
  state.counters["desktop_over_published"] = median(ratios);
  state.counters["front_ms"] = median(front);
  state.counters["front_cpu_ms"] = median(frontCpu);
  state.counters["drawn_ahead"] = times.empty() ? 0.0 : static_cast<double>(ahead) / static_cast<double>(times.size());
  runtime::Runtime::setDriver(nullptr);
}

// The desktop's opening beside the headless one, measured the same way as
// the two benchmarks above and taken in turns in one run, so that load on
// the machine falls on both alike: each iteration is one headless opening,
// then one desktop opening (the reported time is the pair's). Counters:
// headless_ms and desktop_ms, the medians of each; desktop_over_headless,
// their ratio; pair_ratio, the median of each pair's own ratio;
// published_ms and drawn_ahead, as BM_PickerFirstPage_Desktop's. Each
// opening commits its audit row, which waits for the disk on both sides (the
// desktop draws the window meanwhile); with the run folder in memory
// (KANTOVA_BENCH_FOLDER=/dev/shm) the ratio is of the work alone.
void BM_PickerFirstPage_Interleaved(benchmark::State& state) {
  auto desktop = setup().desktop;
  runtime::Runtime::setDriver(nullptr);
  openHeadless();
  runtime::Runtime::setDriver(desktop);
  openDesktop();
  std::vector<double> headless, front, ratios, published;
  int ahead = 0;
  for (auto _ : state) {
    runtime::Runtime::setDriver(nullptr);
    const double alone = openHeadless();
    runtime::Runtime::setDriver(desktop);
    const DesktopOpening opening = openDesktop();
    const double drawn = opening.total;
    published.push_back(opening.published);
    ahead += opening.ahead ? 1 : 0;
    state.SetIterationTime((alone + drawn) / 1e3);
    headless.push_back(alone);
    front.push_back(drawn);
    ratios.push_back(drawn / alone);
  }
  runtime::Runtime::setDriver(nullptr);
  state.counters["headless_ms"] = median(headless);
  state.counters["desktop_ms"] = median(front);
  state.counters["desktop_over_headless"] = median(front) / median(headless);
  state.counters["published_ms"] = median(published);
  state.counters["pair_ratio"] = median(ratios);
  state.counters["drawn_ahead"] = front.empty() ? 0.0 : static_cast<double>(ahead) / static_cast<double>(front.size());
}

BENCHMARK(BM_PickerFirstPage_Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PickerFirstPage_Desktop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PickerFirstPage_Interleaved)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);

void prepare(int& argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  prepareApplication();
  Setup& s = setup();
  std::string error;
  s.exports = runtime::loadExportTable(runtime::pathOfThisLibrary(), error);
  if (!s.exports)
    fail(error);
  // The frame keeps its settings in the working folder, the run folder.
  s.folder = bench::runFolder();
  if (!host::openHostDatabase((s.folder / "demo.fdb").string(), error))
    fail(error);
  if (const auto* init = s.exports->find("KANTOVA:INIT@F10ERRORCLASS8INICLASS"))
    init->function({});
  s.host = std::make_unique<runtime::HostThread>();
  s.actions = std::make_unique<ActionQueue>();
  s.frame = std::make_unique<MainFrame>(*s.exports, s.host.get(), *s.actions);
  s.frame->show();
  s.desktop = std::make_shared<WatchedDriver>(s.frame.get());
  s.host->call([] {
    auto& connection = db::ThreadConnection::get();
    connection.begin();
    for (int i = 0; i < kRows; ++i) {
      char code[16];
      char name[32];
      std::snprintf(code, sizeof code, "B%06d", i);
      std::snprintf(name, sizeof name, "Banco %07d", (i * 7919) % kRows);
      connection.execute("INSERT INTO TAB_TEL_TIPOS (ID_TIPO_TEL, DESCRIPCION) VALUES (?, ?)",
                         {db::SqlValue::text(code), db::SqlValue::text(name)});
    }
    connection.commit();
  });
  if (!s.host->wait(120s))
    fail("no se cargaron las filas");
}

void finish() {
  Setup& s = setup();
  s.desktop.reset();
  s.frame.reset();
  s.host->shutdown(10s);
  s.host.reset();
  s.actions.reset();
}

}  // namespace
}  // namespace kantova::desktop

int main(int argc, char** argv) {
  // The application keeps argc by reference: main's own lives long enough.
  return kantova::bench::runInPrivateFolder(
      argc, argv, "kantova-desktop-bench",
      [&]() -> std::optional<int> {
        kantova::desktop::prepare(argc, argv);
        return std::nullopt;
      },
      [] { kantova::desktop::finish(); });
}
