/*
 * Runs the product picker in four variants that share one window layout and one class and differ
 * in record buffer, field prefix and a few columns. The window and description of a variant are
 * built once from a row of kTwins and then reused. While a window is open, its tab, boxes, typed
 * text, chosen family and chosen price list are turned by rebuildFilter into one SQL condition,
 * and the list is read again. For each row loaded, prepareRow works out the stock figures and, in
 * the main variant, the account; listValue then hands the figures to the list. The boxes are
 * restored in the constructor and saved by storeWindowValues.
 */
#include "products/ProductPicker.h"

#include <cctype>
#include <charconv>
#include <mutex>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "accounting/CtaCont_BuscarId.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/company/EmpresasRecord.h"
#include "dictionary/products/ProdFamiliasRecord.h"
#include "dictionary/products/ProdListasPreciosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "pickers/providers/Proveedores_Elegir.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/BoundStatement.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/ProductReservations.h"
#include "platform/data/lib/ProductStock.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "products/Prod_Familias_Elegir.h"
#include "products/Prod_Listas_Precios_Elegir.h"

namespace kantova::products {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

// Control numbers, in window order.
enum Control : int {
  // The numbers must match the order of the controls in windowOf, where the children of the sheet
  // are counted in place. The gaps are the tabs themselves (4, 6, 8, 11, 13, 15, 18), the
  // read-only entries (10, 17, 20, 21) and the prompt (26).
  kList = 1,
  kSelect = 2,
  kSheet = 3,
  kDescriptionEntry = 5,
  kDescriptionEntry2 = 7,
  kFamilyButton = 9,
  kCodeEntry = 12,
  kExternalEntry = 14,
  kSupplierButton = 16,
  kPriceListButton = 19,
  kSaleableBox = 22,
  kApplyFilter = 23,
  kOrders = 24,
  kStockBox = 25,
  kDescriptionFilter = 27,
  kApplyFilter2 = 28,
  kClearFilter = 29,
  kClose = 30,
};

// Tab positions count from 1, as choice() returns them, and are not control numbers.
constexpr int kFamilyTab = 3;
constexpr int kPriceListTab = 7;

// These names are the keys the boxes are saved under, so renaming one loses the values users have
// stored.
constexpr const char* kSaleableVariable = "Loc:MostrarsoloVendibles";
constexpr const char* kStockVariable = "Loc:CalcularStock";

// The position in this table is the twin index that the public functions take, so the order is
// part of the interface and valid indexes run from 0 to 3. The first row alone has the main flag,
// which switches on the accounts, the branch depots and the pending orders taken off the stock.
const ProductTwin kTwins[] = {
    {"Productos:Elegir", "PRO", &dictionary::PRODUCTOS, "Disponible", true, "P1101$QUICKWINDOW"},
    {"Productos2:Elegir", "PRO2", &dictionary::PRODUCTOS2, "Físico", false, "P1102$QUICKWINDOW"},
    {"Productos3:Elegir", "PROD3", &dictionary::PRODUCTOS3, "Físico", false, "P1103$QUICKWINDOW"},
    {"Productos4:Elegir", "PRO4", &dictionary::PRODUCTOS4, "Físico", false, "P1104$QUICKWINDOW"},
};

/// A twin's window and description, with the texts they name kept alive.
struct TwinParts {
  // A deque, because adding at its end leaves earlier strings where they are. In a vector, growth
  // would move them and the views into short strings would dangle.
  std::deque<std::string> texts;
  runtime::WindowDescription window;
  // Holds the address of the window member above, so a TwinParts must not be copied or moved once
  // it is built.
  pickers::PickerDescription picker;

