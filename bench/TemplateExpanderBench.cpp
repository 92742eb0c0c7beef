// The template expander (FORMULADOR) over a rich-text template of 1 MiB
// holding 10,000 field marks and 100 expression marks, and over one of
// 100 KiB with a tenth of each, to show that the cost grows with the size.
// The baseline is one std::string pass over the same template that copies
// it and puts in values computed beforehand: what is left once the
// evaluator's work is taken away. The counter "ratio" of the expander's
// runs is its time over the baseline's of the same size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "clients/variants/TemplateExpander.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientsFiles.h"

namespace {

using namespace kantova;

constexpr const char* kFields[] = {"CLI:Razon_Social", "CLI:Doc_Nro", "CLI:Id_Cliente", "CLI:Direccion"};
constexpr const char* kExpression = " FORMAT(TODAY(),@d6)";

struct Workload {
  std::string text;
  std::vector<std::string> values;  // the value of each mark, in order
};

// Filler text between the marks, with the RTF control words a template has,
// so that the whole is `bytes` long.
Workload makeTemplate(std::size_t bytes, int fieldMarks, int expressionMarks) {
  const int marks = fieldMarks + expressionMarks;
  const std::string filler = "\\par {\\b Socio} Texto del formulario con datos del cliente. ";
  Workload work;
  work.text.reserve(bytes + 64);
  work.text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  // Each mark takes about 20 characters of the template's size.
  const std::size_t gap = (bytes - static_cast<std::size_t>(marks) * 20) / static_cast<std::size_t>(marks);
  for (int i = 0; i < marks; ++i) {
    const std::size_t end = work.text.size() + gap;
    while (work.text.size() + filler.size() < end) work.text += filler;
    work.text.append(end - work.text.size(), ' ');
    if (i % (marks / expressionMarks) == 0) {
      work.text += std::string("%\"") + kExpression + "\"%";
      work.values.push_back("15/12/2026");
    } else {
      const char* field = kFields[i % 4];
      work.text += std::string("%") + field + "%";
      work.values.push_back(i % 4 == 0 ? "Gómez, Ricardo" : i % 4 == 1 ? "20123456" : i % 4 == 2 ? "3" : "Av. Cabildo 2450");
    }
  }
  work.text += "}";
  return work;
}

const Workload& workload(std::size_t bytes) {
  static std::map<std::size_t, Workload> made;
  auto found = made.find(bytes);
  if (found == made.end()) {
    const int marks = bytes >= (1u << 20) ? 10000 : 1000;
    found = made.emplace(bytes, makeTemplate(bytes, marks, marks / 100)).first;
  }
  return found->second;
}

void prepareClient() {
  static const bool ready = [] {
    clients::registerClientsFiles();
    return true;
  }();
  (void)ready;
  clients::CLI.Razon_Social = "Gómez, Ricardo";
  clients::CLI.Doc_Nro = 20123456;
  clients::CLI.Id_Cliente = 3;
  clients::CLI.Direccion = "Av. Cabildo 2450";
}

// The same scan without an evaluator: text copied, each mark replaced by
// the next precomputed value.
std::string plainPass(const Workload& work) {
  std::string result;
  result.reserve(work.text.size());
  std::size_t value = 0;
  const std::string& text = work.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      result += text[i];
      continue;
    }
    const std::size_t close = text.find('%', i + 1);
    result += work.values[value++];
    i = close;
  }
  return result;
}

std::map<std::size_t, double> baselineSeconds;

void BM_PlainPass(benchmark::State& state) {
  const Workload& work = workload(static_cast<std::size_t>(state.range(0)));
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string out = plainPass(work);
    benchmark::DoNotOptimize(out);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  baselineSeconds[static_cast<std::size_t>(state.range(0))] = total / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * work.text.size()));
}

void BM_Formulador(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0));
  const Workload& work = workload(bytes);
  prepareClient();
  const std::string expected = plainPass(work);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string out = clients::FORMULADOR(work.text);
    benchmark::DoNotOptimize(out);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (out.size() != expected.size()) state.SkipWithError("la expansión no da el texto esperado");
  }
  const double mean = total / static_cast<double>(state.iterations());
  if (baselineSeconds.count(bytes) != 0 && baselineSeconds[bytes] > 0) state.counters["ratio"] = mean / baselineSeconds[bytes];
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * work.text.size()));
}

BENCHMARK(BM_PlainPass)->Arg(100 * 1024)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Formulador)->Arg(100 * 1024)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
