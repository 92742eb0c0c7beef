#pragma once

#include <filesystem>

namespace kantova::bench {

/// The private temporary folder a benchmark program keeps its databases in.
const std::filesystem::path& runFolder();

/// Makes a private temporary folder named after `prefix`
/// ("/tmp/kantova-billing-bench-XXXXXX"), makes it the working folder, runs
/// the benchmarks the command line selects and removes the folder with what
/// the run made in it. Returns the program's exit code.
int runInPrivateFolder(int argc, char** argv, const char* prefix);

}  // namespace kantova::bench
