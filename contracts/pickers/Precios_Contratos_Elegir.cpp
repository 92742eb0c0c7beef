/*
 * Shows products with the price lists of the highlighted one, and on a second tab the locations
 * free between two dates, and returns one choice. Init reads the settings and binds the controls;
 * rebuildFilter turns tab, family, presentation and filter text into a SQL condition and reloads
 * the list; refreshPrices follows the highlight after events. A search sets searched_, after which
 * only a free location counts as a choice. Kill settles the answer, which leaves through the
 * globals for product and price list and the PRO buffer, with the dates in CBTI for a location.
 */
#include "contracts/pickers/Precios_Contratos_Elegir.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "contracts/pickers/ContractPriceRules.h"
#include "dictionary/company/ProductosTasaIvaRecord.h"
#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdPresentRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "frame/helpers/DateRange.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/LocatorKeys.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundStatement.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/LocationState.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

using dictionary::PRO;
using dictionary::PROFAM;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::QueueFieldKind;
using runtime::Value;

// Control numbers, in window order (depth first).
enum Control : int {
  // These numbers follow from the order of the controls in the window description, each parent
  // counted before its children: outer sheet 1, its first tab 2, the list 3, the sort sheet 4.
  // Adding or removing a control there shifts every number after it, here and in the entry numbers
  // of the sort tabs.
  kOuterSheet = 1,
  kList = 3,
  kSortSheet = 4,
  kFamilyButton = 14,
  kPresentationButton = 17,
  kFilterEntry = 20,
  kApplyFilter = 21,
  kClearFilter = 22,
  kBonusEntry = 24,
  kVatCheck = 25,
  kPrices = 28,
  kPhoto = 35,
  kSeePhoto = 36,
  kSites = 51,
  kSectors = 52,
  kDateRange = 57,
  kSearch = 58,
  kAvailable = 59,
  kChooseLocation = 60,
  kSelect = 65,
  kClose = 66,
};

constexpr int kPreciosContratosElegirFamilyTab = 5;
// Counted from 1 in the order of the sort sheet's tabs, the same count currentTab returns, so
// rebuildFilter can compare the two.
constexpr int kPreciosContratosElegirPresentationTab = 6;

// Values that belong to the window itself pass an empty field. Init binds those by their use name,
// except the filter text, which rebuildFilter reads straight from the control.
ControlDescription entry(std::string use, std::string field, std::string picture, bool readOnly = false) {
  return {.kind = ControlKind::Entry,
          .use = std::move(use),
          .field = std::move(field),
          .picture = std::move(picture),
          .readOnly = readOnly};
}

ControlDescription prompt(std::string text) { return {.kind = ControlKind::Prompt, .text = std::move(text)}; }

ControlDescription button(std::string use, std::string text) {
  return {.kind = ControlKind::Button, .use = std::move(use), .text = std::move(text)};
}

// A tab takes a control number of its own ahead of its children: the first sort tab is 5 and its
// entry 6, the second tab 7 and its entry 8.
ControlDescription tab(std::string text, std::vector<ControlDescription> children) {
  return {.kind = ControlKind::Tab, .text = std::move(text), .children = std::move(children)};
}

// Eleven columns, which must stay in the order of the first eleven listFields of the picker
// description; listLeadingFields = 11 there states the same count.
const char* const kProductsFormat =
    "56L(2)|M~Código~@s14@200L(2)|M~Descripción Producto~@s255@20L(2)|M~U.M.~@s4@"
    "[52R(2)|M~S/Iva~C(0)@n-13.4@52R(2)|M~C/Iva~C(0)@n-13.4@]|M~Precios~"
    "140L(2)|M~Familia~@s35@80L(2)|M~Código Externo~@s20@200L(2)|M~Descripción Reducida~@s60@"
    "[40L(2)|M~Código~@s10@160L(2)|M~Descripción~@s50@]|M~Presentación~200L(2)|M~Foto Grande~@s255@";

// Eleven columns, matched by position with fields 0 to 10 of the prices_ queue. The queue's
// twelfth field, the list's id, has no column here and so stays out of sight.
const char* const kPricesFormat =
    "160L(2)|M~Lista~@s45@[48R(2)|M~ en $~C(0)@n-11.4@16L(2)|M~Mon.~@s3@52R(2)|M~Unit.Mon.Orig~C(0)@n-13.4@"
    "52R(2)|M~en $  Bonif~C(0)@n-13.4@48R(2)|M~Cotización~C(0)@n-12.4@]|M~Precios~"
    "40R(2)|M~F.Ult.Act.~C(0)@d6@28R(2)|M~Cant Cuotas~C(0)@n-7@28R(2)|M~Id Usuario~C(0)@n-7@"
    "16R(2)|M~Flag Permitir Usu~C(0)@n3@16R(2)|M~Loc : Usu Permitido~C(0)@n3@";

