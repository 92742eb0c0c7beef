#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/billing/BillingAmounts.h"
#include "contracts/billing/BillingWorkSet.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// How a step's failure text ends when a file refused it: " - " and why, in
/// the system's words; the engine's own text goes to the trace.
inline std::string failureEnd(const data::FileDecl& file) {
  return " - " + data::traceFileFailure("", data::FileManager::of(file));
}

/// What the billing window hands a run: the contract, the dates, the
/// voucher type, the options and the batch text.
struct BillingInputs {
  runtime::Long contract = 0;
  runtime::Long fechaCbte = 0;   ///< the voucher date
  runtime::Long fechaItems = 0;  ///< a day of the month the items bill
  runtime::Long remDesde = 0;
  runtime::Long remHasta = 0;
  std::string tipoCbte;
  bool noSaldoAnterior = false;
  bool refacturar = false;
  bool incCbtesCero = false;
  bool registDeuda = false;
  std::string lote;
  std::string unidNegocio;
};

/// The parameters a run reads, once at its start.
struct BillingParameters {
  std::string loteBonifProd, contProdRed, contProdRec, monedaNacional, textDebAuto;
  runtime::Decimal loteDescRedon;
  runtime::Decimal tasaIva1, tasaIva2, tasaIva3;
  runtime::Long loteCondPago = 0, condPagoLotesCont = 0, asigVendUsuario = 0;
  runtime::Long asientoVtasPtos = 0, desgIvaDebFiscal = 0, asiCcReqResul = 0, facAcumDeuda = 0;
  std::string ivaDebitoFiscal, ivaDebFiscalT1, ivaDebFiscalT2, ivaDebFiscalT3;
  runtime::Long ctaContVentas = 0;
  runtime::Long cantPerImpTar = 0, codBajaAuto = 0;

  static BillingParameters read();
};

/// The state one run shares between its steps: the inputs, the parameters,
/// the work set, the voucher being built and the first failure. Every step
/// does nothing once a failure is recorded.
struct BillingContext {
  BillingContext(const BillingInputs& inputs, BillingWorkSet& workSet, runtime::Long& localNumber,
                 std::function<void(const std::string&)> status)
      : in(inputs), set(workSet), local(localNumber), showStatus(std::move(status)) {}

  const BillingInputs& in;
  BillingParameters params = BillingParameters::read();
  BillingWorkSet& set;
  runtime::Long& local;  ///< the window's local transaction number
  std::function<void(const std::string&)> showStatus;

  BillingTransaction transaction;  ///< the transaction being built
  BillingVoucher voucher;          ///< the voucher being built
  VoucherAmounts amounts;          ///< its running sums
  /// The line counter of the contract's run: set to 0 when the contract's
  /// lines start and carried across its vouchers (one per product).
  runtime::Long itemsNro = 0;
  bool facCItems = false;          ///< an item amount was added
  runtime::Decimal importeABonif;  ///< the base of the percentage bonus
  runtime::Decimal porcBonif, impBonif;

  std::vector<runtime::Long> toCancel;  ///< earlier unpaid vouchers to void
  runtime::Long rebilled = 0;           ///< the voucher whose items are billed again
  std::vector<std::pair<runtime::Long, runtime::Long>> toDeactivate;  ///< contract, client
  std::vector<runtime::Long> deliveryNotes;  ///< delivery notes whose items were billed

  bool failed = false;
  std::string error;  ///< the first failure's text

  /// Records a failure; only the first one's text is kept.
  void fail(std::string text) {
    if (failed)
      return;
    failed = true;
    error = std::move(text);
  }
  void status(std::string_view text) const {
    if (showStatus)
      showStatus(std::string(text));
  }
};

}  // namespace kantova::contracts
