#!/usr/bin/env bash
# Plays example scenarios through the desktop front on one X display and
# checks the pictures each leaves (shot-check):
#   desktop_tour.sh [--xvfb] DESKTOP SHOT_CHECK OUT SCENARIO...
# Each scenario plays in a folder of its own under OUT, on a fresh demo
# database (a copy of one made for the tour), with its transcript and its
# pictures kept there. It needs a display: --xvfb starts one (xvfb-run) and
# ends with 77, "skipped", where there is none to start. Ends with a line
# "N passed, N failed" and non-zero when any scenario failed.
set -u
if [ "${1:-}" = "--xvfb" ]; then
  shift
  command -v xvfb-run >/dev/null || { echo "sin xvfb-run"; exit 77; }
  exec xvfb-run -a -s '-screen 0 1366x768x24' bash "$0" "$@"
fi
desktop="$1"; check="$2"; out="$3"; shift 3
[ "$#" -gt 0 ] || { echo "desktop_tour.sh: ningún escenario"; exit 2; }
rm -rf "$out" && mkdir -p "$out/pristine" || exit 2
export QT_QPA_PLATFORM=xcb
start=$(date +%s)
# The demo database is made once, by a run that plays nothing; each scenario
# then starts on a copy of it, as fresh as one made for it alone.
printf '# nada\n' >"$out/pristine/empty.scn"
if ! (cd "$out/pristine" && "$desktop" --db "$out/pristine/demo.fdb" --scenario "$out/pristine/empty.scn") \
       >"$out/pristine/transcript.txt" 2>&1; then
  echo "desktop_tour.sh: no se pudo crear la base de demostración"
  cat "$out/pristine/transcript.txt"
  exit 1
fi
passed=0; failed=0; failures=()
for scenario in "$@"; do
  name="$(basename "$scenario" .scn)"
  dir="$out/$name"
  mkdir -p "$dir"
  begun=$(date +%s)
  cp "$out/pristine/demo.fdb" "$dir/$name.fdb" || exit 1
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
