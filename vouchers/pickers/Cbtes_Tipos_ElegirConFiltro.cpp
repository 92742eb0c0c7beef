// The voucher-type pickers with a branch and a caller's condition: the main
// member over CBTES_TIPOS, which adds the working business unit, remembers
// its tab and traces its check, and the four simpler variants over the
// second to fifth definitions.
#include "vouchers/pickers/Cbtes_Tipos_ElegirConFiltro.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/company/EmpresasSucRecord.h"
#include "dictionary/company/EmpresasUnidNegociosRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/services/DbgLog.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Tipos2_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos3_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos4_ElegirConFiltro.h"
#include "vouchers/pickers/Cbtes_Tipos5_ElegirConFiltro.h"
#include "vouchers/pickers/VoucherTypeChoice.h"

namespace kantova::vouchers {

namespace {

using company::EMPRESAS_SUC;
using company::EMPRESAS_UNID_NEGOCIO2;
using company::UN2;
using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

// What tells the five members apart. Labels are literals, so the
// descriptions can refer to them for the life of the program.
struct VoucherTypeFilterDefinition {
  const char* procedure;
  const char* resourceKey;
  const char* windowName;
  const data::FileDecl* file;
  const char* code;
  const char* description;
  const char* byDescription;
  const char* byCode;
  /// Tab 1 has an order and a locator (all but the third definition).
  bool firstTabSorts;
  /// The record filter of every sort order; empty: none.
  const char* activeFilter;
  /// The condition's own active test.
  const char* activeTest;
  const char* format;
  std::vector<std::string_view> fields;
  /// The branch's number comes from EMPRESAS_SUC, joined.
  bool branchColumn;
};

const char* const kMainFormat =
    "[20C|_M@s4@100L(1)|_M@s100@](148)|M~Tipo Comprobante~23C|_M~Letra~@s1@29R(1)|_M~Suc. "
    "Nro.~C(0)@n_14@"
    "40R(1)|_M~Próximo Nro~C(0)@n-14@36C(1)|_M~Numeración~C(0)@s3@16C|_M~Tipo~@s3@";
const char* const kBranchFormat =
    "[20C|_M@s4@100L(1)|_M@s100@]|M~Tipo Comprobante~20C|_M~Letra~@s1@29R(1)|_M~Suc. "
    "Nro.~C(0)@n_14@"
    "40R(1)|_M~Próximo Nro~C(0)@n-14@36C(1)|_M~Numeración~C(0)@s3@16C|_M~Tipo~@s3@";
const char* const kPlainFormat =
    "[20C|_M@s4@100L(1)|_M@s100@]|M~Tipo Comprobante~20C|_M~Letra~@s1@40R(1)|_M~Próximo "
    "Nro~C(0)@n-14@"
    "36C(1)|_M~Numeración~C(0)@s3@16C|_M~Tipo~@s3@";

const VoucherTypeFilterDefinition kMain{
    "Cbtes_Tipos:ElegirConFiltro",
    "KANTOVA$KANTOVA002",
    "P18$QUICKWINDOW",
    &dictionary::CBTES_TIPOS,
    "CBTT:ID_TIPO_CBTE",
    "CBTT:DESCRIPCION",
    "CBTT:PORDESC",
    "CBTT:PORID",
    true,
    "(CBTT:Activo =1)",
    "A.ACTIVO = 1",
    kMainFormat,
    {"CBTT:ID_TIPO_CBTE", "CBTT:DESCRIPCION", "CBTT:LETRA", "SUC:SUCURSAL_NRO", "CBTT:PROX_NRO",
     "CBTT:TIPO_NUMERACION", "CBTT:TIPO",
     // Carried without a column.
     "CBTT:COMPROMETE_STOCK", "CBTT:USO", "CBTT:ID_SUCURSAL", "CBTT:UTILIZA_ORIGEN"},
    true};
const VoucherTypeFilterDefinition kCbtesTiposElegirConFiltroSecond{
    "Cbtes_Tipos2:ElegirConFiltro",
    "KANTOVA$KANTOVA012",
    "P114$QUICKWINDOW",
    &dictionary::CBTES_TIPOS2,
    "CBTT2:ID_TIPO_CBTE",
    "CBTT2:DESCRIPCION",
    "CBTT2:PORDESC",
    "CBTT2:PORID",
    true,
    "",
    "A.ACTIVO = 1",
    kBranchFormat,
    {"CBTT2:ID_TIPO_CBTE", "CBTT2:DESCRIPCION", "CBTT2:LETRA", "SUC:SUCURSAL_NRO", "CBTT2:PROX_NRO",
     "CBTT2:TIPO_NUMERACION", "CBTT2:TIPO", "CBTT2:COMPROMETE_STOCK", "CBTT2:USO",
     "CBTT2:ID_SUCURSAL", "CBTT2:UTILIZA_ORIGEN", "SUC:ID_SUCURSAL"},
    true};
const VoucherTypeFilterDefinition kCbtesTiposElegirConFiltroThird{
    "Cbtes_Tipos3:ElegirConFiltro",
    "KANTOVA$KANTOVA013",
    "P169$QUICKWINDOW",
    &dictionary::CBTES_TIPOS3,
    "CBTT3:ID_TIPO_CBTE",
    "CBTT3:DESCRIPCION",
    "CBTT3:PORDESC",
    "CBTT3:PORID",
    false,
    "(CBTT3:Activo =1)",
    "A.Activo = 1",
    kPlainFormat,
    {"CBTT3:ID_TIPO_CBTE", "CBTT3:DESCRIPCION", "CBTT3:LETRA", "CBTT3:PROX_NRO",
     "CBTT3:TIPO_NUMERACION", "CBTT3:TIPO", "CBTT3:COMPROMETE_STOCK", "CBTT3:USO",
     "CBTT3:ID_SUCURSAL", "CBTT3:UTILIZA_ORIGEN", "CBTT3:COMPROMETE_REMITOS"},
    false};
const VoucherTypeFilterDefinition kCbtesTiposElegirConFiltroFourth{
    "Cbtes_Tipos4:ElegirConFiltro",
    "KANTOVA$KANTOVA027",
    "P31$QUICKWINDOW",
    &dictionary::CBTES_TIPOS4,
    "CBTT4:ID_TIPO_CBTE",
    "CBTT4:DESCRIPCION",
    "CBTT4:PORDESC",
    "CBTT4:PORID",
    true,
    "(CBTT4:Activo =1)",
    "A.Activo = 1",
    kPlainFormat,
    {"CBTT4:ID_TIPO_CBTE", "CBTT4:DESCRIPCION", "CBTT4:LETRA", "CBTT4:PROX_NRO",
     "CBTT4:TIPO_NUMERACION", "CBTT4:TIPO", "CBTT4:COMPROMETE_STOCK", "CBTT4:USO",
     "CBTT4:ID_SUCURSAL", "CBTT4:UTILIZA_ORIGEN", "CBTT4:COMPROMETE_REMITOS",
     "CBTT4:COMPROMETE_FACTURA"},
    false};
const VoucherTypeFilterDefinition kFifth{"Cbtes_Tipos5:ElegirConFiltro",
                        "KANTOVA$KANTOVA027",
                        "P49$QUICKWINDOW",
                        &dictionary::CBTES_TIPOS5,
                        "CBTT5:ID_TIPO_CBTE",
                        "CBTT5:DESCRIPCION",
                        "CBTT5:PORDESC",
                        "CBTT5:PORID",
                        true,
                        "(CBTT5:Activo =1)",
                        "A.Activo = 1",
                        kPlainFormat,
                        {"CBTT5:ID_TIPO_CBTE", "CBTT5:DESCRIPCION", "CBTT5:LETRA", "CBTT5:PROX_NRO",
                         "CBTT5:TIPO_NUMERACION", "CBTT5:TIPO", "CBTT5:COMPROMETE_STOCK",
                         "CBTT5:USO", "CBTT5:ID_SUCURSAL", "CBTT5:UTILIZA_ORIGEN",
                         "CBTT5:COMPROMETE_REMITOS", "CBTT5:COMPROMETE_FACTURA"},
                        false};

bool isMain(const VoucherTypeFilterDefinition& d) { return &d == &kMain; }

ControlDescription tab(const char* caption, std::string use, const char* field, const char* picture,
                       const char* tip = "") {
  return {.kind = ControlKind::Tab,
          .text = caption,
          .children = {{.kind = ControlKind::Entry,
                        .use = std::move(use),
                        .field = field,
                        .picture = picture,
                        .tip = tip}}};
}

// The main member: 1 list, 2 "&Elegir", 3 sheet, 4 tab 1 with its entry 5,
// 6 tab 2 with its entry 7, 8 tab 3 with its entry 9, 10 "&Cancelar". The
// variants have no third tab, so their close button is 8.
runtime::WindowDescription voucherTypeFilterWindow(const VoucherTypeFilterDefinition& d) {
  const std::string description = d.description;
  std::vector<ControlDescription> tabs{
      tab("Por Descripción", "?" + description, d.description, "@s100"),
      tab("(*)", "?" + description + ":2", d.description, "@s100")};
  if (isMain(d))
    tabs.push_back(
        tab("Por Código", "?" + std::string(d.code), d.code, "@s4", "Nro de Tipo de Comprobante"));
  return {.resourceKey = d.resourceKey,
          .name = d.windowName,
          .caption = "Elegir un Tipo de Comprobante",
          .procedure = d.procedure,
          .mdi = true,
          .at = {.width = 420, .height = 230},
          .statusZones = {-1},
          .controls = {
              {.kind = ControlKind::List,
               .use = "?BROWSE:1",
               .at = {.height = 150},
               .format = d.format},
              {.kind = ControlKind::Button,
               .use = "?2:ELEGIR",
               .text = "&Elegir",
               .icon = "select.ico"},
              {.kind = ControlKind::Sheet, .use = "?CURRENTTAB", .children = std::move(tabs)},
              {.kind = ControlKind::Button,
               .use = "?CLOSE",
               .text = "&Cancelar",
               .icon = "Cancelar.ico"},
          }};
}

pickers::PickerDescription voucherTypeFilterPicker(const VoucherTypeFilterDefinition& d,
                                                   const runtime::WindowDescription& window) {
  const bool main = isMain(d);
  pickers::PickerDescription p{.frame = {.procedure = d.procedure,
                                         .window = &window,
                                         .primary = d.file,
                                         .kind = frame::FrameKind::List,
                                         .selectControl = 2,
                                         .closeControl = main ? 10 : 8,
                                         .sortSheet = 3,
                                         .listLeadingFields = d.branchColumn ? 7 : 6},
                               .listFields = d.fields,
                               .rememberTab = main};
  if (d.firstTabSorts)
    p.tabs.push_back({.key = d.byDescription,
                      .locator = LocatorKind::Filter,
                      .field = d.description,
                      .entry = 5,
                      .filter = d.activeFilter});
  else
    // Rows in the table's own order; what is typed here searches nothing.
    p.tabs.push_back({.key = d.byCode, .filter = d.activeFilter});
  p.tabs.push_back({.key = d.byDescription,
                    .locator = LocatorKind::Contains,
                    .field = d.description,
                    .entry = d.firstTabSorts ? 5 : 7,
                    .secondEntry = d.firstTabSorts ? 7 : 0,
                    .filter = d.activeFilter});
  if (main)
    p.tabs.push_back({.key = d.byCode,
                      .locator = LocatorKind::Incremental,
                      .field = d.code,
                      .entry = 9,
                      .filter = d.activeFilter});
  // A type whose branch row is missing is listed all the same, with an
  // empty branch number.
  if (d.branchColumn)
    p.joins.push_back(
        {.file = &EMPRESAS_SUC,
         .on = {{main ? "CBTT:ID_SUCURSAL" : "CBTT2:ID_SUCURSAL", "SUC:ID_SUCURSAL"}}});
  return p;
}

// The codes of a unit's inclusion list, "'02','03'": each between single
// quotes (a doubled quote standing for one), separated by commas; a code
// written without quotes is taken as it stands.
std::vector<std::string> unitCodes(std::string_view list) {
  std::vector<std::string> codes;
  std::string code;
  bool quoted = false;
  bool any = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (quoted) {
      if (c != '\'') {
        code += c;
      } else if (i + 1 < list.size() && list[i + 1] == '\'') {
        code += c;
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '\'') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      if (any || !runtime::clip(code).empty()) codes.emplace_back(runtime::clip(code));
      code.clear();
      any = false;
    } else if (c != ' ' || !code.empty()) {
      code += c;
      any = true;
    }
  }
  if (any || !runtime::clip(code).empty()) codes.emplace_back(runtime::clip(code));
  return codes;
}

// Adds the working unit's clause to `sql` and gives the codes its marks
// stand for, in order; nothing when no unit is set or its row is missing.
std::vector<std::string> addVoucherTypeUnitClause(std::string& sql) {
  std::vector<std::string> params;
  const std::string unit(runtime::clip(data::GLO.Id_Unid_Negocio.get()));
  if (unit.empty()) return params;
  data::FileManager& units = data::FileManager::of(EMPRESAS_UNID_NEGOCIO2);
  if (units.open() != data::ErrorCode::NoError) return params;
  units.clearBuffer();
  UN2.Id_Unid_Negocio = unit;
  const bool found = units.tryFetch(UN2.PorId) == data::ErrorCode::NoError;
  units.close();
  if (!found) return params;
  const std::vector<std::string> included = unitCodes(runtime::clip(UN2.Id_Unid_Negocio_Inc.get()));
  params.push_back(unit);
  if (included.empty()) {
    sql +=
        " AND  A.activo = 1 AND (ISNULL(A.Id_Unid_Negocio,'') = ? OR ISNULL(A.Id_Unid_Negocio,'') "
        "= '' )";
    return params;
  }
  std::string marks;
  for (const std::string& code : included) {
    marks += marks.empty() ? "?" : ",?";
    params.push_back(code);
  }
  sql +=
      " AND  A.activo = 1 AND ( ISNULL(A.Id_Unid_Negocio,'') = ? OR ISNULL(A.Id_Unid_Negocio,'') = "
      "''  OR "
      "A.Id_Unid_Negocio IN (" +
      marks + ") )";
  return params;
}

/// A member's window: the condition built from the caller's branch and
/// condition (and, in the main member, the working unit), handed to the view
/// with a leading "+" so that the sort orders' record filter stays, and the
/// user's right checked on choosing.
class FilterWindow : public pickers::PickerWindow {
 public:
  FilterWindow(const pickers::PickerDescription& description, const VoucherTypeFilterDefinition& d,
               runtime::Short branch, std::string_view filter)
      : PickerWindow(description),
        definition_(d),
        code_(*data::FileRegistry::findField(d.code)),
        branch_(branch),
        filter_(runtime::clip(filter)) {}

