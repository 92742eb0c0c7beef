// The two voucher-type pickers over the main definition: "Cbtes_Tipos:Elegir",
// limited by its caller's five values and checking the user's right to the
// type chosen, and "Cbtes_Tipos:EgrElegir", which lists the outgoing types
// (kind "E") the user may use. Both show the working company's name in their
// caption.
#include "vouchers/pickers/Cbtes_Tipos_Elegir.h"

#include <string>
#include <vector>

#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "pickers/PickerWindow.h"
#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/pickers/Cbtes_Tipos_EgrElegir.h"
#include "vouchers/pickers/CompanyCaption.h"
#include "vouchers/pickers/VoucherTypeChoice.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBTES_TIPOS;
using dictionary::CBTT;
using pickers::LocatorKind;
using runtime::ControlDescription;
using runtime::ControlKind;

constexpr const char* kPrompt = "Búsqueda Rápida :";

std::vector<ControlDescription> quickSearch(const char* use) {
  return {
      {.kind = ControlKind::Prompt, .text = kPrompt},
      {.kind = ControlKind::Entry, .use = use, .field = "CBTT:DESCRIPCION", .picture = "@s100"}};
}

// 1 list, 2 "&Elegir", 3 sheet, 4 tab 1 with its prompt 5 and entry 6, 7 tab
// 2 with its prompt 8 and entry 9, 10 the close button.
runtime::WindowDescription window(const char* procedure, const char* name, const char* format,
                                  const char* closeText, const char* closeIcon) {
  return {
      .resourceKey = "KANTOVA$KANTOVA001",
      .name = name,
      .caption = "Tipos de Comprobantes   Empresa ",
      .procedure = procedure,
      .mdi = true,
      .at = {.width = 420, .height = 200},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::List, .use = "?BROWSE:1", .at = {.height = 120}, .format = format},
          {.kind = ControlKind::Button,
           .use = "?2:ELEGIR",
           .text = "&Elegir",
           .icon = "select.ico"},
          {.kind = ControlKind::Sheet,
           .use = "?CURRENTTAB",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = quickSearch("?CBTT:DESCRIPCION")},
                        {.kind = ControlKind::Tab,
                         .text = "(+)",
                         .children = quickSearch("?CBTT:DESCRIPCION:2")}}},
          {.kind = ControlKind::Button, .use = "?CLOSE", .text = closeText, .icon = closeIcon},
      }};
}

const runtime::Lazy<runtime::WindowDescription> kChooseWindow{[]() -> runtime::WindowDescription {
  return window(
      "Cbtes_Tipos:Elegir", "P82$QUICKWINDOW",
      "[22C|_M@s4@100L(1)|_M@s100@]|M~Tipo Comprobante~24C|_M~Letra~@s1@45R(1)|_M~Próximo "
      "Nro~C(0)@n-14@"
      "45C|_M~Numeración~C(0)@s3@[25R(1)|_M~Stock~C(0)@n3@30R(1)|_M~Factura~C(0)@n3@]|_M~Compromete~"
      "20C|_M~Tipo~@s3@",
      "&Cancelar", "Cancelar.ico");
}};

const runtime::Lazy<runtime::WindowDescription> kOutgoingWindow{[]() -> runtime::WindowDescription {
  return window(
      "Cbtes_Tipos:EgrElegir", "P99$QUICKWINDOW",
      "[20R|_M@n_5@80L(1)|_M@s100@]|M~Tipo Comprobante~24C|_M~Letra~@s1@50R(1)|_M~Próximo "
      "Nro~C(0)@n-14@"
      "64R|_M~Tipo "
      "Numeracion~C(0)@s3@[25R(1)|_M~Stock~C(0)@n3@30R(1)|_M~Factura~C(0)@n3@]|_M~Compromete~"
      "20C|_M~Tipo~@s3@",
      "Salir", "salir.ico");
}};

pickers::PickerDescription picker(const char* procedure, const runtime::WindowDescription& window,
                                  std::vector<std::string_view> fields, const char* firstFilter,
                                  const char* secondFilter) {
  return {.frame = {.procedure = procedure,
                    .window = &window,
                    .primary = &CBTES_TIPOS,
                    .kind = frame::FrameKind::List,
                    .selectControl = 2,
                    .closeControl = 10,
                    .sortSheet = 3,
                    .listLeadingFields = 8},
          .listFields = std::move(fields),
          .tabs = {{.key = "CBTT:PORDESC",
                    .locator = LocatorKind::Filter,
                    .field = "CBTT:DESCRIPCION",
                    .entry = 6,
                    .filter = firstFilter},
                   {.key = "CBTT:PORDESC",
                    .locator = LocatorKind::Contains,
                    .field = "CBTT:DESCRIPCION",
                    .entry = 6,
                    .secondEntry = 9,
                    .filter = secondFilter}}};
}

