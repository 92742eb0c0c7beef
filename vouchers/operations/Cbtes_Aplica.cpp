#include "vouchers/operations/Cbtes_Aplica.h"

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/vouchers/CbtesAplicaRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameBrowse.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/EditEntryClass.h"
#include "platform/classlib/core/StepLocatorClass.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/view/View.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

namespace Level = classlib::Level;
using dictionary::CBT;
using dictionary::CBT2;
using dictionary::CBTA;
using dictionary::CLICTA;
using dictionary::PROVCTACTE;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::QueueFieldKind;

constexpr int kCbtesAplicaF10 = runtime::keys::F1 + 9;
constexpr int kF11 = runtime::keys::F1 + 10;
constexpr const char* kDragId = "Drag_Trans";
// The three lists' control numbers as the window numbers its controls; Init
// checks them against the window, so that a change of the layout is caught.
constexpr int kApplicationList = 45;
constexpr int kClientList = 51;
constexpr int kSupplierList = 56;
// The application list's sort orders.
constexpr int kByDestination = 1;
constexpr int kByOrigin = 2;

// The eight header fields of a voucher panel: field, picture, prompt, tip.
struct PanelField {
  const char* field;
  const char* picture;
  const char* prompt;
  const char* tip;
};

constexpr PanelField kPanelFields[] = {
    {"ID_ESTADO_CBTE", "@n10", "Estado:", "Estado del Movimiento de Stock"},
    {"COTIZACION", "@n-12.4", "Cotizacion:", ""},
    {"ID_COND_PAGO", "@n-9", "Cod. Cond Pago:", ""},
    {"ID_TIPO_CBTE", "@s4", "Tipo Cbte:", "Tipo de Comprobante"},
    {"ID_CLIENTE", "@n-14", "Cliente:", "Nro de la Empresa Cliente"},
    {"COMPROBANTE_NRO", "@n_14", "Nro:", "Numero de Comprobante"},
    {"IMP_TOTAL", "@n-16.2", "Imp. Total:", ""},
    {"SALDO", "@n-16.2", "Saldo:", ""},
};

/// One voucher panel: its group, id entry (which accepts dropped
/// transactions), the eight fields of `prefix`, the save button and the
/// filter button.
ControlDescription panel(const char* caption, const char* prefix, const char* saveText, const char* filterText) {
  const std::string side = std::string(caption) == "Origen" ? "ORIGEN" : "DESTINO";
  ControlDescription group{.kind = ControlKind::Group, .use = "?Grupo" + side, .text = caption};
  group.children.push_back({.kind = ControlKind::Prompt, .use = "?LOC:" + side + ":Prompt", .text = std::string(caption) + ":"});
  group.children.push_back(
      {.kind = ControlKind::Entry, .use = "?LOC:" + side, .picture = "@n-14", .dropIds = {kDragId}});
  const bool destination = side == "DESTINO";
  for (const PanelField& f : kPanelFields) {
    const std::string use = "?" + std::string(prefix) + ":" + f.field;
    std::string prompt = f.prompt;
    // The destination panel's total is labelled as its window was drawn.
    if (destination && prompt == "Imp. Total:")
      prompt = "Imp .Total:";
    group.children.push_back({.kind = ControlKind::Prompt, .use = use + ":Prompt", .text = prompt});
    group.children.push_back({.kind = ControlKind::Entry, .use = use, .picture = f.picture, .tip = f.tip});
  }
  group.children.push_back(
      {.kind = ControlKind::Button, .use = "?Grabar" + side, .text = saveText, .icon = "save.ico"});
  group.children.push_back({.kind = ControlKind::Button, .use = "?Filtrar" + side, .text = filterText});
  return group;
}

/// A list with its three editing buttons.
std::vector<ControlDescription> editedList(const std::string& list, const std::string& suffix, std::string format) {
  return {{.kind = ControlKind::List, .use = list, .at = {.height = 80}, .format = std::move(format)},
          {.kind = ControlKind::Button, .use = "?Insert" + suffix, .text = "&Insert"},
          {.kind = ControlKind::Button, .use = "?Change" + suffix, .text = "&Change"},
          {.kind = ControlKind::Button, .use = "?Delete" + suffix, .text = "&Delete"}};
}

