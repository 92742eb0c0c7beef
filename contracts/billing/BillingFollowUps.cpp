#include "contracts/billing/BillingFollowUps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/billing/BillingContext.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherCancellation.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

using dictionary::CONT;
using dictionary::CONT2;

constexpr int kDaysPerPeriod = 30;
constexpr int kMiddleOfMonth = 15;

// A date as the statement object gives it ("2026-10-01", perhaps followed by
// a time); 0 when it is none.
runtime::Long dateOf(const std::string& text) {
  if (text.size() < 10)
    return 0;
  return runtime::dateFromYmd(std::atoi(text.substr(0, 4).c_str()), std::atoi(text.substr(5, 2).c_str()),
                              std::atoi(text.substr(8, 2).c_str()));
}

}  // namespace

void BillingFollowUps::searchUnpaid() {
  if (c_.failed)
    return;
  c_.status("Buscando Cbtes. Impagos para Anular ...");
  runtime::Long tolerance = dictionary::CONTIP.Cant_Per_Impagos.get();
  if (dictionary::CBTCP.Flag_Tarjeta.get() != 0)
    tolerance += c_.params.cantPerImpTar;
  // Every id is read before the period counts are sent on the same
  // statement object, which would otherwise lose the first answer.
  std::vector<runtime::Long> found;
  if (data::SQL.EXEC("SELECT Id_Trans FROM Cbtes WHERE Id_Cliente = ? AND Id_Tipo_Cbte = ? AND Id_Estado_Cbte <> 3 "
                     "AND Fecha < ? AND Imp_Total <> 0 AND Imp_Total = Saldo",
                     {data::BoundValue(CONT.Id_Cliente.get()), data::BoundValue(c_.in.tipoCbte),
                      data::BoundValue::date(c_.in.fechaCbte)}) != 0) {
    c_.fail("Error al buscar los cbtes. impagos del cliente " + std::to_string(CONT.Id_Cliente.get()) + " - " +
            data::traceEngineFailure("", data::SQL.errorText()));
    return;
  }
  while (data::SQL.NEXT() == 0)
    found.push_back(runtime::Value(data::SQL.COL(1)).toLong());
  // Sorted here: ordered by the engine, the search would walk the whole
  // voucher table in key order instead of the client's few vouchers.
  std::sort(found.begin(), found.end());

  const runtime::YearMonthDay items = runtime::ymdFromDate(c_.in.fechaItems);
  const runtime::Long limit = runtime::addDays(runtime::dateFromYmd(items.year, items.month, kMiddleOfMonth),
                                               -static_cast<int>((tolerance + 1) * kDaysPerPeriod));
  for (const runtime::Long id : found) {
    // The voucher's first line: billing numbers lines from a counter with
    // offsets, so a voucher it wrote may have no line 1 (a surcharge takes
    // 121 and the contract's items follow from 2). Only a voucher without
    // any line stops the run; a line without a period (an older voucher
    // typed by hand) bills no period this run could bill again, so it counts
    // as a period before the limit.
    const bool read =
        data::SQL.EXEC("SELECT TOP 1 Fecha_QA FROM Cbtes_Items WHERE Id_Trans = ? ORDER BY Item",
                       {data::BoundValue(id)}) == 0;
    if (!read || data::SQL.NEXT() != 0) {
      c_.fail("Error al leer el item del cbte. anuladar. trans: " + std::to_string(id) + " - " +
              (read ? data::traceEngineFailure("", "", 0, data::ErrorCode::RecordNotFound)
                    : data::traceEngineFailure("", data::SQL.errorText())));
      return;
    }
    if (dateOf(data::SQL.COL(1)) < limit) continue;
    c_.toCancel.push_back(id);
    c_.rebilled = id;
    const runtime::Long periods = runtime::Value(data::SQL.FETCH(
        "SELECT COUNT(DISTINCT(Fecha_QA)) FROM Cbtes_Items WHERE Id_Trans = ?", {data::BoundValue(id)})).toLong();
    if (periods > tolerance)
      c_.toDeactivate.emplace_back(CONT.Id_Contrato.get(), CONT.Id_Cliente.get());
  }
}

void BillingFollowUps::cancel() {
  if (c_.failed)
    return;
  c_.status("Anulando Cbtes Anteriores ...");
  for (const runtime::Long id : c_.toCancel) {
    if (data::ANULAR_CBTE(id, 1, "") != 0) {
      c_.fail("Error al anular el cbte. trans: " + std::to_string(id) + " - " +
              std::string(runtime::clip(data::GLO.TRANSERROR.get())));
      return;
    }
  }
}

