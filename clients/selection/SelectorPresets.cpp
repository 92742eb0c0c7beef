/*
 * Keeps a user's saved presets of one procedure in an in-memory queue, and reads or deletes their
 * rows in the database. fill rebuilds the queue, and positions then count from 1 into it. The
 * queue and the stored rows change separately: removeStored leaves the queue as it is, and
 * removeAt leaves the database as it is. A caller that drops a preset from both must take its
 * number with numberAt before removeAt, since later entries then move up.
 */
#include "clients/selection/SelectorPresets.h"

#include <algorithm>

#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/StatementRunner.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

using db::SqlValue;

// Column indexes into the queue; they must follow the order Nombre, Numero given in the
// constructor.
constexpr std::size_t kName = 0;
constexpr std::size_t kNumber = 1;

}  // namespace

SelectorPresets::SelectorPresets(std::string_view procedure)
    : procedure_(procedure), queue_({{"Nombre"}, {"Numero"}}) {}

void SelectorPresets::fill() {
  queue_.free();
  const data::StatementAnswer answer = data::StatementRunner::run(
      "SELECT Id_Usuario,Procedimiento,Id_Preset,Descripcion  FROM Seg_Usuarios_Var_Preset  WHERE Id_Usuario = ? AND "
      "Procedimiento = ?",
      true, {SqlValue::integer(data::Security.userId()), SqlValue::text(procedure_)});
  // The entries are gathered and sorted here first, because append can only add at the end of the
  // queue.
  std::vector<std::pair<std::string, runtime::Short>> entries;
  if (answer.ok)
    for (const std::vector<std::string>& row : answer.rows)
      if (row.size() >= 4)
        entries.emplace_back(row[3], static_cast<runtime::Short>(runtime::Value(row[2]).toLong()));
  // The sort below compares character codes, so "Zona" comes before "abono".
  entries.emplace_back(std::string(kDefaultName), 0);
  // The default entry begins with a blank, so it comes first. The sort is
  // stable: two presets of one name keep the order they were read in.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [name, number] : entries)
    append(std::move(name), number);
}

void SelectorPresets::append(std::string name, runtime::Short number) {
  queue_.clearBuffer();
  queue_.assign(kName, runtime::Value(std::move(name)));
  queue_.assign(kNumber, runtime::Value(static_cast<long long>(number)));
  queue_.add();
}

void SelectorPresets::removeAt(int position) {
  // The test for less than 1 comes before the cast, which would turn a negative position into a
  // huge unsigned number.
  if (position < 1 || static_cast<std::size_t>(position) > queue_.records())
    return;
  // remove acts on the record that get has just loaded, so it must not run when get fails.
  if (queue_.get(static_cast<std::size_t>(position)).ok())
    queue_.remove();
}

std::optional<runtime::Short> SelectorPresets::numberAt(int position) const {
  if (position < 1 || static_cast<std::size_t>(position) > queue_.records())
    return std::nullopt;
  return static_cast<runtime::Short>(queue_.cell(static_cast<std::size_t>(position), kNumber).toLong());
}

std::string SelectorPresets::description(runtime::Short number) const {
  const data::StatementAnswer answer = data::StatementRunner::run(
      "SELECT Descripcion FROM Seg_Usuarios_Var_Preset WHERE Id_Usuario = ? AND Procedimiento = ? AND Id_Preset = ?",
      true,
      {SqlValue::integer(data::Security.userId()), SqlValue::text(procedure_), SqlValue::integer(number)});
  // A refused read and a preset that does not exist both give an empty text, so the caller cannot
  // tell them apart.
  if (!answer.ok || answer.rows.empty() || answer.rows[0].empty())
    return {};
  return std::string(runtime::clip(answer.rows[0][0]));
}

std::string SelectorPresets::removeStored(runtime::Short number) const {
  constexpr const char* kNotRemoved = "No se pudo borrar la selección guardada.";
  if (data::TRANS_ABRIR() != 0)
    return data::traceEngineFailure(kNotRemoved, data::GLO.TRANSERROR.get());
  const db::SqlParams key = {SqlValue::integer(data::Security.userId()), SqlValue::text(procedure_),
                             SqlValue::integer(number)};
  data::StatementAnswer answer = data::StatementRunner::run(
      "DELETE Seg_Usuarios_Var  WHERE Id_Usuario = ? AND Procedimiento = ? AND Id_Preset = ?", false, key);
  // The preset's own row goes after its values, and only if they could be deleted; a refusal of
  // either statement rolls back both.
  if (answer.ok)
    answer = data::StatementRunner::run(
        "DELETE Seg_Usuarios_Var_Preset  WHERE Id_Usuario = ? AND Procedimiento = ? AND Id_Preset = ?", false, key);
  if (!answer.ok) {
    data::TRANS_CERRAR(1);
    return data::traceEngineFailure(kNotRemoved, answer.errorText);
  }
  if (data::TRANS_CERRAR(0) != 0)
    return data::traceEngineFailure(kNotRemoved, data::GLO.TRANSERROR.get());
  return {};
}

}  // namespace kantova::clients
