#!/usr/bin/env bash
# A report and the contract printout written to a full disk: the person is
# told that the file could not be written, and no cut or empty file is left
# under its name. The export folder ("QueltoSoft" under TEMP) is a small
# memory file system, mounted in a mount namespace of the test's own that no
# other process sees; skipped (77) where one cannot be made.
# Usage: full_disk.sh PATH/TO/kantova-host
set -uo pipefail
HOST="$1"
if [ -z "${KANTOVA_FULL_DISK_NAMESPACE:-}" ]; then
  if ! timeout 10 unshare --mount --propagation private true 2>/dev/null; then
    echo "(no se puede montar un sistema de archivos propio: se omite)"
    exit 77
  fi
  KANTOVA_FULL_DISK_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
work="$(mktemp -d)"
trap 'umount "$work/temp/QueltoSoft" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
export TEMP="$work/temp"
folder="$TEMP/QueltoSoft"
mkdir -p "$folder"
failures=0
fail() { echo "FALLO: $*"; failures=$((failures + 1)); }

# Runs a scenario of the host on the test's database; the status goes to
# $status, the transcript and standard error to $work/out.
play() {
  (cd "$work" && timeout 120 "$HOST" --db "$work/club.fdb" --scenario "$1") >"$work/out" 2>&1
  status=$?
}

# The demo database is made before the export folder is small.
printf 'call NADA@F\n' >"$work/crear.scn"
play "$work/crear.scn"

# 16 KiB: the report's two page files fit, its PDF (some 20 KiB) and the
# contract's (some 24 KiB) do not.
mount -t tmpfs -o size=16k tmpfs "$folder" || { echo "(no se pudo montar: se omite)"; exit 77; }
full="no queda espacio en el disco"
cat >"$work/pdf.scn" <<SCN
popup "PDF"
call REPORTE:RPT@Fsb RPT_PRECIOS_PROVEEDORES
window "Reporte:Rpt"
tab "&1) Filtros"
row 1 ?ListFiltros
press "&Cambiar"
window "Campos Adicionales"
type ?XCAMPO:1 "1"
press "&Aceptar"
window "Reporte:Rpt"
press "Imprimir"
expect message "No se pudo escribir el archivo $folder/Reporte.pdf: $full"
answer "&Aceptar"
expect closed
wait
call CONTRATOS:CLI@Fl 7
window "Contratos del Cliente"
popup "PDF"
press "&Imprimir"
window "Impresión del Contrato"
press "Comenzar"
expect message "No se pudo imprimir el reporte.|No se pudo escribir el archivo $folder/Contrato.pdf: $full"
answer "&Aceptar"
window "Contratos del Cliente"
press "Salir"
expect closed
wait
SCN
play "$work/pdf.scn"
[ "$status" -eq 0 ] || fail "PDF en un disco lleno: estado $status: $(tail -5 "$work/out")"
left="$(ls -A "$folder" | tr '\n' ' ')"
[ "$left" = "Logo_Contrato.png Reporte.csv " ] || fail "PDF en un disco lleno: quedaron $left"

# The disk filled to its last byte: the text printout writes neither its
# file nor its logo.
rm -f "$folder"/*
dd if=/dev/zero of="$folder/relleno" bs=4k 2>/dev/null
cat >"$work/texto.scn" <<SCN
call CONTRATOS:CLI@Fl 7
window "Contratos del Cliente"
popup "Texto"
press "&Imprimir"
window "Impresión del Contrato"
press "Comenzar"
expect message "No se pudo imprimir el reporte.|No se pudo escribir el archivo $folder/Contrato.txt: $full"
answer "&Aceptar"
window "Contratos del Cliente"
press "Salir"
expect closed
wait
call CLIENTES:CAMBIAR@Fsb "3"
window "Clientes:Ficha"
press "Cancelar"
expect closed
wait
call CLIENTE:FORMULARIOS@F
window "Cliente:Formularios"
row 3 ?Browse:1
press "&Marcar"
popup "Texto"
press "Imprimir"
window "Cliente:Form:Rpt"
press "Comenzar"
expect message "No se pudo imprimir el formulario.|No se pudo escribir el archivo $folder/Formulario_3_4.txt: $full"
answer "&Aceptar"
expect closed
wait
SCN
play "$work/texto.scn"
[ "$status" -eq 0 ] || fail "texto en un disco lleno: estado $status: $(tail -5 "$work/out")"
left="$(ls -A "$folder" | tr '\n' ' ')"
[ "$left" = "relleno " ] || fail "texto en un disco lleno: quedaron $left"

[ "$failures" -eq 0 ] || exit 1
echo "todo bien"
