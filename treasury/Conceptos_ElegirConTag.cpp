/*
 * Lets the user mark several concepts instead of choosing one, with each row showing its account
 * and its parent. Three tables work together: the window's controls, the tag settings, and the
 * picker description that points to both. ConceptPickerWindow supplies the account column and the
 * tab ranged on a chosen parent. The parent columns come from joining the concepts to their second
 * definition, so CON holds the row's concept while CON2 holds its parent.
 */
#include "treasury/Conceptos_ElegirConTag.h"

#include "dictionary/treasury/ConceptosRecord.h"
#include "pickers/TagButtons.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"
#include "treasury/ConceptPickerWindow.h"

namespace kantova::treasury {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// 1 list, 2-5 the tag buttons, 6 "C&ontirnuar", 7 sheet, 8-13 the first
// three tabs with their boxes, 14 "Por Padre", 15 "Elegir Padre", 16 the
// parent's name, 17 "&Cancelar".
enum ConceptTagControl : int {
  // These values restate the controls' places in the window table below, with the inserted tag
  // buttons counted in. They are not derived from it, so a change in the table's order has to be
  // repeated here.
  kConceptTagContinue = 6,
  kConceptTagSheet = 7,
  kConceptTagDescriptionEntry = 9,
  kConceptTagDescriptionEntry2 = 11,
  kConceptTagCodeEntry = 13,
  kConceptTagParentButton = 15,
  kConceptTagParentBox = 16,
  kConceptTagClose = 17,
};

// The place of "Por Padre" among the sheet's tabs, counted from 1. ConceptPickerWindow compares it
// with the sheet's current choice, so a tab inserted before it must raise this number.
constexpr int kParentTab = 4;

// The description boxes share field and picture; only the control name differs.
ControlDescription conceptTagDescription(const char* use) {
  return {.kind = ControlKind::Entry, .use = use, .field = "CON:Descripcion", .picture = "@s25"};
}

const runtime::Lazy<runtime::WindowDescription> kConceptosElegirConTagWindow{
    []() -> runtime::WindowDescription {
      // withTagButtons joins the controls before the tag buttons, the button options and the
      // controls after them. The list is 1 and four buttons take 2 to 5, so "C&ontirnuar" is 6 and
      // the sheet 7. "?PADRE_DESCRIPCION" must keep its name, because
      // ConceptPickerWindow::setupList binds the parent's name to it by that text.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA017",
          .name = "P130$QUICKWINDOW",
          .caption = "Marcar los Conceptos",
          .procedure = "Conceptos:ElegirConTag",
          .mdi = true,
          .at = {.width = 420, .height = 260},
          .statusZones = {-1},
          .controls = pickers::withTagButtons(
              {{.kind = ControlKind::List,
                .use = "?Browse:1",
                .at = {.height = 170},
                .format = "13R(2)|MI@s10@26R(2)|M~Código~C(0)@n5@93L(2)|M~Descripción~C(0)@s25@"
                          "87L(2)|M~Cuenta Contable~C(0)@s80@[34L(2)|M~Cod.~C(0)@n14B@"
                          "100L(2)|M~Descripcion~C(0)@s25@]|M~Concepto Padre~"}},
              {.icons = false, .untagAllText = "D&esmarcar Todos"},
              {{.kind = ControlKind::Button, .use = "?CONT", .text = "C&ontirnuar"},
               {.kind = ControlKind::Sheet,
                .use = "?CurrentTab",
                .children = {{.kind = ControlKind::Tab,
                              .text = "Por Decripción",
                              .children = {conceptTagDescription("?CON:DESCRIPCION")}},
                             {.kind = ControlKind::Tab,
                              .text = "(+)",
                              .children = {conceptTagDescription("?CON:DESCRIPCION:2")}},
                             {.kind = ControlKind::Tab,
                              .text = "Por Código",
                              .children = {{.kind = ControlKind::Entry,
                                            .use = "?CON:ID_CONCEPTO",
                                            .field = "CON:Id_Concepto",
                                            .picture = "@n_14",
                                            .tip = "Nro Concepto"}}},
                             {.kind = ControlKind::Tab,
                              .text = "Por Padre",
                              .children = {{.kind = ControlKind::Button,
                                            .use = "?ELEGIR",
                                            .text = "Elegir Padre",
                                            .icon = "elegir.ico"},
                                           // The chosen parent's name, which the window
                                           // keeps apart from the CON2 buffer.
                                           {.kind = ControlKind::Entry,
                                            .use = "?PADRE_DESCRIPCION",
                                            .field = "Loc:Padre_Descripcion",
                                            .picture = "@s25",
                                            .readOnly = true}}}}},
               {.kind = ControlKind::Button,
                .use = "?Close",
                .text = "&Cancelar",
                .icon = "Cancelar.ico"}})};
    }};

