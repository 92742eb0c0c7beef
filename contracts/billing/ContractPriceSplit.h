#pragma once

#include <optional>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// The part of `price` that contract `contract` bills for the month of
/// `date` (a day number), as the database's rule `Contrato_Fraccionar_Precio`
/// gives it, kept to five places; a NULL answer is 0. nullopt when the
/// statement failed (the engine's text is then in data::lastStatementError),
/// so that billing can refuse to go on with a price it did not learn.
std::optional<runtime::Decimal> splitContractPrice(runtime::Long contract, const runtime::Decimal& price,
                                                   runtime::Long date);

/// `CONTRATO:FRACCIONAR_PRECIO`: the same for other callers, who get the
/// price they gave back (to five places) when the statement failed; the
/// failure goes to the debug trace only.
runtime::Decimal CONTRATO_FRACCIONAR_PRECIO(runtime::Long contract, const runtime::Decimal& price,
                                            runtime::Long date);

}  // namespace kantova::contracts
