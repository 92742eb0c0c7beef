#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/view/tests/ViewFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data::testing {
namespace {

class ViewPagingTest : public ViewTest {
protected:
  void SetUp() override {
    ViewTest::SetUp();
    // Few descriptions shared by many rows, in mixed case, so that pages end
    // in the middle of a run of equal descriptions and only the tie-breaker
    // keeps them apart; every fifth row has no date and a few have no
    // description.
    static const char* names[] = {"casa", "Barco", "árbol", "CASA", "auto", "~", "barco"};
    std::vector<Item> items;
    for (int id = 1; id <= 61; ++id) {
      std::string alta = id % 5 == 0 ? "" : "2024-0" + std::to_string(1 + id % 9) + "-1" + std::to_string(id % 10);
      items.push_back({id * 3 % 67, names[id % 7], id % 3 == 0 ? "UY" : "AR", std::to_string(id) + ".50", alta,
                       id % 2});
    }
    fillItems(items);
  }
};

// Forward and back across page boundaries, in every order the lists use,
// give exactly the rows of the database's own ORDER BY, each once.
TEST_F(ViewPagingTest, PagesForwardAndBackGiveEveryRowOnceInOrder) {
  struct Case {
    const char* name;
    Key* key;  ///< Null: the order is built on `field`.
    Field* field;
    bool descending;
    const char* orderBy;
  };
  const Case cases[] = {
      {"description", &VIT.PorDescrip, nullptr, false, "Descripcion, Id"},
      {"description descending", &VIT.PorDescrip, nullptr, true, "Descripcion DESC, Id DESC"},
      {"nullable date", &VIT.PorAlta, nullptr, false, "Alta, Id"},
      {"nullable date descending", &VIT.PorAlta, nullptr, true, "Alta DESC, Id DESC"},
      {"country and description", &VIT.PorPais, nullptr, false, "Id_Pais, Descripcion, Id"},
      {"primary key", &VIT.PorId, nullptr, false, "Id"},
      // Orders built on a field no key leads with: ties broken by the
      // primary key, as a key's.
      {"a flag shared by half the rows", nullptr, &VIT.Activo, false, "Activo, Id"},
      {"a flag descending", nullptr, &VIT.Activo, true, "Activo DESC, Id DESC"},
      {"an amount", nullptr, &VIT.Importe, false, "Importe, Id"},
      {"a nullable date", nullptr, &VIT.Alta, false, "Alta, Id"},
      {"a nullable date descending", nullptr, &VIT.Alta, true, "Alta DESC, Id DESC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> expected = idsInOrder(c.orderBy);
    ASSERT_EQ(expected.size(), 61u);
    for (std::size_t size : {1u, 7u, 61u, 100u}) {
      SCOPED_TRACE(size);
      View view(VIEW_ITEMS);
      if (c.key)
        view.setOrder(*c.key, c.descending);
      else
        view.setOrder(*c.field, c.descending);
      view.open();
      EXPECT_EQ(walkForward(view, size), expected);
      EXPECT_EQ(walkBackward(view, size), expected);
    }
  }
}

// A position saved in an order built on a field reads back in a key's
// order, and in its own even when its row is gone.
TEST_F(ViewPagingTest, APositionInAFieldOrderReadsBack) {
  const std::vector<int> expected = idsInOrder("Activo, Id");
  View view(VIEW_ITEMS);
  view.setOrder(VIT.Activo);
  view.open();
  view.firstPage(10);
  const std::string tenth = view.position();
  EXPECT_EQ(ids(view, view.pageAfter(tenth, 5)), std::vector<int>(expected.begin() + 10, expected.begin() + 15));
  EXPECT_EQ(ids(view, view.pageAt(tenth, 3)), std::vector<int>(expected.begin() + 9, expected.begin() + 12));
  View byKey(VIEW_ITEMS);
  byKey.setOrder(VIT.PorId);
  byKey.open();
  EXPECT_EQ(ids(byKey, byKey.pageAt(tenth, 1)), std::vector<int>{expected[9]});
  connection().execute("DELETE FROM VIEW_ITEMS WHERE Id = " + std::to_string(expected[9]));
  EXPECT_EQ(ids(view, view.pageAt(tenth, 3)), std::vector<int>(expected.begin() + 10, expected.begin() + 13));
}

TEST_F(ViewPagingTest, PreviousPageReturnsToThePageBefore) {
  std::vector<int> expected = idsInOrder("Descripcion, Id");
  View view(VIEW_ITEMS);
  view.setOrder(VIT.PorDescrip);
  view.open();
  std::vector<int> first = ids(view, view.firstPage(10));
  std::vector<int> second = ids(view, view.nextPage(10));
  EXPECT_EQ(second, std::vector<int>(expected.begin() + 10, expected.begin() + 20));
  ViewPage back = view.previousPage(10);
  EXPECT_EQ(ids(view, back), first);
  EXPECT_TRUE(back.atStart);
  ViewPage before = view.previousPage(10);
  EXPECT_TRUE(before.ok());
  EXPECT_TRUE(before.rows.empty());
  EXPECT_TRUE(before.atStart);
}

// A list over a table must not read it to open: opening sends nothing, and
// the first page asks for one row more than it shows.
TEST_F(ViewPagingTest, OpeningReadsNothingAndAPageAsksForItsRowsOnly) {
  connection().statementLog().clear();
  View view(VIEW_ITEMS);
  view.setOrder(VIT.PorDescrip);
  view.open();
  EXPECT_EQ(connection().statementLog().size(), 0u);
  ViewPage page = view.firstPage(25);
  EXPECT_EQ(page.rows.size(), 25u);
  EXPECT_FALSE(page.atEnd);
  EXPECT_EQ(view.lastRowsExamined(), 25u);
  EXPECT_NE(view.lastSql().find("SELECT FIRST 26 "), std::string::npos) << view.lastSql();
  EXPECT_NE(view.lastSql().find("ORDER BY A.Descripcion, A.Id"), std::string::npos) << view.lastSql();
}

// A row fills every column of its buffer, NULLs clearing their fields, and
// the page leaves its last row in the buffer.
TEST_F(ViewPagingTest, ARowFillsEveryFieldAndNullsClearThem) {
  fillItems({{1, "Uno", "AR", "12.50", "2024-03-05", 1}, {2, "Dos", "", "0", "", 0}});
  View view(VIEW_ITEMS);
  view.open();
  VIT.Alta = 99;
  VIT.Id_Pais.set("ZZ");
  ViewPage page = view.firstPage(10);
  ASSERT_EQ(page.rows.size(), 2u);
  EXPECT_EQ(VIT.Id.get(), 2);
  EXPECT_EQ(VIT.Alta.get(), 0);
  EXPECT_TRUE(VIT.Id_Pais.isNull());
  EXPECT_EQ(VIT.Id_Pais.get(), "");
  view.load(page.rows[0]);
  EXPECT_EQ(VIT.Descripcion.get(), "Uno");
  EXPECT_EQ(VIT.Id_Pais.get(), "AR");
  EXPECT_EQ(VIT.Importe.text(), "12.5");
  EXPECT_NE(VIT.Alta.get(), 0);
  EXPECT_EQ(VIT.Activo.get(), 1);
}

// The cursor as the tag pickers' walks and finds use it.
TEST_F(ViewPagingTest, NextAndPreviousWalkOneRowAtATime) {
  std::vector<int> expected = idsInOrder("Descripcion, Id");
  View view(VIEW_ITEMS);
  view.setOrder(VIT.PorDescrip);
  view.open();
  view.reset();
  std::vector<int> forward;
  while (view.next() == ErrorCode::NoError)
    forward.push_back(VIT.Id.get());
  EXPECT_EQ(view.next(), ErrorCode::RecordNotAvailable);
  EXPECT_EQ(forward, expected);

  // Turning back gives the row before the current one.
  ASSERT_EQ(view.previous(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), expected[expected.size() - 2]);

  view.reset();
  std::vector<int> backward;
  while (view.previous() == ErrorCode::NoError)
    backward.insert(backward.begin(), VIT.Id.get());
  EXPECT_EQ(backward, expected);
  ASSERT_EQ(view.next(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), expected[1]);
}

// A walk limited to some fields gives the same rows in the same order as a
// whole one, in both directions and across its statements, with the walked
// field of each row in the buffer; the fields it does not read keep what
// they held, unless a filter tested on each row needs the whole row.
TEST_F(ViewPagingTest, AWalkLimitedToSomeFieldsGivesEveryRowAndLoadsOnlyThose) {
  std::vector<Item> items;
  for (int id = 1; id <= 1100; ++id) {
    std::string alta = id % 7 == 0 ? "" : "2024-0" + std::to_string(1 + id % 9) + "-1" + std::to_string(id % 10);
    items.push_back({id, id % 11 == 0 ? "~" : "item " + std::to_string(id % 13), id % 3 ? "AR" : "UY",
                     std::to_string(id) + ".25", alta, id % 2});
  }
  fillItems(items);
  struct Case {
    const char* name;
    Key& key;
    bool descending;
    const char* filter;
    const char* orderBy;
    const char* where;
    bool wholeRows;
  };
  const Case cases[] = {
      {"description", VIT.PorDescrip, false, "", "Descripcion, Id", "", false},
      {"nullable date descending", VIT.PorAlta, true, "", "Alta DESC, Id DESC", "", false},
      {"country and description", VIT.PorPais, false, "", "Id_Pais, Descripcion, Id", "", false},
      {"filter sent with the statement", VIT.PorDescrip, false, "VIT:Id < 600", "Descripcion, Id", "Id < 600",
       false},
      {"filter tested on each row", VIT.PorDescrip, false, "VIT:Id + 0 < 600", "Descripcion, Id", "Id < 600", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> expected = idsInOrder(c.orderBy, c.where);
    View view(VIEW_ITEMS);
    view.setOrder(c.key, c.descending);
    ASSERT_EQ(view.setFilter(c.filter), ErrorCode::NoError) << view.lastErrorText();
    view.open();
    view.setWalkFields({&VIT.Activo});
    VIT.Importe.setValue(runtime::Value("-1"));
    view.reset();
    std::vector<int> forward;
    bool activeRight = true;
    bool importeKept = true;
    while (view.next() == ErrorCode::NoError) {
      forward.push_back(VIT.Id.get());
      activeRight = activeRight && VIT.Activo.get() == VIT.Id.get() % 2;
      importeKept = importeKept && VIT.Importe.text() == "-1";
    }
    EXPECT_EQ(forward, expected);
    EXPECT_TRUE(activeRight);
    EXPECT_EQ(importeKept, !c.wholeRows);
    EXPECT_EQ(view.lastSql().find("A.Importe") == std::string::npos, !c.wholeRows) << view.lastSql();

    view.reset();
    std::vector<int> backward;
    while (view.previous() == ErrorCode::NoError)
      backward.insert(backward.begin(), VIT.Id.get());
    EXPECT_EQ(backward, expected);

    // Back to whole rows: the next walk loads every field again.
    view.setWalkFields({});
    view.reset();
    ASSERT_EQ(view.next(), ErrorCode::NoError);
    EXPECT_EQ(VIT.Importe.text(), std::to_string(expected.front()) + ".25");
  }
}

// The find operations: reposition on a row's VIEWPOSITION, then the first
// read in either direction gives that row itself and the next the row beside it.
TEST_F(ViewPagingTest, RepositionStartsAtTheSavedRow) {
  std::vector<int> expected = idsInOrder("Descripcion, Id");
  View view(VIEW_ITEMS);
  view.setOrder(VIT.PorDescrip);
  view.open();
  ViewPage page = view.firstPage(20);
  const std::string saved = page.rows[13].position;
  ASSERT_LE(saved.size(), 1024u);

  ASSERT_EQ(view.reposition(saved), ErrorCode::NoError);
  ASSERT_EQ(view.next(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), expected[13]);
  EXPECT_EQ(view.position(), saved);
  ASSERT_EQ(view.next(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), expected[14]);

  // A list keeps the position blank-padded in a STRING(1024).
  ASSERT_EQ(view.reposition(saved + std::string(1024 - saved.size(), ' ')), ErrorCode::NoError);
  ASSERT_EQ(view.previous(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), expected[13]);
  ASSERT_EQ(view.previous(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), expected[12]);

  ViewPage at = view.pageAt(saved, 3);
  EXPECT_EQ(ids(view, at), std::vector<int>(expected.begin() + 13, expected.begin() + 16));
  EXPECT_EQ(ids(view, view.pageAfter(saved, 2)), std::vector<int>(expected.begin() + 14, expected.begin() + 16));
  EXPECT_EQ(ids(view, view.pageBefore(saved, 2)), std::vector<int>(expected.begin() + 11, expected.begin() + 13));
}

TEST_F(ViewPagingTest, RepositionFindsTheRowInAnotherOrderAndGoesOnWhereADeletedRowWas) {
  std::vector<int> byDescription = idsInOrder("Descripcion, Id");
  std::vector<int> byId = idsInOrder("Id");
  View view(VIEW_ITEMS);
  view.setOrder(VIT.PorDescrip);
  view.open();
  ViewPage page = view.firstPage(10);
  const std::string saved = page.rows[4].position;

  view.setOrder(VIT.PorId);
  ASSERT_EQ(view.reposition(saved), ErrorCode::NoError);
  ASSERT_EQ(view.next(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), byDescription[4]);
  ASSERT_EQ(view.next(), ErrorCode::NoError);
  auto at = std::find(byId.begin(), byId.end(), byDescription[4]);
  EXPECT_EQ(VIT.Id.get(), *(at + 1));

  connection().execute("DELETE FROM VIEW_ITEMS WHERE Id = ?", {db::SqlValue::integer(byDescription[4])});
  view.setOrder(VIT.PorDescrip);
  ASSERT_EQ(view.reposition(saved), ErrorCode::NoError);
  ASSERT_EQ(view.next(), ErrorCode::NoError);
  EXPECT_EQ(VIT.Id.get(), byDescription[5]);

  view.setOrder(VIT.PorId);
  EXPECT_EQ(view.reposition(saved), ErrorCode::RecordNotFound);
  EXPECT_EQ(view.reposition("not a position"), ErrorCode::RecordNotFound);
  EXPECT_EQ(view.pageAt("VP1|", 5).error, ErrorCode::RecordNotFound);
}

// Entry, incremental and step locators: the first row at or after the typed
// value, compared as the database's collation does (without regard to case).
TEST_F(ViewPagingTest, LocatePositionsAtTheFirstRowAtOrAfterTheValue) {
  std::vector<int> expected = idsInOrder("Descripcion, Id");
  std::vector<int> casas = idsInOrder("Descripcion, Id", "Descripcion >= 'casa'");
  View view(VIEW_ITEMS);
  view.setOrder(VIT.PorDescrip);
  view.open();
  ViewPage page = view.locate(VIT.Descripcion, runtime::Value("CAS"), 5);
  ASSERT_TRUE(page.ok()) << page.errorText;
  EXPECT_EQ(ids(view, page), std::vector<int>(casas.begin(), casas.begin() + 5));
  // The locator only positions: the page before is there.
  EXPECT_EQ(ids(view, view.previousPage(2)).size(), 2u);

  // Past the last row, the list shows its last page.
  ViewPage end = view.locate(VIT.Descripcion, runtime::Value("zzz"), 4);
  EXPECT_EQ(ids(view, end), std::vector<int>(expected.end() - 4, expected.end()));
  EXPECT_TRUE(end.atEnd);

  // Descending, "after" means lower.
  view.setOrder(VIT.PorDescrip, true);
  ViewPage down = view.locate(VIT.Descripcion, runtime::Value("Barco"), 100);
  std::vector<int> lower =
      idsInOrder("Descripcion DESC, Id DESC", "Descripcion <= 'barco' OR Descripcion IS NULL");
  EXPECT_EQ(ids(view, down), lower);
}

// Reads hold no snapshot: a row another station adds shows at the next read.
TEST_F(ViewPagingTest, RowsAddedByAnotherStationShowAtTheNextRead) {
  View view(VIEW_ITEMS);
  view.setOrder(VIT.PorDescrip);
  view.open();
  ASSERT_EQ(view.firstPage(100).rows.size(), 61u);
  db::Connection other = db::TestDatabase::shared().connect();
  other.execute("INSERT INTO VIEW_ITEMS (Id, Descripcion, Activo) VALUES (500, 'nuevo', 1)");
  EXPECT_EQ(view.firstPage(100).rows.size(), 62u);
}

TEST_F(ViewPagingTest, ARefusedStatementGivesTheEnginesText) {
  View view(VIEW_ITEMS);
  view.open();
  view.setSqlFilter("+A.No_Such_Column = 1");
  ViewPage page = view.firstPage(10);
  EXPECT_EQ(page.error, ErrorCode::FileSystemError);
  EXPECT_TRUE(page.rows.empty());
  EXPECT_NE(page.errorText.find("NO_SUCH_COLUMN"), std::string::npos) << page.errorText;
  EXPECT_EQ(view.lastError(), ErrorCode::FileSystemError);
  view.reset();
  EXPECT_EQ(view.next(), ErrorCode::FileSystemError);
  EXPECT_NE(view.lastErrorText().find("NO_SUCH_COLUMN"), std::string::npos);

  view.setSqlFilter("");
  EXPECT_TRUE(view.firstPage(10).ok());
  EXPECT_EQ(view.lastError(), ErrorCode::NoError);

  View closed(VIEW_ITEMS);
  EXPECT_EQ(closed.firstPage(10).error, ErrorCode::FileNotOpen);
}

}  // namespace
}  // namespace kantova::data::testing
