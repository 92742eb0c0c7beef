#!/usr/bin/env bash
# Two host processes bill two contracts of one client at the same moment,
# round after round on a fresh copy of the demo database. What billing asks
# before it writes belongs to the client, not to the contract: whether a
# monthly product was billed to the client already, and which of the
# client's vouchers are unpaid (to be voided and billed again).
#   concurrent_client_billing.sh HOST MODE ROUNDS
# MODE:
#   cuota    Laura (client 4) holds the membership fee twice, in contracts 41
#            and 44 (no search for unpaid vouchers): the fee is billed to her
#            once for the month; the other desk is told "Producto ya
#            facturado" and writes nothing;
#   impagos  the same with contract 43 and the search for unpaid vouchers on:
#            her unpaid voucher 31 is voided once and its items are billed
#            again on one new voucher only.
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that server (credentials from ISC_USER and ISC_PASSWORD); otherwise the
# processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
MODE="$2"
ROUNDS="${3:-3}"


case "$MODE" in
cuota) second=44; unpaid=0 ;;
impagos) second=43; unpaid=2 ;;
*) echo "modo desconocido: $MODE"; exit 2 ;;
esac
contracts=(41 "$second")

# shellcheck source=/dev/null
. "$(dirname "$0")/demo_database.sh"
desks_prepare "$HOST" cliente

# Laura's second membership contract, as her first one is, billed with the
# same voucher type as her unpaid voucher 31.
desks_setup_sql <<SQL
UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = $unpaid WHERE Id_Tipo_Con = 1;
INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, Id_Usuario_Alta,
                       Activo, Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Motivo_Est, Id_Tipo_Cbte, Id_Cond_Pago,
                       Id_Lista_Precio, Flag_Sistema, Fecha_Precio_Fijo_Hasta)
  SELECT $second, 'Cuota Social Laura (2)', Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, Id_Usuario_Alta, Activo,
         Porc_Bonif, Imp_Bonif, Id_Tiempo, Id_Motivo_Est, Id_Tipo_Cbte, Id_Cond_Pago, Id_Lista_Precio, Flag_Sistema,
         Fecha_Precio_Fijo_Hasta
  FROM CONTRATOS WHERE Id_Contrato = 41;
INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, Precio_Formula,
                            Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable)
  SELECT Id_Prod_Familia_Sala, $second, Item, Id_Producto, Cantidad, Precio, Precio_Formula, Cant_Cuotas, Cant_Includ,
         Flag_Facturable, Observa_Fact, Flag_No_Bonificable
  FROM CONTRATOS_PROD WHERE Id_Contrato = 41;
COMMIT;
SQL

read -r base <<< "$(echo 'SET HEADING OFF; SELECT MAX(Id_Trans) FROM CBTES;' | isql "$template_target" | tr -s ' \n' ' ' | sed 's/^ //')"

for c in "${contracts[@]}"; do
  cat > "$work/bill$c.scn" <<SCN
call CONTRATO:FACTURAR@FlUcUcsb $c 0 0
window "Contrato:Facturar"
press "Procesar"
tab "Resultado"
expect value ?Loc:Estado "Proceso Terminado"
press "&Salir"
expect closed
wait
SCN
done

# The desk that did not bill may be told only that the fee was billed
# already; its scenario then stops at that message (status 1).
refused_only() {
  local unexpected
  unexpected="$(grep '^mensaje ' "$1" | grep -v \
    -e '"Producto ya facturado: CUOTA_SOCIAL  Transacción:[0-9]*"' \
    -e '"No hay items para facturar del  contrato: [0-9]*"' || true)"
  [ "$2" = 1 ] && [ -z "$unexpected" ] && grep -q 'Producto ya facturado: CUOTA_SOCIAL' "$1"
}

# Per product, how many of the round's vouchers (not voided) bill it to
# Laura; and the state of her voucher 31.
billed_sql() {
  echo "SELECT I.Id_Producto, COUNT(*) FROM CBTES C JOIN CBTES_ITEMS I ON I.Id_Trans = C.Id_Trans
        WHERE C.Id_Trans > $base AND C.Id_Cliente = 4 AND C.Id_Estado_Cbte <> 3 GROUP BY I.Id_Producto;
        SELECT 'ESTADO31', Id_Estado_Cbte FROM CBTES WHERE Id_Trans = 31;"
}

failed=0
for round in $(seq 1 "$ROUNDS"); do
  desks_new_round
  desks_play_at_once "$HOST" "1=$work/bill${contracts[0]}.scn" "2=$work/bill${contracts[1]}.scn"

  problems=""
  billed=0
  for p in 1 2; do
    status="$(cat "$work/desk$p.status")"
    if [ "$status" = 0 ] && ! grep -q '^mensaje "Error"\|Finalizado con Errores' "$work/desk$p.log"; then
      billed=$((billed + 1))
    elif ! refused_only "$work/desk$p.log" "$status"; then
      problems+=" puesto $p (contrato ${contracts[$((p - 1))]}, estado $status);"
      echo "== ronda $round, puesto $p"; grep -v '^  [0-9]' "$work/desk$p.log" | tail -15
    fi
  done
  [ "$billed" = 1 ] || problems+=" facturaron $billed puestos;"
  counts="$(billed_sql | isql "$target" | grep -E '^ *[A-Z_0-9-]+ +[0-9]+ *$' | tr -s ' ' | sed 's/^ //')"
  fee="$(awk '$1 == "CUOTA_SOCIAL" { print $2 }' <<< "$counts")"
  [ "${fee:-0}" = 1 ] || problems+=" la cuota social se facturó ${fee:-0} veces;"
  if [ "$MODE" = "impagos" ]; then
    state="$(awk '$1 == "ESTADO31" { print $2 }' <<< "$counts")"
    [ "$state" = 3 ] || problems+=" el cbte. 31 quedó en estado $state;"
    for product in GIMNASIO TOALLA; do
      n="$(awk -v p="$product" '$1 == p { print $2 }' <<< "$counts")"
      [ "${n:-0}" = 1 ] || problems+=" $product del cbte. 31 se facturó de nuevo ${n:-0} veces;"
    done
  fi
  if [ -n "$problems" ]; then
    failed=1
    echo "ronda $round: FALLO:$problems"
  else
    echo "ronda $round: facturado una vez para el cliente"
  fi
done
[ "$failed" = 0 ] || { echo "FALLO: dos contratos de un cliente facturaron lo mismo"; exit 1; }
