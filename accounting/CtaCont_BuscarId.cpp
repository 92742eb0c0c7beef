#include "accounting/CtaCont_BuscarId.h"

#include <optional>
#include <string>

#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/runtime/values/Decimal.h"

namespace kantova::accounting {

namespace {

using dictionary::PlanCtasCuentasContablesRecord;

// The alias comes as the caller's text of a number field, padded or not.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool validAt(const PlanCtasCuentasContablesRecord& account, std::int32_t date) {
  const std::int32_t from = account.FECHA_DESDE.get();
  const std::int32_t to = account.FECHA_HASTA.get();
  return (from == 0 || from <= date) && (to == 0 || date <= to);
}

// Walks the accounts of the alias in the definition's own buffer and leaves
// the one valid at the date there. The walk reads every account of the
// alias (one per chart, a handful at most) because their order by alias says
// nothing of their validity.
runtime::Long findAccount(const data::FileDecl& file, PlanCtasCuentasContablesRecord& buffer, std::string_view alias,
                          std::int32_t date) {
  data::FileManager& manager = data::FileManager::of(file);
  const std::optional<runtime::Decimal> wanted = runtime::Decimal::parse(trimmed(alias));
  manager.clearBuffer();
  if (!wanted || *wanted == runtime::Decimal())
    return 0;
  if (manager.useFile() != data::ErrorCode::NoError)
    return 0;
  runtime::Long found = 0;
  std::int32_t foundFrom = 0;
  buffer.ID_ALIAS = *wanted;
  if (manager.setPosition(buffer.PORALIAS) == data::ErrorCode::NoError) {
    while (manager.next() == data::ErrorCode::NoError && buffer.ID_ALIAS.get() == *wanted) {
      if (!validAt(buffer, date))
        continue;
      if (found == 0 || buffer.FECHA_DESDE.get() > foundFrom) {
        found = buffer.ID_CTA_CONTABLE.get();
        foundFrom = buffer.FECHA_DESDE.get();
      }
    }
  }
  manager.clearBuffer();
  if (found == 0)
    return 0;
  buffer.ID_CTA_CONTABLE = found;
  if (manager.tryFetch(buffer.PORID) != data::ErrorCode::NoError) {
    manager.clearBuffer();
    return 0;
  }
  return found;
}

}  // namespace

runtime::Long CTACONT_BUSCARID(std::string_view alias, std::int32_t date) {
  return findAccount(dictionary::PLAN_CTAS_CUENTAS_CONTABLES, dictionary::CTACONT, alias, date);
}

runtime::Long CTACONT2_BUSCARID(std::string_view alias, std::int32_t date) {
  return findAccount(dictionary::PLAN_CTAS_CUENTAS_CONTABLES2, dictionary::CTACONT2, alias, date);
}

}  // namespace kantova::accounting
