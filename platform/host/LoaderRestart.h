#pragma once

// Whether the programs restart through their loader: not under the address
// sanitizer, whose runtime starts from the same `.preinit_array` and must
// come first.
#if defined(__SANITIZE_ADDRESS__)
#define KANTOVA_LOADER_RESTART 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KANTOVA_LOADER_RESTART 0
#endif
#endif
#ifndef KANTOVA_LOADER_RESTART
#define KANTOVA_LOADER_RESTART 1
#endif

#include <string>

namespace kantova::host {

/// The database engine's first attachment asks the dynamic loader for some
/// five hundred library names that do not exist (every version of the
/// Unicode library it knows), and the loader maps and unmaps its cache of
/// library paths (/etc/ld.so.cache) for each, which in a process with many
/// threads costs from a quarter of a second to several. Started through its
/// loader with `--inhibit-cache`, the program finds the same libraries in
/// the same folders without that cache.
///
/// `restartWithoutLoaderCache` replaces the process, once, by the same
/// program with the same arguments, `argv[0]` and environment, started as
/// `<its loader> --inhibit-cache --argv0 ARGV0 <its file> ARGS...`. The
/// process keeps its number, so a parent waiting for it or signalling it
/// sees no difference; the restarted process takes the program's name
/// (`comm`, from `argv[0]`) back from the loader's.
///
/// It is meant for the program's `.preinit_array`, which the loader runs
/// before any library's static initialisation: the first start then costs
/// only the loader's mapping of the libraries. It uses nothing of the C++
/// library for that reason, and reads the environment from `envp`. It
/// returns, and the program goes on as it was started, when:
///
/// - the environment says `KANTOVA_LOADER_CACHE=1` (the switch to turn it off);
/// - the process already runs through its loader (the restarted one, or one
///   started through `ld.so` by hand): no second restart;
/// - a library the program loaded at its start would not be the same file
///   without the cache (it came from a folder only the cache names, such as
///   one listed in /etc/ld.so.conf.d): the first file of its name in the
///   folders the loader searches without the cache (LD_LIBRARY_PATH, the
///   program's RUNPATH, the system's own) must be that very file;
/// - the loader is older than the one that knows `--argv0` (glibc 2.33), or
///   the program's file or loader cannot be named, or its path no longer
///   names the file running, or the replacement fails (said on the standard
///   error, prefixed by `program`).
void restartWithoutLoaderCache(int argc, char** argv, char** envp, const char* program);

/// The program's own file when the process runs through its loader (the
/// restarted process), whose file the kernel then names instead; empty
/// otherwise. A toolkit that looks for files beside "its executable" is
/// pointed back at this one.
std::string programFileThroughLoader();

}  // namespace kantova::host
