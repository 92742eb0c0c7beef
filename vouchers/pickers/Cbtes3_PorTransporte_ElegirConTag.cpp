/*
 * Shows the vouchers of one carrier in a list where they can be tagged and chosen, with the items
 * of the highlighted voucher below. Constant descriptions state the window, tabs, tags, join and
 * item list, and CarrierVouchers adds what depends on the call: the carrier's name, its id bound
 * for the filter, and a condition on business unit and age. The descriptions refer to controls by
 * position, so inserting or moving a control means renumbering them. The clients file is opened
 * beside the picker's own files and closed with them.
 */
#include "vouchers/pickers/Cbtes3_PorTransporte_ElegirConTag.h"

#include <cstdio>
#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

using pickers::LocatorKind;
using runtime::ControlKind;

constexpr runtime::Long kVoucherKind = 300;

// 1 the carrier's name, 2 the vouchers, 3-6 the tag buttons, 7 the items,
// 8 "&Elegir", 9 sheet, 10 tab 1 with its prompt 11 and entry 12, 13 tab 2
// with its prompt 14 and entry 15, 16 "&Cancelar". The tab entries only
// show the highlighted voucher's date and number: no locator reads them.
const runtime::Lazy<runtime::WindowDescription> kWindow{[]() -> runtime::WindowDescription {
  // withTagButtons() puts its four buttons between the two groups, which is why the item list is
  // control 7. After the tag column, the nine columns of the voucher list follow the first nine
  // listFields of the picker in order; a column moved in one must be moved in the other.
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA020",
      .name = "P1$QUICKWINDOW",
      .caption = "Selección de Comprobantes por Transporte",
      .procedure = "Cbtes3:PorTransporte:ElegirConTag",
      .mdi = true,
      .at = {.width = 520, .height = 320},
      .statusZones = {-1},
      .controls = pickers::withTagButtons(
          {{.kind = ControlKind::String,
            .use = "?CLI2:RAZON_SOCIAL",
            .field = "CLI2:RAZON_SOCIAL",
            .picture = "@s100"},
           {.kind = ControlKind::List,
            .use = "?BROWSE:1",
            .at = {.height = 150},
            .format =
                "12L(2)|_MI@s10@19C|_~Tipo~@s4@31R(1)|_M~Cbte. Nro~C(0)@n_8@41R(1)|_~Fecha~C(2)@d6@171L|_M~"
                "Razón Social~C@s100@42R(1)|_~Imp Total~C(2)@n-14.2@150L(1)|_~Observación~C(0)@s255@100L(1)|_~"
                "Responsable~C(0)@s100@56R(1)|_~Transportista~C(0)@n14@56R(1)|_~Id Trans~C(0)@n_14@"}},
          {.untagAllText = "De&smarcar Todos"},
          {{.kind = ControlKind::List,
            .use = "?LIST",
            .at = {.height = 70},
            .format =
                "47L(1)|_~Producto~C(0)@s14@253L(1)|_~Descripción producto~C(0)@s99@64R(1)|_~Cantidad~C(0)@"
                "n-16.4@"},
           {.kind = ControlKind::Button, .use = "?SELECT", .text = "&Elegir", .icon = "elegir.ico"},
           {.kind = ControlKind::Sheet,
            .use = "?CURRENTTAB",
            .children = {{.kind = ControlKind::Tab,
                          .text = "Por Fecha",
                          .children = {{.kind = ControlKind::Prompt, .text = "Fecha:"},
                                       {.kind = ControlKind::Entry,
                                        .use = "?CBT3:FECHA_D",
                                        .field = "CBT3:FECHA_D",
                                        .picture = "@d6"}}},
                         {.kind = ControlKind::Tab,
                          .text = "Por Nro. de Comprobante",
                          .children = {{.kind = ControlKind::Prompt, .text = "Nro:"},
                                       {.kind = ControlKind::Entry,
                                        .use = "?CBT3:COMPROBANTE_NRO",
                                        .field = "CBT3:COMPROBANTE_NRO",
                                        .picture = "@n_8"}}}}},
           {.kind = ControlKind::Button,
            .use = "?CLOSE",
            .text = "&Cancelar",
            .icon = "Cancelar.ico"}}),
  };
}};