const std::string kApplicationFormat =
    "56R(2)|M~Id Trans~C(0)@n_14@24R(2)|M~Item~C(0)@n_5@56R(2)|M~Id Trans D~C(0)@n_14@"
    "24R(2)|M~Item D~C(0)@n_5@56R(2)|M~Cantidad~C(0)@n-13.2@56R(2)|M~Importe~C(0)@n-13.2@";
const std::string kClientsFormat =
    "56R(2)|M~Transacción~C(0)@n14@28R(2)|M~Cuota~C(0)@n_6@36R(2)|M~Cliente~C(0)@n_8@40R(2)|M~Fecha~C(0)@d5@"
    "40R(2)|M~Vence~C(0)@d5@200L(2)|M~Descripción~C(0)@s100@68R(2)|M~Importe~C(0)@n-17.2@"
    "68R(2)|M~Saldo~C(0)@n-17.2@24R(2)|M~Estado Cbte~C(0)@n_5@56R(2)|M~Id Trans Origen~C(0)@n-14@"
    "24R(2)|M~Nro Cuota Origen~C(0)@n_5@20L(2)|M~Id Moneda~C(0)@s3@56R(2)|M~Fac. Crédito Nro~C(0)@n14@";
const std::string kSuppliersFormat =
    "56R(2)|M~Transacción~C(0)@n14@28R(2)|M~Cuota~C(0)@n_6@24R(2)|M~Proveedor~C(0)@n_5@40R(2)|M~Fecha~C(0)@d5@"
    "40R(2)|M~Vence~C(0)@d5@200L(2)|M~Descripción~C(0)@s100@68R(2)|M~Importe~C(0)@n-17.2@"
    "68R(2)|M~Saldo~C(0)@n-17.2@24R(2)|M~Estado~C(0)@n_5@200L(2)|M~Observación~C(0)@s200@"
    "56R(2)|M~Id Trans Origen~C(0)@n-14@24R(2)|M~Nro Cuota Origen~C(0)@n_5@20L(2)|M~Id Moneda~C(0)@s3@";

runtime::WindowDescription makeWindow() {
  runtime::WindowDescription w{
      .resourceKey = "KANTOVA$KANTOVA003",
      .name = "P44$WINDOW",
      .caption = "Aplicación",
      .procedure = "Cbtes_Aplica",
      .mdi = true,
      .at = {.width = 620, .height = 400},
      .alerts = {kCbtesAplicaF10, kF11},
  };
  w.controls.push_back(panel("Origen", "CBT", "[F10] - Grabar", "Filtrar x Origen"));
  w.controls.push_back(panel("Destino", "CBT2", "[F11] - Grabar", "Filtrar x Destino"));
  w.controls.push_back({.kind = ControlKind::Sheet,
                        .use = "?SHEET1",
                        .children = {{.kind = ControlKind::Tab,
                                      .use = "?TAB1",
                                      .text = "Aplicación",
                                      .children = editedList("?Browse:1", "", kApplicationFormat)}}});
  w.controls.push_back({.kind = ControlKind::Sheet,
                        .use = "?SHEET2",
                        .children = {{.kind = ControlKind::Tab,
                                      .use = "?TAB2",
                                      .text = "Cta Cte. de Clientes",
                                      .children = editedList("?Browse:2", ":2", kClientsFormat)},
                                     {.kind = ControlKind::Tab,
                                      .use = "?TAB3",
                                      .text = "Cta. Cte. de Proveedores",
                                      .children = editedList("?Browse:3", ":3", kSuppliersFormat)}}});
  return w;
}

const runtime::Lazy<runtime::WindowDescription> kCbtesAplicaWindow{
    []() -> runtime::WindowDescription { return makeWindow(); }};

const runtime::Lazy<frame::FrameDescription> kCbtesAplicaFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbtes_Aplica",
      .window = &kCbtesAplicaWindow.get(),
      .primary = &dictionary::CBTES_APLICA,
      .kind = frame::FrameKind::List,
      .listControl = kApplicationList,
      .listLeadingFields = 6,
  };
}};

