#include <string>
#include <vector>

#include "pickers/Documentos_Tipos2_Elegir.h"
#include "pickers/Documentos_Tipos_Elegir.h"
#include "pickers/PickerDescription.h"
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


namespace kantova::pickers::testing {
namespace {

const PickerDescription* const kDescriptions[] = {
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

// The example scenario plays as the host would play it.
TEST_F(PickerTest, TheExampleScenarioPlays) {
  data::NEWTAG_POSM(260);
  std::string transcript;
  EXPECT_EQ(playScenario(KANTOVA_EXAMPLES "/pickers.scn", transcript), 0) << transcript;
  data::NEWTAG_POSM(260);
}

}  // namespace
}  // namespace kantova::pickers::testing