// The carrier and the invoice test of both tabs, word for word as the
// suite's filter reads; "Loc:Id" is the carrier, bound.
constexpr std::string_view kFilter =
    "((CBTT3:Compromete_Factura =1 Or  CBTT3:Compromete_Factura =  -1 ) And  CBT3:Id_Transportista = Loc:Id  And "
    "CBT3:ID_ESTADO_CBTE <> 3)";

const runtime::Lazy<pickers::TagDescription> kTags{[]() -> pickers::TagDescription {
  // Tags are kept by transaction id, so they follow the voucher and not its place in the list. The
  // icon column's size of 12 is the width of the first column in the voucher list's format. The
  // opening question asks whether to clear the records already tagged.
  return pickers::TagDescription{.kind = kVoucherKind,
                                 .storage = pickers::TagStorage::MemoryNumber,
                                 .key = "CBT3:ID_TRANS",
                                 .openingQuestion = "Desea borrar los Registros Marcados?",
                                 .questionButtons = runtime::kYesNoButtons,
                                 .untagAllWalks = true,
                                 .iconColumnSize = 12,
                                 .stayOnRow = true};
}};

// Shows the items whose transaction id equals that of the highlighted voucher, in item order. The
// first three fields fill the three columns of control 7, so their order is tied to that format.
const pickers::PickerChildList kItems{
    .file = &dictionary::CBTES_ITEMS3,
    .listControl = 7,
    .key = "CBTI3:PORID",
    .rangeField = "CBTI3:ID_TRANS",
    .listFields = {"CBTI3:ID_PRODUCTO", "CBTI3:DESCRIPCION_PRODUCTO", "CBTI3:CANTIDAD",
                   // Carried without a column.
                   "CBTI3:ID_TRANS", "CBTI3:ITEM"},
    .locator = LocatorKind::Step,
    .locatorField = "CBTI3:ITEM",
    .rangeSource = "CBT3:ID_TRANS",
    .parentChooses = true,
};

// The cut-off of "Filtrar_Cbtes_Ant": midnight of today less the days, as
// the timestamp text the database reads.
std::string cutOff(runtime::Long days) {
  // With today at 2026-12-14 and 30 days, the result is "2026-11-14 00:00:00". Going through
  // addDays() lets the subtraction cross months and years.
  const runtime::YearMonthDay d = runtime::ymdFromDate(runtime::addDays(runtime::today(), -static_cast<int>(days)));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", d.year, d.month, d.day);
  return text;
}

class CarrierVouchers : public pickers::PickerWindow {
 public:
  explicit CarrierVouchers(runtime::Long carrier) : PickerWindow(kCbtes3PorTransporteElegirConTag), Loc_Id(carrier) {}

  Byte Init() override {
    // The base comes first: the client lookup below needs CLIENTES2 open, and a level other than
    // Benign leaves before anything is read.
    const Byte level = PickerWindow::Init();
    if (level != classlib::Level::Benign)
      return level;
    // The carrier's name heads the window; a carrier that is no client
    // leaves it blank and the list still shows its vouchers.
    data::FileManager& clients = data::FileManager::of(clients::CLIENTES2);
    // Emptied first so that nothing but the id set next is in the record when the key is looked
    // up.
    clients.clearBuffer();
    clients::CLI2.Id_Cliente = Loc_Id;
    // A failed lookup still leaves the searched id in the record; clearing again removes it and
    // keeps the name blank.
    if (clients.tryFetch(clients::CLI2.PORID) != data::ErrorCode::NoError)
      clients.clearBuffer();
    // The name was filled in after the base had set the window up, so the window is shown again to
    // bring it in.
    window().display();
    return level;
  }

 protected:
  // Opens all or nothing: if the clients file fails, the picker's files are closed again before
  // Fatal is returned. The base's closeFiles() is called by its qualified name, as there is no
  // clients file to close at that point.
  Byte openFiles() override {
    if (const Byte level = PickerWindow::openFiles())
      return level;
    if (data::FileManager::of(clients::CLIENTES2).open() != data::ErrorCode::NoError) {
      PickerWindow::closeFiles();
      return classlib::Level::Fatal;
    }
    // Set only after a successful open, so closeFiles() never closes a file this window did not
    // open.
    clientsOpen_ = true;
    return classlib::Level::Benign;
  }

  // Closes in the reverse order of opening. Resetting the flag makes a second call skip the
  // clients file.
  void closeFiles() override {
    if (clientsOpen_)
      data::FileManager::of(clients::CLIENTES2).close();
    clientsOpen_ = false;
    PickerWindow::closeFiles();
  }

