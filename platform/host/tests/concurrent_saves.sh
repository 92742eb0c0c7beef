#!/usr/bin/env bash
# Several host processes add clients or contracts through their forms on one
# database at the same moment; afterwards every save a desk confirmed is
# stored, each with a number of its own, and no other.
#   concurrent_saves.sh HOST KIND PROCESSES SAVES_PER_PROCESS [MODE]
# KIND is "clients" (the client form), "contracts" (the contract form from a
# client's contract list) or "billing" (a contract billed, one transaction a
# run). MODE:
#   (none)   every desk alike;
#   split    half the desks run with a temporary folder of their own and, when
#            the test runs as root, as another user of the machine: they must
#            still share the file's lock table; the engine's validation then
#            finds the file sound;
#   restart  the Firebird server (KANTOVA_TEST_SERVER, started from the
#            folder KANTOVA_TEST_SERVER_DIR by tools/fbserver.sh) is stopped
#            while the desks' forms work and started again: every desk ends with
#            status 0 or a refused scenario (never a crash), and a desk started
#            once the server is back saves everything; a desk is told of the
#            server away with one message at most, in the system's words.
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that server (credentials from ISC_USER and ISC_PASSWORD); otherwise the
# processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
KIND="$2"
PROCESSES="${3:-8}"
SAVES="${4:-4}"
MODE="${5:-}"
TOOLS="$(cd "$(dirname "$0")/../../../tools" && pwd)"

work="$(mktemp -d)"
chmod 0755 "$work"
trap 'rm -rf "$work"' EXIT
db="$work/saves.fdb"
target="$db"
if [ -n "${KANTOVA_TEST_SERVER:-}" ]; then target="$KANTOVA_TEST_SERVER:$db"; fi
if [ "$MODE" = "restart" ] && { [ -z "${KANTOVA_TEST_SERVER:-}" ] || [ -z "${KANTOVA_TEST_SERVER_DIR:-}" ]; }; then
  echo "restart necesita KANTOVA_TEST_SERVER y KANTOVA_TEST_SERVER_DIR"; exit 2
fi

# One save of desk $1, number $2, as the person does it.
save_scenario() {
  case "$KIND" in
  clients)
    cat <<SCN
set GlobalRequest 1
call CLIENTES:FICHA@F
window "Clientes:Ficha"
type ?CLI:APELLIDO:2 "Puesto $1"
type ?CLI:NOMBRE:2 "Cliente $2"
press "Femenino"
press "Aceptar"
expect closed
wait
expect global GlobalResponse 1
SCN
    ;;
  contracts)
    cat <<SCN
call CONTRATOS:CLI@Fl 4
window "Contratos:Cli"
press "&Agregar"
window "Ficha del Contrato"
type ?CONT:Id_Tipo_Con "4"
type ?CONT:Descripcion "Puesto $1 contrato $2"
press "Aceptar"
window "Contratos:Cli"
press "Salir"
expect closed
wait
SCN
    ;;
  billing) desks_bill_scenario 9 ;;
  *) echo "clase desconocida: $KIND"; exit 2 ;;
  esac
}

# The rows the desks added, and how many distinct numbers they hold.
count_sql() {
  case "$KIND" in
  clients) echo "SELECT COUNT(*), COUNT(DISTINCT Id_Cliente) FROM Clientes WHERE Apellido STARTING WITH 'Puesto ';" ;;
  contracts) echo "SELECT COUNT(*), COUNT(DISTINCT Id_Contrato) FROM Contratos WHERE Descripcion STARTING WITH 'Puesto ';" ;;
  # The demo's own transactions (as many as their numbers) are left out.
  billing) echo "SELECT COUNT(*) - ${base:-0}, COUNT(DISTINCT Id_Trans) - ${base:-0} FROM Transacciones;" ;;
  esac
}

# The saves a desk's transcript confirms: the client form's answer checked,
# or the contract list left after the form's "Aceptar" brought it back.
confirmed() {
  case "$KIND" in
  clients) grep -c '^ok .*GlobalResponse' "$1" || true ;;
  contracts) grep -c '^> pulsar .*Salir' "$1" || true ;;
  billing) grep -c '^ok value ?Loc:Estado "Proceso Terminado"' "$1" || true ;;
  esac
}

# The database is made once, by a first process alone, with the demo data.
# shellcheck source=/dev/null
. "$(dirname "$0")/demo_database.sh"
make_demo_database "$HOST" "$target" "$work"

for p in $(seq 1 "$PROCESSES"); do
  : > "$work/desk$p.scn"
  # With the server away, the engine's words go to the desk's log (the debug
  # trace on standard error), so that a desk told in other words shows why.
  if [ "$MODE" = "restart" ]; then printf 'set GLO:Dbg_ActivarDbg 1\nset GLO:Dbg_WinDebug 1\n' > "$work/desk$p.scn"; fi
  for t in $(seq 1 "$SAVES"); do save_scenario "$p" "$t" >> "$work/desk$p.scn"; done
  mkdir -p "$work/desk$p" "$work/tmp$p"
done
chmod -R a+rwX "$work"

# The other user of the split mode: "nobody", through setpriv, when root. The
# users who share a machine's embedded databases belong to the engine's group
# "firebird", which the engine gives its lock files.
other_user=()
if [ "$MODE" = "split" ] && [ "$(id -u)" = 0 ] && command -v setpriv > /dev/null && getent group firebird > /dev/null; then
  other_user=(setpriv --reuid=65534 --regid=65534 --groups="$(getent group firebird | cut -d: -f3)")
  # The database file is the users' common ground: both may write it.
  chmod a+rw "$db"
fi

