#include "contracts/billing/BillingRun.h"

#include <exception>
#include <string>
#include <vector>

#include "contracts/billing/BillingFollowUps.h"
#include "contracts/billing/BillingLoader.h"
#include "contracts/billing/BillingRules.h"
#include "contracts/billing/BillingSaver.h"
#include "contracts/billing/ContractLock.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/IvaRecord.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/treasury/ConceptosRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesCtasContablesRecord.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/ReadOnceScope.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

std::string textParameter(const char* name) {
  return std::string(runtime::clip(frame::XPARAM.Get(name).toText()));
}
runtime::Long numberParameter(const char* name) { return frame::XPARAM.Get(name).toLong(); }

// The files a run reads and writes, open for the run and closed after it
// whatever happened; a file that does not open fails the run.
class RunFiles {
 public:
  explicit RunFiles(BillingContext& context) {
    for (const data::FileDecl* file :
         {&dictionary::CONTRATOS, &dictionary::CONTRATOS2, &dictionary::CONTRATOS_TIPOS, &clients::CLIENTES,
          &clients::CLIENTES2, &clients::CLIENTES3, &dictionary::CBTES2,
          &company::IVA_FILE, &dictionary::CBTES_COND_PAGO, &dictionary::CBTES_TIPOS, &dictionary::PRODUCTOS,
          &company::PRODUCTOS_TASAIVA, &dictionary::CONCEPTOS, &dictionary::PLAN_CTAS_CUENTAS_CONTABLES,
          &dictionary::TRANSACCIONES, &dictionary::CBTES, &dictionary::CBTES_ITEMS, &dictionary::CLIENTES_CTACTE,
          &dictionary::CBTES_CTAS_CONTABLES, &dictionary::VALORES_TARJETAS_CRED}) {
      data::FileManager& manager = data::FileManager::of(*file);
      if (manager.open() != data::ErrorCode::NoError) {
        context.fail("Error al abrir el archivo " + std::string(file->name) + " - " + manager.lastErrorText());
        return;
      }
      opened_.push_back(file);
    }
  }
  ~RunFiles() {
    for (auto file = opened_.rbegin(); file != opened_.rend(); ++file)
      data::FileManager::of(**file).close();
  }
  RunFiles(const RunFiles&) = delete;
  RunFiles& operator=(const RunFiles&) = delete;

 private:
  std::vector<const data::FileDecl*> opened_;
};

}  // namespace

BillingParameters BillingParameters::read() {
  BillingParameters p;
  p.loteBonifProd = textParameter("Lote_Bonif_Prod");
  p.contProdRed = textParameter("Cont_Prod_Red");
  p.contProdRec = textParameter("Cont_Prod_Rec");
  p.textDebAuto = textParameter("Text_Deb_Auto");
  p.asigVendUsuario = numberParameter("Asig_Vend_Usuario");
  p.monedaNacional = textParameter("Moneda_Nacional");
  p.loteDescRedon = frame::XPARAM.Get("Lote_Desc_Redon").toDecimal();
  p.tasaIva1 = frame::XPARAM.Get("Tasa_Iva_1").toDecimal().rounded(2);
  p.tasaIva2 = frame::XPARAM.Get("Tasa_Iva_2").toDecimal().rounded(2);
  p.tasaIva3 = frame::XPARAM.Get("Tasa_Iva_3").toDecimal().rounded(2);
  p.loteCondPago = numberParameter("Lote_COND_PAGO");
  p.condPagoLotesCont = numberParameter("Cond_Pago_Lotes_Cont");
  p.asientoVtasPtos = numberParameter("ASIENTO_VTAS_PTOS");
  p.desgIvaDebFiscal = numberParameter("Desg_Iva_Deb_Fiscal");
  p.asiCcReqResul = numberParameter("Asi_CC_Req_Resul");
  p.facAcumDeuda = numberParameter("Fac_Acum_Deuda");
  p.ivaDebitoFiscal = textParameter("Iva_Debito_Fiscal");
  p.ivaDebFiscalT1 = textParameter("Iva_Deb_Fiscal_T1");
  p.ivaDebFiscalT2 = textParameter("Iva_Deb_Fiscal_T2");
  p.ivaDebFiscalT3 = textParameter("Iva_Deb_Fiscal_T3");
  p.ctaContVentas = numberParameter("Cta_Cont_Ventas");
  p.cantPerImpTar = numberParameter("Cant_Per_Imp_Tar");
  p.codBajaAuto = numberParameter("Cod_Baja_Auto");
  return p;
}

