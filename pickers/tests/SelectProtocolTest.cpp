/*
 * Checks what one picker answers for several ways of opening and leaving it. Each case opens the
 * phone type picker with a request, looks at the choose button and the status text, moves to row
 * 2, leaves by one action and then compares the response and, where given, the code in the record
 * buffer. The same close button answers RequestCancelled when a selection was requested and
 * RequestCompleted in the menu and view cases.
 */
#include <iostream>
#include <string>
#include <vector>

#include "pickers/Tab_Tel_Tipos_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using runtime::Byte;

// The phone types in description order: Celular (CEL), Celular del trabajo
// (CELT), Fax (FAX), Laboral (LAB), Particular (PAR).
constexpr const char* kCaption = "Elegir tipo telefono";

enum class Action { ChooseButton, DoubleClick, EnterOnRow, CloseButton };

TEST_F(PickerTest, TheSelectProtocolAnswersByRequestAndAction) {
  struct Case {
    const char* name;
    Byte request;
    Action action;
    Byte response;
    bool chooseShown;
    const char* buffer;  // TTEL:ID_TIPO_TEL afterwards; null when not to be trusted
  } cases[] = {
      {"select, &Elegir", data::SelectRecord, Action::ChooseButton, data::RequestCompleted, true, "CELT"},
      {"select, double click", data::SelectRecord, Action::DoubleClick, data::RequestCompleted, true, "CELT"},
      {"select, Enter", data::SelectRecord, Action::EnterOnRow, data::RequestCompleted, true, "CELT"},
      {"select, Cancelar", data::SelectRecord, Action::CloseButton, data::RequestCancelled, true, nullptr},
      {"menu, Cancelar", 0, Action::CloseButton, data::RequestCompleted, false, nullptr},
      {"view, Cancelar", data::ViewRecord, Action::CloseButton, data::RequestCompleted, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    callWith(c.request, Tab_Tel_Tipos_Elegir);
    runtime::WindowSnapshot shown = user_.waitWindow(kCaption);
    const runtime::ControlSnapshot* choose = shown.find("?2:ELEGIR");
    // A hidden button is still found in the snapshot, with visible false, so null means the
    // control is missing and the next line could not read it.
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->visible, c.chooseShown);
    ASSERT_FALSE(shown.status.empty());
    EXPECT_EQ(shown.status.front(), "Recorriendo Registros");
    // Row 2 is CELT. Choosing from the first row would not show whether the answer follows the
    // cursor or just takes the top.
    user_.row(2);
    switch (c.action) {
      case Action::ChooseButton: user_.press("&Elegir"); break;
      case Action::DoubleClick: user_.choose(); break;
      case Action::EnterOnRow: user_.key("Enter"); break;
      case Action::CloseButton: user_.press("Cancelar"); break;
    }
    user_.waitClosed();
    EXPECT_EQ(response(), c.response);
    if (c.buffer) {
      EXPECT_EQ(field("TTEL:ID_TIPO_TEL"), c.buffer);
    }
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
