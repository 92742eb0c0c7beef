/*
 * Saves and restores the state of a client selector as one stored text per key of a fixed table,
 * separately for each procedure and preset number. Both directions walk that table: loading
 * fetches the text of a key, converts it by the key's kind and sets the variable, while storing
 * turns the variables back into text and inserts them inside a single transaction. The table is
 * constant, so a key added to it takes part in loading and storing alike.
 */
#include "clients/selection/SelectorSettings.h"

#include <array>

#include "clients/selection/SelectorValues.h"
#include "frame/services/SavedValues.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/StatementRunner.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Text.h"

namespace kantova::clients {

namespace {

// Picks the conversion between stored text and variable. Number and Date share one path, since a
// date is held as its day number; only Text is handled apart.
enum class Kind { Text, Number, Date };

struct Setting {
  // Stored in this mixed case; SelectorValues turns it to upper case when it looks the variable
  // up.
  std::string_view key;
  Kind kind;
  // A Text row must give a width: with the default 0, fromText would keep no characters. The other
  // kinds ignore it.
  std::size_t width = 0;  // characters a text keeps
};

// The keys, in the order they are read and written. The window's variable of
// a key is the key in upper case.
constexpr std::array<Setting, 64> kSettings{{
    {"Loc:Tipo", Kind::Text, 1},
    {"Loc:Cob_Desde", Kind::Text, 10},
    {"Loc:Cob_Hasta", Kind::Text, 10},
    {"Loc:Id_Centro_Costo", Kind::Text, 10},
    {"Loc:Edad_Desde", Kind::Number},
    {"Loc:Edad_Hasta", Kind::Number},
    {"Loc:Cp", Kind::Text, 10},
    {"Loc:Activos", Kind::Text, 1},
    {"Loc:Mes_Cumple", Kind::Number},
    {"Loc:Filtrar_Fecha_Tipo", Kind::Text, 1},
    {"Loc:FechaDesde", Kind::Date},
    {"Loc:FechaHasta", Kind::Date},
    {"Loc:Id_Tarjeta", Kind::Text, 10},
    {"Loc:Id_Tipo_Cli", Kind::Number},
    {"Loc:Sexo", Kind::Text, 3},
    {"Loc:Id_Zona", Kind::Text, 5},
    {"Loc:Email", Kind::Number},
    {"Loc:Tel_Mov_Verificado", Kind::Number},
    {"Loc:Telefono", Kind::Number},
    {"Loc:Sms", Kind::Number},
    {"Loc:Mail", Kind::Number},
    {"Loc:ConContrato", Kind::Number},
    {"Loc:Id_Tipo_Contrato", Kind::Number},
    {"Loc:Grupo", Kind::Text, 20},
    {"Loc:SubGrupo", Kind::Text, 20},
    {"Loc:Id_TarContrato", Kind::Text, 10},
    {"Loc:Marcar_Tipo_Contrato", Kind::Number},
    {"Loc:PorGrupo", Kind::Number},
    {"Loc:PorSubGrupo", Kind::Number},
    {"Loc:FiltrarPorTarContrato", Kind::Number},
    {"Loc:ContratosAVencer", Kind::Number},
    {"Loc:ContratosVencidos", Kind::Number},
    {"Cont:Fecha_Desde_D", Kind::Date},
    {"Cont:Fecha_Hasta_D", Kind::Date},
    {"Loc:FiltrarVenc", Kind::Number},
    {"Loc:Id_Tipo_Venc", Kind::Text, 10},
    {"Loc:FechaVenDesde", Kind::Date},
    {"Loc:FechaVencHasta", Kind::Date},
    {"Loc:PorFormulario", Kind::Number},
    {"Loc:Formulario", Kind::Text, 20},
    {"Loc:FiltrarProd", Kind::Number},
    {"Loc:MesesDeudaDesde", Kind::Number},
    {"Loc:MesesDeudaHasta", Kind::Number},
    {"Loc:Mes", Kind::Date},
    {"Loc:FiltrarMesesDeuda", Kind::Number},
    {"Loc:Marcar_Cob_Desde", Kind::Number},
    {"Loc:Marcar_Cob_Hasta", Kind::Number},
    {"Loc:Marcar_Cc", Kind::Number},
    {"Loc:Marcar_Edad", Kind::Number},
    {"Loc:Marcar_Cp", Kind::Number},
    {"Loc:Marcar_Act", Kind::Number},
    {"Loc:Marcar_Cumple", Kind::Number},
    {"Loc:Filtrar_Fecha", Kind::Number},
    {"Loc:Filtrar_Tarjeta", Kind::Number},
    {"Loc:Filtrar_Tipo", Kind::Number},
    {"Loc:FiltrarSexo", Kind::Number},
    {"Loc:FiltrarZona", Kind::Number},
    {"Loc:ContratosActivos", Kind::Number},
    {"Loc:FechaAltaContrato", Kind::Number},
    {"Loc:FiltrarCentroCosto", Kind::Number},
    {"Loc:FiltroUltCuota", Kind::Number},
    {"Loc:FecCuotaDesde", Kind::Date},
    {"Loc:FecCuotaHasta", Kind::Date},
    {"Loc:FilUltCuotaVacia", Kind::Number},
}};

runtime::Value fromText(const Setting& setting, std::string_view stored) {
  const std::string_view text = runtime::clip(stored);
  // Trailing blanks go before the cut, so at width 3 "ABCD  " becomes "ABC" and "F  " becomes "F".
  if (setting.kind == Kind::Text)
    return runtime::Value(std::string(text.substr(0, setting.width)));
  const runtime::Value number{std::string(text)};
  // The variable receives a number, not the stored text: "18" gives 18, and a text that is not
  // numeric gives 0.
  return runtime::Value(number.isNumeric() ? static_cast<long long>(number.toInt64()) : 0LL);
}

// Applies no width, so an overlong text is stored whole and is cut when it is next loaded. A
// variable never set gives an empty text or "0", and so still gets its row.
std::string toText(const Setting& setting, const SelectorValues& values) {
  if (setting.kind == Kind::Text)
    return values.text(setting.key);
  return std::to_string(values.number(setting.key));
}

}  // namespace

// Overwrites the variable of each key in the table whatever it held before; other variables in the
// values stay as they are.
void SelectorSettings::load(std::string_view procedure, runtime::Short preset, SelectorValues& values) {
  for (const Setting& setting : kSettings)
    values.set(setting.key, fromText(setting, frame::UserVar_Get(procedure, setting.key, 1, preset)));
}

std::string SelectorSettings::store(std::string_view procedure, runtime::Short preset, const SelectorValues& values) {
  constexpr const char* kNotStored = "No se pudieron guardar los valores del seleccionador.";
  // A refusal here returns before any statement has run, so there is nothing to undo.
  if (data::TRANS_ABRIR() != 0)
    return data::traceEngineFailure(kNotStored, data::GLO.TRANSERROR.get());
  const db::SqlValue user = db::SqlValue::integer(data::Security.userId());
  const db::SqlValue name = db::SqlValue::text(std::string(procedure));
  const db::SqlValue number = db::SqlValue::integer(preset);
  // The old rows must go first, because the loop below only inserts and would otherwise leave them
  // beside the new ones.
  data::StatementAnswer answer = data::StatementRunner::run(
      "DELETE FROM Seg_Usuarios_Var WHERE Id_Usuario = ? AND Procedimiento = ? AND Id_Preset = ?", false,
      {user, name, number});
  // The condition tests the last answer, so a failed DELETE skips the inserts altogether and a
  // failed INSERT ends the loop with its error still in the answer.
  for (std::size_t i = 0; answer.ok && i < kSettings.size(); ++i)
    answer = data::StatementRunner::run(
        "INSERT INTO Seg_Usuarios_Var (Id_Usuario, Procedimiento, Id_Preset, Nombre_Var, Valor) VALUES (?, ?, ?, ?, ?)",
        false, {user, name, number, db::SqlValue::text(std::string(kSettings[i].key)),
                db::SqlValue::text(toText(kSettings[i], values))});
  if (!answer.ok) {
    // Closing with 1 gives up the DELETE and the inserts already made, which keeps the preset as
    // it was before the call.
    data::TRANS_CERRAR(1);
    return data::traceEngineFailure(kNotStored, answer.errorText);
  }
  // The closing itself can be refused, so success is reported only after it. No statement answer
  // describes that failure, hence the text from the global.
  if (data::TRANS_CERRAR(0) != 0)
    return data::traceEngineFailure(kNotStored, data::GLO.TRANSERROR.get());
  return {};
}

std::size_t SelectorSettings::count() { return kSettings.size(); }

}  // namespace kantova::clients
