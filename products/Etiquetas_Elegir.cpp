/*
 * Sets up two list windows for choosing a label: one over the label table itself, the other over
 * the rows that attach labels to a product. Both are built from a window description and a picker
 * description that refers to the window's controls by number, so the two have to change together.
 * The first runs on the stock picker. The second needs a product, which its own picker class holds
 * and offers to the list's filter under a bound name. The caller's product is cut to length,
 * stored in the window object, and read from there when the filter asks for it.
 */
#include "products/Etiquetas_Elegir.h"

#include <string>

#include "dictionary/products/ProductosEtiquetasRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/products/TabEtiquetasRecord.h"
#include "frame/window/FrameWindowManager.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// 1 list, 2 sheet, 3 tab "Por Cod.Etiqueta", 4 "&Elegir", 5 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kLabelsWindow{[]() -> runtime::WindowDescription {
  // A nested control takes its number before the next sibling: the tab inside the sheet is 3,
  // which makes "?Select" 4 and "?Close" 5. Adding a control ahead of the buttons shifts both, and
  // kEtiquetasElegir must follow. The two columns of the format stand in the order of its
  // listFields.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA011",
      .name = "P1107$QUICKWINDOW",
      .caption = "Elegir una Etiqueta",
      .procedure = "Etiquetas:Elegir",
      .mdi = true,
      .at = {.width = 360, .height = 200},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?Browse:1",
           .at = {.height = 120},
           .format = "120L(2)|M~Código~@s50@200L(2)|M~Etiqueta Descripción ~@s101@"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab, .text = "Por Cod.Etiqueta"}}},
          {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "Elegir.ico"},
          {.kind = ControlKind::Button,
           .use = "?Close",
           .text = "Cancelar",
           .icon = "Cancelar.ico"},
      }};
}};

// 1 list, 2 sheet, 3 tab "Por Cod.Etiqueta", 4 its entry, 5 "&Elegir", 6
// "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kProductLabelsWindow{
    []() -> runtime::WindowDescription {
      // The entry inside the tab takes number 4 and pushes the buttons to 5 and 6, unlike the
      // window above. The six columns of the format match the six listFields of
      // kTabEtiquetasElegir one for one, so a column moved here must be moved there too.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA011",
          .name = "P1108$QUICKWINDOW",
          .caption = "Elegir una Etiqueta",
          .procedure = "Tab_Etiquetas:Elegir",
          .mdi = true,
          .at = {.width = 460, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 120},
               .format =
                   "200L(2)|M~Etiqueta Descripción ~@s101@56L(2)|M~Producto~@s14@150L(2)|M~Descripción~@s150@"
                   "20C|M~Tipo~@s1@200L(2)|M~Nota~@s255@120L(2)|M~Etiqueta~@s50@"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Cod.Etiqueta",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?PETIQ:Id_Etiqueta",
                                           .field = "PETIQ:Id_Etiqueta",
                                           .picture = "@s50"}}}}},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "Elegir.ico"},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

/// The label-row picker: the product it is given is bound as
/// "Loc:Id_Producto" for the filter.
class ProductLabelsPicker : public pickers::PickerWindow {
public:
  // Takes the product by value and keeps it as a member, so the filter does not depend on the
  // caller's text while the window runs.
  ProductLabelsPicker(std::string product)
      : PickerWindow(kTabEtiquetasElegir), Loc_Id_Producto(std::move(product)) {}

protected:
  void bindFilterNames() override {
    // The name must be the one written in the filter of kTabEtiquetasElegir. The function reads
    // the member at the moment it is called, so the filter sees the value this window holds.
    bindings_.bind("Loc:Id_Producto", [this] { return runtime::Value(Loc_Id_Producto); });
  }

private:
  runtime::BindingFrame bindings_;
  std::string Loc_Id_Producto;
};

}  // namespace

// The tab has no filter, which is why the list offers the whole table in the order of its key.
// Controls 4, 5 and 2 are the select button, the close button and the sheet of kLabelsWindow, and
// listLeadingFields equals the number of listFields.
const runtime::Lazy<pickers::PickerDescription> kEtiquetasElegir{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Etiquetas:Elegir",
                    .window = &kLabelsWindow.get(),
                    .primary = &dictionary::TAB_ETIQUETAS,
                    .kind = frame::FrameKind::List,
                    .keyboardNavigation = 1,
                    .selectControl = 4,
                    .closeControl = 5,
                    .sortSheet = 2,
                    .listLeadingFields = 2},
          .listFields = {"ETI:Id_Etiqueta", "ETI:Descripcion"},
          .tabs = {{.key = "ETI:PORDESC"}},
          .keepChoose = true,
      };
    }};

// The rows come from PRODUCTOS_ETIQUETAS, and the joins supply the "PRO:" and "ETI:" columns by
// product and by label. The filter can only be evaluated once "Loc:Id_Producto" is bound, so this
// description is run through ProductLabelsPicker. Control 4 is the entry that serves the tab as
// locator on the label code.
const runtime::Lazy<pickers::PickerDescription> kTabEtiquetasElegir{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Tab_Etiquetas:Elegir",
                    .window = &kProductLabelsWindow.get(),
                    .primary = &dictionary::PRODUCTOS_ETIQUETAS,
                    .kind = frame::FrameKind::List,
                    .keyboardNavigation = 1,
                    .selectControl = 5,
                    .closeControl = 6,
                    .sortSheet = 2,
                    .listLeadingFields = 6},
          .listFields = {"ETI:Descripcion", "PETIQ:Id_Producto", "PRO:Descripcion_Detallada",
                         "PETIQ:Tipo", "PETIQ:Nota", "PETIQ:Id_Etiqueta"},
          .tabs = {{.key = "PETIQ:PORCOD",
                    .locator = LocatorKind::Entry,
                    .field = "PETIQ:Id_Etiqueta",
                    .entry = 4,
                    .filter = "(PEtiq:Id_Producto = clip(Loc:Id_Producto))"}},
          .keepChoose = true,
          .joins = {{.file = &dictionary::PRODUCTOS,
                     .on = {{"PETIQ:Id_Producto", "PRO:Id_Producto"}}},
                    {.file = &dictionary::TAB_ETIQUETAS,
                     .on = {{"PETIQ:Id_Etiqueta", "ETI:Id_Etiqueta"}}}},
      };
    }};

void Etiquetas_Elegir() { pickers::runPicker(kEtiquetasElegir); }

void Tab_Etiquetas_Elegir(std::string_view product) {
  // The cut to 14 characters agrees with the "@s14" product column: "ABCDEFGHIJKLMNOP" is filtered
  // as "ABCDEFGHIJKLMN". The copy into a string is made before the window opens.
  ProductLabelsPicker window(std::string(runtime::clipTo(product, 14)));
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
