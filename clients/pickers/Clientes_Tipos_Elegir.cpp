// "Clientes_Tipos:Elegir" and its twins over the second and third
// definitions of the table: three rows of the code-table picker.
#include "clients/pickers/Clientes_Tipos_Elegir.h"

#include "clients/pickers/ClientCodeTable.h"
#include "clients/pickers/Clientes_Tipos2_Elegir.h"
#include "clients/pickers/Clientes_Tipos3_Elegir.h"
#include "dictionary/clients/ClientesTiposRecord.h"
#include "platform/runtime/base/Lazy.h"

namespace kantova::clients {

namespace {

// The three definitions differ in the procedure, the window, the record
// buffer, the list format and whether the file opens its related files.
pickers::CodeTable clientTypes(const char* procedure, const char* resourceKey,
                               const char* windowName, const data::FileDecl* file, bool openRelated,
                               const char* format, const char* description, const char* code,
                               const char* byDescription, const char* byCode) {
  // As the "Código" column comes first in all three formats, the code leads the list fields
  // although the description comes first among the parameters. The strings are told apart by
  // position only, so check a new call against the parameter list. Options not named here, such as
  // the remembered tab, keep the defaults of the table type.
  return {.procedure = procedure,
          .resourceKey = resourceKey,
          .windowName = windowName,
          .caption = "Elegir el Tipo de Cliente",
          .file = file,
          .format = format,
          .listFields = {code, description},
          .description = description,
          .code = code,
          .byDescription = byDescription,
          .byCode = byCode,
          .descriptionPicture = "@s50",
          .codePicture = "@n-7",
          .openRelated = openRelated,
          .selectUse = "?SELECT",
          .selectIcon = "Elegir.ico",
          .sheetUse = "?CURRENTTAB",
          .closeUse = "?CLOSE",
          .closeText = "Cancelar",
          .closeIcon = "Cancelar.ico",
          .codeLocator = pickers::LocatorKind::Incremental,
          .statusText = "Recorriendo Registros"};
}

const runtime::Lazy<pickers::CodeTable> kClientesTiposElegirMain{[]() -> pickers::CodeTable {
  // Only this definition passes true for opening the related files; the other two pass false.
  return clientTypes("Clientes_Tipos:Elegir", "KANTOVA$KANTOVA003", "P137$QUICKWINDOW",
                     &CLIENTES_TIPOS, true,
                     "28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@",
                     "CLIT:DESCRIPCION", "CLIT:ID_TIPO_CLI", "CLIT:PORDESCRIPCION", "CLIT:PORID");
}};
const runtime::Lazy<pickers::CodeTable> kClientesTiposElegirSecond{[]() -> pickers::CodeTable {
  // The resource key is the same as the third definition's, so it does not identify the window by
  // itself; the window names, P33 here and P80 there, tell them apart.
  return clientTypes(
      "Clientes_Tipos2:Elegir", "KANTOVA$KANTOVA016", "P33$QUICKWINDOW", &CLIENTES_TIPOS2, false,
      "28R(2)|_M~Código~C(0)@n-7@200L(2)|_M~Descripción~C(0)@s50@", "CLIT2:DESCRIPCION",
      "CLIT2:ID_TIPO_CLI", "CLIT2:PORDESCRIPCION", "CLIT2:PORID");
}};
const runtime::Lazy<pickers::CodeTable> kThird{[]() -> pickers::CodeTable {
  // File, fields and keys all belong to CLIT3. The format equals the second definition's, with an
  // indent of 2 in the description column where the first has 1.
  return clientTypes(
      "Clientes_Tipos3:Elegir", "KANTOVA$KANTOVA016", "P80$QUICKWINDOW", &CLIENTES_TIPOS3, false,
      "28R(2)|_M~Código~C(0)@n-7@200L(2)|_M~Descripción~C(0)@s50@", "CLIT3:DESCRIPCION",
      "CLIT3:ID_TIPO_CLI", "CLIT3:PORDESCRIPCION", "CLIT3:PORID");
}};

// The three windows differ only through the tables they are built from, so a change of caption or
// buttons belongs in clientTypes, where it reaches all of them.
const runtime::Lazy<runtime::WindowDescription> kClientesTiposElegirMainWindow{
    []() -> runtime::WindowDescription {
      return pickers::codeTableWindow(kClientesTiposElegirMain);
    }};
const runtime::Lazy<runtime::WindowDescription> kClientesTiposElegirSecondWindow{
    []() -> runtime::WindowDescription {
      return pickers::codeTableWindow(kClientesTiposElegirSecond);
    }};
const runtime::Lazy<runtime::WindowDescription> kThirdWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kThird); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesTiposElegir{
    []() -> pickers::PickerDescription {
      // The table here and the one the window was built from must be the same; the types would not
      // reveal a window taken from another definition.
      return pickers::codeTablePicker(kClientesTiposElegirMain, kClientesTiposElegirMainWindow);
    }};
// The second and third pickers are declared in their own headers, and those includes give these
// const objects the external linkage that other files need.
const runtime::Lazy<pickers::PickerDescription> kClientesTipos2Elegir{
    []() -> pickers::PickerDescription {
      return pickers::codeTablePicker(kClientesTiposElegirSecond, kClientesTiposElegirSecondWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kClientesTipos3Elegir{
    []() -> pickers::PickerDescription { return pickers::codeTablePicker(kThird, kThirdWindow); }};

// The three entry points differ only in the description they run, and so in the record buffer that
// receives the choice.
void Clientes_Tipos_Elegir() { pickers::runPicker(kClientesTiposElegir); }
void Clientes_Tipos2_Elegir() { pickers::runPicker(kClientesTipos2Elegir); }
void Clientes_Tipos3_Elegir() { pickers::runPicker(kClientesTipos3Elegir); }

}  // namespace kantova::clients
