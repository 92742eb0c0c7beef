/*
 * Plays the condition and state pickers as a user would and checks what they leave behind: the
 * response, the marks, the global filters and the record fields. The marking tests run once for
 * each of two mark storages; they set marks on the host, open the window, press its buttons and
 * read the marks back through the same storage. The other tests call single pickers, some twice in
 * a row, because a remembered tab or an untouched record only shows on a second call.
 */
#include <functional>
#include <string>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "vouchers/pickers/Cbtes_Cond_Pago2_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTag.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_ElegirConTagFile.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Pago_Items_Elegir.h"
#include "vouchers/pickers/Cbtes_Cond_Vtas_Elegir.h"
#include "vouchers/pickers/Cbtes_Estados2_Elegir.h"
#include "vouchers/pickers/Cbtes_Estados_Elegir.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;
using namespace kantova::vouchers;

// The kind under which the tests clear, set, count and read marks in both storages. It has to be
// the kind the marking pickers use, or they would not see the marks set here.
constexpr runtime::Long kConditionPickersTestKind = 150;

// The two storages of the payment-condition marks, behind the same calls.
struct Storage {
  const char* name;
  void (*procedure)();
  void (*clear)();
  // Takes the id alone in both storages; the file one also needs a text for each mark and is given
  // the id in digits.
  void (*set)(runtime::Long);
  runtime::Long (*count)();
  bool (*has)(runtime::Long);
};

// Each row must pair a picker with the calls of the storage it works on. The tests loop over the
// rows, so they hold both storages to the same behaviour.
const Storage kStorages[] = {
    {"memoria", Cbtes_Cond_Pago_ElegirConTag, [] { data::NEWTAG_PTRM(kConditionPickersTestKind); },
     [](runtime::Long id) { data::SETTAG_PTRM(kConditionPickersTestKind, id); }, [] { return data::CNTTAG_PTRM(kConditionPickersTestKind); },
     [](runtime::Long id) { return data::GETTAG_PTRM(kConditionPickersTestKind, id) != 0; }},
    {"archivo", Cbtes_Cond_Pago_ElegirConTagFile, [] { data::NEWTAG_(kConditionPickersTestKind); },
     [](runtime::Long id) { data::SETTAG_(kConditionPickersTestKind, id, std::to_string(id)); }, [] { return data::CNTTAG_(kConditionPickersTestKind); },
     [](runtime::Long id) { return data::GETTAG_(kConditionPickersTestKind, id) != 0; }},
};

class ConditionPickersTest : public PickerTest {
protected:
  // The caller says whether the picker will ask about marks it finds, since the question comes
  // before the window. Answering "&No" keeps the marks: the tests that do so find them still
  // there.
  void openMarks(const Storage& storage, bool answerQuestion) {
    callWith(data::SelectRecord, storage.procedure);
    if (answerQuestion)
      user_.answer("&No");
    user_.waitWindow("Marcar las Condiciones de Pago");
  }
  void onHost(const std::function<void()>& task) { user_.runOnHost(task); }
  // Reads the first sheet in the current window. A choice below 1 counts as the first tab, so 0
  // gives 1 and 3 gives 3; a result of 0 means there is no sheet.
  int currentTab() {
    for (const runtime::ControlSnapshot& control : user_.current().controls)
      if (control.kind == runtime::ControlKind::Sheet)
        return control.choice < 1 ? 1 : control.choice;
    return 0;
  }
};

// The list handed back holds every marked id, 0 and negative ones included;
// a 0 used to end the list and, since ids come in ascending order, drop
// every id after it.
TEST_F(ConditionPickersTest, ContinueListsEveryMarkedConditionInBothStorages) {
  const struct {
    std::vector<runtime::Long> marked;
    const char* expected;
  } cases[] = {
      {{1}, "(1)"}, {{1, 4}, "(1,4)"}, {{-3, 2}, "(-3,2)"}, {{0}, "(0)"}, {{0, 2, 4}, "(0,2,4)"},
  };
  for (const Storage& storage : kStorages) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(storage.name) + " " + c.expected);
      onHost([&] {
        // Without this the marks of the case before would be listed too: {-3,2} after {1,4} would
        // give "(-3,1,2,4)".
        storage.clear();
        for (runtime::Long id : c.marked)
          storage.set(id);
        // A text no case expects, so the check below can't pass on a list left by an earlier
        // round; the second storage expects the same lists as the first.
        data::GLO.FILTRO2.set("sin cambios");
      });
      // A first id of 0 reads as an empty set: nothing is asked.
      openMarks(storage, c.marked.front() != 0);
      user_.press("Continuar");
      EXPECT_EQ(response(), data::RequestCompleted);
      // For {0,2,4} the first id is 0, so no question is answered, and the list must still be
      // "(0,2,4)".
      EXPECT_EQ(data::GLO.FILTRO2.get(), c.expected);
    }
  }
}

TEST_F(ConditionPickersTest, OpeningEmptiesTheTypeListEvenWhenCancelled) {
  for (const Storage& storage : kStorages) {
    SCOPED_TRACE(storage.name);
    onHost([&] {
      storage.clear();
      // Two different values show which global is touched: opening empties FILTRO, while FILTRO2
      // is written by "Continuar" and must survive a cancel.
      data::GLO.FILTRO.set("('FA')");
      data::GLO.FILTRO2.set("(9)");
    });
    openMarks(storage, false);
    // Nothing marked: "Continuar" refuses and the window stays.
    user_.press("Continuar");
    user_.expectMessage("Debe marcar por lo menos una condición de pago !");
    // The message has to be answered before the window's own buttons can be pressed again.
    user_.answer("&Aceptar");
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(data::GLO.FILTRO.get(), "");
    EXPECT_EQ(data::GLO.FILTRO2.get(), "(9)");
  }
}

