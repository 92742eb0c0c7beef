#include "clients/selection/ClientTagPicker.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "accounting/Centro_Costos_Elegir.h"
#include "clients/pickers/ClientBaseCondition.h"
#include "clients/pickers/Clientes_Estados_Elegir.h"
#include "clients/pickers/Clientes_Promotores_Elegir.h"
#include "clients/pickers/Clientes_Tipos_Elegir.h"
#include "clients/selection/ClientTagMarking.h"
#include "dictionary/clients/ClientesEstadosRecord.h"
#include "dictionary/clients/ClientesPromotoresRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameWindowManager.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "pickers/TagSet.h"
#include "pickers/geography/Tab_Provincias_Elegir.h"
#include "pickers/geography/Tab_Zonas_Elegir.h"
#include "pickers/people/Vendedores2_Elegir.h"
#include "pickers/people/Vendedores_Elegir.h"
#include "pickers/towns/Tab_Localidades_Elegir.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "products/Prod_Listas_Precios_Elegir.h"

namespace kantova::clients {

namespace {

using pickers::LocatorKind;
using runtime::Byte;
using runtime::ControlDescription;
using runtime::ControlKind;

constexpr runtime::Long kClientTags = 400;
constexpr const char* kActive = "(CLI:Activo = 1)";

// 1 the list, 2-9 the tag buttons, 10-16 the markings, "Continuar",
// "Cancelar" and the pending movements, 17 the sheet, from 18 the tabs and
// what they hold (kTabs, in order), then the tag file's note.
enum Control : int {
  kMarketIn = 10,
  kMarketOut = 11,
  kSelector = 12,
  kTextFile = 13,
  kContinue = 14,
  kClose = 15,
  kPending = 16,
  kSheet = 17,
  kFirstTabControl = 18,
};

// What a tab holds besides its caption: the client-name search value (the
// first tab's entry), a box of its own on that value (tabs 2 and 8), a box
// of its own on another field, or nothing.
enum class TabEntry { None, Name, SameName, Own };

// One tab of the picker: caption, sort key, search, the active-only filter
// and, for a range tab, the client field the range limits, the parent's
// field it must equal, the button that opens the parent's picker and the
// parent's description shown beside it.
struct TabRow {
  const char* caption;
  const char* key;
  LocatorKind locator;
  const char* field;
  bool activeOnly;
  TabEntry entry = TabEntry::None;
  const char* rangeField = nullptr;
  const char* rangeSource = nullptr;
  const char* buttonUse = nullptr;
  const char* buttonText = nullptr;
  void (*picker)() = nullptr;
  const char* display = nullptr;
  const char* displayPicture = nullptr;
};

// The payment conditions' picker lives in a layer above this one: it is
// reached through the library's own export table.
void paymentConditionPicker() { runtime::DynamicCall::call("KANTOVA", "CBTES_COND_PAGO:ELEGIR@F"); }

const TabRow kTabs[] = {
    {"&1 - Por Razón Social", "CLI:PORRAZON_ID", LocatorKind::Incremental, "CLI:Razon_Social", true, TabEntry::Name},
    {"&2 - (*)", "CLI:PORRAZON_ID", LocatorKind::Contains, "CLI:Razon_Social", true, TabEntry::SameName},
    {"&3 - Por Código", "CLI:PORID", LocatorKind::Incremental, "CLI:Id_Cliente", true},
    {"&4 - Por Estado", "CLI:PORESTADO_ID", LocatorKind::None, "", false, TabEntry::None, "CLI:Id_Estado_Cliente",
     "CLIEST:ID_ESTADO_CLIENTE", "?ELEGIRESTADO", "Elegir Estados", Clientes_Estados_Elegir, "CLIEST:DESCRIPCION",
     "@s35"},
    {"&5 - Por Vendedor", "CLI:PORVENDEDOR_CLIENTE", LocatorKind::Step, "CLI:Razon_Social", true, TabEntry::None,
     "CLI:Id_Vendedor", "VEN:ID_VENDEDOR", "?ELEGIRVENDEDOR", "Elegir Vendedor", pickers::Vendedores_Elegir,
     "VEN:DESCRIPCION", "@s100"},
    {"&6 - Tipo", "CLI:PORTIPO", LocatorKind::Step, "CLI:Razon_Social", true, TabEntry::None, "CLI:Id_Tipo_Cli",
     "CLIT:ID_TIPO_CLI", "?ELEGIRTIPO", "&Elegir Tipo", Clientes_Tipos_Elegir, "CLIT:DESCRIPCION", "@s50"},
    {"&7 - Por Código Anterior", "CLI:PORIDEXT", LocatorKind::Incremental, "CLI:Id_Cliente_Externo", true},
    {"&8 - Incluye inactivos", "CLI:PORRAZON_ID", LocatorKind::Filter, "CLI:Razon_Social", false, TabEntry::SameName},
    {"&9 - Por Centro Costo / Beneficio", "CLI:PORCC", LocatorKind::Step, "CLI:Razon_Social", false, TabEntry::None,
     "CLI:Id_Centro_Costo", "CEN:ID_CENTRO_COSTO", "?ELEGIRCC", "Elegir Centro de Costo / Beneficio",
     accounting::Centro_Costos_Elegir, "CEN:DESCRIPCION", "@s50"},
    {"&A - Por Cond. de Pago", "CLI:PORCOND_PAGO_CLIENTE", LocatorKind::Step, "CLI:Razon_Social", false,
     TabEntry::None, "CLI:Id_Cond_Pago", "CBTCP:Id_Cond_Pago", "?ELEGIRCONDPAGO", "Elegir Cond.Pago",
     paymentConditionPicker, "CBTCP:Descripcion", "@s50"},
    {"B - Por Cobrador", "CLI:PORCOB", LocatorKind::Step, "CLI:Razon_Social", true, TabEntry::None, "CLI:Id_Cobrador",
     "VEN2:ID_VENDEDOR", "?ELEGIRCOBRADOR", "Elegir Cobrador", pickers::Vendedores2_Elegir, "VEN2:DESCRIPCION",
     "@s100"},
    {"&C - Por Cuit", "CLI:PORCUITRAZ", LocatorKind::Incremental, "CLI:Cuit", true},
    {"&D - Por Localidad", "CLI:PORPAIS_PROV_LOC_ID", LocatorKind::Step, "CLI:Id_Cliente", true, TabEntry::None,
     "CLI:Id_Localidad", "LOC:Id_Localidad", "?ELEGIRLOCALIDAD", "Elegir Localidad", pickers::Tab_Localidades_Elegir,
     "LOC:Descripcion", "@s80"},
    {"&E - Por Zona", "CLI:PORZONA", LocatorKind::Step, "CLI:Razon_Social", true, TabEntry::None, "CLI:Id_Zona",
     "TZON:ID_ZONA", "?ELEGIRZONA", "Elegir Zona", pickers::Tab_Zonas_Elegir, "TZON:DESCRIPCION", "@s50"},
    {"&F - Por Provincia", "CLI:PORPAIS_PROV_LOC_ID", LocatorKind::Step, "CLI:Id_Localidad", true, TabEntry::None,
     "CLI:Id_Provincia", "PROV:Id_Provincia", "?ELEGIRPROVINCIA", "Elegir Provincia", pickers::Tab_Provincias_Elegir,
     "PROV:Descripcion", "@s50"},
    {"G - Por Promotor", "CLI:PORPROMRAZ", LocatorKind::Step, "CLI:Razon_Social", true, TabEntry::None,
     "CLI:Id_Promotor", "CLIPR:Id_Promotor", "?ELEGIRPROMOTOR", "Elegir Promotor", Clientes_Promotores_Elegir,
     "CLIPR:Descripcion", "@s50"},
    {"&H - Nombre de Fantasía", "CLI:PORFANTRAZ", LocatorKind::Contains, "CLI:Nombre_Fantasia", true, TabEntry::Own},
    {"&I - Por Lista de Precios", "CLI:PORLISTARAZON", LocatorKind::Step, "CLI:Razon_Social", true, TabEntry::None,
     "CLI:Id_Lista_Precio", "PROLP:Id_Lista_Precio", "?ELEGIRLISTA", "Elegir Lista de Precios",
     products::Prod_Listas_Precios_Elegir, "PROLP:Descripcion", "@s45"},
};

// The number of controls a tab takes: itself, and its box or its range
// button with the description beside it.
int tabControls(const TabRow& row) {
  if (row.buttonUse)
    return 3;
  return row.entry == TabEntry::None ? 1 : 2;
}

// The control numbers of a tab's first control after the tab itself.
int tabChild(std::size_t tab) {
  int number = kFirstTabControl;
  for (std::size_t i = 0; i < tab; ++i)
    number += tabControls(kTabs[i]);
  return number + 1;
}

constexpr const char* kListFormat =
    "10L(2)|MI@s10@45R(2)|M~Código~C(0)@n10@120L(2)|M~Razón Social~@s100@60L(2)|M~Código Anterior~@s14@"
    "100L(2)|M~Nombre de Fantasía~@s100@56R(2)|M~Cuit~C(0)@P##-########-#PB@20C(2)|M~Iva~C(0)@s3@"
    "100L(2)|M~Dirección~@s100@80L(2)|M~Teléfono~@s255@"
    "[40L(2)|M~Código Promo~@s10@100L(2)|M~Promotor Nombre~@s50@]|M~Promotor~"
    "[40R(2)|M~Código Ref.~C(0)@n9@100L(2)|M~Razón Social Ref.~@s100@]|M~Cliente Referenciado~";

ControlDescription button(const char* use, const char* text, const char* icon = "") {
  return {.kind = ControlKind::Button, .use = use, .text = text, .icon = icon};
}

ControlDescription tabOf(const TabRow& row, std::size_t index) {
  ControlDescription tab{.kind = ControlKind::Tab, .text = row.caption};
  // The field without its "CLI:" prefix; a tab without a locator has none.
  const std::string_view field(row.field);
  const std::string own = "?CLI:" + std::string(field.substr(std::min<std::size_t>(4, field.size()))) + ":" +
                          std::to_string(index + 1);
  switch (row.entry) {
    case TabEntry::None: break;
    case TabEntry::Name:
      tab.children.push_back(
          {.kind = ControlKind::Entry, .use = "?CLI:RAZON_SOCIAL", .field = row.field, .picture = "@s100"});
      break;
    case TabEntry::SameName:
    case TabEntry::Own:
      tab.children.push_back({.kind = ControlKind::Entry, .use = own, .field = row.field, .picture = "@s100"});
      break;
  }
  if (row.buttonUse) {
    tab.children.push_back(button(row.buttonUse, row.buttonText, "elegir.ico"));
    tab.children.push_back({.kind = ControlKind::Entry,
                            .use = std::string("?") + row.display,
                            .field = row.display,
                            .picture = row.displayPicture,
                            .readOnly = true});
  }
  return tab;
}

pickers::PickerTab pickerTab(const TabRow& row, std::size_t index) {
  pickers::PickerTab tab{.key = row.key,
                         .locator = row.locator,
                         .field = row.field,
                         .filter = row.activeOnly ? kActive : ""};
  const int child = tabChild(index);
  switch (row.entry) {
    case TabEntry::None: break;
    case TabEntry::Name:
    case TabEntry::Own: tab.entry = child; break;
    case TabEntry::SameName:
      tab.entry = tabChild(0);
      tab.secondEntry = child;
      break;
  }
  if (row.buttonUse) {
    tab.rangeField = row.rangeField;
    tab.rangeSource = row.rangeSource;
    tab.parentButton = child;
    tab.parentPicker = row.picker;
  }
  return tab;
}

// The in-memory picker refuses to continue without a client and keeps the
// family's beep at the end of a find; the tag-file picker continues with
// none (the caller then works on every active client) and writes each
// whole-list action in one transaction.
const runtime::Lazy<pickers::TagDescription> kMemoryTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{
      .kind = kClientTags,
      .storage = pickers::TagStorage::MemoryNumber,
      .key = "CLI:Id_Cliente",
      .openingQuestion = "¿Desea borrar la selección anterior?",
      .questionButtons = runtime::kYesNoButtons,
      .continueButton = kContinue,
      .iconColumnSize = 10,
      .emptyContinueMessage = "Debe marcar por lo menos un cliente !",
      .storeOrder = true,
      .findEndMessage = "No hay más registros marcados !",
      .emptyContinueExclaims = true,
      .findEndExclaims = true,
      .findEndBeeps = true,
  };
}};

