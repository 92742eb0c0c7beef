#!/usr/bin/env bash
# Plays every scenario under examples/ through the desktop front on a virtual
# 1366x768 screen, keeping a PNG of each window it shows, and has shot-check
# judge each scenario's pictures (one per window, of the window's size, not
# blank, fitting the screen): tools/desktop-shots.sh BUILD_DIR [OUT_DIR]
# The pictures stay in OUT_DIR/<scenario>/png (a temporary folder without
# OUT_DIR). KANTOVA_SHOT_JOBS scenarios play at once (2 by default). Ends
# with 1 when shot-check found a fault in any scenario; a scenario that fails
# on the desktop is listed too.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "$1" && pwd)"
command -v xvfb-run >/dev/null || { echo "desktop-shots: falta xvfb-run"; exit 77; }
if [ -n "${2:-}" ]; then
  mkdir -p "$2"
  OUT="$(cd "$2" && pwd)"
else
  OUT="$(mktemp -d)"
  trap 'rm -rf "$OUT"' EXIT
fi
export ROOT OUT
export DESKTOP="$BUILD/platform/desktop/kantova-desktop"
export CHECK="$BUILD/platform/desktop/shot-check"

# One scenario, in a folder of its own as tools/scenarios.sh plays them; its
# verdicts go to files the summary reads.
play() {
  local s="$1" name dir
  name="$(basename "$s" .scn)"
  dir="$OUT/$name"
  rm -rf "$dir" && mkdir -p "$dir"
  if ! (cd "$dir" && xvfb-run -a -s '-screen 0 1366x768x24' env QT_QPA_PLATFORM=xcb \
        "$DESKTOP" --db "$dir/$name.fdb" --scenario "$s" --screenshots "$dir/png" \
        >"$dir/transcript.txt" 2>"$dir/errors.txt"); then
    touch "$dir/failed"
  fi
  if [ -f "$dir/png/index.tsv" ] || grep -q '^ventana "' "$dir/transcript.txt"; then
    if ! "$CHECK" "$dir/transcript.txt" "$dir/png" >"$dir/check.txt" 2>&1; then
      touch "$dir/faults"
      grep -v ' bien$' "$dir/check.txt" | sed "s/^/$name: /"
    fi
  fi
  rm -f "$dir/$name.fdb"
}
export -f play

shopt -s nullglob
scenarios=("$ROOT"/examples/*.scn)
printf '%s\0' "${scenarios[@]}" | xargs -0 -n 1 -P "${KANTOVA_SHOT_JOBS:-2}" bash -c 'play "$0"'
faults=0
for s in "${scenarios[@]}"; do
  name="$(basename "$s" .scn)"
  [ -f "$OUT/$name/failed" ] && echo "desktop-shots: el escenario $name falla en el escritorio"
  [ -f "$OUT/$name/faults" ] && faults=$((faults + 1))
done
echo "desktop-shots: ${#scenarios[@]} escenarios, $faults con fallos en sus ventanas"
[ "$faults" -eq 0 ]
