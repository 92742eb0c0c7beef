#!/usr/bin/env bash
# The host program as a process: its database paths, the demo database made
# whole or not at all, stop signals and the exit status of a failing
# scenario. Usage: host_process_test.sh PATH/TO/kantova-host
set -uo pipefail
HOST="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
failures=0
fail() { echo "FALLO: $*"; failures=$((failures + 1)); }

# Runs the host in the work folder (its settings file goes there); the status
# goes to $status, the standard error to $work/err.
host() {
  (cd "$work" && "$HOST" "$@") >"$work/out" 2>"$work/err"
  status=$?
}

# An empty --db is refused, not taken as the demo database.
host --db "" --call NADA@F
[ "$status" -eq 2 ] || fail "--db vacío: estado $status"
grep -q "texto vacío" "$work/err" || fail "--db vacío: $(cat "$work/err")"
[ ! -e "$XDG_DATA_HOME/kantova" ] || fail "--db vacío creó la base de demostración"

# A path SOCI cannot read (a blank and a quote) is refused and leaves no file.
mkdir -p "$work/con espacio"
host --db "$work/con espacio/mal \"nombre.fdb" --call NADA@F
[ "$status" -eq 1 ] || fail "ruta con comillas: estado $status"
grep -q "espacios y comillas" "$work/err" || fail "ruta con comillas: $(cat "$work/err")"
[ -z "$(ls -A "$work/con espacio")" ] || fail "una apertura fallida dejó: $(ls -A "$work/con espacio")"

# A path with a blank and a backslash is made and opened.
db="$work/con espacio/barra\\ y espacio.fdb"
host --db "$db" --call NADA@F
[ "$status" -eq 2 ] && grep -q "no existe la exportación" "$work/err" ||
  fail "ruta con barra invertida: estado $status: $(cat "$work/err")"
[ -f "$db" ] || fail "ruta con barra invertida: no se creó $db"

# Stop signals end a picker that waits for the person, with 128 + the signal.
for signal in TERM INT; do
  (cd "$work" && exec "$HOST" --db "$db" --call TAB_PAISES:ELEGIR@F) >"$work/out" 2>"$work/err" &
  pid=$!
  sleep 3
  kill -s "$signal" "$pid"
  for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "SIG$signal no terminó el programa"
    kill -9 "$pid"
  fi
  wait "$pid"
  status=$?
  expected=$([ "$signal" = TERM ] && echo 143 || echo 130)
  [ "$status" -eq "$expected" ] || fail "SIG$signal: estado $status: $(cat "$work/err")"
done

# A start that opens the database restarts once through its loader without
# the loader's cache (not under the address sanitizer): the same process,
# with its own name, stopped by a signal as before; KANTOVA_LOADER_CACHE=1
# turns the restart off. Both ways the same libraries load from the same
# files, the engine's among them.
if nm -D "$HOST" 2>/dev/null | grep " __asan_init" >/dev/null; then
  echo "(bajo el sanitizador de direcciones el programa no se reinicia)"
else
  for cache in "" 1; do
    (cd "$work" && KANTOVA_LOADER_CACHE="$cache" exec "$HOST" --db "$db" --call TAB_PAISES:ELEGIR@F) \
      >"$work/out" 2>"$work/err" &
    pid=$!
    sleep 3
    name="$(cat "/proc/$pid/comm" 2>/dev/null)"
    words="$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    kill -s TERM "$pid"
    for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    wait "$pid"
    status=$?
    [ "$status" -eq 143 ] || fail "cargador (caché '$cache'): estado $status: $(cat "$work/err")"
    [ "$name" = kantova-host ] || fail "cargador (caché '$cache'): el proceso se llama '$name'"
    case "$cache:$words" in
      :*--inhibit-cache*) ;;
      1:*--inhibit-cache*) fail "KANTOVA_LOADER_CACHE=1 no apagó el reinicio: $words" ;;
      1:*) ;;
      *) fail "no se reinició por el cargador: $words" ;;
    esac
    KANTOVA_LOADER_CACHE="$cache" LD_DEBUG=libs host --db "$db" --call NADA@F
    grep -o "calling init: .*" "$work/err" | sort -u >"$work/bibliotecas$cache"
    grep -q "libEngine12" "$work/bibliotecas$cache" ||
      fail "cargador (caché '$cache'): el motor no se cargó: $(tail -3 "$work/err")"
  done
  diff "$work/bibliotecas" "$work/bibliotecas1" >"$work/diferencias" ||
    fail "sin la caché del cargador se cargan otros archivos: $(cat "$work/diferencias")"