const runtime::Lazy<pickers::TagDescription> kConceptosElegirConTagTags{
    []() -> pickers::TagDescription {
      // Marks are filed under the kind kConceptTags with the concept's number as key, so code that
      // reads the marks has to use the same kind. The button that ends the marking is named here,
      // and the frame below has no selectControl.
      return pickers::TagDescription{
          .kind = kConceptTags,
          .storage = pickers::TagStorage::MemoryNumber,
          .key = "CON:Id_Concepto",
          .openingQuestion = "Limpiar Selección Anterior?",
          .untagAllWalks = true,
          .continueButton = kConceptTagContinue,
      };
    }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kConceptosElegirConTag{
    []() -> pickers::PickerDescription {
      // No tab has a filter, so inactive concepts can be marked too. The list format has six
      // columns, the first an icon column, and listLeadingFields is 6 as well. The join matches a
      // row's parent number to CON2:Id_Concepto: a concept with parent 5 gets concept 5 in CON2.
      // The fourth tab names only key, locator and field; its range on the parent comes from
      // ConceptPickerWindow::viewOpening.
      return pickers::PickerDescription{
          .frame = {.procedure = "Conceptos:ElegirConTag",
                    .window = &kConceptosElegirConTagWindow.get(),
                    .primary = &dictionary::CONCEPTOS,
                    .kind = frame::FrameKind::List,
                    .openRelated = true,
                    .closeControl = kConceptTagClose,
                    .sortSheet = kConceptTagSheet,
                    .listLeadingFields = 6},
          .listFields = {"CON:Id_Concepto", "CON:Descripcion", "Loc:Cuenta_Contable",
                         "CON:Id_Concepto_Padre", "CON2:Descripcion", "CON:Id_Cta_Contable",
                         "CON:Activo", "CON2:Id_Concepto"},
          .tabs = {{.key = "CON:PORDESCRIPCION",
                    .locator = LocatorKind::Filter,
                    .field = "CON:Descripcion",
                    .noCase = true,
                    .entry = kConceptTagDescriptionEntry},
                   {.key = "CON:PORDESCRIPCION",
                    .locator = LocatorKind::Contains,
                    .field = "CON:Descripcion",
                    .noCase = true,
                    .entry = kConceptTagDescriptionEntry,
                    .secondEntry = kConceptTagDescriptionEntry2},
                   {.key = "CON:PORID",
                    .locator = LocatorKind::Entry,
                    .field = "CON:Id_Concepto",
                    .entry = kConceptTagCodeEntry},
                   {.key = "CON:PORPADDES",
                    .locator = LocatorKind::Step,
                    .field = "CON:Descripcion"}},
          .rememberTab = true,
          .tags = &kConceptosElegirConTagTags.get(),
          .joins = {{.file = &dictionary::CONCEPTOS2,
                     .on = {{"CON:Id_Concepto_Padre", "CON2:Id_Concepto"}}}},
      };
    }};

void Conceptos_ElegirConTag() {
  // The three numbers switch on the parent tab: the tab to watch, the button that opens the parent
  // picker and the box that shows the name. Leaving tab at 0 would stop the condition, and button
  // at 0 the choice.
  ConceptPickerWindow window(kConceptosElegirConTag,
                             {.tab = kParentTab, .button = kConceptTagParentButton, .box = kConceptTagParentBox});
  frame::runFrameProcedure(window);
}

}  // namespace kantova::treasury
