#!/usr/bin/env bash
# Several host processes add towns through the town record form on one
# database at the same moment; afterwards every town is there, each with a
# number of its own, and the file is sound.
#   concurrent_towns.sh HOST PROCESSES TOWNS_PER_PROCESS [kill]
# With "kill" the first process is stopped with SIGKILL in the middle of its
# saves: the others still save everything, the killed one's saves are whole
# or absent, and the engine's validation finds the file sound.
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that Firebird server (credentials from ISC_USER and ISC_PASSWORD); otherwise
# the processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
PROCESSES="${2:-4}"
TOWNS="${3:-10}"
KILL="${4:-}"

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
  towns="$TOWNS"
  # The desk to be killed has far more to do, so that it is still saving
  # when the kill comes.
  if [ "$KILL" = "kill" ] && [ "$p" -eq 1 ]; then towns=$((TOWNS * 20)); fi
  for t in $(seq 1 "$towns"); do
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

# Run in the background, the desk's process takes the place of its subshell,
# so that $! is the host itself.
run_desk() {
  cd "$work/desk$1" && exec "$HOST" --db "$target" --scenario "$work/desk$1.scn" > "$work/desk$1.log" 2>&1
}

# The engine's own tool counts rows, sharing the embedded engine's
# configuration with the host processes.
if [ -z "${KANTOVA_TEST_SERVER:-}" ]; then
  export FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
  export FIREBIRD_LOCK=/tmp/kantova-firebird-lock
fi
count() {
  isql-fb -q -user "${ISC_USER:-SYSDBA}" "$target" <<SQL | tr -s ' \n' ' ' | sed 's/^ //'
SET HEADING OFF;
SELECT COUNT(*), COUNT(DISTINCT Id_Localidad) FROM Tab_Localidades WHERE $1;
SQL
}

first=1
if [ "$KILL" = "kill" ]; then
  # The first desk alone, stopped once a few of its towns are in, so that the
  # kill falls among its saves; the other desks then work on what it left.
  run_desk 1 &
  killed_pid=$!
  for _ in $(seq 1 100); do
    read -r saved _ <<< "$(count "Descripcion STARTING WITH 'Puesto 1 '")"
    [ "${saved:-0}" -ge 3 ] && break
    sleep 0.2
  done
  kill -KILL "$killed_pid" || { echo "FALLO: el puesto terminó antes de detenerlo"; exit 1; }
  wait "$killed_pid" || true
  first=2
fi

start=$(date +%s.%N)
pids=()
for p in $(seq "$first" "$PROCESSES"); do
  run_desk "$p" &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    failed=1
    p=$((i + first))
    echo "== puesto $p"; tail -30 "$work/desk$p.log"
  fi
done
end=$(date +%s.%N)
[ "$failed" -eq 0 ] || { echo "FALLO: un puesto no terminó su escenario"; exit 1; }

expected=$((PROCESSES * TOWNS))
if [ "$KILL" = "kill" ]; then
  # Every row of the killed desk is whole: a town, its country and province.
  read -r whole _ <<< "$(count "Descripcion STARTING WITH 'Puesto 1 ' AND Id_Pais = 'URU' AND Id_Provincia = 'CAN'")"
  read -r killed _ <<< "$(count "Descripcion STARTING WITH 'Puesto 1 '")"
  echo "pueblos del puesto detenido: $killed, completos: $whole"
  [ "$whole" = "$killed" ] && [ "$killed" -lt $((TOWNS * 20)) ] || { echo "FALLO: filas a medio guardar"; exit 1; }
  validation="$(gfix -v -full -user "${ISC_USER:-SYSDBA}" "$target" 2>&1)" || {
    echo "$validation"; echo "FALLO: gfix no pudo validar la base"; exit 1; }
  if [ -n "$validation" ]; then echo "$validation"; echo "FALLO: la validación encontró errores"; exit 1; fi
  read -r added distinct <<< "$(count "Descripcion STARTING WITH 'Puesto ' AND Descripcion NOT STARTING WITH 'Puesto 1 '")"
  expected=$(((PROCESSES - 1) * TOWNS))
else
  read -r added distinct <<< "$(count "Descripcion STARTING WITH 'Puesto '")"
fi
echo "pueblos agregados: $added, números distintos: $distinct, esperados: $expected"
awk -v s="$start" -v e="$end" -v n="$expected" 'BEGIN { printf "%.1f pueblos por segundo\n", n / (e - s) }'
[ "$added" = "$expected" ] && [ "$distinct" = "$expected" ] || { echo "FALLO: faltan pueblos o se repiten números"; exit 1; }
