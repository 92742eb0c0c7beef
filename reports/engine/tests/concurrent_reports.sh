#!/usr/bin/env bash
# Several host processes of one user (one TEMP) print large reports on one
# database at the same moment, each its own report to an output of its own
# (PDF, text, HTML, XML), round after round: every output is whole (each of
# its rows once) and holds its own report's rows only, a desk is told its
# file was saved only when it was, and no run leaves its page folder.
#   concurrent_reports.sh HOST [ROUNDS] [ROWS] [DESKS]
# DESKS is 2 to 4; with 2 one desk prints to PDF and the other to text.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
ROUNDS="${2:-8}"
ROWS="${3:-6000}"
DESKS="${4:-2}"
all_letters=(A B C D)
all_targets=(PDF Texto HTML XML)
letters=("${all_letters[@]:0:$DESKS}")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
db="$work/reports.fdb"
temp="$work/temp"
out="$temp/QueltoSoft"
mkdir -p "$temp"
for d in $(seq 1 "$DESKS"); do mkdir -p "$work/desk$d"; done
export TEMP="$temp"

# The database is made once, by a first process alone, with the demo data.
# shellcheck source=/dev/null
. "$(dirname "$0")/../../../platform/host/tests/demo_database.sh"
make_demo_database "$HOST" "$db" "$work"

# A report of one band for each desk, "RPT_CARGA_A", "RPT_CARGA_B", …: ROWS
# rows numbered from 1, each marked with its report's letter.
export FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
export FIREBIRD_LOCK=/tmp/kantova-firebird-lock
per=100
tens=$(((ROWS + per - 1) / per))
{
  for letter in "${letters[@]}"; do
    cat <<SQL
INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, Id_Reporte_Padre, Orden)
  VALUES ('RPT_CARGA_$letter', 'Carga $letter', 0, 'Q', 0, 'GENERAL', 20);
INSERT INTO TAB_REPORTES_BANDAS (Id_Reporte, Id_Banda, Descripcion, Consulta, Orden)
  VALUES ('RPT_CARGA_$letter', 1, 'Filas $letter',
  'WITH RECURSIVE N (I) AS (SELECT 0 FROM RDB\$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < $((per - 1)))
   SELECT ''FILA_$letter'', A.I * $per + B.I + 1 FROM N A CROSS JOIN N B
   WHERE A.I < $tens AND A.I * $per + B.I + 1 <= $ROWS ORDER BY 2', 1);
INSERT INTO TAB_REPORTES_COL (Id_Reporte, Id_Banda, Id_Columna, Orden, Titulo, Alineacion, Pos_X, Pos_Y, Ancho, Alto,
  Formato, Total, Font_Nombre, Font_Tamanio, Font_Color, Font_Estilo, Flag_Visible)
  VALUES ('RPT_CARGA_$letter', 1, 1, 1, 'Marca', '', 5, 1, 40, 5, '@s10', 'N', '', 0, 0, 400, 1);
INSERT INTO TAB_REPORTES_COL (Id_Reporte, Id_Banda, Id_Columna, Orden, Titulo, Alineacion, Pos_X, Pos_Y, Ancho, Alto,
  Formato, Total, Font_Nombre, Font_Tamanio, Font_Color, Font_Estilo, Flag_Visible)
  VALUES ('RPT_CARGA_$letter', 1, 2, 2, 'Fila', 'D', 50, 1, 25, 5, '@n6', 'N', '', 0, 0, 400, 1);
SQL
  done
  echo "COMMIT;"
} > "$work/reports.sql"
isql-fb -q -bail -user "${ISC_USER:-SYSDBA}" "$db" -i "$work/reports.sql" || { echo "FALLO: no se pudieron crear los reportes"; exit 1; }

# One desk's print: its report to its target, without the preview, and the
# person's answer to the message that the file was saved.
print_scenario() {
  cat <<SCN
popup "$2"
call REPORTE:RPT@Fsb RPT_CARGA_$1
window "Reporte:Rpt"
check ?LOC:MostrarVistaPrevia 0
press "Imprimir"
answer "&Aceptar"
expect closed
wait
SCN
}

