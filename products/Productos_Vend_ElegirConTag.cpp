/*
 * Describes two windows in which the user marks several products and runs them through the family
 * picker's runner. One set of helper functions builds both, so layout, tabs, filters and columns
 * are shared, and the two differ in procedure name, window name and where the marks are kept. A
 * tag description settles that last point and is joined to its window in describe(). The control
 * numbers, the sheet's tabs and the tab list in describe() depend on each other's order, so a
 * change to one has to be carried through the others.
 */
#include "products/Productos_Vend_ElegirConTag.h"

#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "pickers/TagButtons.h"
#include "pickers/providers/Proveedores_Elegir.h"
#include "platform/runtime/base/Lazy.h"
#include "products/FamilyPicker.h"
#include "products/Prod_Familias_Elegir.h"
#include "products/Prod_Present_Elegir.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// 1 list, 2-9 the tag buttons, 10 "C&ontinuar", 11 sheet, 12-35 the ten
// tabs and what they hold, 36 "&Cancelar".
enum TaggedProductControl : int {
  // The numbers follow the window's controls in order, with each tab counted just before its own
  // children. The third tab is 16, so its button is 17 and its read-only entry 18; the fourth tab
  // is then 19 and its code entry 20. Adding or removing a control shifts every number after it,
  // and describe() would then tie its locators and buttons to the wrong controls.
  kTaggedContinue = 10,
  kTaggedSheet = 11,
  kTaggedDescriptionEntry = 13,
  kTaggedDescriptionEntry2 = 15,
  kTaggedFamilyButton = 17,
  kTaggedCodeEntry = 20,
  kTaggedFamilyButton2 = 22,
  kTaggedExternalEntry = 25,
  kTaggedParentEntry = 27,
  kTaggedSupplierButton = 29,
  kTaggedPresentationButton = 32,
  kTaggedDescriptionEntry3 = 35,
  // The sheet's ten tabs and the fourteen controls inside them take 24 numbers, 12 to 35, which
  // puts this button at 36.
  kTaggedClose = 36,
};

// The use name has to differ for each control even when the field repeats: the detailed
// description has entries on three tabs, told apart by the endings ":2" and ":3". Read-only
// entries show the family, supplier or presentation picked with the button beside them.
ControlDescription entry(const char* use, const char* field, const char* picture, bool readOnly = false) {
  return {.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture, .readOnly = readOnly};
}

ControlDescription choose(const char* use, const char* text) {
  return {.kind = ControlKind::Button, .use = use, .text = text, .icon = "elegir.ico"};
}

// Takes the children by value and moves them on, so a caller can pass a braced list without a
// second copy of the vector.
ControlDescription tab(const char* text, std::vector<ControlDescription> children) {
  return {.kind = ControlKind::Tab, .text = text, .children = std::move(children)};
}

// Builds the layout for both windows; only the procedure and the window name vary. The ten tabs
// stand in the same order as the tab list in describe(), which gives each one its key, locator and
// filter.
runtime::WindowDescription taggedProductWindow(const char* procedure, const char* name) {
  // The two code entries are made ahead of the layout because entry() has no parameter for a tip.
  ControlDescription code = entry("?PRO:ID_PRODUCTO", "PRO:Id_Producto", "@s14");
  code.tip = "Nro de Producto";
  ControlDescription parent = entry("?PRO:ID_PRODUCTO_PADRE", "PRO:Id_Producto_Padre", "@s14");
  parent.tip = "Nro de Producto";
  // After a narrow first column, the list format has seven columns, in the order of the first
  // seven names of listFields in describe(), where listLeadingFields is 7. A new visible column
  // needs a change in all three places.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA011",
      .name = name,
      .caption = "Selección los Productos",
      .procedure = procedure,
      .mdi = true,
      .at = {.width = 560, .height = 300},
      .statusZones = {-1},
      .controls = pickers::withTagButtons(
          {{.kind = ControlKind::List,
            .use = "?Browse:1",
            .at = {.height = 180},
            .format = "[10L(2)|MI@s10@53L(2)|M~Código~C(0)@s14@159L(2)|M~Descripción Detallada~C(0)@s150@"
                      "59L(2)|M~Código Externo~C(0)@s40@56L(2)|M~Producto Padre~C(0)@s14@]|M~Producto~"
                      "[27R(2)|M~Código~C(0)@n14@140L(2)|M~Descripción~C(0)@s35@]|M~Familia~"
                      "20R(2)|M~Proveedor~C(0)@n5@"}},
          {.flip = true,
           .findTagged = true,
           .untagAllText = "Desm&arcar Todos",
           .previousText = "Ant&erior",
           .nextText = "Pró&ximo",
           .flipAllText = "In&vertir Todos"},
          {{.kind = ControlKind::Button, .use = "?CONTINUAR", .text = "C&ontinuar", .icon = "Aceptar.ico"},
           {.kind = ControlKind::Sheet,
            .use = "?CurrentTab",
            .children =
                {tab("Por Descripcion",
                     {entry("?PRO:DESCRIPCION_DETALLADA", "PRO:Descripcion_Detallada", "@s150")}),
                 tab("(+)", {entry("?PRO:DESCRIPCION_DETALLADA:2", "PRO:Descripcion_Detallada", "@s150")}),
                 tab("Por Familia", {choose("?ELEGIRFAMILIA", "Elegir Familia"),
                                     entry("?PROFAM:DESCRIPCION", "PROFAM:Descripcion", "@s35", true)}),
                 tab("Por Código", {code}),
                 tab("Por Flia/Prod.Padre", {choose("?ELEGIRFAMILIA:2", "Elegir Familia"),
                                             entry("?PROFAM:DESCRIPCION:2", "PROFAM:Descripcion", "@s35", true)}),
                 tab("Por Prod.Externo", {entry("?PRO:ID_PRODUCTO_EXTERNO", "PRO:Id_Producto_Externo", "@s40")}),
                 tab("Por Prod.Padre", {parent}),
                 tab("Por Proveedor", {choose("?ELEGIRPROVE", "Selección Proveedores"),
                                       entry("?PROVE:RAZON_SOCIAL", "PROVE:Razon_Social", "@s100", true)}),
                 tab("Por Presentación", {choose("?ELEGIRPRESENT", "Elegir Presentación"),
                                          entry("?PPRE:DESCRIPCION", "PPRE:Descripcion", "@s50", true)}),
                 tab("Incluye Todo",
                     {entry("?PRO:DESCRIPCION_DETALLADA:3", "PRO:Descripcion_Detallada", "@s150")})}},
           {.kind = ControlKind::Button, .use = "?Close", .text = "&Cancelar", .icon = "Cancelar.ico"}})};
}

