/*
 * Tests the two report pickers through the shared picker fixture, first as descriptions and then
 * as running windows driven by a scripted user. A table of expected captions and button texts
 * serves the checks that both pickers share; selection, searching and sorting have tests of their
 * own. A running test starts the procedure with a request, waits for its window, acts on it, waits
 * for it to close and then reads the response. The expected rows depend on the demo data loaded
 * for the group.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "reports/pickers/ReportPickerExports.h"
#include "reports/pickers/SelectTab_Reportes2.h"
#include "reports/pickers/Tab_Reportes_Elegir_Grupo.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::reports;

struct Member {
  // Refers to the description by address; the tests dereference it when they run, not while global
  // objects are still being initialised.
  runtime::LazyRef<PickerDescription> description;
  void (*procedure)();
  const char* exportName;
  const char* caption;
  // In the order of the sheet, since the whole vector is compared.
  Texts tabs;
  const char* choose;
  const char* close;
};

const Member kMembers[] = {
    {&kTabReportesElegirGrupo, Tab_Reportes_Elegir_Grupo, "TAB_REPORTES:ELEGIR:GRUPO@F", "Elegir Grupo de Reportes",
     {"Por Descripción", "(*)"}, "&Elegir", "&Cancelar"},
    {&kSelectTabReportes2, SelectTab_Reportes2, "SELECTTAB_REPORTES2@F", "Select a Tab_Reportes2 Record",
     {"Por Nro Pais", "Por Descripcion", "Por Orden", "Por Padre"}, "&Select", "Close"},
};

TEST_F(PickerTest, TheReportPickersConformAndShowWhatTheirCallersExpect) {
  runtime::ExportTable table;
  registerReportPickerExports(table);
  for (const Member& m : kMembers) {
    const PickerDescription& d = *m.description;
    SCOPED_TRACE(std::string(d.frame.procedure));
    expectConforming(d);
    EXPECT_NE(table.find(m.exportName), nullptr);
    EXPECT_EQ(d.frame.window->caption, m.caption);
    // Builds the controls from the description without running the picker, enough to prove that
    // the control numbers hit the intended buttons.
    runtime::Window window(*d.frame.window);
    EXPECT_EQ(window.control(d.frame.selectControl).text(), m.choose);
    EXPECT_EQ(window.control(d.frame.closeControl).text(), m.close);
    Texts tabs;
    // Takes the direct children of the sort sheet, so the entries nested inside the group picker's
    // tabs are left out.
    for (const runtime::Control* control : window.controls())
      if (control->parent() == d.frame.sortSheet && control->kind() == runtime::ControlKind::Tab)
        tabs.push_back(control->text());
    EXPECT_EQ(tabs, m.tabs);
  }
  // Checked outside the loop because the group picker ends at its close button, while this one has
  // "Help" at 8 + 1 = 9.
  runtime::Window rows(*kSelectTabReportes2->frame.window);
  EXPECT_EQ(rows.control(kSelectTabReportes2->frame.closeControl + 1).text(), "Help");
}

// Asked to select, each picker gives the cancelled response to its cancel
// button and leaves the chosen row in the TRPT2 buffer.
TEST_F(PickerTest, TheReportPickersChooseIntoTheirOwnBuffer) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.caption);
    callWith(data::SelectRecord, m.procedure);
    user_.waitWindow(m.caption);
    user_.press(m.close);
    user_.waitClosed();
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  callWith(data::SelectRecord, Tab_Reportes_Elegir_Grupo);
  user_.waitWindow("Elegir Grupo de Reportes");
  EXPECT_EQ(column(1), (Texts{"Informes Generales", "Ventas"})) << "groups only, by description";
  // Row 2 in description order is "Ventas". Its id is not a visible column, so finding it below
  // shows that the whole record was loaded.
  user_.row(2);
  user_.press("&Elegir");
  user_.waitClosed();
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TRPT2:ID_REPORTE"), "VENTAS");
  EXPECT_EQ(field("TRPT2:DESCRIPCION"), "Ventas");
}

TEST_F(PickerTest, TheGroupPickerFindsByTheBeginningOrByAnyPart) {
  callWith(data::SelectRecord, Tab_Reportes_Elegir_Grupo);
  user_.waitWindow("Elegir Grupo de Reportes");
  // The cases run in one open window, so each must replace the result of the one before:
  // "generales" empties the list that "inf" had narrowed to a single group. The lower-case input
  // also proves that capitals are ignored.
  const struct {
    const char* tab;
    const char* entry;
    const char* typed;
    Texts listed;
  } cases[] = {
      {"Por Descripción", "?TRPT2:DESCRIPCION", "inf", {"Informes Generales"}},
      {"Por Descripción", "?TRPT2:DESCRIPCION", "generales", {}},
      {"(*)", "?TRPT2:DESCRIPCION:2", "generales", {"Informes Generales"}},
      {"(*)", "?TRPT2:DESCRIPCION:2", "caja", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " " + c.typed);
    user_.tab(c.tab);
    user_.type(c.entry, c.typed);
    EXPECT_EQ(column(1), c.listed);
  }
  user_.press("&Cancelar");
  user_.waitClosed();
  response();
}

TEST_F(PickerTest, TheRowPickerSortsByEachTab) {
  callWith(data::SelectRecord, SelectTab_Reportes2);
  user_.waitWindow("Select a Tab_Reportes2 Record");
  // Column 1 holds the ids. The same seven rows appear under both tabs, and VENTAS moves from last
  // by id to first by order, so a tab that failed to re-sort would be noticed.
  const struct {
    const char* tab;
    Texts ids;
  } cases[] = {
      {"Por Nro Pais", {"GENERAL", "RPT_CAJA_DIARIA", "RPT_CBTES_DIA", "RPT_CLIENTES_EXTERNO",
                        "RPT_PRECIOS_PROVEEDORES", "RPT_TURNOS_WEB", "VENTAS"}},
      {"Por Orden", {"VENTAS", "RPT_PRECIOS_PROVEEDORES", "RPT_CAJA_DIARIA", "GENERAL", "RPT_CLIENTES_EXTERNO",
                     "RPT_TURNOS_WEB", "RPT_CBTES_DIA"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    user_.tab(c.tab);
    EXPECT_EQ(column(1), c.ids);
  }
  user_.press("Close");
  user_.waitClosed();
  response();
}

TEST_F(PickerTest, TheReportPickerScenarioPlays) {
  std::string transcript;
  // The transcript is printed on failure, since the result code alone does not tell where the
  // scenario stopped.
  EXPECT_EQ(playScenario(std::string(KANTOVA_EXAMPLES) + "/report_pickers.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
