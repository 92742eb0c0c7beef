/*
 * Describes the picker of due-date types as a single code table and runs it. The table names the
 * file, its keys, the columns and the locators. The window is made from that table with its own
 * tab captions, and the picker description from the table and the window together, with one frame
 * setting changed at the end. Each stage asks for the one before it, so running the picker is
 * enough to build the whole chain.
 */
#include "clients/pickers/Clientes_Venc_Tipos_Elegir.h"

#include "clients/pickers/ClientCodeTable.h"
#include "dictionary/clients/ClientesVencTiposRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

namespace {

// A due-date type without a code comes from older data: every tab keeps it
// out of the list.
const runtime::Lazy<pickers::CodeTable> kDueTypes{[]() -> pickers::CodeTable {
  // The entries of listFields follow the columns of format: the code fills the first, ten
  // characters wide, and the description the second, a hundred wide. Change both together, or a
  // heading will stand over the wrong field.
  return pickers::CodeTable{.procedure = "Clientes_Venc_Tipos:Elegir",
                            .resourceKey = "KANTOVA$KANTOVA003",
                            .windowName = "P104$QUICKWINDOW",
                            .caption = "Tipos de Vencimientos",
                            .file = &CLIENTES_VENC_TIPOS,
                            .format = "40L(2)|_M~Código~C(0)@s10@400L(2)|_M~Descripción~C(0)@s100@",
                            .listFields = {"CVT:ID_TIPO_VENC", "CVT:DESCRIPCION"},
                            .description = "CVT:DESCRIPCION",
                            .code = "CVT:ID_TIPO_VENC",
                            .byDescription = "CVT:PORDESCRIP",
                            .byCode = "CVT:PORID",
                            .descriptionPicture = "@s100",
                            .codePicture = "@s10",
                            .selectUse = "?SELECT",
                            .selectIcon = "elegir.ico",
                            .sheetUse = "?CURRENTTAB",
                            .closeUse = "?CLOSE",
                            .closeText = "&Cancelar",
                            .closeIcon = "cancelar.ico",
                            .descriptionLocator = pickers::LocatorKind::Incremental,
                            .codeLocator = pickers::LocatorKind::Entry,
                            .statusText = "Recorriendo Registros",
                            .filter = "(CVT:Id_Tipo_Venc <> '')"};
}};

const runtime::WindowDescription& clientesVencTiposElegirWindow() {
  // A static local is built on the first call and lives until the program ends, so the reference
  // stays valid after this function returns.
  static const runtime::WindowDescription window =
      clientCodeTableWindow(kDueTypes, {"&1) Por Descripción ", "&2) (*)", "&3) Por Código"});
  return window;
}

pickers::PickerDescription dueTypesPicker() {
  pickers::PickerDescription picker = pickers::codeTablePicker(kDueTypes, clientesVencTiposElegirWindow());
  // The description was returned by value, so this setting changes this picker alone and not
  // others made from a code table.
  picker.frame.listOnToolbar = false;
  return picker;
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesVencTiposElegir{
    []() -> pickers::PickerDescription { return dueTypesPicker(); }};

void Clientes_Venc_Tipos_Elegir() { pickers::runPicker(kClientesVencTiposElegir); }

}  // namespace kantova::clients
