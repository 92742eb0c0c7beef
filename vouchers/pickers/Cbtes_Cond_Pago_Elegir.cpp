/*
 * Builds and runs the two payment-condition pickers, one for each table definition, from a single
 * shared recipe. conditions() fills a CodeTable, codeTableWindow() turns it into the window and
 * codeTablePicker() joins both into a PickerDescription, which withCodeTabUnfiltered() then
 * adjusts before runPicker() gets it. Each stage is a Lazy that refers to the one before it, so a
 * table and its window have to be paired consistently all the way down.
 */
#include "vouchers/pickers/Cbtes_Cond_Pago_Elegir.h"

#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "pickers/CodeTablePicker.h"
#include "platform/runtime/base/Lazy.h"
#include "vouchers/pickers/Cbtes_Cond_Pago2_Elegir.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBTES_COND_PAGO;
using dictionary::CBTES_COND_PAGO2;

// Three columns for four list fields: id, description and due days fill them in that order, and
// the active flag comes last so that it falls outside the columns. A new visible field has to go
// before the flag, with listLeadingFields raised to match.
const char* const kFormat =
    "31R(2)|_M~Cod.~C(0)@n_5@200L(2)|_M~Descripción~C(0)@s50@40R(2)|_M~Plazo Venc. (Dias)~C(0)@n7@";

// The two definitions differ only in their names and window; the active flag
// travels with each row without a column.
pickers::CodeTable conditions(const char* procedure, const char* resourceKey, const char* windowName,
                              const data::FileDecl* file, bool second) {
  // Every field, key and filter name has to switch on `second` together with `file`, since the
  // prefix ties it to one definition. With second = true the code tab uses CBTCP2:PORID and the
  // filter reads CBTCP2:Activo; a single CBTCP name left among them would refer to the other
  // definition's buffer.
  return {.procedure = procedure,
          .resourceKey = resourceKey,
          .windowName = windowName,
          .caption = "Elegir una Condicion de Pago",
          .file = file,
          .format = kFormat,
          .listFields = second ? std::vector<std::string_view>{"CBTCP2:ID_COND_PAGO", "CBTCP2:DESCRIPCION",
                                                               "CBTCP2:PLAZO_VENC", "CBTCP2:ACTIVO"}
                               : std::vector<std::string_view>{"CBTCP:ID_COND_PAGO", "CBTCP:DESCRIPCION",
                                                               "CBTCP:PLAZO_VENC", "CBTCP:ACTIVO"},
          .description = second ? "CBTCP2:DESCRIPCION" : "CBTCP:DESCRIPCION",
          .code = second ? "CBTCP2:ID_COND_PAGO" : "CBTCP:ID_COND_PAGO",
          .byDescription = second ? "CBTCP2:PORDESCRIPCION_ID" : "CBTCP:PORDESCRIPCION_ID",
          .byCode = second ? "CBTCP2:PORID" : "CBTCP:PORID",
          .descriptionPicture = "@s50",
          .codePicture = "@n_5",
          .noCase = true,
          .selectIcon = "Elegir.ico",
          .closeText = "Cancelar",
          .closeIcon = "Cancelar.ico",
          .codeLocator = pickers::LocatorKind::Entry,
          .codeNoCase = false,
          .keepChoose = true,
          .listLeadingFields = 3,
          .filter = second ? "(CBTCP2:Activo = 1)" : "(CBTCP:Activo = 1)"};
}

// The active-only filter stays on the description tabs: "Por Código" lists
// and chooses inactive conditions too. "&Elegir" stays, disabled, on a window
// not asked to select.
pickers::PickerDescription withCodeTabUnfiltered(pickers::PickerDescription description) {
  // Relies on the code tab being the last one codeTablePicker() produces, and on there being at
  // least one tab, because back() on an empty vector is undefined. The description is taken by
  // value, so the CodeTable keeps its filter.
  description.tabs.back().filter = {};
  description.chooseDisabledUnlessSelecting = true;
  return description;
}

const runtime::Lazy<pickers::CodeTable> kFirst{[]() -> pickers::CodeTable {
  return conditions("Cbtes_Cond_Pago:Elegir", "KANTOVA$KANTOVA001", "P145$QUICKWINDOW",
                    &CBTES_COND_PAGO, false);
}};
const runtime::Lazy<pickers::CodeTable> kSecond{[]() -> pickers::CodeTable {
  return conditions("Cbtes_Cond_Pago2:Elegir", "KANTOVA$KANTOVA018", "P37$QUICKWINDOW",
                    &CBTES_COND_PAGO2, true);
}};
const runtime::Lazy<runtime::WindowDescription> kFirstWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kFirst); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return pickers::codeTableWindow(kSecond); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesCondPagoElegir{
    []() -> pickers::PickerDescription {
      return withCodeTabUnfiltered(pickers::codeTablePicker(kFirst, kFirstWindow));
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesCondPago2Elegir{
    []() -> pickers::PickerDescription {
      // The table and the window must come from the same definition: kSecondWindow is itself
      // derived from kSecond.
      return withCodeTabUnfiltered(pickers::codeTablePicker(kSecond, kSecondWindow));
    }};

void Cbtes_Cond_Pago_Elegir() { pickers::runPicker(kCbtesCondPagoElegir); }
void Cbtes_Cond_Pago2_Elegir() { pickers::runPicker(kCbtesCondPago2Elegir); }

}  // namespace kantova::vouchers