  // Stores the text and returns a view of the stored copy, valid as long as this TwinParts.
  std::string_view keep(std::string text) { return texts.emplace_back(std::move(text)); }
};

// Fourteen columns, or sixteen for the main picker. Their order and number must agree with the
// field list and the shown count in buildTwin, or values land under the wrong heading.
std::string listFormat(const ProductTwin& twin) {
  std::string format =
      "[53L(2)|M~Código~C(0)@s14@153L(2)|M~Descripción Detallada~C(0)@s150@16L(2)|M~U.M.~C(0)@s4@]|M~Producto~"
      "[45R(2)|M~" +
      std::string(twin.stockHeader) +
      "~C(0)@n-17.2@45R(2)|M~Pedido~C(0)@n-17.2@68R(2)|M~Ord.Compra~C(0)@n-17.2@]|M~Stock~"
      "73L(2)|M~Código Externo~C(0)@s20@"
      "[20L(2)|M~Calle~C(0)@s5@20L(2)|M~Fila~C(0)@s5@20L(2)|M~Colum~C(0)@s5@40L(2)|M~Nro Ubic.~C(0)@s10@]"
      "|M~Ubicación Depósito~"
      "[27R(2)|M~Código~C(0)@n14@140L(2)|M~Descripción~C(0)@s35@]|M~Familia Producto~"
      "52R(2)|M~Precio Final~C(0)@n-13.4@";
  if (twin.main)
    format += "[56L(2)|M~Nro.~C(0)@s14@320L(2)|M~Descripción~C(0)@s80@]|M~Cuenta Contable~";
  return format;
}

// Builds the window with the control names in upper case and the field names with the prefix as
// the table writes it. For the twin PRO2 the code entry is "?PRO2:ID_PRODUCTO" on the field
// "PRO2:Id_Producto".
runtime::WindowDescription windowOf(const ProductTwin& twin) {
  const std::string p = twin.prefix;
  const std::string up = runtime::upper(p);
  auto entry = [](std::string use, std::string field, std::string picture) {
    return runtime::ControlDescription{
        .kind = ControlKind::Entry, .use = std::move(use), .field = std::move(field), .picture = std::move(picture)};
  };
  runtime::ControlDescription code = entry("?" + up + ":ID_PRODUCTO", p + ":Id_Producto", "@s14");
  code.tip = "Nro de Producto";
  // Read-only, since the family comes from its picker. setupList binds this control to the
  // window's own copy of the name, so the field given here is not what it shows.
  runtime::ControlDescription family = entry("?PROFAM:DESCRIPCION", "PROFAM:Descripcion", "@s35");
  family.readOnly = true;
  runtime::ControlDescription supplier = entry("?PROVE:RAZON_SOCIAL", "PROVE:Razon_Social", "@s100");
  supplier.readOnly = true;
  runtime::ControlDescription listCode = entry("?PROLP:ID_LISTA_PRECIO", "PROLP:Id_Lista_Precio", "@n-7");
  listCode.readOnly = true;
  runtime::ControlDescription listName = entry("?PROLP:DESCRIPCION", "PROLP:Descripcion", "@s45");
  listName.readOnly = true;
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA011",
      .name = twin.windowName,
      .caption = "Elegir un Producto",
      .procedure = twin.procedure,
      .mdi = true,
      .at = {.width = 620, .height = 300},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List, .use = "?Browse:1", .at = {.height = 180}, .format = listFormat(twin)},
          {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir", .icon = "Elegir.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children =
               {{.kind = ControlKind::Tab,
                 .text = "Por Descripcion",
                 .children = {entry("?" + up + ":DESCRIPCION_DETALLADA", p + ":Descripcion_Detallada", "@s150")}},
                {.kind = ControlKind::Tab,
                 .text = "(+)",
                 .children = {entry("?" + up + ":DESCRIPCION_DETALLADA:2", p + ":Descripcion_Detallada", "@s150")}},
                {.kind = ControlKind::Tab,
                 .text = "Por Nro Familia",
                 .children = {{.kind = ControlKind::Button,
                               .use = "?PROD_FAMILIAS:ELEGIR",
                               .text = "Elegir Familia",
                               .icon = "elegir.ico"},
                              family}},
                {.kind = ControlKind::Tab, .text = "Por Código", .children = {code}},
                {.kind = ControlKind::Tab,
                 .text = "Por Código Externo",
                 .children = {entry("?" + up + ":ID_PRODUCTO_EXTERNO", p + ":Id_Producto_Externo", "@s40")}},
                {.kind = ControlKind::Tab,
                 .text = "Por Proveedor",
                 .children = {{.kind = ControlKind::Button,
                               .use = "?ELEGIRPROVE",
                               .text = "Elegir Proveedor",
                               .icon = "elegir.ico"},
                              supplier}},
                {.kind = ControlKind::Tab,
                 .text = "Por Lista de Precios",
                 .children = {{.kind = ControlKind::Button,
                               .use = "?BUTTON1",
                               .text = "Elegir Lista de Precio",
                               .icon = "elegir.ico"},
                              listCode, listName}}}},
          {.kind = ControlKind::Check, .use = "?LOC:MOSTRARSOLOVENDIBLES", .text = "Mostrar solo productos vendibles"},
          {.kind = ControlKind::Button, .use = "?APLICARFILTRO", .text = "Aplicar Filtro", .icon = "Filtro.ico"},
          {.kind = ControlKind::Button, .use = "?CONSULTARPEDIDOS", .text = "Consultar Pedidos", .icon = "Filtro.ico"},
          {.kind = ControlKind::Check, .use = "?LOC:CALCULARSTOCK", .text = "Calcular Stock"},
          {.kind = ControlKind::Prompt, .text = "Filtro Descripción:"},
          {.kind = ControlKind::Entry, .use = "?LOC:FILTRODESC", .picture = "@s100"},
          {.kind = ControlKind::Button, .use = "?APLYFILTER", .text = "Aplicar Filtro"},
          {.kind = ControlKind::Button, .use = "?CLEARFILTER", .text = "Limpiar Filtro"},
          {.kind = ControlKind::Button, .use = "?Close", .text = "&Cancelar", .icon = "Cancelar.ico"},
      }};
}

