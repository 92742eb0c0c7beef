/*
 * Holds each product picker in a table to the exact texts it shows and promises, then plays one
 * example scenario. The table sets each description beside the export name, title, tab captions,
 * filters and keyboard setting expected of it. One test registers the products exports, walks the
 * table and compares each row with the description and with a window built from it. Whole strings
 * and whole lists are compared, so a stray blank, a missing accent or a changed tab order counts
 * as a difference.
 */
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "products/Prod_Familias2_Elegir.h"
#include "products/Prod_Familias3_Elegir.h"
#include "products/Prod_Familias_Elegir.h"
#include "products/Prod_Familias_Salas_Elegir.h"
#include "products/Prod_Listas_Precios2_Elegir.h"
#include "products/Prod_Listas_Precios_ElegirConTag.h"
#include "products/Prod_Listas_Precios_Elegir.h"
#include "products/Prod_Listas_Precios_Elegir_EveEsp.h"
#include "products/Prod_Listas_Precios_Elegir_Espec.h"
#include "products/Prod_Listas_Precios_Elegir_Evento.h"
#include "products/Prod_Listas_Precios_Elegir_Padron.h"
#include "products/Prod_Present_Elegir.h"
#include "products/ProductPicker.h"
#include "products/Productos_Vend_ElegirConTag.h"
#include "products/ProductsExports.h"
#include "products/Etiquetas_Elegir.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;

// What each member shows a user and promises a caller: its export, title,
// tab captions in window order and the filter of each tab.
struct Member {
  runtime::LazyRef<PickerDescription> description;
  const char* exportName;
  const char* caption;
  // Left empty for a picker without a sort sheet: the rooms picker has no captions here, yet still
  // has one filter.
  Texts tabs;
  // One entry for each element of the description's tabs, in the same order; an unfiltered tab
  // needs an empty string, since leaving it out would change the list's length.
  Texts filters;
  /// The product pickers leave keyboard navigation off.
  int keyboardNavigation = 1;
};

const char* const kActive = "(PROLP:Activo = 1)";
// The same condition as kActive, but a different string to EXPECT_EQ; the price lists' third tab
// is spelled this way.
const char* const kActiveTwoBlanks = "(PROLP:Activo  = 1)";
const char* const kEvents = "(PROLP:Flag_Localidades = 1 AND PROLP:Activo = 1)";
const char* const kShows = "(PROLP:Flag_Localidades = 2 AND PROLP:Activo = 1)";
const char* const kRolls = "(PROLP:Flag_Localidades = 3 AND PROLP:Activo = 1)";
// The inner parentheses apply the active test to both flags. If AND were taken first, a row with
// Flag_Localidades = 1 and Activo = 0 would pass.
const char* const kEventsAndShows =
    "((PROLP:Flag_Localidades = 1 OR PROLP:Flag_Localidades = 2) AND PROLP:Activo = 1)";
const char* const kFamilies = "(PROFAM:Activo = 1 AND PROFAM:Id_Familia <> 0)";
const Texts kListTabs{"Por Descripción", "PorCódigo", "(*)"};
// The captions of kListTabs with the last two exchanged, which matters because captions are
// compared in window order.
const Texts kEventTabs{"Por Descripción", "(*)", "PorCódigo"};
const Texts kTwinTabs{"Por Descripción", "(+)", "Por Codigo"};
const Texts kProductTabs{"Por Descripcion", "(+)",           "Por Nro Familia",     "Por Código",
                         "Por Código Externo", "Por Proveedor", "Por Lista de Precios"};
// The last tab lists in the first tab's order, with its filter.
Texts productFilters(const std::string& prefix, const std::string& mixedCase) {
  const std::string active = "(" + prefix + ":Activo = 1)";
  // For PRO2 and Pro2 the third entry is (PRO2:ACTIVO = 1) and the sixth (Pro2:Activo = 1 ), with
  // its blank before the parenthesis; the seventh is empty.
  return {active, active, "(" + prefix + ":ACTIVO = 1)", active, active, "(" + mixedCase + ":Activo = 1 )", ""};
}
const char* const kSaleable = "(PRO:Activo = 1 AND PRO:Vendible = 1)";
const char* const kParents = "(PRO:Activo = 1 AND CLIP(PRO:ID_PRODUCTO_PADRE) = '')";
const Texts kTagTabs{"Por Descripcion",  "(+)",           "Por Familia",   "Por Código",       "Por Flia/Prod.Padre",
                     "Por Prod.Externo", "Por Prod.Padre", "Por Proveedor", "Por Presentación", "Incluye Todo"};
const Texts kTagFilters{kSaleable, kSaleable, kSaleable, kSaleable, kParents, "(PRO:Activo = 1 AND PRO:Vendible = 1 )",
                        kParents,  kSaleable, kSaleable, ""};

