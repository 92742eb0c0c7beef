/*
 * Checks the descriptions of seven contract pickers against a table of expected captions, tabs,
 * buttons, list formats and column fields. The descriptions name their controls by number, so the
 * two control() helpers turn a number into the control by walking the window's tree in the same
 * order. One test loops over the table and also looks up each export name; the other checks the
 * texts and tips of the tag picker's buttons.
 */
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
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::contracts;

// What one picker must show. The texts are compared exactly, so accents, "&" marks and trailing
// blanks such as the one in "&1) Por Descripción " count.
struct Particulars {
  // Refers to the Lazy object, whose address is known at start-up; the test dereferences it only
  // when it runs.
  runtime::LazyRef<PickerDescription> description;
  const char* exportName;
  const char* caption;
  Texts tabs;
  const char* closeText;
  bool keepChoose;
  // True when the picker reopens on the tab used last, false when it opens on its first tab.
  bool rememberTab;
  /// The list's format: every column's width, alignment, header and picture,
  /// and the width of each column group.
  const char* format;
  /// The record field each column shows, in column order.
  Texts columns;
};

// A field is listed once for each column that shows it, so CONTSG:ID_GRUPO_CONT appears twice for
// the subgroup picker, in columns 1 and 3.
const Particulars kMembers[] = {
    {&kContratosTiposElegir, "CONTRATOS_TIPOS:ELEGIR@F", "Elegir un Tipo de Contrato",
     {"&1) Por Descripción", "&2) (*)", "&3) Por Código", "&4) Inactivos"}, "&Cancelar", true, true,
     "28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@",
     {"CONTIP:ID_TIPO_CON", "CONTIP:DESCRIPCION"}},
    {&kContratosTiposElegirConTag, "CONTRATOS_TIPOS:ELEGIRCONTAG@F", "Elegir un Tipo de Contrato",
     {"Por Descripción", "(*)", "Por Código"}, "&Cancelar", true, true,
     "11L(4)|_MI@s1@28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@",
     {"CONTIP:ID_TIPO_CON", "CONTIP:DESCRIPCION"}},
    {&kContratosTiposGruposElegir, "CONTRATOS_TIPOS_GRUPOS:ELEGIR@F", "Grupos de Tipos de Contratos",
     {"&1) Por Descripción ", "&2) (*)", "&3) Por Código"}, "&Cancelar", true, false,
     "40L(2)|_M~Grupo~@s10@200L(2)|_M~Descripción~@s50@56R(2)|_M~Cantidad Max.~C(0)@n-14@",
     {"CONTG:ID_GRUPO_CONT", "CONTG:DESCRIPCION", "CONTG:CANTIDAD_MAX"}},
    {&kContTiposGruposElegirFiltrado, "CONT_TIPOS_GRUPOS:ELEGIRFILTRADO@Fs", "Elegir un Grupo",
     {"Por Descripción", "(+)", "Por Código"}, "Salir", false, true,
     "40L(2)|_M~Grupo~@s10@198L(2)|_M~Descripcin~@s50@56R(2)|_M~Cantidad Max.~C(0)@n-14@",
     {"CONTG:ID_GRUPO_CONT", "CONTG:DESCRIPCION", "CONTG:CANTIDAD_MAX"}},
    {&kContTiposSubGruposElegir, "CONT_TIPOS_SUBGRUPOS:ELEGIR@F", "Elegir un SubGrupo",
     {"&1) Por Descripción", "&2) (*)", "&3) Por Código", "&4) Por Grupo"}, "Cancelar", false, true,
     "[40L(2)|_M@s10@100L(2)|_M@s50@](169)|M~SubGrupo~[40L(2)|_M@s10@100L(2)|_M@s50@]|M~Grupo~"
     "56R(2)|_M~Cantidad Max.~C(0)@n-14@",
     {"CONTSG:ID_GRUPO_CONT", "CONTSG:DESCRIPCION", "CONTSG:ID_GRUPO_CONT", "CONTG:DESCRIPCION", "CONTSG:CANTIDAD_MAX"}},
    {&kContTiposSubGruposElegirFiltrado, "CONT_TIPOS_SUBGRUPOS:ELEGIRFILTRADO@Fsb", "Contratos SubGrupos Elegir",
     {"Por Descripción", "(+)", "Por Código"}, "Cancelar", false, true,
     "40L(2)|_M~SubGrupo~@s10@196L(2)|_M~Descripción~@s50@56R(2)|_M~Cantidad Max.~C(0)@n-14@",
     {"CONTSG:ID_GRUPO_CONT", "CONTSG:DESCRIPCION", "CONTSG:CANTIDAD_MAX"}},
    {&kContTiposSubGrupos2Elegir, "CONT_TIPOS_SUBGRUPOS2:ELEGIR@F", "Elegir un SubGrupo",
     {"&1) Por Descripción", "&2) (*)", "&3) Por Código"}, "Cancelar", false, true,
     "[40L(2)|_M@s10@100L(2)|_M@s50@](289)|M~SubGrupo~56R(2)|_M~Cantidad Max.~C(0)@n-14@",
     {"CONTSG2:ID_GRUPO_CONT", "CONTSG2:DESCRIPCION", "CONTSG2:CANTIDAD_MAX"}},
};