// The prefix as the supplier tab's filter writes it ("Pro", "Prod3").
std::string capitalized(const std::string& prefix) {
  std::string text = prefix;
  // Starts at 1 to keep the first letter: "PROD3" gives "Prod3", the digit passing through
  // unchanged. The cast is needed because tolower is undefined for negative char values.
  for (std::size_t i = 1; i < text.size(); ++i)
    text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  return text;
}

// Fills parts in place, since the description takes the address of parts.window and views into
// parts.texts.
void buildTwin(TwinParts& parts, const ProductTwin& twin) {
  const std::string p = twin.prefix;
  // Joins prefix and field, "PRO" and "Calle" to "PRO:Calle", and keeps the result because the
  // description stores views, not strings.
  auto name = [&](const char* field) { return parts.keep(p + ":" + field); };
  parts.window = windowOf(twin);

  // In column order. The three "Loc:" names are not fields of a file; listValue answers them from
  // the figures prepareRow left.
  std::vector<std::string_view> fields = {name("Id_Producto"),         name("Descripcion_Detallada"),
                                          name("Id_Unidad_Medida"),    "Loc:StockTotal",
                                          "Loc:Stock_D1",              "Loc:Stock_D2",
                                          name("Id_Producto_Externo"), name("Calle"),
                                          name("Fila"),                name("Columna"),
                                          name("Nro_Ubic"),            name("Id_Familia"),
                                          "PROFAM:Descripcion",        name("Precio_Final")};
  // These go in before the hidden fields so that they fall within the sixteen leading ones.
  if (twin.main) {
    fields.push_back("CTACONT:NRO_CTA_CONTABLE");
    fields.push_back("CTACONT:DESCRIPCION");
  }
  // Read along with the row without a column. Id_Alias_Cta_Cont, for one, is what fillAccount
  // looks up.
  for (std::string_view hidden :
       {name("Precio_Exento"), name("Precio_Gravado"), name("Id_Imp_Internos"), name("Id_Iva"),
        name("Id_Alias_Cta_Cont"), std::string_view("PROFAM:Id_Familia"), name("Id_Proveedor"),
        std::string_view("PROVE:Id_Proveedor")})
    fields.push_back(hidden);
  const int shown = twin.main ? 16 : 14;

  const std::string_view active = parts.keep("(" + p + ":Activo = 1)");
  const std::string_view description = name("Descripcion_Detallada");
  const std::string_view byDescription = name("PORDESCRIP");
  // The tabs follow the sheet. The family and supplier tabs are limited to one parent through
  // rangeField and rangeSource. The supplier tab leaves its button to the base class through
  // parentButton and parentPicker, while the family button is handled in TakeAccepted. The last
  // tab has no sort or filter of its own: rebuildFilter restricts it to the chosen price list.
  parts.picker = pickers::PickerDescription{
      .frame = {.procedure = twin.procedure,
                .window = &parts.window,
                .primary = twin.file,
                .kind = frame::FrameKind::List,
                .keyboardNavigation = 0,
                .selectControl = kSelect,
                .closeControl = kClose,
                .sortSheet = kSheet,
                .listLeadingFields = shown},
      .statusText = "Recorriendo Registros",
      .listFields = std::move(fields),
      .tabs = {{.key = byDescription,
                .locator = LocatorKind::Incremental,
                .field = description,
                .noCase = true,
                .entry = kDescriptionEntry,
                .filter = active},
               {.key = byDescription,
                .locator = LocatorKind::Contains,
                .field = description,
                .noCase = true,
                .entry = kDescriptionEntry,
                .secondEntry = kDescriptionEntry2,
                .filter = active},
               {.key = name("PORFAMILIA"),
                .locator = LocatorKind::Step,
                .field = description,
                .rangeField = name("Id_Familia"),
                .rangeSource = "PROFAM:Id_Familia",
                .filter = parts.keep("(" + runtime::upper(p) + ":ACTIVO = 1)")},
               {.key = name("PORID"),
                .locator = LocatorKind::Incremental,
                .field = name("Id_Producto"),
                .noCase = true,
                .entry = kCodeEntry,
                .filter = active},
               {.key = name("PORPRODEXT"),
                .locator = LocatorKind::Filter,
                .field = name("Id_Producto_Externo"),
                .noCase = true,
                .entry = kExternalEntry,
                .filter = active},
               {.key = name("PORPROVEEDOR_PRODUCTO"),
                .locator = LocatorKind::Step,
                .field = name("Id_Producto"),
                .rangeField = name("Id_Proveedor"),
                .rangeSource = "PROVE:Id_Proveedor",
                .parentButton = kSupplierButton,
                .parentPicker = pickers::Proveedores_Elegir,
                .filter = parts.keep("(" + capitalized(p) + ":Activo = 1 )")},
               {.key = byDescription, .ownSort = false}},
      .rememberTab = true,
      .joins = {{.file = &dictionary::PROD_FAMILIAS, .on = {{name("Id_Familia"), "PROFAM:Id_Familia"}}}},
  };
}

