#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

// The small decisions of contract billing that depend on values only, kept
// apart from the reading and writing so that each can be checked alone.
namespace kantova::contracts::billing {

/// The description suffix of an item billed in instalments, " - Cuota 3 de
/// 3" after two were billed; empty without instalments (`instalments` 0 or
/// 1); nullopt when every instalment has been billed already.
std::optional<std::string> instalmentSuffix(runtime::Long billed, runtime::Long instalments);

/// What a delivery-note group of `quantity` bills against the `included`
/// quantity of the contract: the excess (all of it when nothing is
/// included); nullopt when the contract's own quantity covers the group.
std::optional<runtime::Decimal> deliveryNoteQuantity(const runtime::Decimal& quantity,
                                                     const runtime::Decimal& included);

/// The periods of the month rows that a quantity of `months` splits into:
/// the first day of each month from the month of `start` on, with the last
/// day of that month.
std::vector<std::pair<runtime::Long, runtime::Long>> monthRows(runtime::Long start, runtime::Long months);

/// The first and the last day of the month of `date`.
runtime::Long firstOfMonth(runtime::Long date);
runtime::Long lastOfMonth(runtime::Long date);

/// The voucher's payment condition: the contract's, else the billing's
/// parameter, else the client's; a resulting 1 becomes the contracts'
/// condition when that parameter is set.
runtime::Long paymentCondition(runtime::Long contract, runtime::Long billingParameter, runtime::Long client,
                               runtime::Long contractsParameter);

/// The client a voucher is made out to: the holder the client refers to
/// when the contract bills the holder and there is one, else the client.
runtime::Long billedClient(runtime::Long flagFactTitular, runtime::Long client, runtime::Long clientRef);

/// Whether a text is a plain procedure name (a letter, then letters, digits,
/// "_" or "$"), so that it can be written into a statement as a name.
bool isProcedureName(std::string_view name);

/// A voucher's observation with the previous-debt legends: "Deuda
/// Anterior: " and the debt (picture "n-10.2") unless `noPreviousDebt`, and
/// "Registra Deuda Anterior" when `recordDebt`, each on a new line after a
/// text already there. A debt of 0 or less adds nothing. Cut to 5000
/// characters.
std::string debtObservation(std::string_view observation, const runtime::Decimal& debt, bool noPreviousDebt,
                            bool recordDebt);

/// The transaction numbers of a list text such as "12,15, 18" (what the
/// database's billing procedure answers); parts that are not whole numbers
/// are left out.
std::vector<runtime::Long> transactionNumbers(std::string_view list);

}  // namespace kantova::contracts::billing