void BillingFollowUps::deactivate() {
  for (const auto& [contract, client] : c_.toDeactivate) {
    if (c_.failed)
      return;
    deactivateOne(contract, client);
  }
}

// One contract's deactivation nests in the run's transaction as a savepoint
// of its own; its failures, the opening's included, fail the run.
void BillingFollowUps::deactivateOne(long contract, long client) {
  data::FileManager& contracts = data::FileManager::of(dictionary::CONTRATOS2);
  contracts.clearBuffer();
  CONT2.Id_Contrato = contract;
  if (contracts.tryFetch(CONT2.PORID) != data::ErrorCode::NoError) {
    c_.fail("Error al leer el contrato para bajar el contrato: " + std::to_string(contract) +
            failureEnd(dictionary::CONTRATOS2));
    return;
  }
  if (data::TRANS_ABRIR() != 0) {
    c_.fail("Error al abrir la transacción para bajar el contrato: " + std::to_string(contract) + " - " +
            std::string(runtime::clip(data::GLO.TRANSERROR.get())));
    return;
  }
  const runtime::Long today = runtime::today();
  const runtime::Long now = runtime::clockNow();
  CONT2.Fecha_Baja_D = today;
  CONT2.Fecha_Baja_T = now;
  CONT2.Fecha_Hasta_D = today;
  CONT2.Fecha_Hasta_T = now;
  CONT2.Id_Motivo_Est = c_.params.codBajaAuto;
  CONT2.Activo = 0;
  if (contracts.tryUpdate() != data::ErrorCode::NoError) {
    c_.fail("Error al dar baja el contrato: " + std::to_string(contract) + failureEnd(dictionary::CONTRATOS2));
  } else {
    const runtime::Long others = runtime::Value(data::SQL.FETCH(
        "SELECT count(*) FROM Contratos WHERE Activo = 1 AND Id_Cliente = ? AND Id_Contrato <> ?",
        {data::BoundValue(client), data::BoundValue(contract)})).toLong();
    if (others == 0) {
      data::FileManager& clients = data::FileManager::of(clients::CLIENTES2);
      clients.clearBuffer();
      clients::CLI2.Id_Cliente = client;
      if (clients.tryFetch(clients::CLI2.PORID) != data::ErrorCode::NoError) {
        c_.fail("Error al leer el cliente para dar de baja: " + std::to_string(contract) +
                failureEnd(clients::CLIENTES2));
      } else {
        clients::CLI2.Fecha_Baja_D = today;
        clients::CLI2.Fecha_Baja_T = now;
        clients::CLI2.Activo = 0;
        clients::CLI2.Id_Motivo_Est = CONT2.Id_Motivo_Est.get();
        if (clients.tryUpdate() != data::ErrorCode::NoError)
          c_.fail("Error al actulizar el cliente para dar baja, Contrato " + std::to_string(contract) +
                  failureEnd(clients::CLIENTES2));
      }
    }
  }
  if (data::TRANS_CERRAR(c_.failed ? 1 : 0) != 0 && !c_.failed)
    c_.fail("Error al cerrar la transacción de la baja del contrato: " + std::to_string(contract) + " - " +
            std::string(runtime::clip(data::GLO.TRANSERROR.get())));
}

void BillingFollowUps::settleDeliveryNotes() {
  if (c_.failed)
    return;
  c_.status("Actualizando Estado de los Remitos ...");
  std::vector<runtime::Long> notes = c_.deliveryNotes;
  std::sort(notes.begin(), notes.end());
  data::FileManager& vouchers = data::FileManager::of(dictionary::CBTES2);
  for (const runtime::Long id : notes) {
    vouchers.clearBuffer();
    dictionary::CBT2.Id_Trans = id;
    if (vouchers.tryFetch(dictionary::CBT2.PORCOD) != data::ErrorCode::NoError) {
      c_.fail("Error al leer el remito para anularlo, trans : " + std::to_string(id) + failureEnd(dictionary::CBTES2));
      return;
    }
    dictionary::CBT2.Id_Estado_Cbte = 2;
    if (vouchers.tryUpdate() != data::ErrorCode::NoError) {
      c_.fail("Error al dar actualizar, trans: " + std::to_string(id) + failureEnd(dictionary::CBTES2));
      return;
    }
  }
}

}  // namespace kantova::contracts
