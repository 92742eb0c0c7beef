// The photo's database copy as the photo window stores it, beside the plain
// work it stands on:
//
// - FILETOBLOB of a 5,000,000-byte photo into the BLOB of a CLIENTES_FOTOS
//   record, then the row inserted through the file manager (the old row
//   deleted first, all in one transaction, as the window does);
// - the same file read with a plain stream and inserted with one bound
//   statement through the connection, after the same delete.
//
// Report the ratio of the two.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/clients/ClientesFotosRecord.h"
#include "dictionary/clients/ClientsFiles.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/FileServices.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"

namespace {

using namespace kantova;
namespace fs = std::filesystem;

constexpr std::size_t kPhotoSize = 5'000'000;
constexpr long long kClient = 3;

// In the run folder, removed with it.
fs::path photo() { return kantova::bench::runFolder() / "foto.jpg"; }

// The clients' demo, whose rows write their parameters among the frame's.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "fotos.fdb",
      .registerTables = [] { clients::registerClientsFiles(); },
      .load = [](db::Connection& connection) { clients::loadClientsDemoData(connection); },
  });
  return *made;
}

void setUp() {
  static const bool ready = [] {
    database().use();
    // Bytes of every value, as a picture's are.
    std::string bytes(kPhotoSize, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    std::ofstream(photo(), std::ios::binary) << bytes;
    return true;
  }();
  (void)ready;
}

void BM_FileToBlobStore(benchmark::State& state) {
  setUp();
  data::FileManager& photos = data::FileManager::of(clients::CLIENTES_FOTOS);
  photos.open();
  for (auto _ : state) {
    data::TRANS_ABRIR();
    data::SQL.EXEC("DELETE Clientes_Fotos WHERE Id_Cliente = ? AND Nro = 1", {kClient});
    photos.clearBuffer();
    clients::CLIFOT.Id_Cliente = static_cast<runtime::Long>(kClient);
    clients::CLIFOT.Nro = 1;
    const bool read = data::FILETOBLOB(photo().string(), clients::CLIFOT.Foto) == 0;
    const bool stored = read && photos.tryInsert() == data::ErrorCode::NoError;
    data::TRANS_CERRAR(stored ? 0 : 1);
    if (!stored) state.SkipWithError("the photo was not stored");
  }
  photos.close();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPhotoSize));
}
BENCHMARK(BM_FileToBlobStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_RawBlobInsert(benchmark::State& state) {
  setUp();
  db::Connection& connection = db::ThreadConnection::get();
  for (auto _ : state) {
    std::ifstream file(photo(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    connection.begin();
    connection.execute("DELETE FROM CLIENTES_FOTOS WHERE Id_Cliente = ? AND Nro = 1", {db::SqlValue::integer(kClient)});
    connection.execute("INSERT INTO CLIENTES_FOTOS (Id_Cliente, Nro, Foto) VALUES (?, 1, ?)",
                       {db::SqlValue::integer(kClient), db::SqlValue::text(std::move(bytes))});
    connection.commit();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPhotoSize));
}
BENCHMARK(BM_RawBlobInsert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-client-photo-bench");
}
