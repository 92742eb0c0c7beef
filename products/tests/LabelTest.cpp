#include <string>
#include <vector>

#include "platform/data/lib/RequestProtocol.h"
#include "products/Etiquetas_Elegir.h"
#include "products/tests/ProductFixture.h"

namespace kantova::products::testing {
namespace {

constexpr const char* kLabelTestCaption = "Elegir una Etiqueta";

TEST_F(ProductTest, TheLabelPickersConformToTheirDescriptions) {
  pickers::testing::expectConforming(kEtiquetasElegir);
  pickers::testing::expectConforming(kTabEtiquetasElegir);
}

TEST_F(ProductTest, EveryLabelIsListedInDescriptionOrder) {
  callWith(data::SelectRecord, Etiquetas_Elegir);
  user_.waitWindow(kLabelTestCaption);
  EXPECT_EQ(column(2), (Rows{"Apto celíacos", "Discontinuado", "Nuevo ingreso", "Producto en oferta",
                             "Se vende por talle"}));
  user_.row(3);
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("ETI:Id_Etiqueta"), "NUEVO");
}

// The labels of the product given, cut to 14 characters, in label-code
// order; an empty code lists the rows without a product.
TEST_F(ProductTest, TheLabelRowsFollowTheProductArgument) {
  const struct {
    const char* product;
    Rows labels;
  } cases[] = {
      {"REM-001", {"NUEVO", "Talle"}},
      {"", {"OFERTA"}},
      {"REM-001-L     XYZ", {"DISCONT"}},
      {"SHORT-01", {}},
      {"NO-EXISTE", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    const std::string product = c.product;
    callWith(data::SelectRecord, [product] { Tab_Etiquetas_Elegir(product); });
    user_.waitWindow(kLabelTestCaption);
    EXPECT_EQ(column(6), c.labels);
    EXPECT_TRUE(user_.current().find("?Select")->visible);
    user_.press("Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// The entry moves the list to the first label code at or after the text.
TEST_F(ProductTest, TheLabelEntryLocatesByCode) {
  callWith(data::SelectRecord, [] { Tab_Etiquetas_Elegir("REM-001"); });
  user_.waitWindow(kLabelTestCaption);
  user_.type("?PETIQ:Id_Etiqueta", "Talle");
  user_.press("&Elegir");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("PETIQ:Id_Etiqueta"), "Talle");
  EXPECT_EQ(field("ETI:Descripcion"), "Se vende por talle");
  EXPECT_EQ(field("PRO:Descripcion_Detallada"), "Remera Deportiva Algodón");
}

}  // namespace
}  // namespace kantova::products::testing

namespace kantova::products::testing {
namespace {

// The example scenario plays as the host would play it.
TEST_F(ProductTest, TheExampleScenarioPlays) {
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/products.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::products::testing
