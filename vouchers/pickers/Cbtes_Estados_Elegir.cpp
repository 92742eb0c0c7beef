/*
 * Builds and runs two code-table pickers for voucher states, one over CBTES_ESTADOS and one over
 * CBTES_ESTADOS2. A single boolean yields a CodeTable; codeTableWindow turns that table into a
 * window, and codeTablePicker joins table and window into the description that runPicker executes.
 * Each stage sits in its own Lazy and is handed to the next. The two chains share no object, only
 * the function that fills their tables.
 */
#include "vouchers/pickers/Cbtes_Estados_Elegir.h"

#include "dictionary/vouchers/CbtesEstadosRecord.h"
#include "pickers/CodeTablePicker.h"
#include "platform/runtime/base/Lazy.h"
#include "vouchers/pickers/Cbtes_Estados2_Elegir.h"

namespace kantova::vouchers {

namespace {

// The twins differ in their names, their window, the accent of the
// description's heading and the second one's prompts.
pickers::CodeTable states(bool second) {
  // The choices on second must switch together, since file, keys, columns and search fields carry
  // one prefix. With second true the list reads CBTES_ESTADOS2 through CBTEST2 labels; one
  // leftover CBTEST label would tie that window to the twin's buffer. The order of listFields
  // follows the format: the code for the @n_5 column, then the description for the @s35 one.
  return {.procedure = second ? "Cbtes_Estados2:Elegir" : "Cbtes_Estados:Elegir",
          .resourceKey = second ? "KANTOVA$KANTOVA013" : "KANTOVA$KANTOVA001",
          .windowName = second ? "P77$QUICKWINDOW" : "P67$QUICKWINDOW",
          .caption = "Estados de Comprobantes",
          .file = second ? &dictionary::CBTES_ESTADOS2 : &dictionary::CBTES_ESTADOS,
          .format = second ? "31R(2)|_M~Código~C(0)@n_5@140L(2)|_M~Descripción~C(0)@s35@"
                           : "31R(2)|_M~Código~C(0)@n_5@140L(2)|_M~Descripcion~C(0)@s35@",
          .listFields = second ? std::vector<std::string_view>{"CBTEST2:ID_ESTADO_CBTE", "CBTEST2:DESCRIPCION"}
                               : std::vector<std::string_view>{"CBTEST:ID_ESTADO_CBTE", "CBTEST:DESCRIPCION"},
          .description = second ? "CBTEST2:DESCRIPCION" : "CBTEST:DESCRIPCION",
          .code = second ? "CBTEST2:ID_ESTADO_CBTE" : "CBTEST:ID_ESTADO_CBTE",
          .byDescription = second ? "CBTEST2:PORDESCRIPCION_ID" : "CBTEST:PORDESCRIPCION_ID",
          .byCode = second ? "CBTEST2:PORID" : "CBTEST:PORID",
          .descriptionPicture = "@s35",
          .codePicture = "@n_5",
          .prompt = second ? "Búsqueda Rápida :" : "",
          .noCase = true,
          .rememberTab = true,
          .selectIcon = "select.ico",
          .codeTip = "Nro de Estado de Comprobante",
          .codeLocator = pickers::LocatorKind::Entry,
          .codeNoCase = false,
          .keepChoose = false};
}

const runtime::Lazy<pickers::CodeTable> kCbtesEstadosElegirFirst{
    []() -> pickers::CodeTable { return states(false); }};
const runtime::Lazy<pickers::CodeTable> kCbtesEstadosElegirSecond{
    []() -> pickers::CodeTable { return states(true); }};
const runtime::Lazy<runtime::WindowDescription> kCbtesEstadosElegirFirstWindow{
    []() -> runtime::WindowDescription {
      return pickers::codeTableWindow(kCbtesEstadosElegirFirst);
    }};
const runtime::Lazy<runtime::WindowDescription> kCbtesEstadosElegirSecondWindow{
    []() -> runtime::WindowDescription {
      return pickers::codeTableWindow(kCbtesEstadosElegirSecond);
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesEstadosElegir{
    []() -> pickers::PickerDescription {
      return pickers::codeTablePicker(kCbtesEstadosElegirFirst, kCbtesEstadosElegirFirstWindow);
    }};
// Declared in the twin's own header but defined here, because states() is visible in this file
// alone.
const runtime::Lazy<pickers::PickerDescription> kCbtesEstados2Elegir{
    []() -> pickers::PickerDescription {
      return pickers::codeTablePicker(kCbtesEstadosElegirSecond, kCbtesEstadosElegirSecondWindow);
    }};

void Cbtes_Estados_Elegir() { pickers::runPicker(kCbtesEstadosElegir); }
void Cbtes_Estados2_Elegir() { pickers::runPicker(kCbtesEstados2Elegir); }

}  // namespace kantova::vouchers