// The order of the controls is part of the contract with the Control enum. The use names matter
// too: Init binds values and queues by them, so a renamed control has to be renamed there as well.
const runtime::Lazy<runtime::WindowDescription> kPreciosContratosElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA007",
          .name = "P20$QUICKWINDOW",
          .caption = "Consulta de Precios",
          .procedure = "Precios_Contratos:Elegir",
          .mdi = true,
          .at = {.width = 640, .height = 400},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::Sheet,
               .use = "?SheetBusqueda",
               .children =
                   {tab("@Busqueda x Tabla",
                        {{.kind = ControlKind::List,
                          .use = "?Browse:1",
                          .at = {.height = 150},
                          .format = kProductsFormat},
                         {.kind = ControlKind::Sheet,
                          .use = "?CurrentTab",
                          .children = {tab("&1) Por Descripcion",
                                           {entry("?PRO:Descripcion_Detallada",
                                                  "PRO:Descripcion_Detallada", "@s150")}),
                                       tab("&2) (+)",
                                           {entry("?PRO:Descripcion_Detallada:2",
                                                  "PRO:Descripcion_Detallada", "@s150")}),
                                       tab("&3) Por Código",
                                           {entry("?PRO:Id_Producto", "PRO:Id_Producto", "@s14")}),
                                       tab("&4) Por Código Externo",
                                           {entry("?PRO:Id_Producto_Externo",
                                                  "PRO:Id_Producto_Externo", "@s40")}),
                                       tab("&5) Por Familia",
                                           {button("?ElegirFamilia", "Elegir Familia"),
                                            entry("?PROFAM:Descripcion", "PROFAM:Descripcion",
                                                  "@s35", true)}),
                                       tab("&6) Por Presentación",
                                           {button("?PorPresentacion", "Por Presentación"),
                                            entry("?PPRE:Descripcion", "PPRE:Descripcion", "@s50",
                                                  true)})}},
                         prompt("Filtro Descripción:"),
                         entry("?Loc:FiltroDesc", "", "@s100"),
                         button("?AplicarFiltro", "Aplicar Filtro"),
                         button("?LimpiarFiltro", "Limpiar Filtro"),
                         prompt("% Bonificación:"),
                         entry("?Loc:Bonif_Factura", "", "@n-10.2"),
                         {.kind = ControlKind::Check,
                          .use = "?Loc:Incluir_Iva_Precios",
                          .text = "Incluir Iva en los Precios"},
                         {.kind = ControlKind::Sheet,
                          .use = "?SheetProducto",
                          .children =
                              {tab("Precios",
                                   {{.kind = ControlKind::List,
                                     .use = "?Browse:2",
                                     .format = kPricesFormat}}),
                               tab("Especificaciones",
                                   {{.kind = ControlKind::Text,
                                     .use = "?PRO:Observaciones",
                                     .field = "PRO:Observaciones",
                                     .readOnly =
                                         true},
                                    prompt("Presentación:"),
                                    entry("?PRO:Id_Present", "PRO:Id_Present", "@s10", true),
                                    entry(
                                        "?PPRE:Descripcion:2", "PPRE:Descripcion", "@s50", true)}),
                               tab("Fotos", {{.kind = ControlKind::Image, .use = "?Image1"},
                                             button("?Ver", "Ver")}),
                               tab("Depósito",
                                   {prompt("Calle:"), entry("?PRO:Calle", "PRO:Calle", "@s5", true),
                                    prompt("Columna:"),
                                    entry("?PRO:Columna", "PRO:Columna", "@s5", true),
                                    prompt("Fila:"), entry("?PRO:Fila", "PRO:Fila", "@s5", true),
                                    prompt("Nro Ubicación.:"),
                                    entry("?PRO:Nro_Ubic", "PRO:Nro_Ubic", "@s10", true),
                                    prompt("Datos Part 1:"),
                                    entry("?PRO:Datos_Part1", "PRO:Datos_Part1", "@s100", true),
                                    prompt("Datos Part 2:"),
                                    entry("?PRO:Datos_Part2", "PRO:Datos_Part2", "@s100",
                                          true)})}}}),
                    tab("Busqueda x Disponibilidad",
                        {{.kind = ControlKind::List,
                          .use = "?ListSedes",
                          .format = "28R(2)|M~Código~C(0)@n_5@200L(2)|M~Sede~@s50@"},
                         {.kind = ControlKind::List,
                          .use = "?ListSectores",
                          .format =
                              "28R(2)|M~Código~C(0)@n_5@200L(2)|M~Sector~@s50@28R(2)|M~Sede~C(0)@n-7@"},
                         prompt("Desde:"),
                         entry("?Loc:Fecha_Desde", "", "@d6"),
                         prompt("Hasta:"),
                         entry("?Loc:Fecha_Hasta", "", "@d6"),
                         button("?RangoFechas", "Rango de Fechas"),
                         button("?VerDisponibilidad", "Ver Disponibildad"),
                         {.kind = ControlKind::List,
                          .use = "?ListDisponibles",
                          .format =
                              "56L(2)|M~Codigo~@s14@200L(2)|M~Descripcion~@s100@20L(2)|M~Nro~@s5@"},
                         button("?ElegirLocalidad", "Elegir"),
                         prompt("Cantidad Total:"),
                         entry("?Loc:CantidadComodidades", "", "@n-14", true),
                         prompt("Cantidad Disponible:"),
                         entry("?Loc:CantidadDisponible", "", "@n-14", true)})}},
              {.kind = ControlKind::Button,
               .use = "?Select",
               .text = "&Elegir",
               .icon = "Elegir.ico"},
              {.kind = ControlKind::Button,
               .use = "?Close",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
    }};

// An entryControl of 0 stands for a tab without a locator entry, as on the family and presentation
// tabs, whose entries are read-only and filled by a button's choice.
pickers::PickerTab sortTab(const char* key, pickers::LocatorKind locator, const char* field, int entryControl) {
  return {.key = key, .locator = locator, .field = field, .entry = entryControl};
}

