#include "company/BusinessUnitPicker.h"

#include <string>

#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"

namespace kantova::company {

void BusinessUnitPicker::setupList() {
  PickerWindow::setupList();
  limitToUserUnits();
}

// The data library's rule for a unit and a user: a user with units assigned
// may use those alone. Asked once per window; the rows themselves are then
// kept or left out by the database, which also lets the list page through a
// large table without reading the rows it would drop.
void BusinessUnitPicker::limitToUserUnits() {
  const runtime::Long user = data::Security.userId();
  // A count that fails leaves the list unrestricted, as a user without units.
  if (data::XRESP("SELECT COUNT(*) FROM Seg_Usuarios_UN WHERE Id_Usuario = " + std::to_string(user)) != 0)
    return;
  const std::string count(runtime::clip(data::XR.COL1.get()));
  if (count.empty() || count == "0")
    return;
  setSqlCondition("+ A.Id_Unid_Negocio IN (SELECT Id_Unid_Negocio FROM Seg_Usuarios_UN WHERE Id_Usuario = ?)",
                  {runtime::Value(user)});
}

runtime::Byte BusinessUnitPicker::TakeEvent() {
  const bool completedBefore = Response == data::RequestCompleted;
  const Byte level = PickerWindow::TakeEvent();
  // Whatever way the row was chosen, the family has just loaded it and
  // answered completed, and the window closes after this event. Opened from
  // a menu, "&Elegir" stays on the window and chooses too; only the close
  // button, which answers completed there as well, chooses nothing.
  const bool closing = event().control == picker().frame.closeControl;
  if (!chosen_ && !completedBefore && !closing && Response == data::RequestCompleted) {
    chosen_ = true;
    takeChoice();
  }
  return level;
}

}  // namespace kantova::company
