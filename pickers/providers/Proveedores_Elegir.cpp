// "Proveedores:Elegir" and "Transportes:Elegir": two pickers over the
// providers that share their view, their columns of links and most of their
// tabs. A carrier is a provider of the type a parameter names, so the
// carrier picker is the provider picker without the type, external-code and
// trade-name tabs, limited to that type. Each has a window manager of its
// own for what only it does: the provider picker keeps the recipient list
// GLO:EMAIL on the highlighted provider, the carrier picker reads its type.
#include "pickers/providers/Proveedores_Elegir.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "company/Ivas_Elegir.h"
#include "dictionary/company/IvaRecord.h"
#include "frame/services/MailGlobal.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerWindow.h"
#include "pickers/geography/Tab_Provincias_Elegir.h"
#include "pickers/providers/Proveedores_Tipos_Elegir.h"
#include "pickers/providers/Transportes_Elegir.h"
#include "dictionary/providers/ProveedoresRecord.h"
#include "dictionary/providers/ProveedoresTiposRecord.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/RelationManager.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/geography/TabPaisesRecord.h"
#include "dictionary/geography/TabProvinciasRecord.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::pickers {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

constexpr const char* kProveedoresElegirActive = "(Prove:Activo = 1)";
constexpr const char* kActiveCarrier = "(Prove:Activo = 1 AND PROVE:Id_Tipo_Pro = Loc:Tipo)";

// One sort tab of the two windows: the tab control with what it shows, and
// the sort order it selects. `entry` and `button` count the tab's controls
// from 1 (0: none); the "(+)" tab searches with the first tab's entry as
// well as its own.
struct TabPart {
  ControlDescription tab;
  PickerTab sort;
  int entry = 0;
  int button = 0;
  bool sharesFirstEntry = false;
};

ControlDescription tab(const char* use, const char* text, std::vector<ControlDescription> contents) {
  return {.kind = ControlKind::Tab, .use = use, .text = text, .children = std::move(contents)};
}

ControlDescription prompt() { return {.kind = ControlKind::Prompt, .text = "Búsqueda Rápida :"}; }

ControlDescription entry(const char* use, const char* field, const char* picture, const char* tip = "") {
  return {.kind = ControlKind::Entry, .use = use, .field = field, .picture = picture, .tip = tip};
}

ControlDescription parentButton(const char* use, const char* text) {
  return {.kind = ControlKind::Button, .use = use, .text = text, .icon = "elegir.ico"};
}

TabPart byCompanyName() {
  return {.tab = tab("?TAB:2", "Por Razón Social",
                     {prompt(), entry("?PROVE:RAZON_SOCIAL", "PROVE:RAZON_SOCIAL", "@s100")}),
          .sort = {.key = "PROVE:PORNOMBRE_ID", .locator = LocatorKind::Incremental, .field = "PROVE:RAZON_SOCIAL"},
          .entry = 2};
}

TabPart containing() {
  return {.tab = tab("?TAB:3", "(+)", {prompt(), entry("?PROVE:RAZON_SOCIAL:2", "PROVE:RAZON_SOCIAL", "@s100")}),
          .sort = {.key = "PROVE:PORNOMBRE_ID", .locator = LocatorKind::Contains, .field = "PROVE:RAZON_SOCIAL"},
          .entry = 2,
          .sharesFirstEntry = true};
}

TabPart byCode() {
  return {.tab = tab("?TAB:8", "Por Código",
                     {entry("?PROVE:ID_PROVEEDOR", "PROVE:ID_PROVEEDOR", "@n8", "Nro Proveedor")}),
          .sort = {.key = "PROVE:PORID", .locator = LocatorKind::Incremental, .field = "PROVE:ID_PROVEEDOR"},
          .entry = 1};
}

TabPart byExternalCode() {
  return {.tab = tab("?TAB8", "Por Cod.Externo",
                     {entry("?PROVE:ID_PROVEEDOR_EXTERNO", "PROVE:ID_PROVEEDOR_EXTERNO", "@s25")}),
          .sort = {.key = "PROVE:PORIDEXTERNO", .locator = LocatorKind::Entry, .field = "PROVE:ID_PROVEEDOR_EXTERNO"},
          .entry = 1};
}

TabPart byProvince() {
  return {.tab = tab("?TAB:9", "Por Provincia",
                     {parentButton("?ELEGIRPROV", "Elegir Provincia"),
                      entry("?PROV:DESCRIPCION", "PROV:DESCRIPCION", "@s35", "Descripcion Provincia")}),
          .sort = {.key = "PROVE:PORPROV_LOC_ID",
                   .rangeField = "PROVE:ID_PROVINCIA",
                   .rangeParent = &data::TAB_PROVINCIAS,
                   .parentPicker = Tab_Provincias_Elegir},
          .button = 1};
}

