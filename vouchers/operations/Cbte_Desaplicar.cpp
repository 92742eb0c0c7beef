#include "vouchers/operations/Cbte_Desaplicar.h"

#include <set>
#include <string>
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
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/db/SqlValue.h"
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

const runtime::WindowDescription kCbteDesaplicarWindow = [] {
  runtime::WindowDescription w{
      .resourceKey = "KANTOVA$KANTOVA014",
      .name = "P31$WINDOW",
      .caption = "Desaplicación de Comprobantes",
      .procedure = "Cbte:Desaplicar",
      .mdi = true,
      .at = {.x = 0, .y = 0, .width = 420, .height = 330},
  };
  w.controls = voucherControls({.numberUse = "?LOC:NRO", .loadButton = true});
  w.controls.push_back(listGroup("Comprobantes a Desaplicar", "?ListaDesaplicar", "?BorrarDesaplicar"));
  w.controls.push_back(listGroup("Comprobantes a Eleminar", "?ListaEliminar", "?BorrarEliminar"));
  w.controls.push_back(
      {.kind = ControlKind::Button, .use = "?Desaplicar", .text = "Desaplicar", .icon = "Aceptar.ico"});
  for (runtime::ControlDescription& c : closingControls())
    w.controls.push_back(std::move(c));
  return w;
}();

const frame::FrameDescription kCbteDesaplicarFrame{
    .procedure = "Cbte:Desaplicar",
    .window = &kCbteDesaplicarWindow,
    .primary = &dictionary::CBTES,
    .kind = frame::FrameKind::Dialog,
    .openRelated = true,
};

runtime::Queue listQueue() {
  return runtime::Queue({{"Trans", QueueFieldKind::Number},
                         {"Fecha", QueueFieldKind::Number},
                         {"Descripcion", QueueFieldKind::Text, kCbteDesaplicarDescripWidth},
                         {"Importe", QueueFieldKind::Number},
                         {"Aplicado", QueueFieldKind::Number}});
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
  void loadLists();
  void addRow(runtime::Queue& queue, const Decimal& applied);
  void removeSelected(const char* list, runtime::Queue& queue);
  void unapply();
  void runStatement(const std::string& statement, const data::BoundValues& values, const std::string& failure);
  Decimal remainingApplications();

  runtime::Queue unapplyList_ = listQueue();
  runtime::Queue voidList_ = listQueue();
  frame::MirelFile applications_;
  /// The voucher whose applications the lists were loaded for; 0: none.
  long long listsFor_ = 0;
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
  // are filled here, or the voucher could never be un-applied.
  if (voucherOnScreen())
    loadLists();
}

