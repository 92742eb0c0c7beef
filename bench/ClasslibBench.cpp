// A browse over a large table, as a picker shows it: opening the window on
// its first page of 25 rows in description order, and answering a locator
// keystroke (an incremental locator positioning the list, a filter locator
// keeping the rows that begin with the text), each beside the raw keyset
// query that reads the same rows. Peak memory is reported per benchmark.
//
// This is a shortcut, not a picker: a bare window manager and browse with no
// frame (no connection settings, customisation, list formats or audit row)
// and no event loop, driven by calling the browse directly. It shows what the
// class library's browse costs by itself; what a person waits for when a
// picker opens or takes a keystroke is measured by bench_picker, and only
// its figures speak for the picker.
//
// The table is the one the view benchmark loads into
// /tmp/kantova-view-bench-<rows>.fdb; run bench_view once first to create it.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/FilterLocatorClass.h"
#include "platform/classlib/core/IncrementalLocatorClass.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/dict/ByteField.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/view/View.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib {
namespace {

class BenchRecord : public data::Record {
public:
  explicit BenchRecord(const data::FileDecl& file) : Record(file) {}

  data::LongField Id{this, "Id"};
  data::CStringField Descripcion{this, "Descripcion", 41};
  data::DecimalField Importe{this, "Importe", 9, 2};
  data::ByteField Activo{this, "Activo"};

  data::Key PorId{this, "PorId", {Id}, data::Key::Primary};
  data::Key PorDescrip{this, "PorDescrip", {Descripcion}};
};

extern thread_local BenchRecord BIT;

const data::FileDecl BENCH_ITEMS{
    .name = "BENCH_ITEMS",
    .prefix = "BIT",
    .table = "BENCH_ITEMS",
    .buffer = []() -> data::Record& { return BIT; },
    .create = data::makeRecord<BenchRecord>,
};

thread_local BenchRecord BIT{BENCH_ITEMS};

constexpr long kRows = 1000000;
const char* kRawColumns = "A.Id, A.Descripcion, A.Importe, A.Activo";

db::Connection& connection() {
  // Kept to the end of the process: the embedded engine shuts down before
  // static destructors run.
  static db::Connection* connection = [] {
    db::ConnectionSettings settings;
    settings.database = "/tmp/kantova-view-bench-" + std::to_string(kRows) + ".fdb";
    if (!std::filesystem::exists(settings.database)) {
      std::fprintf(stderr, "Falta %s: ejecute bench_view primero.\n", settings.database.c_str());
      std::exit(1);
    }
    return new db::Connection(db::Connection::open(settings));
  }();
  return *connection;
}

void reportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string target(std::size_t i) {
  char text[32];
  std::snprintf(text, sizeof text, "Cliente %07ld", static_cast<long>((i * 7717) % (kRows / 20 - 10)));
  return text;
}

const runtime::WindowDescription kWindow{
    .caption = "Elegir Cliente",
    .procedure = "Bench:Elegir",
    .controls = {
        {.kind = runtime::ControlKind::List,
         .use = "?BROWSE:1",
         .format = "40R(2)|M~Id~@n8@160L(2)|M~Descripción~@s40@"},
        {.kind = runtime::ControlKind::Entry, .use = "?BIT:Descripcion", .picture = "@s40"},
        {.kind = runtime::ControlKind::Button, .use = "?Close", .text = "Cancelar"},
    }};

// The picker: one order by description with a locator on the entry.
class BenchPicker : public WindowManager {
public:
  BenchPicker(data::View& view, LocatorClass& locator) : WindowManager(kWindow), view_(view), locator_(locator) {}

  runtime::Byte Init() override {
    WindowManager::Init();
    AddItem(3, 2);
    browse.Init(1, queue_, "ViewPosition", view_, BENCH_ITEMS, *this);
    Open();
    browse.AddSortOrder(BIT.PorDescrip);
    locator_.Init(2, BIT.Descripcion, true, browse);
    browse.AddLocator(locator_);
    browse.AddField(BIT.Id, "Id");
    browse.AddField(BIT.Descripcion, "Descripcion");
    return 0;
  }