// On the description tabs only active conditions are in view (1, 2 and 4);
// the inactive 3 keeps its mark through both flips.
TEST_F(ConditionPickersTest, FlippingAllTwiceRestoresTheMarks) {
  for (const Storage& storage : kStorages) {
    SCOPED_TRACE(storage.name);
    onHost([&] {
      storage.clear();
      storage.set(2);
      storage.set(3);
    });
    openMarks(storage, true);
    user_.press("In&vertir Todos");
    // Read while the window is still open: the flip changes the stored marks at once, without
    // waiting for "Continuar". From {2,3}, with 1, 2 and 4 in view, it gives {1,3,4}.
    onHost([&] {
      EXPECT_TRUE(storage.has(1));
      EXPECT_FALSE(storage.has(2));
      EXPECT_TRUE(storage.has(3));
      EXPECT_TRUE(storage.has(4));
    });
    user_.press("In&vertir Todos");
    onHost([&] {
      // With 2 and 3 both present, a count of 2 also proves that 1 and 4 are unmarked again.
      EXPECT_EQ(storage.count(), 2);
      EXPECT_TRUE(storage.has(2));
      EXPECT_TRUE(storage.has(3));
    });
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// Which single pickers open on the tab they were closed on.
TEST_F(ConditionPickersTest, OnlyTheSaleConditionAndStatePickersRememberTheirTab) {
  const struct {
    void (*procedure)();
    const char* caption;
    bool remembers;
  } cases[] = {
      {Cbtes_Cond_Pago_Elegir, "Elegir una Condicion de Pago", false},
      {Cbtes_Cond_Pago2_Elegir, "Elegir una Condicion de Pago", false},
      {Cbtes_Cond_Vtas_Elegir, "Elegir una Condición de Venta", true},
      {Cbtes_Estados_Elegir, "Estados de Comprobantes", true},
      {Cbtes_Estados2_Elegir, "Estados de Comprobantes", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    callWith(data::SelectRecord, c.procedure);
    user_.waitWindow(c.caption);
    // The last tab, so that a remembered tab (3) can't be mistaken for the default one (1).
    user_.tab(3);
    // The sale-condition picker is tested first because it also remembers its tab but closes with
    // "&Cancelar"; the remembering pickers left are the state ones, with "Salir".
    user_.press(c.procedure == Cbtes_Cond_Vtas_Elegir ? "&Cancelar"
                : c.remembers                          ? "Salir"
                                                       : "Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    // The first call ended in a cancel, so the tab must be kept even when nothing was chosen.
    callWith(data::SelectRecord, c.procedure);
    user_.waitWindow(c.caption);
    EXPECT_EQ(currentTab(), c.remembers ? 3 : 1);
    user_.press(c.procedure == Cbtes_Cond_Vtas_Elegir ? "&Cancelar"
                : c.remembers                          ? "Salir"
                                                       : "Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The inactive condition 3 is out of the description tabs and in "Por
// Código", where it can be chosen; the second definition leaves CBTCP alone.
TEST_F(ConditionPickersTest, InactiveConditionsAreChosenByCodeOnly) {
  callWith(data::SelectRecord, Cbtes_Cond_Pago_Elegir);
  user_.waitWindow("Elegir una Condicion de Pago");
  EXPECT_EQ(column(1), (Rows{"1", "2", "4"}));
  user_.tab("Por Código");
  EXPECT_EQ(column(1), (Rows{"1", "2", "3", "4"}));
  // A row number, not an id; they agree here because this tab lists 1, 2, 3 and 4 in order.
  user_.row(3);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CBTCP:ID_COND_PAGO"), "3");

  callWith(data::SelectRecord, Cbtes_Cond_Pago2_Elegir);
  user_.waitWindow("Elegir una Condicion de Pago");
  user_.tab("Por Código");
  // Another condition than the first picker's, so that a write to the wrong record would turn
  // CBTCP from 3 into 1.
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CBTCP2:ID_COND_PAGO"), "1");
  EXPECT_EQ(field("CBTCP:ID_COND_PAGO"), "3");
}

// The items follow the highlighted condition; the choice leaves both rows.
TEST_F(ConditionPickersTest, TheItemPickerChoosesAnItemOfTheHighlightedCondition) {
  callWith(data::SelectRecord, Cbtes_Cond_Pago_Items_Elegir);
  user_.waitWindow("Elegir una Condicion de Pago");
  user_.tab("Por Código");
  ASSERT_EQ(column(1), (Rows{"1", "2", "3", "4"}));
  EXPECT_EQ(user_.rows("?BROWSE:2"), 0);
  // No condition is highlighted yet, so the item list is empty and "&Elegir" must leave the window
  // open.
  user_.press("&Elegir");
  EXPECT_FALSE(user_.returned());
  // The window has two lists, so the row calls name the one they mean; this one fills the item
  // list.
  user_.row(2, "?BROWSE:1");
  EXPECT_EQ(user_.rows("?BROWSE:2"), 2);
  user_.row(2, "?BROWSE:2");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CBTCP:ID_COND_PAGO"), "2");
  // The item's own condition id must match the condition chosen above, which shows that the item
  // belongs to it.
  EXPECT_EQ(field("CBTCPI:ID_COND_PAGO"), "2");
  EXPECT_EQ(field("CBTCPI:ID_COND_PAGO_ITEM"), "2");
}

}  // namespace
}  // namespace kantova::pickers::testing
