/*
 * Runs the dialog over one client's contracts: the list, the items of the selected contract and a
 * summary of charges. The visible rows, the controlled_ vector and the shared contract buffer CONT
 * have to agree: loadContracts refills the first two, and selectContract puts the chosen row's
 * record into CONT. loadItems works from CONT, so it comes after a reload or a new selection.
 * Button handlers also take the contract id from CONT, and each filter change goes through the
 * same reload. Leaving passes through controlFac, which can refuse and move the selection to the
 * contract at fault.
 */
#include "contracts/client/Contratos_Cli.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "contracts/client/ChargesSummary.h"
#include "contracts/client/ClientContractList.h"
#include "contracts/client/ClientContractProcedures.h"
#include "contracts/client/ClientContractRules.h"
#include "contracts/client/Contrato_Rpt.h"
#include "contracts/client/Reporte_Cargos_Rpt.h"
#include "contracts/client/ContractItems.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using clients::CLI;
using dictionary::CONT;
using runtime::QueueFieldKind;

constexpr const char* kContratosCliProcedure = "Contratos:Cli";
constexpr runtime::Long kEditRight = 278;

const runtime::Lazy<frame::FrameDescription> kContratosCliFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = kContratosCliProcedure,
      .window = &clientContractsWindow(),
      .primary = &dictionary::CONTRATOS,
      .kind = frame::FrameKind::Dialog,
      .openRelated = false,
  };
}};

void trace(const std::string& text) { frame::Dbg_Log(text); }
void traceControl(const std::string& text) {
  trace("APP: KANTOVA.APP. Proc: Contratos:Cli. Embed: ControlFac. " + text);
}

// A date of 0 means no date and gives an empty string. Day 5, month 3, year 2024 gives 05/03/2024,
// ten characters plus the terminator, which fits the buffer of 16.
std::string ddmmyyyy(runtime::Long date) {
  if (date == 0)
    return {};
  const runtime::YearMonthDay d = runtime::ymdFromDate(static_cast<std::int32_t>(date));
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day, d.month, d.year);
  return text;
}

runtime::Value number(long long value) { return runtime::Value(value); }
runtime::Value decimalValue(const runtime::Decimal& value) { return runtime::Value(value); }

// The bindings made in bindValues capture this and refer to the object's fields, so the object
// must not be moved or destroyed while its window is open.
class ClientContracts : public frame::FrameWindowManager {
 public:
  explicit ClientContracts(runtime::Long client) : FrameWindowManager(kContratosCliFrame), client_(client) {}

  Byte Init() override;
  Byte Kill() override;
  Byte TakeAccepted() override;
  Byte TakeNewSelection() override;
  Byte TakeCloseEvent() override;

 private:
  void readSavedOptions();
  void saveOptions();
  void bindValues();
  void setUpRights();
  /// Reads the list again whole, in the order and with the restriction of
  /// the current tab; keeps the selected contract when it is still listed.
  void loadContracts();
  ContractListQuery listQuery() const;
  void selectContract(int row);
  runtime::Long selectedContract();
  void loadItems();
  void positionOnNewContract();
  void loadSummary();
  void showSummary();
  /// The close check; true when the window may close.
  bool controlFac();
  void openForm(runtime::Byte request);
  /// Runs one of the subsystem's procedures; a procedure the library cannot
  /// run is told to the user, not passed over. True when it ran.
  bool callContract(const char* name, const char* exported, const std::vector<std::string>& arguments = {});
  void changePeriod();
  void runSiteProcedure(const char* procedure);
  void choose(const char* exported);
  void refreshAll();