/// One of the three lists: the browse with its queue, view, step locator,
/// in-place editing and one entry editor per column.
struct EditedList {
  EditedList(const data::FileDecl& file, std::vector<runtime::QueueField> fields)
      : file(file), view(file), queue(std::move(fields)) {}

  /// Sets the list up over `keys` (the last the order it opens in), its
  /// columns' fields in list order, each edited with a plain entry; editing
  /// only when `editable`.
  void setUp(const std::vector<const data::Key*>& keys, const std::vector<data::Field*>& columns, bool editable,
             int insert, int change, int remove) {
    browse.setFormatPerSort(false);
    for (const data::Key* key : keys) {
      browse.AddSortOrder(*key);
      locators.push_back(std::make_unique<classlib::StepLocatorClass>());
      locators.back()->Init(0, *columns.front(), true, browse);
      browse.AddLocator(*locators.back());
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
      browse.AddField(*columns[i], queue.fields()[i].name);
    if (!editable)
      return;
    eip.Init(browse);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      editors.push_back(std::make_unique<classlib::EditEntryClass>());
      eip.AddEditControl(editors.back().get(), static_cast<int>(i) + 1);
    }
    browse.EIP = &eip;
    browse.InsertControl = insert;
    browse.ChangeControl = change;
    browse.DeleteControl = remove;
  }

  /// Shows only the rows whose `column` (of the view's primary table) is
  /// `idTrans`, from the first, read in sort order `order` (0: the one the
  /// list has).
  void filter(const char* column, runtime::Long idTrans, int order = 0) {
    browse.SetSqlFilter(std::string("+A.") + column + " = ?", {runtime::Value(static_cast<long long>(idTrans))});
    if (order != 0 && order != browse.sortOrder())
      browse.SetSort(order, false);
    else
      browse.ResetQueue(false);
  }

  const data::FileDecl& file;
  data::View view;
  runtime::Queue queue;
  frame::FrameBrowse browse;
  std::vector<std::unique_ptr<classlib::StepLocatorClass>> locators;
  classlib::BrowseEIPManager eip;
  std::vector<std::unique_ptr<classlib::EditEntryClass>> editors;
};

std::vector<runtime::QueueField> queueOf(std::initializer_list<runtime::QueueField> columns) {
  std::vector<runtime::QueueField> fields(columns);
  fields.push_back({"ViewPosition", QueueFieldKind::Text});
  return fields;
}

/// What a panel holds: its file and buffer, the window's id for it, and
/// whether its buffer holds the voucher that id named when it was last read.
/// The id is as wide as the voucher's: its entry refuses a number it cannot
/// hold, which would otherwise name the voucher its low-order bits make.
struct Panel {
  const data::FileDecl& file;
  dictionary::CbtesRecord& buffer;
  const char* readFailure;
  runtime::Long id = 0;
  bool read = false;
};

/// A transaction id given as text (the argument, a dropped item): its number,
/// a text that is no number giving 0; nothing when the number lies beyond
/// what a transaction id holds.
std::optional<runtime::Long> transactionId(std::string_view text) {
  const long long number = runtime::Value(std::string(runtime::clip(text))).toInt64();
  if (number < std::numeric_limits<runtime::Long>::min() || number > std::numeric_limits<runtime::Long>::max())
    return std::nullopt;
  return static_cast<runtime::Long>(number);
}

class ApplicationEditor : public frame::FrameWindowManager {
 public:
  explicit ApplicationEditor(std::string_view origin)
      : FrameWindowManager(kCbtesAplicaFrame), originRefused_(!transactionId(origin)) {
    origin_.id = transactionId(origin).value_or(0);
    attachList(applications_.browse, applications_.queue, applications_.view);
    attachOtherList(clients_.browse, clients_.queue, clients_.view, dictionary::CLIENTES_CTACTE, kClientList, 13);
    attachOtherList(suppliers_.browse, suppliers_.queue, suppliers_.view, dictionary::PROVEEDORES_CTACTE, kSupplierList, 13);
  }

  Byte Init() override;
  Byte TakeAccepted() override;
  Byte TakeFieldEvent() override;
  Byte TakeWindowEvent() override;

 protected:
  Byte openFiles() override;
  void closeFiles() override;
  void setupList() override;

