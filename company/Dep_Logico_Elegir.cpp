// The logical-depot pickers: "Dep_Logico:Elegir", its twin
// "Dep_Logico2:Elegir" over the second definitions, and
// "Dep_Logico:ElegirConFiltro", limited to one physical depot the caller
// names. One description serves the three; they differ in the buffers
// filled, the texts of the tabs and of the parent button, the prompts, the
// physical depot's description shown on the third tab, and the filter of the
// description tabs.
#include "company/Dep_Logico_Elegir.h"

#include <string>

#include "company/Dep_Fisico2_Elegir.h"
#include "company/Dep_Fisico_Elegir.h"
#include "company/Dep_Logico2_Elegir.h"
#include "company/Dep_Logico_ElegirConFiltro.h"
#include "dictionary/company/DepFisicosRecord.h"
#include "dictionary/company/DepLogicosRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/FixedText.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company {

namespace {

using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// What tells the three members apart. Labels are literals, so the picker
// description can refer to them for the life of the program.
struct LogicalDepotDefinition {
  const char* procedure;
  const char* windowName;
  const char* caption;
  const data::FileDecl* file;
  const data::FileDecl* physical;
  const char* physicalCode;  ///< "DEPFIS:ID_DEPOSITO_FISICO"
  const char* physicalName;  ///< "DEPFIS:DESCRIPCION"
  const char* depotCode;     ///< "DEPLOG:ID_DEPOSITO_FISICO"
  const char* code;          ///< "DEPLOG:ID_DEPOSITO_LOG"
  const char* description;   ///< "DEPLOG:DESCRIPCION"
  const char* byDescription;
  const char* byId;
  const char* tabs[3];
  const char* parentText;
  void (*parentPicker)();
  /// The filter of the description tabs.
  const char* filter;
  /// The prompt beside the description entries; empty: none.
  const char* prompt;
  /// The third tab shows the physical depot's description.
  bool showsPhysical;
};

constexpr const char* kPrompt = "Búsqueda Rápida :";

const LogicalDepotDefinition kDepLogicoElegirMain{.procedure = "Dep_Logico:Elegir",
                       .windowName = "P30$QUICKWINDOW",
                       .caption = "Elegir un Depósito",
                       .file = &DEP_LOGICOS,
                       .physical = &DEP_FISICOS,
                       .physicalCode = "DEPFIS:ID_DEPOSITO_FISICO",
                       .physicalName = "DEPFIS:DESCRIPCION",
                       .depotCode = "DEPLOG:ID_DEPOSITO_FISICO",
                       .code = "DEPLOG:ID_DEPOSITO_LOG",
                       .description = "DEPLOG:DESCRIPCION",
                       .byDescription = "DEPLOG:PORDESCRIP_ID",
                       .byId = "DEPLOG:PORID",
                       .tabs = {"Por Descripción ", "(+)", "Por Dep.Físico"},
                       .parentText = "Elegir Dep.Físico",
                       .parentPicker = Dep_Fisico_Elegir,
                       .filter = "(LEN(CLIP(DEPLOG:Id_Deposito_Fisico)) > 0)",
                       .prompt = kPrompt,
                       .showsPhysical = false};

const LogicalDepotDefinition kDepLogicoElegirSecond{.procedure = "Dep_Logico2:Elegir",
                         .windowName = "P31$QUICKWINDOW",
                         .caption = "Elegir un Depósito Lógico",
                         .file = &DEP_LOGICOS2,
                         .physical = &DEP_FISICOS2,
                         .physicalCode = "DEPFIS2:ID_DEPOSITO_FISICO",
                         .physicalName = "DEPFIS2:DESCRIPCION",
                         .depotCode = "DEPLOG2:ID_DEPOSITO_FISICO",
                         .code = "DEPLOG2:ID_DEPOSITO_LOG",
                         .description = "DEPLOG2:DESCRIPCION",
                         .byDescription = "DEPLOG2:PORDESCRIP_ID",
                         .byId = "DEPLOG2:PORID",
                         .tabs = {"&1) Por Descripción", "&2) (*)", "&3) Por Depósito Físico"},
                         .parentText = "Elegir Depósito Físico",
                         .parentPicker = Dep_Fisico2_Elegir,
                         .filter = "(LEN(CLIP(DEPLOG2:Id_Deposito_Fisico)) > 0)",
                         .prompt = "",
                         .showsPhysical = true};

// Loc:DepFis is the window variable of the filtered member, bound when the
// window opens.
const LogicalDepotDefinition kFiltered{
    .procedure = "Dep_Logico:ElegirConFiltro",
    .windowName = "P32$QUICKWINDOW",
    .caption = "Elegir un Depósito",
    .file = &DEP_LOGICOS,
    .physical = &DEP_FISICOS,
    .physicalCode = "DEPFIS:ID_DEPOSITO_FISICO",
    .physicalName = "DEPFIS:DESCRIPCION",
    .depotCode = "DEPLOG:ID_DEPOSITO_FISICO",
    .code = "DEPLOG:ID_DEPOSITO_LOG",
    .description = "DEPLOG:DESCRIPCION",
    .byDescription = "DEPLOG:PORDESCRIP_ID",
    .byId = "DEPLOG:PORID",
    .tabs = {"Por Descripción ", "(+)", "Por Dep.Físico"},
    .parentText = "Elegir Dep.Físico",
    .parentPicker = Dep_Fisico_Elegir,
    .filter = "(LEN(CLIP(DEPLOG:Id_Deposito_Fisico)) > 0 AND CLIP(DEPLOG:Id_Deposito_Fisico) = CLIP(Loc:DepFis))",
    .prompt = kPrompt,
    .showsPhysical = false};

// The filtered member when the caller's depot is wider than any physical
// depot number: no location can belong to it, so its description tabs list
// nothing, as for any depot that matches none. The database would refuse to
// compare the number with a value wider than its column.
LogicalDepotDefinition noDepot() {
  LogicalDepotDefinition d = kFiltered;
  d.filter = "(1 = 0)";
  return d;
}
const LogicalDepotDefinition kFilteredNoDepot = noDepot();

bool logicalDepotHasPrompt(const LogicalDepotDefinition& d) { return d.prompt[0] != '\0'; }

std::vector<ControlDescription> logicalDepotSearchControls(const LogicalDepotDefinition& d, std::string use) {
  std::vector<ControlDescription> children;
  if (logicalDepotHasPrompt(d))
    children.push_back({.kind = ControlKind::Prompt, .text = d.prompt});
  children.push_back(
      {.kind = ControlKind::Entry, .use = std::move(use), .field = d.description, .picture = "@s35"});
  return children;
}

std::vector<ControlDescription> physicalTabControls(const LogicalDepotDefinition& d) {
  std::vector<ControlDescription> children{
      {.kind = ControlKind::Button, .use = "?ElegirDepFis", .text = d.parentText, .icon = "elegir.ico"}};
  if (d.showsPhysical) {
    // It shows whose logical depots are listed; typing there would choose
    // no other physical depot.
    const std::string name = d.physicalName;
    children.push_back({.kind = ControlKind::Entry,
                        .use = "?" + name,
                        .field = name,
                        .picture = "@s50",
                        .readOnly = true});
  }
  return children;
}

// With prompts: 1 list, 2 "&Elegir", 3 sheet, 4 tab 1, 5 prompt, 6 entry, 7
// tab 2, 8 prompt, 9 entry, 10 tab 3, 11 the parent button, 12 "Cancelar".
// Without them the entries are 5 and 7, the tab-3 button 9 and the
// physical depot's description 10, and "Cancelar" 11.
runtime::WindowDescription logicalDepotWindow(const LogicalDepotDefinition& d) {
  const std::string description = d.description;
  return {.resourceKey = "KANTOVA$KANTOVA004",
          .name = d.windowName,
          .caption = d.caption,
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 400, .height = 180},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 100},
               .format = "[24L(2)|_M~Nro~C(0)@s3@120L(2)|_M~Descripción~C(0)@s50@]|_M~Depósito Físico~"
                         "[24L(2)|_M~Nro~C(0)@s3@120L(2)|_M~Descripción~C(0)@s35@]|_M~Depósito Lógico~"},
              {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "elegir.ico"},
              {.kind = ControlKind::Sheet,
               .use = "?CurrentTab",
               .children = {{.kind = ControlKind::Tab,
                             .text = d.tabs[0],
                             .children = logicalDepotSearchControls(d, "?" + description)},
                            {.kind = ControlKind::Tab,
                             .text = d.tabs[1],
                             .children = logicalDepotSearchControls(d, "?" + description + ":2")},
                            {.kind = ControlKind::Tab, .text = d.tabs[2], .children = physicalTabControls(d)}}},
              {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar", .icon = "cancelar.ico"},
          }};
}

