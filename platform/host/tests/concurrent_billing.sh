#!/usr/bin/env bash
# Several host processes bill the same contracts on one database at the same
# moment, round after round on a fresh copy of the demo database: each
# contract ends with exactly one voucher for the month, with each of its
# products once; exactly one desk bills it, and every other desk is told it
# was billed already and writes nothing.
#   concurrent_billing.sh HOST MODE ROUNDS PROCESSES
# MODE:
#   ventana        every desk bills contract 1 in memory ("Procesar" in
#                  "Facturar Contrato");
#   procedimiento  the same through the database's billing procedure
#                  (Fac_Lote_x_Store = 1), here one that writes a voucher
#                  row when the contract has none for the month;
#   contratos      every desk bills contracts 1, 41 and 3 one after the
#                  other, each desk starting with another one.
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that server (credentials from ISC_USER and ISC_PASSWORD); otherwise the
# processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
MODE="$2"
ROUNDS="${3:-10}"
PROCESSES="${4:-4}"


case "$MODE" in
ventana | procedimiento) contracts=(1) ;;
contratos) contracts=(1 41 3) ;;
*) echo "modo desconocido: $MODE"; exit 2 ;;
esac

# The demo database, made once by a host alone.
# shellcheck source=/dev/null
. "$(dirname "$0")/demo_database.sh"
desks_prepare "$HOST" facturar

if [ "$MODE" = "procedimiento" ]; then
  # The site's procedure: it looks for the contract's voucher of the month
  # and, finding none, writes one, a moment later (the work a real one does
  # in between).
  isql "$template_target" > "$work/proc.log" 2>&1 <<'SQL'
UPDATE XPARAMETROS SET ValorInteger = 1 WHERE IdParametro = 'Fac_Lote_x_Store';
CREATE TABLE PRUEBA_FACTURADOS (Id_Contrato INTEGER, Periodo VARCHAR(8), Puesto INTEGER);
COMMIT;
SET TERM ^;
CREATE OR ALTER PROCEDURE QPJ_Contrato_Facturar (ARGUMENTO VARCHAR(8191))
RETURNS (COL1 VARCHAR(10), COL2 VARCHAR(10), COL3 VARCHAR(10), COL4 VARCHAR(10), COL5 VARCHAR(500),
         COL6 VARCHAR(200))
AS
  DECLARE CONTRATO INTEGER;
  DECLARE PERIODO VARCHAR(8);
  DECLARE YA INTEGER;
  DECLARE I INTEGER = 0;