const TwinParts& twinParts(int twin) {
  // Function statics, so the views and addresses inside stay valid for the rest of the program and
  // windows of the same twin share them.
  static TwinParts parts[4];
  static std::once_flag built[4];
  // One flag per twin, so opening one picker does not build the others. Threads arriving together
  // wait for the first to finish, and later calls go straight to the result.
  std::call_once(built[twin], [twin] { buildTwin(parts[twin], kTwins[twin]); });
  return parts[twin];
}

// A saved box: "1" ticks it, anything else (an empty value too) leaves it clear.
runtime::Byte savedBox(std::string_view procedure, std::string_view variable) {
  const std::string saved(runtime::clip(frame::UserVar_Get(procedure, variable, 1, 0)));
  int value = 0;
  // When the text holds no number, from_chars leaves value alone, so the 0 it starts with stands
  // for a clear box.
  std::from_chars(saved.data(), saved.data() + saved.size(), value);
  return static_cast<runtime::Byte>(value == 1 ? 1 : 0);
}


std::string numberText(const runtime::Decimal& value) {
  // A negative zero can come out of rounding or subtraction; the list should show it as a plain 0.
  const std::string text = value.normalized().toText();
  return text == "-0" ? "0" : text;
}

}  // namespace

const ProductTwin& productTwin(int twin) { return kTwins[twin]; }

