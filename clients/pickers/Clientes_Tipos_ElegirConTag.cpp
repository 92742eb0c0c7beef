/*
 * Lets the user tag several client types in one list and go on with "&Continuar", instead of
 * choosing a single row. Three descriptions work together: the window with its controls, the
 * tagging rules, and the picker that joins both with the file and the sort tabs. The picker and
 * the tagging rules refer to controls by their number in the window, so moving a control means
 * changing them too. The entry function only runs the finished picker.
 */
#include "clients/pickers/Clientes_Tipos_ElegirConTag.h"

#include "dictionary/clients/ClientesTiposRecord.h"
#include "pickers/TagButtons.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// 1 list, 2-5 the tag buttons, 6 "&Continuar", 7 sheet, 8 tab 1 with its
// entry 9, 10 tab 2 with its entry 11, 12 tab 3 with its entry 13, 14
// "Cancelar". Without flip and find buttons the list's popup holds the
// "STAG::Bar:One" and "STAG::Bar:All" groups only.
const runtime::Lazy<runtime::WindowDescription> kClientesTiposElegirConTagWindow{
    []() -> runtime::WindowDescription {
      // The controls come in three parts: the list, the tag buttons that withTagButtons puts in
      // between, and the rest. The four tag buttons take 2 to 5, which is why "&Continuar" is 6,
      // the sheet 7 and "Cancelar" 14; one tag button fewer would lower each of those by one. The
      // format has three columns for two list fields, because the first, 11 wide, holds the tag
      // icon and not a field of the file.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA013",
          .name = "P139$QUICKWINDOW",
          .caption = "Elegir el Tipo de Cliente",
          .procedure = "Clientes_Tipos:ElegirConTag",
          .mdi = true,
          .at = {.width = 320, .height = 200},
          .statusZones = {-1},
          .controls = pickers::withTagButtons(
              {
                  {.kind = ControlKind::List,
                   .use = "?BROWSE:1",
                   .at = {.height = 110},
                   .format =
                       "11L(4)|_MI@s1@28R(2)|_M~Código~C(0)@n-7@200L(1)|_M~Descripción~C(0)@s50@"},
              },
              {.tagAllText = "Marcar &Todo", .untagAllText = "Desmarcar Todo"},
              {
                  {.kind = ControlKind::Button,
                   .use = "?CONTINUAR",
                   .text = "&Continuar",
                   .icon = "elegir.ico"},
                  {.kind = ControlKind::Sheet,
                   .use = "?CURRENTTAB",
                   .children = {{.kind = ControlKind::Tab,
                                 .text = "Por Descripción",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?CLIT:DESCRIPCION",
                                               .field = "CLIT:DESCRIPCION",
                                               .picture = "@s50"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "(+)",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?CLIT:DESCRIPCION:2",
                                               .field = "CLIT:DESCRIPCION",
                                               .picture = "@s50"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "Por Código",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?CLIT:ID_TIPO_CLI",
                                               .field = "CLIT:ID_TIPO_CLI",
                                               .picture = "@n-7",
                                               .tip = "Código de Tipo de Cliente"}}}}},
                  {.kind = ControlKind::Button,
                   .use = "?CLOSE",
                   .text = "Cancelar",
                   .icon = "Cancelar.ico"},
              })};
    }};

// The question takes the standard Yes and No buttons, Yes first and the
// default; a set whose first key is 0 counts as empty and asks nothing.
const runtime::Lazy<pickers::TagDescription> kTags{[]() -> pickers::TagDescription {
  // Tags are kept by the type's code, not by its place in the list, so a tag means the same type
  // whichever tab sorts the rows. The continue button is the window's control 6, and the icon
  // column size of 11 repeats the width of the first column in the list format; each has to follow
  // a change in the window.
  return pickers::TagDescription{
      .kind = 220,
      .storage = pickers::TagStorage::MemoryNumber,
      .key = "CLIT:ID_TIPO_CLI",
      .openingQuestion = "Desea Borrar la selección anterior?",
      .questionButtons = runtime::kYesNoButtons,
      .continueButton = 6,
      .iconColumnSize = 11,
  };
}};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kClientesTiposElegirConTag{
    []() -> pickers::PickerDescription {
      // No select control is named in the frame: the button that goes on is given in the tag
      // description, and control 14 closes as a cancel. Both description tabs use the same key and
      // differ in the locator; the second names entry 9 of the first tab besides its own entry 11.
      // The window and tag pointers refer to objects held at namespace scope, so they stay valid
      // while the picker runs; pointers to locals of this builder would not.
      return pickers::PickerDescription{
          .frame = {.procedure = "Clientes_Tipos:ElegirConTag",
                    .window = &kClientesTiposElegirConTagWindow.get(),
                    .primary = &CLIENTES_TIPOS,
                    .kind = frame::FrameKind::List,
                    .closeControl = 14,
                    .sortSheet = 7,
                    .listLeadingFields = 3,
                    .closeAlwaysCancels = true},
          .listFields = {"CLIT:ID_TIPO_CLI", "CLIT:DESCRIPCION"},
          .tabs = {{.key = "CLIT:PORDESCRIPCION",
                    .locator = pickers::LocatorKind::Filter,
                    .field = "CLIT:DESCRIPCION",
                    .entry = 9},
                   {.key = "CLIT:PORDESCRIPCION",
                    .locator = pickers::LocatorKind::Contains,
                    .field = "CLIT:DESCRIPCION",
                    .entry = 9,
                    .secondEntry = 11},
                   {.key = "CLIT:PORID",
                    .locator = pickers::LocatorKind::Incremental,
                    .field = "CLIT:ID_TIPO_CLI",
                    .entry = 13}},
          .keepChoose = true,
          .tags = &kTags.get(),
      };
    }};

// Nothing is returned, so a caller has to look to the tags for the selection, which may cover
// several types, and not to a single chosen row.
void Clientes_Tipos_ElegirConTag() { pickers::runPicker(kClientesTiposElegirConTag); }

}  // namespace kantova::clients