  Byte TakeEvent() override {
    if (refusedChoice(*this, browse(), code_,
                      isMain(definition_) ? ChoiceTrace::Traced : ChoiceTrace::None))
      return classlib::Level::Notify;
    return PickerWindow::TakeEvent();
  }

  Byte TakeSelected() override;

 protected:
  void setupList() override {
    PickerWindow::setupList();
    // The variants' condition depends on the caller's values alone.
    if (!isMain(definition_)) setVariantCondition();
  }
  void viewOpening() override {
    if (isMain(definition_)) setMainCondition();
  }

 private:
  void setMainCondition();
  void setVariantCondition();
  /// Adds the working unit's clause; nothing when no unit is set or its row
  /// is missing.
  void addUnitClause(std::string& sql, std::vector<runtime::Value>& params);

  const VoucherTypeFilterDefinition& definition_;
  const data::Field& code_;
  runtime::Short branch_;
  std::string filter_;
  /// The list has had the focus once; later focus changes leave it alone.
  bool focusedOnce_ = false;
};

// The first time the list takes the focus it stands on its first row: the
// main member highlights that row at once, the variants ask the list for its
// top as Ctrl+PgUp does. Later focus changes keep the row the user chose.
runtime::Byte FilterWindow::TakeSelected() {
  const int list = picker().frame.listControl;
  if (focusedOnce_ || event().control != list) return PickerWindow::TakeSelected();
  focusedOnce_ = true;
  if (!isMain(definition_)) {
    window().post(runtime::Event{runtime::EventCode::ScrollTop, list,
                                 runtime::keys::Ctrl + runtime::keys::PageUp});
  } else if (browse().records() > 0) {
    browse().select(1);
  }
  return PickerWindow::TakeSelected();
}

void FilterWindow::setMainCondition() {
  std::string sql;
  std::vector<runtime::Value> params;
  if (branch_ != 0) {
    // Without a unit the sort orders' record filter keeps the active test.
    sql = "A.Id_Sucursal = ?";
    params.emplace_back(static_cast<int>(branch_));
  } else {
    sql = definition_.activeTest;
  }
  // The caller's condition stays whole and in parentheses of its own, so a
  // top-level OR in it cannot reach past the branch and active tests.
  if (!filter_.empty()) sql = "(" + sql + " AND (" + filter_ + "))";
  addUnitClause(sql, params);
  frame::Dbg_Log(sql);
  setSqlCondition("+" + sql, std::move(params));
}

void FilterWindow::addUnitClause(std::string& sql, std::vector<runtime::Value>& params) {
  for (std::string& code : addVoucherTypeUnitClause(sql)) params.emplace_back(std::move(code));
}

void FilterWindow::setVariantCondition() {
  std::string sql = definition_.activeTest;
  std::vector<runtime::Value> params;
  if (branch_ != 0) {
    sql += " AND A.Id_Sucursal = ?";
    params.emplace_back(static_cast<int>(branch_));
  }
  if (!filter_.empty()) sql += " AND (" + filter_ + ")";
  setSqlCondition("+" + sql, std::move(params));
}

const runtime::Lazy<runtime::WindowDescription> kMainWindow{
    []() -> runtime::WindowDescription { return voucherTypeFilterWindow(kMain); }};
const runtime::Lazy<runtime::WindowDescription> kCbtesTiposElegirConFiltroSecondWindow{
    []() -> runtime::WindowDescription { return voucherTypeFilterWindow(kCbtesTiposElegirConFiltroSecond); }};
const runtime::Lazy<runtime::WindowDescription> kCbtesTiposElegirConFiltroThirdWindow{
    []() -> runtime::WindowDescription { return voucherTypeFilterWindow(kCbtesTiposElegirConFiltroThird); }};
const runtime::Lazy<runtime::WindowDescription> kCbtesTiposElegirConFiltroFourthWindow{
    []() -> runtime::WindowDescription { return voucherTypeFilterWindow(kCbtesTiposElegirConFiltroFourth); }};
const runtime::Lazy<runtime::WindowDescription> kFifthWindow{
    []() -> runtime::WindowDescription { return voucherTypeFilterWindow(kFifth); }};

void runVoucherTypeFilter(const pickers::PickerDescription& description, const VoucherTypeFilterDefinition& d,
                          runtime::Short branch, std::string_view filter) {
  FilterWindow window(description, d, branch, filter);
  frame::runFrameProcedure(window);
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegirConFiltro{
    []() -> pickers::PickerDescription { return voucherTypeFilterPicker(kMain, kMainWindow); }};
const runtime::Lazy<pickers::PickerDescription> kCbtesTipos2ElegirConFiltro{
    []() -> pickers::PickerDescription {
      return voucherTypeFilterPicker(kCbtesTiposElegirConFiltroSecond, kCbtesTiposElegirConFiltroSecondWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesTipos3ElegirConFiltro{
    []() -> pickers::PickerDescription {
      return voucherTypeFilterPicker(kCbtesTiposElegirConFiltroThird, kCbtesTiposElegirConFiltroThirdWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesTipos4ElegirConFiltro{
    []() -> pickers::PickerDescription {
      return voucherTypeFilterPicker(kCbtesTiposElegirConFiltroFourth, kCbtesTiposElegirConFiltroFourthWindow);
    }};
const runtime::Lazy<pickers::PickerDescription> kCbtesTipos5ElegirConFiltro{
    []() -> pickers::PickerDescription { return voucherTypeFilterPicker(kFifth, kFifthWindow); }};

void Cbtes_Tipos_ElegirConFiltro(runtime::Short branch, std::string_view filter) {
  runVoucherTypeFilter(kCbtesTiposElegirConFiltro, kMain, branch, filter);
}
void Cbtes_Tipos2_ElegirConFiltro(runtime::Short branch, std::string_view filter) {
  runVoucherTypeFilter(kCbtesTipos2ElegirConFiltro, kCbtesTiposElegirConFiltroSecond, branch, filter);
}
void Cbtes_Tipos3_ElegirConFiltro(runtime::Short branch, std::string_view filter) {
  runVoucherTypeFilter(kCbtesTipos3ElegirConFiltro, kCbtesTiposElegirConFiltroThird, branch, filter);
}
void Cbtes_Tipos4_ElegirConFiltro(runtime::Short branch, std::string_view filter) {
  runVoucherTypeFilter(kCbtesTipos4ElegirConFiltro, kCbtesTiposElegirConFiltroFourth, branch, filter);
}
void Cbtes_Tipos5_ElegirConFiltro(runtime::Short branch, std::string_view filter) {
  runVoucherTypeFilter(kCbtesTipos5ElegirConFiltro, kFifth, branch, filter);
}

bool voucherTypeOffered(std::string_view type, std::string_view filter) {
  std::string sql = "UPPER(A.Id_Tipo_Cbte) = UPPER(?) AND (" + std::string(kMain.activeTest) + ")";
  if (!filter.empty()) sql = "(" + sql + " AND (" + std::string(filter) + "))";
  data::BoundValues values{data::BoundValue(std::string(runtime::clip(type)))};
  for (const std::string& code : addVoucherTypeUnitClause(sql)) values.emplace_back(code);
  const std::string found = data::SQL.FETCH("SELECT COUNT(*) FROM CBTES_TIPOS A WHERE " + sql, values);
  if (runtime::Value(std::string(runtime::trim(found))).toLong() == 0) return false;
  return data::CBTES_TIPOS_VERIFICAR_USU(runtime::clip(type), 1) == 0;
}

}  // namespace kantova::vouchers
