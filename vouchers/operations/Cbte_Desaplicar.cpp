#include "vouchers/operations/Cbte_Desaplicar.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionary/vouchers/CajasMovRecord.h"
#include "dictionary/vouchers/CbtesAplicaRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "frame/services/MirelFile.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RowHold.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryResult.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/VoucherOperationWindow.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using dictionary::CBTA;
using runtime::ControlKind;
using runtime::Decimal;
using runtime::QueueFieldKind;

constexpr std::size_t kCbteDesaplicarDescripWidth = 50;
// The queue fields of a list row, from 0.
constexpr std::size_t kTrans = 0;
constexpr std::size_t kDate = 1;
constexpr std::size_t kDescription = 2;
constexpr std::size_t kAmount = 3;
constexpr std::size_t kApplied = 4;
// Unseen: the application row's own items, which tell it from another row
// between the same two vouchers.
constexpr std::size_t kItem = 5;
constexpr std::size_t kItemD = 6;
// Unseen: the voucher's state as the lists were loaded, which the run
// compares with the stored one.
constexpr std::size_t kListedState = 7;

// The six parameters that name the voucher types which exist only to carry an
// application or an exchange difference.
constexpr const char* kSpecialTypes[] = {"Cbte_Dif_Cam_Pos_Com", "Cbte_Dif_Cam_Pos_Vta", "Cbte_Dif_Cam_Neg_Com",
                                         "Cbte_Dif_Cam_Neg_Vta", "Apli_Vtas_Neg",        "Apli_Vtas_Pos"};

constexpr const char* kListFormat =
    "56R(2)|M~Trans.~C(0)@n-14@40R(2)|M~Fecha~C(0)@d6@160L(2)|M~Descripción~@s50@"
    "64R(2)|M~Importe~C(0)@n-17.2@64R(2)|M~Aplicado~C(0)@n-17.2@";

runtime::ControlDescription listGroup(const char* caption, const char* list, const char* removeButton) {
  runtime::ControlDescription group{.kind = ControlKind::Group, .text = caption};
  group.children.push_back({.kind = ControlKind::List, .use = list, .format = kListFormat});
  group.children.push_back({.kind = ControlKind::Button, .use = removeButton, .text = "Borrar", .icon = "b.ico"});
  return group;
}

const runtime::Lazy<runtime::WindowDescription> kCbteDesaplicarWindow{
    []() -> runtime::WindowDescription {
      return [] {
        runtime::WindowDescription w{
            .resourceKey = "KANTOVA$KANTOVA014",
            .name = "P31$WINDOW",
            .caption = "Desaplicación de Comprobantes",
            .procedure = "Cbte:Desaplicar",
            .mdi = true,
            .at = {.x = 0, .y = 0, .width = 420, .height = 330},
        };
        w.controls = voucherControls({.numberUse = "?LOC:NRO", .loadButton = true});
        w.controls.push_back(
            listGroup("Comprobantes a Desaplicar", "?ListaDesaplicar", "?BorrarDesaplicar"));
        w.controls.push_back(
            listGroup("Comprobantes a Eleminar", "?ListaEliminar", "?BorrarEliminar"));
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Desaplicar",
                              .text = "Desaplicar",
                              .icon = "Aceptar.ico"});
        for (runtime::ControlDescription& c : closingControls()) w.controls.push_back(std::move(c));
        return w;
      }();
    }};

const runtime::Lazy<frame::FrameDescription> kCbteDesaplicarFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbte:Desaplicar",
      .window = &kCbteDesaplicarWindow.get(),
      .primary = &dictionary::CBTES,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
  };
}};

runtime::Queue listQueue() {
  return runtime::Queue({{"Trans", QueueFieldKind::Number},
                         {"Fecha", QueueFieldKind::Number},
                         {"Descripcion", QueueFieldKind::Text, kCbteDesaplicarDescripWidth},
                         {"Importe", QueueFieldKind::Number},
                         {"Aplicado", QueueFieldKind::Number},
                         {"Item", QueueFieldKind::Number},
                         {"Item_D", QueueFieldKind::Number},
                         {"Estado", QueueFieldKind::Number}});
}

// Whether the voucher type in CBT is one of the special types. The parameters
// are read again for every voucher, so a change made meanwhile counts; a
// parameter left blank names no type.
bool specialType() {
  const std::string type(runtime::clip(CBT.Id_Tipo_Cbte.get()));
  for (const char* name : kSpecialTypes) {
    const std::string special(runtime::clip(frame::XPARAM.Get(name).toText()));
    if (!special.empty() && special == type)
      return true;
  }
  return false;
}