pickers::PickerDescription logicalDepotPicker(const LogicalDepotDefinition& d,
                                              const runtime::WindowDescription& window) {
  const int step = logicalDepotHasPrompt(d) ? 3 : 2;
  const int firstEntry = 3 + step;
  const int secondEntry = firstEntry + step;
  const int parentButton = secondEntry + 2;
  const int close = parentButton + (d.showsPhysical ? 2 : 1);
  return {
      .frame = {.procedure = d.procedure,
                .window = &window,
                .primary = d.file,
                .kind = frame::FrameKind::List,
                .selectControl = 2,
                .closeControl = close,
                .sortSheet = 3,
                .listLeadingFields = 4},
      .statusText = "Recorriendo Registros",
      .listFields = {d.depotCode, d.physicalName, d.code, d.description,
                     // Carried without a column.
                     d.physicalCode},
      .tabs = {{.key = d.byDescription,
                .locator = LocatorKind::Incremental,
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
                .filter = d.filter},
               // The logical depots of the physical depot in its buffer, with
               // no condition of its own: the caller's physical depot of the
               // filtered member does not restrict it either.
               {.key = d.byId,
                .locator = LocatorKind::Step,
                .field = d.code,
                .rangeField = d.depotCode,
                .rangeParent = d.physical,
                .parentButton = parentButton,
                .parentPicker = d.parentPicker}},
      // Each row read brings its physical depot into that file's buffer, so
      // the list shows its description and a caller finds it there. A
      // logical depot whose physical depot row is missing is still listed.
      .joins = {{.file = d.physical}},
  };
}

