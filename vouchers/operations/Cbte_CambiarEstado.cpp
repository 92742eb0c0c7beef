#include "vouchers/operations/Cbte_CambiarEstado.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/clients/EstadosMotivosRecord.h"
#include "dictionary/pickers/TabMotivosEstRecord.h"
#include "dictionary/vouchers/CajasMovRecord.h"
#include "dictionary/vouchers/CbtesEstadosRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "pickers/Tab_Motivos_Est_Elegir.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/VoucherOperationWindow.h"
#include "vouchers/pickers/Cbtes_Estados_Elegir.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using dictionary::CBTEST;
using dictionary::CBTEST2;
using dictionary::CBTT;
using pickers::TME;
using runtime::ControlDescription;
using runtime::ControlKind;

constexpr runtime::Long kVoucherKind = 300;
constexpr std::size_t kCbteCambiarEstadoDescripWidth = 50;
// The procedures the two lookups run through the window manager.
constexpr int kStatePicker = 1;
constexpr int kReasonPicker = 2;
constexpr runtime::Short kVoided = 3;

const runtime::Lazy<runtime::WindowDescription> kCbteCambiarEstadoWindow{
    []() -> runtime::WindowDescription {
      return [] {
        runtime::WindowDescription w{
            .resourceKey = "KANTOVA$KANTOVA014",
            .name = "P46$WINDOW",
            .caption = "Cambio de Estado de Comprobantes",
            .procedure = "Cbte:CambiarEstado",
            .mdi = true,
            .at = {.x = 0, .y = 0, .width = 330, .height = 260},
        };
        w.controls.push_back(operationPrompt("Cantidad de Comprobantes Seleccionados:"));
        w.controls.push_back({.kind = ControlKind::Entry,
                              .use = "?LOC:CANTIDAD",
                              .picture = "@n-14",
                              .readOnly = true});
        std::vector<ControlDescription> shared = voucherControls(
            {.numberUse = "?CBT:COMPROBANTE_NRO", .numberTip = "Numero de Comprobante"});
        // The group "Comprobante:" also shows the voucher's current state.
        std::vector<ControlDescription>& voucher = shared.front().children;
        voucher.push_back(operationPrompt("Estado:"));
        voucher.push_back({.kind = ControlKind::Entry,
                           .use = "?CBT:ID_ESTADO_CBTE",
                           .picture = "@n_5",
                           .tip = "Estado del Movimiento de Stock",
                           .readOnly = true});
        voucher.push_back(
            {.kind = ControlKind::String, .use = "?CBTEST2:DESCRIPCION", .picture = "@s35"});
        for (ControlDescription& c : shared) w.controls.push_back(std::move(c));
        w.controls.push_back(operationPrompt("Tipo Cbte:"));
        w.controls.push_back({.kind = ControlKind::Entry,
                              .use = "?CBT:ID_TIPO_CBTE",
                              .picture = "@s4",
                              .tip = "Tipo de Comprobante",
                              .readOnly = true});
        w.controls.push_back(operationPrompt("Nuevo Estado:"));
        w.controls.push_back(
            {.kind = ControlKind::Entry, .use = "?LOC:ID_ESTADO_CBTE", .picture = "@n-7"});
        w.controls.push_back(
            {.kind = ControlKind::Button, .use = "?BuscarEstado", .icon = "lookup.ico"});
        w.controls.push_back(
            {.kind = ControlKind::String, .use = "?CBTEST:DESCRIPCION", .picture = "@s35"});
        w.controls.push_back(operationPrompt("Motivo del Cambio:"));
        w.controls.push_back({.kind = ControlKind::Entry,
                              .use = "?LOC:ID_MOTIVO_ESTADO",
                              .picture = "@n_5",
                              .tip = "Nro Estado Motivo"});
        w.controls.push_back(
            {.kind = ControlKind::Button, .use = "?BuscarMotivo", .icon = "lookup.ico"});
        w.controls.push_back(
            {.kind = ControlKind::String, .use = "?TME:DESCRIPCION", .picture = "@s50"});
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Cambiar",
                              .text = "Cambiar",
                              .icon = "Aceptar.ico"});
        // The frame's close button, which the shared window knows as "?Salir".
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Salir",
                              .text = "&Cancelar",
                              .tip = "Salir",
                              .icon = "Cancelar.ico"});
        w.controls.push_back({.kind = ControlKind::String, .use = "?LOC:MSG", .picture = "@s100"});
        return w;
      }();
    }};