runtime::Long transOf(const runtime::Queue& queue, std::size_t row) {
  return queue.cell(row, kTrans).toLong();
}

/// An application row: the settled voucher and the two items.
using ApplicationKey = std::tuple<runtime::Long, runtime::Long, runtime::Long>;

ApplicationKey applicationOf(const runtime::Queue& queue, std::size_t row) {
  return {transOf(queue, row), queue.cell(row, kItem).toLong(), queue.cell(row, kItemD).toLong()};
}

/// One instalment of a voucher in a current account.
struct Instalment {
  long long number = 0;
  Decimal amount;   ///< Its Importe, with the account's sign.
  Decimal balance;  ///< Its Saldo.
};

/// What each instalment gets back of an amount that was applied to the
/// voucher, as (instalment, signed change of its balance). An instalment
/// gets back at most what it was paid, the last instalment paid first, as
/// payments settle the earliest ones first; so the balances add up to what
/// the voucher gets back and none exceeds its own amount. Whatever the
/// instalments were not paid of it (an account out of step with the
/// applications) goes to the last one, so that the account still follows
/// the voucher. `instalments` come last first.
std::vector<std::pair<long long, Decimal>> givenBack(const std::vector<Instalment>& instalments, const Decimal& applied) {
  std::vector<std::pair<long long, Decimal>> shares;
  if (instalments.empty())
    return shares;
  const auto direction = [](const Instalment& i) { return i.amount.isNegative() ? Decimal(-1) : Decimal(1); };
  Decimal left = applied;
  for (const Instalment& instalment : instalments) {
    if (left <= Decimal())
      break;
    const Decimal paid = direction(instalment) * (instalment.amount - instalment.balance);
    if (paid <= Decimal())
      continue;
    const Decimal share = paid < left ? paid : left;
    shares.emplace_back(instalment.number, direction(instalment) * share);
    left -= share;
  }
  if (!left.isZero()) {
    const Instalment& last = instalments.front();
    if (!shares.empty() && shares.front().first == last.number)
      shares.front().second += direction(last) * left;
    else
      shares.emplace(shares.begin(), last.number, direction(last) * left);
  }
  return shares;
}

/// The state a balance gives a voucher or an instalment: pending while it
/// owes its whole amount, settled once it owes nothing, partly settled in
/// between.
long long stateOf(const Decimal& amount, const Decimal& balance) {
  if (balance == amount) return 1;
  return balance.isZero() ? 2 : 4;
}

/// How much of `applied` each instalment carries as paid, first to last:
/// payments settle the earliest instalments first, and whatever the
/// instalments cannot hold (an account out of step with the applications)
/// stays on the last one. `amounts` are the instalments' own amounts, with
/// the account's sign; the shares come without it.
std::vector<Decimal> paidShares(const std::vector<Decimal>& amounts, const Decimal& applied) {
  std::vector<Decimal> shares(amounts.size());
  Decimal left = applied;
  for (std::size_t n = 0; n < amounts.size() && left > Decimal(); ++n) {
    const Decimal size = amounts[n].isNegative() ? Decimal() - amounts[n] : amounts[n];
    shares[n] = size < left ? size : left;
    left -= shares[n];
  }
  if (!shares.empty()) shares.back() += left;
  return shares;
}

/// One application row of the settling voucher: the voucher settled, the
/// two items and the amount, as the database gives them.
using AppliedRow = std::tuple<std::string, std::string, std::string, std::string>;

constexpr const char* kAppliedColumns = "Id_Trans, Item, Item_D, Importe";

std::multiset<AppliedRow> appliedRows(const db::QueryResult& result) {
  std::multiset<AppliedRow> rows;
  auto text = [](const db::SqlCell& cell) { return cell ? *cell : std::string(); };
  for (const db::SqlRow& row : result.rows)
    rows.emplace(text(row[0]), text(row[1]), text(row[2]), text(row[3]));
  return rows;
}

class Unapplication : public VoucherOperationWindow {
 public:
  explicit Unapplication(std::string_view argument)
      : VoucherOperationWindow(kCbteDesaplicarFrame, argument,
                               {&dictionary::CAJAS_MOV, &dictionary::CBTES_TIPOS, &dictionary::CLIENTES_CTACTE,
                                &dictionary::PROVEEDORES_CTACTE, &dictionary::TRANSACCIONES,
                                &dictionary::CBTES_APLICA}) {}