 private:
  int number(std::string_view use) { return window().control(use).number(); }
  /// Reads both vouchers whose ids are not 0, then shows them.
  void loadVouchers();
  void read(Panel& panel);
  void filterByOrigin();
  void filterByDestination();
  void save(Panel& panel);
  /// A dropped transaction id on `panel`'s entry: loads and filters.
  bool takeDrop(Panel& panel, void (ApplicationEditor::*filter)());

  Panel origin_{dictionary::CBTES, CBT, "Error al leer el cbte."};
  Panel destination_{dictionary::CBTES2, CBT2, "Error al leer el cbte2."};
  EditedList applications_{dictionary::CBTES_APLICA, queueOf({{"CBTA:ID_TRANS", QueueFieldKind::Value},
                                                              {"CBTA:ITEM", QueueFieldKind::Value},
                                                              {"CBTA:ID_TRANS_D", QueueFieldKind::Value},
                                                              {"CBTA:ITEM_D", QueueFieldKind::Value},
                                                              {"CBTA:CANTIDAD", QueueFieldKind::Value},
                                                              {"CBTA:IMPORTE", QueueFieldKind::Value}})};
  EditedList clients_{dictionary::CLIENTES_CTACTE, queueOf({{"CLICTA:ID_TRANS", QueueFieldKind::Value},
                                                            {"CLICTA:NRO_CUOTA", QueueFieldKind::Value},
                                                            {"CLICTA:ID_CLIENTE", QueueFieldKind::Value},
                                                            {"CLICTA:FECHA_D", QueueFieldKind::Value},
                                                            {"CLICTA:FECHA_VENCE_D", QueueFieldKind::Value},
                                                            {"CLICTA:DESCRIPCION", QueueFieldKind::Text, 100},
                                                            {"CLICTA:IMPORTE", QueueFieldKind::Value},
                                                            {"CLICTA:SALDO", QueueFieldKind::Value},
                                                            {"CLICTA:ID_ESTADO_CBTE", QueueFieldKind::Value},
                                                            {"CLICTA:ID_TRANS_ORIGEN", QueueFieldKind::Value},
                                                            {"CLICTA:NRO_CUOTA_ORIGEN", QueueFieldKind::Value},
                                                            {"CLICTA:ID_MONEDA", QueueFieldKind::Text, 4},
                                                            {"CLICTA:NRO_FACCRE", QueueFieldKind::Value}})};
  EditedList suppliers_{dictionary::PROVEEDORES_CTACTE,
                        queueOf({{"PROVCTACTE:ID_TRANS", QueueFieldKind::Value},
                                 {"PROVCTACTE:NRO_CUOTA", QueueFieldKind::Value},
                                 {"PROVCTACTE:ID_PROVEEDOR", QueueFieldKind::Value},
                                 {"PROVCTACTE:FECHA_D", QueueFieldKind::Value},
                                 {"PROVCTACTE:FECHA_VENCE_D", QueueFieldKind::Value},
                                 {"PROVCTACTE:DESCRIPCION", QueueFieldKind::Text, 100},
                                 {"PROVCTACTE:IMPORTE", QueueFieldKind::Value},
                                 {"PROVCTACTE:SALDO", QueueFieldKind::Value},
                                 {"PROVCTACTE:ID_ESTADO_CBTE", QueueFieldKind::Value},
                                 {"PROVCTACTE:OBSERVACION", QueueFieldKind::Text, 200},
                                 {"PROVCTACTE:ID_TRANS_ORIGEN", QueueFieldKind::Value},
                                 {"PROVCTACTE:NRO_CUOTA_ORIGEN", QueueFieldKind::Value},
                                 {"PROVCTACTE:ID_MONEDA", QueueFieldKind::Text, 4}})};
  std::vector<data::RelationManager*> opened_;
  /// The argument named no transaction id: the origin stays 0 and the person
  /// is told at opening.
  bool originRefused_ = false;
};

