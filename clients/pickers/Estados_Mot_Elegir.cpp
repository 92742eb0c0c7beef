/*
 * Describes the picker of state-change reasons as a code table, with nothing added by hand. The
 * window is derived from the table, the picker description from the table and that window, and the
 * entry point runs the result. Since both derivations read the same table, a change to a control
 * name, picture or key belongs there and nowhere else.
 */
#include "clients/pickers/Estados_Mot_Elegir.h"

#include "clients/pickers/ClientCodeTable.h"
#include "dictionary/clients/EstadosMotivosRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

namespace {

const runtime::Lazy<pickers::CodeTable> kReasons{[]() -> pickers::CodeTable {
  // The two listFields entries match the two columns of format in order, number first. Letter case
  // is ignored through noCase, while codeNoCase turns that off again for the code, which is a
  // number shown with @n_5 and has no case to ignore. With keepChoose false the choose button is
  // not kept when the caller only browses.
  return pickers::CodeTable{.procedure = "Estados_Mot:Elegir",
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
}};

const runtime::Lazy<runtime::WindowDescription> kEstadosMotElegirWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kReasons); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kEstadosMotElegir{
    []() -> pickers::PickerDescription {
      return pickers::codeTablePicker(kReasons, kEstadosMotElegirWindow);
    }};

void Estados_Mot_Elegir() { pickers::runPicker(kEstadosMotElegir); }

}  // namespace kantova::clients
