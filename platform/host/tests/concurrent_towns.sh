#!/usr/bin/env bash
# Several host processes add towns through the town record form on one
# database at the same moment; afterwards every town is there, each with a
# number of its own, and the file is sound.
#   concurrent_towns.sh HOST PROCESSES TOWNS_PER_PROCESS
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that Firebird server (credentials from ISC_USER and ISC_PASSWORD); otherwise
# the processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
PROCESSES="${2:-4}"
TOWNS="${3:-10}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
db="$work/towns.fdb"
target="$db"
if [ -n "${KANTOVA_TEST_SERVER:-}" ]; then target="$KANTOVA_TEST_SERVER:$db"; fi

# The database is made once, by a first process alone; it holds the demo towns.
cat > "$work/make.scn" <<'SCN'
set GlobalRequest 4
call TAB_LOCALIDADES:ELEGIR@F
window "Elegir una Localidad"
SCN
(cd "$work" && "$HOST" --db "$target" --scenario "$work/make.scn" > "$work/make.log" 2>&1) || {
  cat "$work/make.log"; echo "FALLO: no se pudo crear la base"; exit 1; }

for p in $(seq 1 "$PROCESSES"); do
  scn="$work/desk$p.scn"
  : > "$scn"
  for t in $(seq 1 "$TOWNS"); do
    cat >> "$scn" <<SCN
set GlobalRequest 1
call TAB_LOCALIDADES:FICHA@F
window "Ficha de Localidades"
type ?LOC:ID_PAIS "URU"
type ?LOC:ID_PROVINCIA "CAN"
type ?LOC:DESCRIPCION "Puesto $p pueblo $t"
press "Aceptar"
expect closed
wait
expect global GlobalResponse 1
SCN
  done
  mkdir -p "$work/desk$p"
done

start=$(date +%s.%N)
pids=()
for p in $(seq 1 "$PROCESSES"); do
  (cd "$work/desk$p" && exec "$HOST" --db "$target" --scenario "$work/desk$p.scn" > "$work/desk$p.log" 2>&1) &
  pids+=($!)
done
failed=0
for p in $(seq 1 "$PROCESSES"); do
  if ! wait "${pids[$((p - 1))]}"; then
    failed=1
    echo "== puesto $p"; tail -30 "$work/desk$p.log"
  fi
done
end=$(date +%s.%N)
[ "$failed" -eq 0 ] || { echo "FALLO: un puesto no terminó su escenario"; exit 1; }

# Counted with the engine's own tool, after every process has let go.
if [ -z "${KANTOVA_TEST_SERVER:-}" ]; then
  export FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
  export FIREBIRD_LOCK="$FIREBIRD/lock"
fi
counts="$(isql-fb -q -user "${ISC_USER:-SYSDBA}" "$target" <<'SQL'
SET HEADING OFF;
SELECT COUNT(*), COUNT(DISTINCT Id_Localidad) FROM Tab_Localidades WHERE Descripcion STARTING WITH 'Puesto ';
SQL
)"
read -r added distinct <<< "$(echo "$counts" | tr -s ' \n' ' ' | sed 's/^ //')"
expected=$((PROCESSES * TOWNS))
echo "pueblos agregados: $added, números distintos: $distinct, esperados: $expected"
awk -v s="$start" -v e="$end" -v n="$expected" 'BEGIN { printf "%.1f pueblos por segundo\n", n / (e - s) }'
[ "$added" = "$expected" ] && [ "$distinct" = "$expected" ] || { echo "FALLO: faltan pueblos o se repiten números"; exit 1; }
