#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the
# address and undefined-behaviour sanitizer build, the scenarios under the host
# program, and a short run of each fuzz target.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
bash tools/deps.sh

JOBS="$(nproc)"
export CTEST_PARALLEL_LEVEL="$JOBS"
start=$(date +%s)

phase() { echo "== $1 (at $(( $(date +%s) - start )) s)"; }

# Every test of a build tree: those labelled "waiting" (the desktop's
# program, which mostly waits for a person's pace and the toolkit's turns)
# all at once, beside the others, which run as many at once as there
# are processors. The waiting ones' report follows the others'.
run_tests() {
  local tree="$1" waiting_log waiting_pid waiting_status=0
  waiting_log="$(mktemp)"
  ctest --test-dir "$tree" --output-on-failure -L waiting -j 16 >"$waiting_log" 2>&1 &
  waiting_pid=$!
  local status=0
  ctest --test-dir "$tree" --output-on-failure -LE waiting -j "$JOBS" || status=$?
  wait "$waiting_pid" || waiting_status=$?
  cat "$waiting_log"
  rm -f "$waiting_log"
  [ "$status" -eq 0 ] && [ "$waiting_status" -eq 0 ]
}

phase "build"
# Every build here treats a warning as an error. The benchmark programs are
# not built: no check runs them (their support libraries and tests are).
# Linked with lld: a third of the GNU linker's time over the build's programs.
bash tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DKANTOVA_WERROR=ON -DKANTOVA_BENCH_PROGRAMS=OFF \
  -DKANTOVA_LINKER=lld
phase "tests"
run_tests build/release

phase "scenarios"
# The scenarios play side by side, as many at once as there are processors.
bash tools/scenarios.sh build/release

phase "Firebird server"
# The data-layer tests and the scenarios again, through a Firebird server of
# this run's own on 127.0.0.1, with a SYSDBA password made for the run.
server_start=$(date +%s)
server_dir="$(mktemp -d)"
export ISC_USER=SYSDBA
ISC_PASSWORD="$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')"
export ISC_PASSWORD
trap 'bash "$ROOT/tools/fbserver.sh" stop "$server_dir"; rm -rf "$server_dir"' EXIT
# It takes a port nobody holds, outside the machine's range for outgoing
# connections, and names it in its folder.
bash tools/fbserver.sh start "$server_dir" > /dev/null
server_port="$(cat "$server_dir/port")"
KANTOVA_TEST_SERVER="127.0.0.1/$server_port" \
  ctest --test-dir build/release --output-on-failure -j "$JOBS" -R '^test_(db|data_)'
KANTOVA_TEST_SERVER="127.0.0.1/$server_port" bash tools/scenarios.sh build/release
# Eight desks adding fifty towns each at once through the server, then the
# same on the shared embedded engine.
KANTOVA_TEST_SERVER="127.0.0.1/$server_port" \
  bash platform/host/tests/concurrent_towns.sh build/release/platform/host/kantova-host 8 50
# Four desks billing one contract at once through the server: one voucher.
KANTOVA_TEST_SERVER="127.0.0.1/$server_port" \
  bash platform/host/tests/concurrent_billing.sh build/release/platform/host/kantova-host ventana 4 4
# Eight desks saving ten clients each while the server stops and starts again
# (enough work that the stop finds them busy even on a fast machine): no
# crash, one message at most per desk, and a desk saves once it is back.
KANTOVA_TEST_SERVER="127.0.0.1/$server_port" KANTOVA_TEST_SERVER_DIR="$server_dir" \
  bash platform/host/tests/concurrent_saves.sh build/release/platform/host/kantova-host clients 8 10 restart
bash tools/fbserver.sh stop "$server_dir"
unset ISC_USER ISC_PASSWORD
echo "== Firebird server runs took $(( $(date +%s) - server_start )) s"
desks_start=$(date +%s)
bash platform/host/tests/concurrent_towns.sh build/release/platform/host/kantova-host 8 50
echo "== eight desks on the embedded engine took $(( $(date +%s) - desks_start )) s"

phase "sanitizer build"
# Unoptimised (optimising the sanitizers' checks of thousands of test cases
# costs more time than it saves), with line tables only: enough for the
# reports' stack traces, cheap to build and link. Built with clang (the
# fuzz targets' compiler), which compiles it in about half GCC's processor
# time; the release build stays with GCC, so both compilers check the code.
# A tree configured before with another compiler starts afresh: CMake
# would drop the options below as it changed compilers.
if [ -f build/asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' build/asan/CMakeCache.txt; then
  rm -rf build/asan
fi
bash tools/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DKANTOVA_SANITIZE=ON -DKANTOVA_BENCH=OFF \
  -DKANTOVA_WERROR=ON "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" -DCMAKE_CXX_COMPILER=clang++ -DKANTOVA_LINKER=lld
phase "sanitizer tests"
# The leak checker does not walk threads' dynamic thread-local storage: it
# cannot read that of the embedded database engine's threads while they end
# ("Tracer caught signal 11"). Without those roots it only reports more.
# OpenSSL's per-thread state is such a root too: tools/lsan.supp.
# The suppressions name functions, so the reports must be symbolised: clang's
# runtime needs llvm-symbolizer, which is not on the path of every machine.
ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer \
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=use_tls=0:suppressions="$ROOT/tools/lsan.supp" run_tests build/asan

if [ -f tools/fuzz.sh ]; then
  phase "fuzz"
  bash tools/fuzz.sh build/fuzz
fi

echo "== all tests passed in $(( $(date +%s) - start )) s"
