#!/usr/bin/env bash
# Plays every scenario under examples/ with the host program on a fresh demo
# database: tools/scenarios.sh BUILD_DIR
# The demo database is made once, by the host, and each scenario plays on a
# copy of it: making it costs more than most scenarios.
# KANTOVA_SCENARIO_JOBS scenarios play at once (as many as processors by
# default); each keeps its transcript, and the transcripts are printed in the
# scenarios' order once all have played.
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") each database is reached through
# that Firebird server instead, the credentials taken from ISC_USER and
# ISC_PASSWORD in the environment.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "$1" && pwd)"
HOST="$BUILD/platform/host/kantova-host"
JOBS="${KANTOVA_SCENARIO_JOBS:-$(nproc)}"
shopt -s nullglob
scenarios=("$ROOT"/examples/*.scn)
if [ ${#scenarios[@]} -eq 0 ]; then
  echo "no scenarios yet"
  "$HOST" --list
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
template="$work/demo.fdb"
template_db="$template"
if [ -n "${KANTOVA_TEST_SERVER:-}" ]; then template_db="$KANTOVA_TEST_SERVER:$template"; fi
printf '# makes the demo database\n' >"$work/make-demo.scn"
if ! (cd "$work" && "$HOST" --db "$template_db" --scenario "$work/make-demo.scn") >"$work/make-demo.txt" 2>&1 \
   || [ ! -s "$template" ]; then
  cat "$work/make-demo.txt"
  echo "the demo database could not be made"
  exit 1
fi
export HOST work template

# One scenario, in a folder of its own: windows remember their last tab in
# the working folder's settings file. A scenario that fails leaves the file
# "failed" beside its transcript.
play() {
  local s="$1" name db
  name="$(basename "$s" .scn)"
  mkdir -p "$work/$name"
  db="$work/$name/$name.fdb"
  cp "$template" "$db"
  if [ -n "${KANTOVA_TEST_SERVER:-}" ]; then db="$KANTOVA_TEST_SERVER:$db"; fi
  if ! (cd "$work/$name" && "$HOST" --db "$db" --scenario "$s") >"$work/$name/transcript.txt" 2>&1; then
    touch "$work/$name/failed"
  fi
  rm -f "$work/$name/$name.fdb"
}
export -f play
printf '%s\0' "${scenarios[@]}" | xargs -0 -n 1 -P "$JOBS" bash -c 'play "$0"'

passed=0; failed=0; failures=()
for s in "${scenarios[@]}"; do
  name="$(basename "$s" .scn)"
  echo "-- $name.scn"
  cat "$work/$name/transcript.txt"
  if [ -f "$work/$name/failed" ]; then
    failed=$((failed + 1))
    # The run's last lines name the scenario and the line that failed, so a
    # long log's tail tells what to look at.
    failures+=("$name.scn: $(grep -m1 '^FALLO' "$work/$name/transcript.txt" || tail -n 1 "$work/$name/transcript.txt")")
  else
    passed=$((passed + 1))
  fi
done
for f in "${failures[@]}"; do echo "failed: $f"; done
echo "scenarios: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