BEGIN
  COL2 = ''; COL3 = ''; COL4 = ''; COL5 = ''; COL6 = '';
  CONTRATO = CAST(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Id_Contrato') AS INTEGER);
  PERIODO = SUBSTRING(KANTOVA_JSON_VALOR(:ARGUMENTO, 'Fecha_QA') FROM 1 FOR 6);
  SELECT COUNT(*) FROM PRUEBA_FACTURADOS WHERE Id_Contrato = :CONTRATO AND Periodo = :PERIODO INTO :YA;
  IF (YA > 0) THEN
  BEGIN
    COL1 = '1'; COL6 = 'El contrato ' || CONTRATO || ' ya fue facturado en el período ' || PERIODO || '.';
  END
  ELSE
  BEGIN
    WHILE (I < 3000000) DO I = I + 1;
    INSERT INTO PRUEBA_FACTURADOS (Id_Contrato, Periodo, Puesto) VALUES (:CONTRATO, :PERIODO, CURRENT_CONNECTION);
    COL1 = '0'; COL5 = '1';
  END
  SUSPEND;
END^
SET TERM ;^
COMMIT;
SQL
  if grep -q "Statement failed\|SQLSTATE" "$work/proc.log"; then cat "$work/proc.log"; echo "FALLO: procedimiento"; exit 1; fi
fi

read -r base <<< "$(echo 'SET HEADING OFF; SELECT MAX(Id_Trans) FROM CBTES;' | isql "$template_target" | tr -s ' \n' ' ' | sed 's/^ //')"

# One desk billing one contract, as the person does it; the outcome is read
# from the transcript afterwards: the desk that bills is told nothing until
# "Resultado" (in memory) or "Proceso finalizado con éxito" (procedure), the
# others that the contract was billed already.
bill_scenario() {
  cat <<SCN
call CONTRATO:FACTURAR@FlUcUcsb $1 0 0
window "Contrato:Facturar"
press "Procesar"
SCN
  if [ "$MODE" = "procedimiento" ]; then
    printf 'expect message "Proceso finalizado con éxito"\nanswer "OK"\ntab "Resultado"\n'
  else
    printf 'tab "Resultado"\nexpect value ?Loc:Estado "Proceso Terminado"\n'
  fi
  printf 'press "&Salir"\nexpect closed\nwait\n'
}
for c in "${contracts[@]}"; do bill_scenario "$c" > "$work/bill$c.scn"; done

# What a desk that did not bill may be told, and nothing else; its
# scenario then stops at the first message it did not expect (status 1),
# never with a crash or a hang.
refused_only() {
  local unexpected
  unexpected="$(grep '^mensaje ' "$1" | grep -v \
    -e '"Producto ya facturado: [A-Z_]*  Transacción:[0-9]*"' \
    -e '"No hay items para facturar del  contrato: [0-9]*"' \
    -e '"Proceso Finalizado con Errores|El contrato [0-9]* ya fue facturado en el período [0-9]*\."' || true)"
  [ "$2" = 1 ] && [ -z "$unexpected" ] && grep -q '^mensaje ' "$1"
}

# A desk: its contracts one after the other, each in a process of its own
# (a refused billing ends that process's scenario).
run_desk() {
  local p="$1" i c status
  cd "$work/desk$p"
  for i in "${!contracts[@]}"; do
    c="${contracts[$(((i + p) % ${#contracts[@]}))]}"
    status=0
    timeout 120 "$HOST" --db "$target" --scenario "$work/bill$c.scn" > "$work/desk$p.$c.log" 2>&1 || status=$?
    echo "$status" > "$work/desk$p.$c.status"
  done
}

vouchers_sql() {
  case "$MODE" in
  procedimiento)
    echo "SELECT Id_Contrato, COUNT(*), 0 FROM PRUEBA_FACTURADOS GROUP BY Id_Contrato;" ;;
  *)
    # The contract's vouchers the round wrote (not voided), and their items
    # against the distinct products they bill.
    echo "SELECT C.Id_Contrato, COUNT(DISTINCT C.Id_Trans), COUNT(*) - COUNT(DISTINCT I.Id_Producto)
          FROM CBTES C JOIN CBTES_ITEMS I ON I.Id_Trans = C.Id_Trans
          WHERE C.Id_Trans > $base AND C.Id_Estado_Cbte <> 3 GROUP BY C.Id_Contrato;" ;;
  esac
}

failed=0
for round in $(seq 1 "$ROUNDS"); do
  desks_new_round
  pids=()
  for p in $(seq 1 "$PROCESSES"); do
    mkdir -p "$work/desk$p"
    run_desk "$p" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done

  problems=""
  for c in "${contracts[@]}"; do
    billed=0
    for p in $(seq 1 "$PROCESSES"); do
      log="$work/desk$p.$c.log"
      status="$(cat "$work/desk$p.$c.status")"
      if [ "$status" = 0 ] && ! grep -q '^mensaje "Error"\|Finalizado con Errores' "$log"; then
        billed=$((billed + 1))
      elif ! refused_only "$log" "$status"; then
        problems+=" puesto $p contrato $c (estado $status);"
        echo "== ronda $round, puesto $p, contrato $c"; grep -v '^  [0-9]' "$log" | tail -15
      fi
    done
    [ "$billed" = 1 ] || problems+=" contrato $c facturado por $billed puestos;"
  done
  counts="$(vouchers_sql | isql "$target" | grep -E '^ *[0-9]' | tr -s ' ' | sed 's/^ //')"
  for c in "${contracts[@]}"; do
    row="$(grep "^$c " <<< "$counts" || true)"
    read -r _ vouchers repeated <<< "${row:-$c 0 0}"
    [ "$vouchers" = 1 ] && [ "$repeated" = 0 ] ||
      problems+=" contrato $c: $vouchers comprobantes, $repeated items repetidos;"
  done
  if [ -n "$problems" ]; then
    failed=1
    echo "ronda $round: FALLO:$problems"
  else
    echo "ronda $round: cada contrato facturado una vez"
  fi
done
[ "$failed" = 0 ] || { echo "FALLO: un contrato se facturó más de una vez o un puesto no fue rechazado con claridad"; exit 1; }
