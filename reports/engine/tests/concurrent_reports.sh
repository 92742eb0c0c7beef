#!/usr/bin/env bash
# Two host processes of one user (one TEMP) print large reports on one
# database at the same moment, one to PDF and one to text, round after
# round: every output is whole (each of its rows once) and holds its own
# report's rows only, and a desk is told its file was saved only when it was.
#   concurrent_reports.sh HOST [ROUNDS] [ROWS]
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
ROUNDS="${2:-8}"
ROWS="${3:-4000}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
db="$work/reports.fdb"
temp="$work/temp"
out="$temp/QueltoSoft"
mkdir -p "$temp" "$work/desk1" "$work/desk2"
export TEMP="$temp"

# The database is made once, by a first process alone, with the demo data.
cat > "$work/make.scn" <<'SCN'
call CLIENTES:CAMBIAR@Fsb "3"
window "Clientes:Ficha"
press "Cancelar"
expect closed
wait
SCN
(cd "$work" && "$HOST" --db "$db" --scenario "$work/make.scn" > "$work/make.log" 2>&1) || {
  cat "$work/make.log"; echo "FALLO: no se pudo crear la base"; exit 1; }

# Two reports of one band each, "RPT_CARGA_A" and "RPT_CARGA_B": ROWS rows
# numbered from 1, each marked with its report's letter.
export FIREBIRD="${TMPDIR:-/tmp}/kantova-firebird-$(id -u)"
export FIREBIRD_LOCK=/tmp/kantova-firebird-lock
per=100
tens=$(((ROWS + per - 1) / per))
{
  for letter in A B; do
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

# The rows of report LETTER that an output holds, as "FILA_x n" lines.
rows_of() {
  if [ "${1##*.}" = pdf ]; then pdftotext -layout "$1" -; else cat "$1"; fi |
    grep -oE "FILA_[AB] +[0-9,]+" | tr -s ' '
}

# The output of a target, and the file's name the desk is told of.
file_of() { if [ "$1" = PDF ]; then echo "$out/Reporte.pdf"; else echo "$out/Reporte.txt"; fi; }

failed=0
start=$SECONDS
for round in $(seq 1 "$ROUNDS"); do
  # Report A goes to PDF and B to text, and the other way in the next round.
  if [ $((round % 2)) -eq 1 ]; then targets=(PDF Texto); else targets=(Texto PDF); fi
  letters=(A B)
  rm -f "$out/Reporte.pdf" "$out/Reporte.txt"
  pids=()
  for d in 1 2; do
    print_scenario "${letters[$((d - 1))]}" "${targets[$((d - 1))]}" > "$work/desk$d.scn"
    (cd "$work/desk$d" && exec "$HOST" --db "$db" --scenario "$work/desk$d.scn" > "$work/desk$d.log" 2>&1) &
    pids+=($!)
  done
  for d in 1 2; do
    status=0
    wait "${pids[$((d - 1))]}" || status=$?
    letter="${letters[$((d - 1))]}"
    other=B; [ "$letter" = B ] && other=A
    file="$(file_of "${targets[$((d - 1))]}")"
    problem=""
    if [ "$status" -ne 0 ]; then problem="el escenario terminó con $status"
    elif [ ! -s "$file" ]; then problem="no está $(basename "$file")"
    else
      rows_of "$file" > "$work/rows"
      own="$(grep -c "^FILA_$letter " "$work/rows" || true)"
      distinct="$(grep "^FILA_$letter " "$work/rows" | sort -u | wc -l)"
      foreign="$(grep -c "^FILA_$other " "$work/rows" || true)"
      if [ "$own" != "$ROWS" ] || [ "$distinct" != "$ROWS" ] || [ "$foreign" != 0 ]; then
        problem="$(basename "$file") tiene $own filas de $letter ($distinct distintas) y $foreign de $other"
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
echo "$ROUNDS vueltas de dos reportes de $ROWS filas a la vez, enteros"
