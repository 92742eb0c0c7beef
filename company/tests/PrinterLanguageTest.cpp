#include <string>
#include <vector>

#include "company/Idioma_Elegir.h"
#include "company/Tab_Impresoras_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::company {
namespace {

using pickers::testing::PickerTest;
using Rows = std::vector<std::string>;

// What a tab lists, narrowed by a text typed into one of its entries (none
// when `entry` is null): the numbers in the first column, in order. Printer
// 0 (the workstation's default) is left out of the first tab only.
struct PrinterLanguageListing {
  const char* caption;
  void (*picker)();
  int tab;
  const char* entry;
  const char* text;
  Rows numbers;
};

const PrinterLanguageListing kPrinterLanguageTestListings[] = {
    {"Elegir Impresora", Tab_Impresoras_Elegir, 1, nullptr, "", {"4", "2", "1", "10", "3"}},
    {"Elegir Impresora", Tab_Impresoras_Elegir, 2, nullptr, "", {"4", "2", "1", "10", "3", "0"}},
    {"Elegir Impresora", Tab_Impresoras_Elegir, 3, nullptr, "", {"0", "1", "2", "3", "4", "10"}},
    {"Elegir Impresora", Tab_Impresoras_Elegir, 1, "?IMPRE:DESCRIPCION", "Láser", {"1", "10"}},
    {"Elegir Impresora", Tab_Impresoras_Elegir, 1, "?IMPRE:DESCRIPCION", "Predeterminada", {}},
    {"Elegir Impresora", Tab_Impresoras_Elegir, 2, "?IMPRE:DESCRIPCION:2", "Depósito", {"3"}},
    {"Elegir Impresora", Tab_Impresoras_Elegir, 2, "?IMPRE:DESCRIPCION:2", "puesto", {"0"}},
    {"Elegir un Idioma", Idioma_Elegir, 0, nullptr, "", {"2", "1", "3"}},
    {"Elegir un Idioma", Idioma_Elegir, 0, "?TIDI:DESCRIPCION", "ñ", {"1"}},
    {"Elegir un Idioma", Idioma_Elegir, 0, "?TIDI:DESCRIPCION", "gu", {"3"}},
    {"Elegir un Idioma", Idioma_Elegir, 0, "?TIDI:DESCRIPCION", "ngl", {"2"}},
};

// The language picker has no sheet, so the company table of tabbed
// windows does not hold it.
TEST_F(PickerTest, TheLanguagePickerShowsWhatItsWindowSays) {
  pickers::testing::expectConforming(kIdiomaElegir);
  const runtime::WindowDescription& w = *kIdiomaElegir->frame.window;
  EXPECT_EQ(w.resourceKey, "KANTOVA$KANTOVA020");
  EXPECT_EQ(w.name, "P155$QUICKWINDOW");
  EXPECT_EQ(w.caption, "Elegir un Idioma");
  EXPECT_EQ(w.controls.at(0).format, "28R(2)|_M~Código~C(0)@n3@80L(2)|_M~Descripción~C(2)@s50@");
  EXPECT_EQ(w.controls.at(kIdiomaElegir->frame.selectControl - 1).text, "&Elegir");
  EXPECT_EQ(w.controls.at(kIdiomaElegir->frame.closeControl - 1).text, "&Salir");
  EXPECT_EQ(kIdiomaElegir->frame.sortSheet, 0);
  EXPECT_FALSE(kIdiomaElegir->rememberTab);
}

TEST_F(PickerTest, PrinterAndLanguageListsNarrowAsTyped) {
  for (const PrinterLanguageListing& l : kPrinterLanguageTestListings) {
    SCOPED_TRACE(std::string(l.caption) + " tab " + std::to_string(l.tab) + " " + l.text);
    callWith(data::SelectRecord, l.picker);
    user_.waitWindow(l.caption);
    if (l.tab != 0)
      user_.tab(l.tab);
    if (l.entry)
      user_.type(l.entry, l.text);
    EXPECT_EQ(column(1), l.numbers);
    user_.press(l.picker == Idioma_Elegir ? "&Salir" : "Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// A number accepted on "Por Cod. Impresora" selects that printer, or the
// next one by number, without narrowing the list; "&Elegir" leaves it in
// the buffer.
TEST_F(PickerTest, APrinterNumberPositionsTheList) {
  struct Case {
    const char* typed;
    const char* chosen;
    const char* physical;
  } cases[] = {{"3", "3", "Epson_LX-350"}, {"5", "10", "Brother_HL-L5100DN"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    callWith(data::SelectRecord, Tab_Impresoras_Elegir);
    user_.waitWindow("Elegir Impresora");
    user_.tab("Por Cod. Impresora");
    user_.type("?IMPRE:ID_IMPRESORA", c.typed);
    EXPECT_EQ(user_.rows(), 6);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("IMPRE:ID_IMPRESORA"), c.chosen);
    EXPECT_EQ(field("IMPRE:NOMBRE_FISICO"), c.physical);
  }
}

TEST_F(PickerTest, ALanguageChosenIsLeftInItsBuffer) {
  callWith(data::SelectRecord, Idioma_Elegir);
  user_.waitWindow("Elegir un Idioma");
  user_.type("?TIDI:DESCRIPCION", "Portu");
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TIDI:ID_IDIOMA"), "3");
  EXPECT_EQ(field("TIDI:DESCRIPCION"), "Português");
}

}  // namespace
}  // namespace kantova::company