bool Unapplication::takeOperationAccepted(int control) {
  if (control == number("?Cargar")) {
    window().update();
    loadLists();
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

void Unapplication::addRow(runtime::Queue& queue, const Decimal& applied) {
  queue.clearBuffer();
  queue.assign(kTrans, runtime::Value(static_cast<long long>(CBT.Id_Trans.get())));
  queue.assign(kDate, runtime::Value(static_cast<long long>(CBT.Fecha_D.get())));
  queue.assign(kDescription, runtime::Value(std::string(runtime::clipTo(data::CBTES_DESCRIP(), kCbteDesaplicarDescripWidth))));
  queue.assign(kAmount, runtime::Value(CBT.Imp_Total.get()));
  queue.assign(kApplied, runtime::Value(applied));
  queue.add();
}

void Unapplication::loadLists() {
  const bool read = readVoucher();
  unapplyList_.free();
  voidList_.free();
  listsFor_ = 0;
  if (!read) {
    window().display();
    return;
  }
  const runtime::Long settling = idTrans_;
  listsFor_ = idTrans_;

  // The vouchers this one settled.
  if (applications_.Query("Id_Trans_D = ?", {db::SqlValue::integer(settling)}) == 0) {
    while (applications_.Next() == 0) {
      if (CBTA.Id_Trans.get() == 0)
        continue;
      const Decimal applied = CBTA.Importe.get();
      if (!fetchVoucher(CBTA.Id_Trans.get())) {
        // The loading ends with what it gathered; the voucher is not read again.
        window().display();
        return;
      }
      addRow(specialType() ? voidList_ : unapplyList_, applied);
    }
  }

  // The special vouchers that also settled the vouchers whose balance comes back.
  std::vector<runtime::Long> settled;
  for (std::size_t row = 1; row <= unapplyList_.records(); ++row)
    settled.push_back(transOf(unapplyList_, row));
  for (runtime::Long idTrans : settled) {
    if (applications_.Query("Id_Trans = ?", {db::SqlValue::integer(idTrans)}) != 0)
      break;
    bool failed = false;
    while (applications_.Next() == 0) {
      if (CBTA.Id_Trans_D.get() == 0)
        continue;
      const Decimal applied = CBTA.Importe.get();
      if (!fetchVoucher(CBTA.Id_Trans_D.get())) {
        failed = true;
        break;
      }
      if (specialType())
        addRow(voidList_, applied);
    }
    if (failed)
      break;
  }

  readVoucher();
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
  data::GLO.TRANSERROR = failure;
}

// What the voucher will still have applied once the run is over: its
// application rows outside the two lists. Rows to the vouchers voided in this
// run count as undone, rows with no settled voucher as nothing.
Decimal Unapplication::remainingApplications() {
  std::set<runtime::Long> leaving;
  for (const runtime::Queue* queue : {&unapplyList_, &voidList_})
    for (std::size_t row = 1; row <= queue->records(); ++row)
      leaving.insert(transOf(*queue, row));
  Decimal remaining;
  if (data::SQL.EXEC("SELECT Id_Trans, Importe FROM Cbtes_Aplica WHERE Id_Trans_D = ?",
                     {data::BoundValue(static_cast<long long>(idTrans_))}) != 0) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR = "Error al leer las aplicaciones de la transaccion: " + std::to_string(idTrans_);
    return remaining;
  }
  while (data::SQL.NEXT() == 0) {
    const runtime::Long settled = runtime::Value(data::SQL.COL(1)).toLong();
    if (settled != 0 && !leaving.contains(settled))
      remaining += Decimal::fromText(data::SQL.COL(2));
  }
  return remaining;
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
    for (std::size_t row = 1; row <= voidList_.records(); ++row) {
      const std::string id = std::to_string(transOf(voidList_, row));
      runStatement("UPDATE Cbtes SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + id, {},
                   "Error al anular el cbte. de la transaccion: " + id);
      runStatement("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 3 WHERE Id_Trans = " + id, {},
                   "Error al anular la cta.cte. de la transaccion: " + id);
    }

    if (!flagged()) {
      // The voucher keeps as applied what stays applied after the run: with
      // every application in the lists that is nothing, and it is pending
      // with its whole total again.
      const Decimal remaining = remainingApplications();
      const long long state = remaining == Decimal() ? 1 : 4;
      if (!flagged()) {
        runStatement("UPDATE Cbtes SET Id_Estado_Cbte = ? ,Saldo = Imp_Total - CAST(? AS NUMERIC(18,2)) "
                     "WHERE Id_Trans = " + own,
                     {data::BoundValue(state), data::BoundValue(remaining)},
                     "Error al actualizar el cbte de la transaccion: " + own);
        runStatement("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = ? ,Saldo = Importe - SIGN(Importe) * "
                     "CAST(? AS NUMERIC(18,2)) WHERE Id_Trans = " + own,
                     {data::BoundValue(state), data::BoundValue(remaining)},
                     "Error al actualizar la cta.cte de clientes de la transaccion: " + own);
        runStatement("UPDATE Proveedores_CtaCte SET Id_Estado_Cbte = ? ,Saldo = Importe - SIGN(Importe) * "
                     "CAST(? AS NUMERIC(18,2)) WHERE Id_Trans = " + own,
                     {data::BoundValue(state), data::BoundValue(remaining)},
                     "Error al actualizar la cta.cte de Proveedores de la transaccion: " + own);
        runStatement("DELETE Cbtes_Items FROM Cbtes_Items I, Cbtes C, Cbtes_Tipos T WHERE I.Id_Trans = C.Id_Trans "
                     "AND C.Id_Tipo_Cbte = T.Id_Tipo_Cbte AND T.Compromete_Recibos IN (1,-1) AND I.Id_Trans = " + own,
                     {}, "Error al actualizar la borrar los items del recibo, transacción: " + own);
      }
    }

    if (!flagged()) {
      // Every statement is checked: a balance raised while its state failed
      // to follow (or the reverse) must not be committed.
      for (std::size_t row = 1; row <= unapplyList_.records(); ++row) {
        const std::string id = std::to_string(transOf(unapplyList_, row));
        const data::BoundValues applied{data::BoundValue(unapplyList_.cell(row, kApplied).toDecimal())};
        const std::string voucherFailure = "Error al actualizar el cbte de la transaccion: " + id;
        runStatement("UPDATE Cbtes SET Saldo = Saldo + ? WHERE Id_Trans = " + id, applied, voucherFailure);
        runStatement("UPDATE Cbtes SET Id_Estado_Cbte = 4  WHERE saldo <> Imp_total and Id_Trans = " + id, {},
                     voucherFailure);
        runStatement("UPDATE Cbtes SET Id_Estado_Cbte = 1  WHERE saldo = Imp_total and Id_Trans = " + id, {},
                     voucherFailure);
        const std::string clientFailure = "Error al actualizar la cta.cte de clientes de la transaccion: " + id;
        runStatement("UPDATE Clientes_CtaCte SET Saldo = Saldo + ? WHERE Id_Trans = " + id, applied, clientFailure);
        runStatement("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 4  WHERE  saldo <> Importe and Id_Trans = " + id,
                     {}, clientFailure);
        runStatement("UPDATE Clientes_CtaCte SET Id_Estado_Cbte = 1  WHERE  saldo = Importe and Id_Trans = " + id,
                     {}, clientFailure);
        const std::string providerFailure = "Error al actualizar la cta.cte de proveedores de la transaccion: " + id;
        runStatement("UPDATE Proveedores_CtaCte SET Saldo = Saldo + ? WHERE Id_Trans = " + id, applied,
                     providerFailure);
        runStatement("UPDATE Proveedores_CtaCte SET Id_Estado_Cbte = 4  WHERE  saldo <> Importe and Id_Trans = " + id,
                     {}, providerFailure);
        runStatement("UPDATE Proveedores_CtaCte SET Id_Estado_Cbte = 1  WHERE  saldo = Importe and Id_Trans = " + id,
                     {}, providerFailure);
        runStatement("DELETE Cbtes_Aplica WHERE Id_Trans_D = " + own + " AND Id_Trans = " + id, {},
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