// The first call for a twin builds its window and description; the reference stays valid
// afterwards.
const pickers::PickerDescription& productPickerDescription(int twin) { return twinParts(twin).picker; }

ProductPicker::ProductPicker(int twin) : PickerWindow(productPickerDescription(twin)), twin_(kTwins[twin]) {
  // The boxes are read before the window registers its name.
  soloVendibles_ = savedBox(twin_.procedure, kSaleableVariable);
  // setupList copies both values to the controls later; until then these members are the only
  // place that holds them.
  calcularStock_ = savedBox(twin_.procedure, kStockVariable);
}

// The live buffer of the twin's file, not a copy: its contents change with each row the list
// reads.
data::Record& ProductPicker::products() const { return twin_.file->buffer(); }

std::string ProductPicker::productCode() const {
  // The cast treats the buffers of the four files as a ProductosRecord, so their records must keep
  // to that type. The code is clipped of its padding.
  return std::string(runtime::clip(static_cast<dictionary::ProductosRecord&>(products()).Id_Producto.get()));
}

runtime::Byte ProductPicker::openFiles() {
  data::RelationManager& companies = data::RelationManager::of(company::EMPRESAS);
  // Asked for before open(), so that opening the company file also opens the files related to it.
  // A failure is reported as fatal; closeFiles goes through the same manager.
  companies.setOpenRelated();
  return companies.open() == data::ErrorCode::NoError ? classlib::Level::Benign : classlib::Level::Fatal;
}

void ProductPicker::closeFiles() { data::RelationManager::of(company::EMPRESAS).close(); }

runtime::Byte ProductPicker::Init() {
  // Read once for the window: a missing parameter says so once, not once
  // for every row the list loads.
  if (twin_.main) {
    // Empty and "0" leave the accounts off, and other text turns them on. The twins skip this and
    // keep the member's initial value, as they have no account columns.
    const std::string shown(runtime::clip(frame::XPARAM.Get("Mostrar_Cta_Cont").toText()));
    showAccounts_ = !shown.empty() && shown != "0";
  }
  return PickerWindow::Init();
}

void ProductPicker::setupList() {
  // The family entry shows the family tab 3 lists, which the window keeps:
  // the family buffer itself follows the rows the list reads (it is joined).
  runtime::bindControl(window(), "?PROFAM:DESCRIPCION", runtime::bindText(familyName_));
  // Takes over the family already in the buffer when the window opens, before the base class sets
  // up the list and its rows can overwrite it.
  holdFamily();
  PickerWindow::setupList();
  runtime::Window& w = window();
  // The controls have to be filled before rebuildFilter, which starts by reading them back into
  // the members. In the other order the saved ticks would be replaced by whatever the controls
  // held.
  w.control(kSaleableBox).setContents(soloVendibles_ ? "1" : "0");
  w.control(kStockBox).setContents(calcularStock_ ? "1" : "0");
  w.control(kDescriptionFilter).setContents({});
  rebuildFilter();
  if (twin_.main)
    readBranch();
}

