#!/usr/bin/env bash
# Four host processes take the last place of a class at the same moment,
# round after round on a fresh copy of the demo database: the natatorium's
# Monday and Wednesday slots (1 and 2) keep to a capacity of 3 and hold two
# contracts each; four desks add a swimming contract in both slots, through
# the contract form, for clients 101, 102, 114 and 3. Exactly one desk saves;
# every other one is told "Cupo no disponible …" and writes nothing; each
# slot ends with three contracts.
#   concurrent_class_places.sh HOST ROUNDS
# With KANTOVA_TEST_SERVER ("127.0.0.1/3051") the database is reached through
# that server (credentials from ISC_USER and ISC_PASSWORD); otherwise the
# processes share the embedded engine.
set -euo pipefail
HOST="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
ROUNDS="${2:-3}"
clients=(101 102 114 3)


# shellcheck source=/dev/null
. "$(dirname "$0")/demo_database.sh"
desks_prepare "$HOST" cupo

desks_setup_sql <<'SQL'
UPDATE PROD_FAMILIAS_HORARIOS SET Cupo = 3 WHERE Id_Prod_Familia_Horario IN (1, 2);
COMMIT;
SQL

# A swimming contract in the pool (room 5), on Monday's and Wednesday's
# slots, chosen in the slot picker, as the person does it.
for c in "${clients[@]}"; do
  cat > "$work/alta$c.scn" <<SCN
call CONTRATOS:CLI@Fl $c
window "Contratos:Cli"
press "&Agregar"
window "Ficha del Contrato"
type ?CONT:Id_Tipo_Con "7"
tab "3) Producto"
type ?LOC:Id_Producto "NAT-CLA"
type ?Loc:Id_Prod_Familia_Sala "5"
press "Selección Horarios"
window "Prod_Familias_Horarios:ElegirConTag"
row 1
press "&Marcar"
row 2
press "&Marcar"
press "&Continuar"
window "Ficha del Contrato"
press "Aceptar"
expect window "Contratos del Cliente"
press "Salir"
expect closed
wait
SCN
done

# A desk that did not save was told the class is full and nothing else;
# its scenario stops at that message (status 1).
refused_only() {
  local unexpected
  unexpected="$(grep '^mensaje ' "$1" | grep -v -e '"Cupo no disponible para Natatorio sala 5 horario ' \
    -e '"Verifique el cupo disponible para la actividad seleccionada"' || true)"
  [ "$2" = 1 ] && [ -z "$unexpected" ] && grep -q '^mensaje .*"Cupo no disponible para' "$1"
}

failed=0
for round in $(seq 1 "$ROUNDS"); do
  desks_new_round
  desks=()
  for c in "${clients[@]}"; do desks+=("$c=$work/alta$c.scn"); done
  desks_play_at_once "$HOST" "${desks[@]}"

  problems=""
  saved=0
  for c in "${clients[@]}"; do
    status="$(cat "$work/desk$c.status")"
    if [ "$status" = 0 ]; then
      saved=$((saved + 1))
    elif ! refused_only "$work/desk$c.log" "$status"; then
      problems+=" cliente $c (estado $status);"
      echo "== ronda $round, cliente $c"; grep -v '^  [0-9]' "$work/desk$c.log" | tail -15
    fi
  done
  [ "$saved" = 1 ] || problems+=" guardaron $saved puestos;"
  counts="$(echo "SELECT H.Id_Prod_Familia_Horario, COUNT(DISTINCT H.Id_Contrato) FROM CONTRATOS_PROD_HORARIOS H
                 JOIN CONTRATOS C ON C.Id_Contrato = H.Id_Contrato
                 WHERE C.Activo = 1 AND H.Id_Prod_Familia_Horario IN (1, 2) GROUP BY 1;" |
            isql "$target" | grep -E '^ *[0-9]' | tr -s ' ' | sed 's/^ //')"
  for slot in 1 2; do
    n="$(awk -v s="$slot" '$1 == s { print $2 }' <<< "$counts")"
    [ "${n:-0}" = 3 ] || problems+=" el horario $slot quedó con ${n:-0} contratos;"
  done
  if [ -n "$problems" ]; then
    failed=1
    echo "ronda $round: FALLO:$problems"
  else
    echo "ronda $round: una sola plaza tomada"
  fi
done
[ "$failed" = 0 ] || { echo "FALLO: la clase quedó por encima de su cupo o un puesto no fue rechazado con claridad"; exit 1; }