const runtime::Lazy<frame::FrameDescription> kCbteCambiarEstadoFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "Cbte:CambiarEstado",
          .window = &kCbteCambiarEstadoWindow.get(),
          .primary = &dictionary::CBTES,
          .kind = frame::FrameKind::Dialog,
          .openRelated = true,
      };
    }};

// One guard: whether it refuses the voucher in the buffers, and its message.
struct StateChangeGuard {
  bool refused;
  const char* message;
};

// One of the two looked-up entries: the new state and the reason.
struct Lookup {
  const char* entry;
  int picker;
};

constexpr Lookup kState{"?LOC:ID_ESTADO_CBTE", kStatePicker};
constexpr Lookup kReason{"?LOC:ID_MOTIVO_ESTADO", kReasonPicker};

class VoucherStateChange : public VoucherOperationWindow {
 public:
  explicit VoucherStateChange(std::string_view argument)
      : VoucherOperationWindow(kCbteCambiarEstadoFrame, argument,
                               {&dictionary::CAJAS_MOV, &dictionary::CBTES_TIPOS, &dictionary::CLIENTES_CTACTE,
                                &dictionary::PROVEEDORES_CTACTE, &dictionary::TRANSACCIONES,
                                &dictionary::CBTES_ESTADOS, &dictionary::CBTES_ESTADOS2,
                                &clients::ESTADOS_MOTIVOS, &pickers::TAB_MOTIVOS_EST}) {}

  bool ran() const { return ran_; }

  Byte TakeAccepted() override {
    const int accepted = event().control;
    const Byte level = VoucherOperationWindow::TakeAccepted();
    // The shared window has read the voucher; its current state follows.
    if (level == classlib::Level::Benign && window().isOpen() && accepted == number("?LOC:ID_TRANS"))
      readState();
    return level;
  }

 protected:
  void windowOpened() override {
    using runtime::bindControl;
    bindControl(window(), "?LOC:CANTIDAD", runtime::bindNumber(cantidad_));
    // A state and a reason are SHORT codes: a number beyond them is refused
    // by the entry, never looked up as the code its low-order bits make.
    bindControl(window(), "?LOC:ID_ESTADO_CBTE", shortCode(newState_));
    bindControl(window(), "?LOC:ID_MOTIVO_ESTADO", shortCode(reason_));
    addProcedure(kStatePicker, [] { Cbtes_Estados_Elegir(); });
    addProcedure(kReasonPicker, [] { pickers::Tab_Motivos_Est_Elegir(); });
    // Counted once: a later run walks what is left of the set, whatever it
    // holds by then.
    cantidad_ = data::CNTTAG_PTRM(kVoucherKind);
    window().display();
  }

  void openedWithVoucher() override { readState(); }
  void voucherFetched() override;

  bool takeOperationAccepted(int control) override {
    if (control == number("?Cambiar")) {
      change();
      return true;
    }
    for (const Lookup* lookup : {&kState, &kReason}) {
      if (control == number(lookup->entry)) {
        acceptEntry(*lookup);
        return true;
      }
    }
    if (control == number("?BuscarEstado") || control == number("?BuscarMotivo")) {
      window().update();
      choose(control == number("?BuscarEstado") ? kState : kReason);
      window().display();
      return true;
    }
    return false;
  }

