// "Documentos_Tipos:Elegir" and its twin "Documentos_Tipos2:Elegir" over the
// second definition of the table: one description serves both; they differ
// in the procedure, the window, the record buffer filled and the columns
// (the second definition shows no tax code and no repeated code).
#include "pickers/Documentos_Tipos_Elegir.h"

#include "pickers/Documentos_Tipos2_Elegir.h"
#include "pickers/files/DocumentosTiposRecord.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlKind;

// What tells the two definitions apart. Labels are literals, so the picker
// description can refer to them for the life of the program.
struct Definition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* file;
  const char* format;
  std::vector<std::string_view> listFields;
  /// Queue columns whose names are stored with the saved list formats.
  int listLeadingFields;
  const char* description;  ///< "DOCTIP:DESCRIPCION"
  const char* code;         ///< "DOCTIP:ID_TIPO_DOC"
  const char* byDescription;
  const char* byCode;
};

const Definition kMain{
    .procedure = "Documentos_Tipos:Elegir",
    .resourceKey = "KANTOVA$KANTOVA010",
    .windowName = "P99$QUICKWINDOW",
    .file = &DOCUMENTOS_TIPOS,
    .format =
        "20L(2)|_M~Cód.~C(0)@s4@167L(2)|_M~Descripción~C(2)@s50@42L(2)|_M~Id Tributario~C(0)@s2@"
        "12L(2)|_M~Tipo Doc~C(0)@s3@",
    .listFields = {"DOCTIP:ID_TIPO_DOC", "DOCTIP:DESCRIPCION", "DOCTIP:ID_TRIBUTARIO",
                   "DOCTIP:ID_TIPO_DOC"},
    .listLeadingFields = 4,
    .description = "DOCTIP:DESCRIPCION",
    .code = "DOCTIP:ID_TIPO_DOC",
    .byDescription = "DOCTIP:PORDESCRIP",
    .byCode = "DOCTIP:PORID"};

// The list-format manager is given the two columns here: with none, the
// saved formats of this window would carry an empty column list.
const Definition kSecond{.procedure = "Documentos_Tipos2:Elegir",
                         .resourceKey = "KANTOVA$KANTOVA012",
                         .windowName = "P26$QUICKWINDOW",
                         .file = &DOCUMENTOS_TIPOS2,
                         .format = "20R(2)|_M~Cód.~C(0)@s4@80L(2)|_M~Descripción~C@s50@",
                         .listFields = {"DOCTIP2:ID_TIPO_DOC", "DOCTIP2:DESCRIPCION"},
                         .listLeadingFields = 2,
                         .description = "DOCTIP2:DESCRIPCION",
                         .code = "DOCTIP2:ID_TIPO_DOC",
                         .byDescription = "DOCTIP2:PORDESCRIP",
                         .byCode = "DOCTIP2:PORID"};

// 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción", 5 entry, 6 tab
// "(+)", 7 entry, 8 tab "Por Código", 9 entry, 10 "Cancelar". No tab shows
// a search prompt.
runtime::WindowDescription window(const Definition& d) {
  const std::string description = d.description;
  const std::string code = d.code;
  return {
      .resourceKey = d.resourceKey,
      .name = d.windowName,
      .caption = "Elegir un Tipo de Documento",
      .procedure = d.procedure,
      .mdi = true,
      .at = {.width = 280, .height = 180},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .at = {.height = 100},
           .format = d.format},
          {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "select.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CURRENTTAB",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?" + description,
                                       .field = description,
                                       .picture = "@s50"}}},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?" + description + ":2",
                                       .field = description,
                                       .picture = "@s50"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código",
                         .children = {{.kind = ControlKind::Entry,
                                       .use = "?" + code,
                                       .field = code,
                                       .picture = "@n_5",
                                       .tip = "Nro Tipo Documento"}}}}},
          {.kind = ControlKind::Button,
           .use = "?Close",
           .text = "Cancelar",
           .icon = "cancelar.ico"},
      }};
}

PickerDescription picker(const Definition& d, const runtime::WindowDescription& window) {
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = 10,
                .sortSheet = 3,
                .listLeadingFields = d.listLeadingFields},
      .statusText = "Recorriendo Registros",
      .listFields = d.listFields,
      .tabs = {{.key = d.byDescription,
                .locator = LocatorKind::Incremental,
                .field = d.description,
                .noCase = true,
                .entry = 5},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .noCase = true,
                .entry = 5,
                .secondEntry = 7},
               {.key = d.byCode, .locator = LocatorKind::Entry, .field = d.code, .entry = 9}},
  };
}

const runtime::WindowDescription kMainWindow = window(kMain);
const runtime::WindowDescription kSecondWindow = window(kSecond);

}  // namespace

const PickerDescription kDocumentosTiposElegir = picker(kMain, kMainWindow);
const PickerDescription kDocumentosTipos2Elegir = picker(kSecond, kSecondWindow);

void Documentos_Tipos_Elegir() { runPicker(kDocumentosTiposElegir); }
void Documentos_Tipos2_Elegir() { runPicker(kDocumentosTipos2Elegir); }

}  // namespace kantova::pickers