// Must stay below the Texts constants: they are constructed in the order written and the rows copy
// them, so a row placed earlier would copy a vector not yet built. The closing 0 in the four rows
// from PRODUCTOS:ELEGIR to PRODUCTOS4:ELEGIR replaces the default keyboardNavigation of 1.
const Member kMembers[] = {
    {&products::kProdListasPreciosElegir, "PROD_LISTAS_PRECIOS:ELEGIR@F", "Elegir una Lista de Precios", kListTabs,
     {kActive, kActive, kActiveTwoBlanks}},
    {&products::kProdListasPrecios2Elegir, "PROD_LISTAS_PRECIOS2:ELEGIR@F", "Elegir una Lista de Precios", kListTabs,
     {"(PROLP2:Activo = 1)", "(PROLP2:Activo = 1)", "(PROLP2:Activo  = 1)"}},
    {&products::kProdListasPreciosElegirConTag, "PROD_LISTAS_PRECIOS:ELEGIRCONTAG@F", "Elegir una Lista de Precios",
     kListTabs, {kActive, kActive, kActiveTwoBlanks}},
    {&products::kProdListasPreciosElegirEvento, "PROD_LISTAS_PRECIOS:ELEGIR:EVENTO@F", "Elegir un Evento", kEventTabs,
     {kEvents, kEvents, kEvents}},
    {&products::kProdListasPreciosElegirEspec, "PROD_LISTAS_PRECIOS:ELEGIR:ESPEC@F", "Elegir un Evento", kEventTabs,
     {kShows, kShows, kShows}},
    {&products::kProdListasPreciosElegirPadron, "PROD_LISTAS_PRECIOS:ELEGIR:PADRON@F", "Elegir un Evento", kEventTabs,
     {kRolls, kRolls, kRolls}},
    {&products::kProdListasPreciosElegirEveEsp, "PROD_LISTAS_PRECIOS:ELEGIR:EVEESP@F", "Elegir un Evento", kEventTabs,
     {kEventsAndShows, kEventsAndShows, kEventsAndShows}},
    {&products::kProdFamiliasElegir, "PROD_FAMILIAS:ELEGIR@F", "Elegir una Familia de Producto",
     {"Por Descripción", "(+)", "Por Codigo", "(+) Incluye Inactivos"},
     {kFamilies, kFamilies, kFamilies, "(PROFAM:Id_Familia <> 0)"}},
    {&products::kProdFamilias2Elegir, "PROD_FAMILIAS2:ELEGIR@F", "Elegir una Familia de Producto", kTwinTabs,
     Texts(3, "(PROFAM2:Descripcion <> 'NO DEFINIDO')")},
    {&products::kProdFamilias3Elegir, "PROD_FAMILIAS3:ELEGIR@F", "Elegir una Familia de Producto", kTwinTabs,
     Texts(3, "(PROFAM3:Descripcion <> 'NO DEFINIDO')")},
    {&products::kProdPresentElegir, "PROD_PRESENT:ELEGIR@F", "Elegir una Forma de Presentacion", kTwinTabs,
     {"(PPRE:Descripcion <> 'NO DEFINIDO')", "", ""}},
    {&products::kProdFamiliasSalasElegir, "PROD_FAMILIAS_SALAS:ELEGIR@Flsb", "Selección de Salas", {},
     {"(PFSAL:Activo=1)"}},
    {&products::productPickerDescription(0), "PRODUCTOS:ELEGIR@F", "Elegir un Producto", kProductTabs,
     productFilters("PRO", "Pro"), 0},
    {&products::productPickerDescription(1), "PRODUCTOS2:ELEGIR@F", "Elegir un Producto", kProductTabs,
     productFilters("PRO2", "Pro2"), 0},
    {&products::productPickerDescription(2), "PRODUCTOS3:ELEGIR@F", "Elegir un Producto", kProductTabs,
     productFilters("PROD3", "Prod3"), 0},
    {&products::productPickerDescription(3), "PRODUCTOS4:ELEGIR@F", "Elegir un Producto", kProductTabs,
     productFilters("PRO4", "Pro4"), 0},
    {&products::kProductosVendElegirConTag, "PRODUCTOS:VEND:ELEGIRCONTAG@F", "Selección los Productos", kTagTabs,
     kTagFilters},
    {&products::kProductosVendElegirConTagFile, "PRODUCTOS:VEND:ELEGIRCONTAGFILE@F", "Selección los Productos",
     kTagTabs, kTagFilters},
    {&products::kEtiquetasElegir, "ETIQUETAS:ELEGIR@F", "Elegir una Etiqueta", {"Por Cod.Etiqueta"}, {""}},
    {&products::kTabEtiquetasElegir, "TAB_ETIQUETAS:ELEGIR@Fsb", "Elegir una Etiqueta", {"Por Cod.Etiqueta"},
     {"(PEtiq:Id_Producto = clip(Loc:Id_Producto))"}},
};

// Every description names real fields, keys and controls, and each member
// shows the titles, tabs and filters its callers and users know.
TEST_F(PickerTest, EveryProductPickerConformsAndShowsItsTexts) {
  runtime::ExportTable table;
  products::registerProductsExports(table);
  for (const Member& m : kMembers) {
    const PickerDescription& d = *m.description;
    expectConforming(d);
    // Names the picker in the failures reported below; these are EXPECT checks, so the loop goes
    // on to the next member after a failure.
    SCOPED_TRACE(std::string(d.frame.procedure));
    EXPECT_NE(table.find(m.exportName), nullptr);
    EXPECT_EQ(d.frame.window->caption, m.caption);
    EXPECT_EQ(d.frame.keyboardNavigation, m.keyboardNavigation);
    runtime::Window window(*d.frame.window);
    Texts tabs;
    // A tab counts when its direct parent is the sort sheet, so tabs of another sheet stay out. A
    // sortSheet of 0 means there is none and leaves the list empty.
    for (const runtime::Control* control : window.controls())
      if (d.frame.sortSheet != 0 && control->parent() == d.frame.sortSheet &&
          control->kind() == runtime::ControlKind::Tab)
        tabs.push_back(control->text());
    EXPECT_EQ(tabs, m.tabs);
    Texts filters;
    for (const PickerTab& tab : d.tabs)
      filters.emplace_back(tab.filter);
    EXPECT_EQ(filters, m.filters);
  }
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, ThePriceListsScenarioPlays) {
  std::string transcript;
  // KANTOVA_EXAMPLES must be a string literal, as it is joined to the file name at compile time.
  // The transcript is printed when the result is not 0.
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/price_lists.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
