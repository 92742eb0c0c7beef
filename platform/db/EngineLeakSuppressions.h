#pragma once

// The leak checker's suppressions for every program that opens a database
// (test programs, kantova-host, kantova-desktop): the Firebird client and
// engine keep character-set converters, ICU data and big-number state for
// the life of the process and never free them, and sanitizer builds would
// report them at every exit. Only their allocations are exempted. Without
// the scan of thread-local storage (see tools/test.sh), the loader's blocks
// of threads' dynamic thread-local storage, and an exception in flight when
// a death-test child exits, look lost too. The report engine draws its PDF
// pages through Cairo, whose fontconfig keeps its font caches for the life of
// the process as well. A literal, so that a program with
// more libraries of the same kind (the desktop's toolkit) can append its own.
#define KANTOVA_ENGINE_LEAK_SUPPRESSIONS \
  "leak:libfbclient.so\n"                \
  "leak:libEngine12.so\n"                \
  "leak:libicuuc.so\n"                   \
  "leak:libicui18n.so\n"                 \
  "leak:libtommath.so\n"                 \
  "leak:iconv_open\n"                    \
  "leak:ld-linux-x86-64.so.2\n"          \
  "leak:__cxa_allocate_exception\n"      \
  "leak:libfontconfig.so\n"

namespace kantova::db {

inline constexpr const char* kEngineLeakSuppressions = KANTOVA_ENGINE_LEAK_SUPPRESSIONS;

}  // namespace kantova::db