runtime::Byte ApplicationEditor::openFiles() {
  // The vouchers with their related files, the second definition for the
  // destination, and the three lists' files.
  for (const data::FileDecl* file : {&dictionary::CBTES, &dictionary::CBTES2, &dictionary::CBTES_APLICA,
                                     &dictionary::CLIENTES_CTACTE, &dictionary::PROVEEDORES_CTACTE}) {
    data::RelationManager& relate = data::RelationManager::of(*file);
    if (file == &dictionary::CBTES)
      relate.setOpenRelated();
    if (relate.open() != data::ErrorCode::NoError) {
      closeFiles();
      return Level::Fatal;
    }
    opened_.push_back(&relate);
  }
  return Level::Benign;
}

void ApplicationEditor::closeFiles() {
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it)
    (*it)->close();
  opened_.clear();
}

void ApplicationEditor::setupList() {
  if (number("?Browse:1") != kApplicationList || number("?Browse:2") != kClientList ||
      number("?Browse:3") != kSupplierList)
    throw std::logic_error("Cbtes_Aplica: las listas no tienen los números de control previstos");
  const bool editable = Request != data::ViewRecord;
  // The rows arriving at a destination are read through an index of their
  // own, in the primary key's order all the same; the list opens in that
  // order, which it adds last.
  applications_.setUp({&CBTA.PORDESTINO_ORIGEN, &CBTA.PORCLAVE_ORIGEN},
                       {&CBTA.Id_Trans, &CBTA.Item, &CBTA.Id_Trans_D, &CBTA.Item_D, &CBTA.Cantidad, &CBTA.Importe},
                       editable, number("?Insert"), number("?Change"), number("?Delete"));
  clients_.setUp({&CLICTA.PORTRANSCUOTA},
                 {&CLICTA.Id_Trans, &CLICTA.Nro_Cuota, &CLICTA.Id_Cliente, &CLICTA.Fecha_D, &CLICTA.Fecha_Vence_D,
                  &CLICTA.Descripcion, &CLICTA.Importe, &CLICTA.Saldo, &CLICTA.Id_Estado_Cbte,
                  &CLICTA.Id_Trans_Origen, &CLICTA.Nro_Cuota_Origen, &CLICTA.Id_Moneda, &CLICTA.Nro_FacCre},
                 editable, number("?Insert:2"), number("?Change:2"), number("?Delete:2"));
  suppliers_.setUp({&PROVCTACTE.PORTRANSCUOTA},
                   {&PROVCTACTE.Id_Trans, &PROVCTACTE.Nro_Cuota, &PROVCTACTE.Id_Proveedor, &PROVCTACTE.Fecha_D,
                    &PROVCTACTE.Fecha_Vence_D, &PROVCTACTE.Descripcion, &PROVCTACTE.Importe, &PROVCTACTE.Saldo,
                    &PROVCTACTE.Id_Estado_Cbte, &PROVCTACTE.Observacion, &PROVCTACTE.Id_Trans_Origen,
                    &PROVCTACTE.Nro_Cuota_Origen, &PROVCTACTE.Id_Moneda},
                   editable, number("?Insert:3"), number("?Change:3"), number("?Delete:3"));
  if (editable)
    return;
  for (const char* use : {"?Insert", "?Change", "?Delete", "?Insert:2", "?Change:2", "?Delete:2", "?Insert:3",
                          "?Change:3", "?Delete:3"})
    window().control(use).setDisabled(true);
}

runtime::Byte ApplicationEditor::Init() {
  const Byte level = FrameWindowManager::Init();
  if (level != Level::Benign)
    return level;
  runtime::bindControl(window(), "?LOC:ORIGEN", runtime::bindNumber(origin_.id));
  runtime::bindControl(window(), "?LOC:DESTINO", runtime::bindNumber(destination_.id));
  // Until a voucher is read, each panel shows an empty voucher.
  data::FileManager::of(dictionary::CBTES).clearBuffer();
  data::FileManager::of(dictionary::CBTES2).clearBuffer();
  window().display();
  if (originRefused_) {
    runtime::sound("error");
    runtime::message(origin_.readFailure);
  }
  return level;
}

