#!/usr/bin/env bash
# Plays every scenario under examples/ through the desktop front on a virtual
# 1366x768 screen, keeping a PNG of each window it shows, and has shot-check
# judge each scenario's pictures (one per window, of the window's size, not
# blank, fitting the screen): tools/desktop-shots.sh BUILD_DIR [OUT_DIR]
# The pictures stay in OUT_DIR/<scenario>/png (a temporary folder without
# OUT_DIR). Ends with 1 when shot-check found a fault in any scenario; a
# scenario that fails on the desktop is listed too.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "$1" && pwd)"
DESKTOP="$BUILD/platform/desktop/kantova-desktop"
CHECK="$BUILD/platform/desktop/shot-check"
command -v xvfb-run >/dev/null || { echo "desktop-shots: falta xvfb-run"; exit 77; }
if [ -n "${2:-}" ]; then
  mkdir -p "$2"
  OUT="$(cd "$2" && pwd)"
else
  OUT="$(mktemp -d)"
  trap 'rm -rf "$OUT"' EXIT
fi
shopt -s nullglob
played=0; faults=(); failed=()
for s in "$ROOT"/examples/*.scn; do
  name="$(basename "$s" .scn)"
  dir="$OUT/$name"
  rm -rf "$dir" && mkdir -p "$dir"
  # Each scenario in a folder of its own, as tools/scenarios.sh plays them.
  if ! (cd "$dir" && xvfb-run -a -s '-screen 0 1366x768x24' env QT_QPA_PLATFORM=xcb \
        "$DESKTOP" --db "$dir/$name.fdb" --scenario "$s" --screenshots "$dir/png" \
        >"$dir/transcript.txt" 2>"$dir/errors.txt"); then
    failed+=("$name")
  fi
  played=$((played + 1))
  if [ -f "$dir/png/index.tsv" ] || grep -q '^ventana "' "$dir/transcript.txt"; then
    if ! "$CHECK" "$dir/transcript.txt" "$dir/png" >"$dir/check.txt" 2>&1; then
      faults+=("$name")
      grep -v ' bien$' "$dir/check.txt" | sed "s/^/$name: /"
    fi
  fi
  rm -f "$dir/$name.fdb"
done
for f in "${failed[@]}"; do echo "desktop-shots: el escenario $f falla en el escritorio"; done
echo "desktop-shots: $played escenarios, ${#faults[@]} con fallos en sus ventanas"
[ "${#faults[@]}" -eq 0 ]