 private:
  static std::shared_ptr<runtime::Binding> shortCode(long long& variable) {
    return runtime::bindFunctions([&variable] { return runtime::Value(variable); },
                                  [&variable](const runtime::Value& v) { variable = v.toInt64(); },
                                  [](const runtime::Value& v) {
                                    return v.wholeWithin(std::numeric_limits<runtime::Short>::min(),
                                                         std::numeric_limits<runtime::Short>::max());
                                  });
  }
  long long& valueOf(const Lookup& lookup) { return lookup.picker == kStatePicker ? newState_ : reason_; }
  bool fetchLookup(const Lookup& lookup);
  bool choose(const Lookup& lookup);
  void acceptEntry(const Lookup& lookup);
  bool fetchCurrentState();
  void readState();
  void change();
  void walkTagged();
  const char* refusal() const;
  static std::string noteText();
  static std::string observationWithNote();
  void changeOne();
  bool runStatements(runtime::Long idTrans);

  long long cantidad_ = 0;
  long long newState_ = 0;
  long long reason_ = 0;
  bool errors_ = false;
  bool ran_ = false;
  std::vector<runtime::Long> changed_;
};

bool VoucherStateChange::fetchCurrentState() {
  data::FileManager& states = data::FileManager::of(dictionary::CBTES_ESTADOS2);
  states.clearBuffer();
  CBTEST2.Id_Estado_Cbte = CBT.Id_Estado_Cbte.get();
  return states.tryFetch(CBTEST2.PORID) == data::ErrorCode::NoError;
}

void VoucherStateChange::voucherFetched() {
  // The current state is read before the type, so that a voucher missing
  // both shows their messages in that order.
  if (!fetchCurrentState())
    plainMessage("Error al leer el estado.");
}

void VoucherStateChange::readState() {
  // A voucher that could not be read shows no state, never the one before.
  if (!voucherOnScreen())
    data::FileManager::of(dictionary::CBTES_ESTADOS2).clearBuffer();
  window().display();
}

bool VoucherStateChange::fetchLookup(const Lookup& lookup) {
  if (lookup.picker == kStatePicker) {
    data::FileManager& states = data::FileManager::of(dictionary::CBTES_ESTADOS);
    states.clearBuffer();
    CBTEST.Id_Estado_Cbte = static_cast<runtime::Short>(newState_);
    return states.tryFetch(CBTEST.PORID) == data::ErrorCode::NoError;
  }
  data::FileManager& reasons = data::FileManager::of(pickers::TAB_MOTIVOS_EST);
  reasons.clearBuffer();
  TME.ID_MOTIVO_EST = static_cast<runtime::Short>(reason_);
  return reasons.tryFetch(TME.PORID) == data::ErrorCode::NoError;
}

bool VoucherStateChange::choose(const Lookup& lookup) {
  if (Run(lookup.picker, data::SelectRecord) != data::RequestCompleted)
    return false;
  valueOf(lookup) = lookup.picker == kStatePicker ? CBTEST.Id_Estado_Cbte.get() : TME.ID_MOTIVO_EST.get();
  return true;
}

void VoucherStateChange::acceptEntry(const Lookup& lookup) {
  if (valueOf(lookup) != 0 && !fetchLookup(lookup) && !choose(lookup)) {
    window().select(number(lookup.entry));
    return;
  }
  window().display();
}

const char* VoucherStateChange::refusal() const {
  const runtime::Short type = CBTT.Compromete_Remitos.get();
  const bool deliveryNotes = type == 1 || type == -1;
  // A closing date of 0 is earlier than every period, so it closes nothing.
  const runtime::Long closedVat = frame::XPARAM.Get("Fecha_Cierre_Iva").toLong();
  const runtime::Long closedBooks = frame::XPARAM.Get("Fecha_Cierre_Cont").toLong();
  const StateChangeGuard guards[] = {
      {CBT.Id_Estado_Cbte.get() == kVoided, "Error: No esta permitido cambiar estado los comprobantes anulados."},
      {!deliveryNotes && CBT.Id_Asiento.get() != 0,
       "Error: No esta permitido cambiar estado por tener asiento resúmen generado."},
      {!deliveryNotes && closedVat > CBT.Periodo_Iva_D.get(),
       "Error: No esta permitido cambiar estado por estar generado el cierre del Iva."},
      {!deliveryNotes && closedBooks > CBT.Periodo_D.get(),
       "Error: No esta permitido cambiar estado por estar generado el cierre del Contable."},
  };
  for (const StateChangeGuard& guard : guards) {
    if (guard.refused)
      return guard.message;
  }
  return nullptr;
}