  Byte Kill() override {
    applications_.Kill();
    return VoucherOperationWindow::Kill();
  }

 protected:
  void windowOpened() override { prepareLists(); }
  void openedWithVoucher() override;
  bool takeOperationAccepted(int control) override;

 private:
  void prepareLists();
  void loadLists(bool readFirst);
  void addRow(runtime::Queue& queue, const Decimal& applied, runtime::Long item, runtime::Long itemD);
  void removeSelected(const char* list, runtime::Queue& queue);
  void unapply();
  void runStatement(const std::string& statement, const data::BoundValues& values, const std::string& failure);
  void giveBack(const char* account, const std::string& id, const Decimal& applied, const std::string& failure);
  Decimal remainingApplications();
  Decimal receivedApplications();
  void settleInstalments(const char* account, const std::string& id, const Decimal& applied,
                         const std::string& failure);
  bool holdLoaded();

  runtime::Queue unapplyList_ = listQueue();
  runtime::Queue voidList_ = listQueue();
  frame::MirelFile applications_;
  /// The voucher whose applications the lists were loaded for; 0: none.
  long long listsFor_ = 0;
  /// Its application rows as they stood when the lists were loaded.
  std::multiset<AppliedRow> loadedFrom_;
};

void Unapplication::prepareLists() {
  runtime::bindRows(window(), "?ListaDesaplicar", unapplyList_);
  runtime::bindRows(window(), "?ListaEliminar", voidList_);
  const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
  for (const char* list : {"?ListaDesaplicar", "?ListaEliminar"}) {
    runtime::Control& c = control(list);
    c.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    c.setBackground(kListBackground);
  }
  applications_.setFile(&data::FileManager::of(dictionary::CBTES_APLICA));
  applications_.Init();
}

void Unapplication::openedWithVoucher() {
  // With the group disabled the load button cannot be pressed: the lists
  // are filled here, or the voucher could never be un-applied. The voucher
  // was read a moment ago: it is not read (nor a missing type told) again.
  if (voucherOnScreen())
    loadLists(false);
}

bool Unapplication::takeOperationAccepted(int control) {
  if (control == number("?Cargar")) {
    window().update();
    loadLists(true);
  } else if (control == number("?BorrarDesaplicar")) {
    removeSelected("?ListaDesaplicar", unapplyList_);
  } else if (control == number("?BorrarEliminar")) {
    removeSelected("?ListaEliminar", voidList_);
  } else if (control == number("?Desaplicar")) {
    unapply();
  } else {
    return false;
  }
  return true;
}

void Unapplication::addRow(runtime::Queue& queue, const Decimal& applied, runtime::Long item, runtime::Long itemD) {
  queue.clearBuffer();
  queue.assign(kTrans, runtime::Value(static_cast<long long>(CBT.Id_Trans.get())));
  queue.assign(kDate, runtime::Value(static_cast<long long>(CBT.Fecha_D.get())));
  queue.assign(kDescription, runtime::Value(std::string(runtime::clipTo(data::CBTES_DESCRIP(), kCbteDesaplicarDescripWidth))));
  queue.assign(kAmount, runtime::Value(CBT.Imp_Total.get()));
  queue.assign(kApplied, runtime::Value(applied));
  queue.assign(kItem, runtime::Value(static_cast<long long>(item)));
  queue.assign(kItemD, runtime::Value(static_cast<long long>(itemD)));
  queue.assign(kListedState, runtime::Value(static_cast<long long>(CBT.Id_Estado_Cbte.get())));
  queue.add();
}

