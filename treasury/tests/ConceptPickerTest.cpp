#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/WindowDescription.h"
#include "treasury/Conceptos2_Elegir.h"
#include "treasury/Conceptos_Elegir.h"
#include "treasury/Conceptos_ElegirConTag.h"
#include "treasury/Valores_Tarjetas_Cred_ElegirConTag.h"
#include "treasury/tests/TreasuryFixture.h"

namespace kantova::treasury::testing {
namespace {

class ConceptPickerTest : public TreasuryTest {
 protected:
  void SetUp() override {
    TreasuryTest::SetUp();
    // Chart 2 holds from 2026 on: alias 4101 is "Ventas de Servicios" there.
    runtime::setFixedClock(runtime::dateFromYmd(2026, 3, 1), 0);
    data::NEWTAG_PTRM(kConceptTags);
  }
  void TearDown() override {
    data::NEWTAG_PTRM(kConceptTags);
    runtime::clearFixedClock();
    TreasuryTest::TearDown();
  }
  static Rows tagged() {
    Rows keys;
    for (runtime::Long key = data::FSTTAG_PTRM(kConceptTags); key != 0; key = data::NXTTAG_PTRM(kConceptTags))
      keys.push_back(std::to_string(key));
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  int rowOf(int column, const std::string& text) {
    const Rows cells = this->column(column);
    const auto at = std::find(cells.begin(), cells.end(), text);
    return at == cells.end() ? 0 : static_cast<int>(at - cells.begin()) + 1;
  }
};

// Concepts: 0 "Sin Concepto", 1 "Ingresos" (no account) with children 2
// and 3 (alias 4101) and 7 (alias 1101), 4 "Egresos" with 5, 6 (inactive)
// and 8.
TEST_F(ConceptPickerTest, WhatEachPickerOffersAndEachRowsOwnAccount) {
  const struct {
    void (*picker)();
    int tab;
    int codeColumn;
    std::vector<std::string> listed;
    std::vector<std::string> hidden;
  } cases[] = {
      {Conceptos_Elegir, 1, 1, {"0", "1", "2", "7"}, {"6"}},
      {Conceptos_Elegir, 3, 1, {"0", "5"}, {"6"}},
      {Conceptos_Elegir, 4, 1, {"0", "6"}, {}},
      {Conceptos2_Elegir, 1, 1, {"1", "6"}, {"0"}},
      {Conceptos2_Elegir, 3, 1, {"6", "8"}, {"0"}},
      {Conceptos_ElegirConTag, 1, 2, {"0", "6", "8"}, {}},
  };
  for (const auto& c : cases) {
    callWith(data::SelectRecord, c.picker);
    user_.waitWindow(c.picker == Conceptos_ElegirConTag ? "Marcar los Conceptos" : "Elegir un Concepto");
    user_.tab(c.tab);
    const Rows codes = column(c.codeColumn);
    for (const std::string& code : c.listed) EXPECT_NE(rowOf(c.codeColumn, code), 0) << c.tab << " " << code;
    for (const std::string& code : c.hidden) EXPECT_EQ(rowOf(c.codeColumn, code), 0) << c.tab << " " << code;
    if (c.picker == Conceptos_Elegir && c.tab == 1) {
      // A row without an account shows none, whatever the row before it had.
      EXPECT_EQ(user_.cell(rowOf(1, "1"), 4), "");
      EXPECT_EQ(user_.cell(rowOf(1, "2"), 4), "Ventas de Servicios");
      EXPECT_EQ(user_.cell(rowOf(1, "7"), 4), "Deudores por Ventas");
    }
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The concepts' tag buttons show their captions alone, where the card tag
// pickers set the family's icons on theirs.
TEST(TagButtonIconsTest, ConceptButtonsShowCaptionsOnly) {
  const struct {
    const pickers::PickerDescription* picker;
    bool icons;
  } cases[] = {
      {&kConceptosElegirConTag.get(), false},
      {&kValoresTarjetasCredElegirConTag.get(), true},
      {&kValoresTarjetasCredElegirConTagFile.get(), true},
  };
  for (const auto& c : cases) {
    int buttons = 0;
    for (const runtime::ControlDescription& control : c.picker->frame.window->controls) {
      if (control.use.rfind("?TAG", 0) != 0 && control.use.rfind("?UNTAG", 0) != 0) continue;
      ++buttons;
      EXPECT_EQ(!control.icon.empty(), c.icons) << c.picker->frame.procedure << " " << control.use;
    }
    EXPECT_EQ(buttons, 4) << c.picker->frame.procedure;
  }
}

// The opening question comes whenever the set holds a mark, concept 0
// "Sin Concepto" included; "No" keeps the marks, "Si" empties the set.
TEST_F(ConceptPickerTest, TheOpeningQuestionCountsEveryMark) {
  const struct {
    Rows before;
    const char* answer;  // nullptr: nothing is asked
    Rows after;
  } cases[] = {
      {{}, nullptr, {}},
      {{"0"}, "No", {"0"}},
      {{"0", "5"}, "Si", {}},
      {{"5"}, "No", {"5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.empty() ? "empty" : c.before.front());
    data::NEWTAG_PTRM(kConceptTags);
    for (const std::string& key : c.before) data::SETTAG_PTRM(kConceptTags, std::stol(key));
    callWith(data::SelectRecord, Conceptos_ElegirConTag);
    if (c.answer) {
      user_.expectMessage("Limpiar Selección Anterior?");
      user_.answer(c.answer);
    }
    user_.waitWindow("Marcar los Conceptos");
    EXPECT_FALSE(user_.messageShowing());
    user_.press("C&ontirnuar");
    EXPECT_EQ(response(), data::RequestCompleted);
    Rows marks;
    if (data::GETTAG_PTRM(kConceptTags, 0) != 0) marks.push_back("0");
    for (const std::string& key : tagged()) marks.push_back(key);
    EXPECT_EQ(marks, c.after);
  }
}

// "Por Padre" lists the children of the parent chosen, and walking them
// (marking, unmarking) reads their parents into CON2 without moving the
// range; unmarking leaves every concept the tab does not show marked.
TEST_F(ConceptPickerTest, UntagAllOnTheParentTabKeepsTheChosenParent) {
  data::SETTAG_PTRM(kConceptTags, 5);
  callWith(data::SelectRecord, Conceptos_ElegirConTag);
  user_.expectMessage("Limpiar Selección Anterior?");
  user_.answer("No");
  user_.waitWindow("Marcar los Conceptos");
  user_.tab("Por Padre");
  user_.press("Elegir Padre");
  user_.waitWindow("Conceptos2:Elegir");
  user_.row(rowOf(2, "Ingresos"));
  user_.press("&Elegir");
  user_.waitWindow("Marcar los Conceptos");
  EXPECT_EQ(user_.value("?PADRE_DESCRIPCION"), "Ingresos");
  Rows children = column(2);
  std::sort(children.begin(), children.end());
  EXPECT_EQ(children, (Rows{"2", "3", "7"}));

  user_.press("Marcar Todos");
  EXPECT_EQ(tagged(), (Rows{"2", "3", "5", "7"}));
  user_.press("Desmarcar Todos");
  EXPECT_EQ(tagged(), (Rows{"5"}));
  children = column(2);
  std::sort(children.begin(), children.end());
  EXPECT_EQ(children, (Rows{"2", "3", "7"}));

  // A cancelled choice keeps the parent in force.
  user_.press("Elegir Padre");
  user_.waitWindow("Conceptos2:Elegir");
  user_.row(rowOf(2, "Egresos"));
  user_.press("&Cancelar");
  user_.waitWindow("Marcar los Conceptos");
  EXPECT_EQ(column(2).size(), 3u);

  user_.press("C&ontirnuar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(tagged(), (Rows{"5"}));
}

}  // namespace
}  // namespace kantova::treasury::testing