// The note a change appends to the voucher's observation: the state it had,
// the operator and the moment, on a line of its own.
std::string VoucherStateChange::noteText() {
  return "\r\nEstado Anterior: " + std::string(runtime::clip(CBTEST2.Descripcion.get())) + " Operador: " +
         std::string(runtime::clip(data::Security.userName())) + " Fecha: " +
         runtime::Picture("@d6").format(runtime::Value(static_cast<long long>(runtime::today()))) + " " +
         runtime::Picture("@T4").format(runtime::Value(static_cast<long long>(runtime::clockNow())));
}

// The observation with the note appended, within what the observation holds:
// the note is kept whole, and of the observation as much of its beginning as
// still fits. Cut any longer, the database would refuse the whole change.
std::string VoucherStateChange::observationWithNote() {
  const std::string note = noteText();
  const std::size_t room = static_cast<std::size_t>(CBT.Observacion.width());
  const std::size_t noteLength = runtime::textLength(note);
  const std::size_t kept = room > noteLength ? room - noteLength : 0;
  return std::string(runtime::clipTo(runtime::clip(CBT.Observacion.get()), kept)) + note;
}

bool VoucherStateChange::runStatements(runtime::Long idTrans) {
  const std::string state = std::to_string(newState_);
  const std::string id = std::to_string(idTrans);
  const std::string observation = observationWithNote();
  const std::string mirrors[] = {
      "UPDATE Clientes_CtaCte SET Id_Estado_Cbte = " + state + " WHERE Id_Trans = " + id,
      "UPDATE Proveedores_CtaCte SET Id_Estado_Cbte = " + state + " WHERE Id_Trans = " + id,
      "UPDATE Cajas_Mov SET Id_Estado_Mov_Caja = " + state + "  WHERE Id_Trans = " + id,
      "UPDATE Cbtes_Items SET Id_Estado_Cbte = " + state + "  WHERE Id_Trans = " + id,
  };
  for (const std::string& statement : mirrors) {
    if (data::SQL.EXEC(statement) != 0)
      return false;
  }
  // The observation is the user's text: bound, so that a quote in it is
  // stored as typed.
  return data::SQL.EXEC("UPDATE Cbtes SET Id_Estado_Cbte = " + state + " ,Observacion = ? WHERE Id_Trans = " + id,
                        {data::BoundValue(observation)}) == 0;
}

void VoucherStateChange::changeOne() {
  const runtime::Long idTrans = idTrans_;
  const std::string what = "Error al cambiar el estado de la transacción " + std::to_string(idTrans) + ".";
  // The voucher and its mirrors change together or not at all: a voucher
  // left half changed would show one state in its row and another in its
  // accounts.
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure(what, runtime::clip(data::GLO.TRANSERROR.get()));
    errors_ = true;
    return;
  }
  // The voucher is taken before it is judged: the guards, the state the note
  // names and the observation it extends are those stored, and no other desk
  // changes them until this change commits. One changed or removed since it
  // was read is refused, and the person sees it as it is now.
  std::string engineText;
  if (const data::ErrorCode held = holdVoucher(engineText); held != data::ErrorCode::NoError) {
    data::TRANS_CERRAR(1);
    tellNotHeld(what, held, engineText);
    errors_ = true;
    if (cantidad_ == 0) {
      readVoucher();
      readState();
    }
    return;
  }
  // Refused with nothing written; the row is let go before the person reads why.
  if (const char* message = refusal()) {
    data::TRANS_CERRAR(1);
    refuse(message);
    errors_ = true;
    return;
  }
  descrip_ = std::string(runtime::clipTo(data::CBTES_DESCRIP(), kCbteCambiarEstadoDescripWidth));
  if (!runStatements(idTrans)) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR = data::SQL.errorText();
  }
  // The voucher as this change leaves it, read while it is still held: once
  // committed it is the voucher read, so that "Cambiar" pressed again on it
  // compares with what this change wrote, and the window shows its new state.
  const bool readBack = data::GLO.TRANSERRORCODE.get() == 0 && readBackHeld();
  if (data::TRANS_CERRAR() != 0) {
    restoreAsRead();
    data::showEngineFailure(what, runtime::clip(data::GLO.TRANSERROR.get()));
    errors_ = true;
    return;
  }
  if (readBack) {
    keepCommitted();
    fetchCurrentState();
  }
  changed_.push_back(idTrans);
}

