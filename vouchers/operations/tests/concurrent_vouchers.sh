#!/usr/bin/env bash
# Two desks (host processes running at once on one database file) work on
# the same demo vouchers: desk A reads a voucher, desk B changes it and
# commits, then desk A writes. Desk A waits between its reading and its
# write at a gate: a row of PRUEBA_TURNO that this script holds locked
# (isql with an open transaction) until desk B has finished, so the order is
# the same on every run, however busy the machine.
#   concurrent_vouchers.sh HOST
# Each operation is refused at desk A in the words of a record changed
# elsewhere, and the rows read back are those desk B left:
#   desaplicar  A loads receipt 22's lists, B un-applies 22: the invoices 20
#               and 21 get their balances back once (2500.00 and 2000.00);
#   borrar      A reads the voided invoice 24, B sets it back to pending: it
#               is not deleted;
#   estado      A reads invoice 10 and chooses state 5, B voids it: it keeps
#               state 3 and B's note.
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that server (credentials from ISC_USER and ISC_PASSWORD); otherwise the
# processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"

work="$(mktemp -d "${TMPDIR:-/tmp}/kantova-cbtes.XXXXXX")"
chmod 0755 "$work"
gate_pid=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  if [ -n "$gate_pid" ]; then kill "$gate_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
db="$work/puestos.fdb"
target="$db"
if [ -n "${KANTOVA_TEST_SERVER:-}" ]; then
  target="$KANTOVA_TEST_SERVER:$db"
fi
if [ -z "${KANTOVA_TEST_SERVER:-}" ]; then
  FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
  export FIREBIRD FIREBIRD_LOCK=/tmp/kantova-firebird-lock