const runtime::Lazy<pickers::TagDescription> kFileTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{
      .kind = kClientTags,
      .storage = pickers::TagStorage::FileNumber,
      .key = "CLI:Id_Cliente",
      .openingQuestion = "¿Desea borrar la selección anterior?",
      .questionButtons = runtime::kYesNoButtons,
      .continueButton = kContinue,
      .iconColumnSize = 10,
      .storeOrder = true,
      .findEndMessage = "No hay más registros marcados !",
      .walkInTransaction = true,
      .findEndExclaims = true,
      .findEndBeeps = true,
  };
}};

/// The picker's window manager: the family's tag picker plus the business
/// unit and seller condition on the list, read again at every reopening of
/// the list, and the bulk markings.
class ClientTagPickerWindow : public pickers::PickerWindow {
 public:
  ClientTagPickerWindow(const ClientTagMember& member, const pickers::PickerDescription& description)
      : PickerWindow(description),
        member_(member),
        tags_(kClientTags, member.tagFile ? pickers::TagStorage::FileNumber : pickers::TagStorage::MemoryNumber) {}

  Byte TakeAccepted() override {
    switch (event().control) {
      case kMarketIn: markMarket("I"); return classlib::Level::Benign;
      case kMarketOut: markMarket("E"); return classlib::Level::Benign;
      case kPending: markPending(); return classlib::Level::Benign;
      case kSelector: openMarking(member_.selector); return classlib::Level::Benign;
      case kTextFile: openMarking(member_.textMarking); return classlib::Level::Benign;
      default: return PickerWindow::TakeAccepted();
    }
  }

