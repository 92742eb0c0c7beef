#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

// The data library's services for voucher work. The voucher tables are
// declared in the dictionary layer; these services reach them through bound
// SQL on the calling thread's connection (so inside the thread's transaction
// when one is open) and through the record buffers the file registry names
// ("CBT:ID_TIPO_CBTE"), never by including the dictionary.
namespace kantova::data {

/// `CBTES:DESCRIP`: the description of the voucher in the `CBT` buffer: its
/// type code, its letter, its branch's number in four digits and its number
/// in eight, as "FA A 0001-00001234". The letter is the `CBTT` buffer's when
/// that buffer holds the voucher's type, otherwise the type's row; a type
/// without a letter gives "RC 0001-00000500". The branch number is the
/// branch's `Sucursal_Nro` (the branch id itself when the branch has no row).
/// Empty when the voucher tables are not registered.
std::string CBTES_DESCRIP();

/// `CBTES_TIPOS:NUMERAR`: sets the type's next number (`Prox_Nro`) to the
/// highest voucher number of the type plus one (1 when it has no voucher).
/// Both the reading and the writing go on the caller's connection, so a
/// caller inside a transaction numbers with what it has already written.
/// 0 when done; non-zero when the type has no row or the database refused.
runtime::Byte CBTES_TIPOS_NUMERAR(std::string_view typeCode);

/// `CBTES_TIPOS:VERIFICAR_USU`: whether the current user (the Security
/// object's) may use the voucher type. 0 when the user is the administrator
/// (-1), has no rows in CBTES_TIPOS_USUARIOS (no limit) or has a row for the
/// type; 1 otherwise, and when the rows could not be read. The type code is
/// compared without trailing blanks. `flag` is taken as the callers pass it
/// and does not change the answer. Shows nothing.
runtime::Byte CBTES_TIPOS_VERIFICAR_USU(std::string_view typeCode, runtime::Byte flag = 0);

/// `CBTE:SALDO_ANTERIOR`: recomputes and stores (`Cbtes.Saldo_Anterior`) the
/// previous balance of voucher `idTrans`: the sum of the amounts its client's
/// current account holds for the vouchers before it (earlier date and time,
/// or the same with a lower transaction id), voided vouchers (state 3) and
/// vouchers in preparation (state 0) left out. Runs on the caller's
/// connection, inside the caller's transaction. 0 when done; on any failure
/// (no such voucher, a refused statement) 1, with GLO:TRANSERRORCODE set to 1
/// and the reason in GLO:TRANSERROR, so that TRANS_CERRAR rolls back.
runtime::Byte CBTE_SALDO_ANTERIOR(runtime::Long idTrans);

}  // namespace kantova::data
