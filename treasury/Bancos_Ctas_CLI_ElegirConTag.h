#pragma once

#include "pickers/PickerDescription.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::treasury {

/// The tag kind of the client bank accounts, numeric keys in memory.
inline constexpr runtime::Long kAccountTags = 702;

/// "Bancos_Ctas_CLI:ElegirConTag" (export BANCOS_CTAS_CLI:ELEGIRCONTAG@Fs):
/// marks active accounts of one type, of the working business unit or of
/// none, into tag kind 702 (key: the account's number); "&Elegir" also
/// hands back one account in BCTA and GLO:ID_CTA_BANCO. Its unit tab lists
/// the accounts of the unit in UN, and its button switches the working unit
/// for the whole application.
void Bancos_Ctas_CLI_ElegirConTag(runtime::Short type);
extern const runtime::Lazy<pickers::PickerDescription> kBancosCtasCliElegirConTag;

}  // namespace kantova::treasury