  runtime::Long client_;
  runtime::Long holder_ = 0;
  long long family_ = 0;
  long long onlyActive_ = 0;
  long long leaveOutBonus_ = 0;
  std::string order_;
  std::string descriptionFilter_;
  runtime::Decimal total_;
  runtime::Decimal totalAfterBonus_;
  ChargesSummary summary_;
  bool controlOn_ = false;
  // Set only after Init has opened the clients file. When Init returns early it stays false, and
  // Kill then leaves alone a file this window never opened.
  bool clientsOpen_ = false;
  runtime::Long controlDate_ = 0;
  // Runs parallel to contracts_, in the same order: row n of the list is element n - 1 here. Code
  // that changes the order or number of rows in one must do the same in the other.
  std::vector<ControlledContract> controlled_;
  // The client's row as fetched in Init, kept because CLI is a shared buffer that Kill has to put
  // back.
  clients::ClientesRecord clientCopy_{clients::CLIENTES};
  runtime::Queue contracts_{contractQueueFields()};
  // loadItems fills these columns by position, 0 to 8, so a column added or moved here needs the
  // same change in its assign calls.
  runtime::Queue items_{{{"ID_PRODUCTO", QueueFieldKind::Text, 14},
                         {"DESCRIPCION", QueueFieldKind::Text, 150},
                         {"PRECIO_FORMULA", QueueFieldKind::Text},
                         {"CANT_CUOTAS", QueueFieldKind::Number},
                         {"PRECIO", QueueFieldKind::Value},
                         {"LOC_PRECIO", QueueFieldKind::Value},
                         {"LOC_PRECIOCONIVA", QueueFieldKind::Value},
                         {"CANTIDAD", QueueFieldKind::Value},
                         {"FLAG_FACTURABLE", QueueFieldKind::Number}}};
  // Filled by position too, 0 to 6, in showSummary.
  runtime::Queue charges_{{{"ID_PRODUCTO", QueueFieldKind::Text, 14},
                           {"DESCRIPCION_PRODUCTO", QueueFieldKind::Text, 200},
                           {"ID_CLIENTE_EXTERNO", QueueFieldKind::Text, 20},
                           {"RAZON_SOCIAL", QueueFieldKind::Text, 200},
                           {"IMPORTE", QueueFieldKind::Value},
                           {"TIPO_CLIENTE", QueueFieldKind::Text, 50},
                           {"MEDIODEPAGO", QueueFieldKind::Text, 40}}};
};

// The values are stored as text and turned back into numbers here. onlyActive_ and the description
// filter are not saved, so each window starts with them at 0 and empty.
void ClientContracts::readSavedOptions() {
  family_ = runtime::Value(runtime::clip(frame::UserVar_Get(kContratosCliProcedure, "Loc:Agrupar_GF"))).toLong();
  order_ = std::string(runtime::clip(frame::UserVar_Get(kContratosCliProcedure, "Loc:Orden")));
  leaveOutBonus_ =
      runtime::Value(runtime::clip(frame::UserVar_Get(kContratosCliProcedure, "Loc:FiltrarCuotaAguinaldo"))).toLong();
}

void ClientContracts::saveOptions() {
  frame::UserVar_Put(kContratosCliProcedure, "Loc:Agrupar_GF", std::to_string(family_));
  frame::UserVar_Put(kContratosCliProcedure, "Loc:Orden", order_);
  frame::UserVar_Put(kContratosCliProcedure, "Loc:FiltrarCuotaAguinaldo", std::to_string(leaveOutBonus_));
}

