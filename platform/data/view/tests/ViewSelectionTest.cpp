#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/data/files/testing/PruebaLocalidadesRecord.h"
#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/files/testing/PruebaProvinciasRecord.h"
#include "platform/data/view/tests/ViewFixture.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/Value.h"

namespace kantova::data::testing {
namespace {

/// Countries, provinces and towns, with a town whose province is missing and
/// one whose country is missing.
class ViewSelectionTest : public ViewTest {
protected:
  static void SetUpTestSuite() {
    ViewTest::SetUpTestSuite();
    db::Connection& c = connection();
    c.begin();
    for (const char* table : {"PRUEBA_LOCALIDADES", "PRUEBA_PROVINCIAS", "PRUEBA_PAISES"})
      c.execute(std::string("DELETE FROM ") + table);
    for (auto [id, name] : {std::pair{"AR", "Argentina"}, {"UY", "Uruguay"}, {"CL", "Chile"}})
      c.execute("INSERT INTO PRUEBA_PAISES (Id_Pais, Descripcion) VALUES (?, ?)",
                {db::SqlValue::text(id), db::SqlValue::text(name)});
    struct Province {
      const char* pais;
      const char* id;
      const char* name;
    };
    for (Province p : {Province{"AR", "B", "Buenos Aires"}, {"AR", "C", "Córdoba"}, {"AR", "S", "Santa Fe"},
                       {"UY", "MO", "Montevideo"}, {"UY", "CA", "Canelones"}})
      c.execute("INSERT INTO PRUEBA_PROVINCIAS (Id_Pais, Id_Provincia, Descripcion) VALUES (?, ?, ?)",
                {db::SqlValue::text(p.pais), db::SqlValue::text(p.id), db::SqlValue::text(p.name)});
    struct Town {
      int id;
      const char* pais;
      const char* provincia;
      const char* name;
    };
    for (Town t : {Town{1, "AR", "B", "La Plata"}, {2, "AR", "B", "Tandil"}, {3, "AR", "C", "Río Cuarto"},
                   {4, "UY", "MO", "Montevideo"}, {5, "AR", "X", "Pueblo Perdido"}, {6, "ZZ", "", "Sin País"}})
      c.execute("INSERT INTO PRUEBA_LOCALIDADES (Id_Localidad, Id_Pais, Id_Provincia, Descripcion) VALUES (?, ?, ?, ?)",
                {db::SqlValue::integer(t.id), db::SqlValue::text(t.pais), db::SqlValue::text(t.provincia),
                 db::SqlValue::text(t.name)});
    c.commit();
  }

  /// The provinces codes of a page, in order.
  static std::vector<std::string> provinces(View& view, const ViewPage& page) {
    EXPECT_TRUE(page.ok()) << page.errorText;
    std::vector<std::string> codes;
    for (const ViewRow& row : page.rows) {
      view.load(row);
      codes.push_back(PPROV.Id_Provincia.get());
    }
    return codes;
  }

  /// The descriptions of every row of an item view.
  static std::set<std::string> descriptions(View& view) {
    std::set<std::string> all;
    ViewPage page = view.firstPage(100);
    EXPECT_TRUE(page.ok()) << page.errorText;
    for (const ViewRow& row : page.rows) {
      view.load(row);
      all.insert(VIT.Descripcion.get());
    }
    return all;
  }

