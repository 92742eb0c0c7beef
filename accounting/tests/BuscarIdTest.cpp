#include <cstdint>
#include <string>

#include "accounting/AccountingExports.h"
#include "accounting/CtaCont_BuscarId.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"

namespace kantova::pickers::testing {
namespace {

// The demo chart: alias 1101 is account 1 ("1.1.03.01") through 2025 and
// account 11 ("1.1.04.01") from 2026 on; alias 1102 starts in 2026; alias
// 5101 has no bounds.
struct Lookup {
  const char* what;
  const char* alias;
  std::int32_t date;
  runtime::Long id;
  const char* number;  ///< CTACONT:NRO_CTA_CONTABLE afterwards.
};

const Lookup kLookups[] = {
    {"first day of the first chart", "1101", runtime::dateFromYmd(2025, 1, 1), 1, "1.1.03.01"},
    {"last day of the first chart", "1101", runtime::dateFromYmd(2025, 12, 31), 1, "1.1.03.01"},
    {"first day of the second chart", "1101", runtime::dateFromYmd(2026, 1, 1), 11, "1.1.04.01"},
    {"long after, with no end", " 1101 ", runtime::dateFromYmd(2031, 6, 15), 11, "1.1.04.01"},
    {"before every chart", "1101", runtime::dateFromYmd(2024, 12, 31), 0, ""},
    {"before the alias began", "1102", runtime::dateFromYmd(2025, 6, 1), 0, ""},
    {"inside its validity", "1102", runtime::dateFromYmd(2026, 3, 1), 13, "1.1.04.02"},
    {"no bounds at all", "5101", runtime::dateFromYmd(1990, 1, 1), 20, "5.1.01"},
    {"an unknown alias", "9999", runtime::dateFromYmd(2026, 3, 1), 0, ""},
    {"no number", "abc", runtime::dateFromYmd(2026, 3, 1), 0, ""},
    {"an empty alias", "", runtime::dateFromYmd(2026, 3, 1), 0, ""},
};

// Each look-up starts with another account in the buffer, so a miss that
// left the buffer alone would show here.
TEST_F(PickerTest, BuscarIdFindsTheAccountValidAtTheDate) {
  for (const Lookup& l : kLookups) {
    SCOPED_TRACE(l.what);
    runtime::Long id = -1;
    callWith(0, [&] {
      accounting::CTACONT_BUSCARID("4101", runtime::dateFromYmd(2026, 2, 1));
      id = accounting::CTACONT_BUSCARID(l.alias, l.date);
    });
    response();
    EXPECT_EQ(id, l.id);
    EXPECT_EQ(field("CTACONT:NRO_CTA_CONTABLE"), l.number);
    EXPECT_EQ(field("CTACONT:ID_CTA_CONTABLE"), std::to_string(l.id));
  }
}

TEST_F(PickerTest, TheSecondBuscarIdFillsOnlyItsOwnBuffer) {
  runtime::Long first = 0;
  runtime::Long second = 0;
  callWith(0, [&] {
    first = accounting::CTACONT_BUSCARID("4101", runtime::dateFromYmd(2025, 5, 1));
    second = accounting::CTACONT2_BUSCARID("4101", runtime::dateFromYmd(2026, 5, 1));
  });
  response();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 12);
  EXPECT_EQ(field("CTACONT:DESCRIPCION"), "Ventas");
  EXPECT_EQ(field("CTACONT2:DESCRIPCION"), "Ventas de Servicios");
}

// Through the export the alias and the day number come as texts and the id
// goes back as one; a date left out reads as 0 (no date), which only an
// account without bounds covers.
TEST_F(PickerTest, TheBuscarIdExportsTakeAndGiveTexts) {
  runtime::ExportTable table;
  accounting::registerAccountingExports(table);
  const runtime::ExportEntry* first = table.find("CTACONT:BUSCARID@Fsbl");
  const runtime::ExportEntry* second = table.find("CTACONT2:BUSCARID@Fsbl");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  std::string answers[3];
  callWith(0, [&] {
    answers[0] = first->function({"1101", std::to_string(runtime::dateFromYmd(2026, 1, 1))});
    answers[1] = second->function({"5101"});
    answers[2] = second->function({"1101"});
  });
  response();
  EXPECT_EQ(answers[0], "11");
  EXPECT_EQ(answers[1], "20");
  EXPECT_EQ(answers[2], "0");
  EXPECT_EQ(field("CTACONT:NRO_CTA_CONTABLE"), "1.1.04.01");
}

}  // namespace
}  // namespace kantova::pickers::testing