  BrowseClass browse;

private:
  data::View& view_;
  LocatorClass& locator_;
  runtime::Queue queue_{{{"Id", runtime::QueueFieldKind::Number},
                         {"Descripcion", runtime::QueueFieldKind::Text, 40},
                         {"ViewPosition", runtime::QueueFieldKind::Text}}};
};

data::View& benchView() {
  static data::View* view = [] {
    auto* made = new data::View(BENCH_ITEMS);
    made->setConnection(connection());
    return made;
  }();
  return *view;
}

// Opening: Init, the window, and the forced reset that shows the first page.
void BM_BrowseOpen(benchmark::State& state) {
  connection();
  for (auto _ : state) {
    IncrementalLocatorClass locator;
    BenchPicker picker(benchView(), locator);
    picker.Init();
    picker.Open();
    picker.Reset(true);
    if (picker.browse.records() != BrowseClass::DefaultPageSize)
      state.SkipWithError("the first page is not full");
    picker.Kill();
  }
  reportMemory(state);
}

void BM_RawFirstPage(benchmark::State& state) {
  const std::string sql =
      std::string("SELECT FIRST 25 ") + kRawColumns + " FROM BENCH_ITEMS A ORDER BY A.Descripcion, A.Id";
  for (auto _ : state) {
    db::Statement statement = connection().prepare(sql, {.native = true});
    statement.execute();
    std::vector<db::SqlRow> rows = statement.fetch(25);
    statement.close();
    benchmark::DoNotOptimize(rows);
  }
  reportMemory(state);
}

// A keystroke in an incremental locator: the list moves to the first row at
// or after the text. Each iteration types a whole new target and answers it
// as one keystroke would (the locator's text set, then the key taken).
void BM_BrowseIncrementalKey(benchmark::State& state) {
  IncrementalLocatorClass locator;
  BenchPicker picker(benchView(), locator);
  picker.Init();
  picker.Open();
  picker.Reset(true);
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = target(i++);
    locator.Shadow = text.substr(0, text.size() - 1);
    picker.window().control(1).setChoice(1);
    runtime::Event key{runtime::EventCode::AlertKey, 1, text.back()};
    picker.browse.TakeEvent(key);
    if (picker.browse.records() == 0)
      state.SkipWithError("nothing located");
  }
  picker.Kill();
  reportMemory(state);
}

void BM_RawLocate(benchmark::State& state) {
  const std::string sql = std::string("SELECT FIRST 25 ") + kRawColumns +
                          " FROM BENCH_ITEMS A WHERE A.Descripcion >= ? ORDER BY A.Descripcion, A.Id";
  std::size_t i = 0;
  for (auto _ : state) {
    db::Statement statement = connection().prepare(sql, {.native = true});
    statement.execute({db::SqlValue::text(target(i++))});
    std::vector<db::SqlRow> rows = statement.fetch(25);
    statement.close();
    benchmark::DoNotOptimize(rows);
  }
  reportMemory(state);
}

// The text accepted in a filter locator: the list keeps the rows that begin
// with it, from the first.
void BM_BrowseFilterLocator(benchmark::State& state) {
  FilterLocatorClass locator;
  BenchPicker picker(benchView(), locator);
  picker.Init();
  picker.Open();
  picker.Reset(true);
  std::size_t i = 0;
  for (auto _ : state) {
    locator.Shadow = target(i++).substr(0, 12);
    picker.browse.TakeEvent(runtime::Event{runtime::EventCode::Accepted, 2});
    if (picker.browse.records() == 0)
      state.SkipWithError("nothing found");
  }
  picker.Kill();
  reportMemory(state);
}

void BM_RawStartingWith(benchmark::State& state) {
  const std::string sql = std::string("SELECT FIRST 25 ") + kRawColumns +
                          " FROM BENCH_ITEMS A WHERE A.Descripcion STARTING WITH ? ORDER BY A.Descripcion, A.Id";
  std::size_t i = 0;
  for (auto _ : state) {
    db::Statement statement = connection().prepare(sql, {.native = true});
    statement.execute({db::SqlValue::text(target(i++).substr(0, 12))});
    std::vector<db::SqlRow> rows = statement.fetch(25);
    statement.close();
    benchmark::DoNotOptimize(rows);
  }
  reportMemory(state);
}

BENCHMARK(BM_BrowseOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrowseIncrementalKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrowseFilterLocator)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawStartingWith)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kantova::classlib

BENCHMARK_MAIN();
