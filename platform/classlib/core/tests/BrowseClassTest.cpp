#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/dict/FileManager.h"
#include "platform/classlib/core/tests/CoreFixture.h"
#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/files/testing/PruebaTelTiposRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::classlib::testing {
namespace {

using runtime::ScriptedUser;

// The first column of every row the list shows.
std::vector<std::string> column(ScriptedUser& user, int col = 1) {
  std::vector<std::string> cells;
  int rows = user.rows("?BROWSE:1");
  for (int row = 1; row <= rows; ++row)
    cells.push_back(user.cell(row, col, "?BROWSE:1"));
  return cells;
}

using Strings = std::vector<std::string>;

class BrowseTest : public CoreTest {
protected:
  // The item picker, asked to select, on its tab ordered by id.
  static void openOnIdTab(ScriptedUser& user) {
    user.call([] {
      data::GlobalRequest = 4;
      ItemPicker({});
    });
    user.waitWindow("Elegir Item");
    user.tab(2);
  }
};

// The select protocol: what the caller gets back for each way of leaving a
// picker, asked to select (4) or opened from a menu (0).
TEST_F(BrowseTest, SelectProtocolAnswersByRequestAndWayOfLeaving) {
  struct Case {
    const char* name;
    int request;
    const char* action;  // "button", "double", "enter", "close", "esc"
    int response;
    const char* buffer;  // the code left in PTEL, or nullptr when not checked
    const char* description = nullptr;  // the description left in PTEL
    const char* given = "XXX";          // the code the caller left in PTEL
    bool lookup = false;                // called as a form's numbered lookup
  };
  // A lookup's picker left without a choice leaves the row the caller's
  // code names, or nothing: never the row it showed.
  const Case cases[] = {
      {"choose button", 4, "button", 1, "CELT", "Celular del trabajo"},
      {"double click", 4, "double", 1, "CELT"},
      {"enter on the row", 4, "enter", 1, "CELT"},
      {"close while selecting", 4, "close", 2, nullptr},
      {"escape while selecting", 4, "esc", 2, nullptr},
      {"close from a menu", 0, "close", 1, nullptr},
      {"a lookup's choice", 4, "button", 1, "CELT", "Celular del trabajo", "XXX", true},
      {"a lookup's picker closed", 4, "close", 2, "", "", "XXX", true},
      {"a lookup's picker left on a code that names a row", 4, "esc", 2, "FAX", "Fax", "FAX", true},
  };
  static const runtime::WindowDescription kCaller{.caption = "Ficha que elige", .procedure = "Core:Elige"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    int response = -1;
    std::string code;
    std::string description;
    user.call([&] {
      data::testing::PTEL.ID_TIPO_TEL = c.given;
      if (c.lookup) {
        WindowManager caller(kCaller);
        caller.addProcedure(1, [&response] { response = PhonePicker(); });
        caller.Run(1, static_cast<runtime::Byte>(c.request));
      } else {
        data::GlobalRequest = static_cast<runtime::Byte>(c.request);
        response = PhonePicker();
      }
      code = std::string(runtime::clip(data::testing::PTEL.ID_TIPO_TEL.text()));
      description = std::string(runtime::clip(data::testing::PTEL.DESCRIPCION.text()));
    });
    auto window = user.waitWindow("Elegir tipo telefono");
    EXPECT_EQ(column(user), (Strings{"CEL", "CELT", "FAX", "LAB", "PAR"}));
    EXPECT_EQ(window.find("?Select")->visible, c.request == 4);
    user.row(2);
    std::string action = c.action;
    if (action == "button")
      user.press("&Elegir");
    else if (action == "double")
      user.choose();
    else if (action == "enter")
      user.key("Enter");
    else if (action == "close")
      user.press("Cancelar");
    else
      user.key("Esc");
    user.waitReturn();
    EXPECT_EQ(response, c.response);
    if (c.buffer != nullptr) {
      EXPECT_EQ(code, c.buffer);
    }
    if (c.description != nullptr) {
      EXPECT_EQ(description, c.description);
    }
  }
}

TEST_F(BrowseTest, ADoubleClickChoosesNothingWhenTheChooseButtonIsHidden) {
  ScriptedUser user;
  int response = -1;
  user.call([&] {
    data::GlobalRequest = 0;
    response = PhonePicker();
  });
  user.waitWindow("Elegir tipo telefono");
  user.row(2);
  user.choose();
  EXPECT_FALSE(user.returned());
  user.press("Cancelar");
  user.waitReturn();
  EXPECT_EQ(response, 1);
}

// Filter locators from the start and anywhere, the entry locator on the
// code, and the case setting.
TEST_F(BrowseTest, LocatorsOfThePhonePicker) {
  struct Case {
    const char* name;
    bool noCase;
    int tab;
    const char* entry;
    const char* text;
    Strings codes;
    int selected;  // the row selected afterwards, 0 when not checked
  };
  const Case cases[] = {
      {"begins with, any case", true, 1, "?PTEL:DESCRIPCION", "cel", {"CEL", "CELT"}, 1},
      {"begins with, exact case refuses", false, 1, "?PTEL:DESCRIPCION", "cel", {}, 0},
      {"begins with, exact case", false, 1, "?PTEL:DESCRIPCION", "Cel", {"CEL", "CELT"}, 1},
      {"contains", true, 2, "?PTEL:DESCRIPCION:2", "lar", {"CEL", "CELT", "PAR"}, 1},
      {"contains, exact case", false, 2, "?PTEL:DESCRIPCION:2", "LAR", {}, 0},
      {"entry locator positions", true, 3, "?PTEL:ID_TIPO_TEL", "F", {"CEL", "CELT", "FAX", "LAB", "PAR"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    user.call([&] {
      data::GlobalRequest = 4;
      PhonePicker(c.noCase);
    });
    user.waitWindow("Elegir tipo telefono");
    user.tab(c.tab);
    user.type(c.entry, c.text);
    EXPECT_EQ(column(user), c.codes);
    EXPECT_EQ(user.current().find("?BROWSE:1")->choice, c.selected);
    user.press("Cancelar");
    user.waitReturn();
  }
}

// Phone types enough to make a "contains" search through the whole table
// last a good while, removed again when the test ends.
class ManyPhoneTypes {
public:
  static constexpr int kRows = 150000;
  ManyPhoneTypes() {
    db::Connection& c = db::ThreadConnection::get();
    c.begin();
    db::Statement insert = c.prepare("INSERT INTO PRUEBA_TEL_TIPOS (ID_TIPO_TEL, DESCRIPCION) VALUES (?, ?)");
    char code[16];
    char text[32];
    for (int n = 0; n < kRows; ++n) {
      std::snprintf(code, sizeof code, "ZZ%07d", n);
      std::snprintf(text, sizeof text, "Relleno %07d", n);
      insert.execute({db::SqlValue::text(code), db::SqlValue::text(text)});
    }
    c.commit();
  }
  // The count walks the table once, so that the engine collects the deleted
  // rows now rather than during the next test's first search.
  ~ManyPhoneTypes() {
    db::Connection& c = db::ThreadConnection::get();
    c.execute("DELETE FROM PRUEBA_TEL_TIPOS WHERE ID_TIPO_TEL STARTING WITH 'ZZ'");
    c.queryValue("SELECT COUNT(*) FROM PRUEBA_TEL_TIPOS");
  }
};

// A "contains" search walks the whole table in one statement; a keystroke
// typed while it runs is taken at once (the search gives up), and the list
// then shows the newest text's rows, the same rows the statement alone finds.
TEST_F(BrowseTest, KeystrokeStopsALongContainsSearch) {
  ManyPhoneTypes many;
  using Clock = std::chrono::steady_clock;
  auto millis = [](Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
  ScriptedUser user;
  user.call([&] {
    data::GlobalRequest = 4;
    PhonePicker();
  });
  user.waitWindow("Elegir tipo telefono");
  user.tab(2);
  const char* entry = "?PTEL:DESCRIPCION:2";

  // The whole walk, for scale: no description holds the text.
  Clock::time_point start = Clock::now();
  user.type(entry, "qqq");
  const auto whole = Clock::now() - start;
  EXPECT_EQ(user.rows("?BROWSE:1"), 0);
  ASSERT_GE(millis(whole), 100) << "the table is too small to make the search long";

  // The newest text's own search, for scale.
  const char* newest = "Relleno 00001";
  start = Clock::now();
  user.type(entry, newest);
  const auto alone = Clock::now() - start;

  // Typed while the long search runs, it costs about its own search only.
  // A busy machine can delay one try past the bound; a search that is not
  // given up waits every time, so three tries tell the two apart.
  Clock::duration taken{};
  for (int attempt = 0; attempt < 3; ++attempt) {
    user.typeAhead(entry, "qqw");
    start = Clock::now();
    user.type(entry, newest);
    taken = Clock::now() - start;
    if (millis(taken) < millis(alone) + millis(whole) / 2) break;
  }
  EXPECT_LT(millis(taken), millis(alone) + millis(whole) / 2)
      << "the keystroke waited for the search (whole search " << millis(whole) << " ms, the newest alone "
      << millis(alone) << " ms)";

  const Strings shown = column(user);
  ASSERT_GT(shown.size(), 5u);
  db::QueryResult raw = db::ThreadConnection::get().query(
      "SELECT FIRST " + std::to_string(shown.size()) +
          " ID_TIPO_TEL FROM PRUEBA_TEL_TIPOS WHERE DESCRIPCION CONTAINING ? ORDER BY DESCRIPCION, ID_TIPO_TEL",
      {db::SqlValue::text(newest)});
  Strings expected;
  for (const db::SqlRow& row : raw.rows)
    expected.push_back(std::string(runtime::clip(*row[0])));
  EXPECT_EQ(shown, expected);
  user.press("Cancelar");
  user.waitReturn();
}

TEST_F(BrowseTest, TabsShareTheSearchTextAndSwitchBetweenBeginsWithAndContains) {
  ScriptedUser user;
  user.call([&] {
    data::GlobalRequest = 4;
    PhonePicker();
  });
  user.waitWindow("Elegir tipo telefono");
  user.type("?PTEL:DESCRIPCION", "la");
  EXPECT_EQ(column(user), (Strings{"LAB"}));
  user.tab(2);
  EXPECT_EQ(column(user), (Strings{"CEL", "CELT", "LAB", "PAR"}));
  user.tab(1);
  EXPECT_EQ(column(user), (Strings{"LAB"}));
  user.type("?PTEL:DESCRIPCION", "");
  EXPECT_EQ(column(user).size(), 5u);
  user.press("Cancelar");
  user.waitReturn();
}

// Tab k (k >= 2) shows order k-1, tab 1 the order added last.
TEST_F(BrowseTest, TabsChooseTheirSortOrders) {
  ScriptedUser user;
  user.call([&] {
    data::testing::PPAI.Id_Pais = "URU";
    data::GlobalRequest = 4;
    ItemPicker({});
  });
  user.waitWindow("Elegir Item");
  EXPECT_EQ(user.cell(1, 1), "60");  // by description: "Item 01" is id 60
  user.tab(2);
  EXPECT_EQ(user.cell(1, 1), "1");
  user.tab(3);
  EXPECT_EQ(user.rows(), 20);
  EXPECT_EQ(user.cell(1, 1), "60");
  EXPECT_EQ(user.cell(1, 3), "URU");
  user.tab(1);
  EXPECT_EQ(user.cell(1, 1), "60");
  EXPECT_EQ(user.cell(2, 1), "59");
  user.press("Cancelar");
  user.waitReturn();
}

TEST_F(BrowseTest, TheRangeTabFollowsTheParentBufferAtEveryReset) {
  ScriptedUser user;
  user.call([&] {
    data::testing::PPAI.Id_Pais = "BRA";
    data::GlobalRequest = 4;
    ItemPicker({});
  });
  user.waitWindow("Elegir Item");
  user.tab(3);
  EXPECT_EQ(user.rows(), 0);  // no parent chosen yet: no rows of "BRA"
  user.runOnHost([] { data::testing::PPAI.Id_Pais = "URU"; });
  user.press("Refrescar");
  EXPECT_EQ(user.rows(), 20);
  user.runOnHost([] { data::testing::PPAI.Id_Pais = "ARG"; });
  user.press("Refrescar");
  EXPECT_EQ(user.rows(), 25);
  EXPECT_EQ(user.cell(1, 3), "ARG");
  user.press("Cancelar");
  user.waitReturn();
}

TEST_F(BrowseTest, AFilterAndAnSqlFilterApplyTogether) {
  ScriptedUser user;
  user.call([&] {
    data::GlobalRequest = 4;
    ItemPicker({.filter = "CIT:Activo = 1", .sqlFilter = "+A.Id_Pais = 'URU'"});
  });
  user.waitWindow("Elegir Item");
  user.tab(2);
  EXPECT_EQ(column(user), (Strings{"3", "9", "15", "21", "27", "33", "39", "45", "51", "57"}));
  user.press("Cancelar");
  user.waitReturn();
}

// Moving past the edges of the page reads the rows beyond, for a list that
// moves its own selection and for one that scrolls by events.
TEST_F(BrowseTest, ScrollingPastThePageReadsTheNextRows) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate list" : "plain list");
    ScriptedUser user;
    std::string chosen;
    user.call([&] {
      data::GlobalRequest = 4;
      ItemPicker({.immediate = immediate});
      chosen = std::to_string(CIT.Id.get());
    });
    user.waitWindow("Elegir Item");
    user.tab(2);
    ASSERT_EQ(user.rows(), 25);
    user.row(25);
    user.key("Down");
    EXPECT_EQ(user.cell(1, 1), "2");
    EXPECT_EQ(user.cell(25, 1), "26");
    user.key("PgDn");
    EXPECT_EQ(user.cell(1, 1), "27");
    user.key("End");
    EXPECT_EQ(user.cell(25, 1), "60");
    user.key("Home");
    EXPECT_EQ(user.cell(1, 1), "1");
    user.row(1);
    user.key("Up");
    EXPECT_EQ(user.cell(1, 1), "1");
    user.key("End");
    user.row(25);
    user.press("&Elegir");
    user.waitReturn();
    EXPECT_EQ(chosen, "60");
  }
}

// A list whose window a person resized shows as many rows as it then shows
// whole, from the rows after its page and then from those before it, or
// gives up rows after the selected row and then before it; the selected row
// stays selected, and the page keys move by the rows shown. The item picker
// describes 25 rows; its second tab lists ids 1 to 60.
TEST_F(BrowseTest, AResizedListShowsAndPagesByTheRowsItShows) {
  struct Case {
    const char* name;
    bool fromEnd;     // the list stands on its last page first (ids 36 to 60)
    int row;          // the row selected before the resize
    int shown;        // the rows the list shows whole after it
    Strings page;     // the first and last ids then, and the selected one
    const char* key;  // pressed twice afterwards
    Strings paged;    // the first id and the selected one after that
  };
  const Case cases[] = {
      {"taller, from the rows below", false, 5, 30, {"1", "30", "5"}, "PgDn", {"31", "60"}},
      {"taller on the last page, from the rows above", true, 25, 40, {"21", "60", "60"}, "PgUp", {"1", "1"}},
      {"taller than the table", false, 5, 80, {"1", "60", "5"}, "PgDn", {"1", "60"}},
      {"shorter, the selection low", false, 20, 10, {"11", "20", "20"}, "PgDn", {"31", "40"}},
      {"shorter, the selection high", false, 3, 10, {"1", "10", "3"}, "PgDn", {"11", "20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    openOnIdTab(user);
    ASSERT_EQ(user.rows(), 25);
    if (c.fromEnd) {
      user.row(1);
      user.key("End");
    }
    user.row(c.row);
    user.listRows(c.shown);
    const auto shown = [&] {
      const runtime::WindowSnapshot window = user.current();
      const runtime::ControlSnapshot* list = window.find("?BROWSE:1");
      const int rows = user.rows();
      if (list == nullptr || rows == 0)
        return Strings{};
      return Strings{user.cell(1, 1), user.cell(rows, 1), user.cell(list->choice, 1)};
    };
    EXPECT_EQ(shown(), c.page);
    user.key(c.key);
    user.key(c.key);
    const Strings after = shown();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ((Strings{after[0], after[2]}), c.paged);
    EXPECT_EQ(user.rows(), std::min(c.shown, kItems));
    user.press("Cancelar");
    user.waitReturn();
  }
}

// A browse asked to start at current opens on the row its buffer holds,
// selected, wherever its order puts it (item 30 is the 31st by
// description, beyond the first page); a row the list does not hold (an
// inactive item under a filter of the active ones) leaves it on its first
// page; only the next browse of the thread is asked.
TEST_F(BrowseTest, AListAskedToStartAtCurrentOpensOnTheBufferedRow) {
  struct Case {
    const char* name;
    bool asked;
    std::string filter;
    std::string firstShown;
    std::string chosen;
  } cases[] = {
      {"asked", true, "", "30", "30"},
      {"asked, the row filtered out", true, "CIT:Activo = 1", "59", "59"},
      {"not asked", false, "", "60", "60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUser user;
    std::string chosen;
    user.call([&] {
      data::FileManager& items = data::FileManager::of(CORE_ITEMS);
      items.useFile();
      CIT.Id = 30;
      EXPECT_EQ(items.tryFetch(CIT.PorId), data::ErrorCode::NoError);
      if (c.asked)
        BrowseClass::startNextAtCurrent();
      data::GlobalRequest = 4;
      ItemPicker({.filter = c.filter});
      chosen = std::to_string(CIT.Id.get());
    });
    user.waitWindow("Elegir Item");
    EXPECT_EQ(user.cell(1, 1), c.firstShown);
    user.press("&Elegir");
    user.waitReturn();
    EXPECT_EQ(chosen, c.chosen);
  }
}

// A forced reset reads the list again from the first row shown; when rows
// went away below it, the rows above come down to fill the page, and the
// selected row, low on the page, stays selected where it still exists.
TEST_F(BrowseTest, AForcedResetFillsAShortPageFromAbove) {
  struct Case {
    const char* removed;  // the rows deleted while the list shows ids 36 to 60
    std::string first;
    std::string last;
    std::string selected;
    bool rowsAbove;
  };
  const Case cases[] = {
      {"Id > 40", "16", "40", "38", true},
      {"Id > 37", "13", "37", "37", true},
      {"Id < 55", "55", "60", "57", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    resetItems();
    ScriptedUser user;
    openOnIdTab(user);
    user.row(1);
    user.key("End");
    ASSERT_EQ(user.cell(1, 1), "36");
    user.row(3);
    db::ThreadConnection::get().execute(std::string("DELETE FROM CORE_ITEMS WHERE ") + c.removed);
    user.press("Releer");
    Strings ids = column(user);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), c.first);
    EXPECT_EQ(ids.back(), c.last);
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(std::stoi(c.last) - std::stoi(c.first) + 1));
    const runtime::WindowSnapshot shown = user.current();
    const runtime::ControlSnapshot* list = shown.find("?BROWSE:1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(user.cell(list->choice, 1), c.selected);
    EXPECT_EQ(list->rowsBefore, c.rowsAbove);
    user.press("Cancelar");
    user.waitReturn();
  }
}

TEST_F(BrowseTest, MemberHooksLeaveOutRowsDecorateThemAndFollowTheRefills) {
  struct Case {
    const char* filter;
    Strings ids;
    const char* second;  // the description of the second row
    bool chooseEnabled;
  };
  const Case cases[] = {
      {"", {"1", "3", "5", "7"}, "Item 58*", true},
      {"CIT:Id > 1000", {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    ScriptedUser user;
    user.call([&] {
      data::GlobalRequest = 4;
      ItemPicker({.filter = c.filter, .hooks = true});
    });
    user.waitWindow("Elegir Item");
    user.tab(2);
    Strings ids = column(user);
    ids.resize(std::min<std::size_t>(ids.size(), 4));
    EXPECT_EQ(ids, c.ids);
    if (!c.ids.empty()) {
      EXPECT_EQ(user.cell(2, 2), c.second);
    }
    EXPECT_EQ(user.current().find("?Select")->enabled, c.chooseEnabled);
    user.press("Cancelar");
    user.waitReturn();
  }
}

TEST_F(BrowseTest, IncrementalAndStepLocatorsTakeKeysTypedOnTheList) {
  ScriptedUser user;
  std::string chosen;
  user.call([&] {
    data::testing::PPAI.Id_Pais = "URU";
    data::GlobalRequest = 4;
    ItemPicker({});
    chosen = CIT.Descripcion.text();
  });
  user.waitWindow("Elegir Item");
  user.row(1);
  for (const char* key : {"I", "T", "E", "M", "Space", "4"})
    user.key(key);
  // "Item 40" and the 20 rows after it fill the list from the end.
  EXPECT_EQ(user.current().find("?BROWSE:1")->choice, 5);
  EXPECT_EQ(user.cell(5, 2), "Item 40");
  EXPECT_EQ(user.value("?CIT:Descripcion"), "ITEM 4");
  // Any other character typed reaches the locator too, a letter in upper
  // case, and the backspace takes it off whole.
  user.key("é");
  EXPECT_EQ(user.value("?CIT:Descripcion"), "ITEM 4É");
  user.key("Backspace");
  user.key(",");
  EXPECT_EQ(user.value("?CIT:Descripcion"), "ITEM 4,");
  user.key("Backspace");
  EXPECT_EQ(user.value("?CIT:Descripcion"), "ITEM 4");
  // The step locator of the country tab: a letter moves to the next row
  // that starts with it, and one that no row starts with goes no further.
  user.tab(3);
  user.row(1);
  user.key("I");
  EXPECT_EQ(user.current().find("?BROWSE:1")->choice, 2);
  user.key("Z");
  EXPECT_EQ(user.cell(user.current().find("?BROWSE:1")->choice, 2), "Item 58");
  user.tab(2);
  user.type("?CIT:Id", "33");
  EXPECT_EQ(user.cell(1, 1), "33");
  user.press("&Elegir");
  user.waitReturn();
  EXPECT_EQ(chosen, "Item 28");
}

}  // namespace
}  // namespace kantova::classlib::testing