TabPart byType() {
  return {.tab = tab("?TAB5", "Por Tipo",
                     {parentButton("?ELEGIRTIPO", "Elegir Tipo"),
                      entry("?PROTIP:DESCRIPCION", "PROTIP:DESCRIPCION", "@s50")}),
          .sort = {.key = "PROVE:PORTIPO",
                   .rangeField = "PROVE:ID_TIPO_PRO",
                   .rangeParent = &PROVEEDORES_TIPOS,
                   .parentPicker = Proveedores_Tipos_Elegir},
          .button = 1};
}

TabPart byVatCategory() {
  return {.tab = tab("?TAB6", "Por Iva",
                     {parentButton("?IVA", "Elegir Tipo de Iva"),
                      entry("?IVA:DESCRIPCION", "IVA:DESCRIPCION", "@s35")}),
          .sort = {.key = "PROVE:PORIVA_COD",
                   .locator = LocatorKind::Step,
                   .field = "PROVE:ID_PROVEEDOR",
                   .rangeField = "PROVE:ID_IVA",
                   .rangeParent = &company::IVA_FILE,
                   .parentPicker = company::Ivas_Elegir},
          .button = 1};
}

TabPart byTaxNumber() {
  return {.tab = tab("?TAB7", "Por Cuit",
                     {entry("?PROVE:CUIT", "PROVE:CUIT", "P##-########-#P", "Cuit de la Empresa")}),
          .sort = {.key = "PROVE:PORCUITRAZID", .locator = LocatorKind::Entry, .field = "PROVE:CUIT"},
          .entry = 1};
}

TabPart byTradeName() {
  return {.tab = tab("?TAB1", "Por Nombre Fantasía",
                     {entry("?PROVE:NOMBRE_FANTASIA", "PROVE:NOMBRE_FANTASIA", "@s100")}),
          .sort = {.key = "PROVE:PORFANT", .locator = LocatorKind::Contains, .field = "PROVE:NOMBRE_FANTASIA"},
          .entry = 1};
}

// What tells the two pickers apart in their descriptions.
struct Member {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const char* caption;
  const char* format;
  std::vector<std::string_view> columns;
  std::vector<TabPart (*)()> tabs;
  const char* filter;
  /// Fields the list carries without a column beyond the shared ones.
  std::vector<std::string_view> extraCarried;
};

const Member kProviders{
    .procedure = "Proveedores:Elegir",
    .resourceKey = "KANTOVA$KANTOVA004",
    .windowName = "P113$QUICKWINDOW",
    .caption = "Elegir un Proveedor",
    .format = "22R(1)|_M~Cód.~C(0)@n_6@41L(1)|_M~Cod.Externo~C(0)@s25@130L(1)|_M~Razon Social~C(0)@s100@"
              "100L(1)|_M~Nombre Fantasia~C(0)@s100@80L(1)|_M~Tipo~C(0)@s50@80R(1)|_M~Teléfonos~C(0)@s255@",
    .columns = {"PROVE:ID_PROVEEDOR", "PROVE:ID_PROVEEDOR_EXTERNO", "PROVE:RAZON_SOCIAL", "PROVE:NOMBRE_FANTASIA",
                "PROTIP:DESCRIPCION", "PROVE:TELEFONO"},
    .tabs = {byCompanyName, containing, byCode, byExternalCode, byProvince, byType, byVatCategory, byTaxNumber,
             byTradeName},
    .filter = kProveedoresElegirActive,
    .extraCarried = {"PROVE:EMAIL", "PROVE:ID_TIPO_PRO"},
};

const Member kCarriers{
    .procedure = "Transportes:Elegir",
    .resourceKey = "KANTOVA$KANTOVA010",
    .windowName = "P83$QUICKWINDOW",
    .caption = "Elegir un Transportista",
    .format = "22R(1)|_M~Cód.~C(0)@n_6@130L(1)|_M~Razon Social~C(0)@s100@80L(1)|_M~Tipo~C(0)@s50@"
              "80R(1)|_M~Teléfonos~C(0)@s255@",
    .columns = {"PROVE:ID_PROVEEDOR", "PROVE:RAZON_SOCIAL", "PROTIP:DESCRIPCION", "PROVE:TELEFONO"},
    .tabs = {byCompanyName, containing, byCode, byProvince, byVatCategory, byTaxNumber},
    .filter = kActiveCarrier,
};

