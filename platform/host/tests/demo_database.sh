# Sourced by the tests that start several host processes on one database.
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