// The eight shown fields, followed by those a member carries without a
// column.
std::vector<std::string_view> listFields(std::vector<std::string_view> carried) {
  std::vector<std::string_view> fields{"CBTT:ID_TIPO_CBTE",
                                       "CBTT:DESCRIPCION",
                                       "CBTT:LETRA",
                                       "CBTT:PROX_NRO",
                                       "CBTT:TIPO_NUMERACION",
                                       "CBTT:COMPROMETE_STOCK",
                                       "CBTT:COMPROMETE_FACTURA",
                                       "CBTT:TIPO"};
  fields.insert(fields.end(), carried.begin(), carried.end());
  return fields;
}

/// "Cbtes_Tipos:Elegir": the caller's values as the list's bound condition,
/// the company in the caption and the user's right checked on choosing.
class ChooseWindow : public pickers::PickerWindow {
 public:
  ChooseWindow(std::string_view kind, runtime::Short branch, runtime::Short stock,
               std::string_view use, runtime::Byte origin)
      : PickerWindow(kCbtesTiposElegir),
        kind_(runtime::clip(kind)),
        use_(runtime::clip(use)),
        branch_(branch),
        stock_(stock),
        origin_(origin) {}

  Byte TakeEvent() override {
    if (refusedChoice(*this, browse(), CBTT.Id_Tipo_Cbte, ChoiceTrace::None))
      return classlib::Level::Notify;
    return PickerWindow::TakeEvent();
  }

 protected:
  void setupList() override {
    PickerWindow::setupList();
    setCondition();
    showCompanyCaption(window());
  }

 private:
  void setCondition();

  std::string kind_;
  std::string use_;
  runtime::Short branch_;
  runtime::Short stock_;
  runtime::Byte origin_;
};

// The values are bound, never written into the text: a kind or a use code
// holding a quote is looked for as it is. A text wider than its column can
// match no type, and the database would refuse to compare it, so the list
// is then simply empty.
void ChooseWindow::setCondition() {
  if (tooWide(kind_, CBTT.Tipo) || tooWide(use_, CBTT.Uso)) {
    setSqlCondition("1 = 0", {});
    return;
  }
  std::string sql;
  std::vector<runtime::Value> params;
  if (branch_ != 0) {
    sql = "A.Id_Sucursal = ? AND ";
    params.emplace_back(static_cast<int>(branch_));
  }
  sql +=
      "A.Tipo = ? AND A.activo = 1 AND A.Compromete_Stock = ? AND A.Uso = ? AND A.Utiliza_Origen = "
      "?";
  params.emplace_back(kind_);
  params.emplace_back(static_cast<int>(stock_));
  params.emplace_back(use_);
  params.emplace_back(static_cast<int>(origin_));
  setSqlCondition(std::move(sql), std::move(params));
}

/// "Cbtes_Tipos:EgrElegir": every row read passes the user's right, and the
/// frame's customisation and debug keys are taken back once the caption is
/// set.
class OutgoingWindow : public pickers::PickerWindow {
 public:
  OutgoingWindow() : PickerWindow(kCbtesTiposEgrElegir) {}

 protected:
  void setupList() override {
    PickerWindow::setupList();
    browse().ValidateRows = true;
    showCompanyCaption(window());
    for (int key : {runtime::keys::Ctrl + 'W', runtime::keys::Ctrl + '3', runtime::keys::Ctrl + '2',
                    runtime::keys::Ctrl + 'D'})
      window().unalert(key);
  }
  // The family's own verdict on the row is that of its filter, which the
  // view has already applied; the data library's answer decides the rest.
  Byte validateRow() override {
    return data::CBTES_TIPOS_VERIFICAR_USU(runtime::clip(CBTT.Id_Tipo_Cbte.get())) != 0 ? 1 : 0;
  }
};

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtesTiposElegir{
    []() -> pickers::PickerDescription {
      return picker("Cbtes_Tipos:Elegir", kChooseWindow,
                    listFields({"CBTT:USO", "CBTT:ID_SUCURSAL", "CBTT:UTILIZA_ORIGEN"}),
                    "(CBTT:Activo = 1)", "");
    }};

const runtime::Lazy<pickers::PickerDescription> kCbtesTiposEgrElegir{
    []() -> pickers::PickerDescription {
      return picker("Cbtes_Tipos:EgrElegir", kOutgoingWindow, listFields({}), "(CBTT:Tipo = 'E')",
                    "(CBTT:Tipo = 'E')");
    }};

void Cbtes_Tipos_Elegir(std::string_view kind, runtime::Short branch, runtime::Short stock,
                        std::string_view use, runtime::Byte origin) {
  ChooseWindow window(kind, branch, stock, use, origin);
  frame::runFrameProcedure(window);
}

void Cbtes_Tipos_EgrElegir() {
  OutgoingWindow window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::vouchers