// Whether a description holds the typed text, without regard to case.
bool holds(const std::string& description, const std::string& typed) {
  // Empty typed text matches every description, so an unfiltered list shows whole. Otherwise the
  // text may sit anywhere: "nor" matches "Zona Norte", since both sides are put in upper case
  // before the search.
  return typed.empty() || runtime::upper(description).find(runtime::upper(typed)) != std::string::npos;
}

/// The window of the price query. The products list is the picker family's;
/// the price lists, sites, sectors and free locations are queues the window
/// fills itself, each from one bound statement.
class PriceQueryWindow : public pickers::PickerWindow {
 public:
  PriceQueryWindow() : PickerWindow(kPreciosContratosElegir) {}

  // The settings, dates and bonus are read before the base class starts, because its setup can
  // already reach this class's overrides. Controls are bound only after the base has returned
  // Benign; with another level the method leaves before touching the window.
  Byte Init() override {
    national_ = std::string(runtime::clip(frame::XPARAM.Get("Moneda_Nacional").toText()));
    const std::string vat(runtime::clip(frame::XPARAM.Get("Incl_Iva_Cons_Pcios").toText()));
    // An empty parameter and "0" both mean prices without VAT; whatever else it holds turns VAT
    // on.
    withVat_ = !vat.empty() && vat != "0";
    user_ = data::Security.userId();
    bonus_ = Value(data::GLO.BONIF_FACTURA.get());
    // Cleared before the window starts, so a start that fails leaves no product or price list from
    // an earlier query for the caller to mistake for a choice.
    data::GLO.ID_PRODUCTO = std::string();
    data::GLO.Lista_Precio_Elegida = runtime::Decimal();
    from_ = Value(static_cast<long long>(runtime::today()));
    // The search starts with a range of thirty days from today; the user can type over both dates
    // or set them with the date range button.
    to_ = Value(static_cast<long long>(runtime::addDays(runtime::today(), 30)));
    const Byte level = PickerWindow::Init();
    if (level != classlib::Level::Benign)
      return level;
    runtime::Window& w = window();
    runtime::bindControl(w, "?Loc:Bonif_Factura", runtime::bindValue(bonus_));
    runtime::bindControl(w, "?Loc:Fecha_Desde", runtime::bindValue(from_));
    runtime::bindControl(w, "?Loc:Fecha_Hasta", runtime::bindValue(to_));
    runtime::bindControl(w, "?Loc:CantidadComodidades", runtime::bindValue(total_));
    runtime::bindControl(w, "?Loc:CantidadDisponible", runtime::bindValue(free_));
    // Held as "1" or "0" because the check box is bound to this value; fillPrices compares its
    // text with "1".
    vat_ = Value(withVat_ ? "1" : "0");
    runtime::bindControl(w, "?Loc:Incluir_Iva_Precios", runtime::bindValue(vat_));
    runtime::bindRows(w, "?Browse:2", prices_);
    runtime::bindRows(w, "?ListSedes", sites_);
    runtime::bindRows(w, "?ListSectores", sectors_);
    runtime::bindRows(w, "?ListDisponibles", available_);
    // Typing over the sites or the sectors narrows that list.
    for (const int list : {kSites, kSectors}) {
      classlib::alertLocatorKeys(w.control(list));
    }
    // Fills the sectors too, since fillSites ends by calling fillSectors for the site it
    // highlights.
    fillSites();
    // Forced, so the prices are worked out with the VAT choice set just above even if this product
    // was already priced while the base class was starting.
    refreshPrices(true);
    w.display();
    return level;
  }

  // Moving the highlight on the product list needs no case here: TakeEvent calls refreshPrices
  // after each event it passes on. Only a change of sort tab, which alters the condition, and a
  // change of site have work of their own.
  Byte TakeNewSelection() override {
    const Byte level = PickerWindow::TakeNewSelection();
    if (event().control == kSortSheet)
      rebuildFilter();
    else if (event().control == kSites) {
      // Another site's sectors are listed whole.
      sectorText_.clear();
      fillSectors();
    }
    return level;
  }

  // Order matters here. The price list is noted first, since the base class may close the window
  // while handling the event, and the prices are refreshed last, only if the window is still open.
  Byte TakeEvent() override {
    // The list highlighted when the product is chosen, before the choice
    // closes the window.
    chosenList_ = highlightedList();
    const runtime::Event& e = event();
    // Keys typed over the sites or sectors end here and don't reach the base class, even when
    // typeOnto reports no change to the text.
    if (e.code == runtime::EventCode::AlertKey && (e.control == kSites || e.control == kSectors)) {
      if (e.control == kSites && classlib::typeOnto(siteText_, e.key)) {
        // Text typed for the sectors of the former site would hide sectors of the new one, so it's
        // dropped before fillSites reloads both lists.
        sectorText_.clear();
        fillSites();
      } else if (e.control == kSectors && classlib::typeOnto(sectorText_, e.key)) {
        fillSectors();
      }
      return classlib::Level::Benign;
    }
    const Byte level = PickerWindow::TakeEvent();
    if (isOpen())
      refreshPrices(false);
    return level;
  }