const runtime::Lazy<runtime::WindowDescription> kDepLogicoElegirMainWindow{
    []() -> runtime::WindowDescription { return logicalDepotWindow(kDepLogicoElegirMain); }};
const runtime::Lazy<runtime::WindowDescription> kDepLogicoElegirSecondWindow{
    []() -> runtime::WindowDescription { return logicalDepotWindow(kDepLogicoElegirSecond); }};
const runtime::Lazy<runtime::WindowDescription> kFilteredWindow{
    []() -> runtime::WindowDescription { return logicalDepotWindow(kFiltered); }};

// The filtered member: the physical depot the caller passes, kept as the
// window variable Loc:DepFis (5 characters, blank-padded: a longer argument
// keeps its first 5) and bound under that name for the filter of the
// description tabs. The filter reads it as a bound value, never as SQL text.
class FilteredWindow : public pickers::PickerWindow {
public:
  explicit FilteredWindow(std::string_view depFis) : PickerWindow(descriptionFor(depFis)) { Loc_DepFis = depFis; }

protected:
  void bindFilterNames() override { bindings_.bind("Loc:DepFis", Loc_DepFis); }

private:
  static const pickers::PickerDescription& descriptionFor(std::string_view depFis);

  runtime::BindingFrame bindings_;
  runtime::FixedText Loc_DepFis = runtime::FixedText::string(5);
};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kDepLogicoElegir{
    []() -> pickers::PickerDescription {
      return logicalDepotPicker(kDepLogicoElegirMain, kDepLogicoElegirMainWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kDepLogico2Elegir{
    []() -> pickers::PickerDescription {
      return logicalDepotPicker(kDepLogicoElegirSecond, kDepLogicoElegirSecondWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kDepLogicoElegirConFiltro{
    []() -> pickers::PickerDescription { return logicalDepotPicker(kFiltered, kFilteredWindow); }};

namespace {

const runtime::Lazy<pickers::PickerDescription> kFilteredNoDepotPicker{
    []() -> pickers::PickerDescription { return logicalDepotPicker(kFilteredNoDepot, kFilteredWindow); }};

const pickers::PickerDescription& FilteredWindow::descriptionFor(std::string_view depFis) {
  runtime::FixedText kept = runtime::FixedText::string(5);
  kept = depFis;
  const auto width = static_cast<std::size_t>(DEPLOG.ID_DEPOSITO_FISICO.width());
  return runtime::textLength(kept.clipped()) > width ? kFilteredNoDepotPicker : kDepLogicoElegirConFiltro;
}

}  // namespace

void Dep_Logico_Elegir() { pickers::runPicker(kDepLogicoElegir); }
void Dep_Logico2_Elegir() { pickers::runPicker(kDepLogico2Elegir); }

void Dep_Logico_ElegirConFiltro(std::string_view depFis) {
  FilteredWindow window(depFis);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::company
