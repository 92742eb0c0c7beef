#pragma once

#include <string>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::clients {

/// What the older form's save checks read besides the CLI buffer and the
/// database.
struct OldClientCheckContext {
  runtime::Byte request = 2;       ///< 1 insert, 2 change, 3 delete, 6 view.
  runtime::Long clientNumber = 0;  ///< CLI:Id_Cliente when the checks started.
  int age = 0;                     ///< The client's age in whole years (0 without a birth date).
  bool cardDataRequired = false;   ///< The payment condition's card flag.
  runtime::Long valDuplDocClte = 0;  ///< `Val_dupl_Doc_clte`
};

/// The answer of one check: it passes, warns and lets the save go on, stops
/// with a message, or stops after pressing "Datos Adicionales" for the user.
struct OldClientCheckOutcome {
  enum class Kind { Pass, Warn, Stop, ExtraFields };
  Kind kind = Kind::Pass;
  std::string text;
  std::string caption;
  runtime::MessageIcon icon = runtime::MessageIcon::None;
  std::string focus;  ///< The control that takes the focus after a stop.
};

using OldClientCheck = OldClientCheckOutcome (*)(const OldClientCheckContext&);

/// The checks in their order: person type, sex of a natural person, the
/// client type's right, the extra fields, the category's age and sex, the
/// card, the duplicate CUIT (a warning), the duplicate document and old code
/// (stops when `Val_dupl_Doc_clte` is 1), the duplicate document again (a
/// warning), the market and card-expiry settings and the card data the
/// payment condition needs. Every typed value reaches its statement bound.
const std::vector<OldClientCheck>& oldClientSaveChecks();

/// Completes the display name, then runs every check in order: a warning is
/// shown and the sequence goes on, a stop shows its message and answers 5
/// (its focus control left in `focus`). 0 when the save may go on.
runtime::Byte runOldClientSaveChecks(const OldClientCheckContext& context, std::string* focus = nullptr);

}  // namespace kantova::clients
