#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/lib/BoundValue.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// A statement of a client's histories: the text sent, with "?" marks, and
/// their values; and the text the trace, GLO:FILTRO and the clipboard show.
/// Only `sql` with `values` ever reaches the database. The sales and
/// instalment statements render `shown` from the two (the values in their
/// places), so it is what ran.
struct HistoryQuery {
  std::string sql;
  data::BoundValues values;
  std::string shown;
};

/// What the sales history's options ask for.
struct SalesOptions {
  /// "Ver:": 'V' sales, 'R' delivery notes, 'C' consumptions; any other
  /// letter reads as sales.
  char tipo = 'V';
  /// "Incluir Cbtes.Anulados".
  bool includeAnnulled = false;
  /// "Mostrar solo Cbtes Cancelados".
  bool onlyCancelled = false;
};

/// The family numbers of the parameter Fam_CuotasSoc, which the suite places
/// between parentheses in its SQL ("10, 20" or "'10','20'"): each element
/// between commas, without its blanks and apostrophes. An element that is no
/// whole number is left out and added to `rejected`, so that the caller can
/// say so; it never reaches the statement.
std::vector<long long> instalmentFamilies(std::string_view text, std::vector<std::string>* rejected = nullptr);

/// The sales history's statement for `client`: the items of every family but
/// the instalment families, of the vouchers whose type follows the chosen
/// commitment, in the working business unit `unit` when it is not blank.
HistoryQuery salesQuery(runtime::Long client, const SalesOptions& options, const std::vector<long long>& families,
                        std::string_view unit);

/// The instalment history's statement for `client`: the items of the
/// instalment families of the invoicing vouchers. `families` must not be
/// empty.
HistoryQuery instalmentQuery(runtime::Long client, bool includeAnnulled, const std::vector<long long>& families);

/// The statement that gives the voucher's client to those items of the
/// client's vouchers that carry none, as the suite writes it. The client's
/// number is a number this library formats, never a text from outside.
std::string backFillStatement(runtime::Long client);

/// The "Período" of a sales row: the item's period date as dd/mm/yyyy; as
/// mm/yyyy for a product billed by month; as "period - due" (both
/// dd/mm/yyyy) for one billed by period.
std::string periodText(runtime::Long period, runtime::Long due, bool byMonth, bool byPeriod);

}  // namespace kantova::clients
