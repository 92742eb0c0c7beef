#!/usr/bin/env bash
# Configures and builds one build folder:
#   tools/build.sh DIR [cmake options...] [-- targets...]
# Without targets everything is built: the library, the programs, the tests
# and the benchmarks.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="$1"; shift
options=(); targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then shift; targets=("$@"); break; fi
  options+=("$1"); shift
done
# ccache keys its entries by paths relative to the clone, so a second clone
# of the same commit (CI's, another worktree) finds them.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# The test programs compile with a precompiled header: ccache caches such
# compiles only when told that the header's time stamps and macros are the
# compiler's own business.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S "$ROOT" -B "$DIR" -G Ninja "${options[@]}" >/dev/null
ninja -C "$DIR" "${targets[@]}"
