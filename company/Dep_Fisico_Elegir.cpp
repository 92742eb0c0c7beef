// "Dep_Fisico:Elegir" and its twin "Dep_Fisico2:Elegir" over the second
// definition of the table: one description serves both. They differ in the
// procedure, the buffer filled, the prompts beside the searches, the search
// of the first tab (positions or narrows) and the way the filter says that a
// depot without a number is not offered.
#include "company/Dep_Fisico_Elegir.h"

#include <string>

#include "company/Dep_Fisico2_Elegir.h"
#include "dictionary/company/DepFisicosRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// What tells the two definitions apart. Labels are literals, so the picker
// description can refer to them for the life of the program.
struct PhysicalDepotDefinition {
  const char* procedure;
  const char* windowName;
  const data::FileDecl* file;
  const char* code;         ///< "DEPFIS:ID_DEPOSITO_FISICO"
  const char* description;  ///< "DEPFIS:DESCRIPCION"
  const char* byDescription;
  /// The search of the first tab: positions (Incremental) or narrows (Filter).
  LocatorKind firstSearch;
  const char* filter;
  /// The prompt beside the description entries; empty: none.
  const char* prompt;
};

const PhysicalDepotDefinition kMain{.procedure = "Dep_Fisico:Elegir",
                       .windowName = "P28$QUICKWINDOW",
                       .file = &DEP_FISICOS,
                       .code = "DEPFIS:ID_DEPOSITO_FISICO",
                       .description = "DEPFIS:DESCRIPCION",
                       .byDescription = "DEPFIS:PORDESCRIP_ID",
                       .firstSearch = LocatorKind::Incremental,
                       .filter = "(LEN(CLIP(DEPFIS:Id_Deposito_Fisico)) > 0)",
                       .prompt = "Búsqueda Rápida :"};

const PhysicalDepotDefinition kSecond{.procedure = "Dep_Fisico2:Elegir",
                         .windowName = "P29$QUICKWINDOW",
                         .file = &DEP_FISICOS2,
                         .code = "DEPFIS2:ID_DEPOSITO_FISICO",
                         .description = "DEPFIS2:DESCRIPCION",
                         .byDescription = "DEPFIS2:PORDESCRIP_ID",
                         .firstSearch = LocatorKind::Filter,
                         .filter = "(CLIP(DEPFIS2:Id_Deposito_Fisico) <> '')",
                         .prompt = ""};

bool physicalDepotHasPrompt(const PhysicalDepotDefinition& d) { return d.prompt[0] != '\0'; }

std::vector<ControlDescription> physicalDepotSearchControls(const PhysicalDepotDefinition& d, std::string use) {
  std::vector<ControlDescription> children;
  if (physicalDepotHasPrompt(d))
    children.push_back({.kind = ControlKind::Prompt, .text = d.prompt});
  children.push_back(
      {.kind = ControlKind::Entry, .use = std::move(use), .field = d.description, .picture = "@s50"});
  return children;
}

// With prompts: 1 list, 2 "&Elegir", 3 sheet, 4 tab "Por Descripción ", 5
// prompt, 6 entry, 7 tab "(+)", 8 prompt, 9 entry, 10 "Cancelar". Without
// them the entries are 5 and 7 and "Cancelar" is 8.
runtime::WindowDescription physicalDepotWindow(const PhysicalDepotDefinition& d) {
  const std::string description = d.description;
  return {.resourceKey = "KANTOVA$KANTOVA004",
          .name = d.windowName,
          .caption = "Elegir un Depósito Físico",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 280, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format = "[24L(2)|_M~Nro.~C(0)@s3@200L(2)|_M~Descripción~C(0)@s50@]|_M~Depósito Físico~"},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = "Por Descripción ",
                             .children = physicalDepotSearchControls(d, "?" + description)},
                            {.kind = ControlKind::Tab,
                             .text = "(+)",
                             .children = physicalDepotSearchControls(d, "?" + description + ":2")}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"},
          }};
}

pickers::PickerDescription physicalDepotPicker(const PhysicalDepotDefinition& d,
                                               const runtime::WindowDescription& window) {
  const int step = physicalDepotHasPrompt(d) ? 3 : 2;
  const int firstEntry = 3 + step;
  const int secondEntry = firstEntry + step;
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = secondEntry + 1,
                .sortSheet = 3,
                .listLeadingFields = 2},
      .statusText = "Recorriendo Registros",
      .listFields = {d.code, d.description},
      .tabs = {{.key = d.byDescription,
                .locator = d.firstSearch,
                .field = d.description,
                .noCase = true,
                .entry = firstEntry,
                .filter = d.filter},
               {.key = d.byDescription,
                .locator = LocatorKind::Contains,
                .field = d.description,
                .noCase = true,
                .entry = firstEntry,
                .secondEntry = secondEntry,
                .filter = d.filter}},
  };
}

const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return physicalDepotWindow(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kSecondWindow{
    []() -> runtime::WindowDescription { return physicalDepotWindow(kSecond); }};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kDepFisicoElegir{
    []() -> pickers::PickerDescription { return physicalDepotPicker(kMain, kMainWindow); }};
const runtime::Lazy<pickers::PickerDescription> kDepFisico2Elegir{
    []() -> pickers::PickerDescription { return physicalDepotPicker(kSecond, kSecondWindow); }};

void Dep_Fisico_Elegir() { pickers::runPicker(kDepFisicoElegir); }
void Dep_Fisico2_Elegir() { pickers::runPicker(kDepFisico2Elegir); }

}  // namespace kantova::company
