/*
 * Holds the people pickers to a table of expected texts and options. One test hands each row's
 * description to the fixture's conformance check, another compares the description and its window
 * with the row and looks the picker up in an export table, and the last plays a scenario file. The
 * first two loop over the same constant table, so a new picker joins both by gaining a row.
 */
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/people/Campanas_Elegir.h"
#include "pickers/people/PeopleExports.h"
#include "pickers/people/Profesores_Elegir.h"
#include "pickers/people/Tab_Planos_Elegir.h"
#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores3_Elegir.h"
#include "pickers/people/Vendedores_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;

// What each member's window and description must say, member by member.
struct Particulars {
  runtime::LazyRef<PickerDescription> description;
  const char* exportName;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  // The name of the primary file need not resemble the procedure's: PROFESORES:ELEGIR reads
  // EMPLEADOS.
  const char* file;
  Texts tabs;
  // Compared as one whole string, so a changed column width, heading or picture fails the test
  // until this row follows.
  const char* format;
  const char* closeText;
  bool rememberTab;
  // True where the choose button stays visible without a select request, as in the plan picker;
  // the seller pickers hide it.
  bool keepChoose;
};

// Values are matched to fields by position, and the two closing booleans could be swapped without
// a compile error. Neither resourceKey nor windowName is unique alone: P1$QUICKWINDOW occurs under
// both KANTOVA010 and KANTOVA014.
const Particulars kMembers[] = {
    {&kVendedoresElegir, "VENDEDORES:ELEGIR@F", "KANTOVA$KANTOVA002", "P41$QUICKWINDOW", "Elegir Vendedor / Cobrador",
     "VENDEDORES", Texts{"Por Descripción", "(+)", "Por Código"},
     "40L(1)|_M~Código~C(0)S(17)@s10@140L(3)|_M~Descripción~C(0)@s100@", "Salir", true, false},
    {&kVendedores2Elegir, "VENDEDORES2:ELEGIR@F", "KANTOVA$KANTOVA002", "P135$QUICKWINDOW",
     "Elegir un Vendedor / Cobrador", "VENDEDORES2", Texts{"Por Descripción", "(+)", "Por Código"},
     "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Nombre~C(0)@s100@", "Salir", true, false},
    {&kVendedores3Elegir, "VENDEDORES3:ELEGIR@F", "KANTOVA$KANTOVA010", "P1$QUICKWINDOW",
     "Elegir un Vendedor / Cobrador", "VENDEDORES3", Texts{"Por Descripción", "(+)", "Por Código"},
     "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Nombre~C(0)@s100@", "Cancelar", true, false},
    {&kTabPlanosElegir, "TAB_PLANOS:ELEGIR@F", "KANTOVA$KANTOVA011", "P149$QUICKWINDOW", "Elegir un Plano",
     "TAB_PLANOS", Texts{"Por Plano", "Por Cobrador / Vendedor"},
     "40L(2)|_M~Nro~C(0)@s10@40L(2)|_M~Matriz~C(0)@s10@[40L(2)|_M@s10@100L(2)|_M~Descripcion~@s100@]|M~Cobrador / "
     "Vendedor~",
     "Cancelar", false, true},
    {&kProfesoresElegir, "PROFESORES:ELEGIR@F", "KANTOVA$KANTOVA008", "P59$QUICKWINDOW", "Selección de Profesores",
     "EMPLEADOS", Texts{"Por Apellido Nombre", "Por Sucursal", "Por Código"},
     "62R(2)|_M~Código~C(0)@n_14@146L(2)|_M~Apellido y Nombre~C(2)@s100@65R(1)|_M~Cuil~C(0)@n-18.0@61R(1)|_M~Fecha "
     "Nacimiento~C(0)@d6@67R(1)|_M~Tipo de Documento~C(0)@s50@64R(2)|_M~Dcoumento Nro~C(0)@n_10@80L(1)|_M~Estado~C(1)"
     "@s50@",
     "Cancelar", false, false},
    {&kCampanasElegir, "CAMPANAS:ELEGIR@F", "KANTOVA$KANTOVA014", "P1$QUICKWINDOW", "Elegir Campaña", "CRM_CAMPANIAS",
     Texts{"Por Descripción", "(+)", "Por Código"},
     "32R(1)|_M~Campaña~CS(17)@n6@200L(1)|_M~Descripción~C(0)S(17)@s100@43R(1)|_M~Fecha Desde~C(0)S(17)@d6@40R(1)|_M~"
     "Fecha Hasta~C(0)S(17)@d6@28R(1)|_M~Lista Precios~C(0)S(17)@n-7@",
     "Salir", true, false},
};

// The tab captions of a window, in window order.
Texts tabCaptions(const runtime::WindowDescription& window) {
  Texts tabs;
  // Tabs are children of a sheet, so the walk goes exactly one level below the window's own
  // controls; a tab nested deeper would be missed.
  for (const runtime::ControlDescription& control : window.controls)
    for (const runtime::ControlDescription& child : control.children)
      if (child.kind == runtime::ControlKind::Tab)
        tabs.push_back(child.text);
  return tabs;
}

const runtime::ControlDescription* topControl(const runtime::WindowDescription& window, const char* use) {
  // Children are not searched, so a control inside a tab yields null. The result points into the
  // window and is valid only as long as the window is.
  for (const runtime::ControlDescription& control : window.controls)
    if (control.use == use)
      return &control;
  return nullptr;
}

TEST_F(PickerTest, EveryPeopleDescriptionNamesRealFieldsKeysAndControls) {
  for (const Particulars& m : kMembers)
    expectConforming(*m.description);
}

TEST_F(PickerTest, EveryPeopleMemberHasItsOwnWindowAndOptions) {
  // The table starts out local to this test, so a name found in it was put there by the
  // registration call below.
  runtime::ExportTable table;
  registerPeopleExports(table);
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    const runtime::WindowDescription& window = *d.frame.window;
    EXPECT_NE(table.find(m.exportName), nullptr);
    EXPECT_EQ(window.resourceKey, m.resourceKey);
    EXPECT_EQ(window.name, m.windowName);
    EXPECT_EQ(window.caption, m.caption);
    // Both sides are C strings, so EXPECT_STREQ compares their text where EXPECT_EQ would compare
    // addresses.
    EXPECT_STREQ(d.frame.primary->name, m.file);
    EXPECT_EQ(tabCaptions(window), m.tabs);
    // ASSERT rather than EXPECT, because the next line dereferences the result; a failure here
    // ends the test and leaves the later rows unchecked.
    ASSERT_NE(topControl(window, "?BROWSE:1"), nullptr);
    EXPECT_EQ(topControl(window, "?BROWSE:1")->format, m.format);
    ASSERT_NE(topControl(window, "?Close"), nullptr);
    EXPECT_EQ(topControl(window, "?Close")->text, m.closeText);
    EXPECT_EQ(topControl(window, "?Select")->text, "&Elegir");
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    EXPECT_EQ(d.keepChoose, m.keepChoose);
    EXPECT_EQ(d.tags, nullptr);
    EXPECT_EQ(d.editing, nullptr);
  }
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, ThePeopleScenarioPlays) {
  std::string transcript;
  // KANTOVA_EXAMPLES must expand to a string literal, since it is joined to the file name at
  // compile time.
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/people.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