void VoucherStateChange::walkTagged() {
  runtime::setBusyCursor(true);
  int seen = 0;
  for (runtime::Long id = data::FSTTAG_PTRM(kVoucherKind); id != 0; id = data::NXTTAG_PTRM(kVoucherKind)) {
    frame::Dbg_Log("Trans a cambiar: " + std::to_string(id));
    if (++seen % 10 == 0)
      runtime::Threads::yield();
    data::FileManager& vouchers = data::FileManager::of(dictionary::CBTES);
    vouchers.clearBuffer();
    CBT.Id_Trans = id;
    // A tagged id without a voucher is passed over and stays tagged.
    if (vouchers.tryFetch(CBT.PORCOD) != data::ErrorCode::NoError)
      continue;
    frame::Dbg_Log("Trans a cambiar dentro del if: " + std::to_string(id));
    idTrans_ = id;
    data::FileManager& types = data::FileManager::of(dictionary::CBTES_TIPOS);
    types.clearBuffer();
    CBTT.Id_Tipo_Cbte = CBT.Id_Tipo_Cbte.get();
    types.tryFetch(CBTT.PORID);
    fetchCurrentState();
    keepAsRead();
    changeOne();
  }
  for (runtime::Long id : changed_)
    data::CLRTAG_PTRM(kVoucherKind, id);
  runtime::setBusyCursor(false);
}

void VoucherStateChange::change() {
  window().update();
  // Refused before the question: a state 0, or one no row holds (typed and
  // its picker closed), would be written into the voucher and its mirrors,
  // and a single run without a voucher would report a change that never
  // happened. The lookup also refreshes the description beside the entry.
  if (newState_ == 0 || !fetchLookup(kState)) {
    data::FileManager::of(dictionary::CBTES_ESTADOS).clearBuffer();
    window().display();
    refuse("Debe indicar el nuevo estado del comprobante.");
    return;
  }
  if (cantidad_ == 0 && !voucherOnScreen()) {
    refuse("Debe indicar el comprobante a cambiar.");
    return;
  }
  if (!confirm("Esta seguro que desea cambiar el estado del/los comprobante/s?"))
    return;
  errors_ = false;
  changed_.clear();
  if (cantidad_ != 0)
    walkTagged();
  else
    changeOne();
  ran_ = true;
  Response = data::RequestCompleted;
  if (errors_) {
    runtime::message(cantidad_ != 0
                         ? "Proceso realizado con errores.|Verifique los comprobantes que quedaron marcados."
                         : "Proceso realizado con errores.",
                     "Resultado de la Operación", runtime::MessageIcon::Exclamation);
    msg_ = "Proceso realizado con errores.";
  } else {
    success("Cambio Satisfactorio");
    msg_ = "Transacción " + std::to_string(idTrans_) + " cambiada satisfactoriamente";
  }
  window().display();
  finishAction();
}

}  // namespace

void Cbte_CambiarEstado(std::string_view argument) {
  VoucherStateChange window(argument);
  frame::runFrameProcedure(window);
  // The close button may answer otherwise; a run has happened all the same.
  if (window.ran())
    data::GlobalResponse = data::RequestCompleted;
}

const runtime::WindowDescription& voucherStateChangeWindow() { return kCbteCambiarEstadoWindow; }

}  // namespace kantova::vouchers
