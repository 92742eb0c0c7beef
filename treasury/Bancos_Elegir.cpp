/*
 * Describes and runs two bank pickers that look alike but work on separate record buffers, BAN and
 * BAN2. One helper builds both windows from a field prefix, while each picker has its own
 * description naming the table, keys and fields. The prefix given to the helper must match the one
 * in the description, because the search boxes and the tabs meet on the same fields. The entry
 * functions only hand a description to the shared runner, and the choice comes back in the buffer.
 */
#include "treasury/Bancos_Elegir.h"

#include <string>

#include "dictionary/treasury/BancosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// 1 the list, 2 "&Elegir", 3 the sheet, 4-6 "Por Descripción" with its
// prompt and box, 7-9 "(+)" likewise, 10-12 "Por Código" with its prompt and
// box, 13 "Cancelar".
enum BankControl : int {
  // Positions in the window built below, counting tabs and prompts: the first tab is 4, its prompt
  // 5 and its box 6. The list and "&Elegir" take 1 and 2 and have no name here, so both
  // descriptions write 2 for the select control.
  kBankSheet = 3,
  kBankDescriptionEntry = 6,
  kBankDescriptionEntry2 = 9,
  kBankCodeEntry = 12,
  kBankClose = 13
};

// Builds the window for one buffer. Apart from names and resource, the callers differ in the
// prefix and in the width of the code column.
runtime::WindowDescription window(const char* prefix, const char* procedure, const char* name,
                                  const char* resourceKey, int codeWidth) {
  // Held as a std::string because the names below are joined with +, which does not work between
  // two character pointers. With "BAN2" the box becomes "?BAN2:Descripcion" over the field
  // BAN2:Descripcion.
  const std::string p = prefix;
  // Makes a new control on each call, one for each description tab; the two share a use name and
  // are told apart by numbers 6 and 9.
  auto description = [&] {
    return ControlDescription{
        .kind = ControlKind::Entry, .use = "?" + p + ":Descripcion", .field = p + ":Descripcion", .picture = "@s50"};
  };
  // The width is put in front of the format, so 40 gives a first column starting "40R(2)". The two
  // columns must match the two listFields of the descriptions in order.
  return {.resourceKey = resourceKey,
          .name = name,
          .caption = "Elegir un Banco",
          .procedure = procedure,
          .mdi = true,
          .at = {.width = 300, .height = 240},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?Browse:1",
               .at = {.height = 160},
               .format = std::to_string(codeWidth) + "R(2)|M~Cód.~C(0)@n_8@80L(2)|M~Descripción~C(0)@s50@"},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "select.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"}, description()}},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = {{.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"}, description()}},
                            {.kind = ControlKind::Tab,
                             .text = "Por Código",
                             .children = {{.kind = ControlKind::Prompt, .text = "Código:"},
                                          {.kind = ControlKind::Entry,
                                           .use = "?" + p + ":Id_Banco",
                                           .field = p + ":Id_Banco",
                                           .picture = "@n_8",
                                           .tip = "Nro Banco"}}}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"}}};
}

// Defined before the description that refers to it, so within this unit it is constructed first.
const runtime::Lazy<runtime::WindowDescription> kBancosElegirWindow{
    []() -> runtime::WindowDescription {
      return window("BAN", "Bancos:Elegir", "P92$QUICKWINDOW", "KANTOVA$KANTOVA008", 40);
    }};
// Same layout over BAN2, with a code column of 39 instead of 40.
const runtime::Lazy<runtime::WindowDescription> kWindow2{[]() -> runtime::WindowDescription {
  return window("BAN2", "Bancos2:Elegir", "P48$QUICKWINDOW", "KANTOVA$KANTOVA015", 39);
}};

}  // namespace

// No tab has a filter, so no bank is left out by a condition here. The two description tabs share
// one key and ignore case; the second names both boxes, with its own as second entry. The code tab
// orders by number and needs no case rule.
const runtime::Lazy<pickers::PickerDescription> kBancosElegir{[]() -> pickers::PickerDescription {
  return pickers::PickerDescription{
      .frame = {.procedure = "Bancos:Elegir",
                .window = &kBancosElegirWindow.get(),
                .primary = &dictionary::BANCOS,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = kBankClose,
                .sortSheet = kBankSheet,
                .listLeadingFields = 2},
      .listFields = {"BAN:Id_Banco", "BAN:Descripcion"},
      .tabs = {{.key = "BAN:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "BAN:Descripcion",
                .noCase = true,
                .entry = kBankDescriptionEntry},
               {.key = "BAN:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "BAN:Descripcion",
                .noCase = true,
                .entry = kBankDescriptionEntry,
                .secondEntry = kBankDescriptionEntry2},
               {.key = "BAN:PORID",
                .locator = LocatorKind::Entry,
                .field = "BAN:Id_Banco",
                .entry = kBankCodeEntry}},
      .rememberTab = true,
  };
}};

// A parallel of kBancosElegir over BANCOS2, which also opens related files. Keys, fields and list
// columns all carry the BAN2 prefix; one left as BAN would tie this picker to the buffer it is
// meant to leave alone. A change to the tabs usually belongs in both descriptions.
const runtime::Lazy<pickers::PickerDescription> kBancos2Elegir{[]() -> pickers::PickerDescription {
  return pickers::PickerDescription{
      .frame = {.procedure = "Bancos2:Elegir",
                .window = &kWindow2.get(),
                .primary = &dictionary::BANCOS2,
                .kind = frame::FrameKind::List,
                .openRelated = true,
                .selectControl = 2,
                .closeControl = kBankClose,
                .sortSheet = kBankSheet,
                .listLeadingFields = 2},
      .listFields = {"BAN2:Id_Banco", "BAN2:Descripcion"},
      .tabs = {{.key = "BAN2:PORDESCRIP",
                .locator = LocatorKind::Filter,
                .field = "BAN2:Descripcion",
                .noCase = true,
                .entry = kBankDescriptionEntry},
               {.key = "BAN2:PORDESCRIP",
                .locator = LocatorKind::Contains,
                .field = "BAN2:Descripcion",
                .noCase = true,
                .entry = kBankDescriptionEntry,
                .secondEntry = kBankDescriptionEntry2},
               {.key = "BAN2:PORID",
                .locator = LocatorKind::Entry,
                .field = "BAN2:Id_Banco",
                .entry = kBankCodeEntry}},
      .rememberTab = true,
  };
}};

// Neither function takes or returns anything; the two differ only in the description they run.
void Bancos_Elegir() { pickers::runPicker(kBancosElegir); }
void Bancos2_Elegir() { pickers::runPicker(kBancos2Elegir); }

}  // namespace kantova::treasury