runtime::Byte ClientContracts::Init() {
  // Read before anything else because the bindings and the first summary use these values, and
  // because Kill writes them back: saving without having read them would replace the user's
  // choices with the defaults.
  readSavedOptions();
  const Byte level = FrameWindowManager::Init();
  if (level != Level::Benign)
    return level;
  // The client and its family group's holder.
  data::RelationManager::of(clients::CLIENTES).open();
  clientsOpen_ = true;
  // The fetch has to precede the next two steps: familyHolder takes the reference from the fetched
  // row, and clientCopy_ must hold this client and not the row the caller had in the buffer.
  CLI.Id_Cliente = client_;
  data::FileManager::of(clients::CLIENTES).tryFetch(CLI.PORID);
  holder_ = familyHolder(client_, CLI.Id_Cliente_Ref.get());
  clientCopy_.assign(CLI);

  runtime::Window& w = window();
  runtime::Control& list = w.control("?Browse:1");
  list.setFormat(contractListFormat());
  list.setIcons({"~Activo.ico", "~NoActivo.ico"});
  // A parameter of 0 means no height was configured, and the lists then use kListRowHeight.
  const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
  for (const char* use : {"?Browse:1", "?List:Items", "?List:Resumen"}) {
    runtime::Control& each = w.control(use);
    each.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    each.setBackground(kListBackground);
  }
  runtime::bindRows(w, "?Browse:1", contracts_);
  runtime::bindRows(w, "?List:Items", items_);
  runtime::bindRows(w, "?List:Resumen", charges_);
  bindValues();
  setUpRights();

  // Both values must be set before the first loadContracts, which passes controlOn_ within the
  // query and controlDate_ beside it.
  controlOn_ = frame::XPARAM.Get("Val_Contr_Facturado").toLong() != 0;
  controlDate_ = frame::XPARAM.Get("Val_Deuda_Desde").toLong();
  loadContracts();
  loadItems();
  // Only inserting is blocked for an inactive client; the other buttons keep working on contracts
  // that already exist.
  if (frame::XPARAM.Get("Cont_Permit_CliInac").toLong() == 0 && CLI.Activo.get() == 0) {
    runtime::message(
        "La configuración de los Parametros del Sistema NO PERMITE CARGAR CONTRATOS a CLIENTES INACTIVOS.", "ERROR",
        runtime::MessageIcon::Exclamation);
    // Disabled, whereas setUpRights only hides or shows. The two states are separate, so a later
    // refresh that shows the button again does not lift this block.
    w.control("?Insert").setDisabled(true);
  }
  loadSummary();
  w.select(list.number());
  w.display();
  return level;
}

void ClientContracts::bindValues() {
  runtime::Window& w = window();
  runtime::bindControl(w, "?Loc:Agrupar_GF", runtime::bindNumber(family_));
  runtime::bindControl(w, "?Loc:SoloActivos", runtime::bindNumber(onlyActive_));
  runtime::bindControl(w, "?Loc:FiltrarCuotaAguinaldo", runtime::bindNumber(leaveOutBonus_));
  runtime::bindControl(w, "?Loc:Orden", runtime::bindText(order_));
  runtime::bindControl(w, "?Loc:Descripcion", runtime::bindText(descriptionFilter_));
  // Builds a display-only binding: the getter supplies the value and the setter drops whatever it
  // is given. As the getters read the fields and shared buffers when called, a new selection needs
  // no rebinding, only a display.
  auto shows = [&w](const char* use, std::function<runtime::Value()> get) {
    runtime::bindControl(w, use, runtime::bindFunctions(std::move(get), [](const runtime::Value&) {}));
  };
  shows("?Loc:Total", [this] { return decimalValue(total_); });
  shows("?Loc:TotalCDesc", [this] { return decimalValue(totalAfterBonus_); });
  shows("?Loc:Imp_Total_Grupo", [this] { return decimalValue(summary_.total()); });
  shows("?Loc:Id_Tarjeta", [this] { return runtime::Value(summary_.cardId()); });
  shows("?Loc:Descripcion_Tarjeta", [this] { return runtime::Value(summary_.cardDescription()); });
  shows("?CONT:Ult_Imp_Final", [] { return decimalValue(CONT.Ult_Imp_Final.get()); });
  shows("?CONT:Ult_Fecha_IF_D", [] { return number(CONT.Ult_Fecha_IF_D.get()); });
  shows("?CONT:Porc_Bonif", [] { return decimalValue(CONT.Porc_Bonif.get()); });
  shows("?CONT:Imp_Bonif", [] { return decimalValue(CONT.Imp_Bonif.get()); });
  shows("?CONTIP:Descripcion", [] { return runtime::Value(std::string(runtime::clip(dictionary::CONTIP.Descripcion.get()))); });
  shows("?TME:Descripcion", [] { return runtime::Value(std::string(runtime::clip(pickers::TME.DESCRIPCION.get()))); });
}

// Without the right to edit contracts the edit buttons are hidden; viewing
// stays. Asked again at every refresh, since the right may change meanwhile.
void ClientContracts::setUpRights() {
  const bool may = data::Security.checkAccess(kEditRight, false);
  for (const char* use : {"?Insert", "?Change", "?Delete"})
    window().control(use).setHidden(!may);
}

