/*
 * Plays the timetable slot picker through its window and checks the rows listed, the caption, the
 * marks and the response given to the caller. The marks live in a set outside the window, which
 * the fixture empties around each test. A test therefore sets the caller's marks first, then opens
 * the picker, waits for its window or message, and closes it before reading the response. The last
 * test calls the picker's two helper functions directly and needs no window.
 */
#include <string>
#include <vector>

#include "contracts/pickers/Prod_Familias_Horarios_ElegirConTag.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::contracts;

// The kind of mark set the picker and these tests share; a different number here would leave the
// tests looking at marks the window never touches.
constexpr runtime::Long kSlots = 704;
constexpr const char* kProcedure = "Prod_Familias_Horarios:ElegirConTag";
// The list's columns: 1 the mark, 2 Activo, 3 the weekday, 4 its name,
// 5 the description, 6 capacity, 7 and 8 the hours, 9 the slot id.
constexpr int kIdColumn = 9;

// The demo's slots: the natatorium (family 30, slots linked to each product)
// has 1 Monday, 2 Wednesday, 3 Friday and the suspended 4 Saturday, all
// linked to NAT-CLA; the gym (20, every slot to each product) has 5 Tuesday.
class TimetableSlotsTest : public PickerTest {
 protected:
  // The base class comes first because user_ is used right after it. Emptying the set keeps marks
  // left by another test from showing up as the caller's.
  void SetUp() override {
    PickerTest::SetUp();
    user_.runOnHost([] { data::NEWTAG_PTRM(kSlots); });
  }
  // Runs even when an assertion has failed, so rows added by a test do not reach the next one.
  // Only slot ids from 90 up are deleted: a test that inserts a slot must number it there, and the
  // demo's slots must stay below.
  void TearDown() override {
    user_.runOnHost([] { data::NEWTAG_PTRM(kSlots); });
    db::ThreadConnection::get().execute("DELETE FROM PROD_FAMILIAS_HORARIOS WHERE Id_Prod_Familia_Horario >= 90");
    PickerTest::TearDown();
  }
  // Product and family are captured by copy because the window stays open after this returns, when
  // a temporary string made for the argument is already gone.
  void open(const std::string& product, runtime::Long family = 0) {
    callWith(data::SelectRecord, [product, family] { Prod_Familias_Horarios_ElegirConTag(product, family); });
  }
  // The lambda writes to a local variable by reference, which relies on runOnHost returning only
  // after the lambda has run.
  bool marked(runtime::Long id) {
    bool on = false;
    user_.runOnHost([&] { on = data::GETTAG_PTRM(kSlots, id) != 0; });
    return on;
  }
  void mark(runtime::Long id) {
    user_.runOnHost([id] { data::SETTAG_PTRM(kSlots, id); });
  }
};

