/*
 * Describes the client state table once and derives from that description both the picker's window
 * and its behaviour.
 */
#include "clients/pickers/Clientes_Estados_Elegir.h"

#include "clients/pickers/ClientCodeTable.h"
#include "dictionary/clients/ClientesEstadosRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

namespace {

const runtime::Lazy<pickers::CodeTable> kStates{[]() -> pickers::CodeTable {
  // The pictures appear twice, in the list format and for the search entries; "@n_5" for the code
  // and "@s35" for the description must agree in both places. The list fields follow the order of
  // the format's columns: code first, then description.
  return pickers::CodeTable{
      .procedure = "Clientes_Estados:Elegir",
      .resourceKey = "KANTOVA$KANTOVA001",
      .windowName = "P130$QUICKWINDOW",
      .caption = "Elegir Estados de Clientes",
      .file = &CLIENTES_ESTADOS,
      .format = "31R(2)|_M~Código~C(0)@n_5@80L(2)|_M~Descripción~C(2)S(2)@s35@",
      .listFields = {"CLIEST:ID_ESTADO_CLIENTE", "CLIEST:DESCRIPCION"},
      .description = "CLIEST:DESCRIPCION",
      .code = "CLIEST:ID_ESTADO_CLIENTE",
      .byDescription = "CLIEST:PORDESCRIPCION",
      .byCode = "CLIEST:PORCODIGO",
      .descriptionPicture = "@s35",
      .codePicture = "@n_5",
      .prompt = "Búsqueda Rápida:",
      .selectUse = "?2:ELEGIR",
      .selectIcon = "select.ico",
      .sheetUse = "?CURRENTTAB",
      .closeUse = "?CLOSE",
      .closeText = "Salir",
      .closeIcon = "salir.ico",
      .codeLocator = pickers::LocatorKind::Incremental,
      .statusText = "Recorriendo Registros",
      .keepChoose = false};
}};

const runtime::Lazy<runtime::WindowDescription> kClientesEstadosElegirWindow{
    []() -> runtime::WindowDescription {
      // Built from the same table as the picker below, so that window and picker name the same
      // fields and controls. The texts passed here are this window's own tab captions.
      return clientCodeTableWindow(kStates, {"Por Descripcion", "(+)", "Por Código"});
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesEstadosElegir{
    []() -> pickers::PickerDescription {
      return pickers::codeTablePicker(kStates, kClientesEstadosElegirWindow);
    }};

void Clientes_Estados_Elegir() { pickers::runPicker(kClientesEstadosElegir); }

}  // namespace kantova::clients
