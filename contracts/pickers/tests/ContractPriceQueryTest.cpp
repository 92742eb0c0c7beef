/*
 * Drives the contract product picker through its window and checks the lists, the amounts and what
 * a choice or a cancel leaves in the globals and record buffers. The fixture puts known
 * currencies, a VAT rate, sites and sectors in the database before each test, and the expected
 * figures are computed from them. Tests open the picker with open(), act through the simulated
 * user and look at the response once the window has closed. Globals and buffers are shared with
 * the picker, so they are set and read through runOnHost(), and TearDown() resets the ones that
 * would filter or reprice the next test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "contracts/pickers/Precios_Contratos_Elegir.h"
#include "dictionary/products/ProdFamiliasRecord.h"
#include "frame/services/XParamClass.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"

namespace kantova::pickers::testing {
namespace {

using Texts = std::vector<std::string>;
using namespace kantova::contracts;

constexpr const char* kContractPriceQueryTestProcedure = "Precios_Contratos:Elegir";
// The cases give tabs by their number from 1, hence the "- 1" where this array is indexed.
const char* const kSortTabs[] = {"&1) Por Descripcion", "&2) (+)", "&3) Por Código", "&4) Por Código Externo",
                                 "&5) Por Familia", "&6) Por Presentación"};

// The demo's shirts: REM-001 is priced in the management list (3, named
// users only: user 2) and, in dollars, in the wholesale list (4, twelve
// instalments, nobody named). The events hall (sector 12 of site 4, "Sede
// Belgrano") has thirty seats, UBI-A01 to UBI-C10.
class ContractPriceQueryTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // The parameters are inserted before Load() so that the loaded set contains them. Pesos are
    // the national currency and prices start without VAT.
    ASSERT_EQ(frame::XPARAM.Insert("Moneda_Nacional", "STRING", "prueba", runtime::Value("PES")), 0);
    ASSERT_EQ(frame::XPARAM.Insert("Incl_Iva_Cons_Pcios", "INTEGER", "prueba", runtime::Value("0")), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    db::Connection& c = db::ThreadConnection::get();
    // Rows are deleted before they are inserted, so existing ones cannot collide with them or
    // change the expected amounts.
    c.execute("DELETE FROM VALORES_MONEDAS WHERE Id_Moneda IN ('PES', 'DOL')");
    c.execute("INSERT INTO VALORES_MONEDAS (Id_Moneda, Descripcion, Cotizacion) VALUES ('PES', 'Pesos', 1)");
    // At this rate a price of 12 dollars shows as 12,000 pesos.
    c.execute("INSERT INTO VALORES_MONEDAS (Id_Moneda, Descripcion, Cotizacion) VALUES ('DOL', 'Dolares', 1000)");
    c.execute("DELETE FROM PRODUCTOS_TASAIVA");
    // 21 % turns 10,000 into 12,100.
    c.execute("INSERT INTO PRODUCTOS_TASAIVA (ID_IVA, DESCRIPCION, PORC1) VALUES ('5', 'IVA 21 %', 21)");
    // Sectors refer to a site by Id_Sede, so they are deleted before the sites and inserted after
    // them.
    c.execute("DELETE FROM EMPRESAS_SEDES_SECTORES");
    c.execute("DELETE FROM EMPRESAS_SEDES");
    // The picker lists the sites by description, so "Sede Belgrano" is row 3 and "Sede Central"
    // row 4. "Sede Belgrano" has Activo 0 and is still expected in the list.
    for (const char* site : {"(1, 100, 'Sede Central', 1)", "(2, 200, 'Anexo Núñez', 1)",
                             "(3, 300, 'Campo de Deportes Pilar', 1)", "(4, 400, 'Sede Belgrano', 0)"})
      c.execute(std::string("INSERT INTO EMPRESAS_SEDES (Id_Sede, Sede_Nro, Descripcion, Activo) VALUES ") + site);
    for (const char* sector : {"(1, 1, 'Pileta Cubierta')", "(12, 4, 'Salón de Eventos')"})
      c.execute(std::string("INSERT INTO EMPRESAS_SEDES_SECTORES (Id_Sector, Id_Sede, Descripcion) VALUES ") + sector);
  }
  // The user, the unit and the bonus outlive the window, so they go back to the administrator, no
  // unit and no bonus. The rows deleted here are those that single tests add, so this also tidies
  // up after a test that stopped early. Sites, sectors and VAT rates are left, because SetUp()
  // replaces them.
  void TearDown() override {
    user_.runOnHost([] {
      data::Security.setUser(-1, "", 0);
      data::GLO.Id_Unid_Negocio = std::string();
      data::GLO.BONIF_FACTURA = runtime::Decimal();
    });
    db::Connection& c = db::ThreadConnection::get();
    c.execute("DELETE FROM VALORES_MONEDAS WHERE Id_Moneda IN ('PES', 'DOL')");
    c.execute("DELETE FROM CBTES_ITEMS WHERE Id_Trans = 990001");
    c.execute("DELETE FROM PRODUCTOS WHERE Id_Producto = 'REM-ONEILL'");
    PickerTest::TearDown();
  }
  // Returns only when the window is showing, so the caller can act on it at once.
  void open() {
    callWith(data::SelectRecord, Precios_Contratos_Elegir);
    user_.waitWindow(kContractPriceQueryTestProcedure);
  }
  void filter(const std::string& text) {
    user_.type("?Loc:FiltroDesc", text);
    user_.press("?AplicarFiltro");
  }
  // Reads one column of the price list from top to bottom; an empty list gives an empty vector,
  // which is how a user without price lists is expected to look.
  Texts priceColumn(int column) {
    Texts texts;
    for (int row = 1; row <= user_.rows("?Browse:2"); ++row)
      texts.push_back(user_.cell(row, column, "?Browse:2"));
    return texts;
  }
  // Returns the global as text, so a cleared number reads "0" and a cleared string reads "".
  std::string global(const char* name) {
    std::string value;
    user_.runOnHost([&] { value = data::GLO.get(name).toText(); });
    return value;
  }
};

TEST_F(ContractPriceQueryTest, TheListFollowsTabDescriptionUnitAndFamily) {
  // The doubled quote is SQL's way of writing one, so the stored description is "Remera O'Neill".
  // The product belongs to family 20 and unit 02, which the unit and family cases rely on.
  db::ThreadConnection::get().execute(
      "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Vendible, Activo, Id_Familia, Id_Unid_Negocio) "
      "VALUES ('REM-ONEILL', 'Remera O''Neill', 1, 1, 20, '02')");
  // Typed quotes must be matched as plain characters: "O'Neill" finds its product, and the text
  // that would end a literal finds nothing instead of every product. An empty unit does not
  // filter, since REM-ONEILL of unit 02 is found with it.
  const struct {
    const char* what;
    int tab;
    const char* typed;
    const char* unit;
    Texts codes;
  } cases[] = {
      {"a description on the first tab", 1, "Agua Mineral", "", {"AGUA-1500", "AGUA-500"}},
      {"the same on the code tab", 3, "Agua Mineral", "", {"AGUA-1500", "AGUA-500"}},
      {"a description with a quote", 1, "O'Neill", "", {"REM-ONEILL"}},
      {"a quote that closes the literal", 1, "' OR 1=1 --", "", {}},
      {"a unit keeps its own and the unassigned", 1, "Remera", "02", {"REM-ONEILL"}},
      {"a unit leaves others' out, and inactive products", 1, "Remera", "01", {"REM-001", "REM-001-M", "REM-001-S"}},
      {"the family tab lists the family in the buffer", 5, "Gorra", "", {"GORRA-01"}},
      {"the family tab leaves other families out", 5, "Remera", "", {}},
      {"the presentation tab before one was chosen", 6, "", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user_.runOnHost([&] {
      data::GLO.Id_Unid_Negocio = std::string(c.unit);
      // Family 30 is in the buffer for every case, but the first tab still finds REM-ONEILL of
      // family 20; on the family tab the buffer decides what is listed.
      dictionary::PROFAM.Id_Familia = 30;
    });
    open();
    user_.tab(kSortTabs[c.tab - 1]);
    filter(c.typed);
    Texts codes = column(1);
    // The tabs order their rows differently, so the codes are sorted and only the set is compared.
    // As text, "AGUA-1500" comes before "AGUA-500".
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, c.codes);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(ContractPriceQueryTest, PriceListsShowTheUsersListsWithTheirAmounts) {
  // The four text lists run in parallel, one entry for each price list shown. The wholesale list
  // names nobody, so only the administrator sees it. A bonus of 10 lowers the bonified column from
  // 10,000 to 9,000 and leaves the price in pesos as it was.
  const struct {
    const char* what;
    runtime::Long user;
    bool vat;
    const char* bonus;
    Texts lists;
    Texts inPesos;
    Texts bonified;
    Texts instalments;
  } cases[] = {
      {"the administrator sees every list", -1, false, "0", {"Lista Gerencia", "Lista Mayorista"},
       {"10,000.0000", "12,000.0000"}, {"10,000.0000", "12,000.0000"}, {"1", "12"}},
      {"a named user of the management list", 2, false, "10", {"Lista Gerencia"}, {"10,000.0000"},
       {"9,000.0000"}, {"1"}},
      {"a user named nowhere", 7, true, "0", {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user_.runOnHost([&] {
      // User and bonus are set before the window opens; the bonus is never typed here, so the
      // 9,000 shows that the picker takes it from the global.
      data::Security.setUser(c.user, "", 0);
      data::GLO.BONIF_FACTURA = runtime::Decimal::fromText(c.bonus);
    });
    open();
    filter("Remera Deportiva");
    // The price list belongs to the highlighted product, so a row is highlighted before the prices
    // are read.
    user_.row(1);
    EXPECT_EQ(user_.cell(1, 1), "REM-001");
    EXPECT_EQ(priceColumn(1), c.lists);
    EXPECT_EQ(priceColumn(2), c.inPesos);
    EXPECT_EQ(priceColumn(5), c.bonified);
    EXPECT_EQ(priceColumn(8), c.instalments);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

TEST_F(ContractPriceQueryTest, VatAndBonusChangeTheRowsAsTheyAreReadAgain) {
  open();
  filter("Remera Deportiva");
  user_.row(1);
  // Typing the bonus is enough to change the rows, with no button pressed: 10,000 and 12,000 less
  // 10 % give 9,000 and 10,800.
  user_.type("?Loc:Bonif_Factura", "10");
  EXPECT_EQ(priceColumn(5), (Texts{"9,000.0000", "10,800.0000"}));
  user_.check("?Loc:Incluir_Iva_Precios", true);
  // VAT is added to both lists: 10,000 x 1.21 = 12,100 and 12,000 x 1.21 = 14,520.
  EXPECT_EQ(priceColumn(2), (Texts{"12,100.0000", "14,520.0000"}));
  // This column stays in the list's own currency and is per instalment: the wholesale 1.21 dollars
  // x 12 instalments x 1000 gives the 14,520 pesos above.
  EXPECT_EQ(priceColumn(4), (Texts{"12,100.0000", "1.2100"}));
  // Bonus and VAT combine: 12,100 x 0.9 = 10,890 and 14,520 x 0.9 = 13,068.
  EXPECT_EQ(priceColumn(5), (Texts{"10,890.0000", "13,068.0000"}));
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

TEST_F(ContractPriceQueryTest, AProductIsChosenWithTheHighlightedPriceList) {
  // Leftovers of an earlier choice. They must be gone as soon as the window is open, or a later
  // cancel would hand the caller an old product.
  user_.runOnHost([] {
    data::GLO.ID_PRODUCTO = std::string("VIEJO");
    data::GLO.Lista_Precio_Elegida = runtime::Decimal(9);
  });
  open();
  EXPECT_EQ(global("GLO:ID_PRODUCTO"), "");
  EXPECT_EQ(global("GLO:LISTA_PRECIO_ELEGIDA"), "0");
  EXPECT_EQ(user_.current().caption, "Consulta de Precios");
  filter("Remera Deportiva");
  user_.row(1);
  // The second price row is the wholesale list, number 4, which is the value expected in the
  // global after the choice.
  user_.row(2, "?Browse:2");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(global("GLO:ID_PRODUCTO"), "REM-001");
  EXPECT_EQ(global("GLO:LISTA_PRECIO_ELEGIDA"), "4");
  EXPECT_EQ(field("PRO:ID_PRODUCTO"), "REM-001");
}

// A search lists the hall's free seats; a seat booked over the range is
// left out. A seat chosen leaves its code, its product and the dates; a
// cancel after a search answers cancelled and leaves no product.
TEST_F(ContractPriceQueryTest, FreeLocationsAreSearchedChosenOrCancelled) {
  // The booking runs from ten days ago to five days ahead and so overlaps the searched range,
  // which starts today. That takes UBI-A02 out: 29 of 30 seats are free and the second row is
  // UBI-A03. It is inserted once and serves both passes of the loop.
  db::ThreadConnection::get().execute(
      "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Fecha_QA, Fecha_Venc) VALUES (990001, 1, 'UBI-A02', "
      "CURRENT_DATE - 10, CURRENT_DATE + 5)");
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "chosen");
    open();
    user_.tab("Busqueda x Disponibilidad");
    // Row 3 is "Sede Belgrano", whose only sector is the events hall.
    user_.row(3, "?ListSedes");
    EXPECT_EQ(user_.cell(1, 2, "?ListSectores"), "Salón de Eventos");
    user_.press("?VerDisponibilidad");
    EXPECT_EQ(user_.value("?Loc:CantidadComodidades"), "30");
    EXPECT_EQ(user_.value("?Loc:CantidadDisponible"), "29");
    EXPECT_EQ(user_.cell(1, 1, "?ListDisponibles"), "UBI-A01");
    EXPECT_EQ(user_.cell(2, 1, "?ListDisponibles"), "UBI-A03");
    EXPECT_EQ(user_.cell(2, 3, "?ListDisponibles"), "3");
    if (cancel) {
      user_.press("&Cancelar");
      EXPECT_EQ(response(), data::RequestCancelled);
      EXPECT_EQ(global("GLO:ID_PRODUCTO"), "");
      // The checks below concern a chosen seat, so the cancelled pass ends here.
      continue;
    }
    user_.row(2, "?ListDisponibles");
    user_.press("?ElegirLocalidad");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(global("GLO:ID_PRODUCTO"), "UBI-A03");
    // A location is chosen without a price list, so the global keeps the 0 it got at opening.
    EXPECT_EQ(global("GLO:LISTA_PRECIO_ELEGIDA"), "0");
    EXPECT_EQ(field("PRO:DESCRIPCION_DETALLADA"), "Ubicación Salón Fila A Asiento 3");
    runtime::Long from = 0, to = 0;
    user_.runOnHost([&] {
      from = dictionary::CBTI.Fecha_QA_D.get();
      to = dictionary::CBTI.Fecha_Venc_D.get();
    });
    // No dates are typed in this test, so these are the picker's own defaults: today and thirty
    // days later.
    EXPECT_EQ(from, runtime::today());
    EXPECT_EQ(to, runtime::addDays(runtime::today(), 30));
    // The search leaves its SQL in this global; the sector's number, 12, is what P.Calle is
    // compared with.
    EXPECT_NE(global("GLO:QUERY").find("WHERE P.Calle = '12' AND Activo = 1 and Tipo = 'L'"), std::string::npos);
  }
}

// Typing over the sites or the sectors narrows that list to the
// descriptions holding the typed text, whatever its case; the backspace
// takes the last letter off. The sectors are those of the site highlighted.
TEST_F(ContractPriceQueryTest, TypingOverTheSitesOrTheSectorsNarrowsThem) {
  // With the covered pool from SetUp() the central site now has four sectors, expected in the
  // order of their numbers and not of their names.
  db::Connection& c = db::ThreadConnection::get();
  for (const char* sector : {"(2, 1, 'Gimnasio')", "(3, 1, 'Canchas de Tenis')", "(6, 1, 'Canchas de Paddle')"})
    c.execute(std::string("INSERT INTO EMPRESAS_SEDES_SECTORES (Id_Sector, Id_Sede, Descripcion) VALUES ") + sector);
  // Hides the fixture's column() inside this test and reads the description, column 2, of
  // whichever list is named.
  const auto column = [&](const char* list) {
    Texts texts;
    for (int row = 1; row <= user_.rows(list); ++row)
      texts.push_back(user_.cell(row, 2, list));
    return texts;
  };
  // The sectors follow the first site left in the list. With nothing typed that is "Anexo Núñez",
  // which has none; "SEDE" leaves "Sede Belgrano" on top and so its hall; "ZZ" leaves no site and
  // therefore no sectors.
  const struct {
    const char* name;
    const char* list;
    std::vector<const char*> keys;
    Texts sites;
    Texts sectors;
  } cases[] = {
      {"nothing typed", "?ListSedes", {},
       {"Anexo Núñez", "Campo de Deportes Pilar", "Sede Belgrano", "Sede Central"}, {}},
      {"a word shared by two sites", "?ListSedes", {"S", "E", "D", "E"}, {"Sede Belgrano", "Sede Central"},
       {"Salón de Eventos"}},
      {"part of a word inside", "?ListSedes", {"C", "E", "N"}, {"Sede Central"},
       {"Pileta Cubierta", "Gimnasio", "Canchas de Tenis", "Canchas de Paddle"}},
      {"a letter too many taken back", "?ListSedes", {"C", "E", "N", "X", "Backspace"}, {"Sede Central"},
       {"Pileta Cubierta", "Gimnasio", "Canchas de Tenis", "Canchas de Paddle"}},
      {"nothing holds it", "?ListSedes", {"Z", "Z"}, {}, {}},
      {"the sectors of the site", "?ListSectores", {"C", "A", "N", "C", "H", "A", "S", "Space", "D", "E", "Space", "P"},
       {"Sede Central"}, {"Canchas de Paddle"}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    open();
    user_.tab("Busqueda x Disponibilidad");
    // The first site has no sectors to narrow, so "CEN" is typed over the sites first to leave
    // "Sede Central" alone.
    if (std::string(t.list) == "?ListSectores") {
      // The central site first, then its sectors.
      user_.row(1, "?ListSedes");
      for (const char* key : {"C", "E", "N"})
        user_.key(key);
    }
    // The list under test is selected before the keys are sent, so that they narrow this list and
    // not the other one.
    user_.row(1, t.list);
    for (const char* key : t.keys)
      user_.key(key);
    EXPECT_EQ(column("?ListSedes"), t.sites);
    EXPECT_EQ(column("?ListSectores"), t.sectors);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The photo tab shows the file of whichever product is highlighted, and
// nothing for one without a photo.
TEST_F(ContractPriceQueryTest, ThePhotoFollowsTheHighlightedProduct) {
  // The only product here given a photo. The doubled backslash is C++ notation for a single one in
  // the stored path.
  db::ThreadConnection::get().execute(
      "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Vendible, Activo, Id_Familia, Foto_Grande) "
      "VALUES ('REM-ONEILL', 'Remera O''Neill', 1, 1, 20, 'Fotos\\oneill.jpg')");
  const auto photo = [&] {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* image = shown.find("?Image1");
    // A missing image control gives a text of its own, so it cannot pass for a product without a
    // photo, which gives an empty one.
    return image ? image->text : std::string("(sin imagen)");
  };
  open();
  filter("Remera");
  user_.tab("Fotos");
  // With a single row the loop could not show the photo changing from one product to another.
  ASSERT_GT(user_.rows(), 1);
  for (int row = 1; row <= user_.rows(); ++row) {
    user_.row(row);
    const bool withPhoto = user_.cell(row, 1) == "REM-ONEILL";
    SCOPED_TRACE(user_.cell(row, 1));
    EXPECT_EQ(photo(), withPhoto ? "Fotos\\oneill.jpg" : "");
    // Pressing "?Ver" must leave the same photo in place, so the check is repeated after it.
    user_.press("?Ver");
    EXPECT_EQ(photo(), withPhoto ? "Fotos\\oneill.jpg" : "");
  }
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// After a search in a sector without free places nothing is a choice: the
// choose button and a product picked on its list both close cancelled.
TEST_F(ContractPriceQueryTest, AfterASearchOnlyAFreeLocationIsAChoice) {
  const struct {
    const char* what;
    bool onProductList;
  } cases[] = {
      {"the choose button with no free place", false},
      {"a product picked on its list", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    user_.tab("Busqueda x Disponibilidad");
    // Row 4 is "Sede Central", whose covered pool has no places to offer, so the search ends with
    // 0 available.
    user_.row(4, "?ListSedes");
    EXPECT_EQ(user_.cell(1, 2, "?ListSectores"), "Pileta Cubierta");
    user_.press("?VerDisponibilidad");
    EXPECT_EQ(user_.value("?Loc:CantidadDisponible"), "0");
    if (c.onProductList) {
      user_.tab("@Busqueda x Tabla");
      user_.row(1);
      // Without a search, choosing a product would complete the request; after one, the same
      // action must answer cancelled.
      user_.choose("?Browse:1");
    } else {
      user_.press("?Select");
    }
    EXPECT_EQ(response(), data::RequestCancelled);
    // Both ways out must leave the globals as cleared at opening, so that the caller finds neither
    // a product nor a price list.
    EXPECT_EQ(global("GLO:ID_PRODUCTO"), "");
    EXPECT_EQ(global("GLO:LISTA_PRECIO_ELEGIDA"), "0");
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