// `readFirst`: read the voucher first; otherwise the voucher on screen was
// just read.
void Unapplication::loadLists(bool readFirst) {
  const bool read = readFirst ? readVoucher() : voucherOnScreen();
  unapplyList_.free();
  voidList_.free();
  listsFor_ = 0;
  if (!read) {
    window().display();
    return;
  }
  const runtime::Long settling = idTrans_;
  listsFor_ = idTrans_;
  // What the lists come from, read before they are built: whatever another
  // desk changes from here on shows at the run as rows that differ.
  loadedFrom_.clear();
  try {
    loadedFrom_ = appliedRows(db::ThreadConnection::get().query(
        std::string("SELECT ") + kAppliedColumns + " FROM Cbtes_Aplica WHERE Id_Trans_D = ?",
        {db::SqlValue::integer(settling)}, {.native = true}));
  } catch (const std::exception& error) {
    // Nothing to compare with: the run will find the rows changed.
    data::traceEngineFailure("Error al leer las aplicaciones de la transaccion: " + std::to_string(settling),
                             data::engineTextOf(error));
    loadedFrom_.emplace();
  }

  // Applications that could not be read (the query object told the person)
  // leave lists that do not hold them: they do not count as loaded, and a
  // run asks for them to be loaded again.
  const int endOfRows = data::errorNumber(data::ErrorCode::RecordNotAvailable);
  int stop = endOfRows;

  // The vouchers this one settled.
  if (applications_.Query("Id_Trans_D = ?", {db::SqlValue::integer(settling)}) != 0) {
    listsFor_ = 0;
  } else {
    while ((stop = applications_.Next()) == 0) {
      if (CBTA.Id_Trans.get() == 0)
        continue;
      const Decimal applied = CBTA.Importe.get();
      const runtime::Long item = CBTA.Item.get();
      const runtime::Long itemD = CBTA.Item_D.get();
      if (!fetchVoucher(CBTA.Id_Trans.get())) {
        // The loading ends with what it gathered; the voucher is not read again.
        window().display();
        return;
      }
      addRow(specialType() ? voidList_ : unapplyList_, applied, item, itemD);
    }
    if (stop != endOfRows)
      listsFor_ = 0;
  }

  // The special vouchers that also settled the vouchers whose balance comes back.
  std::vector<runtime::Long> settled;
  for (std::size_t row = 1; row <= unapplyList_.records(); ++row)
    settled.push_back(transOf(unapplyList_, row));
  for (runtime::Long idTrans : settled) {
    if (listsFor_ == 0)
      break;
    if (applications_.Query("Id_Trans = ?", {db::SqlValue::integer(idTrans)}) != 0) {
      listsFor_ = 0;
      break;
    }
    bool failed = false;
    while ((stop = applications_.Next()) == 0) {
      if (CBTA.Id_Trans_D.get() == 0)
        continue;
      const Decimal applied = CBTA.Importe.get();
      const runtime::Long item = CBTA.Item.get();
      const runtime::Long itemD = CBTA.Item_D.get();
      const runtime::Long settler = CBTA.Id_Trans_D.get();
      // The voucher being un-applied settles them too: it was read once, at
      // the start, and is taken as read rather than read (and a missing type
      // told) again.
      if (settler == settling) {
        restoreAsRead();
      } else if (!fetchVoucher(settler)) {
        failed = true;
        break;
      }
      if (specialType())
        addRow(voidList_, applied, item, itemD);
    }
    if (failed)
      break;
    if (stop != endOfRows)
      listsFor_ = 0;
  }

  // The buffers held the listed vouchers: the voucher goes back in as it was
  // read, the copy the run compares with.
  restoreAsRead();
  window().display();
}

void Unapplication::removeSelected(const char* list, runtime::Queue& queue) {
  window().update();
  const int selected = control(list).choice();
  if (selected < 1 || static_cast<std::size_t>(selected) > queue.records())
    return;
  queue.get(static_cast<std::size_t>(selected));
  queue.remove();
  window().display();
}

void Unapplication::runStatement(const std::string& statement, const data::BoundValues& values,
                                 const std::string& failure) {
  if (data::SQL.EXEC(statement, values) == 0)
    return;
  data::GLO.TRANSERRORCODE = 1;
  // The person reads the failure's own words; the engine's go to the trace.
  data::traceEngineFailure(failure, data::SQL.errorText());
  data::GLO.TRANSERROR = failure;
}