// Collects the restrictions afresh at each call. The type and state come straight from the shared
// CONTIP and TME buffers, so whatever stands there when the list is reloaded takes effect.
ContractListQuery ClientContracts::listQuery() const {
  return {.client = client_,
          .holder = holder_,
          .family = family_ != 0,
          .onlyActive = onlyActive_ != 0,
          .controlOn = controlOn_,
          .tab = window().control("?CurrentTab").choice(),
          .type = dictionary::CONTIP.Id_Tipo_Con.get(),
          .state = pickers::TME.ID_MOTIVO_EST.get(),
          .description = descriptionFilter_};
}

void ClientContracts::loadContracts() {
  // Must be taken before the read, which replaces controlled_ and with it the meaning of the
  // current row number.
  const runtime::Long kept = selectedContract();
  readContractList(listQuery(), controlDate_, contracts_, controlled_);
  // Starts from the first row, or 0 for an empty list, and moves to the kept contract if it is
  // found. With ids 10, 20, 30 and 30 kept, i is 2 and the row becomes 3; if 30 is no longer
  // listed, row 1 is selected.
  int row = contracts_.records() > 0 ? 1 : 0;
  for (std::size_t i = 0; i < controlled_.size(); ++i)
    if (controlled_[i].id == kept)
      row = static_cast<int>(i) + 1;
  selectContract(row);
}

// Rows count from 1, so row 3 is element 2. A row outside the list, as when nothing is selected,
// gives 0, which callers take as no contract.
runtime::Long ClientContracts::selectedContract() {
  const int row = window().control("?Browse:1").choice();
  if (row < 1 || row > static_cast<int>(controlled_.size()))
    return 0;
  return controlled_[row - 1].id;
}

// The contract buffer always holds the selected contract.
void ClientContracts::selectContract(int row) {
  window().control("?Browse:1").setChoice(row);
  data::FileManager& file = data::FileManager::of(dictionary::CONTRATOS);
  file.clearBuffer();
  // For a row outside the list the buffer stays cleared, so no earlier contract lingers in it.
  // loadItems and openForm recognise this state by an id of 0.
  if (row < 1 || row > static_cast<int>(controlled_.size()))
    return;
  CONT.Id_Contrato = controlled_[row - 1].id;
  file.tryFetch(CONT.PORID);
}

// Rebuilds the items panel for the contract in CONT. Rows and both totals are reset first, so
// nothing of the previous contract remains when there is none now.
void ClientContracts::loadItems() {
  items_.free();
  total_ = runtime::Decimal();
  totalAfterBonus_ = runtime::Decimal();
  if (!controlled_.empty() && CONT.Id_Contrato.get() != 0) {
    runtime::setBusyCursor(true);
    std::vector<ContractItemLine> lines = ContractItems().read();
    const ContractItemTotals totals = priceContractItems(lines, CONT.Porc_Bonif.get(), CONT.Imp_Bonif.get());
    total_ = totals.total;
    totalAfterBonus_ = totals.afterBonus;
    for (const ContractItemLine& line : lines) {
      items_.clearBuffer();
      // The numbers are column positions in the declaration of items_: 0 is ID_PRODUCTO, 8 is
      // FLAG_FACTURABLE.
      items_.assign(0, runtime::Value(line.product));
      items_.assign(1, runtime::Value(line.description));
      items_.assign(2, runtime::Value(line.formula));
      items_.assign(3, number(line.instalments));
      items_.assign(4, decimalValue(line.typedPrice));
      items_.assign(5, decimalValue(line.assigned));
      items_.assign(6, decimalValue(line.withVat));
      items_.assign(7, decimalValue(line.quantity));
      items_.assign(8, number(line.included ? 1 : 0));
      items_.add();
    }
    runtime::setBusyCursor(false);
  } else {
    // Without a contract the panel still shows the bonus taken from nothing.
    totalAfterBonus_ = (-CONT.Imp_Bonif.get()).rounded(2);
  }
  // May select another row and enter loadItems a second time. The inner call then leaves its own
  // items and totals, and the display below draws those.
  positionOnNewContract();
  window().display();
}

