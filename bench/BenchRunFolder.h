#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace kantova::bench {

/// The private temporary folder a benchmark program keeps its databases in
/// (empty before `runInPrivateFolder` made it). Never destroyed, so it can
/// be read at any point of the program's end.
const std::filesystem::path& runFolder();

/// Work before the benchmarks run, in the folder: returns an exit code to
/// end the program there, or nothing to run the benchmarks.
using BeforeRun = std::function<std::optional<int>()>;

/// Work after the benchmarks ran, before the folder goes.
using AfterRun = std::function<void()>;

/// Makes a private temporary folder named after `prefix`
/// ("/tmp/kantova-billing-bench-XXXXXX"; in KANTOVA_BENCH_FOLDER instead of
/// /tmp when that is set), makes it the working folder and
/// the temporary folder (TEMP) of what the program starts, runs the
/// benchmarks the command line selects and removes the folder with what the
/// run made in it. The folder also goes when the program ends by `exit`, by
/// an uncaught exception or by SIGINT or SIGTERM (which then end it as they
/// would). Returns the program's exit code.
int runInPrivateFolder(int& argc, char** argv, const char* prefix, const BeforeRun& beforeRun = {},
                       const AfterRun& afterRun = {});

/// Removes the run folder now (done by `runInPrivateFolder` on every way
/// out); for a program that ends without it returning.
void removeRunFolder();

}  // namespace kantova::bench