fi
# shellcheck source=/dev/null
. "$(dirname "$0")/../../../platform/host/tests/demo_database.sh"
# This test's isql reads the round's database, within a minute.
isql() { timeout 60 isql-fb -q -user "${ISC_USER:-SYSDBA}" "$target"; }
value() { echo "SET HEADING OFF; $1" | isql | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
make_demo_database "$HOST" "$target" "$work"
# Desk A waits at the gate up to the lock timeout: 25 s, within the
# scenario's bound for a step, leaves desk B time on a busy machine.
isql > "$work/setup.log" 2>&1 <<'SQL'
UPDATE XPARAMETROS SET ValorInteger = 25 WHERE IdParametro = 'LockTimeOut';
COMMIT;
CREATE TABLE PRUEBA_TURNO (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER);
CREATE TABLE PRUEBA_LLEGADA (PUESTO VARCHAR(20));
COMMIT;
INSERT INTO PRUEBA_TURNO (ID, N) VALUES (1, 0);
COMMIT;
SQL
if grep -q "Statement failed\|SQLSTATE" "$work/setup.log"; then cat "$work/setup.log"; echo "FALLO: preparación"; exit 1; fi

# The gate: held locked by an open transaction of isql until released.
hold_gate() {
  rm -f "$work/turno.fifo"
  mkfifo "$work/turno.fifo"
  isql-fb -q -user "${ISC_USER:-SYSDBA}" "$target" < "$work/turno.fifo" > "$work/turno.log" 2>&1 &
  gate_pid=$!
  exec 3<> "$work/turno.fifo"
  echo "UPDATE PRUEBA_TURNO SET N = N + 1 WHERE ID = 1;" >&3
  # Held once a desk that does not wait is refused the row.
  local probe
  for _ in $(seq 1 150); do
    probe="$(echo "SET TRANSACTION NO WAIT; UPDATE PRUEBA_TURNO SET N = N WHERE ID = 1; ROLLBACK;" | isql 2>&1 || true)"
    if grep -q "Statement failed" <<< "$probe"; then return 0; fi
    sleep 0.2
  done
  echo "FALLO: la barrera no se tomó"; exit 1
}
release_gate() {
  echo "ROLLBACK;" >&3
  exec 3>&-
  timeout 30 tail --pid="$gate_pid" -f /dev/null || true
  gate_pid=""
}

# Desk A's scenario: READ (its reading), the arrival at the gate and the
# wait there, then WRITE (its write and what it is told).
desk_a() {
  local name="$1" read="$2" write="$3"
  printf 'set GLO:Id_Unid_Negocio ""\n%s\nsql "INSERT INTO PRUEBA_LLEGADA (PUESTO) VALUES ('"'"'%s'"'"')"\nsql "UPDATE PRUEBA_TURNO SET N = N + 1 WHERE ID = 1"\n%s\n' \
    "$read" "$name" "$write" > "$work/$name.a.scn"
}

# One case: desk A starts and reads; once it waits at the gate, desk B (a
# host scenario, or SQL of another program) does its work; the gate opens
# and desk A writes.
failed=0
run_case() {
  local name="$1" other="$2" status=0
  hold_gate
  mkdir -p "$work/$name"
  (cd "$work/$name" && timeout 120 "$HOST" --db "$target" --scenario "$work/$name.a.scn" > "$work/$name.a.log" 2>&1) &
  local desk=$!
  for _ in $(seq 1 300); do
    [ "$(value "SELECT COUNT(*) FROM PRUEBA_LLEGADA WHERE PUESTO = '$name';")" = 1 ] && break
    kill -0 "$desk" 2>/dev/null || break
    sleep 0.2
  done
  if [ "$other" = sql ]; then
    isql < "$work/$name.b.sql" > "$work/$name.b.log" 2>&1
  else
    (cd "$work/$name" && timeout 60 "$HOST" --db "$target" --scenario "$work/$name.b.scn" > "$work/$name.b.log" 2>&1) ||
      { echo "== $name, puesto B"; tail -15 "$work/$name.b.log"; failed=1; }
  fi
  release_gate
  wait "$desk" || status=$?
  if [ "$status" != 0 ]; then
    echo "== $name, puesto A (estado $status)"; grep -v '^  [0-9]' "$work/$name.a.log" | tail -15; failed=1
  fi
}

expect_value() {
  local what="$1" sql="$2" expected="$3" got
  got="$(value "$sql")"
  if [ "$got" = "$expected" ]; then
    echo "$what: $got"
  else
    echo "FALLO: $what: $got, se esperaba $expected"; failed=1
  fi
}

# Un-application: receipt 22 un-applied by desk B after desk A loaded it.
desk_a desaplicar 'call CBTE:DESAPLICAR@FOsb
window "Cbte:Desaplicar"
type ?LOC:ID_TRANS "22"
press ?Cargar
expect rows 2 ?ListaDesaplicar' 'press ?Desaplicar
answer "&Si"
expect message "Error al desaplicar la transacción 22.|Registro modificado por otra estación"
answer "&Aceptar"
press "&Salir"
expect closed
wait'
cat > "$work/desaplicar.b.scn" <<'SCN'
call CBTE:DESAPLICAR@FOsb "22"
window "Cbte:Desaplicar"
expect rows 2 ?ListaDesaplicar
press ?Desaplicar
answer "&Si"
expect closed
wait
SCN
run_case desaplicar host
expect_value "desaplicar: saldos de 20 y 21" \
  "SELECT CAST(Saldo AS NUMERIC(18,2)) FROM CBTES WHERE Id_Trans IN (20, 21) ORDER BY Id_Trans;" "2500.00 2000.00"
expect_value "desaplicar: aplicaciones de 22" "SELECT COUNT(*) FROM CBTES_APLICA WHERE Id_Trans_D = 22;" "0"

# Deletion: the voided invoice 24 set back to pending by another program.
desk_a borrar 'call CBTE:BORRAR@FOsb
window "Cbte:Borrar"
type ?LOC:ID_TRANS "24"
expect value ?CBT:IMP_TOTAL "1,500.00"' 'press ?Borrar
answer "&Si"
expect message "Error al borrar el cbte. Transacción 24.|Registro modificado por otra estación"
answer "&Aceptar"
press "&Salir"
expect closed
wait'
printf 'UPDATE CBTES SET Id_Estado_Cbte = 1 WHERE Id_Trans = 24;\nCOMMIT;\n' > "$work/borrar.b.sql"
run_case borrar sql
expect_value "borrar: 24 y sus items" \
  "SELECT C.Id_Estado_Cbte, (SELECT COUNT(*) FROM CBTES_ITEMS I WHERE I.Id_Trans = 24) FROM CBTES C WHERE C.Id_Trans = 24;" \
  "1 1"

# State change: invoice 10 voided by desk B after desk A chose state 5.
desk_a estado 'call CBTE:CAMBIARESTADO@FOsb "10"
window "Cbte:CambiarEstado"
type ?LOC:ID_ESTADO_CBTE "5"' 'press ?Cambiar
answer "&Si"
expect message "Error al cambiar el estado de la transacción 10.|Registro modificado por otra estación"
answer "&Aceptar"
expect message "Proceso realizado con errores."
answer "&Aceptar"
expect closed
wait'
cat > "$work/estado.b.scn" <<'SCN'
call CBTE:CAMBIARESTADO@FOsb "10"
window "Cbte:CambiarEstado"
type ?LOC:ID_ESTADO_CBTE "3"
press ?Cambiar
answer "&Si"
expect message "Cambio Satisfactorio"
answer "&Aceptar"
expect closed
wait
SCN
run_case estado host
expect_value "estado: 10" \
  "SELECT Id_Estado_Cbte, (SELECT COUNT(*) FROM CLIENTES_CTACTE A WHERE A.Id_Trans = 10 AND A.Id_Estado_Cbte = 3) FROM CBTES WHERE Id_Trans = 10;" \
  "3 1"
expect_value "estado: notas en la observación de 10" \
  "SELECT (CHAR_LENGTH(Observacion) - CHAR_LENGTH(REPLACE(Observacion, 'Estado Anterior', ''))) / 15 FROM CBTES WHERE Id_Trans = 10;" "1"

[ "$failed" = 0 ] || { echo "FALLO: un puesto escribió sobre lo que otro acababa de cambiar"; exit 1; }
echo "cada puesto fue rechazado sobre lo que otro cambió"
