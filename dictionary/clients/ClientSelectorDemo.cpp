#include "dictionary/clients/ClientSelectorDemo.h"

#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"

namespace kantova::clients {

namespace {

using db::SqlValue;

constexpr int kDemoUser = -1;
constexpr const char* kSelector = "Clientes:Seleccionador";
constexpr int kPreset = 1;

struct Grouping {
  int contract;
  const char* group;
  const char* subgroup;
};

// Memberships in the members' group, one of them a life member, and the
// swimming course in its adults' subgroup.
constexpr Grouping kGroupings[] = {
    {4101, "SOC", ""}, {4102, "SOC", "SOC-VIT"}, {4105, "SOC", ""}, {4103, "NAT", "NAT-ADU"}};

// The preset: the active clients with an e-mail; the selector reads every
// key it lacks as empty.
constexpr std::pair<const char*, const char*> kPresetValues[] = {
    {"Loc:Tipo", "C"}, {"Loc:Marcar_Act", "1"}, {"Loc:Activos", "A"}, {"Loc:Email", "1"}};

}  // namespace

void loadClientSelectorDemoData(db::Connection& connection) {
  for (const Grouping& g : kGroupings)
    connection.execute("UPDATE CONTRATOS SET Id_Grupo_Cont = ?, Id_SubGrupo_Cont = ? WHERE Id_Contrato = ?",
                       {SqlValue::text(g.group), SqlValue::text(g.subgroup), SqlValue::integer(g.contract)});
  const db::SqlCell stored = connection.queryValue(
      "SELECT COUNT(*) FROM SEG_USUARIOS_VAR_PRESET WHERE Id_Usuario = ? AND Procedimiento = ? AND Id_Preset = ?",
      {SqlValue::integer(kDemoUser), SqlValue::text(kSelector), SqlValue::integer(kPreset)});
  if (stored && *stored != "0")
    return;
  connection.execute(
      "INSERT INTO SEG_USUARIOS_VAR_PRESET (Id_Usuario, Procedimiento, Id_Preset, Descripcion) VALUES (?, ?, ?, ?)",
      {SqlValue::integer(kDemoUser), SqlValue::text(kSelector), SqlValue::integer(kPreset),
       SqlValue::text("Activos con e-mail")});
  for (const auto& [key, value] : kPresetValues)
    connection.execute(
        "INSERT INTO SEG_USUARIOS_VAR (Id_Usuario, Procedimiento, Id_Preset, Nombre_Var, Valor) VALUES (?, ?, ?, ?, ?)",
        {SqlValue::integer(kDemoUser), SqlValue::text(kSelector), SqlValue::integer(kPreset), SqlValue::text(key),
         SqlValue::text(value)});
}

}  // namespace kantova::clients