// What the voucher will still have applied once the run is over: its
// application rows that the un-apply list does not hold, each row on its
// own, so a row removed with "Borrar" stays even when another row between
// the same two vouchers goes. Rows to the vouchers voided in this run count
// as undone, rows with no settled voucher as nothing.
Decimal Unapplication::remainingApplications() {
  std::set<ApplicationKey> undone;
  for (std::size_t row = 1; row <= unapplyList_.records(); ++row)
    undone.insert(applicationOf(unapplyList_, row));
  std::set<runtime::Long> voided;
  for (std::size_t row = 1; row <= voidList_.records(); ++row)
    voided.insert(transOf(voidList_, row));
  Decimal remaining;
  if (data::SQL.EXEC("SELECT Id_Trans, Item, Item_D, Importe FROM Cbtes_Aplica WHERE Id_Trans_D = ?",
                     {data::BoundValue(static_cast<long long>(idTrans_))}) != 0) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR = "Error al leer las aplicaciones de la transaccion: " + std::to_string(idTrans_);
    return remaining;
  }
  while (data::SQL.NEXT() == 0) {
    const runtime::Long settled = runtime::Value(data::SQL.COL(1)).toLong();
    const ApplicationKey key{settled, runtime::Value(data::SQL.COL(2)).toLong(),
                             runtime::Value(data::SQL.COL(3)).toLong()};
    if (settled != 0 && !voided.contains(settled) && !undone.contains(key))
      remaining += Decimal::fromText(runtime::trim(data::SQL.COL(4)));
  }
  return remaining;
}

// What other vouchers still settle of this one once the run is over: the
// application rows where it is the voucher settled, but for those of the
// vouchers voided in this run and rows with no settling voucher. The run
// removes none of these rows, so they keep counting in its balance.
Decimal Unapplication::receivedApplications() {
  std::set<runtime::Long> voided;
  for (std::size_t row = 1; row <= voidList_.records(); ++row)
    voided.insert(transOf(voidList_, row));
  Decimal received;
  if (data::SQL.EXEC("SELECT Id_Trans_D, Importe FROM Cbtes_Aplica WHERE Id_Trans = ?",
                     {data::BoundValue(static_cast<long long>(idTrans_))}) != 0) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR =
        "Error al leer las aplicaciones de la transaccion: " + std::to_string(idTrans_);
    return received;
  }
  while (data::SQL.NEXT() == 0) {
    const runtime::Long settling = runtime::Value(data::SQL.COL(1)).toLong();
    if (settling != 0 && !voided.contains(settling))
      received += Decimal::fromText(runtime::trim(data::SQL.COL(2)));
  }
  return received;
}

// The voucher's instalments in one current account carry what still applies
// to it (paidShares), each with the balance and state that gives it.
void Unapplication::settleInstalments(const char* account, const std::string& id,
                                      const Decimal& applied, const std::string& failure) {
  const std::string table(account);
  if (data::SQL.EXEC(
          "SELECT Nro_Cuota, Importe FROM " + table + " WHERE Id_Trans = ? ORDER BY Nro_Cuota",
          {data::BoundValue(std::stoll(id))}) != 0) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR = failure;
    return;
  }
  std::vector<long long> numbers;
  std::vector<Decimal> amounts;
  while (data::SQL.NEXT() == 0) {
    numbers.push_back(runtime::Value(data::SQL.COL(1)).toLong());
    amounts.push_back(Decimal::fromText(runtime::trim(data::SQL.COL(2))));
  }
  const std::vector<Decimal> shares = paidShares(amounts, applied);
  for (std::size_t n = 0; n < numbers.size(); ++n) {
    const Decimal balance =
        amounts[n].isNegative() ? amounts[n] + shares[n] : amounts[n] - shares[n];
    runStatement("UPDATE " + table +
                     " SET Id_Estado_Cbte = ? ,Saldo = ? WHERE Nro_Cuota = ? AND Id_Trans = " + id,
                 {data::BoundValue(stateOf(amounts[n], balance)), data::BoundValue(balance),
                  data::BoundValue(numbers[n])},
                 failure);
  }
}

// The voucher's instalments in one current account get back the amount
// applied, each what it was paid of it (givenBack); each instalment changed
// then takes the state its balance gives it. Instalments the amount did not
// reach keep their balance and their state.
void Unapplication::giveBack(const char* account, const std::string& id, const Decimal& applied,
                             const std::string& failure) {
  const std::string table(account);
  if (data::SQL.EXEC("SELECT Nro_Cuota, Importe, Saldo FROM " + table + " WHERE Id_Trans = ? ORDER BY Nro_Cuota DESC",
                     {data::BoundValue(std::stoll(id))}) != 0) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR = failure;
    return;
  }
  std::vector<Instalment> instalments;
  while (data::SQL.NEXT() == 0)
    instalments.push_back({.number = runtime::Value(data::SQL.COL(1)).toLong(),
                           .amount = Decimal::fromText(runtime::trim(data::SQL.COL(2))),
                           .balance = Decimal::fromText(runtime::trim(data::SQL.COL(3)))});
  for (const auto& [number, change] : givenBack(instalments, applied)) {
    const data::BoundValues instalment{data::BoundValue(number)};
    runStatement("UPDATE " + table + " SET Saldo = Saldo + ? WHERE Nro_Cuota = ? AND Id_Trans = " + id,
                 {data::BoundValue(change), data::BoundValue(number)}, failure);
    runStatement("UPDATE " + table + " SET Id_Estado_Cbte = 4  WHERE  saldo <> Importe and Nro_Cuota = ? and Id_Trans = " +
                     id,
                 instalment, failure);
    runStatement("UPDATE " + table + " SET Id_Estado_Cbte = 1  WHERE  saldo = Importe and Nro_Cuota = ? and Id_Trans = " +
                     id,
                 instalment, failure);
  }
}

