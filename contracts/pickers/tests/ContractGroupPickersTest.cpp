#include <mutex>
#include <string>
#include <vector>

#include "contracts/pickers/Cont_Tipos_Grupos_ElegirFiltrado.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos_Elegir.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos_ElegirFiltrado.h"
#include "contracts/pickers/Contratos_Tipos_Grupos_Elegir.h"
#include "frame/services/DbgLog.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::contracts;

// A group code of more than 10 characters filters by its first 10; an empty
// one lists only subgroups without a group. Closed subgroups never show, and
// the first column shows the group's code.
TEST_F(PickerTest, TheFilteredSubgroupPickerKeepsTenCharactersOfItsGroup) {
  const struct {
    const char* group;
    Texts descriptions;
    Texts groups;
  } cases[] = {
      {"NATINVIERNO", {"Invierno Adultos"}, {"NATINVIERN"}},
      {"NAT", {"Adultos", "Niños"}, {"NAT", "NAT"}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    const std::string group = c.group;
    callWith(data::SelectRecord, [group] { Cont_Tipos_SubGrupos_ElegirFiltrado(group); });
    user_.waitWindow("Cont_Tipos_SubGrupos:ElegirFiltrado");
    EXPECT_EQ(column(2), c.descriptions);
    EXPECT_EQ(column(1), c.groups);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The groups of one type, its own active ones only; the chosen group's type
// is left in the type buffer.
TEST_F(PickerTest, TheFilteredGroupPickerListsOneTypesActiveGroups) {
  const struct {
    runtime::Short type;
    Texts descriptions;
  } cases[] = {
      {7, {"Natación", "Natación Invierno"}},
      {2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const runtime::Short type = c.type;
    callWith(data::SelectRecord, [type] { Cont_Tipos_Grupos_ElegirFiltrado(type); });
    user_.waitWindow("Cont_Tipos_Grupos:ElegirFiltrado");
    EXPECT_EQ(column(2), c.descriptions);
    if (c.descriptions.empty()) {
      user_.press("Salir");
      EXPECT_EQ(response(), data::RequestCancelled);
      continue;
    }
    user_.row(2);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("CONTG:ID_GRUPO_CONT"), "NATINVIERN");
    EXPECT_EQ(field("CONTIP:DESCRIPCION"), "Natación con Horario");
  }
}

// "Elegir Grupo" on the fourth tab opens the group picker; the tab then
// lists the subgroups of the group left in its buffer, and a choice leaves
// the subgroup's own code.
TEST_F(PickerTest, TheSubgroupPickerFollowsTheGroupChosenOnItsFourthTab) {
  callWith(data::SelectRecord, Cont_Tipos_SubGrupos_Elegir);
  user_.waitWindow("Cont_Tipos_SubGrupos:Elegir");
  user_.tab(4);
  user_.press("Elegir Grupo");
  user_.waitWindow("Contratos_Tipos_Grupos:Elegir");
  EXPECT_EQ(column(2), (Texts{"Gimnasio", "Musculación", "Natación", "Natación Invierno", "Socios"}));
  user_.row(3);
  user_.press("&Elegir");
  user_.waitWindow("Cont_Tipos_SubGrupos:Elegir");
  EXPECT_EQ(user_.value("?CONTG:DESCRIPCION"), "Natación");
  EXPECT_EQ(column(2), (Texts{"Adultos", "Niños"}));
  EXPECT_EQ(column(1), (Texts{"NAT", "NAT"}));
  user_.row(2);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CONTSG:ID_SUBGRUPO_CONT"), "NAT-NIN");
  EXPECT_EQ(field("CONTG:DESCRIPCION"), "Natación");
}

// The group picker opens on its first tab whatever was used last, and
// writes one "Elijo " line per new selection; the filtered picker reopens
// on its last tab.
TEST_F(PickerTest, TheGroupPickerOpensOnItsFirstTabAndTracesItsSelection) {
  std::mutex mutex;
  Texts lines;
  frame::DebugOutput previous = frame::setDebugOutput([&](std::string_view line) {
    std::lock_guard lock(mutex);
    const std::size_t at = line.find("Elijo ");
    if (at == std::string_view::npos) return;
    std::string text(line.substr(at));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    lines.push_back(std::move(text));
  });
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
  for (int opening = 0; opening < 2; ++opening) {
    callWith(data::SelectRecord, Contratos_Tipos_Grupos_Elegir);
    user_.waitWindow("Contratos_Tipos_Grupos:Elegir");
    EXPECT_LE(user_.current().find("?CURRENTTAB")->choice, 1) << "the first tab";
    user_.tab(3);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  callWith(data::SelectRecord, Contratos_Tipos_Grupos_Elegir);
  user_.waitWindow("Contratos_Tipos_Grupos:Elegir");
  {
    std::lock_guard lock(mutex);
    lines.clear();
  }
  user_.row(2);
  user_.row(3);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  frame::setDebugOutput(previous);
  std::lock_guard lock(mutex);
  EXPECT_EQ(lines, (Texts{"Elijo Musculación", "Elijo Natación"}));

  for (int opening = 0; opening < 2; ++opening) {
    callWith(data::SelectRecord, [] { Cont_Tipos_Grupos_ElegirFiltrado(7); });
    user_.waitWindow("Cont_Tipos_Grupos:ElegirFiltrado");
    const int tab = user_.current().find("?CURRENTTAB")->choice;
    if (opening == 0)
      EXPECT_LE(tab, 1) << "the first tab";
    else
      EXPECT_EQ(tab, 3);
    user_.tab(3);
    user_.press("Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
