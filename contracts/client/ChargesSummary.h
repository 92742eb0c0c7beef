#pragma once

#include <string>
#include <vector>

#include "contracts/client/ClientContractRules.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::contracts {

/// What a client, or its whole family group, is charged today: one row per
/// billed product of each active contract, as the database's summary
/// procedure lists them, each priced again at today's price list in the
/// national currency, with the means of payment of its contract; the group
/// total and the client's own payment form (the card of its active contract
/// of type 1, else "Paga por caja"). Nothing is written.
class ChargesSummary {
 public:
  struct Options {
    runtime::Long client = 0;
    bool family = false;
    /// "No Incluir Cuota Aguinaldo": the contracts of the type the parameter
    /// "Contrato_Cuota_Agui" names are priced at 0.
    bool leaveOutBonusInstalment = false;
    std::string order;
  };

  /// Reads the summary again. A refused payment-form statement keeps the
  /// payment form as it was; a refused summary procedure leaves the summary
  /// empty with a total of 0.
  void load(const Options& options);
  /// Orders the rows by `order` ("S", "P", anything else by name).
  void order(std::string_view order) { orderCharges(rows_, order); }

  /// The client's payment form: the card of its active contract of type 1
  /// and its description, else a blank card and "Paga por caja". A refused
  /// statement leaves both as they were.
  static void readPaymentForm(runtime::Long client, std::string& cardId, std::string& cardDescription);

  const std::vector<ChargeRow>& rows() const { return rows_; }
  const runtime::Decimal& total() const { return total_; }
  const std::string& cardId() const { return cardId_; }
  const std::string& cardDescription() const { return cardDescription_; }

 private:
  void readRows(const Options& options);
  void price(ChargeRow& row, const Options& options, runtime::Long bonusType, const std::string& currency);

  std::vector<ChargeRow> rows_;
  runtime::Decimal total_;
  std::string cardId_;
  std::string cardDescription_;
};

}  // namespace kantova::contracts
