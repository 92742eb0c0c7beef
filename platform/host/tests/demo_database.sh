# Sourced by the tests that start several host processes on one database.
# shellcheck disable=SC2034  # desks_prepare sets names its callers read.
#   make_demo_database HOST TARGET WORK
# makes the demo database TARGET (a file, or host/port:file for a server)
# once, by a first host process alone, playing a scenario that opens and
# closes a client form; it stops the test when the host fails.
make_demo_database() {
  local host="$1" target="$2" work="$3"
  cat > "$work/make.scn" <<'SCN'
call CLIENTES:CAMBIAR@Fsb "3"
window "Clientes:Ficha"
press "Cancelar"
expect closed
wait
SCN
  (cd "$work" && "$host" --db "$target" --scenario "$work/make.scn" > "$work/make.log" 2>&1) || {
    cat "$work/make.log"; echo "FALLO: no se pudo crear la base"; exit 1; }
}

# The databases' shell commands, through the engine the desks share.
isql() { isql-fb -q -user "${ISC_USER:-SYSDBA}" "$1"; }

#   desks_prepare HOST LABEL
# makes a work folder removed when the test ends ($work), the demo database
# in it once ($template, reached as $template_target) and names the copy each
# round plays on ($db, reached as $target): through KANTOVA_TEST_SERVER's
# server ("127.0.0.1/3051", credentials from ISC_USER and ISC_PASSWORD) when
# it is set, else on the embedded engine the machine's processes share.
desks_prepare() {
  local host="$1" label="$2"
  work="$(mktemp -d "${TMPDIR:-/tmp}/kantova-$label.XXXXXX")"
  chmod 0755 "$work"
  trap 'rm -rf "$work"' EXIT
  template="$work/plantilla.fdb"
  db="$work/ronda.fdb"
  target="$db"
  template_target="$template"
  if [ -n "${KANTOVA_TEST_SERVER:-}" ]; then
    target="$KANTOVA_TEST_SERVER:$db"
    template_target="$KANTOVA_TEST_SERVER:$template"
  else
    export FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
    export FIREBIRD_LOCK=/tmp/kantova-firebird-lock
  fi
  make_demo_database "$host" "$template_target" "$work"
}

#   desks_setup_sql < STATEMENTS
# runs the statements on the demo database before the rounds; a statement
# the engine refuses stops the test.
desks_setup_sql() {
  isql "$template_target" > "$work/setup.log" 2>&1
  if grep -q "Statement failed\|SQLSTATE" "$work/setup.log"; then
    cat "$work/setup.log"; echo "FALLO: preparación"; exit 1
  fi
}

#   desks_new_round
# puts a fresh copy of the demo database in place for a round.
desks_new_round() {
  rm -f "$db" "$work"/desk*.log "$work"/desk*.status
  cp "$template" "$db"
  chmod -R a+rwX "$work"
}

#   desks_play_at_once HOST DESK=SCENARIO...
# plays each scenario at the same moment in a host process of its own, in
# folder $work/deskDESK, its transcript in $work/deskDESK.log and its exit
# status in $work/deskDESK.status; waits for them all (two minutes at most
# each).
desks_play_at_once() {
  local host="$1" pair desk scenario pids=()
  shift
  for pair in "$@"; do
    desk="${pair%%=*}"
    scenario="${pair#*=}"
    mkdir -p "$work/desk$desk"
    (
      cd "$work/desk$desk"
      status=0
      timeout 120 "$host" --db "$target" --scenario "$scenario" > "$work/desk$desk.log" 2>&1 || status=$?
      echo "$status" > "$work/desk$desk.status"
    ) &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
}

# A desk billing contract $1 alone through "Facturar / Remitir": one voucher
# in its result list, and the window left with "&Salir".
desks_bill_scenario() {
  cat <<SCN
call CONTRATO:FACTURAR@FlUcUcsb $1 0 0
window "Contrato:Facturar"
press "Procesar"
tab "Resultado"
expect rows 1 ?List:Resultado
expect value ?Loc:Estado "Proceso Terminado"
press "&Salir"
expect closed
wait
SCN
}
