#!/usr/bin/env bash
# The desktop program as a process: SIGTERM and SIGINT close its windows and
# end it, as the host, with 128 + the signal, leaving a sound database.
# Usage: desktop_process_test.sh PATH/TO/kantova-desktop
set -uo pipefail
DESKTOP="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
export QT_QPA_PLATFORM=offscreen
failures=0
fail() { echo "FALLO: $*"; failures=$((failures + 1)); }
db="$work/escritorio.fdb"
sql() { printf '%s\n' "$1" | isql-fb -q -user SYSDBA "$db" 2>&1; }

for signal in TERM INT; do
  (cd "$work" && exec "$DESKTOP" --db "$db") >"$work/out" 2>"$work/err" &
  pid=$!
  # The main window and the shell's windows are shown once the offscreen
  # platform says it cannot size them; the first run makes the database too.
  for _ in $(seq 1200); do
    grep -q "propagateSizeHints" "$work/err" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  if ! kill -0 "$pid" 2>/dev/null; then
    fail "SIG$signal: el programa terminó antes de la señal: $(tail -3 "$work/err")"
    continue
  fi
  # It restarted once through its loader without the loader's cache (not
  # under the address sanitizer), and kept its name.
  if ! nm -D "$DESKTOP" 2>/dev/null | grep -q " __asan_init"; then
    tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "--inhibit-cache" ||
      fail "SIG$signal: no se reinició por el cargador: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
  fi
  [ "$(cat "/proc/$pid/comm")" = kantova-desktop ] || fail "SIG$signal: el proceso se llama $(cat "/proc/$pid/comm")"
  kill -s "$signal" "$pid"
  for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "SIG$signal no terminó el programa en 15 s"
    kill -9 "$pid"
  fi
  wait "$pid"
  status=$?
  expected=$([ "$signal" = TERM ] && echo 143 || echo 130)
  [ "$status" -eq "$expected" ] || fail "SIG$signal: estado $status: $(tail -5 "$work/err")"
  grep -q "por una señal; se cierran las ventanas" "$work/err" || fail "SIG$signal: no se dijo: $(tail -3 "$work/err")"
  ! grep -q "no se cerraron a tiempo\|no terminaron a tiempo" "$work/err" ||
    fail "SIG$signal: las ventanas no se cerraron: $(tail -3 "$work/err")"
  # The database is whole and free for the next program.
  [ "$(sql "SELECT COUNT(*) FROM RDB\$DATABASE;" | tr -dc '0-9')" = 1 ] ||
    fail "SIG$signal: la base no se abre: $(sql "SELECT COUNT(*) FROM RDB\$DATABASE;")"
done

[ "$failures" -eq 0 ] && echo "todo bien"
exit "$failures"