  // Cases that return Benign are finished here; those that break, among them Close and Select
  // before a search, go on to the base class. Update() comes first where the work depends on what
  // the user has typed.
  Byte TakeAccepted() override {
    switch (event().control) {
      case kFamilyButton:
        Update();
        // The called picker takes no argument, so the kind of request travels in GlobalRequest and
        // has to be set just before the call.
        data::GlobalRequest = data::SelectRecord;
        runtime::DynamicCall::call("KANTOVA", "PROD_FAMILIAS:ELEGIR@F");
        family_ = PROFAM.Id_Familia.get();
        Reset(false);
        rebuildFilter();
        return classlib::Level::Benign;
      case kPresentationButton:
        Update();
        data::GlobalRequest = data::SelectRecord;
        // A new presentation is kept only if the call ran and the picker answered completed. After
        // a cancel the earlier one stays, and the filter is rebuilt from it.
        if (runtime::DynamicCall::call("KANTOVA", "PROD_PRESENT:ELEGIR@F") == runtime::DynamicCall::kDone &&
            data::GlobalResponse == data::RequestCompleted)
          presentation_ = std::string(runtime::clip(dictionary::PPRE.Id_Present.get()));
        rebuildFilter();
        return classlib::Level::Benign;
      case kApplyFilter:
        Update();
        rebuildFilter();
        return classlib::Level::Benign;
      case kClearFilter:
        // The text is cleared in the control itself because that's where rebuildFilter reads it;
        // there is no bound variable to empty.
        window().control(kFilterEntry).setContents({});
        rebuildFilter();
        return classlib::Level::Benign;
      case kBonusEntry:
      case kVatCheck:
        Update();
        // Neither option changes which products are listed, so only the prices are worked out
        // again. The refresh is forced because the highlighted product is still the same and would
        // otherwise be skipped.
        refreshPrices(true);
        return classlib::Level::Benign;
      case kDateRange:
        Update();
        askDates();
        return classlib::Level::Benign;
      case kSearch:
        Update();
        searchAvailability();
        return classlib::Level::Benign;
      case kChooseLocation:
        chooseLocation();
        return classlib::Level::Benign;
      case kAvailable:
        // Only a double-click on the free list chooses. Other ways of accepting the list leave the
        // window open with the row highlighted.
        if (event().key == runtime::keys::MouseLeft2)
          chooseLocation();
        return classlib::Level::Benign;
      case kSelect:
        // After a search, the price tab's choice is the highlighted free
        // location; with none highlighted the window closes choosing
        // nothing, never a location the search found taken.
        if (searched_) {
          if (window().control(kAvailable).choice() > 0)
            chooseLocation();
          else
            SetResponse(data::RequestCancelled);
          return classlib::Level::Benign;
        }
        break;
      case kSeePhoto:
        showPhoto();
        return classlib::Level::Benign;
      case kClose:
        // Kill turns a chosen location into a completed answer whatever the response says, so the
        // flag must be down for Close to count as a cancel.
        locationChosen_ = false;
        break;
      default: break;
    }
    return PickerWindow::TakeAccepted();
  }

  // Settles the answer in three ways: a chosen location is completed, a product from the list is
  // completed with its price list, and anything else empties both globals. For example, a
  // double-click on the product list after a search is turned into a cancel first and so falls
  // into the last case.
  Byte Kill() override {
    // Once a search has run, only a free location is a choice: a product
    // chosen on the list (a double-click) answers cancelled.
    if (searched_ && !locationChosen_ && Response == data::RequestCompleted)
      Response = data::RequestCancelled;
    if (locationChosen_) {
      Response = data::RequestCompleted;
    } else if (Response == data::RequestCompleted) {
      // Read before the base class closes, while the PRO buffer still holds the chosen row. The
      // price list is the one TakeEvent noted on the last event, 0 if no row was highlighted.
      data::GLO.ID_PRODUCTO = std::string(runtime::clip(PRO.Id_Producto.get()));
      data::GLO.Lista_Precio_Elegida = runtime::Decimal(chosenList_);
    } else {
      data::GLO.ID_PRODUCTO = std::string();
      data::GLO.Lista_Precio_Elegida = runtime::Decimal();
    }
    const Byte level = PickerWindow::Kill();
    // The family's closing puts the list's row back in the buffer: the
    // chosen location's product is read again after it.
    if (locationChosen_)
      readProduct(data::GLO.ID_PRODUCTO.get());
    return level;
  }

  const ProductCondition& condition() const { return condition_; }

 protected:
  void setupList() override {
    // Must be set before rebuildFilter, which passes it to productCondition. Taking it from the
    // family buffer lets the caller open the window with a family already in place for tab 5.
    family_ = PROFAM.Id_Familia.get();
    PickerWindow::setupList();
    rebuildFilter();
  }

 private:
  // The price-list queue's fields: the eleven columns, then the list's id.
  static constexpr std::size_t kListIdField = 11;

  // Rows count from 1, and 0 stands for no price list. The row is checked against the queue's size
  // because the queue may be shorter than when the row was highlighted. Once the window is closed
  // the last known list is returned, as the control can no longer be asked.
  runtime::Long highlightedList() {
    if (!isOpen())
      return chosenList_;
    const int row = window().control(kPrices).choice();
    if (row <= 0 || static_cast<std::size_t>(row) > prices_.records())
      return 0;
    prices_.get(static_cast<std::size_t>(row));
    return prices_.at(kListIdField).toLong();
  }

  // Opened for the read: the window's own opening of the file may be closed
  // already.
  static void readProduct(const std::string& code) {
    data::FileManager& products = data::FileManager::of(dictionary::PRODUCTOS);
    PRO.clear();
    PRO.Id_Producto = code;
    if (products.open() != data::ErrorCode::NoError)
      return;
    if (products.tryFetch(PRO.PORID) != data::ErrorCode::NoError)
      PRO.clear();
    products.close();
  }