std::string BillingRun::missingClientData(runtime::Long contract, const std::string& voucherType,
                                          runtime::Long voucherDate) {
  if (data::SQL.EXEC("SELECT L.Id_Cliente, (SELECT COUNT(*) FROM IVA V WHERE V.Id_Iva = L.Id_Iva), "
                     "(SELECT COUNT(*) FROM CBTES_COND_PAGO P WHERE P.Id_Cond_Pago = L.Id_Cond_Pago), "
                     "COALESCE(L.Id_Centro_Costo, ''), COALESCE(L.Id_Alias_Cta_Cont_Venta, 0), "
                     "(SELECT MAX(O.Id_Cta_Contable) FROM CONCEPTOS O WHERE O.Id_Concepto = L.Id_Concepto), "
                     "COALESCE(C.Porc_Bonif, 0) "
                     "FROM CONTRATOS C JOIN CLIENTES L ON L.Id_Cliente = C.Id_Cliente WHERE C.Id_Contrato = ?",
                     {data::BoundValue(contract)}) != 0 ||
      data::SQL.NEXT() != 0)
    return {};
  const runtime::Long client = runtime::Value(runtime::trim(data::SQL.COL(1))).toLong();
  const bool vat = runtime::Value(runtime::trim(data::SQL.COL(2))).toLong() > 0;
  const bool condition = runtime::Value(runtime::trim(data::SQL.COL(3))).toLong() > 0;
  const bool centre = !runtime::trim(data::SQL.COL(4)).empty();
  const runtime::Long ownSales = runtime::Value(runtime::trim(data::SQL.COL(5))).toLong();
  const runtime::Long conceptAccount = runtime::Value(runtime::trim(data::SQL.COL(6))).toLong();
  // A contract bonified in full is told so first, by the run itself.
  const bool wholeBonus = runtime::Value(std::string(runtime::trim(data::SQL.COL(7)))).toDecimal() ==
                          runtime::Decimal(100);
  if ((vat && condition) || wholeBonus)
    return {};
  std::vector<std::string> missing;
  if (!vat)
    missing.emplace_back("la categoría de IVA");
  if (!condition)
    missing.emplace_back("la condición de pago");
  // The client's lines of the journal take the client's cost centre where
  // their account asks for one: the client's own sales account (or its
  // concept's), the VAT accounts and the balancing sales account.
  if (!centre) {
    std::vector<data::BoundValue> values;
    std::string aliases;
    const auto add = [&values, &aliases](runtime::Long alias) {
      if (alias == 0)
        return;
      aliases += aliases.empty() ? "?" : ",?";
      values.emplace_back(alias);
    };
    add(ownSales != 0 ? ownSales : conceptAccount);
    for (const char* name : {"Iva_Debito_Fiscal", "Iva_Deb_Fiscal_T1", "Iva_Deb_Fiscal_T2", "Iva_Deb_Fiscal_T3"})
      add(runtime::Value(textParameter(name)).toLong());
    add(numberParameter("Cta_Cont_Ventas"));
    const bool resultsAsk = numberParameter("Asi_CC_Req_Resul") != 0;
    const bool posts =
        runtime::Value(runtime::trim(data::SQL.FETCH(
                           "SELECT COUNT(*) FROM CBTES_TIPOS WHERE UPPER(Id_Tipo_Cbte) = UPPER(?) AND "
                           "Compromete_Factura IN (1, -1)",
                           {data::BoundValue(voucherType)})))
            .toLong() > 0;
    if (posts && !aliases.empty()) {
      values.emplace_back(data::BoundValue::date(voucherDate));
      values.emplace_back(data::BoundValue::date(voucherDate));
      values.emplace_back(runtime::Long(resultsAsk ? 1 : 0));
      if (runtime::Value(runtime::trim(data::SQL.FETCH(
                             "SELECT COUNT(*) FROM PLAN_CTAS_CUENTAS_CONTABLES WHERE ID_ALIAS IN (" + aliases +
                                 ") AND (FECHA_DESDE IS NULL OR FECHA_DESDE <= ?) AND (FECHA_HASTA IS NULL OR "
                                 "FECHA_HASTA >= ?) AND (FLAG_CC_REQ <> 0 OR (? = 1 AND TIPO IN ('+', '-')))",
                             values)))
              .toLong() > 0)
        missing.emplace_back("el centro de costo");
    }
  }
  if (missing.size() < 2)
    return {};
  std::string list;
  for (std::size_t i = 0; i < missing.size(); ++i)
    list += (i == 0 ? "" : i + 1 == missing.size() ? " y " : ", ") + missing[i];
  return "Al cliente " + std::to_string(client) + " le falta " + list + " para facturar.|Complete la ficha del " +
         "cliente y vuelva a procesar.";
}