// Rows come in weekday order, not by id: Monday 1, Tuesday 5, Wednesday 2, Friday 3. Slot 4 is
// missing throughout because it is suspended. The unknown family 777 does not narrow the list, yet
// the caption still gets its dash with no name after it.
TEST_F(TimetableSlotsTest, TheListAndCaptionFollowTheProductOrFamilyGiven) {
  const struct {
    const char* what;
    const char* product;
    runtime::Long family;
    const char* caption;
    Texts ids;
  } cases[] = {
      {"a product given only its linked slots", "NAT-CLA", 0, "Selección de Horarios - Natatorio", {"1", "2", "3"}},
      {"a product of a family whose slots all apply", "GIM-MES", 0, "Selección de Horarios - Gimnasio", {"5"}},
      {"a product code in lower case", "nat-cla", 0, "Selección de Horarios - Natatorio", {"1", "2", "3"}},
      {"a family without a product", "", 30, "Selección de Horarios - Natatorio", {"1", "2", "3"}},
      {"a family that is not there", "", 777, "Selección de Horarios - ", {"1", "5", "2", "3"}},
      {"neither product nor family", "", 0, "Selección de Horarios", {"1", "5", "2", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.product, c.family);
    const runtime::WindowSnapshot shown = user_.waitWindow(kProcedure);
    EXPECT_EQ(shown.caption, c.caption);
    EXPECT_EQ(column(kIdColumn), c.ids);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The refusal comes as a message in place of the list, and answering it ends the call as
// cancelled. Slot 3 is marked once before the loop, so its mark has to survive all three refusals.
TEST_F(TimetableSlotsTest, AProductWithoutSlotsIsRefusedBeforeAnythingIsMarked) {
  const struct {
    const char* what;
    const char* product;
  } cases[] = {
      {"a family that takes no slots", "AGUA-500"},
      {"a product that is not there", "NO-EXISTE"},
      {"a product without a family", "CLORO-20"},
  };
  mark(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.product);
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(user_.rows(), 0);
    EXPECT_EQ(shown.text, "El producto seleccionado no requiere de Horarios.");
    EXPECT_EQ(shown.title, "ATENCION");
    user_.answer("&Aceptar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_TRUE(marked(3));
  }
}

TEST_F(TimetableSlotsTest, RowsShowTheCallersMarksAndTheWeekdayNames) {
  // Weekday 9 has no name, so this row must show an empty one and still be listed, after Friday.
  // Of the stored timestamps the list shows just the time, without a leading zero.
  db::ThreadConnection::get().execute(
      "INSERT INTO PROD_FAMILIAS_HORARIOS (Id_Prod_Familia_Horario, Id_Familia, Descripcion, Dia, Cupo, Hora_Desde, "
      "Hora_Hasta, Activo) VALUES (90, 30, 'Dia fuera de la semana', 9, 5, '1899-12-30 07:00:00', "
      "'1899-12-30 08:00:00', 1)");
  mark(2);
  mark(4);
  open("", 30);
  user_.waitWindow(kProcedure);
  EXPECT_EQ(column(kIdColumn), (Texts{"1", "2", "3", "90"}));
  EXPECT_EQ(column(1), (Texts{"", "*", "", ""}));
  EXPECT_EQ(column(4), (Texts{"Lunes", "Miercoles", "Viernes", ""}));
  EXPECT_EQ(column(7), (Texts{"8:00", "8:00", "19:00", "7:00"}));
  user_.press("&Continuar");
  EXPECT_EQ(response(), data::RequestCompleted);
  // The suspended slot is not listed and keeps its mark.
  EXPECT_TRUE(marked(4));
}

// The description filter leaves slots 1 and 2, so clearing and inverting all must pass over slot
// 3, whose mark is back in view once the filter is removed.
TEST_F(TimetableSlotsTest, TheAllRowCommandsReachOnlyTheSlotsTheDescriptionShows) {
  mark(1);
  mark(2);
  mark(3);
  open("NAT-CLA");
  user_.waitWindow(kProcedure);
  user_.type("?Loc:Descripcion", "08:00");
  user_.press("Aplicar");
  EXPECT_EQ(column(kIdColumn), (Texts{"1", "2"}));
  user_.press("Desmar&car Todos");
  EXPECT_EQ(column(1), (Texts{"", ""}));
  user_.press("In&vertir Todosl");
  EXPECT_EQ(column(1), (Texts{"*", "*"}));
  // Acts on the current row alone, here the first, as no row was picked: slot 1 loses its mark and
  // slot 2 keeps it.
  user_.press("&Desmarcar");
  EXPECT_EQ(column(1), (Texts{"", "*"}));
  // Removing the description lists every linked slot again.
  user_.type("?Loc:Descripcion", "");
  user_.press("Aplicar");
  EXPECT_EQ(column(1), (Texts{"", "*", "*"}));
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  // Cancelling does not bring back the earlier marks: slot 1 was marked before the window opened
  // and stays unmarked.
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(2));
  EXPECT_TRUE(marked(3));
}

// A quote in the typed text is searched for like any other character, with or without a condition
// before it, so the result is an empty list and not a database error. With no row to act on, all
// six marking buttons go from enabled to disabled.
TEST_F(TimetableSlotsTest, ADescriptionWithAQuoteOrNoMatchEmptiesTheListAndDisablesMarking) {
  const char* const kMarking[] = {"&Marcar", "&Desmarcar", "&Invertir", "Marcar &Todos", "Desmar&car Todos",
                                  "In&vertir Todosl"};
  // Counts by exact label, ampersands included, so a changed caption lowers the count and fails
  // the check for 6.
  auto enabledButtons = [&] {
    int enabled = 0;
    for (const runtime::ControlSnapshot& c : user_.current().controls)
      for (const char* caption : kMarking)
        if (c.label == caption && c.enabled)
          ++enabled;
    return enabled;
  };
  const struct {
    const char* what;
    const char* product;
    runtime::Long family;
    const char* typed;
  } cases[] = {
      {"a quote under a product's condition", "NAT-CLA", 0, "Lunes' OR 1=1 --"},
      {"a quote with no condition at all", "", 0, "O'Higgins"},
      {"a text no slot holds", "", 30, "Yoga"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.product, c.family);
    user_.waitWindow(kProcedure);
    EXPECT_EQ(enabledButtons(), 6);
    user_.type("?Loc:Descripcion", c.typed);
    user_.press("Aplicar");
    EXPECT_EQ(user_.rows(), 0);
    EXPECT_EQ(enabledButtons(), 0);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// Days run from 0 for Sunday to 6 for Saturday, and numbers on either side give an empty name.
TEST(TimetableSlotsParts, WeekdayNamesAndTheJoinedCondition) {
  const Texts names{"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"};
  for (int day = 0; day < 7; ++day)
    EXPECT_EQ(weekdayName(day), names[static_cast<std::size_t>(day)]);
  EXPECT_EQ(weekdayName(7), "");
  EXPECT_EQ(weekdayName(-1), "");

  // With no base, the description test itself starts the condition and carries the plus sign.
  // After a base it is joined with "and", and the base's trailing blanks are dropped, so one blank
  // stands between them; blanks inside the base stay.
  const struct {
    const char* base;
    bool description;
    const char* condition;
  } cases[] = {
      {"", false, ""},
      {"", true, "+A.Descripcion Like ?"},
      {"+A.ID_FAMILIA = 30", false, "+A.ID_FAMILIA = 30"},
      {"+A.ID_FAMILIA = 30 ", true, "+A.ID_FAMILIA = 30 and A.Descripcion Like ?"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(slotCondition(c.base, c.description), c.condition) << c.base << " / " << c.description;
  // A long base condition is kept whole: nothing cuts it to a fixed width.
  const std::string longBase = "+A.ID_FAMILIA = 30" + std::string(1200, ' ') + "AND A.Cupo > 0";
  EXPECT_EQ(slotCondition(longBase, true), longBase + " and A.Descripcion Like ?");
}

}  // namespace
}  // namespace kantova::pickers::testing
