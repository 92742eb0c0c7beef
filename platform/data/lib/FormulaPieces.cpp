#include "platform/data/lib/FormulaPieces.h"

#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::data {

namespace {

const FormulaFunction kFunctions[] = {
    {"Sql( sentencia_sql )", "Ejecuta una sentencia sql."},
    {"Cant_Personas( fecha_en_formato_del_sistema )", "Cantidad de Clientes que Referencia + la Cantidad de Adherentes."},
    {"Cant_PersonasRef( fecha_en_formato_del_sistema )", "Cantidad de Clientes que Referencia."},
    {"Cant_Adherentes( fecha_en_formato_del_sistema )", "Cantidad de Adherentes del clientes + los adherentes de los clientes que referentes."},
    {"Si( expresion_lógica , valor_verdadero, valor_falso)", "Condición lógica."},
    {"LEN( campo_texto )", "Cantidad caracteres de un campo de tipo texto."},
    {"INRANGE( campo_o_valor_numerico, valor_minimo, valor_máximo )", "Devuelve verdadero si el campo se encuentar dentro de rango especificado."},
    {"CHOOSE( campo_o_valor_numérico , valor, valor [,valor...] ) o CHOOSE( condición [,valor,valor] )", "Retorna el valor elegido de la lista de los posibles valores."},
    {"CHR( valor_numerico )", "Retorna el carecter según valor ascii."},
    {"SQRT( campo_o_valor_numerico )", "Raiz cuadrada."},
    {"DEFORMAT( campo_o_valor_texto, mascara )", "Saca el formato de un texto."},
    {"FORMAT( campo_o_valor_texto, mascara )", "Formatea de un texto."},
    {"INLIST( campo_o_valor_texto, valores_texto_posibles [, valores_texto_posibles] [,...])", "Devuleve en que orden se encuentra el texto en la lista dada."},
    {"ROUND( campo_o_valor_numerico, orden )", "Redondea un valor."},
    {"CLIP( campo_texto )", "Saca los espacios de adelante y atras de un campo de tipo texto."},
    {"NUMERIC( campo_o_texto )", "Devuelve verdadero si el texto contiene un valor numérico."},
    {"VAL( caracter )", "Devuelve el valor ascii de caracter dado."},
    {"TODAY()", "Devuelve la fecha actual, el formato es la cantidad de dias desde 28/12/1800 hasta 31/12/9999."},
    {"DATE( mes, dia, año)", "Pasa la fecha a formato del sistema."},
    {"DAY( campo_o_fecha )", "Devuelve la el dia de la fecha dada."},
    {"MONTH( campo_o_fecha )", "Devuelve la el mes de la fecha dada."},
    {"YEAR( campo_o_fecha )", "Devuelve la el año de la fecha dada."},
    {"Edad( fecha_nacimiento_en_formato_del_sistema [, dia_base_en_formato_del_sistema ])", "Devuelve la edad (si no se pasa el dia base toma el dia actual)."},
    {"ABS( campo_o_valor_numérico )", "Valor absoluto."},
    {"INT( campo_o_valor_numérico )", "Parte entera de un valor numérico."},
    {"INSTRING( subtexto, campo_texto , [, paso] [,posición comienzo])", "Devuelve la posición de un \"subtexto\" de un campo de tipo texto."},
    {"SUB( campo_texto , posición_comienzo, longitud )", "Devuelve un \"subtexto\" de un campo de tipo texto."},
};

}  // namespace

std::span<const FormulaFunction> formulaFunctions() { return kFunctions; }

void fillPieceList(runtime::Queue& list, const std::vector<PieceRow>& rows, std::string_view failure,
                   std::string_view order) {
  list.free();
  for (const PieceRow& row : rows) {
    list.clearBuffer();
    list.assign(std::size_t{0}, runtime::Value(row.piece));
    list.assign(std::size_t{1}, runtime::Value(row.description));
    if (const runtime::QueueResult added = list.add(); !added.ok())
      runtime::message(std::string(failure) + added.message);
  }
  list.sort(order);
}

std::string chosenPiece(runtime::Window& window, std::string_view use, const runtime::Queue& list) {
  const int row = window.control(use).choice();
  if (row < 1 || static_cast<std::size_t>(row) > list.records()) return {};
  return list.cell(static_cast<std::size_t>(row), 0).toText();
}

void pastePieceAt(runtime::Window& window, std::string_view text, int caret, const std::string& piece) {
  runtime::setClipboard(piece);
  runtime::Control& control = window.control(text);
  control.setSelStart(caret);
  window.select(control.number());
  window.pressKey(runtime::keys::Ctrl | 'V');
}

}  // namespace kantova::data
