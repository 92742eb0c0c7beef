#pragma once

#include <string_view>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

// The data library's services that number a saved voucher and give its rows
// their final state. Like the other voucher services they run bound SQL on
// the calling thread's connection, inside its transaction when one is open.
// 0 means done; any other result a failure, with its reason in GLO:TRANSERROR
// and GLO:TRANSERRORCODE set, so that TRANS_CERRAR rolls back.
namespace kantova::data {

/// `CBTE:GRABARNUMERO`: gives the voucher in the CBT buffer (by its
/// `Id_Trans`) the next number of its type and branch, the highest stored
/// one plus one, and writes it to the buffer and the row. The type is
/// matched whatever the case of `typeCode`, and the voucher takes the type's
/// own spelling; inside a transaction the type's row stays locked until it
/// ends, so overlapping saves of one type never draw the same number.
runtime::Byte CBTE_GRABARNUMERO(std::string_view typeCode);

/// `CBTE:CTACTE:UPDATE`: sets the state of voucher `idTrans` and of its
/// current-account rows.
runtime::Byte CBTE_CTACTE_UPDATE(runtime::Long idTrans, runtime::Long state);

/// `CBTE:CAJAS_MOV:UPDATE`: sets the state of the cash movements of voucher
/// `idTrans`; the payment condition is taken as the callers pass it (a
/// voucher without movements is done).
runtime::Byte CBTE_CAJAS_MOV_UPDATE(runtime::Long idTrans, runtime::Long state, runtime::Long paymentCondition);

/// `CLIENTES:SALDO:RESUMEN:MC`: the client's balance at `date`: what its
/// current-account rows dated on or before it still owe, voided (state 3)
/// and unfinished (state 0) vouchers left out. The business unit is taken
/// as given (one ledger here). Sets `balance` and answers 0; 1 when the rows
/// could not be read.
runtime::Byte CLIENTES_SALDO_RESUMEN_MC(runtime::Long client, runtime::Long date, std::string_view businessUnit,
                                        runtime::Decimal& balance);

}  // namespace kantova::data
