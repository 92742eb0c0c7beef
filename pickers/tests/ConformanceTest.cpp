#include <mutex>
#include <string>
#include <vector>

#include "pickers/Documentos_Tipos2_Elegir.h"
#include "pickers/Documentos_Tipos_Elegir.h"
#include "pickers/PickerDescription.h"
#include "pickers/PickerExport.h"
#include "pickers/PickerExports.h"
#include "pickers/Tab_Motivos_Est2_Elegir.h"
#include "pickers/Tab_Motivos_Est_Elegir.h"
#include "pickers/Tab_Puertos2_Elegir.h"
#include "pickers/Tab_Puertos_Elegir.h"
#include "pickers/Tab_Tel_Tipos_Elegir.h"
#include "pickers/Tab_Uni_Tiempo_Elegir.h"
#include "pickers/Tab_Zonas_ElegirConTag.h"
#include "pickers/Unidades_Tiempo_Elegir.h"
#include "pickers/Vendedores_ElegirConTag.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowCatalog.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers::testing {
namespace {

const runtime::LazyRef<PickerDescription> kDescriptions[] = {
    &kTabTelTiposElegir,      &kUnidadesTiempoElegir,  &kTabUniTiempoElegir,
    &kTabMotivosEstElegir,    &kTabMotivosEst2Elegir,  &kTabZonasElegirConTag,
    &kVendedoresElegirConTag, &kDocumentosTiposElegir, &kDocumentosTipos2Elegir,
    &kTabPuertosElegir,       &kTabPuertos2Elegir,
};

// Every member's description names real fields and keys, and controls of the
// right kinds, so a slip shows here rather than when a user opens the window.
TEST_F(PickerTest, EveryDescriptionNamesRealFieldsKeysAndControls) {
  for (const PickerDescription* d : kDescriptions)
    expectConforming(*d);
}

TEST_F(PickerTest, EveryExportIsRegistered) {
  runtime::ExportTable table;
  registerPickerExports(table);
  for (const char* name : {"TAB_TEL_TIPOS:ELEGIR@F", "UNIDADES_TIEMPO:ELEGIR@F", "TAB_UNI_TIEMPO:ELEGIR@F",
                           "TAB_MOTIVOS_EST:ELEGIR@F", "TAB_MOTIVOS_EST2:ELEGIR@F", "TAB_ZONAS:ELEGIRCONTAG@F",
                           "VENDEDORES:ELEGIRCONTAG@F", "DOCUMENTOS_TIPOS:ELEGIR@F", "DOCUMENTOS_TIPOS2:ELEGIR@F",
                           "TAB_PUERTOS:ELEGIR@F", "TAB_PUERTOS2:ELEGIR@F"})
    EXPECT_NE(table.find(name), nullptr) << name;
}

// A table of export rows is registered without building its pickers or their
// windows; the catalogue builds a row's picker when asked for its window, and
// holds the window the picker itself opens.
const runtime::Lazy<runtime::WindowDescription> kRowWindow{[] {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$PRUEBAFILAS", .name = "P35$QUICKWINDOW", .caption = "Fila"};
}};
const runtime::Lazy<PickerDescription> kRowPicker{[] {
  return PickerDescription{.frame = {.procedure = "Prueba:Filas", .window = &kRowWindow.get()}};
}};
const PickerExport kRows[] = {{"PRUEBA:FILAS@F", exported<Tab_Tel_Tipos_Elegir>, &kRowPicker}};

TEST(PickerExportTable, RegistersItsRowsUnbuiltAndTheCatalogueBuildsThemWhenAsked) {
  static std::once_flag catalogued;
  static bool first = true;
  runtime::ExportTable table;
  addPickerExports(table, kRows, catalogued);
  EXPECT_NE(table.find("PRUEBA:FILAS@F"), nullptr);
  if (first) {
    first = false;
    EXPECT_FALSE(kRowPicker.built());
    EXPECT_FALSE(kRowWindow.built());
  }
  const runtime::WindowDescription* found =
      runtime::WindowCatalog::find("kantova$pruebafilas", "P35$QUICKWINDOW");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, &kRowWindow.get());
  EXPECT_EQ(kRowPicker->frame.window, found);
  EXPECT_EQ(found->caption, "Fila");
}

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheExampleScenarioPlays) {
  data::NEWTAG_POSM(260);
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/pickers.scn", transcript), 0) << transcript;
  data::NEWTAG_POSM(260);
}

}  // namespace
}  // namespace kantova::pickers::testing
