/*
 * Serves the four controls of the client's two sales accounts: two alias entries that look an
 * account up and two buttons that choose one. take() turns the control's name into a currency
 * flag, and find() or choose() works with it on shared state: the client buffer CLI, the account
 * buffers CTACONT and CTACONT2, and the global request and response of the picker. Each path
 * redraws the window after the buffers may have changed.
 */
#include "clients/form/ClientSalesAccounts.h"

#include <limits>
#include <string>
#include <vector>

#include "accounting/CtaCont_BuscarId.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::clients {

bool ClientSalesAccounts::take(classlib::WindowManager& form, std::string_view use) {
  if (use == "?CLI:ID_ALIAS_CTA_CONT_VENTA") find(form, false);
  else if (use == "?CLI:ID_ALIAS_CTA_CONT_VENTA_DOL") find(form, true);
  else if (use == "?ELEGIRCTA") choose(form, false);
  else if (use == "?BUTTON58") choose(form, true);
  else return false;
  return true;
}

// The accounting library leaves the account in its buffer, which the entries
// beside the alias show.
void ClientSalesAccounts::find(classlib::WindowManager& form, bool foreign) {
  if (foreign) accounting::CTACONT2_BUSCARID(std::to_string(CLI.Id_Alias_Cta_Cont_Venta_Dol.get()), runtime::today());
  else accounting::CTACONT_BUSCARID(std::to_string(CLI.Id_Alias_Cta_Cont_Venta.get()), runtime::today());
  form.window().display();
}

// A form opened to view chooses nothing. The account's alias is a longer
// number than the client's field: one it cannot hold is refused, not cut.
void ClientSalesAccounts::choose(classlib::WindowManager& form, bool foreign) {
  form.Update();
  data::GlobalRequest = data::SelectRecord;
  std::vector<std::string> arguments;
  if (foreign) {
    arguments.push_back(std::to_string(dictionary::CTACONT2.ID_CTA_CONTABLE.get()));
    if (pickers_.foreignSecondArgument) arguments.push_back("0");
  }
  const char* picker = foreign ? "PLAN_CTAS_CTAS_CONT2:ELEGIR@FRlOl" : "PLAN_CTAS_CTAS_CONT:ELEGIR@F";
  // The order of the two tests matters: a form opened to view never reaches the picker, and a call
  // that answers other than 0 counts as cancelled, so both leave at the response test below.
  if (form.Request == data::ViewRecord || runtime::DynamicCall::call("KANTOVA", picker, arguments) != 0)
    data::GlobalResponse = data::RequestCancelled;
  form.window().display();
  if (data::GlobalResponse != data::RequestCompleted) return;
  // Read as a 64-bit number so that the range test sees the whole alias. With a 16-bit Short,
  // 40000 is refused here, where a bare cast would store -25536.
  const long long alias = (foreign ? dictionary::CTACONT2 : dictionary::CTACONT).ID_ALIAS.get().toInt64();
  if (alias < std::numeric_limits<runtime::Short>::min() || alias > std::numeric_limits<runtime::Short>::max()) {
    runtime::message("El alias " + std::to_string(alias) + " de la cuenta elegida no cabe en la ficha del cliente.",
                     "Error", runtime::MessageIcon::Error);
    return;
  }
  (foreign ? CLI.Id_Alias_Cta_Cont_Venta_Dol : CLI.Id_Alias_Cta_Cont_Venta) = static_cast<runtime::Short>(alias);
  form.window().display();
}

}  // namespace kantova::clients
