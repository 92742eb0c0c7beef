#pragma once

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// "Cbte:Regenerar_SA": recomputes the previous balance of the voucher on
/// screen (the client's balance before it, kept in `CBT:SALDO_ANTERIOR`)
/// through the data library's `CBTE:SALDO_ANTERIOR`, inside one transaction,
/// then reads the voucher again to show what was kept and says how the
/// transaction ended. Refused while no voucher is loaded.
void Cbte_Regenerar_SA();

const runtime::WindowDescription& previousBalanceWindow();

}  // namespace kantova::vouchers