fi

# A creation of the demo database killed part way leaves no file taken as
# made: the next run makes it whole.
demo="$XDG_DATA_HOME/kantova/demo.fdb"
(cd "$work" && exec "$HOST" --call NADA@F) >/dev/null 2>&1 &
pid=$!
sleep 0.5
kill -9 "$pid"
wait "$pid" 2>/dev/null
host --call NADA@F
[ "$status" -eq 2 ] || fail "después de matar la creación: estado $status: $(cat "$work/err")"
[ ! -e "$demo.creando" ] && [ ! -e "$demo.creando.bloqueo" ] ||
  fail "la creación dejó: $(ls "$(dirname "$demo")")"
# A demo database made whole opens as it is, whatever its comment says; one
# the engine will not open (shut down for maintenance, not a database) is
# told and left as it is, nothing set aside or made again; the person's rows
# are there when it opens again.
host --call NADA@F
[ "$status" -eq 2 ] && ! grep -q "creada" "$work/err" ||
  fail "base de demostración completa: estado $status: $(cat "$work/err")"
isql() { printf '%s\nCOMMIT;\n' "$1" | timeout 30 isql-fb -q -user SYSDBA "$demo" 2>&1; }
isql "INSERT INTO TAB_PAISES (Id_Pais, Descripcion) VALUES ('ZZZ', 'País del socio');
COMMENT ON DATABASE IS 'Base del club';" >/dev/null
person_row() { isql "SELECT Descripcion FROM TAB_PAISES WHERE Id_Pais = 'ZZZ';" | grep -c "País del socio"; }
host --call NADA@F
[ "$status" -eq 2 ] && ! grep -q "creada" "$work/err" && [ "$(person_row)" = 1 ] ||
  fail "base con otro comentario: estado $status: $(cat "$work/err")"
timeout 30 gfix -shut full -force 0 -user SYSDBA "$demo" || fail "gfix -shut no cerró la base"
for try in 1 2; do
  host --call NADA@F
  [ "$status" -eq 1 ] && grep -q "No se pudo abrir la base de datos $demo: está cerrada para mantenimiento" "$work/err" ||
    fail "base cerrada ($try): estado $status: $(cat "$work/err")"
done
timeout 30 gfix -online normal -user SYSDBA "$demo" || fail "gfix -online no abrió la base"
host --call NADA@F
[ "$status" -eq 2 ] && ! grep -q "creada" "$work/err" && [ "$(person_row)" = 1 ] ||
  fail "base abierta de nuevo: estado $status: $(cat "$work/err")"
# A database made by a build without the rights table gets the table at its
# next opening: empty in a site's database (its comment is the site's), with
# the demo profiles' rights in the demo the program made.
front_desk_rights() {
  isql "SELECT COUNT(*) FROM SEG_DERECHOS WHERE Tipo = 'G' AND Id_Titular = 3 AND Id_Derecho = 278;" | tr -dc '0-9'
}
isql "DROP TABLE SEG_DERECHOS;" >/dev/null
host --call NADA@F
rights="$(front_desk_rights)"
[ "$status" -eq 2 ] && [ "$rights" = 0 ] || fail "tabla de derechos en una base propia: estado $status, derechos '$rights': $(cat "$work/err")"
printf "DROP TABLE SEG_DERECHOS;\nCOMMENT ON DATABASE IS 'KANTOVA: base de demostración completa';\nCOMMIT;\n" |
  timeout 30 isql-fb -q -user SYSDBA -ch UTF8 "$demo" >/dev/null 2>&1
host --call NADA@F
rights="$(front_desk_rights)"
[ "$status" -eq 2 ] && [ "$rights" = 1 ] || fail "tabla de derechos en la demostración: estado $status, derechos '$rights': $(cat "$work/err")"
mv "$demo" "$demo.guardada"
printf 'no es una base de datos' >"$demo"
host --call NADA@F
[ "$status" -eq 1 ] && grep -q "No se pudo abrir la base de datos $demo. Se deja como está." "$work/err" ||
  fail "archivo que no es una base: estado $status: $(cat "$work/err")"
