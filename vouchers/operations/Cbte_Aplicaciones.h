#pragma once

#include <string>
#include <vector>

#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
struct WindowDescription;
}

namespace kantova::vouchers {

/// One entry of a voucher's application chain: a pair of vouchers, the one
/// settled ("Origen") and the one that settles it ("Destino"), with the
/// amount of the first application row read between them, and the date,
/// text and remarks of the voucher at the other end from the voucher whose
/// walk found the pair.
struct ChainEntry {
  runtime::Long idTrans = 0;
  runtime::Long idTransD = 0;
  std::int32_t date = 0;
  std::string descrip;
  runtime::Decimal amount;
  std::string remarks;
};

/// The application chain of voucher `idTrans`, in the order found: the
/// applications it takes part in on either side, then, from every settled
/// voucher found, the applications of that voucher, each pair once. Each
/// voucher is walked once, from a work list, so the cost grows with the
/// chain rather than with its square. Reads the vouchers on the calling
/// thread's buffers; a voucher, state or type that cannot be read is shown
/// and the walk goes on.
std::vector<ChainEntry> applicationChain(runtime::Long idTrans);

/// "Cbte:Aplicaciones": shows the application chain of voucher `idTrans`,
/// by the other voucher's date. Nothing is written.
void Cbte_Aplicaciones(runtime::Long idTrans);

const runtime::WindowDescription& applicationChainWindow();

}  // namespace kantova::vouchers