  // A sheet that has no tab selected yet counts as its first tab, so productCondition gets a
  // number of at least 1.
  int currentTab() const {
    const int choice = window().control(kSortSheet).choice();
    return choice < 1 ? 1 : choice;
  }

  // Gathers the inputs from where each one lives: the tab and the filter text from the controls,
  // the family and presentation from members, the business unit from a global. The presentation
  // goes in only on tab 6, so one chosen earlier doesn't narrow the other tabs.
  void rebuildFilter() {
    const int tab = currentTab();
    // Tab 5 lists the family the family buffer held when the window opened,
    // or the one "Elegir Familia" chose since.
    condition_ = productCondition(tab, family_, tab == kPreciosContratosElegirPresentationTab ? presentation_ : std::string(),
                                  window().control(kFilterEntry).contents(), data::GLO.Id_Unid_Negocio.get());
    frame::Dbg_Log("filtro en productos: " + condition_.traceText());
    // The condition has to be in place before Reset reloads the list; the other way round the list
    // would show the rows of the previous condition.
    setSqlCondition(condition_.sql, condition_.params);
    // setupList comes through here as well, possibly before the window is open; the condition is
    // then stored and there is no list to reload yet.
    if (isOpen()) {
      Reset(true);
      refreshPrices(true);
    }
  }

  // The price lists of the highlighted product, read again when the
  // highlight moves to another product or a price option changes.
  void refreshPrices(bool force) {
    const int row = browse().selected();
    std::string code;
    if (row > 0) {
      // Brings the highlighted row into the record buffers. The product code is read from them
      // here, and fillPrices later takes the VAT rate from there.
      browse().UpdateViewRecord();
      code = std::string(runtime::clip(PRO.Id_Producto.get()));
    }
    if (!force && code == pricedProduct_)
      return;
    // Noted before the query runs, so a query that fails isn't repeated, with its message, on each
    // later event. It's tried again when the highlight moves or a refresh is forced.
    pricedProduct_ = code;
    showPhoto();
    fillPrices(code);
    window().display(kPrices);
  }

  // The photo tab shows the file the highlighted product names; with no
  // product highlighted it shows none.
  void showPhoto() {
    std::string file;
    if (browse().selected() > 0) {
      // Loaded again here because the "Ver" button calls this method directly, without passing
      // through refreshPrices.
      browse().UpdateViewRecord();
      file = std::string(runtime::clip(PRO.Foto_Grande.get()));
    }
    window().control(kPhoto).setText(file);
    window().display(kPhoto);
  }

  // Rebuilds the queue from nothing: one query, one row for each price list the user may see. The
  // amounts come from priceRow, which gets the price, currency, rate, bonus and VAT choice; this
  // method only converts the text columns and places the results.
  void fillPrices(const std::string& code) {
    prices_.free();
    if (code.empty())
      return;
    const bool vat = vat_.toText() == "1";
    // The VAT rate belongs to the highlighted product: PIVA:PORC1 is one of the list's fields and
    // PRODUCTOS_TASAIVA is joined by the product's Id_Iva. The highlighted row must therefore be
    // in the buffers before this runs.
    const runtime::Decimal vatRate = company::PIVA.PORC1.get();
    try {
      // The two LEFT JOINs keep a price whose currency has no row in VALORES_MONEDAS, shown with a
      // rate of 0, and a list with no entry for this user. Prices of 0 and inactive lists are left
      // out. The user's id is the first parameter because its question mark stands in the join,
      // ahead of the WHERE.
      const db::QueryResult rows = db::ThreadConnection::get().query(
          "SELECT LP.Descripcion, I.Id_Moneda, I.Precio, M.Cotizacion, I.Fecha_Desde_D, LP.Cant_Cuotas, "
          "U.Id_Usuario, LP.Flag_Permitir_Usu, I.Id_Lista_Precio FROM PROD_LISTAS_PRECIOS_ITEMS I "
          "JOIN PROD_LISTAS_PRECIOS LP ON LP.Id_Lista_Precio = I.Id_Lista_Precio "
          "LEFT JOIN VALORES_MONEDAS M ON M.Id_Moneda = I.Id_Moneda "
          "LEFT JOIN PROD_LISTAS_PRECIOS_USUARIOS U ON U.Id_Lista_Precio = I.Id_Lista_Precio AND U.Id_Usuario = ? "
          "WHERE I.Id_Producto = ? AND I.Precio <> 0 AND LP.Activo = 1 ORDER BY I.Id_Lista_Precio",
          {db::SqlValue::integer(user_), db::SqlValue::text(code)});
      for (const db::SqlRow& r : rows.rows) {
        // Id_Usuario is null when the outer join found no row for this user on the list, so its
        // presence alone tells whether the user is named there.
        const bool userRow = r[6].has_value();
        const auto flag = static_cast<runtime::Byte>(std::stoi(r[7].value_or("0")));
        if (!priceListPermitted(user_, flag, userRow))
          continue;
        const PriceRow p = priceRow({.price = runtime::Decimal::fromText(r[2].value_or("0")),
                                     .currency = r[1].value_or(""),
                                     .national = national_,
                                     .rate = runtime::Decimal::fromText(r[3].value_or("0")),
                                     .instalments = static_cast<runtime::Short>(std::stoi(r[5].value_or("0"))),
                                     .bonus = bonus_.toDecimal(),
                                     .withVat = vat,
                                     .vatRate = vatRate});
        // The queue has a single working buffer. It's cleared for each row so that nothing carries
        // over from the one before, then filled by position and added.
        prices_.clearBuffer();
        prices_.assign(0, Value(r[0].value_or("")));
        prices_.assign(1, Value(p.inPesos));
        prices_.assign(2, Value(r[1].value_or("")));
        prices_.assign(3, Value(p.shownPrice));
        prices_.assign(4, Value(p.bonified));
        prices_.assign(5, Value(runtime::Decimal::fromText(r[3].value_or("0"))));
        prices_.assign(6, Value(static_cast<long long>(dayOf(r[4].value_or("")))));
        prices_.assign(7, Value(static_cast<long long>(p.instalments)));
        prices_.assign(8, Value(static_cast<long long>(userRow ? std::stoi(*r[6]) : 0)));
        prices_.assign(9, Value(static_cast<long long>(flag)));
        // Always 1, because lists that aren't permitted were skipped above and don't reach the
        // queue.
        prices_.assign(10, Value(1LL));
        prices_.assign(kListIdField, Value(static_cast<long long>(std::stoi(r[8].value_or("0")))));
        prices_.add();
      }
    } catch (const std::exception& error) {
      // The try also covers the number conversions, so a column that isn't numeric ends up here as
      // well. Rows added before the failure stay in the queue.
      frame::Dbg_Log(std::string("No se pudieron leer las listas de precios: ") + error.what());
      data::showEngineFailure("No se pudieron leer las listas de precios", error.what());
    }
  }

