#include <string>
#include <vector>

#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "products/ProductPicker.h"
#include "products/Productos_Elegir.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "products/tests/ProductFixture.h"

namespace kantova::products::testing {
namespace {

using dictionary::PROFAM;
using dictionary::PROLP;

constexpr const char* kFilterLine = "filtro en productos: ";
constexpr const char* kUnitPart = " Or A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')";

// The condition each tab's state builds: as the trace shows it (the suite's
// text), the values bound to the list's statement, and products that must
// and must not be listed on the first page. The demo shop: REM-001 and its sizes (L is not
// active) in unit 01, SHORT-01 in unit '', GORRA-01 with no unit, BOLSO-01
// in unit 02, TOALLON not saleable; list 3 holds REM-001, REM-001-L,
// SHORT-01 and BOLSO-01; QUOTE-01 is "Vino D'Angelo Malbec".
TEST_F(ProductTest, TheConditionFollowsTabListBoxTextAndUnit) {
  const struct {
    int tab;
    const char* family;  // chosen with "Elegir Familia"
    int list;
    bool saleable;
    const char* text;
    const char* unit;
    std::string condition;
    std::vector<std::string> bound;
    Rows in;
    Rows out;
  } cases[] = {
      {1, "", 0, false, "", "", "+ A.Activo = 1", {}, {"AGUA-500", "CAFE-01"}, {}},
      {1, "", 0, true, "", "", "+ A.Activo = 1 And A.Vendible = 1", {}, {"AGUA-500"}, {"CAFE-01", "CLORO-20"}},
      {2, "", 0, false, "remera", "", "+ A.Activo = 1 AND A.Descripcion_Detallada LIKE('%remera%')", {"'%remera%'"},
       {"REM-001", "REM-001-S", "REM-001-M"}, {"REM-001-L", "SHORT-01"}},
      {1, "", 0, false, "D'Angelo", "",
       "+ A.Activo = 1 AND A.Descripcion_Detallada LIKE('%D''Angelo%')", {"'%D''Angelo%'"}, {"QUOTE-01"}, {"REM-001"}},
      {4, "", 0, true, "", "01", std::string("+ A.Activo = 1 And A.Vendible = 1 And (A.Id_Unid_Negocio = '01'") + kUnitPart,
       {"'01'"}, {"AGUA-500", "ANTIPARRA", "COLONIA-EN"}, {"BOLSO-01", "CAFE-01"}},
      {1, "", 0, false, "", "0'1", std::string("+ A.Activo = 1 And (A.Id_Unid_Negocio = '0''1'") + kUnitPart, {"'0''1'"},
       {"ANTIPARRA", "CAFE-01"}, {"AGUA-500", "BOLSO-01"}},
      {3, "Gimnasio", 0, false, "", "", "A.Activo = 1 And A.Id_Familia = 20", {}, {"REM-001", "TOALLON"},
       {"AGUA-500", "REM-001-L"}},
      {7, "", 3, false, "", "",
       "EXISTS (SELECT 1 FROM Prod_Listas_Precios_Items PROLPI  WHERE PROLPI.Id_Lista_Precio = 3 AND "
       "PROLPI.Id_Producto = A.Id_Producto)",
       {}, {"REM-001", "REM-001-L", "SHORT-01", "BOLSO-01"}, {"GORRA-01"}},
      {7, "", 3, true, "talle", "",
       "EXISTS (SELECT 1 FROM Prod_Listas_Precios_Items PROLPI  WHERE PROLPI.Id_Lista_Precio = 3 AND "
       "PROLPI.Id_Producto = A.Id_Producto) And A.Vendible = 1 AND A.Descripcion_Detallada LIKE('%talle%')",
       {"'%talle%'"}, {"REM-001-L"}, {"REM-001", "SHORT-01"}},
      {7, "", 0, false, "", "", "+ A.Activo = 1", {}, {"AGUA-500", "CAFE-01"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    data::GLO.Id_Unid_Negocio = std::string(c.unit);
    open(Productos_Elegir, [&c] { PROLP.Id_Lista_Precio = static_cast<runtime::Short>(c.list); });
    user_.tab(c.tab);
    if (*c.family) {
      user_.press("?PROD_FAMILIAS:ELEGIR");
      chooseIn("Prod_Familias:Elegir", 2, c.family);
      user_.waitWindow("Elegir un Producto");
    }
    user_.check("?LOC:MOSTRARSOLOVENDIBLES", c.saleable);
    user_.type("?LOC:FILTRODESC", c.text);
    clearStatements();
    user_.press("?APLYFILTER");
    const Rows codes = column(1);
    for (const std::string& code : c.in)
      EXPECT_TRUE(listed(codes, code)) << code;
    for (const std::string& code : c.out)
      EXPECT_FALSE(listed(codes, code)) << code;
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    const std::vector<std::string> lines = traced(kFilterLine);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), kFilterLine + c.condition);
    // The list's statement carries the typed text and the unit as values,
    // never inside its text.
    const std::vector<std::string> reads = statements("FROM PRODUCTOS");
    ASSERT_FALSE(reads.empty());
    const std::string& read = reads.back();
    const std::string sql = read.substr(0, read.find('|'));
    if (*c.text) {
      EXPECT_EQ(sql.find(c.text), std::string::npos) << sql;
    }
    for (const std::string& value : c.bound)
      EXPECT_NE(read.find(value), std::string::npos) << read;
  }
}

// Tab 3 lists the family its entry shows, whatever rows the list read last
// into the joined family buffer: after a family is chosen, after another one
// is (with a description text that leaves no row of it), and after the
// family picker is closed without a choice, when the family it leaves is the
// one listed.
TEST_F(ProductTest, TheFamilyTabListsTheFamilyItsEntryShows) {
  const struct {
    const char* text;    // "Filtro Descripción:"
    const char* family;  // chosen in the family picker; empty: cancelled
  } steps[] = {
      {"Remera", "Gimnasio"}, {"Remera", "Natatorio"}, {"Remera", ""},
      {"", "Natatorio"},      {"", "Gimnasio"},        {"", ""},
  };
  db::Connection& connection = db::ThreadConnection::get();
  open(Productos_Elegir);
  user_.tab(3);
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.text) + " / " + (*step.family ? step.family : "(cancelado)"));
    user_.type("?LOC:FILTRODESC", step.text);
    user_.press("?APLYFILTER");
    user_.press("?PROD_FAMILIAS:ELEGIR");
    std::string shown = step.family;
    if (*step.family) {
      chooseIn("Prod_Familias:Elegir", 2, step.family);
    } else {
      user_.waitWindow("Prod_Familias:Elegir");
      const int highlighted = user_.current().find("?Browse:1")->choice;
      ASSERT_GT(highlighted, 0);
      shown = user_.cell(highlighted, 2);
      user_.press("&Cancelar");
    }
    user_.waitWindow("Elegir un Producto");
    EXPECT_EQ(user_.value("?PROFAM:DESCRIPCION"), shown);
    const std::string family =
        connection.queryValue("SELECT Id_Familia FROM PROD_FAMILIAS WHERE Descripcion = ?", {db::SqlValue::text(shown)})
            .value_or("?");
    ASSERT_NE(family, "?") << shown;
    const std::string typed = *step.text ? std::string(" AND A.Descripcion_Detallada LIKE('%") + step.text + "%')" : "";
    EXPECT_EQ(traced(kFilterLine).back(), kFilterLine + ("A.Activo = 1 And A.Id_Familia = " + family + typed));
    const long long stored = std::stoll(
        connection
            .queryValue("SELECT COUNT(*) FROM PRODUCTOS WHERE Activo = 1 AND Id_Familia = ? AND "
                        "Descripcion_Detallada LIKE ?",
                        {db::SqlValue::integer(std::stoll(family)), db::SqlValue::text("%" + std::string(step.text) + "%")})
            .value_or("-1"));
    const Rows families = column(12);
    EXPECT_EQ(families.empty(), stored == 0);
    for (const std::string& listed : families)
      EXPECT_EQ(listed, family);
  }
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The moments the condition is built: opening, a tab change, the filter
// buttons; a ticked box alone, or a chosen supplier, does not build it.
TEST_F(ProductTest, TheConditionIsBuiltOnlyAtItsMoments) {
  open(Productos_Elegir);
  EXPECT_EQ(traced(kFilterLine).size(), 1u);
  user_.check("?LOC:MOSTRARSOLOVENDIBLES", true);
  EXPECT_EQ(traced(kFilterLine).size(), 1u);
  EXPECT_TRUE(listed(column(1), "CAFE-01"));
  user_.tab(2);
  EXPECT_EQ(traced(kFilterLine).size(), 2u);
  EXPECT_FALSE(listed(column(1), "CAFE-01"));
  user_.check("?LOC:MOSTRARSOLOVENDIBLES", false);
  user_.press("?CLEARFILTER");
  EXPECT_EQ(traced(kFilterLine).size(), 3u);
  EXPECT_EQ(traced(kFilterLine).back(), std::string(kFilterLine) + "+ A.Activo = 1");
  user_.press("?APLICARFILTRO");
  EXPECT_EQ(traced(kFilterLine).size(), 4u);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// Tab 7 lists in the first tab's order without a sort of its own.
TEST_F(ProductTest, ThePriceListTabListsInDescriptionOrder) {
  open(Productos_Elegir, [] { PROLP.Id_Lista_Precio = 3; });
  user_.tab(7);
  EXPECT_EQ(column(2), (Rows{"Bolso Deportivo del Club", "Remera Deportiva Algodón", "Remera Deportiva Algodón Talle L",
                             "Short de Natación"}));
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// Each twin chooses into its own buffer: the caller's PRODUCTOS row stays,
// while the family buffer follows the chosen row.
TEST_F(ProductTest, EachTwinLeavesTheCallersProductButFillsTheFamily) {
  const struct {
    void (*picker)();
    const char* prefix;
    const char* header;
  } cases[] = {{Productos2_Elegir, "PRO2", "Físico"},
               {Productos3_Elegir, "PROD3", "Físico"},
               {Productos4_Elegir, "PRO4", "Físico"},
               {Productos_Elegir, "PRO", "Disponible"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    open(c.picker, [] {
      dictionary::PRO.Id_Producto = std::string("CALLER");
      PROFAM.Id_Familia = 0;
    });
    user_.type("?LOC:FILTRODESC", "Agua Mineral 500");
    user_.press("?APLYFILTER");
    ASSERT_EQ(column(1), Rows{"AGUA-500"});
    const std::vector<std::string> headers = user_.current().find("?Browse:1")->headers;
    EXPECT_TRUE(listed(headers, c.header));
    user_.row(1);
    user_.press("&Elegir");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field(std::string(c.prefix) + ":Id_Producto"), "AGUA-500");
    EXPECT_EQ(field("PROFAM:Id_Familia"), "1");
    EXPECT_EQ(field("PRO:Id_Producto"), std::string(c.prefix) == "PRO" ? "AGUA-500" : "CALLER");
  }
}

// The boxes and the tab are kept per user, each twin under its own name.
TEST_F(ProductTest, BoxesAndTabAreRememberedPerTwin) {
  open(Productos_Elegir);
  user_.tab(4);
  user_.check("?LOC:CALCULARSTOCK", true);
  user_.check("?LOC:MOSTRARSOLOVENDIBLES", true);
  user_.press("&Cancelar");
  response();
  open(Productos2_Elegir);
  EXPECT_EQ(user_.value("?LOC:CALCULARSTOCK"), "0");
  EXPECT_EQ(user_.value("?LOC:MOSTRARSOLOVENDIBLES"), "0");
  user_.check("?LOC:MOSTRARSOLOVENDIBLES", true);
  user_.press("&Cancelar");
  response();
  open(Productos_Elegir);
  EXPECT_EQ(user_.value("?LOC:CALCULARSTOCK"), "1");
  EXPECT_EQ(user_.value("?LOC:MOSTRARSOLOVENDIBLES"), "1");
  EXPECT_EQ(user_.current().find("?CurrentTab")->choice, 4);
  // Built at opening with the remembered box: unsaleable products stay out.
  EXPECT_EQ(traced(kFilterLine).back(), std::string(kFilterLine) + "+ A.Activo = 1 And A.Vendible = 1");
  user_.press("&Cancelar");
  response();
  open(Productos2_Elegir);
  EXPECT_EQ(user_.value("?LOC:CALCULARSTOCK"), "0");
  EXPECT_EQ(user_.value("?LOC:MOSTRARSOLOVENDIBLES"), "1");
  user_.press("&Cancelar");
  response();
}

// The stock figures of REM-001-S on 1 March 2026: 27.5 in depot 001/01 with
// 3 on order, 15 in depot 002 with 1 on order, 50 on a purchase order.
// SANDW-01 does not manage stock.
TEST_F(ProductTest, StockFiguresFollowTheProductTheBranchAndTheTwin) {
  const struct {
    void (*picker)();
    const char* product;
    int branch;
    bool depotFunctions;
    bool plainFunctions;
    Rows figures;  // "Disponible"/"Físico", "Pedido", "Ord.Compra" as shown
  } cases[] = {
      {Productos_Elegir, "Remera Deportiva Algodón Talle S", 0, false, true, {"42.50", "4.00", "50.00"}},
      {Productos_Elegir, "Remera Deportiva Algodón Talle S", 1, true, false, {"24.50", "3.00", "50.00"}},
      {Productos3_Elegir, "Remera Deportiva Algodón Talle S", 1, false, true, {"42.50", "4.00", "50.00"}},
      {Productos_Elegir, "Sándwich de Miga", 1, false, false, {"0.00", "0.00", "0.00"}},
      {Productos2_Elegir, "Sándwich de Miga", 0, false, false, {"0.00", "0.00", "0.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.product) + " " + std::to_string(c.branch));
    data::GLO.Id_Sucursal = static_cast<runtime::Short>(c.branch);
    open(c.picker);
    user_.check("?LOC:CALCULARSTOCK", true);
    user_.type("?LOC:FILTRODESC", c.product);
    clearStatements();
    user_.press("?APLYFILTER");
    ASSERT_EQ(user_.rows(), 1);
    EXPECT_EQ((Rows{user_.cell(1, 4), user_.cell(1, 5), user_.cell(1, 6)}), c.figures);
    user_.press("&Cancelar");
    response();
    EXPECT_EQ(!statements("Id_Deposito_Fisico = ?").empty(), c.depotFunctions);
    EXPECT_EQ(!statements("Tipo = 'S' AND Fecha <= ?").empty(), c.plainFunctions);
    EXPECT_EQ(!statements("Tipo = 'O'").empty(), c.depotFunctions || c.plainFunctions);
    if (c.depotFunctions || c.plainFunctions) {
      EXPECT_EQ(traced("DEspues de calcular stock").back(),
                std::string("DEspues de calcular stock, PRO:Id_Producto: REM-001-S   stock$: ") +
                    (c.depotFunctions ? "27.5" : "42.5") + "   reser$: 0");
    }
  }
}

// A figure whose query fails shows 0 and the trace says which and why; the
// other figures still show. On the last day the runtime knows, the purchase
// orders' period ends beyond any date the engine can hold.
TEST_F(ProductTest, AFailedStockFigureIsZeroAndTraced) {
  runtime::setFixedClock(runtime::dateFromYmd(9999, 12, 31), 0);
  open(Productos_Elegir);
  user_.check("?LOC:CALCULARSTOCK", true);
  user_.type("?LOC:FILTRODESC", "Remera Deportiva Algodón Talle S");
  user_.press("?APLYFILTER");
  ASSERT_EQ(user_.rows(), 1);
  EXPECT_EQ((Rows{user_.cell(1, 4), user_.cell(1, 5), user_.cell(1, 6)}), (Rows{"42.50", "4.00", "0.00"}));
  user_.press("&Cancelar");
  response();
  const std::vector<std::string> failed = traced("No se pudo calcular ");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed.front().rfind("No se pudo calcular la orden de compra del producto REM-001-S: ", 0), 0u)
      << failed.front();
  EXPECT_GT(failed.front().size(), std::string("No se pudo calcular la orden de compra del producto REM-001-S: ").size());
}

TEST_F(ProductTest, WithoutCalcularStockNoStockIsRead) {
  open(Productos_Elegir);
  user_.type("?LOC:FILTRODESC", "Talle S");
  clearStatements();
  user_.press("?APLYFILTER");
  ASSERT_EQ(user_.rows(), 1);
  EXPECT_EQ(user_.cell(1, 4), "0.00");
  user_.press("&Cancelar");
  response();
  EXPECT_TRUE(statements("PRODUCTOS_STOCK_MOV").empty());
  EXPECT_TRUE(traced("DEspues de calcular stock").empty());
}

// The main picker shows each row's account by its alias (4101 is
// "4.1.01.01" in the 2026 chart); a product without
// alias shows none, and the chosen row's account is left in the buffer.
TEST_F(ProductTest, AccountsFollowTheAliasAndTheChosenRow) {
  open(Productos_Elegir);
  user_.type("?LOC:FILTRODESC", "Toall");
  user_.press("?APLYFILTER");
  EXPECT_EQ(user_.cell(1, 15), "");
  user_.type("?LOC:FILTRODESC", "Agua Mineral 500");
  user_.press("?APLYFILTER");
  EXPECT_EQ(user_.cell(1, 15), "4.1.01.01");
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CTACONT:NRO_CTA_CONTABLE"), "4.1.01.01");
}

// A missing "Mostrar_Cta_Cont" is said once when the window opens, not once
// for every row the list loads.
TEST_F(ProductTest, AMissingAccountParameterIsSaidOnce) {
  frame::XPARAM.clear();
  db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = 'Mostrar_Cta_Cont'");
  ASSERT_EQ(frame::XPARAM.Load(), 0);
  callWith(data::SelectRecord, Productos_Elegir);
  user_.message();
  user_.answer("&Aceptar");
  user_.waitWindow("Elegir un Producto");
  EXPECT_GE(user_.rows(), 18);
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(user_.messages().size(), 1u);
  user_.press("&Cancelar");
  response();
}

// A supplier numbered beyond 16 bits is kept and ranged on.
TEST_F(ProductTest, ASupplierBeyondSixteenBitsIsKept) {
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute("DELETE FROM PRODUCTOS WHERE Id_Producto = 'BIG-SUP'");
  connection.execute(
      "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Activo, Vendible, Id_Proveedor) "
      "VALUES ('BIG-SUP', 'Producto de proveedor grande', 1, 1, 70000)");
  open(Productos_Elegir, [] {
    auto& supplier = *data::FileRegistry::findField("PROVE:Id_Proveedor");
    supplier.setText("70000");
  });
  user_.tab(6);
  EXPECT_EQ(column(1), Rows{"BIG-SUP"});
  user_.row(1);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PRO:Id_Proveedor"), "70000");
  connection.execute("DELETE FROM PRODUCTOS WHERE Id_Producto = 'BIG-SUP'");
}

}  // namespace
}  // namespace kantova::products::testing

namespace kantova::products::testing {
namespace {

TEST_F(ProductTest, TheFourTwinsConformToTheirDescriptions) {
  for (int twin = 0; twin < 4; ++twin)
    pickers::testing::expectConforming(productPickerDescription(twin));
}

// "Consultar Pedidos" lists the highlighted product's pending orders, in
// the twins too, in a window a person closes; the list does not change.
TEST_F(ProductTest, ConsultarPedidosListsTheHighlightedProductsOrders) {
  for (void (*picker)() : {Productos_Elegir, Productos4_Elegir}) {
    open(picker);
    user_.type("?LOC:FILTRODESC", "Talle S");
    user_.press("?APLYFILTER");
    user_.row(1);
    user_.press("?CONSULTARPEDIDOS");
    const runtime::WindowSnapshot orders = user_.waitWindow("PRODUCTOS_RESERVAS");
    EXPECT_EQ(orders.caption, "Pedidos Pendientes - REM-001-S");
    EXPECT_EQ(column(5), (Rows{"PED 0002-00000009", "PED 0001-00000071"}));
    user_.press("&Cerrar");
    user_.waitWindow("Elegir un Producto");
    EXPECT_EQ(column(1), Rows{"REM-001-S"});
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

}  // namespace
}  // namespace kantova::products::testing