// The contract form leaves a contract it has just inserted in
// GLO:ID_CONTRATO: the list stands on it and the global goes back to 0.
void ClientContracts::positionOnNewContract() {
  // Returns ahead of the reset, so an id waiting in the global stays there until a list with a
  // selected contract is loaded.
  if (controlled_.empty() || CONT.Id_Contrato.get() == 0)
    return;
  const runtime::Long wanted = data::GLO.ID_CONTRATO.get();
  trace("Glo:Id_Contrato = " + std::to_string(wanted) + "    Cont:Id_Contrato = " +
        std::to_string(CONT.Id_Contrato.get()) + "    RECORDS(Queue:Browse:1) = " +
        std::to_string(controlled_.size()));
  if (wanted == 0)
    return;
  trace("buscando en la cola");
  bool found = false;
  for (std::size_t i = 0; i < controlled_.size(); ++i) {
    if (controlled_[i].id != wanted)
      continue;
    trace("Buscando posisicón: " + std::to_string(i + 1));
    selectContract(static_cast<int>(i) + 1);
    found = true;
    break;
  }
  if (!found)
    trace("No encotro el contrato para pararse.");
  // Cleared whether or not the contract was found. One that the current tab or filter leaves out
  // is therefore not searched for again at the next reload.
  data::GLO.ID_CONTRATO = 0;
  // The panel follows the selection: standing on the new contract, it shows
  // that contract's items (the global is cleared first, so this reload does
  // not look for it again).
  if (found)
    loadItems();
}

// Reads the charges again with the current options. Reordering alone does not need this: the
// ?Aplicar branch sorts the rows already held and calls showSummary.
void ClientContracts::loadSummary() {
  summary_.load({.client = client_, .family = family_ != 0, .leaveOutBonusInstalment = leaveOutBonus_ != 0,
                 .order = order_});
  showSummary();
}

// Copies the rows held by summary_ into the list queue in their present order and selects the
// first, or none when there are no charges. It reads nothing from the database.
void ClientContracts::showSummary() {
  charges_.free();
  for (const ChargeRow& row : summary_.rows()) {
    charges_.clearBuffer();
    charges_.assign(0, runtime::Value(row.product));
    charges_.assign(1, runtime::Value(row.productDescription));
    charges_.assign(2, runtime::Value(row.memberNumber));
    charges_.assign(3, runtime::Value(row.name));
    charges_.assign(4, decimalValue(row.amount));
    charges_.assign(5, runtime::Value(row.clientType));
    charges_.assign(6, runtime::Value(row.meansOfPayment));
    charges_.add();
  }
  window().control("?List:Resumen").setChoice(charges_.records() > 0 ? 1 : 0);
  window().display();
}

// With the control switched off the answer is yes at once. Otherwise unbilledContract gives the
// index of the contract that blocks closing, or a negative number if there is none. A blocked
// close selects that contract, shows its items and names it in the message.
bool ClientContracts::controlFac() {
  traceControl("Ingreso a Procedimiento");
  traceControl("Val_Contr_Facturado#: " + std::to_string(controlOn_ ? 1 : 0));
  if (!controlOn_)
    return true;
  traceControl("FechaDesde#: " + ddmmyyyy(controlDate_));
  const int offending = unbilledContract(controlled_, controlOn_, controlDate_);
  // The trace follows the rows the check looked at, up to the one that
  // keeps the window open.
  const std::size_t looked = offending < 0 ? controlled_.size() : static_cast<std::size_t>(offending) + 1;
  // With offending at 2 three rows are traced, 0 to 2; with no offending row and five contracts,
  // all five are.
  for (std::size_t i = 0; i < looked; ++i) {
    const ControlledContract& row = controlled_[i];
    traceControl("Queue:Browse:1.Cont:Activo: " + std::to_string(row.active ? 1 : 0));
    if (!row.active)
      continue;
    traceControl("Queue:Browse:1.Cont:Fecha_Alta_D: " + ddmmyyyy(row.entryDate));
    if (row.entryDate < controlDate_)
      continue;
    traceControl("Queue:Browse:1.Cont:Id_Tarjeta: " + row.card);
    if (runtime::clip(row.card).empty())
      traceControl("Queue:Browse:1.Loc:Facturado: " + std::to_string(row.control));
  }
  if (offending < 0)
    return true;
  runtime::sound("Exclamation");
  // The index counts from 0 and the list from 1, hence the + 1. loadItems does not refill
  // controlled_, so the same index still names this contract in the message below.
  selectContract(offending + 1);
  loadItems();
  runtime::message("Debe facturar el contrato " + std::to_string(controlled_[offending].id) +
                       " para poder finalizar,| de lo contrario, deberá anular el contrato.",
                   "Proceso incompleto", runtime::MessageIcon::Exclamation);
  return false;
}

