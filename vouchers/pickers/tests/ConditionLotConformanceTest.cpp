/*
 * Checks the payment-condition, sale-condition, voucher-state and lot pickers against one table of
 * expected values. The first test hands each description in the table to the fixture's conformance
 * check. The second registers the exports, builds a window from each description and compares
 * names, tabs and buttons with the table. The third has its own shorter list: it calls ten of the
 * pickers without a select request and closes each window before the next call.
 */
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "platform/data/lib/RequestProtocol.h"
#include "vouchers/pickers/Cbtes_Cond_Pago2_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTag.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTagFile.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_Items_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Vtas_Elegir.h"
#include "vouchers/pickers/Cbtes_Estados2_Elegir.h"
#include "vouchers/pickers/Cbtes_Estados_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos_Elegir.h"
#include "vouchers/pickers/ConditionLotExports.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::vouchers;

// What each member shows, as a user and a caller see it.
struct Particulars {
  runtime::LazyRef<PickerDescription> description;
  // Looked up whole, suffix included: the two pickers that take a filter argument end in "@FOsb",
  // the others in "@F".
  const char* exportName;
  const char* caption;
  // Not unique: several members share a key, so it can't serve to tell them apart. The window name
  // below repeats too, as "P1$QUICKWINDOW" does.
  const char* resourceKey;
  const char* windowName;
  // Compared as a whole vector, so the order counts as well as the texts.
  Texts tabs;
  // The "&" is part of the expected text: "Salir" and "&Salir" are different values here.
  const char* closeText;
  /// The control that comes right after the close button's place: the
  /// close button is the window's last control unless it follows "&Elegir".
  bool closeLast;
  bool rememberTab;
  // Says only whether the description has a heading sort key, not which one.
  bool headingSort;
};

// These lists must stay above kMembers, which copies them while it is initialised, in order of
// definition. Eight members share this one, so a change to it changes what is expected of all
// eight; a picker that departs from it needs a list of its own.
const Texts kCodeTabs = {"Por Descripción", "(+)", "Por Código"};
// Only for the two lot pickers without a filter; the filtered ones number their tabs and spell
// them out in their own rows.
const Texts kLotTabs = {"Por Código", "Por Descripción", "(*)", "Por Tipo", "Por Fecha"};
const Texts kTypeTabs = {"&1) Por Descripción", "&2) (*)", "&3) Por Código"};

