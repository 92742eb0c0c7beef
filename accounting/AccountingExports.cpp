/*
 * Adapts the accounting look-ups and pickers to exports that take and give texts. The look-ups
 * turn an alias and a day number into an account id written as text, while the pickers leave their
 * choice in a record buffer. registerAccountingExports puts both kinds into the caller's table;
 * table registration and demo rows are passed on to the dictionary.
 */
#include "accounting/AccountingExports.h"

#include <cstdint>
#include <mutex>
#include <string>

#include "accounting/Centro_Costos_Elegir.h"
#include "accounting/CtaCont_BuscarId.h"
#include "accounting/Plan_Ctas_Ctas_Cont_Elegir.h"
#include "dictionary/accounting/AccountingDictionary.h"
#include "pickers/PickerExport.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Value.h"

namespace kantova::accounting {

namespace {

using pickers::exported;
using pickers::PickerExport;
using runtime::ExportArgs;

// An argument the caller left out reads as the empty text, or as 0.
std::string text(const ExportArgs& args, std::size_t index) { return index < args.size() ? args[index] : std::string(); }
runtime::Long number(const ExportArgs& args, std::size_t index) {
  return runtime::toLong(runtime::Value(text(args, index)).toInt64());
}

std::string ctacontBuscarId(const ExportArgs& a) {
  return std::to_string(CTACONT_BUSCARID(text(a, 0), static_cast<std::int32_t>(number(a, 1))));
}
// With the date left out the look-up runs for day 0, so an account with a later start is not
// found: "1101" alone gives "0", while the unbounded "5101" gives "20".
std::string ctacont2BuscarId(const ExportArgs& a) {
  return std::to_string(CTACONT2_BUSCARID(text(a, 0), static_cast<std::int32_t>(number(a, 1))));
}
// The caller's CTACONT2 field comes by its value; the choice itself is in the
// CTACONT2 buffer, where the callers read it.
std::string secondChart(const ExportArgs& a) {
  Plan_Ctas_Ctas_Cont2_Elegir(number(a, 0), number(a, 1));
  return {};
}

const PickerExport kExports[] = {
    {"PLAN_CTAS_CTAS_CONT:ELEGIR@F", exported<Plan_Ctas_Ctas_Cont_Elegir>, &kPlanCtasCtasContElegir},
    {"PLAN_CTAS_CTAS_CONT2:ELEGIR@FRlOl", secondChart, &kPlanCtasCtasCont2Elegir},
    {"CENTRO_COSTOS:ELEGIR@F", exported<Centro_Costos_Elegir>, &kCentroCostosElegir},
};

}  // namespace

void registerAccountingExports(runtime::ExportTable& table) {
  // Static, so each call hands over the same flag even when several tables are filled in one
  // process, as the tests do.
  static std::once_flag catalogued;
  table.add("CTACONT:BUSCARID@Fsbl", ctacontBuscarId);
  table.add("CTACONT2:BUSCARID@Fsbl", ctacont2BuscarId);
  pickers::addPickerExports(table, kExports, catalogued);
}

void registerAccountingFiles() { dictionary::registerAccountingDictionary(); }

void loadAccountingDemoData(db::Connection& connection) { dictionary::loadAccountingDictionaryDemoData(connection); }

}  // namespace kantova::accounting
