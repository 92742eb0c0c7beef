#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::clients {

/// The client's two sales accounts on the accounting tab, one engine for
/// every client form that shows them: the alias typed in
/// "?CLI:ID_ALIAS_CTA_CONT_VENTA" (or "..._DOL", the foreign-currency one)
/// reads its account, whose number and description show beside it, and
/// "?ELEGIRCTA" (or "?BUTTON58") chooses one in the accounting library's
/// picker, whose alias the client takes when its field can hold it.
class ClientSalesAccounts {
 public:
  /// What a form's Part makes of the foreign-currency picker: the client
  /// form gives it its optional second argument (0), the older form leaves
  /// it out.
  struct Pickers {
    bool foreignSecondArgument = true;
  };

  explicit ClientSalesAccounts(Pickers pickers) : pickers_(pickers) {}

  /// Runs the reaction of the accepted control `use` of `form`; false when
  /// the control is not one of the four.
  bool take(classlib::WindowManager& form, std::string_view use);

 private:
  void find(classlib::WindowManager& form, bool foreign);
  void choose(classlib::WindowManager& form, bool foreign);

  Pickers pickers_;
};

}  // namespace kantova::clients
