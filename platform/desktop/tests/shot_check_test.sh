#!/usr/bin/env bash
# shot-check over pictures made here: a sound set passes; a button that reads
# as its icon's name, a picture of the wrong size and a window without a
# picture each fail it.
set -u
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A 2x2 picture of several colours.
picture=iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEklEQVR4nGP4zwAE/0Ho////AB/uBftt3M6tAAAAAElFTkSuQmCC

# case NAME EXPECTED BUTTONS INDEX: lays out a folder and runs the check.
case_() {
  local name=$1 expected=$2 buttons=$3 index=$4
  local dir="$work/$name"
  mkdir -p "$dir/png"
  echo "$picture" | base64 -d >"$dir/png/2-Navbarra_Erp.png"
  printf 'ventana "Navegación" (NavBarra:Erp) hilo 2\n' >"$dir/transcript.txt"
  printf '%b' "$index" >"$dir/png/index.tsv"
  [ -n "$buttons" ] && printf '%b' "$buttons" >"$dir/png/buttons.tsv"
  "$check" "$dir/transcript.txt" "$dir/png" >"$dir/out.txt" 2>&1
  local got=$?
  if [ "$got" != "$expected" ]; then
    echo "FALLA $name: shot-check terminó con $got, se esperaba $expected"
    cat "$dir/out.txt"
    failed=1
  else
    echo "bien $name"
  fi
}

sound='2-Navbarra_Erp.png\tNavBarra:Erp\t2\t2\n'
# Buttons: picture, control, what it shows, its described caption, its icon.
case_ sound 0 '2-Navbarra_Erp.png\t?IZQUIERDA\t\t\tBarraHerr-MoverIzquierda.ico\n2-Navbarra_Erp.png\t?CLOSE\t&Cancelar\t&Cancelar\tCancelar.ico\n2-Navbarra_Erp.png\t?OK\t&Aceptar\t&Aceptar\t\n' "$sound"
case_ no_buttons 0 '' "$sound"
case_ icon_base_name 1 '2-Navbarra_Erp.png\t?IZQUIERDA\tBarraHerr-MoverIzquierda\t\tBarraHerr-MoverIzquierda.ico\n' "$sound"
case_ icon_other_case 1 '2-Navbarra_Erp.png\t?LOOKUP\tLookUp\t\tlookup.ico\n' "$sound"
case_ icon_file_name 1 '2-Navbarra_Erp.png\t?X\tagenda.ico\t\t\n' "$sound"
case_ wrong_size 1 '' '2-Navbarra_Erp.png\tNavBarra:Erp\t3\t2\n'
case_ no_picture 1 '' ''

if [ "$failed" = 0 ]; then echo "7 passed, 0 failed"; else echo "shot-check: algún caso falló"; fi
exit $failed
