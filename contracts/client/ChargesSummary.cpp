/*
 * Builds the priced list of charges for a client or its family group, with its total. load reads
 * the client's payment form, collects the rows from the summary procedure, then prices them one by
 * one with a further query for each row's contract, and sorts them last. The payment form has to
 * be read before pricing, because price hands cardDescription_ to meansOfPayment. Query results
 * arrive in the shared XR and SQL objects, so values are copied out before the next statement.
 */
#include "contracts/client/ChargesSummary.h"

#include "frame/services/XParamClass.h"
#include "platform/data/files/XRespuestaRecord.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/ProductPrice.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/XResp.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::contracts {

namespace {

std::string clipped(const std::string& text) { return std::string(runtime::clip(text)); }
runtime::Long number(const std::string& text) { return runtime::Value(text).toLong(); }

}  // namespace

void ChargesSummary::load(const Options& options) {
  rows_.clear();
  total_ = runtime::Decimal();
  readPaymentForm(options.client, cardId_, cardDescription_);
  readRows(options);
  const runtime::Long bonusType = frame::XPARAM.Get("Contrato_Cuota_Agui").toLong();
  // The same currency as the item view and the rest of the contracts: a
  // site whose national currency has another code would otherwise find no
  // price at all.
  const std::string currency(runtime::clip(frame::XPARAM.Get("Moneda_Nacional").toText()));
  for (ChargeRow& row : rows_) {
    price(row, options, bonusType, currency);
    // The total adds amounts already rounded to two decimals, so it agrees with the printed rows:
    // two prices of 10.004 give 20.00, not 20.01.
    total_ += row.amount;
  }
  order(options.order);
}

void ChargesSummary::readPaymentForm(runtime::Long client, std::string& cardId, std::string& cardDescription) {
  if (data::XRESP("select c.id_tarjeta,t.Descripcion from Contratos c, Valores_Tarjetas_Cred t  where c.Id_tipo_Con = "
                  "1 and c.Activo = 1 and Id_Cliente = ? and c.Id_Tarjeta = t.Id_Tarjeta",
                  {data::BoundValue(client)}) != 0)
    return;
  // A blank card id, not a missing description, is what selects "Paga por caja".
  cardId = clipped(data::XR.COL1.get());
  cardDescription = cardId.empty() ? "Paga por caja" : clipped(data::XR.COL2.get());
}

void ChargesSummary::readRows(const Options& options) {
  // This text only accompanies the call, with the values written out: client 120 with its family
  // gives "EXEC QP_Contratos_Cli_Resumen 120,1". The statement itself binds them.
  const std::string logged =
      "EXEC QP_Contratos_Cli_Resumen " + std::to_string(options.client) + "," + (options.family ? "1" : "0");
  if (data::XRESP_ROWSET("EXEC QP_Contratos_Cli_Resumen ?,?",
                         {data::BoundValue(options.client), data::BoundValue(options.family ? 1 : 0)}, logged) != 0)
    return;
  if (data::XRESP_ROWS() == 0)
    return;
  // The first row is already in XR when the loop starts, which is why the empty result is ruled
  // out above and XRESP_NEXT comes at the end.
  do {
    const data::XRespuestaRecord& r = data::XR;
    ChargeRow row;
    row.product = clipped(r.COL6.get());
    row.productDescription = clipped(r.COL7.get());
    row.memberNumber = clipped(r.COL3.get());
    row.name = clipped(r.COL2.get());
    row.contract = number(r.COL8.get());
    row.client = number(r.COL1.get());
    row.reference = number(r.COL12.get());
    row.clientType = clipped(r.COL5.get());
    row.priceList = number(r.COL13.get());
    rows_.push_back(std::move(row));
  } while (data::XRESP_NEXT() == 0);
}

void ChargesSummary::price(ChargeRow& row, const Options& options, runtime::Long bonusType,
                           const std::string& currency) {
  // These defaults stand when the contract cannot be read; the row is still priced and still gets
  // a means of payment.
  runtime::Long type = 0;
  runtime::Long bank = 0;
  std::string card;
  std::string cardDescription;
  // The left join keeps a contract without a matching card, so its type and bank are still read.
  if (data::SQL.EXEC("SELECT C.Id_Tipo_Con, C.Id_Tarjeta, C.Id_Banco, T.Descripcion FROM CONTRATOS C "
                     "LEFT JOIN VALORES_TARJETAS_CRED T ON T.Id_Tarjeta = C.Id_Tarjeta WHERE C.Id_Contrato = ?",
                     {data::BoundValue(row.contract)}) == 0 &&
      data::SQL.NEXT() == 0) {
    type = number(data::SQL.COL(1));
    card = clipped(data::SQL.COL(2));
    bank = number(data::SQL.COL(3));
    cardDescription = clipped(data::SQL.COL(4));
  }
  // A left-out bonus instalment keeps this zero: its row stays in the list and adds nothing to the
  // total.
  row.amount = runtime::Decimal();
  if (!(options.leaveOutBonusInstalment && type == bonusType)) {
    runtime::Decimal price;
    runtime::Decimal percentage;
    data::PRODUC_PRECIO(row.product, row.client, row.priceList, 0, runtime::today(), currency, price, percentage);
    row.amount = price.rounded(2);
  }
  row.meansOfPayment = meansOfPayment(card, cardDescription, bank, row.reference, cardDescription_);
}

}  // namespace kantova::contracts
