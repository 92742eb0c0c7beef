#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

// The current user's rights over client and contract types, read from
// CLIENTES_TIPOS_USERS and CONTRATOS_TIPOS_USERS (declared in the dictionary
// layer) through bound SQL. User -1 has every right. A type without rows is
// open to every user. A statement the database refuses denies the right.
namespace kantova::data {

/// 0 when the user may do the operation ("A" insert, "C" change, "B" delete,
/// "V" view) on clients of the type; 1 when not (an unknown operation too).
runtime::Byte CLIENTES_TIPOS_VERIFICAR_USU(std::string_view clientType, std::string_view operation);
/// 0 when the user may assign the contract type; 1 when not.
runtime::Byte CONTRATOS_TIPOS_VERIFICAR_USU(runtime::Long contractType);

}  // namespace kantova::data
