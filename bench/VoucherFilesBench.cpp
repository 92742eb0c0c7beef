// The voucher files' two windows, driven by a scripted user as a person
// would, beside the plain work they stand on:
//
// - "Cbte:Exportar" given a voucher of 10,000 items (the window opens, reads
//   the voucher and its branch, walks the items and writes one line each,
//   closes and is answered "Ca&ncelar"), beside writing the same 10,001
//   lines, built beforehand, with a plain std::ofstream;
// - "Cbtes_Doc" attaching a file of 3,000,000 bytes to a document and
//   opening it again (the size check, the whole file into the BLOB, the row
//   written, the BLOB written to a temporary file), beside one raw file copy
//   plus one bound UPDATE of the BLOB.
//
// Report the ratios of the two pairs. The windows run on a thread of their
// own, so the times to read are the real ones.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/BenchDatabase.h"
#include "bench/BenchRunFolder.h"
#include "dictionary/company/CompanyFiles.h"
#include "dictionary/vouchers/VouchersDictionary.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "vouchers/operations/Cbte_Exportar.h"
#include "vouchers/operations/Cbtes_Doc.h"

namespace {

using namespace kantova;
namespace fs = std::filesystem;

constexpr int kItems = 10000;
constexpr runtime::Long kVoucher = 900;
constexpr std::size_t kFileSize = 3'000'000;

// The program's run folder: the database, the document and what the
// windows write.
const fs::path& folder() { return bench::runFolder(); }

runtime::ScriptTimeouts patient() {
  runtime::ScriptTimeouts timeouts;
  timeouts.window = timeouts.settle = timeouts.answer = timeouts.call = std::chrono::seconds(120);
  return timeouts;
}

// Voucher 900 with 10,000 items and one document row, and the document's
// file beside the database.
bench::BenchDatabase& database() {
  static auto* const made = new bench::BenchDatabase({
      .file = "comprobantes.fdb",
      .registerTables = [] {
        company::registerCompanyFiles();
        dictionary::registerVouchersDictionary();
      },
      .load = [](db::Connection& connection) {
        company::loadCompanyDemoData(connection);
        dictionary::loadVouchersDictionaryDemoData(connection);
        connection.execute(
            "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, "
            "Fecha, Imp_Total, Saldo, Id_Estado_Cbte) VALUES (?, 2, 'FB', 900, 3, 'Gómez, Ricardo', "
            "'2026-12-01 10:00:00', 1000, 1000, 1)",
            {db::SqlValue::integer(kVoucher)});
        bench::insertRows(connection, 1, kItems,
                          "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Descripcion_Producto, Cantidad, "
                          "Serie, Lote, Fecha_Venc, Precio_Grav, Porc_Iva, Imp_Iva, Imp_Gravado, Imp_Final) VALUES (" +
                              std::to_string(kVoucher) +
                              ", :I, 'PROD' || :I, 'Producto ' || :I || '; \"medida\" estándar', 2, 'S-' || :I, "
                              "'L-7', '2027-06-30 00:00:00', 82.6446, 21, 34.71, 165.29, 200)");
        connection.execute(
            "INSERT INTO CBTES_DOC (Id_Trans, Item, Descripcion, Fecha, Extension, Extension_Icon) "
            "VALUES (?, 1, 'Escaneo', '2026-12-01 00:00:00', '', 0)",
            {db::SqlValue::integer(kVoucher)});
      },
  });
  return *made;
}

void setUp() {
  static const bool ready = [] {
    database().use();
    std::ofstream(folder() / "escaneo.pdf", std::ios::binary) << std::string(kFileSize, '\x25');
    return true;
  }();
  (void)ready;
}

// The frame's parameters, read on the thread the windows run on. Each
// benchmark prepares its own host: a parameter is added only while missing,
// as a second insert of the same name is refused with a message box that
// holds the host (and the benchmark) until its answer times out.
void prepareHost(runtime::ScriptedUser& user) {
  user.runOnHost([] {
    frame::XPARAM.clear();
    frame::XPARAM.setInteractive(false);
    frame::XPARAM.Load();
    auto ensure = [](std::string_view name, std::string_view type, const runtime::Value& value) {
      if (!frame::XPARAM.find(name))
        frame::XPARAM.Insert(name, type, "bench", value);
    };
    ensure("Idioma", "INTEGER", runtime::Value("0"));
    ensure("LockTimeOut", "DECIMAL", runtime::Value(runtime::Decimal::fromText("0")));
    ensure("Browse_Alto_Fila", "INTEGER", runtime::Value("0"));
    data::GLO.MotorDB = std::string("FIREBIRD");
  });
}

void BM_ExportWindow(benchmark::State& state) {
  setUp();
  runtime::ScriptedUser user(patient());
  prepareHost(user);
  for (auto _ : state) {
    user.call([] {
      data::GlobalRequest = 0;
      vouchers::Cbte_Exportar(std::to_string(kVoucher));
    });
    user.answer("Ca&ncelar");
    user.waitReturn();
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ExportWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_ExportPlainStream(benchmark::State& state) {
  setUp();
  // The same lines as the window writes, taken from its own file.
  std::ifstream in(folder() / "QueltoSoft" / "Cbte.csv", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text.empty()) {
    state.SkipWithError("run BM_ExportWindow first: it writes the lines this one copies");
    return;
  }
  std::vector<std::string> lines;
  for (std::size_t from = 0, at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  const fs::path target = folder() / "plano.csv";
  for (auto _ : state) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
      out << line << "\r\n";
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ExportPlainStream)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AttachAndViewWindow(benchmark::State& state) {
  setUp();
  runtime::ScriptedUser user(patient());
  prepareHost(user);
  user.call([] {
    data::GlobalRequest = 0;
    vouchers::Cbtes_Doc(kVoucher, 0);
  });
  user.waitWindow("Documentos Adjuntos de Cbtes");
  user.row(1);
  for (auto _ : state) {
    user.queueFile((folder() / "escaneo.pdf").string());
    user.press("Adjuntar Documento");
    user.press("Ver Documento");
  }
  user.press("Salir");
  user.waitReturn();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_AttachAndViewWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_AttachAndViewRaw(benchmark::State& state) {
  setUp();
  db::Connection connection = db::Connection::open(database().settings());
  const fs::path source = folder() / "escaneo.pdf";
  const fs::path copy = folder() / "copia.pdf";
  for (auto _ : state) {
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    std::ifstream in(source, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    connection.execute("UPDATE CBTES_DOC SET Documento = ? WHERE Id_Trans = ? AND Item = 1",
                       {db::SqlValue::text(bytes), db::SqlValue::integer(kVoucher)});
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_AttachAndViewRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-voucher-files-bench");
}
