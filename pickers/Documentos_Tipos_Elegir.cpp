// "Documentos_Tipos:Elegir" and its twin "Documentos_Tipos2:Elegir" over the
// second definition of the table: one description serves both; they differ
// in the procedure, the window, the record buffer filled and the columns
// (the second definition shows no tax code and no repeated code): two rows
// of the code-table picker.
#include "pickers/Documentos_Tipos_Elegir.h"

#include "pickers/CodeTablePicker.h"
#include "pickers/Documentos_Tipos2_Elegir.h"
#include "dictionary/pickers/DocumentosTiposRecord.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

const CodeTable kMain{.procedure = "Documentos_Tipos:Elegir",
                          .resourceKey = "KANTOVA$KANTOVA010",
                          .windowName = "P99$QUICKWINDOW",
                          .caption = "Elegir un Tipo de Documento",
                          .file = &DOCUMENTOS_TIPOS,
                          .format = "20L(2)|_M~Cód.~C(0)@s4@167L(2)|_M~Descripción~C(2)@s50@42L(2)|_M~Id Tributario~C(0)@s2@"
                                   "12L(2)|_M~Tipo Doc~C(0)@s3@",
                          .listFields = {"DOCTIP:ID_TIPO_DOC", "DOCTIP:DESCRIPCION", "DOCTIP:ID_TRIBUTARIO", "DOCTIP:ID_TIPO_DOC"},
                          .description = "DOCTIP:DESCRIPCION",
                          .code = "DOCTIP:ID_TIPO_DOC",
                          .byDescription = "DOCTIP:PORDESCRIP",
                          .byCode = "DOCTIP:PORID",
                          .descriptionPicture = "@s50",
                          .codePicture = "@n_5",
                          .noCase = true,
                          .width = 280,
                          .height = 180,
                          .listHeight = 100,
                          .selectUse = "?2:ELEGIR",
                          .selectIcon = "select.ico",
                          .sheetUse = "?CURRENTTAB",
                          .closeText = "Cancelar",
                          .closeIcon = "cancelar.ico",
                          .codeTip = "Nro Tipo Documento",
                          .descriptionLocator = LocatorKind::Incremental,
                          .codeLocator = LocatorKind::Entry,
                          .codeNoCase = false,
                          .maximumSize = true,
                          .statusText = "Recorriendo Registros",
                          .keepChoose = false};

// The list-format manager is given the two columns here: with none, the
// saved formats of this window would carry an empty column list.
const CodeTable kSecond{.procedure = "Documentos_Tipos2:Elegir",
                          .resourceKey = "KANTOVA$KANTOVA012",
                          .windowName = "P26$QUICKWINDOW",
                          .caption = "Elegir un Tipo de Documento",
                          .file = &DOCUMENTOS_TIPOS2,
                          .format = "20R(2)|_M~Cód.~C(0)@s4@80L(2)|_M~Descripción~C@s50@",
                          .listFields = {"DOCTIP2:ID_TIPO_DOC", "DOCTIP2:DESCRIPCION"},
                          .description = "DOCTIP2:DESCRIPCION",
                          .code = "DOCTIP2:ID_TIPO_DOC",
                          .byDescription = "DOCTIP2:PORDESCRIP",
                          .byCode = "DOCTIP2:PORID",
                          .descriptionPicture = "@s50",
                          .codePicture = "@n_5",
                          .noCase = true,
                          .width = 280,
                          .height = 180,
                          .listHeight = 100,
                          .selectUse = "?2:ELEGIR",
                          .selectIcon = "select.ico",
                          .sheetUse = "?CURRENTTAB",
                          .closeText = "Cancelar",
                          .closeIcon = "cancelar.ico",
                          .codeTip = "Nro Tipo Documento",
                          .descriptionLocator = LocatorKind::Incremental,
                          .codeLocator = LocatorKind::Entry,
                          .codeNoCase = false,
                          .maximumSize = true,
                          .statusText = "Recorriendo Registros",
                          .keepChoose = false};

const runtime::WindowDescription kMainWindow = codeTableWindow(kMain);
const runtime::WindowDescription kSecondWindow = codeTableWindow(kSecond);

}  // namespace

const PickerDescription kDocumentosTiposElegir = codeTablePicker(kMain, kMainWindow);
const PickerDescription kDocumentosTipos2Elegir = codeTablePicker(kSecond, kSecondWindow);

void Documentos_Tipos_Elegir() { runPicker(kDocumentosTiposElegir); }
void Documentos_Tipos2_Elegir() { runPicker(kDocumentosTipos2Elegir); }

}  // namespace kantova::pickers
