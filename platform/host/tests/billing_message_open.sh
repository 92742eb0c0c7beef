#!/usr/bin/env bash
# A desk whose billing run tells the person something keeps no other desk
# waiting while the message is on screen: the run's contract and client are
# let go before the message shows. Round after round on a fresh copy of the
# demo database, desk A bills Laura's (client 4) membership contract 41,
# whose fee was billed for the month already: it is told "Producto ya
# facturado: CUOTA_SOCIAL …" and stays on that message. Meanwhile desk B
# works on the same client, and must be done before A answers; A answers
# only once B is done (or once A's message waited its bound out: A then
# fails). A is then told "No hay items para facturar del  contrato: 41" and
# writes nothing.
#   billing_message_open.sh HOST MODE [ROUNDS]
# MODE:
#   factura  B bills Laura's gym contract 45 (another product): one voucher;
#   cliente  B saves Laura's client form with her birth date moved to April.
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that server (credentials from ISC_USER and ISC_PASSWORD); otherwise the
# processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
MODE="$2"
ROUNDS="${3:-2}"
case "$MODE" in
factura | cliente) ;;
*) echo "modo desconocido: $MODE"; exit 2 ;;
esac

# shellcheck source=/dev/null
. "$(dirname "$0")/demo_database.sh"
desks_prepare "$HOST" mensaje

# Laura's gym contract: her membership's data, the gym pass at its price.
desks_setup_sql <<'SQL'
INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, Id_Usuario_Alta,
                       Activo, Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Motivo_Est, Id_Tipo_Cbte, Id_Cond_Pago,
                       Id_Lista_Precio, Flag_Sistema, Fecha_Precio_Fijo_Hasta)
  SELECT 45, 'Gimnasio Laura', Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, Id_Usuario_Alta, Activo,
         Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Motivo_Est, Id_Tipo_Cbte, Id_Cond_Pago, Id_Lista_Precio, Flag_Sistema,
         Fecha_Precio_Fijo_Hasta
  FROM CONTRATOS WHERE Id_Contrato = 41;
INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, Precio_Formula,
                            Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable)
  VALUES (0, 45, 1, 'GIM-MES', 1, 8000, '', 0, 0, 1, '', 0);
COMMIT;
SQL

# Laura's fee is billed for the month before the rounds, by a desk alone.
desks_bill_scenario 41 > "$work/cuota.scn"
(cd "$work" && "$HOST" --db "$template_target" --scenario "$work/cuota.scn" > "$work/cuota.log" 2>&1) || {
  cat "$work/cuota.log"; echo "FALLO: no se pudo facturar la cuota del mes"; exit 1; }
sql_value() { isql "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
fee="$(echo 'SET HEADING OFF; SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 41;' | sql_value "$template_target")"
base="$(echo 'SET HEADING OFF; SELECT MAX(Id_Trans) FROM CBTES;' | sql_value "$template_target")"

cat > "$work/a.scn" <<SCN
call CONTRATO:FACTURAR@FlUcUcsb 41 0 0
window "Contrato:Facturar"
press "Procesar"
expect message "Producto ya facturado: CUOTA_SOCIAL  Transacción:$fee"
until file "$work/b.hecho"
answer "&Aceptar"
expect message "No hay items para facturar del  contrato: 41"
answer "&Aceptar"
expect closed
wait
SCN

case "$MODE" in
factura) desks_bill_scenario 45 > "$work/b.scn" ;;
cliente)
  cat > "$work/b.scn" <<'SCN'
call CLIENTES:CAMBIAR@Fsb "4"
window "Clientes:Ficha"
type ?CLI:FECHA_NAC_D "20/04/2010"
press "Aceptar"
expect closed
wait
SCN
  ;;
esac

# What B wrote, and what A wrote (nothing).
check_sql() {
  echo "SET HEADING OFF;
        SELECT 'B', COUNT(*) FROM CBTES WHERE Id_Trans > $base AND Id_Contrato = 45 AND Id_Estado_Cbte <> 3;
        SELECT 'A', COUNT(*) FROM CBTES WHERE Id_Trans > $base AND Id_Contrato = 41;
        SELECT 'NAC', EXTRACT(MONTH FROM Fecha_Nac) FROM CLIENTES WHERE Id_Cliente = 4;"
}

failed=0
for round in $(seq 1 "$ROUNDS"); do
  desks_new_round
  rm -f "$work/b.hecho" "$work"/desk[AB].*
  mkdir -p "$work/deskA" "$work/deskB"
  (
    cd "$work/deskA"
    status=0
    # Its message stays open while B works: its answer may wait as long as
    # the file it waits for, not the usual ten seconds.
    KANTOVA_ESPERA_RESPUESTA=60 timeout 120 "$HOST" --db "$target" --scenario "$work/a.scn" \
      > "$work/deskA.log" 2>&1 || status=$?
    echo "$status" > "$work/deskA.status"
  ) &
  desk_a=$!
  # B starts once A's message is on screen (30 seconds at most).
  for _ in $(seq 1 300); do
    if grep -q '^mensaje "Error": "Producto ya facturado' "$work/deskA.log" 2>/dev/null || [ -e "$work/deskA.status" ]; then
      break
    fi
    sleep 0.1
  done
  status_b=0
  (cd "$work/deskB" && timeout 90 "$HOST" --db "$target" --scenario "$work/b.scn" > "$work/deskB.log" 2>&1) ||
    status_b=$?
  : > "$work/b.hecho"
  wait "$desk_a"
  status_a="$(cat "$work/deskA.status")"

  problems=""
  if [ "$status_b" != 0 ]; then
    problems+=" el puesto B no terminó (estado $status_b);"
    echo "== ronda $round, puesto B"; grep -v '^  [0-9]' "$work/deskB.log" | tail -15
  fi
  if [ "$status_a" != 0 ]; then
    problems+=" el puesto B no terminó mientras A leía su mensaje (A: estado $status_a);"
    echo "== ronda $round, puesto A"; grep -v '^  [0-9]' "$work/deskA.log" | tail -15
  fi
  counts="$(check_sql | isql "$target" | grep -E '^ *[A-Z]+ +[0-9]+ *$' | tr -s ' ' | sed 's/^ //')"
  written_a="$(awk '$1 == "A" { print $2 }' <<< "$counts")"
  [ "${written_a:-x}" = 0 ] || problems+=" el puesto A escribió ${written_a:-?} cbtes.;"
  if [ "$MODE" = factura ]; then
    written_b="$(awk '$1 == "B" { print $2 }' <<< "$counts")"
    [ "${written_b:-x}" = 1 ] || problems+=" el puesto B escribió ${written_b:-?} cbtes.;"
  else
    born="$(awk '$1 == "NAC" { print $2 }' <<< "$counts")"
    [ "${born:-x}" = 4 ] || problems+=" la ficha del cliente no se guardó (mes de nacimiento ${born:-?});"
  fi
  if [ -n "$problems" ]; then
    failed=1
    echo "ronda $round: FALLO:$problems"
  else
    echo "ronda $round: B terminó mientras A leía su mensaje"
  fi
done
[ "$failed" = 0 ] || { echo "FALLO: un mensaje de la facturación hizo esperar a otro puesto"; exit 1; }
