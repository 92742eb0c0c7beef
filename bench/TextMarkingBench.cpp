// The client text-marking windows, in memory and into the tag file, marking
// from a file of 10,000 client numbers (one in ten names no client) against a
// CLIENTES of 100,000 rows, driven by a scripted user; beside the raw work of
// the same file through db::Statement: one prepared lookup of the client per
// line and a std::set insert, and for the tag file one INSERT per marked
// line, all in one transaction.
//
// The run makes a temporary folder with the database and the file, removed
// at the end. Report real time: the window runs on a thread of its own.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "clients/selection/Clientes_Marcar_TagFile_Text.h"
#include "clients/selection/Clientes_Marcar_Text.h"
#include "dictionary/clients/ClientsFiles.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr long kClients = 100000;
constexpr long kLines = 10000;

using bench::runFolder;

std::string listPath() { return (runFolder() / "clientes.txt").string(); }

// Line i names a client scattered over the table, or, one in ten, a number
// above every client.
long lineClient(long i) { return i % 10 == 9 ? kClients + 1 + i : 1 + (i * 7919) % kClients; }

// The clients 1 to 100,000, and the file of client numbers beside them.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "clientes.fdb",
      .registerTables = [] { registerClientsFiles(); },
      .load = [](db::Connection& connection) {
        bench::insertRows(connection, 1, kClients,
                          "INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Id_Cliente_Externo, Activo) VALUES "
                          "(:I, 'Cliente ' || :I, 'E' || :I, 1)");
        std::ofstream list(listPath(), std::ios::binary);
        for (long i = 0; i < kLines; ++i)
          list << lineClient(i) << "\r\n";
      },
  });
  return *made;
}

void useDatabase() { database().use(); }

db::Connection& raw() { return database().raw(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts t;
  t.window = t.settle = t.answer = t.call = std::chrono::seconds(600);
  return t;
}

// One press of "Marcar" on the whole file; the window stays open between
// runs, and the tags are emptied outside the timing.
void markWith(benchmark::State& state, void (*procedure)(), bool tagFile) {
  useDatabase();
  runtime::ScriptedUser user(patient());
  user.call(procedure);
  user.waitWindow("Marcar Clientes desde Archivo de Texto");
  user.type("?LOC:ARCH", listPath());
  for (auto _ : state) {
    state.PauseTiming();
    data::NEWTAG_PTRM(400);
    raw().execute("DELETE FROM TAGFILE_");
    state.ResumeTiming();
    user.press("?MARCAR");
    user.answer("&Aceptar");
  }
  user.press("?CLOSE");
  user.waitReturn();
  state.SetLabel(tagFile ? "archivo de marcas" : "memoria");
}

void BM_WindowMemory(benchmark::State& state) { markWith(state, Clientes_Marcar_Text, false); }
void BM_WindowTagFile(benchmark::State& state) { markWith(state, Clientes_Marcar_TagFile_Text, true); }

// The raw work: read the file, look each client up with one prepared
// statement, keep the found ones in a set, and for the tag file insert one
// row per found client in one transaction.
void rawRun(bool tagFile) {
  db::Connection& c = raw();
  c.begin();
  db::Statement lookup = c.prepare("SELECT Id_Cliente FROM CLIENTES WHERE Id_Cliente = ?", {.native = true});
  db::Statement insert =
      c.prepare("INSERT INTO TAGFILE_ (TIPO, ID_USUARIO, PUNTERO, TEXTO) VALUES (400, -1, ?, ?)", {.native = true});
  std::set<long> marked;
  std::ifstream list(listPath(), std::ios::binary);
  std::string line;
  while (std::getline(list, line)) {
    const long id = std::atol(line.c_str());
    lookup.execute({db::SqlValue::integer(id)});
    if (lookup.fetch(1).empty())
      continue;
    if (marked.insert(id).second && tagFile)
      insert.execute({db::SqlValue::integer(id), db::SqlValue::text(std::to_string(id))});
  }
  lookup.close();
  insert.close();
  c.commit();
}

void rawWith(benchmark::State& state, bool tagFile) {
  for (auto _ : state) {
    state.PauseTiming();
    raw().execute("DELETE FROM TAGFILE_");
    state.ResumeTiming();
    rawRun(tagFile);
  }
  state.SetLabel(tagFile ? "archivo de marcas" : "memoria");
}

void BM_RawMemory(benchmark::State& state) { rawWith(state, false); }
void BM_RawTagFile(benchmark::State& state) { rawWith(state, true); }

BENCHMARK(BM_WindowMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WindowTagFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RawTagFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace kantova::clients

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-text-marking-bench");
}
