/*
 * Types into the search entries and lists of several pickers and checks which rows remain, where
 * the cursor lands and what the chosen row leaves in the record buffer. Each picker is started
 * with callWith and then operated through user_; response() is read once a button or key has
 * closed the window, and field() after that. Filter locators are checked by the codes left in
 * column 1, positioning locators by choosing without picking a row, so that the chosen code shows
 * where the cursor was.
 */
#include <string>
#include <vector>

#include "pickers/Tab_Motivos_Est2_Elegir.h"
#include "pickers/Tab_Motivos_Est_Elegir.h"
#include "pickers/Tab_Tel_Tipos_Elegir.h"
#include "pickers/Tab_Uni_Tiempo_Elegir.h"
#include "pickers/Unidades_Tiempo_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// What the list keeps after a text is typed on a tab: filter locators narrow
// the list (from the start, or anywhere on "(+)"), with or without regard to
// case as each member says.
TEST_F(PickerTest, FilterLocatorsNarrowTheListByTabAndCase) {
  struct Case {
    const char* name;
    void (*picker)();
    const char* caption;
    // 0 for a picker without tabs, which skips the change of tab below.
    int tab;
    const char* entry;
    const char* text;
    Rows codes;  // column 1 afterwards
  } cases[] = {
      {"phone types, from the start", Tab_Tel_Tipos_Elegir, "Elegir tipo telefono", 1, "?TTEL:DESCRIPCION", "cel",
       {"CEL", "CELT"}},
      {"phone types, from the start finds no inner text", Tab_Tel_Tipos_Elegir, "Elegir tipo telefono", 1,
       "?TTEL:DESCRIPCION", "ular", {}},
      {"phone types, (+) anywhere and any case", Tab_Tel_Tipos_Elegir, "Elegir tipo telefono", 2,
       "?TTEL:DESCRIPCION:2", "ULAR", {"CEL", "CELT", "PAR"}},
      {"time units, (+) with the exact case", Unidades_Tiempo_Elegir, "Unidades de Tiempo", 2,
       "?TUNIT:DESCRIPCION:2", "mes", {"BIM", "SMT", "TRI"}},
      {"time units, by code from the start", Unidades_Tiempo_Elegir, "Unidades de Tiempo", 3, "?TUNIT:ID_TIEMPO",
       "s", {"SEM", "SMT"}},
      {"time units without tabs, contains", Tab_Uni_Tiempo_Elegir, "Elegir una Unidad de Tiempo", 0,
       "?TUNIT:DESCRIPCION", "mes", {"BIM", "SMT", "TRI"}},
      {"reasons, (+) with the exact case", Tab_Motivos_Est_Elegir, "Elegir el Motivo por Cambio de Estado", 2,
       "?TME:DESCRIPCION:2", "de", {"3", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.caption);
    if (c.tab != 0)
      user_.tab(c.tab);
    // "ULAR" on the second phone tab keeps Celular, Celular del trabajo and Particular (CEL, CELT,
    // PAR), while "ular" on the first tab keeps nothing because no description starts with it.
    user_.type(c.entry, c.text);
    EXPECT_EQ(column(1), c.codes);
    // With no row listed the choice only beeps and the window stays open.
    user_.press("&Elegir");
    // The window is still open after the beep, so Esc has to close it before waitClosed can
    // succeed. That way out answers RequestCancelled.
    if (c.codes.empty())
      user_.key("Esc");
    user_.waitClosed();
    EXPECT_EQ(response(), c.codes.empty() ? data::RequestCancelled : data::RequestCompleted);
  }
}

TEST_F(PickerTest, TheContainsTabSharesItsTextWithTheFirstTab) {
  callWith(data::SelectRecord, Tab_Tel_Tipos_Elegir);
  user_.waitWindow("Elegir tipo telefono");
  user_.tab(2);
  user_.type("?TTEL:DESCRIPCION:2", "lar");
  EXPECT_EQ(column(1), (Rows{"CEL", "CELT", "PAR"}));
  // Back on the first tab the same text searches from the start.
  user_.tab(1);
  EXPECT_EQ(user_.value("?TTEL:DESCRIPCION"), "lar");
  // Laboral begins with "La" but not with "lar", so even the nearest description is dropped.
  EXPECT_EQ(column(1), Rows{});
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

TEST_F(PickerTest, AnEntryLocatorPositionsWithoutNarrowing) {
  callWith(data::SelectRecord, Tab_Tel_Tipos_Elegir);
  user_.waitWindow("Elegir tipo telefono");
  user_.tab("Por Código");
  user_.type("?TTEL:ID_TIPO_TEL", "F");
  EXPECT_EQ(column(1), (Rows{"CEL", "CELT", "FAX", "LAB", "PAR"}));
  // No row is picked first: the code chosen shows that "F" moved the cursor to FAX while the five
  // rows stayed listed.
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TTEL:ID_TIPO_TEL"), "FAX");
}

// A person types into the search entry and presses Enter: the keyboard goes
// to the list, on the row found, and the next Enter chooses that row.
TEST_F(PickerTest, EnterInTheSearchEntryGoesToTheListAndTheNextEnterChooses) {
  const struct {
    const char* tab;
    const char* entry;
    const char* text;
    const char* chosen;
  } cases[] = {
      {"Por Descripción", "?TTEL:DESCRIPCION", "fa", "FAX"},  // a filter locator
      {"Por Código", "?TTEL:ID_TIPO_TEL", "L", "LAB"},        // an entry locator
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    callWith(data::SelectRecord, Tab_Tel_Tipos_Elegir);
    user_.waitWindow("Elegir tipo telefono");
    user_.tab(c.tab);
    user_.type(c.entry, c.text);
    user_.key("Enter");
    // Taken between the two Enters. The assertion stops the test when the focus is elsewhere,
    // because the second Enter would then go to another control.
    const runtime::WindowSnapshot shown = user_.current();
    ASSERT_EQ(shown.focus, shown.find("?BROWSE:1")->number) << "el teclado quedó en el control " << shown.focus;
    user_.key("Enter");
    user_.waitClosed();
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("TTEL:ID_TIPO_TEL"), c.chosen);
  }
}

TEST_F(PickerTest, AnIncrementalLocatorPositionsWhileTyping) {
  callWith(data::SelectRecord, Tab_Motivos_Est_Elegir);
  user_.waitWindow("Elegir el Motivo por Cambio de Estado");
  user_.tab("Por Código");
  // Starts from the list, where the digits are then typed as keys instead of as the text of an
  // entry.
  user_.row(1);
  user_.key("1");
  // The keys add up: "1" and then "2" search for "12", not for "2" alone.
  user_.key("2");
  EXPECT_EQ(user_.value("?TME:ID_MOTIVO_EST"), "12");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TME:ID_MOTIVO_EST"), "12");
}

// Request 0 stands for a call from a menu. The phone type picker hides its choose button in that
// case (see SelectProtocolTest.cpp), while these two show it; closing still answers
// RequestCompleted because no selection was asked for.
TEST_F(PickerTest, TheReasonPickersKeepTheirChooseButtonFromAMenu) {
  for (void (*picker)() : {Tab_Motivos_Est_Elegir, Tab_Motivos_Est2_Elegir}) {
    callWith(0, picker);
    runtime::WindowSnapshot shown = user_.waitWindow("Elegir el Motivo por Cambio de Estado");
    EXPECT_TRUE(shown.find("?2:ELEGIR")->visible);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCompleted);
  }
}

// Both pickers show the same caption but fill different buffers, TME and TME2. The reasons chosen
// differ, codes 2 and 1, so a second choice written into TME would show up there as 1.
TEST_F(PickerTest, ASecondDefinitionLeavesTheMainBufferAlone) {
  callWith(data::SelectRecord, Tab_Motivos_Est_Elegir);
  user_.waitWindow("Elegir el Motivo por Cambio de Estado");
  user_.row(1);  // Baja voluntaria
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  callWith(data::SelectRecord, Tab_Motivos_Est2_Elegir);
  user_.waitWindow("Elegir el Motivo por Cambio de Estado");
  user_.row(3);  // Falta de pago
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TME:ID_MOTIVO_EST"), "2");
  EXPECT_EQ(field("TME2:ID_MOTIVO_EST"), "1");
}

}  // namespace
}  // namespace kantova::pickers::testing
