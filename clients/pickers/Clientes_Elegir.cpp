#include "clients/pickers/Clientes_Elegir.h"

#include <optional>
#include <string>

#include "clients/pickers/Clientes_Elegir_Simple.h"
#include "clients/pickers/Clientes_Elegir_Tabs.h"
#include "frame/services/DbgLog.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "frame/services/XParamClass.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"

namespace kantova::clients {

bool searchPickerChosen(std::string_view mode) {
  const std::optional<runtime::Decimal> value = runtime::Decimal::parse(runtime::trim(mode));
  return value && *value == runtime::Decimal(1);
}

void Clientes_Elegir() {
  frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName());
  // The dispatch opens no window of its own, so it looks for a changed
  // parameter itself, as every window does as it opens.
  frame::XPARAM.refresh();
  if (searchPickerChosen(frame::XPARAM.Get("Cli_Elegir_Modo").toText()))
    Clientes_Elegir_Simple();
  else
    Clientes_Elegir_Tabs();
}

}  // namespace kantova::clients