// Both table tests walk this array, so a new picker is covered by them once it has a row here. The
// values are written out by hand instead of being taken from the descriptions, so that an
// accidental change there fails a comparison.
const Particulars kMembers[] = {
    {&kCbtesCondPagoElegir, "CBTES_COND_PAGO:ELEGIR@F", "Elegir una Condicion de Pago", "KANTOVA$KANTOVA001",
     "P145$QUICKWINDOW", kCodeTabs, "Cancelar", true, false, false},
    {&kCbtesCondPago2Elegir, "CBTES_COND_PAGO2:ELEGIR@F", "Elegir una Condicion de Pago", "KANTOVA$KANTOVA018",
     "P37$QUICKWINDOW", kCodeTabs, "Cancelar", true, false, false},
    {&kCbtesCondVtasElegir, "CBTES_COND_VTAS:ELEGIR@F", "Elegir una Condición de Venta", "KANTOVA$KANTOVA006",
     "P75$QUICKWINDOW", kCodeTabs, "&Cancelar", true, true, false},
    {&kCbtesCondPagoItemsElegir, "CBTES_COND_PAGO_ITEMS:ELEGIR@F", "Elegir una Condicion de Pago",
     "KANTOVA$KANTOVA002", "P1$QUICKWINDOW", kCodeTabs, "Cancelar", true, false, false},
    {&kCbtesCondPagoElegirConTag, "CBTES_COND_PAGO:ELEGIRCONTAG@F", "Marcar las Condiciones de Pago",
     "KANTOVA$KANTOVA013", "P92$QUICKWINDOW", kCodeTabs, "Cancelar", true, false, false},
    {&kCbtesCondPagoElegirConTagFile, "CBTES_COND_PAGO:ELEGIRCONTAGFILE@F", "Marcar las Condiciones de Pago",
     "KANTOVA$KANTOVA024", "P9$QUICKWINDOW", kCodeTabs, "Cancelar", true, false, false},
    {&kCbtesEstadosElegir, "CBTES_ESTADOS:ELEGIR@F", "Estados de Comprobantes", "KANTOVA$KANTOVA001",
     "P67$QUICKWINDOW", kCodeTabs, "Salir", true, true, false},
    {&kCbtesEstados2Elegir, "CBTES_ESTADOS2:ELEGIR@F", "Estados de Comprobantes", "KANTOVA$KANTOVA013",
     "P77$QUICKWINDOW", kCodeTabs, "Salir", true, true, false},
    {&kCbtesLotesElegir, "CBTES_LOTES:ELEGIR@F", "Lotes de Comprobantes", "KANTOVA$KANTOVA025", "P97$QUICKWINDOW",
     kLotTabs, "Salir", true, true, false},
    {&kCbtesLotes2Elegir, "CBTES_LOTES2:ELEGIR@F", "Lotes de Comprobantes", "KANTOVA$KANTOVA025",
     "P128$QUICKWINDOW", kLotTabs, "Salir", true, true, false},
    {&kCbtesLotes2ElegirConFiltro, "CBTES_LOTES2:ELEGIRCONFILTRO@FOsb", "Elegir un Lote de Comprobantes",
     "KANTOVA$KANTOVA026", "P1$QUICKWINDOW",
     {"&1) Por Código", "&2) Por Descripción", "(*)", "&3) Por Tipo", "&4) Por Fecha"}, "&Salir", false, true,
     true},
    {&kCbtesLotes3ElegirConFiltro, "CBTES_LOTES3:ELEGIRCONFILTRO@FOsb", "Elegir un Lote de Comprobantes",
     "KANTOVA$KANTOVA026", "P33$QUICKWINDOW",
     {"&1) Por Código", "&2) Por Descripción", "&3) (*)", "&4) Por Tipo", "&5) Por Fecha"}, "Salir", false, true,
     true},
    {&kCbtesLotesTiposElegir, "CBTES_LOTES_TIPOS:ELEGIR@F", "Elegir un Tipo de Lote de Comprobantes",
     "KANTOVA$KANTOVA025", "P82$QUICKWINDOW", {"Por Descripción", "(*)", "Por Código"}, "Salir", true, false, false},
    {&kCbtesLotesTipos2Elegir, "CBTES_LOTES_TIPOS2:ELEGIR@F", "Elegir un Tipo de Lote de Comprobantes",
     "KANTOVA$KANTOVA025", "P113$QUICKWINDOW", kTypeTabs, "&Salir", true, false, true},
    {&kCbtesLotesTipos3Elegir, "CBTES_LOTES_TIPOS3:ELEGIR@F", "Elegir un Tipo de Lote de Comprobantes",
     "KANTOVA$KANTOVA026", "P18$QUICKWINDOW", kTypeTabs, "&Salir", true, false, true},
};

// Every member's description names real fields, keys and controls, so a slip
// shows here rather than when a user opens the window.
TEST_F(PickerTest, EveryConditionAndLotPickerDescriptionConforms) {
  for (const Particulars& m : kMembers)
    expectConforming(*m.description);
}

