#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/vouchers/CbtesLotesRecord.h"
#include "dictionary/vouchers/CbtesLotesTiposRecord.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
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

}  // namespace
}  // namespace kantova::pickers::testing
