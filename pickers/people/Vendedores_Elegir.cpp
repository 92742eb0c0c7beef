// "Vendedores:Elegir" and its twins "Vendedores2:Elegir" and
// "Vendedores3:Elegir" over the second and third definitions of the sellers
// file: one description serves the three. They differ in the procedure, the
// window, the caption, the list format, the close button, the record buffer
// filled, the text of their filter and whether the file opens its related
// files.
#include "pickers/people/Vendedores_Elegir.h"

#include <string>

#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores3_Elegir.h"
#include "platform/data/files/VendedoresRecord.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// What tells the three definitions apart. Labels are literals, so the
// picker description can refer to them for the life of the program.
struct Definition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  const data::FileDecl* file;
  bool openRelated;
  const char* format;
  const char* closeText;
  const char* closeIcon;
  const char* filter;
  const char* description;  ///< "VEN:DESCRIPCION"
  const char* code;         ///< "VEN:ID_VENDEDOR"
  const char* active;       ///< "VEN:ACTIVO"
  const char* byDescription;
  const char* byCode;
};

const Definition kMain{.procedure = "Vendedores:Elegir",
                       .resourceKey = "KANTOVA$KANTOVA002",
                       .windowName = "P41$QUICKWINDOW",
                       .caption = "Elegir Vendedor / Cobrador",
                       .file = &data::VENDEDORES,
                       .openRelated = true,
                       .format = "40L(1)|_M~Código~C(0)S(17)@s10@140L(3)|_M~Descripción~C(0)@s100@",
                       .closeText = "Salir",
                       .closeIcon = "salir.ico",
                       .filter = "(VEN:ACTIVO = 1)",
                       .description = "VEN:DESCRIPCION",
                       .code = "VEN:ID_VENDEDOR",
                       .active = "VEN:ACTIVO",
                       .byDescription = "VEN:PORDESCRIP_VEN",
                       .byCode = "VEN:PORVENDEDOR"};

const Definition kSecond{.procedure = "Vendedores2:Elegir",
                         .resourceKey = "KANTOVA$KANTOVA002",
                         .windowName = "P135$QUICKWINDOW",
                         .caption = "Elegir un Vendedor / Cobrador",
                         .file = &data::VENDEDORES2,
                         .openRelated = false,
                         .format = "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Nombre~C(0)@s100@",
                         .closeText = "Salir",
                         .closeIcon = "salir.ico",
                         .filter = "(VEN2:Activo= 1)",
                         .description = "VEN2:DESCRIPCION",
                         .code = "VEN2:ID_VENDEDOR",
                         .active = "VEN2:ACTIVO",
                         .byDescription = "VEN2:PORDESCRIP_VEN",
                         .byCode = "VEN2:PORVENDEDOR"};

const Definition kThird{.procedure = "Vendedores3:Elegir",
                        .resourceKey = "KANTOVA$KANTOVA010",
                        .windowName = "P1$QUICKWINDOW",
                        .caption = "Elegir un Vendedor / Cobrador",
                        .file = &data::VENDEDORES3,
                        .openRelated = false,
                        .format = "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Nombre~C(0)@s100@",
                        .closeText = "Cancelar",
                        .closeIcon = "Cancelar.ico",
                        .filter = "(Ven3:Activo = 1)",
                        .description = "VEN3:DESCRIPCION",
                        .code = "VEN3:ID_VENDEDOR",
                        .active = "VEN3:ACTIVO",
                        .byDescription = "VEN3:PORDESCRIP_VEN",
                        .byCode = "VEN3:PORVENDEDOR"};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 prompt, 6 entry,
// 7 tab "(+)", 8 prompt, 9 entry, 10 tab "Por Código", 11 entry, 12 close.
runtime::WindowDescription window(const Definition& d) {
  const std::string description = d.description;
  const std::string code = d.code;
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = d.caption,
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 300, .height = 200},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 110}, .format = d.format},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?" + description,
                                           .field = description,
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida:"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?" + description + ":2",
                                           .field = description,
                                           .picture = "@s100"}}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Entry,
                                           .use = "?" + code,
                                           .field = code,
                                           .picture = "@s10"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = d.closeText, .icon = d.closeIcon},
          }};
}

// The three locators respect letter case, and every tab lists active rows
// only; "Por Código" narrows the list to the codes that begin with the text
// instead of moving the highlight.
PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .openRelated = d.openRelated,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 12,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {d.code, d.description, d.active},
      .tabs = {{.key = d.byDescription,
                .locator = LocatorKind::Filter,
                .field = d.description,
                .entry = 6,
                .filter = d.filter},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .entry = 6,
                .secondEntry = 9,
                .filter = d.filter},
               {.key = d.byCode, .locator = LocatorKind::Filter, .field = d.code, .entry = 11, .filter = d.filter}},
      .rememberTab = true,
  };
}

const runtime::WindowDescription kMainWindow = window(kMain);
const runtime::WindowDescription kSecondWindow = window(kSecond);
const runtime::WindowDescription kThirdWindow = window(kThird);

}  // namespace

const PickerDescription kVendedoresElegir = picker(kMain, kMainWindow);
const PickerDescription kVendedores2Elegir = picker(kSecond, kSecondWindow);
const PickerDescription kVendedores3Elegir = picker(kThird, kThirdWindow);

void Vendedores_Elegir() { runPicker(kVendedoresElegir); }
void Vendedores2_Elegir() { runPicker(kVendedores2Elegir); }
void Vendedores3_Elegir() { runPicker(kVendedores3Elegir); }

}  // namespace kantova::pickers