TEST_F(PickerTest, EachConditionAndLotPickerShowsWhatItsCallersExpect) {
  // Starts from a table of this test's own and fills it before the loop, since each lookup below
  // relies on the registration having run.
  runtime::ExportTable table;
  registerConditionLotExports(table);
  for (const Particulars& m : kMembers) {
    const PickerDescription& d = *m.description;
    // The checks sit in a loop, so the trace names the procedure whose row failed.
    SCOPED_TRACE(std::string(d.frame.procedure));
    EXPECT_NE(table.find(m.exportName), nullptr);
    const runtime::WindowDescription& w = *d.frame.window;
    EXPECT_EQ(w.caption, m.caption);
    EXPECT_EQ(w.resourceKey, m.resourceKey);
    EXPECT_EQ(w.name, m.windowName);
    EXPECT_EQ(d.rememberTab, m.rememberTab);
    // An empty key means no sorting by headings, hence the negation before comparing with the
    // flag.
    EXPECT_EQ(!d.headingSortKey.empty(), m.headingSort);

    // The control texts, their order and their parents are read from a window built here from the
    // description, without calling the picker's procedure.
    runtime::Window window(w);
    const runtime::Control& close = window.control(d.frame.closeControl);
    EXPECT_EQ(close.text(), m.closeText);
    // Controls are compared by number. For the two filtered lot pickers the flag is false and the
    // close button must follow the select button directly: with "&Elegir" at 7 it would have to be
    // 8.
    if (m.closeLast)
      EXPECT_EQ(d.frame.closeControl, window.lastControl());
    else
      EXPECT_EQ(d.frame.closeControl, d.frame.selectControl + 1);
    Texts tabs;
    // The parent test keeps out tabs that belong to any other sheet. The texts are gathered in the
    // order the window lists its controls, which is the order the table expects.
    for (const runtime::Control* control : window.controls())
      if (control->parent() == d.frame.sortSheet && control->kind() == runtime::ControlKind::Tab)
        tabs.push_back(control->text());
    EXPECT_EQ(tabs, m.tabs);
  }
}

// Opened without a select request, the single pickers are plain browses:
// "&Elegir" stays, disabled, except in the state pickers, which hide it; the
// close button answers completed.
TEST_F(PickerTest, ThePickersBrowseWithoutChoosingWhenNotAskedToSelect) {
  const struct {
    // A plain function pointer, so a picker that takes a filter goes in through a lambda without
    // captures, which the unary plus converts.
    void (*procedure)();
    const char* caption;
    const char* close;
    // False for the two state pickers alone, whose button exists but is hidden.
    bool chooseShown;
  } cases[] = {
      {Cbtes_Cond_Pago_Elegir, "Elegir una Condicion de Pago", "Cancelar", true},
      {Cbtes_Cond_Pago2_Elegir, "Elegir una Condicion de Pago", "Cancelar", true},
      {Cbtes_Cond_Vtas_Elegir, "Elegir una Condición de Venta", "&Cancelar", true},
      {Cbtes_Cond_Pago_Items_Elegir, "Elegir una Condicion de Pago", "Cancelar", true},
      {Cbtes_Estados_Elegir, "Estados de Comprobantes", "Salir", false},
      {Cbtes_Estados2_Elegir, "Estados de Comprobantes", "Salir", false},
      {Cbtes_Lotes_Elegir, "Lotes de Comprobantes", "Salir", true},
      {+[] { Cbtes_Lotes3_ElegirConFiltro(""); }, "Elegir un Lote de Comprobantes", "Salir", true},
      {Cbtes_Lotes_Tipos_Elegir, "Elegir un Tipo de Lote de Comprobantes", "Salir", true},
      {Cbtes_Lotes_Tipos2_Elegir, "Elegir un Tipo de Lote de Comprobantes", "&Salir", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + c.close);
    // The 0 stands where a choosing call passes data::SelectRecord; this is what turns the picker
    // into a browse.
    callWith(0, c.procedure);
    // Kept in a local for the rest of the pass, because the pointer found below points into its
    // list of controls.
    const runtime::WindowSnapshot shown = user_.waitWindow(c.caption);
    const runtime::ControlSnapshot* choose = nullptr;
    for (const runtime::ControlSnapshot& control : shown.controls)
      if (control.label == "&Elegir")
        choose = &control;
    // A fatal check, as the lines below dereference the pointer. It leaves the whole test, so the
    // remaining cases don't run either.
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->visible, c.chooseShown);
    // For a hidden button only the visibility is checked; whether it is enabled is left open.
    if (c.chooseShown) {
      EXPECT_FALSE(choose->enabled);
    }
    user_.press(c.close);
    user_.waitClosed();
    // The same buttons answer data::RequestCancelled when the picker was called to select, as
    // ConditionPickersTest.cpp expects, so the result depends on the request and not on the
    // button's text.
    EXPECT_EQ(response(), data::RequestCompleted);
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
