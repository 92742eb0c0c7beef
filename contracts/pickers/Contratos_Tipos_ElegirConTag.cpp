/*
 * Describes a picker in which the user marks several contract types as well as highlighting one.
 * It adds two things to an ordinary picker: a row of tag buttons placed before the choose button,
 * and a tag description that says where marks are kept and which field identifies a row. The
 * shared runner does the work from these descriptions, so no window class is needed. The tag
 * buttons shift the control numbers after them.
 */
#include "contracts/pickers/Contratos_Tipos_ElegirConTag.h"

#include "contracts/pickers/ContractPickerWindow.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "pickers/TagButtons.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Services.h"

namespace kantova::contracts {

namespace {

using pickers::LocatorKind;

// 1 list, 2-7 the six tag buttons, 8 "&Elegir", 9 sheet, its tabs and
// entries, 16 "&Cancelar".
const runtime::Lazy<ContractWindow> kContratosTiposElegirConTagShape{[]() -> ContractWindow {
  // Six buttons in `beforeChoose` put the sheet at 3 + 6 = 9 and the entries at 11, 13 and 15,
  // which leaves 16 for the close button. The first column of the format, 11 wide, is the mark's
  // icon.
  return ContractWindow{
      .resourceKey = "KANTOVA$KANTOVA007",
      .name = "P13$QUICKWINDOW",
      .caption = "Elegir un Tipo de Contrato",
      .procedure = "Contratos_Tipos:ElegirConTag",
      .format = "11L(4)|_MI@s1@28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@",
      .tabs = {{"Por Descripción", "?CONTIP:DESCRIPCION", "CONTIP:DESCRIPCION", "@s50"},
               {"(*)", "?CONTIP:DESCRIPCION:2", "CONTIP:DESCRIPCION", "@s50"},
               {"Por Código", "?CONTIP:ID_TIPO_CON", "CONTIP:ID_TIPO_CON", "@n-7", "Nro Concepto"}},
      .closeText = "&Cancelar",
      .closeIcon = "Cancelar.ico",
      .beforeChoose = pickers::tagButtonControls(
          {.flip = true, .tagAllText = "Marcar  &Todos", .untagAllText = "D&esmarcar Todos"})};
}};
const runtime::Lazy<runtime::WindowDescription> kContratosTiposElegirConTagWindow{
    []() -> runtime::WindowDescription {
      return contractWindow(kContratosTiposElegirConTagShape);
    }};

// The question is asked only when the set holds a mark; "Yes" empties it.
const runtime::Lazy<pickers::TagDescription> kTags{[]() -> pickers::TagDescription {
  // The number storage fits the key, which is the type's numeric code. iconColumnSize repeats the
  // width of the format's first column, so a change to one needs the same change to the other.
  return pickers::TagDescription{
      .kind = 280,
      .storage = pickers::TagStorage::MemoryNumber,
      .key = "CONTIP:ID_TIPO_CON",
      .openingQuestion = "Desea bporra las marcas existentes?",
      .questionButtons = runtime::kYesNoButtons,
      .iconColumnSize = 11,
  };
}};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kContratosTiposElegirConTag{
    []() -> pickers::PickerDescription {
      // selectControl is written out as 1 + 6 + 1 = 8, while the sheet, entry and close numbers
      // are computed; a change in the number of tag buttons has to be made here by hand.
      // listLeadingFields is 3 although only two fields are listed, because the format also has
      // the icon column. The tabs carry no filter, so inactive types can be marked too.
      return pickers::PickerDescription{
          .frame = {.procedure = "Contratos_Tipos:ElegirConTag",
                    .window = &kContratosTiposElegirConTagWindow.get(),
                    .primary = &dictionary::CONTRATOS_TIPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 8,
                    .closeControl = closeControlOf(kContratosTiposElegirConTagShape),
                    .sortSheet = sheetOf(kContratosTiposElegirConTagShape),
                    .listLeadingFields = 3},
          .listFields = {"CONTIP:ID_TIPO_CON", "CONTIP:DESCRIPCION"},
          .tabs = {{.key = "CONTIP:PORDES",
                    .locator = LocatorKind::Incremental,
                    .field = "CONTIP:DESCRIPCION",
                    .entry = entryOf(kContratosTiposElegirConTagShape, 1)},
                   {.key = "CONTIP:PORDES",
                    .locator = LocatorKind::Contains,
                    .field = "CONTIP:DESCRIPCION",
                    .entry = entryOf(kContratosTiposElegirConTagShape, 2)},
                   {.key = "CONTIP:PORID",
                    .locator = LocatorKind::Incremental,
                    .field = "CONTIP:ID_TIPO_CON",
                    .entry = entryOf(kContratosTiposElegirConTagShape, 3)}},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
          .rememberTab = true,
          .tags = &kTags.get(),
      };
    }};

void Contratos_Tipos_ElegirConTag() { pickers::runPicker(kContratosTiposElegirConTag); }

}  // namespace kantova::contracts
