#pragma once

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// The company name of a client that has none: the surname, one blank and
/// the name, from the CLI buffer (an empty surname leaves a leading blank).
/// A company name already there is never replaced, and a client without
/// surname and name keeps an empty one.
void fillCompanyName();

/// Whether another client holds the CLI buffer's tax number (the client's
/// own row never counts); the number is bound, never written into the
/// statement. A client without a tax number, or a failed statement, counts
/// as no duplicate.
bool taxNumberTaken();

/// Whether the card data the payment condition asks for are all there: the
/// card, the bank, the card number and its expiry. A condition that asks
/// for no card, or an inactive client, whose debit ended, is always
/// satisfied (clientCardDataComplete).
bool cardDataComplete(bool conditionNeedsCard);

/// After a saved client with a deactivation date: every active contract of
/// the client ends with the client's date and state reason. A refused
/// statement is shown with the engine's text, titled "Error"; 0 when the
/// contracts were ended or nothing was to be done.
runtime::Byte endContractsOfDeactivatedClient();

}  // namespace kantova::clients
