/*
 * Drives the pickers for small code tables (taxes and transport-permit codes) through their
 * windows, as a user would. A test starts a picker with a request, waits for its window by
 * caption, then changes tab, types or selects, and reads the list. Once the window is closed it
 * checks the answer and, after a choice, the buffer field that holds the chosen code. The expected
 * codes depend on the rows in the database, so a change to that data has to be followed here.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "company/Cbtes_Tipos_COT_ARBA_Elegir.h"
#include "company/Documentos_Tipos_COT_ARBA_Elegir.h"
#include "company/Imp_Internos_Elegir.h"
#include "company/Ivas_Elegir.h"
#include "company/Productos_TasaIva_Elegir.h"
#include "company/Provincias_COT_ARBA_Elegir.h"
#include "company/Tipo_Domicilio_COT_ARBA_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::company {
namespace {

using pickers::testing::PickerTest;
using Rows = std::vector<std::string>;

// A search typed on one tab of a member, and the codes (first column) the
// list then shows, in order.
struct CodeTableSearch {
  const char* caption;
  void (*picker)();
  int tab;
  // The entry goes with the tab: a description is typed into "?PIVA:DESCRIPCION" on tab 1 but into
  // "?PIVA:DESCRIPCION:2" on tab 2, so the two values must be changed together.
  const char* entry;
  const char* text;
  // Compared whole and in order, so a missing, extra or moved row fails; an empty list means that
  // nothing may be left. The order need not follow the code, as in 90 before 89.
  Rows codes;
};

const CodeTableSearch kCodeTablePickerTestSearches[] = {
    // The transport-permit pickers ignore case: "(+)" keeps what holds the
    // text anywhere, the first tab what begins with it.
    {"Elegir Provincia COT ARBA", Provincias_COT_ARBA_Elegir, 2, "?AACPROV:Descripcion:2", "BUE", {"B", "C"}},
    {"Elegir Provincia COT ARBA", Provincias_COT_ARBA_Elegir, 1, "?AACPROV:Descripcion", "BUE", {"B"}},
    {"Elegir Provincia COT ARBA", Provincias_COT_ARBA_Elegir, 3, "?AACPROV:Id_AR_ARBA_COT_TProv", "s", {"S"}},
    {"Elegir Tipo Documento COT ARBA", Documentos_Tipos_COT_ARBA_Elegir, 2, "?AACDOCT:Descripcion:2", "libreta",
     {"90", "89"}},
    {"Tipos de Domicilios COT ARBA", Tipo_Domicilio_COT_ARBA_Elegir, 1, "?AACRDN:Descripcion", "domicilio",
     {"2", "4", "1"}},
    {"Elegir Tipo Cbte COT ABA", Cbtes_Tipos_COT_ARBA_Elegir, 3, "?AACPCBTT:Id_AR_ARBA_COT_CbteTipo", "9",
     {"91", "99"}},
    // The tax pickers narrow the same way, but letter case counts.
    {"Elegir Producto Tasa Iva", Productos_TasaIva_Elegir, 2, "?PIVA:DESCRIPCION:2", "Reducida", {"4", "8"}},
    {"Elegir Producto Tasa Iva", Productos_TasaIva_Elegir, 2, "?PIVA:DESCRIPCION:2", "reducida", {}},
    {"Elegir Producto Tasa Iva", Productos_TasaIva_Elegir, 1, "?PIVA:DESCRIPCION", "Tasa R", {"4", "8"}},
    {"Impuestos Internos", Imp_Internos_Elegir, 2, "?IMP:DESCRIPCION:2", "Bebidas", {"ALC", "BEBA"}},
    {"Impuestos Internos", Imp_Internos_Elegir, 3, "?IMP:ID_IMP_INTERNO", "A", {"ALC", "AUTO"}},
};

TEST_F(PickerTest, TheCodeTablePickersNarrowTheirListsAsTyped) {
  for (const CodeTableSearch& s : kCodeTablePickerTestSearches) {
    SCOPED_TRACE(std::string(s.caption) + " / " + s.text);
    callWith(data::SelectRecord, s.picker);
    user_.waitWindow(s.caption);
    user_.tab(s.tab);
    user_.type(s.entry, s.text);
    EXPECT_EQ(column(1), s.codes);
    // Leaving without a choice must answer cancelled, and the window has to be closed before the
    // next search opens its own.
    user_.press("Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The VAT-category picker only moves the selection: the list keeps every
// category.
TEST_F(PickerTest, TheVatCategoryLocatorsMoveWithoutNarrowing) {
  callWith(data::SelectRecord, Ivas_Elegir);
  user_.waitWindow("Selección del Tipo de Iva");
  // Counted before any key is sent, so that the same count afterwards proves that typing took no
  // row away.
  const int all = user_.rows();
  EXPECT_EQ(all, 8);
  user_.row(1);
  // The keys go to the list one at a time, not into an entry. The row chosen below is one whose
  // description begins with "Mon".
  for (const char* key : {"M", "O", "N"})
    user_.key(key);
  EXPECT_EQ(user_.rows(), all);
  user_.press("&Elegir");
  // Without a completed answer the buffer says nothing about this choice, so the test stops here.
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("IVA:DESCRIPCION"), "Monotributista Social");
  EXPECT_EQ(field("IVA:ID_IVA"), "MTS");
}

// Each picker leaves its row in its own buffer, or answers cancelled.
TEST_F(PickerTest, EachTaxPickerLeavesItsChoiceInItsBuffer) {
  const struct {
    const char* caption;
    void (*picker)();
    // Written as the window writes it: the VAT-rate picker has "Elegir" without the ampersand.
    const char* choose;
    const char* code;
    const char* expected;
  } cases[] = {
      {"Selección del Tipo de Iva", Ivas_Elegir, "&Elegir", "IVA:ID_IVA", "CF"},
      {"Elegir Producto Tasa Iva", Productos_TasaIva_Elegir, "Elegir", "PIVA:ID_IVA", "3"},
      {"Impuestos Internos", Imp_Internos_Elegir, "&Elegir", "IMP:ID_IMP_INTERNO", "AUTO"},
      {"Elegir Provincia COT ARBA", Provincias_COT_ARBA_Elegir, "&Elegir", "AACPROV:Id_AR_ARBA_COT_TProv", "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.caption);
    // The first row is not always the first code: for internal taxes it is AUTO, although ALC
    // precedes it on the code tab.
    user_.row(1);
    user_.press(c.choose);
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(c.code), c.expected);
  }
}

TEST_F(PickerTest, PercentagesShowTheirPlacesAndSign) {
  // A negative rate with only three decimals tests both the sign and the padding to eight places.
  db::ThreadConnection::get().execute(
      "INSERT INTO IMP_INTERNOS (ID_IMP_INTERNO, DESCRIPCION, PORC) VALUES ('DEV', 'Devolución', -1.125)");
  callWith(data::SelectRecord, Imp_Internos_Elegir);
  user_.waitWindow("Impuestos Internos");
  user_.tab(3);
  const Rows codes = column(1);
  // Rows count from 1 and the vector from 0, hence the added 1. If DEV is not listed, find returns
  // the end and the row becomes the size plus 1: with 6 codes it is 7, which the next check
  // refuses before a cell is read.
  const auto row = static_cast<int>(std::find(codes.begin(), codes.end(), "DEV") - codes.begin()) + 1;
  ASSERT_LE(row, static_cast<int>(codes.size()));
  EXPECT_EQ(user_.cell(row, 3), "-1.12500000");
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCancelled);
  db::ThreadConnection::get().execute("DELETE FROM IMP_INTERNOS WHERE ID_IMP_INTERNO = 'DEV'");

  callWith(data::SelectRecord, Productos_TasaIva_Elegir);
  user_.waitWindow("Elegir Producto Tasa Iva");
  user_.tab(3);
  // Listed in the order of the code tab, not by size, which is why 5.0000 comes after 27.0000.
  EXPECT_EQ(column(3), (Rows{"0.0000", "10.5000", "21.0000", "27.0000", "5.0000", "2.5000"}));
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The transport-permit pickers reopen on the tab they were closed on, each
// under its own name; the tax pickers always open on their first tab.
TEST_F(PickerTest, OnlyTheTransportPermitPickersRememberTheirTab) {
  const struct {
    const char* caption;
    void (*picker)();
    const char* procedure;
    int reopensOn;
  } cases[] = {
      {"Elegir Provincia COT ARBA", Provincias_COT_ARBA_Elegir, "Provincias_COT_ARBA:Elegir", 3},
      {"Elegir Tipo Cbte COT ABA", Cbtes_Tipos_COT_ARBA_Elegir, "Cbtes_Tipos_COT_ARBA:Elegir", 3},
      {"Impuestos Internos", Imp_Internos_Elegir, "Imp_Internos:Elegir", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.caption);
    user_.tab(3);
    user_.press("Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
    callWith(data::SelectRecord, c.picker);
    runtime::WindowSnapshot shown = user_.waitWindow(c.caption);
    // A choice below 1 counts as tab 1, so a window that reports 0 passes as being on its first
    // tab, while 3 stays 3.
    EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), c.reopensOn);
    user_.press("Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  EXPECT_EQ(classlib::AppIni().Fetch("Provincias_COT_ARBA:Elegir", std::string(pickers::kLastTabEntry)), "3");
  // The fallback "none" comes back only when there is no such entry, so this shows that the tax
  // picker saved no tab at all.
  EXPECT_EQ(classlib::AppIni().Fetch("Imp_Internos:Elegir", std::string(pickers::kLastTabEntry), "none"), "none");
}

TEST_F(PickerTest, TheVoucherTypePickerShowsTheLetter) {
  callWith(data::SelectRecord, Cbtes_Tipos_COT_ARBA_Elegir);
  user_.waitWindow("Elegir Tipo Cbte COT ABA");
  user_.tab(3);
  EXPECT_EQ(column(3), (Rows{"A", "B", "C", "M", "R", "X"}));
  user_.press("Salir");
  EXPECT_EQ(response(), data::RequestCancelled);
}

}  // namespace
}  // namespace kantova::company