void ProductPicker::holdFamily() {
  // Code and name are copied together, so the name on the tab stays that of the family
  // rebuildFilter restricts to.
  family_ = dictionary::PROFAM.Id_Familia.get();
  familyName_ = std::string(runtime::clip(dictionary::PROFAM.Descripcion.get()));
}

void ProductPicker::readBranch() {
  // Branch 0 means no branch: there is nothing to read, and stockOf uses the figures without a
  // depot.
  const runtime::Short branch = data::GLO.Id_Sucursal.get();
  if (branch == 0)
    return;
  // A branch that cannot be read leaves its depot codes empty.
  try {
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Id_Deposito_Fisico, Id_Deposito_Log FROM EMPRESAS_SUC WHERE Id_Sucursal = ?",
        {db::SqlValue::integer(branch)});
    if (rows.rows.empty())
      return;
    // A null column becomes an empty code.
    depot_ = std::string(runtime::clip(rows.rows.front()[0].value_or("")));
    location_ = std::string(runtime::clip(rows.rows.front()[1].value_or("")));
  } catch (const std::exception& error) {
    // The error is logged and goes no further, so the picker still opens.
    frame::Dbg_Log(std::string("No se pudo leer la sucursal: ") + error.what());
  }
}

void ProductPicker::readBoxes() {
  runtime::Window& w = window();
  // Only the contents "1" count as ticked. The members are a copy of the controls, so code that
  // relies on them after user input calls this first.
  soloVendibles_ = w.control(kSaleableBox).contents() == "1" ? 1 : 0;
  calcularStock_ = w.control(kStockBox).contents() == "1" ? 1 : 0;
  filtroDesc_ = w.control(kDescriptionFilter).contents();
}

int ProductPicker::currentTab() const {
  const int choice = window().control(kSheet).choice();
  // A sheet with no tab chosen reports less than 1 and is treated as showing the first.
  return choice < 1 ? 1 : choice;
}

// Puts the condition together from the current tab, the boxes and the globals, and reads the list
// again. With tab 3, family 12, the saleable box ticked and "tor" typed, it gives "A.Activo = 1
// And A.Id_Familia = 12 And A.Vendible = 1 AND A.Descripcion_Detallada LIKE(?)" with "%tor%"
// bound, plus the business unit part when one is set.
void ProductPicker::rebuildFilter() {
  readBoxes();
  const int tab = currentTab();
  const runtime::Short list = dictionary::PROLP.Id_Lista_Precio.get();
  data::SqlCondition condition;
  // One starting condition per case; the parts added later begin with And, so one of these must
  // come first. The price-list tab looks for the product among the items of the list, and with no
  // list chosen (code 0) it falls back to the active products. The spliced values are numbers, so
  // they need no quoting.
  if (tab == kFamilyTab)
    condition.add("A.Activo = 1 And A.Id_Familia = " + std::to_string(family_));
  else if (tab == kPriceListTab && list != 0)
    condition.add("EXISTS (SELECT 1 FROM Prod_Listas_Precios_Items PROLPI  WHERE PROLPI.Id_Lista_Precio = " +
                  std::to_string(list) + " AND PROLPI.Id_Producto = A.Id_Producto)");
  else
    condition.add("+ A.Activo = 1");
  if (soloVendibles_ == 1)
    condition.add(" And A.Vendible = 1");
  // The typed text and the unit are bound: spliced between apostrophes, a
  // quote in either would break the statement.
  const std::string typed(runtime::clip(filtroDesc_));
  // The percent signs find the text anywhere in the description. Blank input adds no condition,
  // since it is clipped first.
  if (!typed.empty())
    condition.add(" AND A.Descripcion_Detallada LIKE(?)", runtime::Value("%" + typed + "%"));
  // Products without a unit, null or empty, belong to every unit and stay visible. With no current
  // unit the list is not restricted by it.
  const std::string unit(runtime::clip(data::GLO.Id_Unid_Negocio.get()));
  if (!unit.empty())
    condition.add(" And (A.Id_Unid_Negocio = ? Or A.Id_Unid_Negocio is Null  Or A.Id_Unid_Negocio = '')",
                  runtime::Value(unit));
  // Taken before the moves below, which empty the condition's text and parameters.
  filterText_ = condition.traceText();
  frame::Dbg_Log("filtro en productos: " + filterText_);
  setSqlCondition(std::move(condition.sql), std::move(condition.params));
  // Before the window is open the condition is just stored, as there is no list to read again yet.
  if (isOpen())
    Reset(true);
}