[ "$(cat "$demo")" = "no es una base de datos" ] || fail "el archivo que no es una base se tocó"
[ "$(ls "$(dirname "$demo")" | grep -c "demo.fdb")" = 2 ] ||
  fail "quedaron otros archivos: $(ls "$(dirname "$demo")")"
mv "$demo.guardada" "$demo"

# A scenario that fails with a window open ends with status 1.
cat >"$work/falla.scn" <<'SCN'
call TAB_PAISES:ELEGIR@F
window "Tab_Paises:Elegir"
expect window "Otra ventana"
SCN
host --db "$db" --scenario "$work/falla.scn"
[ "$status" -eq 1 ] || fail "escenario fallido: estado $status: $(tail -3 "$work/err")"

# The host works as a user of SEG_User: one that exists is taken, one that
# does not stops the host before any work, and a user is a number.
host --db "$db" --usuario 2 --call NADA@F
[ "$status" -eq 2 ] && grep -q "no existe la exportación" "$work/err" ||
  fail "--usuario 2: estado $status: $(cat "$work/err")"
host --db "$db" --usuario 99 --call NADA@F
[ "$status" -eq 1 ] && grep -q "No existe el usuario 99." "$work/err" ||
  fail "--usuario 99: estado $status: $(cat "$work/err")"
host --db "$db" --usuario Juan --call NADA@F
[ "$status" -eq 2 ] && grep -q "necesita el número de un usuario" "$work/err" ||
  fail "--usuario Juan: estado $status: $(cat "$work/err")"
# The settings file may name the user instead; the command line goes first.
printf '[KANTOVA]\nUsuario=99\n' >"$work/kantova.ini"
KANTOVA_DB_SETTINGS="$work/kantova.ini" host --db "$db" --call NADA@F
[ "$status" -eq 1 ] && grep -q "No existe el usuario 99." "$work/err" ||
  fail "[KANTOVA] Usuario=99: estado $status: $(cat "$work/err")"
KANTOVA_DB_SETTINGS="$work/kantova.ini" host --db "$db" --usuario 2 --call NADA@F
[ "$status" -eq 2 ] && grep -q "no existe la exportación" "$work/err" ||
  fail "--usuario 2 sobre el archivo: estado $status: $(cat "$work/err")"
printf '[KANTOVA]\nUsuario=Juan\n' >"$work/kantova.ini"
KANTOVA_DB_SETTINGS="$work/kantova.ini" host --db "$db" --call NADA@F
[ "$status" -eq 1 ] && grep -q "necesita el número de un usuario" "$work/err" ||
  fail "[KANTOVA] Usuario=Juan: estado $status: $(cat "$work/err")"

# The work starts in the installation's company and a branch with its
# business unit: the voucher type picker names the company without a
# complaint, and the about box shows it.
cat >"$work/contexto.scn" <<'SCN'
expect global GLO:ID_EMPRESA 1
expect global GLO:Id_Sucursal 1
expect global GLO:Id_Unid_Negocio "01"
expect global GLO:Id_Periodo_Caja 0
set GlobalRequest 4
call CBTES_TIPOS:ELEGIR@FOsbOsOsOsbOUc "V" 0 1 "N" 0
window "Cbtes_Tipos:Elegir"
expect window "Tipos de Comprobantes   Empresa Kantova Demo S.A."
press "&Cancelar"
expect closed
wait
call ACERCADE@F
window "Acerca de QueltoSoft ®"
expect value ?EPRE:RAZON_SOCIAL "Kantova Demo S.A."
key Esc
expect closed
wait
SCN
host --db "$db" --scenario "$work/contexto.scn"
[ "$status" -eq 0 ] || fail "contexto de trabajo: estado $status: $(grep -a "FALLO\|mensaje" "$work/out" "$work/err" | head -5)"

