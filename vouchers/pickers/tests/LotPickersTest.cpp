#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/vouchers/CbtesLotesRecord.h"
#include "dictionary/vouchers/CbtesLotesTiposRecord.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "vouchers/pickers/Cbtes_Lotes2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos2_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos3_Elegir.h"
#include "vouchers/pickers/Cbtes_Lotes_Tipos_Elegir.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;
using namespace kantova::vouchers;

const Rows kEveryLot = {"COB-2026-10", "FAC-2026-10", "FAC-2026-11", "VARIOS"};

// The caller's condition restricts the very first page, on every tab, within
// the tab's own range; it belongs to its call alone. The cases run in order
// on one thread, so the blank call follows a filtered one.
TEST_F(PickerTest, TheCallersConditionRestrictsEveryListOfItsCallOnly) {
  const struct {
    const char* filter;
    Rows firstPage;
    /// The lots of type "Cobranza" on "Por Tipo" under the condition; only
    /// looked at when `byType` is set.
    bool byType;
    Rows ofCobranza;
  } cases[] = {
      {"", kEveryLot, false, {}},
      {"   ", kEveryLot, false, {}},
      {"A.Id_Lote_Tipo = 1", {"FAC-2026-10", "FAC-2026-11"}, false, {}},
      {"B.Descripcion LIKE 'Cob%'", {"COB-2026-10"}, true, {"COB-2026-10"}},
      // An OR at the top of the condition stays inside it: the range of
      // "Por Tipo" still holds.
      {"A.Id_Lote_Tipo = 1 OR A.Lote = 'VARIOS'", {"FAC-2026-10", "FAC-2026-11", "VARIOS"}, true, {}},
      {"", kEveryLot, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.filter + "'");
    std::filesystem::remove("Ventanas.cfg");
    const std::string filter = c.filter;
    callWith(data::SelectRecord, [filter] { Cbtes_Lotes3_ElegirConFiltro(filter); });
    user_.waitWindow("Elegir un Lote de Comprobantes");
    EXPECT_EQ(column(1), c.firstPage);
    if (c.byType) {
      user_.tab(4);
      user_.press("Elegir Tipo");
      user_.waitWindow("Elegir un Tipo de Lote de Comprobantes");
      user_.row(1);  // "Cobranza", the first by description
      user_.press("&Elegir");
      user_.waitWindow("Elegir un Lote de Comprobantes");
      EXPECT_EQ(column(1), c.ofCobranza);
    }
    user_.press("Salir");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// Where the type 0 ("Sin tipo") is listed, tab by tab.
TEST_F(PickerTest, TheTypeZeroIsListedOnlyWhereEachTypePickerAllows) {
  const struct {
    void (*procedure)();
    const char* codeLabel;
    bool zeroOnTab[3];
  } cases[] = {
      {Cbtes_Lotes_Tipos_Elegir, "CBTLT:ID_LOTE_TIPO", {false, true, true}},
      {Cbtes_Lotes_Tipos2_Elegir, "CBTLT2:ID_LOTE_TIPO", {false, false, false}},
      {Cbtes_Lotes_Tipos3_Elegir, "CBTLT3:ID_LOTE_TIPO", {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codeLabel);
    callWith(data::SelectRecord, c.procedure);
    user_.waitWindow("Elegir un Tipo de Lote de Comprobantes");
    for (int tab = 1; tab <= 3; ++tab) {
      user_.tab(tab);
      const Rows codes = column(1);
      EXPECT_EQ(codes.size(), c.zeroOnTab[tab - 1] ? 3u : 2u) << tab;
      EXPECT_EQ(std::find(codes.begin(), codes.end(), "0") != codes.end(), c.zeroOnTab[tab - 1]) << tab;
    }
    // On "Por Código" the first row is the lowest code listed.
    user_.row(1);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(c.codeLabel), c.zeroOnTab[2] ? "0" : "1");
  }
}

// The second definitions leave the first ones' buffers as they were, and the
// lot's type comes with it.
TEST_F(PickerTest, TheSecondDefinitionsLeaveTheFirstOnesBuffers) {
  user_.runOnHost([] {
    dictionary::CBTL.Lote = "ANTERIOR";
    dictionary::CBTLT.Descripcion = "Anterior";
  });
  const struct {
    void (*procedure)();
    const char* name;
  } members[] = {{Cbtes_Lotes2_Elegir, "Cbtes_Lotes2:Elegir"},
                 {+[] { Cbtes_Lotes2_ElegirConFiltro(""); }, "Cbtes_Lotes2:ElegirConFiltro"}};
  for (const auto& member : members) {
    SCOPED_TRACE(member.name);
    std::filesystem::remove("Ventanas.cfg");
    callWith(data::SelectRecord, member.procedure);
    user_.waitWindow(member.name);
    user_.row(1);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("CBTL2:LOTE"), "COB-2026-10");
    EXPECT_EQ(field("CBTLT2:DESCRIPCION"), "Cobranza");
    EXPECT_EQ(field("CBTL:LOTE"), "ANTERIOR");
    EXPECT_EQ(field("CBTLT:DESCRIPCION"), "Anterior");
  }
}

// The period's dates, the quantity and the amount sort the list from their
// headings like the keyed columns: ties go by the lot code, the pages follow
// on in that order, the same heading again turns it round, and the caller's
// condition still holds.
TEST_F(PickerTest, ThePeriodAndAmountHeadingsSortTheLotsAcrossPages) {
  db::Connection& connection = db::ThreadConnection::get();
  // Thirty lots more than a page holds, sharing few values, so that pages
  // end inside runs of equal values.
  for (int i = 1; i <= 30; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    connection.execute("INSERT INTO CBTES_LOTES (Lote, Fecha, Descripcion, Fecha_Desde, Fecha_Hasta, Cantidad, "
                       "Importe, Id_Lote_Tipo) VALUES ('T-" + n + "', '2026-08-" + n.substr(0, 1) + "1 10:00:00', "
                       "'Lote de prueba " + n + "', '2026-0" + std::to_string(1 + i % 3) + "-01', '2026-0" +
                       std::to_string(4 + i % 2) + "-30', " + std::to_string(i % 4) + ", " +
                       std::to_string(i * 37 % 11 * 100) + ", " + std::to_string(1 + i % 2) + ")");
  }
  struct Cleanup {
    db::Connection& connection;
    ~Cleanup() { connection.execute("DELETE FROM CBTES_LOTES WHERE Lote LIKE 'T-%'"); }
  } cleanup{connection};
  auto lotsInOrder = [&](const std::string& where, const std::string& orderBy) {
    Rows lots;
    for (const db::SqlRow& row :
         connection.query("SELECT Lote FROM CBTES_LOTES A" + where + " ORDER BY " + orderBy).rows)
      lots.push_back(row[0].value_or(""));
    return lots;
  };
  // Every row of the list, page after page: each page follows on from the
  // rows seen before it.
  auto everyRow = [&](std::size_t count) {
    Rows seen = column(1);
    for (int down = 0; down < 20 && seen.size() < count; ++down) {
      user_.key("PageDown");
      const Rows page = column(1);
      if (page.empty())
        break;
      std::size_t at = static_cast<std::size_t>(std::find(seen.begin(), seen.end(), page.front()) - seen.begin());
      for (std::size_t k = 0; k < page.size(); ++k, ++at) {
        if (at < seen.size())
          EXPECT_EQ(seen[at], page[k]) << "page " << down + 1;
        else
          seen.push_back(page[k]);
      }
    }
    return seen;
  };
  const struct {
    int heading;
    const char* column;
    const char* filter;
  } cases[] = {
      {4, "Fecha_Desde", ""},
      {5, "Fecha_Hasta", ""},
      {6, "Cantidad", ""},
      {7, "Importe", ""},
      {7, "Importe", "A.Id_Lote_Tipo = 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " '" + c.filter + "'");
    std::filesystem::remove("Ventanas.cfg");
    const std::string filter = c.filter;
    const std::string where = filter.empty() ? "" : " WHERE " + filter;
    const Rows up = lotsInOrder(where, std::string("A.") + c.column + ", A.Lote");
    const Rows down = lotsInOrder(where, std::string("A.") + c.column + " DESC, A.Lote DESC");
    ASSERT_GT(up.size(), 15u);
    callWith(data::SelectRecord, [filter] { Cbtes_Lotes3_ElegirConFiltro(filter); });
    user_.waitWindow("Elegir un Lote de Comprobantes");
    const std::size_t beeps = user_.sounds().size();
    user_.header(c.heading);
    user_.row(1);
    EXPECT_EQ(everyRow(up.size()), up);
    user_.header(c.heading);
    user_.row(1);
    EXPECT_EQ(everyRow(down.size()), down);
    EXPECT_EQ(user_.sounds().size(), beeps);
    // On the last page, the row chosen is the one shown there.
    const Rows last = column(1);
    ASSERT_FALSE(last.empty());
    user_.row(1);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("CBTL3:LOTE"), last.front());
    EXPECT_EQ(last.back(), down.back());
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
