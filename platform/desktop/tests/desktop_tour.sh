#!/usr/bin/env bash
# Plays example scenarios through the desktop front on one X display and
# checks the pictures each leaves (shot-check):
#   desktop_tour.sh DESKTOP SHOT_CHECK OUT SCENARIO...
# Each scenario plays in a folder of its own under OUT, on a fresh demo
# database (a copy of one made for the tour), with its transcript and its
# pictures kept there. Run it under a display (xvfb-run).
set -u
desktop="$1"; check="$2"; out="$3"; shift 3
[ "$#" -gt 0 ] || { echo "desktop_tour.sh: ningún escenario"; exit 2; }
rm -rf "$out" && mkdir -p "$out" || exit 2
export QT_QPA_PLATFORM=xcb
start=$(date +%s)
passed=0; failed=0; failures=()
for scenario in "$@"; do
  name="$(basename "$scenario" .scn)"
  dir="$out/$name"
  mkdir -p "$dir"
  begun=$(date +%s)
  # Windows remember their last tab in the working folder's settings file.
  if (cd "$dir" && "$desktop" --db "$dir/$name.fdb" --scenario "$scenario" --screenshots "$dir/png") \
       >"$dir/transcript.txt" 2>&1 &&
     "$check" "$dir/transcript.txt" "$dir/png" >"$dir/check.txt" 2>&1; then
    passed=$((passed + 1))
    echo "bien $name ($(( $(date +%s) - begun )) s)"
  else
    failed=$((failed + 1))
    why="$(grep -m1 '^FALLO' "$dir/transcript.txt" || grep -v ' bien$' "$dir/check.txt" 2>/dev/null | head -n 3 | tr '\n' ' ')"
    failures+=("$name: ${why:-$(tail -n 1 "$dir/transcript.txt")}")
    echo "FALLA $name ($(( $(date +%s) - begun )) s)"
  fi
done
for f in "${failures[@]}"; do echo "failed: $f"; done
echo "desktop tour: $(( $(date +%s) - start )) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
