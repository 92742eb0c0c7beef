#pragma once

#include <string_view>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::contracts {

/// "Contrato:Facturar" (export CONTRATO:FACTURAR@FlUcUcsb): the window
/// "Facturar Contrato" that bills one contract, either through the
/// database's billing procedure or by building the vouchers here and writing
/// them in one transaction. `notRead` is taken as the callers pass it;
/// `rebill` presets "Refacturar Contrato"; a run with a non-empty `batch`
/// closes the window once it succeeds.
void Contrato_Facturar(runtime::Long contract, runtime::Byte notRead, runtime::Byte rebill, std::string_view batch);

const runtime::WindowDescription& contractBillingWindow();

}  // namespace kantova::contracts