  // Reads year, month and day by position, so "2024-03-15 10:30:00" gives 2024, 3 and 15 and the
  // time is ignored. Text shorter than ten characters, a null date included, gives 0.
  static runtime::Long dayOf(const std::string& iso) {
    if (iso.size() < 10)
      return 0;
    return runtime::dateFromYmd(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
  }

  // The query reads all sites but Id_Sede 0, and the typed text is applied to the rows afterwards.
  // The first match is highlighted, and the sectors are filled at the end even if no site matched
  // or the query failed, so they don't go on showing another site's sectors.
  void fillSites() {
    sites_.free();
    try {
      const db::QueryResult rows = db::ThreadConnection::get().query(
          "SELECT Id_Sede, Descripcion FROM EMPRESAS_SEDES WHERE Id_Sede <> 0 ORDER BY Descripcion, Id_Sede");
      for (const db::SqlRow& r : rows.rows) {
        if (!holds(r[1].value_or(""), siteText_))
          continue;
        sites_.clearBuffer();
        sites_.assign(0, Value(static_cast<long long>(std::stoi(r[0].value_or("0")))));
        sites_.assign(1, Value(r[1].value_or("")));
        sites_.add();
      }
    } catch (const std::exception& error) {
      frame::Dbg_Log(std::string("No se pudieron leer las sedes: ") + error.what());
    }
    // 0 means nothing is highlighted. fillSectors reads this choice next, so it has to be set
    // before the call.
    window().control(kSites).setChoice(sites_.records() ? 1 : 0);
    fillSectors();
  }

  // Depends on the highlighted site. With none, the queue stays empty, no sector is highlighted
  // and no query is run. A failed read is only logged and leaves the window usable.
  void fillSectors() {
    sectors_.free();
    const int site = window().control(kSites).choice();
    if (site > 0 && static_cast<std::size_t>(site) <= sites_.records()) {
      // Loads the site's row into the queue's buffer, from which at(0) then takes its Id_Sede as
      // the query's parameter.
      sites_.get(static_cast<std::size_t>(site));
      try {
        const db::QueryResult rows = db::ThreadConnection::get().query(
            "SELECT Id_Sector, Descripcion, Id_Sede FROM EMPRESAS_SEDES_SECTORES WHERE Id_Sede = ? ORDER BY Id_Sector",
            {db::SqlValue::integer(sites_.at(0).toLong())});
        for (const db::SqlRow& r : rows.rows) {
          if (!holds(r[1].value_or(""), sectorText_))
            continue;
          sectors_.clearBuffer();
          sectors_.assign(0, Value(static_cast<long long>(std::stoi(r[0].value_or("0")))));
          sectors_.assign(1, Value(r[1].value_or("")));
          sectors_.assign(2, Value(static_cast<long long>(std::stoi(r[2].value_or("0")))));
          sectors_.add();
        }
      } catch (const std::exception& error) {
        frame::Dbg_Log(std::string("No se pudieron leer los sectores: ") + error.what());
      }
    }
    window().control(kSectors).setChoice(sectors_.records() ? 1 : 0);
    window().display();
  }

  // DateRange_Ask takes no arguments: the range goes in and comes back through two globals. The
  // window's dates fill only a global that is 0; one that already holds a date keeps it. Both
  // results are then copied to the window's own dates.
  void askDates() {
    if (data::GLO.FECHA_DESDE.get() == 0)
      data::GLO.FECHA_DESDE = from_.toLong();
    if (data::GLO.FECHA_HASTA.get() == 0)
      data::GLO.FECHA_HASTA = to_.toLong();
    frame::DateRange_Ask();
    from_ = Value(static_cast<long long>(data::GLO.FECHA_DESDE.get()));
    to_ = Value(static_cast<long long>(data::GLO.FECHA_HASTA.get()));
    window().display();
  }

  // Works in two passes: the query collects all active locations of the highlighted sector, then
  // each is asked for its state over the date range and dropped unless it's free. The dates play
  // no part in the query itself.
  void searchAvailability() {
    // Set before the query, so even a search that finds nothing or fails puts the window under the
    // rule that only a free location can be chosen.
    searched_ = true;
    available_.free();
    runtime::setBusyCursor(true);
    const int sectorRow = window().control(kSectors).choice();
    std::string sector;
    if (sectorRow > 0 && static_cast<std::size_t>(sectorRow) <= sectors_.records()) {
      sectors_.get(static_cast<std::size_t>(sectorRow));
      sector = std::to_string(sectors_.at(0).toLong());
    }
    data::BoundStatement search;
    // The sector's number is bound as text and compared with Calle, the column that holds a
    // location's sector here; the queue keeps that same value in Q:Sector.
    search.add("SELECT P.Id_Producto,P.Descripcion_Resumida,P.Calle,P.Fila,P.Columna  FROM Productos P  WHERE P.Calle = ?",
               sector)
        .add(" AND Activo = 1 and Tipo = 'L' ORDER BY P.Id_Producto");
    const std::string shown = search.traceText();
    data::GLO.QUERY = shown;
    frame::Dbg_Log(shown);
    try {
      const db::QueryResult rows =
          db::ThreadConnection::get().query(search.sql, data::toSqlParams(search.values));
      for (const db::SqlRow& r : rows.rows) {
        if (runtime::clip(r[0].value_or("")).empty())
          continue;
        // Queue order differs from query order: Columna, the fifth column read, becomes the third
        // field because it's a shown column, while Calle and Fila follow behind the shown ones.
        available_.clearBuffer();
        available_.assign(0, Value(r[0].value_or("")));
        available_.assign(1, Value(r[1].value_or("")));
        available_.assign(2, Value(r[4].value_or("")));
        available_.assign(3, Value(0LL));
        available_.assign(4, Value(r[2].value_or("")));
        available_.assign(5, Value(r[3].value_or("")));
        available_.add();
      }
    } catch (const std::exception& error) {
      frame::Dbg_Log(std::string("No se pudo buscar la disponibilidad: ") + error.what());
      data::showEngineFailure("No se pudo buscar la disponibilidad", error.what());
    }
    // Counted before the taken locations are dropped, and free_ after it. With 12 locations found
    // and 5 of them taken, the window shows 12 and 7.
    total_ = Value(static_cast<long long>(available_.records()));
    const runtime::Long from = from_.toLong();
    const runtime::Long to = to_.toLong();
    // Goes from the last row to the first because removing a row moves up those below it. With
    // three rows, removing row 2 makes the old row 3 the new row 2, which was already tested;
    // counting upwards would skip it. An empty queue doesn't enter the loop.
    for (std::size_t i = available_.records(); i >= 1; --i) {
      available_.get(i);
      const std::string product = available_.at(0).toText();
      const std::string state = data::LOCALIDAD_ESTADO(product, from, to, 0, 0);
      if (!data::locationStateError().empty())
        frame::Dbg_Log("LOCALIDAD:ESTADO " + product + ": " + data::locationStateError());
      // Only the state "L" keeps a location. An error is just logged, and the row then stands or
      // falls by the state returned with it.
      if (runtime::clip(state) != "L")
        available_.remove();
    }
    free_ = Value(static_cast<long long>(available_.records()));
    window().control(kAvailable).setChoice(available_.records() ? 1 : 0);
    window().display();
    runtime::setBusyCursor(false);
  }

  // A highlighted entry of the free list is chosen: its product read again,
  // its dates left in the voucher item's buffer, and the window closes.
  void chooseLocation() {
    Update();
    const int row = window().control(kAvailable).choice();
    if (row <= 0 || static_cast<std::size_t>(row) > available_.records())
      return;
    available_.get(static_cast<std::size_t>(row));
    const std::string code(runtime::clip(available_.at(0).toText()));
    data::GLO.ID_PRODUCTO = code;
    readProduct(code);
    dictionary::CBTI.Fecha_QA_D = from_.toLong();
    dictionary::CBTI.Fecha_Venc_D = to_.toLong();
    // A location is chosen without a price list, so a list noted earlier isn't handed to the
    // caller along with it.
    data::GLO.Lista_Precio_Elegida = runtime::Decimal();
    // Raised before the response is set, since Kill relies on it to keep the answer completed and
    // to read the product again after closing.
    locationChosen_ = true;
    SetResponse(data::RequestCompleted);
  }

  std::string national_;
  bool withVat_ = false;
  runtime::Long user_ = -1;
  // Starts from the global bonus of the invoice and is then edited in the window; it isn't written
  // back to the global.
  Value bonus_;
  Value vat_;
  Value from_;
  Value to_;
  // Both totals are bound to read-only entries, so they show 0 until the first search has run.
  Value total_{0LL};
  Value free_{0LL};
  runtime::Long family_ = 0;
  std::string presentation_;
  ProductCondition condition_;
  // A starting value that differs from the empty code too, so the first unforced refresh isn't
  // skipped even when no product is highlighted.
  std::string pricedProduct_ = "\x01";
  // Renewed at the start of each TakeEvent and read by Kill after the window has stopped taking
  // events; 0 means no list was highlighted.
  runtime::Long chosenList_ = 0;
  // Once set it stays set for the life of the window: going back to the product tab doesn't make
  // the list's products selectable again.
  bool searched_ = false;
  bool locationChosen_ = false;
  // fillPrices writes these fields by position, so a field can't be added or moved without
  // changing its assign numbers, the columns of kPricesFormat and kListIdField.
  runtime::Queue prices_{{{"PROLP:Descripcion", QueueFieldKind::Text, 46},
                          {"Loc:Precio1", QueueFieldKind::Number},
                          {"PROLPI:Id_Moneda", QueueFieldKind::Text, 4},
                          {"PROLPI:Precio", QueueFieldKind::Number},
                          {"Loc:Pcio_SIva_Bonif", QueueFieldKind::Number},
                          {"VMON:Cotizacion", QueueFieldKind::Number},
                          {"PROLPI:Fecha_Desde_D", QueueFieldKind::Number},
                          {"PROLP:Cant_Cuotas", QueueFieldKind::Number},
                          {"PROLPU:Id_Usuario", QueueFieldKind::Number},
                          {"PROLP:Flag_Permitir_Usu", QueueFieldKind::Number},
                          {"Loc:Usu_Permitido", QueueFieldKind::Number},
                          {"PROLPI:Id_Lista_Precio", QueueFieldKind::Number}}};
  // What has been typed over the sites and over the sectors.
  std::string siteText_;
  std::string sectorText_;
  runtime::Queue sites_{{{"ESE:Id_Sede", QueueFieldKind::Number}, {"ESE:Descripcion", QueueFieldKind::Text, 51}}};
  // The site's id is stored with each sector because the list has a column for it; the search uses
  // only field 0, the sector's id.
  runtime::Queue sectors_{{{"ESS:Id_Sector", QueueFieldKind::Number},
                           {"ESS:Descripcion", QueueFieldKind::Text, 151},
                           {"ESS:Id_Sede", QueueFieldKind::Number}}};
  // The shown columns first, as the list reads them in order.
  runtime::Queue available_{{{"Q:Id_Producto", QueueFieldKind::Text, 15},
                             {"Q:Descrip", QueueFieldKind::Text, 100},
                             {"Q:Asiento", QueueFieldKind::Text, 5},
                             {"Q:Control", QueueFieldKind::Number},
                             {"Q:Sector", QueueFieldKind::Text, 5},
                             {"Q:Fila", QueueFieldKind::Text, 5}}};
};

}  // namespace