# The rows an output holds, as "FILA_x n" lines.
rows_of() {
  case "${1##*.}" in
  pdf) pdftotext -layout "$1" - ;;
  xml) sed 's#</COL1><COL2>#  #g' "$1" ;;
  *) cat "$1" ;;
  esac | grep -oE "FILA_[A-D] +[0-9,]+" | tr -s ' '
}

# The output file of a target.
file_of() {
  case "$1" in
  PDF) echo "$out/Reporte.pdf" ;;
  Texto) echo "$out/Reporte.txt" ;;
  HTML) echo "$out/Reporte.html" ;;
  XML) echo "$out/Reporte.xml" ;;
  esac
}

failed=0
start=$SECONDS
for round in $(seq 1 "$ROUNDS"); do
  # The targets go round the desks: report A to PDF and B to text, then the
  # other way, and so on.
  targets=()
  for d in $(seq 0 $((DESKS - 1))); do targets+=("${all_targets[$(((d + round - 1) % DESKS))]}"); done
  rm -f "$out"/Reporte.*
  pids=()
  for d in $(seq 1 "$DESKS"); do
    print_scenario "${letters[$((d - 1))]}" "${targets[$((d - 1))]}" > "$work/desk$d.scn"
    (cd "$work/desk$d" && exec "$HOST" --db "$db" --scenario "$work/desk$d.scn" > "$work/desk$d.log" 2>&1) &
    pids+=($!)
  done
  for d in $(seq 1 "$DESKS"); do
    status=0
    wait "${pids[$((d - 1))]}" || status=$?
    letter="${letters[$((d - 1))]}"
    file="$(file_of "${targets[$((d - 1))]}")"
    problem=""
    if [ "$status" -ne 0 ]; then problem="el escenario terminó con $status"
    elif [ ! -s "$file" ]; then problem="no está $(basename "$file")"
    else
      rows_of "$file" > "$work/rows"
      own="$(grep -c "^FILA_$letter " "$work/rows" || true)"
      distinct="$(grep "^FILA_$letter " "$work/rows" | sort -u | wc -l)"
      foreign="$(grep -vc "^FILA_$letter " "$work/rows" || true)"
      if [ "$own" != "$ROWS" ] || [ "$distinct" != "$ROWS" ] || [ "$foreign" != 0 ]; then
        problem="$(basename "$file") tiene $own filas de $letter ($distinct distintas) y $foreign de otros reportes"
      fi
    fi
    # Told of the saved file, and of nothing else.
    if [ -z "$problem" ]; then
      saved="$(grep -c '^mensaje .*El reporte se guardó en un archivo' "$work/desk$d.log" || true)"
      told="$(grep -c '^mensaje ' "$work/desk$d.log" || true)"
      if [ "$saved" != 1 ] || [ "$told" != 1 ]; then problem="$told mensajes, $saved de archivo guardado"; fi
    fi
    if [ -n "$problem" ]; then
      failed=1
      echo "== vuelta $round, puesto $d (reporte $letter a ${targets[$((d - 1))]}): $problem"
      grep '^mensaje ' "$work/desk$d.log" | head -5 || true
      tail -15 "$work/desk$d.log"
    fi
  done
  # Every run took its page folder with it.
  if compgen -G "$out/Paginas_Reporte_*" > /dev/null; then
    failed=1; echo "== vuelta $round: quedaron carpetas de páginas:"; ls -d "$out"/Paginas_Reporte_*
  fi
  echo "vuelta $round: $((SECONDS - start)) s"
done
[ "$failed" -eq 0 ] || { echo "FALLO: un reporte impreso a la vez que otro no salió entero"; exit 1; }
echo "$ROUNDS vueltas de $DESKS reportes de $ROWS filas a la vez, enteros"
