// The file manager against SOCI's own calls on the same table and rows:
// inserting 100,000 towns in one transaction (SOCI: one bulk insert of
// vectors), and reading them back in description order page by page (SOCI:
// the same keyset query, prepared once). Peak memory is reported as the
// counter "peak_rss_mb" (getrusage ru_maxrss).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <string>
#include <vector>

#include "bench/BenchRunFolder.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/files/FileCatalog.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"

namespace {

using namespace kantova;
using data::ErrorCode;

constexpr int kRows = 100000;
constexpr std::size_t kPage = 25;

struct Town {
  int id;
  std::string pais;
  std::string descripcion;
  std::string provincia;
};

const std::vector<Town>& towns() {
  static const std::vector<Town> rows = [] {
    std::vector<Town> result;
    result.reserve(kRows);
    const char* provinces[] = {"BA", "CBA", "SF", "MZA"};
    for (int i = 1; i <= kRows; ++i) {
      // Names repeat (every 50,000) and do not follow the ids, so the order
      // by name needs the id behind it.
      std::string name = "Localidad " + std::to_string(100000 + (i * 7919) % 50000);
      result.push_back({i, "ARG", std::move(name), provinces[i % 4]});
    }
    return result;
  }();
  return rows;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string sociConnectString() {
  return "service=" + db::TestDatabase::shared().path().string() + " user=SYSDBA charset=UTF8";
}

// Drops and creates the towns table, empty. The thread's connection keeps
// statements on the table prepared, which Firebird counts as using it, so it
// is closed first (the file manager opens it again on its next statement).
void freshTable() {
  db::ThreadConnection::close();
  db::Connection connection = db::TestDatabase::shared().connect();
  if (data::SchemaCreator::tableExists(connection, "TAB_LOCALIDADES"))
    connection.execute("DROP TABLE TAB_LOCALIDADES", {}, {.native = true});
  data::SchemaCreator::create(connection, data::TAB_LOCALIDADES);
}

void insertThroughFileManager() {
  data::FileManager& files = data::FileManager::of(data::TAB_LOCALIDADES);
  files.open();
  db::Connection& connection = db::ThreadConnection::get();
  connection.begin();
  for (const Town& town : towns()) {
    data::LOC.Id_Localidad = town.id;
    data::LOC.Id_Pais = town.pais;
    data::LOC.Descripcion = town.descripcion;
    data::LOC.Id_Provincia = town.provincia;
    if (files.insert() != ErrorCode::NoError) throw std::runtime_error(files.lastErrorText());
  }
  connection.commit();
  files.close();
}

void insertThroughSoci() {
  std::vector<int> ids;
  std::vector<std::string> paises, descripciones, provincias;
  for (const Town& town : towns()) {
    ids.push_back(town.id);
    paises.push_back(town.pais);
    descripciones.push_back(town.descripcion);
    provincias.push_back(town.provincia);
  }
  soci::session sql(soci::firebird, sociConnectString());
  soci::transaction transaction(sql);
  sql << "INSERT INTO TAB_LOCALIDADES (Id_Localidad, Id_Pais, Descripcion, Id_Provincia) VALUES (:a, :b, :c, :d)",
      soci::use(ids), soci::use(paises), soci::use(descripciones), soci::use(provincias);
  transaction.commit();
}

void BM_InsertFileManager(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    freshTable();
    state.ResumeTiming();
    insertThroughFileManager();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["peak_rss_mb"] = peakMegabytes();
}

void BM_InsertSociBulk(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    freshTable();
    state.ResumeTiming();
    insertThroughSoci();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["peak_rss_mb"] = peakMegabytes();
}

// The walks read a table filled once.
void ensureFilled() {
  static bool filled = false;
  if (filled) return;
  freshTable();
  insertThroughSoci();
  filled = true;
}

// state.range(0): 1 reads every page in one transaction, as the SOCI walk
// does; 0 reads each page in a short transaction of its own, as a list does
// outside a transaction (each transaction costs the engine a write).
void BM_WalkFileManager(benchmark::State& state) {
  ensureFilled();
  data::FileManager& files = data::FileManager::of(data::TAB_LOCALIDADES);
  files.open();
  files.setPageSize(kPage);
  bool oneTransaction = state.range(0) == 1;
  long rows = 0;
  for (auto _ : state) {
    if (oneTransaction) db::ThreadConnection::get().begin();
    files.setOrder(data::LOC.PorDescrip);
    while (files.next() == ErrorCode::NoError) ++rows;
    if (oneTransaction) db::ThreadConnection::get().commit();
  }
  files.close();
  if (rows != state.iterations() * kRows) state.SkipWithError("the walk missed rows");
  state.SetItemsProcessed(rows);
  state.counters["peak_rss_mb"] = peakMegabytes();
}

void BM_WalkSociKeyset(benchmark::State& state) {
  ensureFilled();
  soci::session sql(soci::firebird, sociConnectString());
  long rows = 0;
  for (auto _ : state) {
    std::vector<int> ids(kPage);
    std::vector<std::string> paises(kPage), descripciones(kPage), provincias(kPage);
    std::string lastName, lastName2;
    int lastId = 0;
    {
      soci::statement first = (sql.prepare << "SELECT FIRST 25 Id_Localidad, Id_Pais, Descripcion, Id_Provincia "
                                              "FROM TAB_LOCALIDADES ORDER BY Descripcion, Id_Localidad",
                               soci::into(ids), soci::into(paises), soci::into(descripciones), soci::into(provincias));
      first.execute(true);
    }
    soci::statement page =
        (sql.prepare << "SELECT FIRST 25 Id_Localidad, Id_Pais, Descripcion, Id_Provincia FROM TAB_LOCALIDADES "
                        "WHERE Descripcion >= :d1 AND (Descripcion > :d2 OR Id_Localidad + 0 > :id) "
                        "ORDER BY Descripcion, Id_Localidad",
         soci::use(lastName), soci::use(lastName2), soci::use(lastId), soci::into(ids), soci::into(paises),
         soci::into(descripciones), soci::into(provincias));
    while (!ids.empty()) {
      rows += static_cast<long>(ids.size());
      benchmark::DoNotOptimize(descripciones.data());
      lastName = lastName2 = descripciones.back();
      lastId = ids.back();
      ids.resize(kPage);
      paises.resize(kPage);
      descripciones.resize(kPage);
      provincias.resize(kPage);
      if (!page.execute(true)) ids.clear();
    }
  }
  if (rows != state.iterations() * kRows) state.SkipWithError("the walk missed rows");
  state.SetItemsProcessed(rows);
  state.counters["peak_rss_mb"] = peakMegabytes();
}

void setUp() {
  data::registerFiles();
  db::TestDatabase::shared();
}

}  // namespace

BENCHMARK(BM_InsertFileManager)->Unit(benchmark::kMillisecond)->Iterations(3)->Setup([](const benchmark::State&) { setUp(); });
BENCHMARK(BM_InsertSociBulk)->Unit(benchmark::kMillisecond)->Iterations(3)->Setup([](const benchmark::State&) { setUp(); });
BENCHMARK(BM_WalkFileManager)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->Setup([](const benchmark::State&) { setUp(); });
BENCHMARK(BM_WalkSociKeyset)->Unit(benchmark::kMillisecond)->Iterations(3)->Setup([](const benchmark::State&) { setUp(); });

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-dict-bench");
}
