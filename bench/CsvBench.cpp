// The CSV export writer against a plain stream writing the same lines: the
// difference is the writer's conversions, replacements and quoting, so a
// ratio far above a few times means the file is reopened or flushed per line.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchRunFolder.h"
#include "platform/runtime/values/Decimal.h"
#include "reports/export/AsciiExportClass.h"

namespace {

using kantova::reports::AsciiExportClass;
using kantova::runtime::Decimal;

constexpr int kLines = 100000;
constexpr int kTexts = 10;

std::string benchFile(const char* name) {
  return (kantova::bench::runFolder() / (std::string(name) + ".csv")).string();
}

/// The values of row `row`: ten texts of ordinary length, one holding a
/// separator, and two amounts.
struct Row {
  std::array<std::string, kTexts> texts;
  Decimal amount;
  Decimal quantity;

  void fill(int row) {
    for (int i = 0; i < kTexts; ++i) texts[i] = "Cliente " + std::to_string(row) + " campo " + std::to_string(i);
    texts[3] += "; con separador";
    amount = Decimal::fromScaled(row * 1234LL + 5, 2);
    quantity = Decimal(row % 97);
  }
};

void writerAddLine(benchmark::State& state) {
  const std::string path = benchFile("kantova-bench-csv-");
  Row row;
  for (auto _ : state) {
    AsciiExportClass csv;
    csv.Init(path, ";", "", "\"", "", 1, 1);
    for (int i = 0; i < kTexts; ++i)
      csv.AddColumn(AsciiExportClass::of(row.texts[i]), "Texto " + std::to_string(i), 'T', 'L');
    csv.AddColumn(AsciiExportClass::of(row.amount), "Importe", 'N', 'R');
    csv.AddColumn(AsciiExportClass::of(row.quantity), "Cantidad", 'N', 'R');
    for (int line = 0; line < kLines; ++line) {
      row.fill(line);
      csv.AddLine();
    }
    csv.Kill();
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(writerAddLine)->Unit(benchmark::kMillisecond);

void plainStream(benchmark::State& state) {
  const std::string path = benchFile("kantova-bench-plain-");
  // The writer's lines, built before the clock starts.
  std::vector<std::string> lines;
  {
    const std::string built = benchFile("kantova-bench-built-");
    AsciiExportClass csv;
    Row row;
    csv.Init(built, ";", "", "\"", "", 1, 0);
    for (int i = 0; i < kTexts; ++i) csv.AddColumn(AsciiExportClass::of(row.texts[i]), "T", 'T', 'L');
    csv.AddColumn(AsciiExportClass::of(row.amount), "Importe", 'N', 'R');
    csv.AddColumn(AsciiExportClass::of(row.quantity), "Cantidad", 'N', 'R');
    for (int line = 0; line < kLines; ++line) {
      row.fill(line);
      lines.push_back(csv.BuildLine(0));
    }
    csv.Kill();
    std::filesystem::remove(built);
  }
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(plainStream)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kantova::bench::runInPrivateFolder(argc, argv, "kantova-csv-bench");
}