// Must live as long as the program, because the picker description keeps a pointer to the window
// and not a copy.
const runtime::Lazy<runtime::WindowDescription> kMemoryWindow{[]() -> runtime::WindowDescription {
  return taggedProductWindow("Productos:Vend:ElegirConTag", "P1105$QUICKWINDOW");
}};
const runtime::Lazy<runtime::WindowDescription> kFileWindow{[]() -> runtime::WindowDescription {
  return taggedProductWindow("Productos:Vend:ElegirConTagFile", "P1106$QUICKWINDOW");
}};

constexpr const char* kSaleable = "(PRO:Activo = 1 AND PRO:Vendible = 1)";
// Keeps active products that name no parent. CLIP removes trailing blanks, so a code field filled
// only with spaces also counts as empty. Vendible is not tested, so a product that is not for sale
// can be listed here.
constexpr const char* kParents = "(PRO:Activo = 1 AND CLIP(PRO:ID_PRODUCTO_PADRE) = '')";

// The message for an empty set is what makes "C&ontinuar" refuse to close when nothing is marked.
// The marks outlast the window, hence the question about the earlier selection on opening.
const runtime::Lazy<pickers::TagDescription> kMemoryTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{
      .kind = kProductTags,
      .storage = pickers::TagStorage::MemoryText,
      .key = "PRO:Id_Producto",
      .openingQuestion = "Desea eliminar la selección anterior?",
      .continueButton = kTaggedContinue,
      .emptyContinueMessage = "Debe marcar algún producto.",
      .storeOrder = true,
      .findEndMessage = "No existen registros seleccionados!",
  };
}};

// Shares kind and key with the memory tags, and only the storage keeps the two sets apart. No
// message for an empty set is given, so "C&ontinuar" closes without marks.
const runtime::Lazy<pickers::TagDescription> kFileTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{
      .kind = kProductTags,
      .storage = pickers::TagStorage::FileText,
      .key = "PRO:Id_Producto",
      .openingQuestion = "Desea eliminar la selección anterior?",
      .continueButton = kTaggedContinue,
      .storeOrder = true,
      .findEndMessage = "No existen registros seleccionados!",
      .walkInTransaction = true,
  };
}};