 protected:
  void viewOpening() override {
    const ClientFilter filter = ClientFilter::build(ClientBaseInput::current(), member_.listTexts,
                                                    {.head = member_.listTraceHead});
    // An empty condition also takes away the one of an earlier reading.
    setSqlCondition(filter.empty() ? std::string() : "+ " + filter.sql, filter.listParams());
  }

 private:
  ClientFilter fileFilter() const {
    return ClientFilter::build(ClientBaseInput::current(), member_.fileTexts, {.head = member_.fileTraceHead});
  }

  void pendingTrace(const std::string& text) const {
    if (!member_.pendingTraceHead.empty())
      frame::Dbg_Log(std::string(member_.pendingTraceHead) + text);
  }

  void refresh() {
    browse().ResetQueue(true);
    Reset(false);
  }

  void markMarket(const char* market) {
    Update();
    runtime::setBusyCursor(true);
    const ClientFilter filter = fileFilter();
    std::string condition = std::string("Mercado = '") + market + "' AND ACTIVO = 1";
    if (!filter.empty())
      condition += " AND " + filter.sql;
    ClientTagMarking::run(tags_, condition, filter.fileParams());
    refresh();
    runtime::setBusyCursor(false);
  }

  void markPending() {
    Update();
    pendingTrace("Ingreso a Procedimiento.");
    const int button = runtime::message("Elegir opción deseada", "Marcación de Registros", runtime::MessageIcon::Question,
                                        "&Solo con Saldos Pendientes|&Todos|&Cancelar", 1);
    pendingTrace("Glo:Query(1): " + std::string(runtime::clip(data::GLO.QUERY.get())));
    pendingTrace("Selec#: " + std::to_string(button));
    const std::string_view chosen = pendingCondition(member_, button);
    // "&Cancelar", or the question closed without a button: the condition
    // left in GLO:QUERY by another window is no condition of this one.
    if (chosen.empty())
      return;
    data::GLO.QUERY = std::string(chosen);
    pendingTrace("Glo:Query(2): " + std::string(chosen));
    runtime::setBusyCursor(true);
    const ClientFilter filter = fileFilter();
    std::string condition(runtime::clip(data::GLO.QUERY.get()));
    pendingTrace("Glo:Query(3): " + condition);
    pendingTrace("Loc:Filtro: " + filter.written());
    if (member_.pendingTraceHead.empty())
      frame::Dbg_Log(filter.written());
    std::string written = condition;
    if (!filter.empty()) {
      condition += " AND " + filter.sql;
      written += " AND " + filter.written();
    }
    if (member_.pendingTraceHead.empty())
      frame::Dbg_Log(written);
    const ClientTagMarking::Result result = ClientTagMarking::run(tags_, condition, filter.fileParams());
    pendingTrace("Fin SqlFiltro.");
    pendingTrace("cant#: " + std::to_string(result.marked));
    refresh();
    runtime::setBusyCursor(false);
    // A tag-file run that failed was undone and has said so, so no total is
    // shown for it; in memory the clients read before the failure stay
    // marked, and their count is told.
    if (result.done || !member_.tagFile)
      runtime::message(std::string(member_.totalText) + std::to_string(result.marked), "Total",
                       runtime::MessageIcon::Exclamation);
  }