// Answering Notify without reaching the base handler is what keeps the window open after a refused
// check.
runtime::Byte ClientContracts::TakeCloseEvent() {
  if (!controlFac())
    return Level::Notify;
  return FrameWindowManager::TakeCloseEvent();
}

runtime::Byte ClientContracts::Kill() {
  saveOptions();
  // The caller finds the client's row as it was read at opening.
  CLI.assign(clientCopy_);
  // Pairs with the open in Init. Clearing the flag afterwards keeps a repeated Kill from closing
  // the file twice.
  if (clientsOpen_)
    data::RelationManager::of(clients::CLIENTES).close();
  clientsOpen_ = false;
  return FrameWindowManager::Kill();
}

// The order matters: the list must be reloaded before the items, which depend on the contract it
// selects. The charges summary is not part of this, so callers that affect it run loadSummary
// themselves.
void ClientContracts::refreshAll() {
  setUpRights();
  loadContracts();
  loadItems();
  window().select(window().control("?Browse:1").number());
}

void ClientContracts::openForm(runtime::Byte request) {
  // Opened to view, the window opens no contract form.
  if (Request == data::ViewRecord) {
    data::GlobalResponse = data::RequestCancelled;
    return;
  }
  // Inserting needs no selected contract; changing, deleting and viewing do, and without one they
  // do nothing.
  if (request != data::InsertRecord && CONT.Id_Contrato.get() == 0)
    return;
  // The form is called without arguments, so a new contract's client reaches it through this
  // global, and the kind of request through GlobalRequest.
  if (request == data::InsertRecord)
    data::GLO.ID_CLIENTE = client_;
  data::GlobalRequest = request;
  if (!callContract("Contratos:Ficha", "CONTRATOS:FICHA@F"))
    data::GlobalResponse = data::RequestCancelled;
  // Reloaded whatever the outcome of the call. After an insert, the loadItems that follows is also
  // what finds the new contract and moves the selection to it.
  loadContracts();
  loadItems();
}

// name appears only in the message to the user, while exported is what the library looks up. Any
// result other than kDone counts as not run.
bool ClientContracts::callContract(const char* name, const char* exported, const std::vector<std::string>& arguments) {
  if (runtime::DynamicCall::call("KANTOVA", exported, arguments) == runtime::DynamicCall::kDone)
    return true;
  runtime::message(std::string("El procedimiento ") + name + " no está disponible.", "Error",
                   runtime::MessageIcon::Error);
  return false;
}

// Refuses with a message unless a row is selected. The refresh runs even if the call failed, since
// the result of callContract is not looked at here.
void ClientContracts::changePeriod() {
  if (controlled_.empty() || window().control("?Browse:1").choice() == 0) {
    runtime::sound("Exclamation");
    runtime::message("No hay ningun contrato seleccionado", "Error", runtime::MessageIcon::Exclamation);
    return;
  }
  callContract("CambiarPeriodoContrato", "CAMBIARPERIODOCONTRATO@Fl", {std::to_string(CONT.Id_Contrato.get())});
  refreshAll();
}

void ClientContracts::runSiteProcedure(const char* procedure) {
  runContractSiteProcedure(procedure, CONT.Id_Contrato.get());
  loadContracts();
  window().select(window().control("?Browse:1").number());
}