std::string BillingRun::preProcessStatement(const std::string& procedure) {
  const std::string name(runtime::clip(procedure));
  if (!billing::isProcedureName(name))
    return {};
  return "EXECUTE " + name + " ?";
}

bool BillingRun::run(const BillingInputs& inputs, BillingWorkSet& set, runtime::Long& local, const Status& status,
                     std::vector<runtime::Long>& written, std::string& error, const PreProcessNotice& notice) {
  frame::Dbg_Log("APP: KANTOVA.APP. Proc: Contrato:Facturar. Embed: Procesar. Ingreso a Procedimiento");
  // The products, accounts, rates and types the run looks up are read once
  // each between the run's own writes.
  const data::ReadOnceScope reads;
  set.clear();
  written.clear();
  // A client lacking several of the data the run reads is told them all at
  // once, before anything is opened.
  if (std::string missing = missingClientData(inputs.contract, inputs.tipoCbte, inputs.fechaCbte);
      !missing.empty()) {
    error = missing;
    return false;
  }
  BillingContext context(inputs, set, local, status);
  // What the run tells while its transaction holds the contract and its
  // client ("Producto ya facturado", "No hay items …") is told once the
  // transaction has ended: another desk billing the client, or saving it,
  // never waits for this person to read it.
  const data::NoticesAfterTransaction notices;
  // The transaction opens first, so that the files' checks as they open
  // run inside it instead of one transaction each.
  if (data::TRANS_ABRIR() != 0)
    context.fail("No se pudo abrir la transacción. " + std::string(runtime::clip(data::GLO.TRANSERROR.get())));
  // Before anything is read for the run, the contract is this desk's until
  // the run ends: another desk billing it waits, and then finds what this
  // run billed.
  else if (std::string refused = ContractLock::take(inputs.contract); !refused.empty())
    context.fail(refused);
  const RunFiles files(context);
  context.status("Ejecutanto SP ...");

  // The type's pre-process procedure runs inside the run's transaction; its
  // answer is not examined, but a name that is not a plain procedure name is
  // never written into a statement.
  const std::string procedure(runtime::clip(data::SQL.FETCH(
      "SELECT T.Proc_Previo FROM CONTRATOS C, CONTRATOS_TIPOS T WHERE T.Id_Tipo_Con = C.Id_Tipo_Con AND "
      "C.Id_Contrato = ?",
      {data::BoundValue(inputs.contract)})));
  if (!context.failed && !procedure.empty()) {
    const std::string statement = preProcessStatement(procedure);
    if (statement.empty())
      context.fail("El proceso previo del tipo de contrato no es un nombre de procedimiento válido: " + procedure);
    else {
      const auto run = [&statement, &inputs] {
        data::SQL.EXEC(statement, {data::BoundValue(std::string(runtime::clip(inputs.lote)))});
      };
      if (notice)
        notice(procedure, run);
      else
        run();
    }
  }

  std::vector<runtime::Long> saved;
  // An amount too wide for its field, or any other fault the steps did not
  // foresee, ends the run like a failed step: rolled back and told.
  try {
    BillingLoader(context).load();
    BillingFollowUps followUps(context);
    followUps.cancel();
    context.status("Recorriendo Transacciones Generadas ...");
    BillingSaver saver(context);
    for (const BillingTransaction& transaction : set.transactions) {
      if (context.failed)
        break;
      saver.save(transaction, saved);
    }
    followUps.deactivate();
    followUps.settleDeliveryNotes();
  } catch (const std::exception& fault) {
    context.fail(std::string("Error inesperado al facturar el contrato: ") + fault.what());
  }
  context.status("Cerrando Transacción ...");
  const runtime::Byte closed = data::transactionDepth() > 0 ? data::TRANS_CERRAR(context.failed ? 1 : 0) : 1;
  if (closed != 0 && !context.failed)
    context.fail("Error al cerrar la transacción. " + std::string(runtime::clip(data::GLO.TRANSERROR.get())));
  context.status("Proceso Terminado");
  error = context.error;
  if (context.failed)
    return false;
  // Only a committed run's numbers are handed back: a rolled-back run's
  // numbers may belong to another user's vouchers by now.
  written = std::move(saved);
  return true;
}

}  // namespace kantova::contracts