  void openMarking(void (*procedure)()) {
    Update();
    if (procedure)
      procedure();
    Reset(false);
    browse().ResetFromFile();
    Reset(true);
  }

  const ClientTagMember& member_;
  pickers::TagSet tags_;
};

}  // namespace

runtime::WindowDescription clientTagPickerWindow(const ClientTagMember& member, std::string_view windowName) {
  std::vector<ControlDescription> tabs;
  for (std::size_t i = 0; i < std::size(kTabs); ++i)
    tabs.push_back(tabOf(kTabs[i], i));
  std::vector<ControlDescription> controls = pickers::withTagButtons(
      {{.kind = ControlKind::List, .use = "?Browse:1", .at = {.height = 200}, .format = kListFormat}},
      {.flip = true, .findTagged = true, .previousText = "Anterior", .nextText = "Próximo",
       .flipAllText = "Invertir Todos"},
      {button("?MERCINT", "Marcar Merc. Interno"),
       button("?MERCEXT", "Marcar Merc. Externo"),
       button("?SELECC", "Seleccionador Masivo"),
       button("?MARCARARCH", "Marcar desde archivo de texto", member.tagFile ? "" : "Productos-Importar.ico"),
       button("?ACEPTAR", "Continuar", "Aceptar.ico"),
       button("?CLOSE", "Cancelar", "Cancelar.ico"),
       button("?MOVPEND", "Marcar Clientes con Movimientos en Cuenta Corriente"),
       {.kind = ControlKind::Sheet, .use = "?CurrentTab", .children = std::move(tabs)}});
  // The family spells the one-row unmark "&Desmarcar"; this window "&DesMarcar".
  for (ControlDescription& control : controls)
    if (control.use == "?UNTAGONE")
      control.text = "&DesMarcar";
  if (member.tagFile)
    controls.push_back({.kind = ControlKind::String,
                        .use = "?NOTA",
                        .text = "Nota: Si no marca ningún registro, procesarán todo los Clientes activos."});
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA038",
      .name = std::string(windowName),
      .caption = "Selección de Clientes",
      .procedure = std::string(member.procedure),
      .mdi = true,
      .at = {.width = 640, .height = 360},
      .statusZones = {-1},
      .controls = std::move(controls),
  };
}