// Takes, for the run's transaction, the voucher, its application rows and
// the rows of the vouchers in the lists, and tells whether they are as the
// lists were loaded from: the amounts given back are those stored, and no
// other desk changes them until the run ends. Otherwise (another desk
// un-applied the voucher, changed an application, removed or voided a
// voucher of the lists) the transaction is rolled back, the person is told, and the voucher
// shows as it is now; the lists stay until they are loaded again.
bool Unapplication::holdLoaded() {
  std::string engineText;
  data::ErrorCode held = holdVoucher(engineText);
  if (held == data::ErrorCode::NoError) {
    db::QueryResult stored;
    held = data::RowHold::takeRows(kAppliedColumns, "Cbtes_Aplica", "Id_Trans_D = ?",
                                   {db::SqlValue::integer(idTrans_)}, stored, &engineText);
    if (held == data::ErrorCode::NoError && appliedRows(stored) != loadedFrom_)
      held = data::ErrorCode::RecordChanged;
  }
  // Each listed voucher is taken and must still be in the state it was
  // listed in: one voided, settled or set back to pending elsewhere would be
  // given back a balance or voided on what it no longer is. Its balance may
  // move (other vouchers settle it too): the amount given back is added to
  // the stored one.
  std::map<runtime::Long, runtime::Long> storedState;
  for (const runtime::Queue* list : {&unapplyList_, &voidList_})
    for (std::size_t row = 1; row <= list->records(); ++row)
      storedState.emplace(transOf(*list, row), 0);
  for (auto& [id, state] : storedState) {
    if (held != data::ErrorCode::NoError)
      break;
    db::QueryResult voucher;
    held = data::RowHold::takeRows("Id_Trans, Id_Estado_Cbte", "Cbtes", "Id_Trans = ?", {db::SqlValue::integer(id)},
                                   voucher, &engineText);
    if (held != data::ErrorCode::NoError)
      break;
    if (voucher.empty()) {
      held = data::ErrorCode::RecordChanged;
      break;
    }
    const db::SqlCell& stored = voucher.rows[0][1];
    state = stored ? runtime::Value(*stored).toLong() : 0;
  }
  for (const runtime::Queue* list : {&unapplyList_, &voidList_}) {
    for (std::size_t row = 1; row <= list->records() && held == data::ErrorCode::NoError; ++row) {
      if (list->cell(row, kListedState).toLong() != storedState[transOf(*list, row)])
        held = data::ErrorCode::RecordChanged;
    }
  }
  if (held == data::ErrorCode::NoError)
    return true;
  const runtime::Long settling = idTrans_;
  data::TRANS_CERRAR(1);
  tellNotHeld("Error al desaplicar la transacción " + std::to_string(settling) + ".", held, engineText);
  readVoucher();
  return false;
}