# Run in the background, the desk's process takes the place of its subshell,
# so that $! is the host itself (or setpriv, which becomes the host).
run_desk() {
  local p="$1"
  cd "$work/desk$p"
  if [ "$MODE" = "split" ] && [ $((p % 2)) -eq 0 ]; then
    # Another session: a temporary folder of its own, and another user.
    exec env TMPDIR="$work/tmp$p" HOME="$work/tmp$p" "${other_user[@]}" \
      "$HOST" --db "$target" --scenario "$work/desk$p.scn" > "$work/desk$p.log" 2>&1
  fi
  exec "$HOST" --db "$target" --scenario "$work/desk$p.scn" > "$work/desk$p.log" 2>&1
}

# The engine's own tools count rows and validate the file, sharing the
# embedded engine's lock folder with the hosts.
if [ -z "${KANTOVA_TEST_SERVER:-}" ]; then
  export FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
  export FIREBIRD_LOCK=/tmp/kantova-firebird-lock
fi
count() {
  isql-fb -q -user "${ISC_USER:-SYSDBA}" "$target" <<SQL | tr -s ' \n' ' ' | sed 's/^ //'
SET HEADING OFF;
$(count_sql)
SQL
}

base=0
if [ "$KIND" = "billing" ]; then read -r base _ <<< "$(count)"; fi
pids=()
for p in $(seq 1 "$PROCESSES"); do
  run_desk "$p" &
  pids+=($!)
done
if [ "$MODE" = "restart" ]; then
  # Stopped while the desks work: a second after the first form is on a
  # screen (a minute at most), however long the desks took to start.
  for _ in $(seq 1 600); do
    if grep -qs '^> ventana' "$work"/desk*.log; then break; fi
    sleep 0.1
  done
  sleep 1
  bash "$TOOLS/fbserver.sh" stop "$KANTOVA_TEST_SERVER_DIR"
  sleep 3
  bash "$TOOLS/fbserver.sh" restart "$KANTOVA_TEST_SERVER_DIR"
fi
failed=0
reported=0
for i in "${!pids[@]}"; do
  p=$((i + 1))
  status=0
  wait "${pids[$i]}" || status=$?
  n="$(confirmed "$work/desk$p.log")"
  reported=$((reported + n))
  echo "puesto $p: estado $status, guardados confirmados $n"
  if [ "$MODE" = "restart" ]; then
    # The server away is told once, in the system's words, not once for
    # every file the desk's window reads meanwhile.
    told="$(grep -c '^mensaje ' "$work/desk$p.log" || true)"
    if [ "$told" -gt 1 ] || grep -q '^mensaje .*Error del sistema de archivos' "$work/desk$p.log"; then
      failed=1
      echo "== puesto $p: $told mensajes"; grep '^mensaje ' "$work/desk$p.log" | head -5
      grep 'Falla de la base de datos' "$work/desk$p.log" | grep -v 'Motor.*Se perdió la conexión' | head -5 || true
    fi
  fi
  if [ "$status" -ne 0 ]; then
    if [ "$MODE" = "restart" ] && [ "$status" -eq 1 ]; then continue; fi
    failed=1
    echo "== puesto $p"; tail -30 "$work/desk$p.log"
  fi
done
[ "$failed" -eq 0 ] || { echo "FALLO: un puesto no terminó su escenario"; exit 1; }

read -r added distinct <<< "$(count)"
echo "guardados: $added, números distintos: $distinct, confirmados por los puestos: $reported"
if [ "$MODE" = "restart" ]; then
  # A save cut by the stop may have been stored without its answer reaching
  # the desk, never the other way round.
  [ "$added" -ge "$reported" ] && [ "$distinct" = "$added" ] || {
    echo "FALLO: un guardado confirmado no está, o se repiten números"; exit 1; }
  # Once the server is back, a desk saves everything.
  cd "$work/desk1"
  "$HOST" --db "$target" --scenario "$work/desk1.scn" > "$work/after.log" 2>&1 || {
    tail -30 "$work/after.log"; echo "FALLO: después de volver el servidor no se pudo guardar"; exit 1; }
  exit 0
fi
expected=$((PROCESSES * SAVES))
[ "$reported" = "$expected" ] && [ "$added" = "$expected" ] && [ "$distinct" = "$expected" ] || {
  echo "FALLO: se esperaban $expected guardados con números distintos"; exit 1; }
if [ "$MODE" = "split" ]; then
  validation="$(gfix -v -full -user "${ISC_USER:-SYSDBA}" "$target" 2>&1)" || {
    echo "$validation"; echo "FALLO: gfix no pudo validar la base"; exit 1; }
  if [ -n "$validation" ]; then echo "$validation"; echo "FALLO: la validación encontró errores"; exit 1; fi
  echo "validación completa sin errores"
  # A user outside the group cannot share the lock table: refused, saying
  # so, and nothing saved under a table of its own.
  if [ "${#other_user[@]}" -gt 0 ]; then
    status=0
    (cd "$work/desk2" && env TMPDIR="$work/tmp2" HOME="$work/tmp2" setpriv --reuid=65534 --regid=65534 --clear-groups \
      "$HOST" --db "$target" --scenario "$work/desk2.scn" > "$work/outsider.log" 2>&1) || status=$?
    read -r after _ <<< "$(count)"
    if [ "$status" -eq 0 ] || ! grep -q 'grupo "firebird"' "$work/outsider.log" || [ "$after" != "$added" ]; then
      cat "$work/outsider.log"; echo "FALLO: un usuario fuera del grupo no fue rechazado con claridad"; exit 1
    fi
    echo "usuario fuera del grupo rechazado: $(head -1 "$work/outsider.log")"
  fi
fi