// The link and range fields of the view, carried by every row so that the
// row chosen brings them back into the buffers.
const std::vector<std::string_view> kCarried = {
    "PROVE:ID_PAIS",    "PROVE:ID_PROVINCIA", "PROVE:ID_LOCALIDAD", "PROVE:ID_IVA",
    "PROVE:CUIT",       "PROTIP:ID_TIPO_PRO", "LOC:ID_PAIS",        "LOC:ID_PROVINCIA",
    "LOC:ID_LOCALIDAD", "PROV:ID_PAIS",       "PROV:ID_PROVINCIA",  "PAI:ID_PAIS"};

// The provider's type, town, province and country, as lookups: a provider
// without one of them is listed all the same. The town is found by the
// provider's country, province and town, so a town found always has the
// provider's own country and province; the province and the country are
// therefore joined on the provider's codes, which gives the same rows as
// joining them through the town and still brings them for a provider
// without a town. The province tab ranges on the province buffer that every
// row read refills, and a row that emptied it there would blank the tab's
// province and range the next read on no province at all.
const std::vector<PickerJoin> kJoins = {
    {.file = &PROVEEDORES_TIPOS, .on = {{"PROVE:ID_TIPO_PRO", "PROTIP:ID_TIPO_PRO"}}},
    {.file = &data::TAB_LOCALIDADES,
     .on = {{"PROVE:ID_PAIS", "LOC:ID_PAIS"}, {"PROVE:ID_PROVINCIA", "LOC:ID_PROVINCIA"},
            {"PROVE:ID_LOCALIDAD", "LOC:ID_LOCALIDAD"}}},
    {.file = &data::TAB_PROVINCIAS,
     .on = {{"PROVE:ID_PAIS", "PROV:ID_PAIS"}, {"PROVE:ID_PROVINCIA", "PROV:ID_PROVINCIA"}}},
    {.file = &data::TAB_PAISES, .on = {{"PROVE:ID_PAIS", "PAI:ID_PAIS"}}},
};

// The window and the sort tabs of a member, numbered together: 1 the list,
// 2 "&Elegir", 3 the sheet, then each tab followed by its controls, and the
// close button last.
struct Layout {
  runtime::WindowDescription window;
  std::vector<PickerTab> tabs;
  int close = 0;
};

Layout layout(const Member& m) {
  Layout l{.window = {.resourceKey = m.resourceKey,
                      .name = m.windowName,
                      .caption = m.caption,
                      .procedure = m.procedure,
                      .mdi = true,
                      .at = {.width = 420, .height = 220},
                      .statusZones = {-1}}};
  ControlDescription sheet{.kind = ControlKind::Sheet, .use = "?CurrentTab"};
  int number = 4;
  int firstEntry = 0;
  for (TabPart (*part)() : m.tabs) {
    TabPart p = part();
    const int first = number + 1;
    number += 1 + static_cast<int>(p.tab.children.size());
    PickerTab sort = p.sort;
    sort.filter = m.filter;
    if (p.entry != 0)
      sort.entry = first + p.entry - 1;
    if (p.sharesFirstEntry) {
      sort.secondEntry = sort.entry;
      sort.entry = firstEntry;
    }
    if (p.button != 0)
      sort.parentButton = first + p.button - 1;
    if (firstEntry == 0)
      firstEntry = sort.entry;
    l.tabs.push_back(sort);
    sheet.children.push_back(std::move(p.tab));
  }
  l.close = number;
  l.window.controls = {
      {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 120}, .format = m.format},
      {.kind = ControlKind::Button, .use = "?2:ELEGIR", .text = "&Elegir", .icon = "select.ico"},
      std::move(sheet),
      {.kind = ControlKind::Button, .use = "?CLOSE", .text = "&Cancelar", .icon = "Cancelar.ico"},
  };
  return l;
}

PickerDescription picker(const Member& m, const Layout& l) {
  std::vector<std::string_view> fields = m.columns;
  fields.insert(fields.end(), kCarried.begin(), kCarried.end());
  fields.insert(fields.end(), m.extraCarried.begin(), m.extraCarried.end());
  return {
      .frame = {.procedure = m.procedure,
                .window = &l.window,
                .primary = &PROVEEDORES,
                .kind = frame::FrameKind::List,
                .maximumSize = true,
                .selectControl = 2,
                .closeControl = l.close,
                .sortSheet = 3,
                .listLeadingFields = static_cast<int>(m.columns.size())},
      .statusText = "Recorriendo Registros",
      .listFields = std::move(fields),
      .tabs = l.tabs,
      .rememberTab = true,
      .joins = kJoins,
  };
}