void Unapplication::unapply() {
  window().update();
  // A run on lists that do not hold this voucher's applications would give
  // the voucher its balance back while the vouchers it settled keep theirs.
  if (listsFor_ == 0 || listsFor_ != idTrans_ || !voucherOnScreen()) {
    refuse("Debe cargar las aplicaciones del comprobante antes de desaplicarlo.");
    return;
  }
  if (!confirm("Esta seguro que desea Desaplicar de este comprobante?"))
    return;

  const runtime::Long settling = idTrans_;
  const std::string own = std::to_string(settling);
  auto flagged = [] { return data::GLO.TRANSERRORCODE.get() != 0; };

  if (data::TRANS_ABRIR() == 0) {
    if (!holdLoaded())
      return;
    for (std::size_t row = 1; row <= voidList_.records(); ++row) {
      const std::string id = std::to_string(transOf(voidList_, row));
      runStatement("UPDATE Cbtes SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + id, {},
                   "Error al anular el cbte. de la transaccion: " + id);
      runStatement("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + id, {},
                   "Error al anular la cta.cte. de la transaccion: " + id);
    }

    if (!flagged()) {
      // The voucher keeps as applied what stays applied after the run, both
      // ways: what it still settles of other vouchers and what others still
      // settle of it. With every application in the lists and nothing paid
      // to it, that is nothing, and it is pending with its whole total again.
      const Decimal remaining = remainingApplications();
      const Decimal received = flagged() ? Decimal() : receivedApplications();
      const Decimal stillApplied = remaining + received;
      // The voucher on screen is the one the lists were loaded for: its
      // total is in the buffer.
      const Decimal total = CBT.Imp_Total.get();
      if (!flagged()) {
        runStatement(
            "UPDATE Cbtes SET Id_Estado_Cbte = ? ,Saldo = Imp_Total - CAST(? AS NUMERIC(18,2)) "
            "WHERE Id_Trans = " +
                own,
            {data::BoundValue(stateOf(total, total - stillApplied)),
             data::BoundValue(stillApplied)},
            "Error al actualizar el cbte de la transaccion: " + own);
        settleInstalments("Clientes_CtaCte", own, stillApplied,
                          "Error al actualizar la cta.cte de clientes de la transaccion: " + own);
        settleInstalments(
            "Proveedores_CtaCte", own, stillApplied,
            "Error al actualizar la cta.cte de Proveedores de la transaccion: " + own);
        // A receipt's items say what it pays: they go only with its last
        // application, never while it still settles another voucher.
        if (remaining.isZero())
          runStatement("DELETE Cbtes_Items FROM Cbtes_Items I, Cbtes C, Cbtes_Tipos T WHERE I.Id_Trans = C.Id_Trans "
                       "AND C.Id_Tipo_Cbte = T.Id_Tipo_Cbte AND T.Compromete_Recibos IN (1,-1) AND I.Id_Trans = " +
                           own,
                       {}, "Error al actualizar la borrar los items del recibo, transacción: " + own);
      }
    }

    if (!flagged()) {
      // Every statement is checked: a balance raised while its state failed
      // to follow (or the reverse) must not be committed. Each row gives back
      // its own amount and removes its own application, so a row between the
      // same two vouchers that "Borrar" took off the list stays applied.
      for (std::size_t row = 1; row <= unapplyList_.records(); ++row) {
        const std::string id = std::to_string(transOf(unapplyList_, row));
        const Decimal amount = unapplyList_.cell(row, kApplied).toDecimal();
        const std::string voucherFailure = "Error al actualizar el cbte de la transaccion: " + id;
        runStatement("UPDATE Cbtes SET Saldo = Saldo + ? WHERE Id_Trans = " + id, {data::BoundValue(amount)},
                     voucherFailure);
        runStatement("UPDATE Cbtes SET Id_Estado_Cbte = 4  WHERE saldo <> Imp_total and Id_Trans = " + id, {},
                     voucherFailure);
        runStatement("UPDATE Cbtes SET Id_Estado_Cbte = 1  WHERE saldo = Imp_total and Id_Trans = " + id, {},
                     voucherFailure);
        giveBack("Clientes_CtaCte", id, amount, "Error al actualizar la cta.cte de clientes de la transaccion: " + id);
        giveBack("Proveedores_CtaCte", id, amount,
                 "Error al actualizar la cta.cte de proveedores de la transaccion: " + id);
        runStatement("DELETE Cbtes_Aplica WHERE Item = ? AND Item_D = ? AND Id_Trans_D = " + own + " AND Id_Trans = " + id,
                     {data::BoundValue(unapplyList_.cell(row, kItem).toLong()),
                      data::BoundValue(unapplyList_.cell(row, kItemD).toLong())},
                     "Error al borrar la aplicacion de la trans.: " + id);
      }
    }
  }

  if (data::TRANS_CERRAR() == 0) {
    window().post(runtime::EventCode::CloseWindow);
    return;
  }
  // Rolled back: nothing of the run stays, and the person is told why.
  failure(std::string(runtime::clip(data::GLO.TRANSERROR.get())));
}

}  // namespace

void Cbte_Desaplicar(std::string_view argument) {
  Unapplication window(argument);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& unapplicationWindow() { return kCbteDesaplicarWindow; }

}  // namespace kantova::vouchers