pickers::PickerDescription clientTagPickerDescription(const ClientTagMember& member,
                                                      const runtime::WindowDescription& window) {
  std::vector<pickers::PickerTab> tabs;
  for (std::size_t i = 0; i < std::size(kTabs); ++i)
    tabs.push_back(pickerTab(kTabs[i], i));
  return pickers::PickerDescription{
      .frame = {.procedure = member.procedure,
                .window = &window,
                .primary = &CLIENTES,
                .kind = frame::FrameKind::List,
                .closeControl = kClose,
                .sortSheet = kSheet,
                .listLeadingFields = 13},
      // The columns, then the keys of the ranges, which the list carries
      // without showing them.
      .listFields = {"CLI:Id_Cliente",        "CLI:Razon_Social",   "CLI:Id_Cliente_Externo",
                     "CLI:Nombre_Fantasia",   "CLI:Cuit",           "CLI:Id_Iva",
                     "CLI:Direccion",         "CLI:Telefono",       "CLI:Id_Promotor",
                     "CLIPR:Descripcion",     "CLI:Id_Cliente_Ref", "CLI2:Razon_Social",
                     "CLI:Id_Estado_Cliente", "CLI:Id_Vendedor",    "CLI:Id_Tipo_Cli",
                     "CLI:Id_Centro_Costo",   "CLI:Id_Cond_Pago",   "CLI:Id_Cobrador",
                     "CLI:Id_Localidad",      "CLI:Id_Zona",        "CLI:Id_Provincia",
                     "CLI:Id_Lista_Precio"},
      .tabs = std::move(tabs),
      .keepChoose = true,
      .rememberTab = true,
      .tags = member.tagFile ? &kFileTags.get() : &kMemoryTags.get(),
      // Outer joins: a client without a promoter, a state row or a
      // reference client is still listed, with those columns empty.
      .joins = {{.file = &CLIENTES_PROMOTORES, .on = {{"CLI:Id_Promotor", "CLIPR:Id_Promotor"}}},
                {.file = &CLIENTES_ESTADOS,
                 .on = {{"CLI:Id_Estado_Cliente", "CLIEST:ID_ESTADO_CLIENTE"}}},
                {.file = &CLIENTES2, .on = {{"CLI:Id_Cliente_Ref", "CLI2:Id_Cliente"}}}},
  };
}

void runClientTagPicker(const ClientTagMember& member, const pickers::PickerDescription& description) {
  ClientTagPickerWindow window(member, description);
  frame::runFrameProcedure(window);
}

std::string_view pendingCondition(const ClientTagMember& member, int button) {
  switch (button) {
    case 1: return member.pendingWithBalance;
    case 2: return member.pendingAll;
    default: return {};
  }
}

}  // namespace kantova::clients
