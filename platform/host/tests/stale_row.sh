#!/usr/bin/env bash
# A desk deletes a row of a list that another desk, a separate process, has
# already read: the first desk's "&Borrar" on that row is refused, and the
# row that took its place in the list stays.
#   stale_row.sh HOST
# Desk A (a host) opens the zone table on "Por Código de Zona" and selects
# zone "O"; its next statement waits for a row that the engine's own tool
# holds. Meanwhile desk B (the tool, another process) deletes "O"; then the
# row is let go and desk A presses "&Borrar".
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that server (credentials from ISC_USER and ISC_PASSWORD); otherwise the
# processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"

work="$(mktemp -d)"
chmod 0755 "$work"
holder=""
desk=""
cleanup() {
  [ -n "$desk" ] && kill "$desk" 2> /dev/null || true
  [ -n "$holder" ] && kill "$holder" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
db="$work/zonas.fdb"
target="$db"
if [ -n "${KANTOVA_TEST_SERVER:-}" ]; then target="$KANTOVA_TEST_SERVER:$db"; fi

cat > "$work/make.scn" <<'SCN'
call TAB_ZONAS@F
window "Zonas"
press "Salir"
expect closed
wait
SCN
(cd "$work" && "$HOST" --db "$target" --scenario "$work/make.scn" > "$work/make.log" 2>&1) || {
  cat "$work/make.log"; echo "FALLO: no se pudo crear la base"; exit 1; }

if [ -z "${KANTOVA_TEST_SERVER:-}" ]; then
  export FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
  export FIREBIRD_LOCK=/tmp/kantova-firebird-lock
fi
isql() { isql-fb -q -user "${ISC_USER:-SYSDBA}" "$target"; }

# The row desk A's statement waits for, held until the flag file appears.
mkfifo "$work/holder.in"
isql < "$work/holder.in" > "$work/holder.log" 2>&1 &
holder=$!
exec 3> "$work/holder.in"
cat >&3 <<'SQL'
SET TRANSACTION WAIT;
UPDATE TAB_ZONAS SET DESCRIPCION = DESCRIPCION WHERE ID_ZONA = 'N';
SELECT 'RETENIDA' FROM RDB$DATABASE;
SQL
for _ in $(seq 1 100); do
  grep -q RETENIDA "$work/holder.log" && break
  sleep 0.1
done
grep -q RETENIDA "$work/holder.log" || { cat "$work/holder.log"; echo "FALLO: la fila no quedó retenida"; exit 1; }

mkdir -p "$work/deskA"
cat > "$work/deskA.scn" <<'SCN'
set GlobalRequest 4
call TAB_ZONAS@F
window "Zonas"
tab "Por Código de Zona"
expect cell 4 1 "O"
row 4
sql "UPDATE TAB_ZONAS SET DESCRIPCION = DESCRIPCION WHERE ID_ZONA = 'N'"
press "&Borrar"
expect message "Registro modificado por otra estación"
answer "OK"
expect cell 4 1 "S"
press "Salir"
expect closed
wait
SCN
(cd "$work/deskA" && exec "$HOST" --db "$target" --scenario "$work/deskA.scn" > "$work/deskA.log" 2>&1) &
desk=$!

# Desk B deletes "O" once desk A has read its list and waits for the row.
for _ in $(seq 1 150); do
  waiting="$(isql <<'SQL' | tr -d ' \n'
SET HEADING OFF;
SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND MON$SQL_TEXT CONTAINING 'DESCRIPCION = DESCRIPCION'
  AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION;
SQL
)"
  [ "${waiting:-0}" != "0" ] && break
  sleep 0.2
done
[ "${waiting:-0}" != "0" ] || { cat "$work/deskA.log"; echo "FALLO: el puesto A no llegó a esperar la fila"; exit 1; }
isql <<'SQL'
DELETE FROM TAB_ZONAS WHERE ID_ZONA = 'O';
COMMIT;
SQL
echo "ROLLBACK;" >&3
exec 3>&-
wait "$holder" || true
holder=""

status=0
wait "$desk" || status=$?
desk=""
if [ "$status" -ne 0 ]; then cat "$work/deskA.log"; echo "FALLO: el escenario del puesto A no se cumplió"; exit 1; fi
zones="$(isql <<'SQL' | sed 's/ *$//; /^$/d' | paste -sd,
SET HEADING OFF;
SELECT TRIM(ID_ZONA) || '=' || TRIM(DESCRIPCION) FROM TAB_ZONAS ORDER BY ID_ZONA;
SQL
)"
echo "zonas: $zones"
[ "$zones" = "C=Centro,CS=Centro Sur,N=Norte,S=Sur" ] || { echo "FALLO: se borró otra zona"; exit 1; }
