#!/usr/bin/env bash
# Desks started together on a database file that does not exist yet: one
# makes it, the others wait for it and open what it made. Each trial starts
# three host processes on a new file, at once or half a second apart, and
# reads rows of the made database back through each of them.
# Usage: first_start.sh PATH/TO/kantova-host TRIALS
set -uo pipefail
HOST="$1"
TRIALS="${2:-2}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
failures=0
fail() { echo "FALLO: $*"; failures=$((failures + 1)); }

# Each desk reads a demo country back through the country picker.
cat >"$work/lee.scn" <<'SCN'
call TAB_PAISES:ELEGIR@F
window "Tab_Paises:Elegir"
tab "Por Código"
expect rows 5
expect cell 5 1 "URU"
key Esc
expect closed
SCN

for trial in $(seq "$TRIALS"); do
  apart=$([ $((trial % 2)) -eq 1 ] && echo 0 || echo 0.5)
  db="$work/prueba$trial/club.fdb"
  pids=()
  for desk in 1 2 3; do
    (cd "$work" && exec timeout 120 "$HOST" --db "$db" --scenario "$work/lee.scn") \
      >"$work/out$desk" 2>"$work/err$desk" &
    pids+=($!)
    sleep "$apart"
  done
  made=0
  for desk in 1 2 3; do
    wait "${pids[$((desk - 1))]}"
    status=$?
    [ "$status" -eq 0 ] || fail "prueba $trial, estación $desk (separadas $apart s): estado $status: $(cat "$work/err$desk")"
    grep -q "creada en" "$work/err$desk" && made=$((made + 1))
    grep -qi "I/O error\|already exists\|File exists" "$work/err$desk" &&
      fail "prueba $trial, estación $desk: mostró las palabras del motor: $(cat "$work/err$desk")"
  done
  [ "$made" -eq 1 ] || fail "prueba $trial: $made estaciones crearon la base"
  left="$(ls -A "$(dirname "$db")" | grep -v '^Fotos$' | tr '\n' ' ')"
  [ "$left" = "club.fdb " ] || fail "prueba $trial: quedaron $left"
done

[ "$failures" -eq 0 ] || exit 1
echo "ok: $TRIALS pruebas de tres estaciones sobre una base nueva"
