#include "clients/pickers/Estados_Mot_Elegir.h"

#include "clients/pickers/ClientCodeTable.h"
#include "dictionary/clients/EstadosMotivosRecord.h"

namespace kantova::clients {

namespace {

const pickers::CodeTable kReasons{.procedure = "Estados_Mot:Elegir",
                                  .resourceKey = "KANTOVA$KANTOVA015",
                                  .windowName = "P1$QUICKWINDOW",
                                  .caption = "Tabla de Estados_Motivos",
                                  .file = &ESTADOS_MOTIVOS,
                                  .format = "39C(2)|_M~Cód.~C(0)@n_5@80L(2)|_M~Descripción~C@s80@",
                                  .listFields = {"EMOT:ID_MOTIVO_ESTADO", "EMOT:DESCRIPCION"},
                                  .description = "EMOT:DESCRIPCION",
                                  .code = "EMOT:ID_MOTIVO_ESTADO",
                                  .byDescription = "EMOT:PORDESCRIP",
                                  .byCode = "EMOT:PORID",
                                  .descriptionPicture = "@s80",
                                  .codePicture = "@n_5",
                                  .prompt = "Búsqueda Rápida :",
                                  .noCase = true,
                                  .selectUse = "?2:ELEGIR",
                                  .selectIcon = "select.ico",
                                  .sheetUse = "?CURRENTTAB",
                                  .closeUse = "?CANCEL",
                                  .closeText = "Cancelar",
                                  .closeIcon = "cancel.ico",
                                  .codeLocator = pickers::LocatorKind::Entry,
                                  .codeNoCase = false,
                                  .statusText = "Recorriendo Registros",
                                  .keepChoose = false};

const runtime::WindowDescription kEstadosMotElegirWindow = pickers::codeTableWindow(kReasons);

}  // namespace

const pickers::PickerDescription kEstadosMotElegir = pickers::codeTablePicker(kReasons, kEstadosMotElegirWindow);

void Estados_Mot_Elegir() { pickers::runPicker(kEstadosMotElegir); }

}  // namespace kantova::clients