const runtime::Lazy<Layout> kProvidersLayout{[]() -> Layout { return layout(kProviders); }};
const runtime::Lazy<Layout> kCarriersLayout{[]() -> Layout { return layout(kCarriers); }};

}  // namespace

const runtime::Lazy<PickerDescription> kProveedoresElegir{
    []() -> PickerDescription { return picker(kProviders, kProvidersLayout); }};
const runtime::Lazy<PickerDescription> kTransportesElegir{
    []() -> PickerDescription { return picker(kCarriers, kCarriersLayout); }};

namespace {

using runtime::Byte;

// The window manager both pickers share: besides the providers, the files
// of the view's lookups and of the VAT tab stay open while the window runs,
// so that a missing table stops the window at opening with its own message
// rather than at the first read of the list.
class ProviderListWindow : public PickerWindow {
public:
  using PickerWindow::PickerWindow;

protected:
  Byte openFiles() override {
    if (const Byte level = PickerWindow::openFiles())
      return level;
    for (const data::FileDecl* file : kLookups) {
      if (data::RelationManager::of(*file).open() == data::ErrorCode::NoError) {
        opened_.push_back(file);
        continue;
      }
      closeFiles();
      return classlib::Level::Fatal;
    }
    return classlib::Level::Benign;
  }

  void closeFiles() override {
    for (auto it = opened_.rbegin(); it != opened_.rend(); ++it)
      data::RelationManager::of(**it).close();
    opened_.clear();
    PickerWindow::closeFiles();
  }

private:
  static constexpr const data::FileDecl* kLookups[] = {&PROVEEDORES_TIPOS, &data::TAB_LOCALIDADES,
                                                       &data::TAB_PROVINCIAS, &data::TAB_PAISES, &company::IVA_FILE};
  std::vector<const data::FileDecl*> opened_;
};

// The provider picker: every new selection in the list rebuilds the
// recipient list from the highlighted provider, so that a mailing started
// meanwhile writes to it. The list also moves its highlight itself (when it
// is filled, searched or ranged on another parent); the recipient list
// follows those moves too.
class ProvidersWindow : public ProviderListWindow {
public:
  ProvidersWindow() : ProviderListWindow(kProveedoresElegir) {}

  void Reset(bool force) override {
    ProviderListWindow::Reset(force);
    followHighlight();
  }

  Byte TakeEvent() override {
    const runtime::Event e = event();
    const Byte level = ProviderListWindow::TakeEvent();
    if (e.code == runtime::EventCode::NewSelection && e.control == picker().frame.listControl)
      rebuildRecipients();
    else
      followHighlight();
    return level;
  }

private:
  void rebuildRecipients() {
    frame::MAILGLOBAL(PROVE.RAZON_SOCIAL.text(), PROVE.EMAIL.text(), "", "");
    recipient_ = PROVE.ID_PROVEEDOR.get();
  }

  void followHighlight() {
    if (!isOpen())
      return;
    const runtime::Control* list = window().find(picker().frame.listControl);
    if (!list || list->rowCount() == 0 || list->choice() < 1)
      return;
    if (recipient_ != PROVE.ID_PROVEEDOR.get())
      rebuildRecipients();
  }

  /// The provider GLO:EMAIL was last built from.
  std::optional<runtime::Long> recipient_;
};

// The carrier picker: the type of the carriers comes from the parameter
// "Transporte_Id", read once when the window opens and bound as "Loc:Tipo"
// for the filter of every tab.
class CarriersWindow : public ProviderListWindow {
public:
  CarriersWindow() : ProviderListWindow(kTransportesElegir) {}

protected:
  // The type is read once the procedure's name is registered and before
  // the class library's Init, so that a message about a missing parameter
  // comes before the window opens and names this procedure.
  Byte parentInit() override {
    Loc_Tipo = carrierType();
    return ProviderListWindow::parentInit();
  }

  void bindFilterNames() override { bindings_.bind("Loc:Tipo", Loc_Tipo); }

private:
  // The parameter may be a whole number, a decimal (2.9 is type 2) or a text
  // holding one; whatever else it holds names no type. A number too large
  // for any type is kept whole, so that it matches none instead of wrapping
  // round to a real type.
  static std::int64_t carrierType() {
    try {
      return frame::XPARAM.Get("Transporte_Id").toInt64();
    } catch (const runtime::DecimalOverflow&) {
      return 0;
    }
  }

  runtime::BindingFrame bindings_;
  std::int64_t Loc_Tipo = 0;
};

}  // namespace

void Proveedores_Elegir() {
  ProvidersWindow window;
  frame::runFrameProcedure(window);
}

void Transportes_Elegir() {
  CarriersWindow window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::pickers