runtime::Byte ProductPicker::TakeNewSelection() {
  // The base class goes first so that the tab change is complete when the filter is built for it.
  // Selections on other controls leave the filter as it is.
  const Byte level = PickerWindow::TakeNewSelection();
  if (event().control == kSheet)
    rebuildFilter();
  return level;
}

runtime::Byte ProductPicker::TakeAccepted() {
  switch (event().control) {
    case kFamilyButton:
    case kPriceListButton:
      Update();
      readBoxes();
      // Set right before the call because it is a shared global: it tells the picker to run as a
      // selection.
      data::GlobalRequest = data::SelectRecord;
      if (event().control == kFamilyButton) {
        Prod_Familias_Elegir();
        // Chosen or not, the family the picker leaves in the buffer is the
        // one listed; it is taken before the reset below reads rows into it.
        holdFamily();
      } else {
        // Nothing is held here as it is for the family: the list's rows are not joined to the
        // price lists, so rebuildFilter takes the code straight from the PROLP buffer.
        Prod_Listas_Precios_Elegir();
      }
      Reset(false);
      rebuildFilter();
      return classlib::Level::Benign;
    case kApplyFilter:
    case kApplyFilter2:
      Update();
      rebuildFilter();
      return classlib::Level::Benign;
    case kClearFilter:
      Update();
      // The control is cleared, not the member, because rebuildFilter copies the control into the
      // member. The boxes keep their state.
      window().control(kDescriptionFilter).setContents({});
      rebuildFilter();
      return classlib::Level::Benign;
    case kOrders:
      Update();
      readBoxes();
      // Brings the selected row into the record buffer, which may still hold the last row loaded;
      // the orders shown are for the product found there.
      browse().UpdateViewRecord();
      // The main picker's row is in PRODUCTOS, where the data library looks;
      // a twin's is in its own buffer, so it names its row's code.
      if (twin_.main)
        data::PRODUCTOS_RESERVAS();
      else
        data::PRODUCTOS_RESERVAS(productCode());
      Reset(false);
      return classlib::Level::Benign;
    case kSaleableBox:
    case kStockBox:
      // Ticking a box changes nothing until the filter is built again; the
      // stock box counts from the next rows loaded.
      readBoxes();
      // Goes on to the base class, unlike the buttons above, which are finished here and return.
      break;
    default: break;
  }
  return PickerWindow::TakeAccepted();
}

void ProductPicker::fillAccount() {
  const auto alias = static_cast<dictionary::ProductosRecord&>(products()).Id_Alias_Cta_Cont.get();
  // Alias 0 means the product has no account. The account is looked up as of today.
  if (showAccounts_ && alias != 0) {
    accounting::CTACONT_BUSCARID(std::to_string(alias), runtime::today());
    return;
  }
  // Without this, a row with no account would show the one left by the row before it.
  dictionary::CTACONT.clear();
}