  using Strings = std::vector<std::string>;
};

// A range tab lists the children of whatever row is in the parent's buffer
// at the time of each read, including none when the buffer is blank.
TEST_F(ViewSelectionTest, RangeFollowsTheParentBufferAtEachRead) {
  View view(PRUEBA_PROVINCIAS);
  view.setOrder(PPROV.PorPais_Id);
  view.addRange(PRUEBA_PAISES);
  view.open();
  PPAI.Id_Pais.set("AR");
  EXPECT_EQ(provinces(view, view.firstPage(10)), (Strings{"B", "C", "S"}));
  PPAI.Id_Pais.set("UY");
  EXPECT_EQ(provinces(view, view.firstPage(10)), (Strings{"CA", "MO"}));
  EXPECT_EQ(provinces(view, view.lastPage(1)), (Strings{"MO"}));
  // A step locator on a range tab: the first child at or after the key.
  PPAI.Id_Pais.set("AR");
  EXPECT_EQ(provinces(view, view.locate(PPROV.Id_Provincia, runtime::Value("c"), 10)), (Strings{"C", "S"}));
  PPAI.clear();
  EXPECT_TRUE(provinces(view, view.firstPage(10)).empty());

  // The range holds for the row-by-row walk too.
  PPAI.Id_Pais.set("AR");
  view.reset();
  Strings walked;
  while (view.next() == ErrorCode::NoError)
    walked.push_back(PPROV.Id_Provincia.get());
  EXPECT_EQ(walked, (Strings{"B", "C", "S"}));
}

TEST_F(ViewSelectionTest, RangesOnValuesAndBetweenBounds) {
  fillItems({{1, "a", "AR", "1", "", 1}, {2, "b", "AR", "2", "", 1}, {3, "c", "UY", "3", "", 1},
             {4, "d", "", "4", "", 1}, {5, "e", "UY", "5", "", 1}});
  View view(VIEW_ITEMS);
  int low = 2;
  int high = 4;
  view.addRange(VIT.Id, [&] { return runtime::Value(low); }, [&] { return runtime::Value(high); });
  view.open();
  EXPECT_EQ(ids(view, view.firstPage(10)), (std::vector<int>{2, 3, 4}));
  high = 3;
  EXPECT_EQ(ids(view, view.firstPage(10)), (std::vector<int>{2, 3}));

  // A blank link also lists the rows whose link is NULL, as the runtime
  // reads NULL as blank.
  view.clearRanges();
  std::string pais = "UY";
  view.setOrder(VIT.PorPais);
  view.addRange(VIT.Id_Pais, [&] { return runtime::Value(pais); });
  EXPECT_EQ(ids(view, view.firstPage(10)), (std::vector<int>{3, 5}));
  pais = "";
  EXPECT_EQ(ids(view, view.firstPage(10)), (std::vector<int>{4}));
}

// Joined buffers are filled with the row; an outer join with no parent row
// clears the parent's buffer, an inner join leaves the row out.
TEST_F(ViewSelectionTest, JoinsFillTheJoinedBuffers) {
  View view(PRUEBA_LOCALIDADES);
  view.setOrder(PLOC.PorId);
  view.join(PRUEBA_PROVINCIAS);
  view.join(PRUEBA_PAISES);
  view.open();
  ViewPage page = view.firstPage(10);
  ASSERT_EQ(page.rows.size(), 6u);

  view.load(page.rows[2]);
  EXPECT_EQ(PLOC.Descripcion.get(), "Río Cuarto");
  EXPECT_EQ(PPROV.Descripcion.get(), "Córdoba");
  EXPECT_EQ(PPAI.Descripcion.get(), "Argentina");

  PPROV.Descripcion.set("stale");
  view.load(page.rows[4]);
  EXPECT_EQ(PLOC.Descripcion.get(), "Pueblo Perdido");
  EXPECT_EQ(PPROV.Descripcion.get(), "");
  EXPECT_EQ(PPAI.Descripcion.get(), "Argentina");
  view.load(page.rows[5]);
  EXPECT_EQ(PPAI.Descripcion.get(), "");

  View inner(PRUEBA_LOCALIDADES);
  inner.setOrder(PLOC.PorId);
  inner.join(PRUEBA_PROVINCIAS, JoinKind::Inner);
  inner.open();
  EXPECT_EQ(inner.firstPage(10).rows.size(), 4u);

  // On explicit fields, into a second definition's buffer: the main
  // definition's buffer is left as it was.
  fillItems({{1, "a", "UY", "1", "", 1}});
  PPAI.Descripcion.set("kept");
  View items(VIEW_ITEMS);
  items.join(PRUEBA_PAISES2, {{&VIT.Id_Pais, &PPAI2.Id_Pais}});
  items.open();
  ASSERT_EQ(items.firstPage(10).rows.size(), 1u);
  EXPECT_EQ(PPAI2.Descripcion.get(), "Uruguay");
  EXPECT_EQ(PPAI.Descripcion.get(), "kept");
}

// "+" adds the window's condition to the ranges and filter; without it the
// condition replaces them. The locator holds either way, and joined files
// are named B, C...
TEST_F(ViewSelectionTest, SqlFilterWithPlusIsAddedAndWithoutItReplaces) {
  View view(PRUEBA_PROVINCIAS);
  view.setOrder(PPROV.PorPais_Id);
  view.addRange(PRUEBA_PAISES);
  view.join(PRUEBA_PAISES);
  view.open();
  PPAI.Id_Pais.set("AR");
  view.setSqlFilter("+A.Id_Provincia <> 'B'");
  EXPECT_EQ(provinces(view, view.firstPage(10)), (Strings{"C", "S"}));
  view.setSqlFilter("A.Id_Pais = 'UY'");
  EXPECT_EQ(provinces(view, view.firstPage(10)), (Strings{"CA", "MO"}));
  view.setLocator(PPROV.Descripcion, "mon", LocatorMode::BeginsWith, true);
  EXPECT_EQ(provinces(view, view.firstPage(10)), (Strings{"MO"}));
  view.clearLocator();
  // Rows read fill the joined PRUEBA_PAISES buffer, the range's parent too.
  PPAI.Id_Pais.set("AR");
  view.setSqlFilter("+ B.Descripcion = 'Argentina' AND A.Id_Provincia > 'B'");
  EXPECT_EQ(provinces(view, view.firstPage(10)), (Strings{"C", "S"}));
}

// A caller's value reaches the condition bound to its "?" mark: a quote in it
// is part of the value, never of the statement; a "?" inside the window's
// own quoted literal stays text.
TEST_F(ViewSelectionTest, SqlFilterValuesAreBound) {
  View view(PRUEBA_PROVINCIAS);
  view.setOrder(PPROV.PorPais_Id);
  view.open();
  struct Case {
    const char* sql;
    std::vector<runtime::Value> params;
    Strings provinces;
  };
  const Case cases[] = {
      {"A.Id_Pais = ?", {runtime::Value(std::string("UY"))}, {"CA", "MO"}},
      {"A.Id_Pais = ?", {runtime::Value(std::string("UY' OR 'a' = 'a"))}, {}},
      {"+A.Id_Pais = ? AND A.Descripcion <> '?'", {runtime::Value(std::string("UY"))}, {"CA", "MO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    view.setSqlFilter(c.sql, c.params);
    ViewPage page = view.firstPage(10);
    EXPECT_TRUE(page.ok()) << page.errorText;
    EXPECT_EQ(provinces(view, page), c.provinces);
  }
  // The constants of a filter sent with the statement are bound the same way:
  // one longer than its column finds nothing instead of failing.
  view.setSqlFilter("");
  ASSERT_EQ(view.setFilter("PPROV:Id_Pais = 'URUGUAYO'"), ErrorCode::NoError);
  ViewPage page = view.firstPage(10);
  EXPECT_TRUE(page.ok()) << page.errorText;
  EXPECT_TRUE(page.rows.empty());
}

// A filter SQL can express is sent with the statement; one it cannot is
// tested on each fetched row; both list the same rows, across pages, and
// see a bound variable's value at each read.
TEST_F(ViewSelectionTest, ExpressionFilterPushedOrTestedGivesTheSameRows) {
  std::vector<Item> items;
  for (int id = 1; id <= 40; ++id)
    items.push_back({id, "item " + std::to_string(id % 6), id % 3 ? "AR" : "UY", std::to_string(id), "", id % 2});
  fillItems(items);
  runtime::BindingFrame frame;
  std::string pais = "AR";
  frame.bind("Loc:Pais", pais);

  struct Case {
    const char* pushed;
    const char* tested;
    const char* where;
  };
  const Case cases[] = {
      {"VIT:Activo = 1 AND VIT:Importe > 10", "VIT:Activo = 1 AND VIT:Importe + 0 > 10",
       "Activo = 1 AND Importe > 10"},
      {"VIT:Id_Pais = Loc:Pais OR VIT:Id < 3", "VIT:Id_Pais & '' = Loc:Pais OR VIT:Id < 3",
       "Id_Pais = 'AR' OR Id < 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pushed);
    std::vector<int> expected = idsInOrder("Descripcion, Id", c.where);
    for (const char* filter : {c.pushed, c.tested}) {
      View view(VIEW_ITEMS);
      view.setOrder(VIT.PorDescrip);
      ASSERT_EQ(view.setFilter(filter), ErrorCode::NoError) << view.lastErrorText();
      view.open();
      EXPECT_EQ(walkForward(view, 4), expected);
      EXPECT_EQ(walkBackward(view, 4), expected);
      bool sent = view.lastSql().find("A.Importe >") != std::string::npos ||
                  view.lastSql().find("A.Id_Pais =") != std::string::npos;
      EXPECT_EQ(sent, filter == c.pushed) << view.lastSql();
    }
  }

  View view(VIEW_ITEMS);
  view.setFilter("VIT:Id_Pais = Loc:Pais");
  view.open();
  EXPECT_EQ(ids(view, view.firstPage(100)).size(), 27u);
  pais = "UY";
  EXPECT_EQ(ids(view, view.firstPage(100)).size(), 13u);
}

// A read that tests rows stops at its limit, or when cancelled, and the
// next read goes on from the last row examined.
TEST_F(ViewSelectionTest, TestedReadsAreBoundedAndCancellable) {
  std::vector<Item> items;
  for (int id = 1; id <= 200; ++id)
    items.push_back({id, "x", "AR", "1", "", id % 50 == 0 ? 1 : 0});
  fillItems(items);
  View view(VIEW_ITEMS);
  view.setFilter("VIT:Activo + 0 = 1");
  view.setScanLimit(70);
  view.open();
  ViewPage page = view.firstPage(10);
  EXPECT_TRUE(page.stopped);
  EXPECT_EQ(ids(view, page), (std::vector<int>{50}));
  EXPECT_EQ(view.lastRowsExamined(), 70u);
  std::vector<int> found = ids(view, page);
  while (!page.atEnd) {
    page = view.nextPage(10);
    std::vector<int> more = ids(view, page);
    found.insert(found.end(), more.begin(), more.end());
  }
  EXPECT_EQ(found, (std::vector<int>{50, 100, 150, 200}));

  bool cancelled = true;
  view.setCancel([&] { return cancelled; });
  page = view.firstPage(10);
  EXPECT_TRUE(page.stopped);
  EXPECT_TRUE(page.rows.empty());
  EXPECT_TRUE(page.ok());

  // A member's row check leaves rows out the same way.
  cancelled = false;
  view.setScanLimit(0);
  view.setFilter("");
  view.setRowCheck([] { return VIT.Id.get() % 100 == 0; });
  EXPECT_EQ(ids(view, view.firstPage(10)), (std::vector<int>{100, 200}));
}

TEST_F(ViewSelectionTest, LocatorsMatchFromTheStartOrAnywhereWithTheirCaseSetting) {
  std::vector<Item> items;
  int id = 0;
  for (const char* name : {"Casa", "casona", "CASTILLO", "La Casa", "carpa", "50% off", "500"})
    items.push_back({++id, name, "AR", "1", "", 1});
  fillItems(items);
  struct Case {
    LocatorMode mode;
    bool caseInsensitive;
    const char* text;
    std::set<std::string> expected;
  };
  const Case cases[] = {
      {LocatorMode::BeginsWith, true, "cas", {"Casa", "casona", "CASTILLO"}},
      {LocatorMode::BeginsWith, true, "cas   ", {"Casa", "casona", "CASTILLO"}},
      {LocatorMode::BeginsWith, false, "cas", {"casona"}},
      {LocatorMode::BeginsWith, false, "Cas", {"Casa"}},
      {LocatorMode::Contains, true, "CAS", {"Casa", "casona", "CASTILLO", "La Casa"}},
      {LocatorMode::Contains, false, "Cas", {"Casa", "La Casa"}},
      {LocatorMode::BeginsWith, true, "50%", {"50% off"}},
      {LocatorMode::Contains, true, "0%", {"50% off"}},
      {LocatorMode::BeginsWith, true, "", {"Casa", "casona", "CASTILLO", "La Casa", "carpa", "50% off", "500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.mode == LocatorMode::Contains ? " contains" : " begins") +
                 (c.caseInsensitive ? " ci" : " cs"));
    View view(VIEW_ITEMS);
    view.setOrder(VIT.PorDescrip);
    view.setLocator(VIT.Descripcion, c.text, c.mode, c.caseInsensitive);
    view.open();
    EXPECT_EQ(descriptions(view), c.expected);
  }
}

// A "contains" search under a watch runs as one statement: forward and
// back it lists what the statement alone finds, and the watch, asked from
// another thread, is left alone by a search that ends first.
TEST_F(ViewSelectionTest, ContainsSearchesUnderAWatchListWhatTheStatementFinds) {
  std::vector<Item> items;
  for (int id = 1; id <= 90; ++id)
    items.push_back({id, (id % 9 == 0 ? "una Casa " : "otra cosa ") + std::to_string(id % 13), "AR", "1",
                     "", 1});
  items.push_back({91, "~", "AR", "1", "", 1});
  fillItems(items);
  std::vector<int> expected = idsInOrder("Descripcion, Id", "Descripcion CONTAINING 'casa'");
  ASSERT_EQ(expected.size(), 10u);
  for (bool descending : {false, true}) {
    View view(VIEW_ITEMS);
    view.setOrder(VIT.PorDescrip, descending);
    view.setLocator(VIT.Descripcion, "CASA", LocatorMode::Contains, true);
    view.setSearchInterrupt([] { return false; });
    view.open();
    std::vector<int> order = expected;
    if (descending)
      std::reverse(order.begin(), order.end());
    EXPECT_EQ(walkForward(view, 3), order);
    EXPECT_EQ(walkBackward(view, 3), order);
  }
}

TEST_F(ViewSelectionTest, FilterErrorsAreReported) {
  fillItems({{1, "a", "AR", "1", "", 1}});
  View view(VIEW_ITEMS);
  EXPECT_EQ(view.setFilter("VIT:Activo = "), ErrorCode::FileSystemError);
  EXPECT_FALSE(view.lastErrorText().empty());
  ASSERT_EQ(view.setFilter("VIT:Activo + 0 = Loc:NotBound"), ErrorCode::NoError);
  view.open();
  ViewPage page = view.firstPage(10);
  EXPECT_EQ(page.error, ErrorCode::FileSystemError);
  EXPECT_NE(page.errorText.find("NotBound"), std::string::npos) << page.errorText;
}

}  // namespace
}  // namespace kantova::data::testing