void ApplicationEditor::read(Panel& panel) {
  if (panel.id == 0)
    return;
  data::FileManager& file = data::FileManager::of(panel.file);
  file.clearBuffer();
  panel.buffer.Id_Trans = panel.id;
  panel.read = file.tryFetch(panel.buffer.PORCOD) == data::ErrorCode::NoError;
  if (panel.read)
    return;
  // The panel shows a cleared voucher, and the file manager forgets the row
  // it read before, so that a save cannot write it over another.
  file.clearBuffer();
  runtime::message(panel.readFailure);
}

void ApplicationEditor::loadVouchers() {
  read(origin_);
  read(destination_);
  window().display();
}

void ApplicationEditor::filterByOrigin() {
  const runtime::Long id = origin_.id;
  clients_.filter("Id_Trans", id);
  suppliers_.filter("Id_Trans", id);
  applications_.filter("Id_Trans", id, kByOrigin);
  window().display();
}

void ApplicationEditor::filterByDestination() {
  const runtime::Long id = destination_.id;
  clients_.filter("Id_Trans", id);
  suppliers_.filter("Id_Trans", id);
  applications_.filter("Id_Trans_D", id, kByDestination);
  window().display();
}

void ApplicationEditor::save(Panel& panel) {
  window().update();
  // A panel whose voucher was not read shows a cleared buffer: writing it
  // would blank a voucher row, so nothing is written.
  if (!panel.read) {
    frame::Dbg_Log("Cbtes_Aplica: no se graba un cbte. que no fue leído.");
    runtime::message("Error al grabar el cbte.");
    return;
  }
  const data::ErrorCode code = data::FileManager::of(panel.file).tryUpdate();
  if (code == data::ErrorCode::NoError)
    return;
  frame::Dbg_Log("Cbtes_Aplica: Error al grabar el cbte. " + std::string(data::errorTextEs(code)));
  runtime::message("Error al grabar el cbte.");
}

runtime::Byte ApplicationEditor::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  if (level != Level::Benign || !window().isOpen())
    return level;
  const int accepted = event().control;
  if (accepted == number("?LOC:ORIGEN")) {
    loadVouchers();
    filterByOrigin();
  } else if (accepted == number("?LOC:DESTINO")) {
    loadVouchers();
    filterByDestination();
  } else if (accepted == number("?FiltrarORIGEN")) {
    window().update();
    loadVouchers();
    filterByOrigin();
  } else if (accepted == number("?FiltrarDESTINO")) {
    window().update();
    loadVouchers();
    filterByDestination();
  } else if (accepted == number("?GrabarORIGEN")) {
    save(origin_);
  } else if (accepted == number("?GrabarDESTINO")) {
    save(destination_);
  }
  return level;
}

bool ApplicationEditor::takeDrop(Panel& panel, void (ApplicationEditor::*filter)()) {
  // The dropped text is a transaction id; any other text gives 0. A number
  // beyond a transaction id is refused: the entry keeps what it showed and
  // nothing is read or filtered.
  const std::optional<runtime::Long> dropped = transactionId(event().dropText);
  if (!dropped) {
    runtime::sound("error");
    return true;
  }
  panel.id = *dropped;
  window().display();
  loadVouchers();
  (this->*filter)();
  return true;
}

runtime::Byte ApplicationEditor::TakeFieldEvent() {
  const runtime::Event& e = event();
  if (e.code == runtime::EventCode::Drop && runtime::equalTextNoCase(e.dragId, kDragId)) {
    if (e.control == number("?LOC:ORIGEN") && takeDrop(origin_, &ApplicationEditor::filterByOrigin))
      return Level::Benign;
    if (e.control == number("?LOC:DESTINO") && takeDrop(destination_, &ApplicationEditor::filterByDestination))
      return Level::Benign;
  }
  return FrameWindowManager::TakeFieldEvent();
}

runtime::Byte ApplicationEditor::TakeWindowEvent() {
  const Byte level = FrameWindowManager::TakeWindowEvent();
  if (event().code != runtime::EventCode::AlertKey || !window().isOpen())
    return level;
  if (event().key == kCbtesAplicaF10)
    save(origin_);
  else if (event().key == kF11)
    save(destination_);
  return level;
}

}  // namespace

void Cbtes_Aplica(std::string_view origin) {
  ApplicationEditor window(origin);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& applicationEditorWindow() { return kCbtesAplicaWindow; }

}  // namespace kantova::vouchers