# A user limited to branch 2 starts there, in its unit, and the branch
# picker offers that branch alone on every tab.
cat >"$work/sucursal_propia.scn" <<'SCN'
expect global GLO:Id_Sucursal 2
expect global GLO:Id_Unid_Negocio "01"
set GlobalRequest 4
call EMPRESAS_SUC:ELEGIR@F
window "Empresas_Suc:Elegir"
expect rows 1
expect cell 1 2 "Sucursal La Plata"
tab "(+)"
expect rows 1
tab "Por Nro. Sucursal"
expect rows 1
expect cell 1 2 "Sucursal La Plata"
tab "Por Código"
expect rows 1
expect cell 1 2 "Sucursal La Plata"
row 1
press "&Elegir"
expect closed
wait
expect global GLO:Id_Sucursal 2
SCN
host --db "$db" --usuario 3 --scenario "$work/sucursal_propia.scn"
[ "$status" -eq 0 ] || fail "usuario de la sucursal 2: estado $status: $(grep -a "FALLO" "$work/out" "$work/err" | head -5)"

# The command line or the settings file may name the company and the branch;
# the branch brings its own unit. What does not exist, is not a number, or
# lies outside the user's branch stops the host before any work.
cat >"$work/rosario.scn" <<'SCN'
expect global GLO:Id_Sucursal 3
expect global GLO:Id_Unid_Negocio "02"
expect global GLO:ID_UNID_NEGOCIO_INC "'01'"
expect global GLO:Flag_Imp_Fiscal 1
SCN
host --db "$db" --empresa 1 --sucursal 3 --scenario "$work/rosario.scn"
[ "$status" -eq 0 ] || fail "--sucursal 3: estado $status: $(grep -a "FALLO" "$work/out" "$work/err" | head -5)"
printf '[KANTOVA]\nSucursal=3\n' >"$work/kantova.ini"
KANTOVA_DB_SETTINGS="$work/kantova.ini" host --db "$db" --scenario "$work/rosario.scn"
[ "$status" -eq 0 ] || fail "[KANTOVA] Sucursal=3: estado $status: $(grep -a "FALLO" "$work/out" "$work/err" | head -5)"
while IFS='|' read -r arguments expected; do
  # shellcheck disable=SC2086
  host --db "$db" $arguments --call NADA@F
  [ "$status" -eq 1 ] && grep -q "$expected" "$work/err" ||
    fail "$arguments: estado $status: $(cat "$work/err")"
done <<'CASES'
--empresa 9|No existe la empresa 9
--empresa uno|necesita el número de una empresa
--sucursal 77|No existe la sucursal 77
--sucursal x|necesita el número de una sucursal
--usuario 3 --sucursal 3|trabaja solo en la sucursal 2
CASES

# Without a branch named, the work starts in the branch this workstation
# worked in last (section "Seteos_Pc" of its Ventanas.cfg) when the
# installation remembers it and it still exists, else in the only branch,
# else in the first active one by number, each with its unit and the unit's
# inclusions. Each case: the parameter Recordar_Suc, the last branch, a change
# to a copy of the database, and the branch, unit and inclusions expected.
sql_on() { printf '%s\n' "$2" | isql-fb -q -user SYSDBA "$1" 2>&1; }
while IFS='|' read -r remember last change branch unit inclusions; do
  cp "$db" "$work/caso.fdb"
  sql_on "$work/caso.fdb" "UPDATE XPARAMETROS SET ValorInteger = $remember WHERE IdParametro = 'Recordar_Suc'; $change COMMIT;" >/dev/null
  printf '[Seteos_Pc]\nSucursal_Ult=%s\n' "$last" >"$work/Ventanas.cfg"
  printf 'expect global GLO:Id_Sucursal %s\nexpect global GLO:Id_Unid_Negocio "%s"\nexpect global GLO:ID_UNID_NEGOCIO_INC "%s"\n' \
    "$branch" "$unit" "$inclusions" >"$work/sucursal.scn"
  host --db "$work/caso.fdb" --scenario "$work/sucursal.scn"
  [ "$status" -eq 0 ] ||
    fail "recordar $remember, última $last, $change: estado $status: $(grep -a "FALLO" "$work/out" "$work/err" | head -5)"
done <<'CASES'
1|3||3|02|'01'
1|4||4|02|'01'
1|77||1|01|
0|3||1|01|
1|0||1|01|
0|3|UPDATE EMPRESAS_SUC SET Activo = 0 WHERE Id_Sucursal = 1;|2|01|
0|3|DELETE FROM EMPRESAS_SUC WHERE Id_Sucursal <> 4;|4|02|'01'
0|3|UPDATE EMPRESAS_SUC SET Id_Unid_Negocio = '04' WHERE Id_Sucursal = 1;|1|04|'01','02'
CASES
rm -f "$work/Ventanas.cfg" "$work/caso.fdb"

