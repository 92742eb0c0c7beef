// "Clientes_Relaciones:Elegir" and its twin over the second definition of
// the table: two rows of the code-table picker.
#include "clients/pickers/Clientes_Relaciones_Elegir.h"

#include "clients/pickers/ClientCodeTable.h"
#include "clients/pickers/Clientes_Relaciones2_Elegir.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

namespace {

// The two definitions differ in the procedure, the window, the record buffer
// and the list format (the second's description column is right-aligned).
pickers::CodeTable relations(const char* procedure, const char* resourceKey, const char* windowName,
                             const data::FileDecl* file, const char* format,
                             const char* description, const char* code, const char* byDescription,
                             const char* byCode) {
  // The parameters take the description before the code, but the list fields are set code first,
  // because both formats start with the "Código" column. Eight of the parameters are plain
  // strings, so the compiler does not notice two of them swapped in a call. The pictures @n-7 and
  // @s50 are also written inside each format and have to be changed in both places.
  return {.procedure = procedure,
          .resourceKey = resourceKey,
          .windowName = windowName,
          .caption = "Elegir la Relaciones / Parentescos",
          .file = file,
          .format = format,
          .listFields = {code, description},
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s50",
          .codePicture = "@n-7",
          .selectUse = "?SELECT",
          .selectIcon = "Elegir.ico",
          .sheetUse = "?CURRENTTAB",
          .closeUse = "?CLOSE",
          .closeText = "Cancelar",
          .closeIcon = "Cancelar.ico",
          .codeLocator = pickers::LocatorKind::Incremental,
          .statusText = "Recorriendo Registros"};
}

const runtime::Lazy<pickers::CodeTable> kMain{[]() -> pickers::CodeTable {
  return relations("Clientes_Relaciones:Elegir", "KANTOVA$KANTOVA011", "P103$QUICKWINDOW",
                   &CLIENTES_RELACIONES,
                   "28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@", "CREL:DESCRIPCION",
                   "CREL:ID_CLI_RELAC", "CREL:PORDESCRIP", "CREL:PORID");
}};
const runtime::Lazy<pickers::CodeTable> kSecond{[]() -> pickers::CodeTable {
  // Field and key names all carry the CREL2 prefix, to match the file passed beside them; a CREL
  // name left in here would still compile, as it is only text.
  return relations("Clientes_Relaciones2:Elegir", "KANTOVA$KANTOVA012", "P75$QUICKWINDOW",
                   &CLIENTES_RELACIONES2,
                   "28R(2)|_M~Código~C(1)@n-7@200R(1)|_M~Descripción~C(0)@s50@",
                   "CREL2:DESCRIPCION", "CREL2:ID_CLI_RELAC", "CREL2:PORDESCRIP", "CREL2:PORID");
}};

// Each window is built from the table of its own definition, which gives it that definition's list
// format and window name.
const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kSecond); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesRelacionesElegir{
    []() -> pickers::PickerDescription { return pickers::codeTablePicker(kMain, kMainWindow); }};
// This object is declared in Clientes_Relaciones2_Elegir.h, not in the header named after this
// file. Both headers have to stay included, since without the extern declaration the const object
// would be local to this file and callers elsewhere would not link.
const runtime::Lazy<pickers::PickerDescription> kClientesRelaciones2Elegir{
    []() -> pickers::PickerDescription {
      // Table and window must come from the same definition: the two tables have one type and so
      // do the two windows, so a mixed pair would compile.
      return pickers::codeTablePicker(kSecond, kSecondWindow);
    }};

void Clientes_Relaciones_Elegir() { pickers::runPicker(kClientesRelacionesElegir); }
void Clientes_Relaciones2_Elegir() { pickers::runPicker(kClientesRelaciones2Elegir); }

}  // namespace kantova::clients
