/*
 * Runs the zone tag picker through a simulated user and compares three things: the marks in the
 * list, the selected row and the tag set in memory. Each zone test starts from an empty set; tests
 * that need earlier marks add them before the call and must then answer the opening question
 * before the window appears. The last test leaves the window aside and puts TagSet itself through
 * the same steps in each of four storage forms.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "pickers/TagSet.h"
#include "pickers/Tab_Zonas_ElegirConTag.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/ListProxy.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

// The zones in description order: Centro (C), Centro Sur (CS), Norte (N),
// Oeste (O), Sur (S).
constexpr const char* kTagPickerTestCaption = "Elegir Zona";
// The kind that names the zone picker's set; the tests must tag under the same number the picker
// uses, or the two would look at different sets.
constexpr runtime::Long kZones = 260;

class ZoneTagTest : public PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    data::NEWTAG_POSM(kZones);
  }

  /// Opens the window with an empty set (no question).
  void open(runtime::Byte request = data::SelectRecord) {
    // Waits for the window straight away, so the set must be empty here: with a mark in it the
    // picker asks its question first, and such tests use callWith and answer instead.
    callWith(request, Tab_Zonas_ElegirConTag);
    user_.waitWindow(kTagPickerTestCaption);
  }
  /// The zones in the set, in key order.
  static Rows tagged() {
    Rows keys;
    // An empty key ends the walk. Keys come in text order, so "C" precedes "CS", whatever order
    // they were tagged in.
    for (std::string key = data::FSTTAG_POSM(kZones); !key.empty(); key = data::NXTTAG_POSM(kZones))
      keys.push_back(key);
    return keys;
  }
  /// The marks the list shows, top to bottom.
  Rows marks() { return column(1); }
  // Row numbers count from 1, as in user_.row, so the value can be passed on as a row of the list.
  int selectedRow() { return user_.current().find("?BROWSE:1")->choice; }
  std::string selectedCode() { return user_.cell(selectedRow(), 2); }
};

TEST_F(ZoneTagTest, OneRowOperationsMarkTheSelectedZone) {
  open();
  EXPECT_EQ(marks(), (Rows{"", "", "", "", ""}));
  // The tag window says what its list does, as every picker does.
  const std::vector<std::string> status = user_.current().status;
  EXPECT_EQ(status, std::vector<std::string>{"Recorriendo Registros"});
  user_.row(1);
  user_.press("&Marcar");
  EXPECT_EQ(tagged(), (Rows{"C"}));
  EXPECT_EQ(selectedRow(), 2) << "a pressed button moves the selection down";
  // Each press moves the selection on: &Marcar went from row 1 to 2, this one goes from 2 to 3,
  // and so &Invertir lands on N without a row being chosen in between.
  user_.press("&Desmarcar");  // CS was not tagged: stays so
  user_.press("&Invertir");   // N
  EXPECT_EQ(tagged(), (Rows{"C", "N"}));
  user_.row(1);
  // Tagging twice is not a toggle: C stays in the set. The flip on row 3 then takes N out, leaving
  // only C.
  user_.press("&Marcar");  // already tagged
  user_.row(3);
  user_.press("&Invertir");
  EXPECT_EQ(tagged(), (Rows{"C"}));
  EXPECT_EQ(marks(), (Rows{"*", "", "", "", ""}));

  // From the list's menu the selection stays where it is.
  user_.row(2);
  // The menu choice is queued before the right click because the click opens the menu and takes
  // the waiting answer.
  user_.queuePopup("&Marcar");
  user_.key("MouseRight");
  EXPECT_EQ(tagged(), (Rows{"C", "CS"}));
  EXPECT_EQ(selectedRow(), 2);

  // A click on a row's tag icon flips that row and leaves the selection.
  user_.row(4);
  classlib::ListProxy::clickIcon(user_.current().id, 1);
  user_.choose();
  EXPECT_EQ(tagged(), (Rows{"C", "CS", "O"}));
  EXPECT_EQ(selectedRow(), 4);
  EXPECT_EQ(marks(), (Rows{"*", "*", "", "*", ""}));
  // Marking redraws rows but must not add or drop any: the five zones are still five rows.
  EXPECT_EQ(user_.current().find("?BROWSE:1")->cells.size(), 5u);
}

TEST_F(ZoneTagTest, AllOperationsWalkTheViewAndUntagAllEmptiesTheSet) {
  // ZZ shows which operations go by the list and which by the set: marking and inverting all leave
  // it alone, while untagging all removes it.
  data::SETTAG_POSM(kZones, "ZZ");  // a zone no list shows
  callWith(data::SelectRecord, Tab_Zonas_ElegirConTag);
  user_.answer("No");
  user_.waitWindow(kTagPickerTestCaption);
  user_.tab(2);
  // The second tab finds the text within the description, so Centro and Centro Sur are listed and
  // only C and CS get tagged.
  user_.type("?TZON:DESCRIPCION", "Centro");
  user_.press("Marcar &Todos");
  EXPECT_EQ(tagged(), (Rows{"C", "CS", "ZZ"}));
  user_.type("?TZON:DESCRIPCION", "");
  // With the filter gone all five zones are walked: C and CS lose their marks, N, O and S gain
  // them, and ZZ keeps its own because no row stands for it.
  user_.press("I&nvertir Todos");
  EXPECT_EQ(tagged(), (Rows{"N", "O", "S", "ZZ"}));
  EXPECT_EQ(marks(), (Rows{"", "", "*", "*", "*"}));
  // Here the whole set is emptied, ZZ included, unlike the seller picker, whose button unmarks
  // only the listed rows.
  user_.press("D&esmarcar Todos");
  EXPECT_EQ(tagged(), Rows{});
  EXPECT_EQ(marks(), (Rows{"", "", "", "", ""}));
}

TEST_F(ZoneTagTest, FindsStopOnTheNextTaggedRowAndBeepAtTheEnd) {
  data::SETTAG_POSM(kZones, "C");
  data::SETTAG_POSM(kZones, "O");
  callWith(data::SelectRecord, Tab_Zonas_ElegirConTag);
  user_.answer("No");
  user_.waitWindow(kTagPickerTestCaption);
  // Row 1 is C, itself tagged. A search that began on the selected row would stop there at once
  // instead of reaching O in row 4.
  user_.row(1);
  user_.press("&Próximo Marcado");
  EXPECT_EQ(selectedCode(), "O") << "the search skips the selected tagged row";
  // The list still shows a full page, the row found selected in it.
  EXPECT_EQ(user_.rows(), 5);
  EXPECT_EQ(user_.current().find("?BROWSE:1")->choice, 4);
  // Sounds are counted from here, so that each failed find can be shown to add exactly one: the
  // second forward search makes it plus 1 and the second backward search plus 2.
  const std::size_t soundsBefore = user_.sounds().size();
  user_.press("&Próximo Marcado");
  EXPECT_EQ(selectedCode(), "O");
  ASSERT_EQ(user_.sounds().size(), soundsBefore + 1);
  EXPECT_EQ(user_.sounds().back(), "150");
  user_.queuePopup("&Anteriro Marcado");
  user_.key("MouseRight");
  EXPECT_EQ(selectedCode(), "C");
  EXPECT_EQ(user_.rows(), 5);
  user_.press("&Anteriro Marcado");
  EXPECT_EQ(selectedCode(), "C");
  EXPECT_EQ(user_.sounds().size(), soundsBefore + 2);
  EXPECT_EQ(tagged(), (Rows{"C", "O"})) << "finds change no mark";
  // After a find that found nothing, the selected row is the one marked.
  user_.press("&Desmarcar");
  // The failed backward search left C selected, so C is the one unmarked and O remains.
  EXPECT_EQ(tagged(), (Rows{"O"}));
}

TEST_F(ZoneTagTest, TheOpeningQuestionClearsOrKeepsEarlierMarks) {
  struct Case {
    const char* answer;
    Rows left;
    Rows shown;
  } cases[] = {{"&Si", {}, {"", "", "", "", ""}}, {"&No", {"N"}, {"", "", "*", "", ""}}};
  // Both answers open the window; they differ only in the set. "&Si" empties it, while "&No" keeps
  // N, whose mark shows in row 3 because the rows follow the descriptions.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    data::NEWTAG_POSM(kZones);
    data::SETTAG_POSM(kZones, "N");
    callWith(data::SelectRecord, Tab_Zonas_ElegirConTag);
    user_.expectMessage("¿Limpiar la seleccioón anterior?");
    user_.answer(c.answer);
    user_.waitWindow(kTagPickerTestCaption);
    EXPECT_EQ(tagged(), c.left);
    EXPECT_EQ(marks(), c.shown);
    user_.press("C&ontinuar");
    EXPECT_EQ(response(), data::RequestCompleted);
  }
  // With nothing tagged nothing is asked.
  data::NEWTAG_POSM(kZones);
  open();
  EXPECT_FALSE(user_.messageShowing());
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

TEST_F(ZoneTagTest, FinishingKeepsTheSetWhateverTheButton) {
  // The button and the request decide only the response. "Cancelar" answers cancelled when a
  // selection was asked for but completed when the request is 0, and in all three cases S, tagged
  // in row 5, stays in the set: cancelling does not undo marks.
  struct Case {
    runtime::Byte request;
    const char* button;
    runtime::Byte response;
  } cases[] = {{data::SelectRecord, "C&ontinuar", data::RequestCompleted},
               {data::SelectRecord, "Cancelar", data::RequestCancelled},
               {0, "Cancelar", data::RequestCompleted}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    data::NEWTAG_POSM(kZones);
    open(c.request);
    user_.row(5);
    user_.press("&Marcar");
    user_.press(c.button);
    EXPECT_EQ(response(), c.response);
    EXPECT_EQ(tagged(), (Rows{"S"}));
  }
}

TEST_F(ZoneTagTest, AnEmptyListDisablesTheTagButtons) {
  open();
  const char* buttons[] = {"?TAGONE", "?UNTAGONE", "?FLIPONE", "?PREVTAG",
                           "?TAGALL", "?UNTAGALL", "?FLIPALL", "?NEXTTAG"};
  // No description matches "zzz", so the list is empty and there is no row to tag or find.
  // "C&ontinuar" needs no row and stays enabled.
  user_.type("?TZON:DESCRIPCION:2", "zzz");
  for (const char* use : buttons)
    EXPECT_FALSE(user_.current().find(use)->enabled) << use;
  EXPECT_TRUE(user_.current().find("?CONTINUAR")->enabled);
  user_.type("?TZON:DESCRIPCION:2", "");
  for (const char* use : buttons)
    EXPECT_TRUE(user_.current().find(use)->enabled) << use;
  user_.press("Cancelar");
  user_.waitReturn();
}

TEST_F(ZoneTagTest, TheLastTabIsRememberedUnderTheRegisteredName) {
  open();
  // Nothing remembered may read as 0 or 1, so either is accepted as the first tab.
  EXPECT_LE(user_.current().find("?CURRENTTAB")->choice, 1);
  user_.tab(3);
  user_.press("Cancelar");
  user_.waitReturn();
  open();
  EXPECT_EQ(user_.current().find("?CURRENTTAB")->choice, 3);
  EXPECT_TRUE(user_.current().find("?TZON:ID_ZONA")->visible);
  // The tab is stored as text under the procedure's name, and closing with "Cancelar" stores it
  // too.
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Zonas:ElegirConTag", "UltimaSeleccionTabHoja?CurrentTab"), "3");
  user_.press("Cancelar");
  user_.waitReturn();

  // A number no tab has opens on the first tab.
  classlib::AppIni().Update("Tab_Zonas:ElegirConTag", "UltimaSeleccionTabHoja?CurrentTab", "9");
  open();
  EXPECT_TRUE(user_.current().find("?TZON:DESCRIPCION:2")->visible);
  user_.press("Cancelar");
  user_.waitReturn();
}

// Every storage form keeps one set per kind and answers the same.
TEST_F(PickerTest, TagSetsReadBackByKindInEveryStorage) {
  // The keys are all digits so that the numeric forms can hold them as well as the text ones.
  for (TagStorage storage :
       {TagStorage::MemoryText, TagStorage::MemoryNumber, TagStorage::FileText, TagStorage::FileNumber}) {
    SCOPED_TRACE(static_cast<int>(storage));
    TagSet set(9001, storage);
    TagSet other(9002, storage);
    // Both sets are emptied first, so the counts below do not depend on what an earlier pass or
    // run left behind.
    set.clearAll();
    other.clearAll();
    set.set("12");
    // A repeated key counts once. 7 is set and flipped off, 30 is flipped on and clearing the
    // absent 99 does nothing, so 12 and 30 remain and the count is 2.
    set.set("12");
    set.set("7");
    set.flip("7");
    set.flip("30");
    set.clear("99");
    other.set("5");
    EXPECT_TRUE(set.has("12"));
    EXPECT_FALSE(set.has("7"));
    EXPECT_TRUE(set.has("30"));
    EXPECT_EQ(set.count(), 2);
    EXPECT_FALSE(set.first().empty());
    EXPECT_FALSE(other.has("12"));
    set.clearAll();
    EXPECT_EQ(set.count(), 0);
    EXPECT_TRUE(set.first().empty());
    // Clearing one kind must not reach the other: 9002 still holds its single key, "5".
    EXPECT_EQ(other.count(), 1);
    other.clearAll();
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
