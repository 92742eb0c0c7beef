#include "bench/BenchRunFolder.h"

#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

namespace kantova::bench {

namespace {

std::filesystem::path& folder() {
  static std::filesystem::path path;
  return path;
}

}  // namespace

const std::filesystem::path& runFolder() { return folder(); }

int runInPrivateFolder(int argc, char** argv, const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  folder() = name.data();
  std::filesystem::current_path(folder());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder(), ignored);
  return 0;
}

}  // namespace kantova::bench
