#include <string>
#include <vector>

#include "contracts/pickers/ContractPickerExports.h"
#include "contracts/pickers/Cont_Tipos_Grupos_ElegirFiltrado.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos2_Elegir.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos_Elegir.h"
#include "contracts/pickers/Cont_Tipos_SubGrupos_ElegirFiltrado.h"
#include "contracts/pickers/Contratos_Tipos_Elegir.h"
#include "contracts/pickers/Contratos_Tipos_ElegirConTag.h"
#include "contracts/pickers/Contratos_Tipos_Grupos_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::contracts;

struct Particulars {
  const PickerDescription* description;
  const char* exportName;
  const char* caption;
  Texts tabs;
  const char* closeText;
  bool keepChoose;
  bool rememberTab;
};

const Particulars kMembers[] = {
    {&kContratosTiposElegir, "CONTRATOS_TIPOS:ELEGIR@F", "Elegir un Tipo de Contrato",
     {"&1) Por Descripción", "&2) (*)", "&3) Por Código", "&4) Inactivos"}, "&Cancelar", true, true},
    {&kContratosTiposElegirConTag, "CONTRATOS_TIPOS:ELEGIRCONTAG@F", "Elegir un Tipo de Contrato",
     {"Por Descripción", "(*)", "Por Código"}, "&Cancelar", true, true},
    {&kContratosTiposGruposElegir, "CONTRATOS_TIPOS_GRUPOS:ELEGIR@F", "Grupos de Tipos de Contratos",
     {"&1) Por Descripción ", "&2) (*)", "&3) Por Código"}, "&Cancelar", true, false},
    {&kContTiposGruposElegirFiltrado, "CONT_TIPOS_GRUPOS:ELEGIRFILTRADO@Fs", "Elegir un Grupo",
     {"Por Descripción", "(+)", "Por Código"}, "Salir", false, true},
    {&kContTiposSubGruposElegir, "CONT_TIPOS_SUBGRUPOS:ELEGIR@F", "Elegir un SubGrupo",
     {"&1) Por Descripción", "&2) (*)", "&3) Por Código", "&4) Por Grupo"}, "Cancelar", false, true},
    {&kContTiposSubGruposElegirFiltrado, "CONT_TIPOS_SUBGRUPOS:ELEGIRFILTRADO@Fsb", "Contratos SubGrupos Elegir",
     {"Por Descripción", "(+)", "Por Código"}, "Cancelar", false, true},
    {&kContTiposSubGrupos2Elegir, "CONT_TIPOS_SUBGRUPOS2:ELEGIR@F", "Elegir un SubGrupo",
     {"&1) Por Descripción", "&2) (*)", "&3) Por Código"}, "Cancelar", false, true},
};

const runtime::ControlDescription* control(const std::vector<runtime::ControlDescription>& controls, int& number,
                                           int wanted) {
  for (const runtime::ControlDescription& c : controls) {
    if (++number == wanted) return &c;
    if (const runtime::ControlDescription* found = control(c.children, number, wanted)) return found;
  }
  return nullptr;
}

const runtime::ControlDescription* control(const PickerDescription& d, int wanted) {
  int number = 0;
  return control(d.frame.window->controls, number, wanted);
}

// Every description names real fields, keys and controls; each window
// shows the caption, tabs and buttons its callers expect, under its export.
TEST_F(PickerTest, EveryContractPickerConformsAndShowsWhatItsCallersExpect) {
  runtime::ExportTable table;
  registerContractPickerExports(table);
  for (const Particulars& m : kMembers) {
    SCOPED_TRACE(m.exportName);
    expectConforming(*m.description);
    EXPECT_NE(table.find(m.exportName), nullptr);
    const PickerDescription& d = *m.description;
    EXPECT_EQ(d.frame.window->caption, m.caption);
    const runtime::ControlDescription* sheet = control(d, d.frame.sortSheet);
    ASSERT_NE(sheet, nullptr);
    Texts tabs;
    for (const runtime::ControlDescription& tab : sheet->children) tabs.push_back(tab.text);
    EXPECT_EQ(tabs, m.tabs);
    const runtime::ControlDescription* close = control(d, d.frame.closeControl);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text, m.closeText);
    const runtime::ControlDescription* choose = control(d, d.frame.selectControl);
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->text, "&Elegir");
    EXPECT_EQ(d.keepChoose, m.keepChoose);
    EXPECT_EQ(d.rememberTab, m.rememberTab);
  }
}

// The tag picker's six buttons, with the blanks and tips its users know.
TEST_F(PickerTest, TheContractTypeTagButtons) {
  Texts texts, tips;
  for (int number = 2; number <= 7; ++number) {
    const runtime::ControlDescription* button = control(kContratosTiposElegirConTag, number);
    ASSERT_NE(button, nullptr);
    texts.push_back(button->text);
    tips.push_back(button->tip);
  }
  EXPECT_EQ(texts, (Texts{"&Marcar", "&Desmarcar", "&Invertir", "Marcar  &Todos", "D&esmarcar Todos",
                          "I&nvertir Todos"}));
  EXPECT_EQ(tips, (Texts{"Tag this item", "Untag this item", "Flip the tag on this item", "Tag all items",
                         "Untag all items", "Flip the tags on all items"}));
}

}  // namespace
}  // namespace kantova::pickers::testing