  void bindFilterNames() override {
    // The name must be spelled as in kFilter, which refers to the carrier by it; both tabs use
    // that filter.
    bindings_.bind("Loc:Id", Loc_Id);
    setCondition();
  }

  // Rebuilds the condition, so a changed unit or parameter takes effect the next time the view
  // opens.
  void viewOpening() override { setCondition(); }

 private:
  /// The unit and the cut-off, read again at each opening of the view, as
  /// bound values.
  void setCondition();

  runtime::BindingFrame bindings_;
  runtime::Long Loc_Id;
  bool clientsOpen_ = false;
};

// Builds one of four conditions, since unit and cut-off are each optional. With both it reads
// "+B.Id_Unid_Negocio = ? And  A.Fecha > ?", and params must hold the unit first and the date
// second, in the order of the marks.
void CarrierVouchers::setCondition() {
  const runtime::Long days = frame::XPARAM.Get("Filtrar_Cbtes_Ant").toLong();
  // Clipping the trailing blanks makes a unit of blanks alone count as none, so it does not filter
  // the list down to nothing.
  const std::string unit(runtime::clip(data::GLO.Id_Unid_Negocio.get()));
  std::string sql;
  std::vector<runtime::Value> params;
  if (!unit.empty()) {
    sql = "B.Id_Unid_Negocio = ?";
    params.emplace_back(unit);
  }
  // Zero days means no age limit. The comparison is strict, so a voucher dated exactly at the
  // cut-off midnight is left out.
  if (days != 0) {
    sql += sql.empty() ? "A.Fecha > ?" : " And  A.Fecha > ?";
    params.emplace_back(cutOff(days));
  }
  // The plus is added once for the whole text. With neither part the text stays empty, which
  // replaces any condition set at an earlier opening.
  setSqlCondition(sql.empty() ? std::string() : "+" + sql, std::move(params));
}

}  // namespace

const runtime::Lazy<pickers::PickerDescription> kCbtes3PorTransporteElegirConTag{
    []() -> pickers::PickerDescription {
      // Control numbers 2, 8, 9 and 16 are the list, choose button, sheet and cancel button of
      // kWindow. The join is needed for more than its listed fields: kFilter tests
      // CBTT3:Compromete_Factura, which comes from the joined type. The two tabs show the same
      // vouchers and differ only in key and locator field.
      return pickers::PickerDescription{
          .frame = {.procedure = "Cbtes3:PorTransporte:ElegirConTag",
                    .window = &kWindow.get(),
                    .primary = &dictionary::CBTES3,
                    .kind = frame::FrameKind::List,
                    .openRelated = true,
                    .listControl = 2,
                    .selectControl = 8,
                    .closeControl = 16,
                    .sortSheet = 9,
                    .listLeadingFields = 10},
          .listFields = {"CBT3:ID_TIPO_CBTE", "CBT3:COMPROBANTE_NRO", "CBT3:FECHA_D",
                         "CBT3:DESTINATARIO", "CBT3:IMP_TOTAL", "CBT3:OBSERVACION",
                         "CBT3:PERSONA_RECIBE", "CBT3:ID_TRANSPORTISTA", "CBT3:ID_TRANS",
                         // Carried without a column.
                         "CBTT3:COMPROMETE_STOCK", "CBT3:ID_SUCURSAL", "CBTT3:ID_TIPO_CBTE"},
          .tabs = {{.key = "CBT3:PORCOD",
                    .locator = LocatorKind::Incremental,
                    .field = "CBT3:ID_TRANS",
                    .filter = kFilter},
                   {.key = "CBT3:PORTIPO_SUC_NRO",
                    .locator = LocatorKind::Incremental,
                    .field = "CBT3:ID_TIPO_CBTE",
                    .filter = kFilter}},
          .keepChoose = true,
          .chooseDisabledUnlessSelecting = true,
          .tags = &kTags.get(),
          .joins = {{.file = &dictionary::CBTES_TIPOS3,
                     .on = {{"CBT3:ID_TIPO_CBTE", "CBTT3:ID_TIPO_CBTE"}}}},
          .child = &kItems,
          .headingSortKey = "CBT3:PORCOD",
      };
    }};

// The window object lives for this one run, so the carrier and the bound condition are set afresh
// on each call.
void Cbtes3_PorTransporte_ElegirConTag(runtime::Long carrier) {
  CarrierVouchers window(carrier);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::vouchers