// Works out the figures of one row. The code is passed in, but whether the product keeps stock is
// read from the buffer, so the buffer must hold that same product.
StockFigures ProductPicker::stockOf(const std::string& code) const {
  StockFigures f{"0", {}, {}, {}};
  const auto& record = static_cast<const dictionary::ProductosRecord&>(twin_.file->buffer());
  // Leaves before any query is made when the box is clear or the product keeps no stock; the
  // columns then show 0.
  if (calcularStock_ != 1 || record.Maneja_Stock.get() != 1)
    return f;
  const runtime::Long today = runtime::today();
  // Depends on the branch and not on the codes readBranch found. The twins use the figures without
  // a depot whatever the branch.
  const bool depot = twin_.main && data::GLO.Id_Sucursal.get() != 0;
  // A figure whose query failed shows 0; the trace says which and why.
  auto checked = [&code](runtime::Decimal figure, const char* what) {
    // The argument is computed before this body runs, so the error read here belongs to that
    // figure. It must be read before the next query.
    if (const std::string failure = data::lastStockError(); !failure.empty())
      frame::Dbg_Log(std::string("No se pudo calcular ") + what + " del producto " + code + ": " + failure);
    return figure;
  };
  if (depot) {
    f.stock = checked(data::PRODUC_STOCK_DEPOSITO(code, today, depot_, location_), "el stock");
    f.pending = checked(data::PRODUC_STOCK_PEDIDO_DEPOSITO(code, today, depot_, location_), "el pedido").rounded(2);
  } else {
    f.stock = checked(data::PRODUC_STOCK(code, today), "el stock");
    f.pending = checked(data::PRODUC_STOCK_PEDIDO_PEND(code, today), "el pedido").rounded(2);
  }
  // Purchase orders count from 365 days back to 90 days ahead of today.
  f.ordered = checked(data::PRODUC_STOCK_OCOMP(code, today - 365, today + 90), "la orden de compra").rounded(2);
  // With a depot the pending orders are taken off: stock 12 and pending 5 show 7. Otherwise the
  // stock is shown as it is, 12, with the 5 in its own column. Rounding comes last, after the
  // subtraction.
  f.total = numberText((depot ? f.stock - f.pending : f.stock).rounded(2));
  frame::Dbg_Log("DEspues de calcular stock, PRO:Id_Producto: " + code + "   stock$: " + numberText(f.stock) +
                 "   reser$: 0");
  return f;
}

void ProductPicker::prepareRow() {
  if (twin_.main)
    fillAccount();
  // Read from the control for each row, so a change of the box takes effect with the next row
  // loaded.
  calcularStock_ = window().control(kStockBox).contents() == "1" ? 1 : 0;
  // Kept for listValue, which is asked for the three figures separately and would otherwise repeat
  // the queries for each.
  row_ = stockOf(productCode());
}

// Valid for the row prepareRow handled last. The total is already text, while the other two are
// passed as decimals; other names go to the base class.
runtime::Value ProductPicker::listValue(std::string_view name) const {
  if (name == "Loc:StockTotal")
    return runtime::Value(row_.total);
  if (name == "Loc:Stock_D1")
    return runtime::Value(row_.pending);
  if (name == "Loc:Stock_D2")
    return runtime::Value(row_.ordered);
  return PickerWindow::listValue(name);
}

void ProductPicker::storeWindowValues() {
  // Picks up the last state of the controls before saving. The procedure, names and trailing
  // arguments must match those savedBox reads with.
  readBoxes();
  frame::UserVar_Put(twin_.procedure, kSaleableVariable, soloVendibles_ ? "1" : "0", 1, 0);
  frame::UserVar_Put(twin_.procedure, kStockVariable, calcularStock_ ? "1" : "0", 1, 0);
}

// On a completed choice the account is looked up again before the base class ends the window; when
// the user cancels, CTACONT is left as it was.
runtime::Byte ProductPicker::Kill() {
  // The caller finds the chosen row's account in the CTACONT buffer, not
  // the one of the last row the list loaded.
  if (twin_.main && Response == data::RequestCompleted)
    fillAccount();
  return PickerWindow::Kill();
}

void runProductPicker(int twin) {
  // The twin index must be 0 to 3. The window lives for this one run, and the choice reaches the
  // caller through the twin's record buffer.
  ProductPicker window(twin);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::products