# An existing database that lacks one table opens with that table made
# again, empty, and with the other tables and their rows as they were.
sql() { printf '%s\n' "$1" | isql-fb -q -user SYSDBA "$db" 2>&1; }
sql "DROP TABLE TAB_EMAILS_TIPOS; COMMIT;" >/dev/null
paises="$(sql "SELECT COUNT(*) FROM TAB_PAISES;" | tr -dc '0-9')"
sql "UPDATE TAB_PAISES SET Descripcion = 'Intacto' WHERE Id_Pais = (SELECT MIN(Id_Pais) FROM TAB_PAISES); COMMIT;" >/dev/null
host --db "$db" --call NADA@F
[ "$status" -eq 2 ] || fail "base sin una tabla: estado $status: $(cat "$work/err")"
[ "$(sql "SELECT COUNT(*) FROM RDB\$RELATIONS WHERE RDB\$RELATION_NAME = 'TAB_EMAILS_TIPOS';" | tr -dc '0-9')" = 1 ] ||
  fail "no se creó la tabla que faltaba"
[ "$(sql "SELECT COUNT(*) FROM TAB_EMAILS_TIPOS;" | tr -dc '0-9')" = 0 ] || fail "la tabla creada no está vacía"
[ "$(sql "SELECT COUNT(*) FROM TAB_PAISES;" | tr -dc '0-9')" = "$paises" ] || fail "cambiaron las filas de TAB_PAISES"
[ "$(sql "SELECT COUNT(*) FROM TAB_PAISES WHERE Descripcion = 'Intacto';" | tr -dc '0-9')" = 1 ] ||
  fail "se perdió el cambio de TAB_PAISES"

# What the opening finds missing it makes again, each read of the schema
# answered: a routine, the parameters' change log and its trigger, and on a
# database without the mark of its columns' widths, the mark with the rest.
# Each case: what a copy of the database loses, and a count that must be 1
# after the opening.
while IFS='|' read -r loss check; do
  cp "$db" "$work/caso.fdb"
  sql_on "$work/caso.fdb" "$loss COMMIT;" >/dev/null
  [ "$(sql_on "$work/caso.fdb" "$check" | tr -dc '0-9')" = 0 ] || fail "$loss: no se quitó ($check)"
  host --db "$work/caso.fdb" --call NADA@F
  [ "$status" -eq 2 ] || fail "$loss: estado $status: $(cat "$work/err")"
  [ "$(sql_on "$work/caso.fdb" "$check" | tr -dc '0-9')" = 1 ] || fail "$loss: no se hizo de nuevo ($check)"
done <<'CASES'
DROP FUNCTION SF_CBU_VALIDAR;|SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = 'SF_CBU_VALIDAR';
DROP PROCEDURE QP_MATARPROCESOSBLOQUEADOS;|SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'QP_MATARPROCESOSBLOQUEADOS';
DROP TRIGGER XPARAMETROS_CAMBIOS_AIUD; DROP TABLE XPARAMETROS_CAMBIOS;|SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'XPARAMETROS_CAMBIOS_AIUD';
DROP SEQUENCE KANTOVA_ANCHOS_TEXTO; DROP FUNCTION SF_CBU_VALIDAR; DROP TABLE TAB_EMAILS_TIPOS;|SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'KANTOVA_ANCHOS_TEXTO';
DROP SEQUENCE KANTOVA_ANCHOS_TEXTO; DROP FUNCTION SF_CBU_VALIDAR; DROP TABLE TAB_EMAILS_TIPOS;|SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = 'SF_CBU_VALIDAR';
DROP SEQUENCE KANTOVA_ANCHOS_TEXTO; DROP FUNCTION SF_CBU_VALIDAR; DROP TABLE TAB_EMAILS_TIPOS;|SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TAB_EMAILS_TIPOS';
CASES
rm -f "$work/caso.fdb"

[ "$failures" -eq 0 ] && echo "todo bien"
exit "$failures"
