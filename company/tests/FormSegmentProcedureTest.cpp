/*
 * Drives three list pickers through a scripted user and checks what their tabs list, where a typed
 * code lands and which tab they reopen on. The constants tie each picker function to its window
 * name and closing button, and the case tables point at them. Each case opens a picker with a
 * select request, waits for its window, acts, then closes it and checks the response before the
 * next one opens.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "company/Proced_Internos_Elegir.h"
#include "company/Tab_Formularios_Tipos_Elegir.h"
#include "company/Tab_Mes_Tramos_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::company {
namespace {

using pickers::testing::PickerTest;
using Rows = std::vector<std::string>;

struct FormSegmentMember {
  // Serves both as the window name to wait for and as the INI section where a remembered tab is
  // looked up.
  const char* procedure;
  void (*picker)();
  // Must match the button's text, ampersand included, which differs between the pickers.
  const char* close;
};

const FormSegmentMember kFormTypes{"Tab_Formularios_Tipos:Elegir", Tab_Formularios_Tipos_Elegir, "Cancelar"};
const FormSegmentMember kSegments{"Tab_Mes_Tramos:Elegir", Tab_Mes_Tramos_Elegir, "&Cancelar"};
const FormSegmentMember kProcedures{"Proced_Internos:Elegir", Proced_Internos_Elegir, "Cancelar"};

// A search typed on one tab, and the codes the list then shows. The
// searches keep letter case.
struct FormSegmentSearch {
  const FormSegmentMember* member;
  int tab;
  const char* entry;
  const char* text;
  Rows codes;
};

// The two "Caja" rows tell the tabs apart: the same text finds CAJA-CIERRE on tab 2 and nothing on
// tab 1. Codes must be written in text order, because the test sorts what it reads before
// comparing; there "10" would come before "2".
const FormSegmentSearch kFormSegmentProcedureTestSearches[] = {
    {&kFormTypes, 1, "?FORT:DESCRIPCION", "Orden", {"ORDCOMPRA"}},
    {&kFormTypes, 1, "?FORT:DESCRIPCION", "orden", {}},
    {&kFormTypes, 2, "?FORT:DESCRIPCION:2", "de ", {"CONTRATO", "ETIQUETA", "FICHA", "ORDCOMPRA", "RECIBO"}},
    {&kSegments, 1, "?TMT:DESCRIPCION", "Primera", {"1", "3"}},
    {&kSegments, 2, "?TMT:DESCRIPCION:2", "Quincena", {"1", "2"}},
    {&kSegments, 2, "?TMT:DESCRIPCION:2", "quincena", {}},
    {&kProcedures, 2, "?PROCINT:DESCRIPCION:2", "Caja", {"CAJA-CIERRE"}},
    {&kProcedures, 1, "?PROCINT:DESCRIPCION", "Caja", {}},
};

TEST_F(PickerTest, TheFormSegmentAndProcedurePickersNarrowAsTyped) {
  for (const FormSegmentSearch& s : kFormSegmentProcedureTestSearches) {
    SCOPED_TRACE(std::string(s.member->procedure) + " / " + s.text);
    callWith(data::SelectRecord, s.member->picker);
    user_.waitWindow(s.member->procedure);
    user_.tab(s.tab);
    user_.type(s.entry, s.text);
    Rows codes = column(1);
    // "(+)" keeps the description order; compare the set it keeps.
    std::sort(codes.begin(), codes.end());
    // A mismatch does not stop the loop, so the picker is still closed before the next search.
    EXPECT_EQ(codes, s.codes);
    user_.press(s.member->close);
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The code tab keeps every row and positions on the first code equal to the
// one typed or following it.
TEST_F(PickerTest, TheCodeTabPositionsOnTheCodeOrTheNextOne) {
  // Typing "G" passes CONTRATO, ETIQUETA and FICHA and lands on NOTA. Segment codes follow number
  // order, 1, 2, 3, 4, 10, so "5" lands on "10"; in text order "10" would come before it.
  const struct {
    const FormSegmentMember* member;
    const char* entry;
    const char* text;
    const char* codeField;
    const char* chosen;
  } cases[] = {
      {&kFormTypes, "?FORT:ID_FORM", "G", "FORT:ID_FORM", "NOTA"},
      {&kSegments, "?TMT:ID_MES_TRAMO", "5", "TMT:ID_MES_TRAMO", "10"},
      {&kSegments, "?TMT:ID_MES_TRAMO", "2", "TMT:ID_MES_TRAMO", "2"},
      {&kProcedures, "?PROCINT:ID_PROC_INT", "COMPRAS", "PROCINT:ID_PROC_INT", "COMPRAS-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member->procedure) + " / " + c.text);
    callWith(data::SelectRecord, c.member->picker);
    user_.waitWindow(c.member->procedure);
    user_.tab(3);
    // Counted before typing, so that an equal count afterwards shows the list was not narrowed.
    const int all = user_.rows();
    user_.type(c.entry, c.text);
    EXPECT_EQ(user_.rows(), all);
    user_.press("&Elegir");
    // The field check below means something only if a row was really chosen, so a failure here
    // ends the test.
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(c.codeField), c.chosen);
  }
}

// Flags of a form type show as numbers, blank when 0; a month segment shows
// its days as numbers.
TEST_F(PickerTest, FormTypeFlagsAndSegmentDaysShowAsNumbers) {
  callWith(data::SelectRecord, Tab_Formularios_Tipos_Elegir);
  user_.waitWindow("Tab_Formularios_Tipos:Elegir");
  user_.tab(3);
  EXPECT_EQ(column(1), (Rows{"CONTRATO", "ETIQUETA", "FICHA", "NOTA", "ORDCOMPRA", "RECIBO"}));
  // Values line up by position with the codes above: RECIBO, the sixth, has 1 here and in column
  // 4, and a blank in column 5.
  EXPECT_EQ(column(3), (Rows{"1", "", "1", "", "", "1"}));
  EXPECT_EQ(column(4), (Rows{"", "", "", "", "1", "1"}));
  EXPECT_EQ(column(5), (Rows{"", "1", "", "", "", ""}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);

  callWith(data::SelectRecord, Tab_Mes_Tramos_Elegir);
  user_.waitWindow("Tab_Mes_Tramos:Elegir");
  user_.tab(3);
  EXPECT_EQ(column(1), (Rows{"1", "2", "3", "4", "10"}));
  EXPECT_EQ(column(3), (Rows{"1", "16", "1", "25", "1"}));
  EXPECT_EQ(column(4), (Rows{"15", "31", "7", "31", "31"}));
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// Only the internal-procedure picker remembers its tab, under its own name;
// what it finds stored that is no tab number leaves it on tab 1.
TEST_F(PickerTest, TheProcedurePickerReopensOnTheTabItWasClosedOn) {
  // Stored values carry over from row to row, and a null `stored` clears nothing. The first row
  // therefore has to stay ahead of the other procedure rows.
  const struct {
    const FormSegmentMember* member;
    const char* stored;  ///< Stored before opening; null: nothing stored.
    int opensOn;
    int closeOn;
    // "none" is the default passed to Fetch, so it means that no entry was written.
    const char* storedAfter;
  } cases[] = {
      {&kProcedures, nullptr, 1, 2, "2"},
      {&kProcedures, "2", 2, 1, "1"},
      {&kProcedures, "3", 3, 3, "3"},
      {&kProcedures, "tres", 1, 1, "1"},
      {&kProcedures, "0", 1, 2, "2"},
      {&kProcedures, "7", 1, 3, "3"},
      {&kSegments, nullptr, 1, 2, "none"},
      {&kFormTypes, nullptr, 1, 3, "none"},
  };
  const std::string entry(pickers::kLastTabEntry);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member->procedure) + " / " + (c.stored ? c.stored : "(none)"));
    if (c.stored)
      classlib::AppIni().Update(c.member->procedure, entry, c.stored);
    callWith(data::SelectRecord, c.member->picker);
    runtime::WindowSnapshot shown = user_.waitWindow(c.member->procedure);
    // Read from the snapshot taken on opening, before the user changes tab. A choice of 0 counts
    // as tab 1.
    EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), c.opensOn);
    user_.tab(c.closeOn);
    user_.press(c.member->close);
    EXPECT_EQ(response(), data::RequestCancelled);
    // Checked before reopening, since the second close could write the entry again.
    EXPECT_EQ(classlib::AppIni().Fetch(c.member->procedure, entry, "none"), c.storedAfter);

    // Reopened, it shows the tab it was closed on, or its first.
    callWith(data::SelectRecord, c.member->picker);
    shown = user_.waitWindow(c.member->procedure);
    // Compares addresses, so rows must point at the shared constant and not at a copy. The segment
    // picker, closed on tab 2, is expected back on tab 1.
    EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), c.member == &kProcedures ? c.closeOn : 1);
    user_.press(c.member->close);
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

}  // namespace
}  // namespace kantova::company
