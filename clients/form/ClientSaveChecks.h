#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::clients {

/// The parameters the save checks and the fix-ups read, taken from `XPARAM`
/// at the moment of the save.
struct ClientCheckParameters {
  runtime::Long facLoteValCli = 0;     ///< `Fac_Lote_Val_Cli`
  runtime::Long tipoJuriCuitReq = 0;   ///< `Tipo_Juri_Cuit_Req`
  runtime::Long valDuplDocClte = 0;    ///< `Val_dupl_Doc_clte`
  runtime::Long cliCalleDesc = 0;      ///< `Cli_Calle_Desc`
  runtime::Long cliCodAntNull = 0;     ///< `Cli_Cod_Ant_Null`

  /// The values of the parameter object of the installation.
  static ClientCheckParameters fromXParam();
};

/// What the checks read besides the CLI buffer and the database.
struct ClientCheckContext {
  runtime::Byte request = 2;       ///< 1 insert, 2 change, 3 delete, 6 view.
  runtime::Long clientNumber = 0;  ///< CLI:Id_Cliente when the checks started.
  int age = 0;                     ///< The client's age in whole years.
  bool cardDataRequired = false;   ///< The payment condition's card-data flag.
  ClientCheckParameters parameters;
};

/// The answer of one check: it passes, stops the save with a message, stops it
/// without one (the reason was told elsewhere), or asks a question whose No
/// stops the save.
struct ClientCheckOutcome {
  enum class Kind { Pass, Stop, StopSilently, Ask };
  Kind kind = Kind::Pass;
  std::string text;
  std::string caption;
  runtime::MessageIcon icon = runtime::MessageIcon::None;
  std::string focus;  ///< The control that takes the focus afterwards ("?CLI:SEXO").

  static ClientCheckOutcome pass() { return {}; }
};

using ClientCheck = ClientCheckOutcome (*)(const ClientCheckContext&);

/// The save checks in their order; each reads the CLI buffer of the calling
/// thread and, through bound statements, the thread's connection.
const std::vector<ClientCheck>& clientSaveChecks();

/// The letter of the client-type right of a request: "A" insert, "C" change,
/// "B" delete, "V" view and any other.
std::string_view clientFormLetter(runtime::Byte request);

/// Step 0 of the save: completes the display name from surname and first
/// name, for a person always, for any other kind only when it is empty.
void ArmarRazonSocial();

/// Runs step 0 and every check in order: a stop shows its message (the focus
/// control is left in `focus`), a question shows Yes and No with No as the
/// default. 0 when every check passed, 5 when the save must not go on.
runtime::Byte runClientSaveChecks(const ClientCheckContext& context, std::string* focus = nullptr);

/// The settings that are not checks: an empty market becomes "A" and the
/// card expiry keeps no time. They run with the checks, before the last one.
void applyClientSaveSettings();

/// The changes the save makes to the CLI buffer after the last check and
/// before its transaction: empty collection geography and (by parameter) an
/// empty old code written as NULL, the address lines composed from street,
/// number and flat (by parameter), midnight for the creation and
/// deactivation dates without a time, a client with a deactivation date made
/// inactive, and the time of the change.
void applyClientFixUps(const ClientCheckParameters& parameters);

}  // namespace kantova::clients