// Runs a selection procedure and then reloads, because the list query reads the buffers of the
// chosen type and state. Unlike callContract, a failed call shows no message: it is recorded as a
// cancelled request.
void ClientContracts::choose(const char* exported) {
  data::GlobalRequest = data::SelectRecord;
  if (runtime::DynamicCall::call("KANTOVA", exported) != 0)
    data::GlobalResponse = data::RequestCancelled;
  loadContracts();
  loadItems();
}

runtime::Byte ClientContracts::TakeAccepted() {
  const Byte level = FrameWindowManager::TakeAccepted();
  // The base handler runs first and may already have closed the window, so isOpen is tested before
  // a control is looked up. An event with control 0 belongs to no control.
  if (level != Level::Benign || !window().isOpen() || event().control == 0)
    return level;
  const std::string use = window().control(event().control).use();
  if (use == "?Insert")
    openForm(data::InsertRecord);
  else if (use == "?Change")
    openForm(data::ChangeRecord);
  else if (use == "?Delete")
    openForm(data::DeleteRecord);
  else if (use == "?View")
    openForm(data::ViewRecord);
  else if (use == "?Facturar") {
    callContract("Contrato:Facturar", "CONTRATO:FACTURAR@FlUcUcsb",
                 {std::to_string(CONT.Id_Contrato.get()), "0", "0", ""});
    refreshAll();
  } else if (use == "?Imprimir") {
    // Takes no argument: the report reads the contract id from CONT, which selectContract has
    // filled for the current row.
    Contrato_Rpt();
    window().display();
  } else if (use == "?CambiarPeriodo")
    changePeriod();
  else if (use == "?ElegirTipo")
    choose("CONTRATOS_TIPOS:ELEGIR@F");
  else if (use == "?ElegirEstado")
    choose("TAB_MOTIVOS_EST:ELEGIR@F");
  else if (use == "?Procedimiento1")
    runSiteProcedure("QP_Contratos_SP1");
  else if (use == "?Procedimiento2")
    runSiteProcedure("QP_Contratos_SP2");
  else if (use == "?GenerarTurnos")
    generateContractAppointments(CONT.Id_Contrato.get());
  else if (use == "?ActualizarPantalla")
    loadItems();
  else if (use == "?Loc:SoloActivos" || use == "?Loc:Agrupar_GF") {
    // Grouping by family changes the charges as well as the list, and refreshAll does not cover
    // the summary, so both are reloaded.
    loadSummary();
    refreshAll();
  } else if (use == "?Actualizar")
    loadSummary();
  else if (use == "?Aplicar") {
    summary_.order(order_);
    showSummary();
  } else if (use == "?Reporte") {
    // The report reads the summary's own queue, in the order it shows.
    runtime::Queue charges = chargesReportQueue();
    // The report gets a queue of its own, filled from the summary's rows, so it follows the last
    // order applied. The queue lives only for this branch and must not be kept after the call.
    addChargeRows(charges, summary_.rows());
    Reporte_Cargos_RPT(charges, client_);
    window().display();
  } else if (use == "?Loc:Descripcion") {
    loadContracts();
    loadItems();
  } else if (use == "?Salir") {
    if (controlFac())
      PostCompleted();
  }
  return level;
}

runtime::Byte ClientContracts::TakeNewSelection() {
  const Byte level = FrameWindowManager::TakeNewSelection();
  if (level != Level::Benign || event().control == 0)
    return level;
  const std::string use = window().control(event().control).use();
  if (use == "?Browse:1") {
    // The contract buffer has to move to the new row before loadItems, which would otherwise price
    // the previous contract's items again.
    selectContract(window().control("?Browse:1").choice());
    loadItems();
  } else if (use == "?CurrentTab") {
    // Each tab has its own order and restriction, and listQuery reads the current tab, so a change
    // of tab means a full reload.
    loadContracts();
    loadItems();
  }
  return level;
}

}  // namespace

void Contratos_Cli(runtime::Long client) {
  ClientContracts window(client);
  frame::runFrameProcedure(window);
}

}  // namespace kantova::contracts
