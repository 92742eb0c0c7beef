/*
 * Checks the e-mail kinds picker in two ways: by reading its description, and by driving its
 * window through the fixture's simulated user. The description test resolves control numbers with
 * the two control() helpers, so it notices when a number no longer points at the intended control.
 * The window tests call the picker with a request, act on the window by control name or button
 * text, and then compare the response and the record buffer. Their expected rows depend on the
 * demo data loaded for the group.
 */
#include <string>
#include <vector>

#include "messaging/pickers/MessagingPickerExports.h"
#include "messaging/pickers/Tab_Emails_Tipos_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;
using messaging::kTabEmailsTiposElegir;
using runtime::Byte;

// Walks the controls depth first, a parent before its children. The counter is shared by reference
// through the recursion, so numbering continues after a nested level: the sheet is 3, its tab 4
// and the entry 5, and back at the top level the close button becomes 6. Answers null when the
// controls run out first.
const runtime::ControlDescription* control(const std::vector<runtime::ControlDescription>& controls, int& number,
                                           int wanted) {
  for (const runtime::ControlDescription& c : controls) {
    // Counting happens before the comparison, so the first control is 1 and a wanted number of 0
    // matches nothing.
    if (++number == wanted) return &c;
    if (const runtime::ControlDescription* found = control(c.children, number, wanted)) return found;
  }
  return nullptr;
}

const runtime::ControlDescription& control(int wanted) {
  int number = 0;
  const runtime::ControlDescription* found =
      control(kTabEmailsTiposElegir->frame.window->controls, number, wanted);
  // Throwing names the bad number in the failure and keeps the callers, which use the reference at
  // once, from touching a null pointer.
  if (found == nullptr) throw std::out_of_range("no control " + std::to_string(wanted));
  return *found;
}

// The description names real fields, keys and controls, and the window shows
// what the host and the other libraries expect of it under its export.
TEST_F(PickerTest, TheEmailKindsPickerConformsAndShowsItsWindow) {
  const PickerDescription& d = kTabEmailsTiposElegir;
  expectConforming(d);
  runtime::ExportTable table;
  messaging::registerMessagingPickerExports(table);
  EXPECT_NE(table.find("TAB_EMAILS_TIPOS:ELEGIR@F"), nullptr);
  EXPECT_EQ(d.frame.window->caption, "Mails Predefinidos");
  EXPECT_EQ(d.frame.procedure, std::string("Tab_Emails_Tipos:Elegir"));
  // The picker's description leaves listControl unset, so this also requires its default to be 1,
  // the list's number.
  EXPECT_EQ(control(d.frame.listControl).format,
            "60R(2)|_M~Tipo Email~C(1)@n-14@200L(2)|_M~Descripcion~C(0)@s100@200L(2)|_M~Asunto~C(0)@s255@");
  EXPECT_EQ(Rows(d.listFields.begin(), d.listFields.end()),
            (Rows{"TEMT:ID_TIPO_EMAIL", "TEMT:DESCRIPCION", "TEMT:ASUNTO"}));
  const runtime::ControlDescription& sheet = control(d.frame.sortSheet);
  // An ASSERT rather than an EXPECT, because the next check indexes the first child and has to be
  // skipped when there is none.
  ASSERT_EQ(sheet.children.size(), 1u);
  EXPECT_EQ(sheet.children[0].text, "&1) Por Descripción");
  ASSERT_EQ(d.tabs.size(), 1u);
  EXPECT_EQ(d.tabs[0].key, "TEMT:PORDESCRIP");
  EXPECT_EQ(d.tabs[0].locator, LocatorKind::Contains);
  EXPECT_EQ(control(d.tabs[0].entry).use, "?TEMT:DESCRIPCION");
  EXPECT_EQ(control(d.frame.selectControl).text, "&Elegir");
  const runtime::ControlDescription& close = control(d.frame.closeControl);
  EXPECT_EQ(close.text, "&Cancelar");
  EXPECT_EQ(close.tip, "Cerrar Ventana");
  // Also left unset by the description, so the default is what is checked.
  EXPECT_FALSE(d.rememberTab);
}

// The typed text narrows the list to the descriptions holding it anywhere,
// in description order; "&Elegir" leaves the row in the buffer, and the
// close button cancels a selection.
TEST_F(PickerTest, TheEmailKindsNarrowToTheDescriptionsThatContainTheText) {
  // The numbers are the kinds' ids in the order the list shows them. A narrowed list keeps the
  // order of the full one: "Turno" leaves 5 and 4 out of 1, 5, 4, 3, 6, 2. The case without rows
  // has nothing to choose, so it leaves by the close button.
  const struct {
    const char* text;
    Rows numbers;
    bool choose;
  } cases[] = {
      {"", {"1", "5", "4", "3", "6", "2"}, true},
      {"Turno", {"5", "4"}, true},
      {"de", {"1", "5", "4", "6", "2"}, true},
      {"Vencida", {"3"}, true},
      {"Inexistente", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    callWith(data::SelectRecord, messaging::Tab_Emails_Tipos_Elegir);
    user_.waitWindow("Mails Predefinidos");
    user_.type("?TEMT:DESCRIPCION", c.text);
    EXPECT_EQ(column(1), c.numbers);
    user_.press(c.choose ? "&Elegir" : "&Cancelar");
    EXPECT_EQ(response(), c.choose ? data::RequestCompleted : data::RequestCancelled);
    if (c.choose) {
      // No row is picked by hand, so the choice has to be the first one listed: 5 for "Turno".
      // front() needs a row, which holds because the one empty case does not choose.
      EXPECT_EQ(field("TEMT:ID_TIPO_EMAIL"), c.numbers.front());
    }
    // True for the "Vencida" case alone; it shows that the buffer receives the subject too, not
    // just the number and the searched description.
    if (c.numbers == Rows{"3"}) {
      EXPECT_EQ(field("TEMT:ASUNTO"), "Aviso de cuota impaga");
    }
  }
}

// "&Elegir" is there only when the window was asked to select; the close
// button cancels a selection and completes any other call.
TEST_F(PickerTest, TheEmailKindsChooseButtonShowsOnlyWhenSelecting) {
  const struct {
    const char* name;
    Byte request;
    bool chooseShown;
    Byte response;
  } cases[] = {
      {"select", data::SelectRecord, true, data::RequestCancelled},
      {"menu", 0, false, data::RequestCompleted},
      {"view", data::ViewRecord, false, data::RequestCompleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    callWith(c.request, messaging::Tab_Emails_Tipos_Elegir);
    runtime::WindowSnapshot shown = user_.waitWindow("Mails Predefinidos");
    const runtime::ControlSnapshot* choose = shown.find("?SELECT");
    // The button has to be present in the snapshot even when it is not shown, so hiding is told by
    // its visible flag and not by its absence.
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->visible, c.chooseShown);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), c.response);
  }
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheEmailKindsScenarioPlays) {
  std::string transcript;
  // The path is joined from adjacent string literals, so KANTOVA_EXAMPLES has to be defined as a
  // quoted literal. The transcript is printed only if the result is not 0.
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/email_kinds.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::pickers::testing