// Numbers the controls depth first, a parent before its children. For a list, a sheet with two
// tabs of which the first holds a button, and a close button, the numbers are list 1, sheet 2,
// first tab 3, its button 4, second tab 5, close 6.
const runtime::ControlDescription* control(const std::vector<runtime::ControlDescription>& controls, int& number,
                                           int wanted) {
  for (const runtime::ControlDescription& c : controls) {
    // Counting before comparing makes the first control number 1, so a wanted 0 matches nothing.
    if (++number == wanted) return &c;
    // The count is passed by reference, so after a fruitless search of the children the next
    // sibling continues from where they ended.
    if (const runtime::ControlDescription* found = control(c.children, number, wanted)) return found;
  }
  // Reached when the number lies beyond this branch; at the top level it means the window has no
  // such control, which the tests catch with ASSERT_NE.
  return nullptr;
}

const runtime::ControlDescription* control(const PickerDescription& d, int wanted) {
  // Each search starts a new count, since the recursive helper changes it.
  int number = 0;
  return control(d.frame.window->controls, number, wanted);
}

// Every description names real fields, keys and controls; each window
// shows the caption, tabs and buttons its callers expect, under its export.
TEST_F(PickerTest, EveryContractPickerConformsAndShowsWhatItsCallersExpect) {
  // A table of its own, so a name is found only if registerContractPickerExports() put it there.
  runtime::ExportTable table;
  registerContractPickerExports(table);
  for (const Particulars& m : kMembers) {
    SCOPED_TRACE(m.exportName);
    expectConforming(*m.description);
    EXPECT_NE(table.find(m.exportName), nullptr);
    const PickerDescription& d = *m.description;
    EXPECT_EQ(d.frame.window->caption, m.caption);
    const runtime::ControlDescription* sheet = control(d, d.frame.sortSheet);
    // A missing control ends the whole test, because the lines below dereference it; the EXPECT
    // checks let the loop go on to the next picker.
    ASSERT_NE(sheet, nullptr);
    Texts tabs;
    // The sheet's direct children are its tabs, taken in display order.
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
    const runtime::ControlDescription* list = control(d, d.frame.listControl);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format, m.format);
    // The tag picker's mark column leads its list without a record field.
    const auto leading = static_cast<std::ptrdiff_t>(d.frame.listLeadingFields - (d.tags ? 1 : 0));
    // Protects the iterator range below from running past the end. For the tag picker the mark is
    // subtracted first, so three columns leave two fields to compare.
    ASSERT_LE(leading, static_cast<std::ptrdiff_t>(d.listFields.size()));
    // Fields after the leading ones have no column and are not compared.
    EXPECT_EQ(Texts(d.listFields.begin(), d.listFields.begin() + leading), m.columns);
  }
}

// The tag picker's six buttons, with the blanks and tips its users know.
TEST_F(PickerTest, TheContractTypeTagButtons) {
  Texts texts, tips;
  // The list is control 1 and the six tag buttons follow it directly, so these numbers break if a
  // control is put between them.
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