// Ties the window's controls to the product file. The tabs stand in the order of the sort sheet,
// and the entries 6, 8, 10 and 12 are control numbers counted like those of the Control enum, so
// they shift with the layout too.
const runtime::Lazy<pickers::PickerDescription> kPreciosContratosElegir{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Precios_Contratos:Elegir",
                    .window = &kPreciosContratosElegirWindow.get(),
                    .primary = &dictionary::PRODUCTOS,
                    .kind = frame::FrameKind::List,
                    .listControl = kList,
                    .selectControl = kSelect,
                    .closeControl = kClose,
                    .sortSheet = kSortSheet,
                    .listLeadingFields = 11},
          .listFields = {"PRO:Id_Producto", "PRO:Descripcion_Detallada", "PRO:Id_Unidad_Medida",
                         "PRO:Precio_Gravado", "PRO:Precio_Final", "PROFAM2:Descripcion",
                         "PRO:Id_Producto_Externo", "PRO:Descripcion_Resumida", "PRO:Id_Present",
                         "PPRE:Descripcion", "PRO:Foto_Grande",
                         // Carried with each row without a column.
                         "PRO:Precio_Exento", "PRO:Id_Imp_Internos", "PRO:Id_Iva",
                         "PRO:Id_Alias_Cta_Cont", "PRO:Vendible", "PRO:Id_Familia",
                         "PRO:Observaciones", "PIVA:PORC1", "PRO:Maneja_Stock", "PRO:Calle",
                         "PRO:Columna", "PRO:Fila", "PRO:Nro_Ubic", "PRO:Datos_Part1",
                         "PRO:Datos_Part2", "PROFAM2:Id_Familia", "PIVA:ID_IVA", "PPRE:Id_Present"},
          .tabs = {sortTab("PRO:PORDESCRIP", pickers::LocatorKind::Incremental,
                           "PRO:Descripcion_Detallada", 6),
                   sortTab("PRO:PORDESCRIP", pickers::LocatorKind::Contains,
                           "PRO:Descripcion_Detallada", 8),
                   sortTab("PRO:PORID", pickers::LocatorKind::Incremental, "PRO:Id_Producto", 10),
                   sortTab("PRO:PORPRODEXT", pickers::LocatorKind::Filter,
                           "PRO:Id_Producto_Externo", 12),
                   sortTab("PRO:PORFAMILIA", pickers::LocatorKind::Step, "PRO:Id_Familia", 0),
                   sortTab("PRO:PORPREID", pickers::LocatorKind::Step, "PRO:Id_Present", 0)},
          .rememberTab = true,
          .joins = {{.file = &dictionary::PROD_FAMILIAS2,
                     .on = {{"PRO:Id_Familia", "PROFAM2:Id_Familia"}}},
                    {.file = &company::PRODUCTOS_TASAIVA, .on = {{"PRO:Id_Iva", "PIVA:ID_IVA"}}},
                    {.file = &dictionary::PROD_PRESENT,
                     .on = {{"PRO:Id_Present", "PPRE:Id_Present"}}}},
      };
    }};

// The window object ends with this call, so the caller finds the result in GLO.ID_PRODUCTO,
// GLO.Lista_Precio_Elegida and the record buffers. An empty product code means nothing was chosen.
void Precios_Contratos_Elegir() {
  PriceQueryWindow window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::contracts
