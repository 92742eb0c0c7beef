#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo database (again after a
# newer build) and opens the desktop front on it when a display is available;
# without one it plays the tour of the windows on it with the host program.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
bash tools/deps.sh
# Only what this script runs: the library, the host and the desktop front
# (tools/test.sh builds the tests and the benchmarks in the same folder).
bash tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -- kantova kantova-host kantova-desktop
DATA="${XDG_DATA_HOME:-$HOME/.local/share}/kantova"
mkdir -p "$DATA"
HOST="$ROOT/build/release/platform/host/kantova-host"
# A demo database made by an older build may lack the tables and rows the
# tour now shows: it is set aside (demo.fdb.old) and made again.
if [ -f "$DATA/demo.fdb" ] && [ "$ROOT/build/release/libkantova.so" -nt "$DATA/demo.fdb" ]; then
  mv -f "$DATA/demo.fdb" "$DATA/demo.fdb.old"
fi
DESKTOP="$ROOT/build/release/platform/desktop/kantova-desktop"
if [ -z "${KANTOVA_HEADLESS:-}" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } && [ -x "$DESKTOP" ]; then
  exec "$DESKTOP" --db "$DATA/demo.fdb" "$@"
fi
echo "run.sh: no hay pantalla (DISPLAY); se juega el recorrido sin ventanas." >&2
if [ -f examples/demo.scn ]; then
  exec "$HOST" --db "$DATA/demo.fdb" --scenario examples/demo.scn "$@"
fi
exec "$HOST" --db "$DATA/demo.fdb" --list "$@"