pickers::PickerDescription describe(const char* procedure, const runtime::WindowDescription& window,
                                    const pickers::TagDescription& tags) {
  // Four tabs list the products of one parent record: the button runs parentPicker, which leaves
  // its choice in the buffer that rangeSource names, and rangeField is held to that value.
  // Choosing family 20 puts 20 in PROFAM:Id_Familia, and the tab lists products whose
  // PRO:Id_Familia is 20. The two family tabs share key and range and differ in filter: saleable
  // products on one, products without a parent on the other. The join supplies the family
  // description shown in the list. The last six list fields have no column of their own.
  return pickers::PickerDescription{
      .frame = {.procedure = procedure,
                .window = &window,
                .primary = &dictionary::PRODUCTOS,
                .kind = frame::FrameKind::List,
                .keyboardNavigation = 1,
                .closeControl = kTaggedClose,
                .sortSheet = kTaggedSheet,
                .listLeadingFields = 7},
      .listFields = {"PRO:Id_Producto", "PRO:Descripcion_Detallada", "PRO:Id_Producto_Externo",
                     "PRO:Id_Producto_Padre", "PRO:Id_Familia", "PROFAM:Descripcion", "PRO:Id_Proveedor",
                     "PRO:Precio_Exento", "PRO:Precio_Gravado", "PRO:Id_Imp_Internos", "PRO:Id_Iva",
                     "PRO:Id_Present", "PROFAM:Id_Familia"},
      .tabs = {{.key = "PRO:PORDESCRIP",
                .locator = LocatorKind::Incremental,
                .field = "PRO:Descripcion_Detallada",
                .noCase = true,
                .entry = kTaggedDescriptionEntry,
                .filter = kSaleable},
               {.key = "PRO:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "PRO:Descripcion_Detallada",
                .noCase = true,
                .entry = kTaggedDescriptionEntry2,
                .filter = kSaleable},
               {.key = "PRO:PORFAMILIA",
                .locator = LocatorKind::Step,
                .field = "PRO:Descripcion_Detallada",
                .rangeField = "PRO:Id_Familia",
                .rangeSource = "PROFAM:Id_Familia",
                .parentButton = kTaggedFamilyButton,
                .parentPicker = Prod_Familias_Elegir,
                .filter = kSaleable},
               {.key = "PRO:PORID",
                .locator = LocatorKind::Incremental,
                .field = "PRO:Id_Producto",
                .noCase = true,
                .entry = kTaggedCodeEntry,
                .filter = kSaleable},
               {.key = "PRO:PORFAMILIA",
                .locator = LocatorKind::Step,
                .field = "PRO:Descripcion_Detallada",
                .rangeField = "PRO:Id_Familia",
                .rangeSource = "PROFAM:Id_Familia",
                .parentButton = kTaggedFamilyButton2,
                .parentPicker = Prod_Familias_Elegir,
                .filter = kParents},
               {.key = "PRO:PORPRODEXT",
                .locator = LocatorKind::Filter,
                .field = "PRO:Id_Producto_Externo",
                .noCase = true,
                .entry = kTaggedExternalEntry,
                .filter = "(PRO:Activo = 1 AND PRO:Vendible = 1 )"},
               {.key = "PRO:PORPADRE",
                .locator = LocatorKind::Filter,
                .field = "PRO:Id_Producto_Padre",
                .noCase = true,
                .entry = kTaggedParentEntry,
                .filter = kParents},
               {.key = "PRO:PORPROVEEDOR_PRODUCTO",
                .locator = LocatorKind::Step,
                .field = "PRO:Id_Producto",
                .rangeField = "PRO:Id_Proveedor",
                .rangeSource = "PROVE:Id_Proveedor",
                .parentButton = kTaggedSupplierButton,
                .parentPicker = pickers::Proveedores_Elegir,
                .filter = kSaleable},
               {.key = "PRO:PORPREID",
                .locator = LocatorKind::Step,
                .field = "PRO:Descripcion_Detallada",
                .rangeField = "PRO:Id_Present",
                .rangeSource = "PPRE:Id_Present",
                .parentButton = kTaggedPresentationButton,
                .parentPicker = Prod_Present_Elegir,
                .filter = kSaleable},
               {.key = "PRO:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "PRO:Descripcion_Detallada",
                .noCase = true,
                .entry = kTaggedDescriptionEntry3}},
      .rememberTab = true,
      .tags = &tags,
      .joins = {{.file = &dictionary::PROD_FAMILIAS, .on = {{"PRO:Id_Familia", "PROFAM:Id_Familia"}}}},
  };
}

}  // namespace

// The header declares this object extern, which gives the const external linkage; the export table
// needs that to take its address.
const runtime::Lazy<pickers::PickerDescription> kProductosVendElegirConTag{
    []() -> pickers::PickerDescription {
      return describe("Productos:Vend:ElegirConTag", kMemoryWindow, kMemoryTags);
    }};
const runtime::Lazy<pickers::PickerDescription> kProductosVendElegirConTagFile{
    []() -> pickers::PickerDescription {
      // Window and tags have to be the pair for the file, since the tags alone decide where the
      // marks go.
      return describe("Productos:Vend:ElegirConTagFile", kFileWindow, kFileTags);
    }};

// Both open the company file with its related files, as the family picker
// does.
void Productos_Vend_ElegirConTag() { runFamilyPicker(kProductosVendElegirConTag); }
void Productos_Vend_ElegirConTagFile() { runFamilyPicker(kProductosVendElegirConTagFile); }

}  // namespace kantova::products
