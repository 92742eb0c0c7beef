#include "vouchers/operations/Cbte_Borrar.h"

#include <array>
#include <string>

#include "dictionary/vouchers/CajasMovRecord.h"
#include "dictionary/vouchers/CbtesCalificaIsoRecord.h"
#include "dictionary/vouchers/CbtesEstadosHistRecord.h"
#include "dictionary/vouchers/CbtesHistRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"
#include "dictionary/vouchers/TransaccionesRecord.h"
#include "dictionary/vouchers/ValoresMovRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/VoucherOperationWindow.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using runtime::ControlKind;

// Every table that holds rows of a voucher, children first; the cash lines'
// values stay and lose only their link to the line. The last statement marks
// the transaction's row, which stays.
constexpr std::array kStatements{
    "DELETE Clientes_CtaCte WHERE Id_Trans = ",
    "DELETE Cbtes_Conceptos WHERE Id_Trans = ",
    "DELETE Proveedores_CtaCte WHERE Id_Trans = ",
    "DELETE Cbtes_Reten WHERE Id_Trans = ",
    "DELETE Cbtes_Ctas_Contables WHERE Id_Trans = ",
    "UPDATE Valores_Mov Set Renglon_Nro_Caja = NULL WHERE Id_Trans = ",
    "DELETE Cajas_Mov_Conceptos  WHERE Id_Trans = ",
    "DELETE Cajas_Mov  WHERE Id_Trans = ",
    "DELETE Cbtes_Items_comp WHERE Id_Trans = ",
    "DELETE Cbtes_Items WHERE Id_Trans = ",
    "DELETE Cbtes_Vend WHERE Id_Trans = ",
    "DELETE Cbtes_Aplica WHERE Id_Trans = ",
    "DELETE Cbtes_Aplica WHERE Id_Trans_D = ",
    "DELETE Bancos_Ctas_Mov WHERE Id_Trans = ",
    "DELETE CRM_Contactos_Cbtes WHERE Id_Trans = ",
    "DELETE Cbtes_Iva WHERE Id_Trans = ",
    "DELETE Cbtes_Califica_Iso WHERE Id_Trans = ",
    "DELETE Cbtes_CBarras WHERE Id_Trans = ",
    "DELETE Cbtes_Estados_Hist WHERE Id_Trans = ",
    "DELETE Cbtes_Hist WHERE Id_Trans = ",
    "DELETE Cbtes WHERE Id_Trans = ",
    "UPDATE Transacciones SET Descripcion = ? WHERE Id_Trans = ",
};

// The transaction's description holds 50 characters: a long operator name
// is cut so that the mark still fits with its date and time, rather than
// being refused by the database, which would undo the whole deletion.
constexpr std::size_t kMarkWidth = 50;

const runtime::Lazy<runtime::WindowDescription> kCbteBorrarWindow{
    []() -> runtime::WindowDescription {
      return [] {
        runtime::WindowDescription w{
            .resourceKey = "KANTOVA$KANTOVA013",
            .name = "P16$WINDOW",
            .caption = "Borrado de Comprobantes",
            .procedure = "Cbte:Borrar",
            .mdi = true,
            .at = {.x = 0, .y = 0, .width = 320, .height = 230},
        };
        w.controls = voucherControls(
            {.numberUse = "?CBT:COMPROBANTE_NRO", .numberTip = "Numero de Comprobante"});
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Borrar",
                              .text = "Borrar",
                              .icon = "Aceptar.ico"});
        for (runtime::ControlDescription& c : closingControls()) w.controls.push_back(std::move(c));
        return w;
      }();
    }};

const runtime::Lazy<frame::FrameDescription> kCbteBorrarFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbte:Borrar",
      .window = &kCbteBorrarWindow.get(),
      .primary = &dictionary::CBTES,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
  };
}};

// One guard's refusal: its message and the start of the result line.
struct Guard {
  const char* message;
  const char* result;
};

class VoucherDeletion : public VoucherOperationWindow {
 public:
  explicit VoucherDeletion(std::string_view argument)
      : VoucherOperationWindow(kCbteBorrarFrame, argument,
                               {&dictionary::CAJAS_MOV, &dictionary::CBTES_CALIFICA_ISO, &dictionary::VALORES_MOV,
                                &dictionary::CBTES_HIST, &dictionary::CBTES_ESTADOS_HIST, &dictionary::CBTES_TIPOS,
                                &dictionary::CLIENTES_CTACTE, &dictionary::PROVEEDORES_CTACTE,
                                &dictionary::TRANSACCIONES}) {}

  bool deleted() const { return deleted_; }

 protected:
  bool takeOperationAccepted(int control) override {
    if (control != number("?Borrar"))
      return false;
    deleteVoucher();
    return true;
  }

 private:
  void deleteVoucher();
  const Guard* refusal() const;
  void refuseWith(const Guard& guard);
  void failed(runtime::Long idTrans);
  bool runStatements(runtime::Long idTrans);

  bool deleted_ = false;
};

const Guard* VoucherDeletion::refusal() const {
  // A closing date of 0 closes only what has no period either.
  const runtime::Long closedVat = frame::XPARAM.Get("Fecha_Cierre_Iva").toLong();
  const runtime::Long closedBooks = frame::XPARAM.Get("Fecha_Cierre_Cont").toLong();
  static constexpr Guard kState{"Error: solo esta permitido borrar los comprobantes en estado anulado.",
                                "Borrado denegado: estado de cbte. inválido. Transacción "};
  static constexpr Guard kEntry{"Borrado denegado: asiento resumen generado.",
                                "Borrado denegado: asiento resumen generado. Transacción "};
  static constexpr Guard kVat{"Borrado denegado: iva cerrado.", "Borrado denegado: iva cerrado. Transacción "};
  static constexpr Guard kBooks{"Borrado denegado: período contable cerrado.",
                                "Borrado denegado: período contable cerrado. Transacción "};
  static constexpr Guard kBalance{"Borrado denegado: el saldo no coincide con el total del cbte.",
                                  "Borrado denegado: el saldo no coincide con el total del cbte. Transacción "};
  if (CBT.Id_Estado_Cbte.get() != 3)
    return &kState;
  if (CBT.Id_Asiento.get() != 0)
    return &kEntry;
  if (closedVat >= CBT.Periodo_Iva_D.get())
    return &kVat;
  if (closedBooks >= CBT.Periodo_D.get())
    return &kBooks;
  if (CBT.Saldo.get() != CBT.Imp_Total.get())
    return &kBalance;
  return nullptr;
}

void VoucherDeletion::refuseWith(const Guard& guard) {
  refuse(guard.message);
  msg_ = guard.result + std::to_string(idTrans_);
  window().display();
}

bool VoucherDeletion::runStatements(runtime::Long idTrans) {
  const std::string moment =
      " " + runtime::Picture("@d6").format(runtime::Value(static_cast<long long>(runtime::today()))) + " " +
      runtime::Picture("@t4").format(runtime::Value(static_cast<long long>(runtime::clockNow())));
  const std::string head = "Borrado por ";
  const std::size_t nameRoom = kMarkWidth > head.size() + moment.size() ? kMarkWidth - head.size() - moment.size() : 0;
  const std::string mark =
      head + std::string(runtime::clipTo(runtime::clip(data::Security.userName()), nameRoom)) + moment;
  for (const char* statement : kStatements) {
    const std::string text = statement + std::to_string(idTrans);
    const bool marksTransaction = text.find('?') != std::string::npos;
    const runtime::Byte result =
        marksTransaction ? data::SQL.EXEC(text, {data::BoundValue(mark)}) : data::SQL.EXEC(text);
    if (result != 0) {
      // The first refusal ends the run: the rest would be rolled back anyway.
      data::GLO.TRANSERRORCODE = 1;
      data::GLO.TRANSERROR = data::SQL.errorText();
      return false;
    }
  }
  return true;
}

void VoucherDeletion::failed(runtime::Long idTrans) {
  msg_ = "Error al borrar el cbte. Transacción " + std::to_string(idTrans);
  data::showEngineFailure(msg_ + ".", runtime::clip(data::GLO.TRANSERROR.get()));
  window().display();
}

void VoucherDeletion::deleteVoucher() {
  window().update();
  if (!confirm("Esta seguro que desea borrar de este comprobante?"))
    return;
  // A voucher whose reading failed leaves an empty buffer, which the state
  // guard refuses.
  if (!voucherOnScreen()) {
    if (const Guard* guard = refusal()) {
      refuseWith(*guard);
      return;
    }
    // Only the voucher read under the id on screen is deleted: an id typed
    // and not yet read has nothing to delete.
    refuse("Debe leer un comprobante antes de borrarlo.");
    msg_ = "Borrado denegado: el cbte. no fue leído. Transacción " + std::to_string(idTrans_);
    window().display();
    return;
  }
  const runtime::Long idTrans = idTrans_;
  if (data::TRANS_ABRIR() != 0) {
    failed(idTrans);
    return;
  }
  // The voucher is taken before it is judged, and kept until the deletion
  // commits: the guards look at it as it is stored, and one that another
  // desk changed or removed since it was read (set back to pending, its
  // balance moved) is refused as such and shown again as it is now.
  std::string engineText;
  if (const data::ErrorCode held = holdVoucher(engineText); held != data::ErrorCode::NoError) {
    data::TRANS_CERRAR(1);
    msg_ = "Error al borrar el cbte. Transacción " + std::to_string(idTrans);
    tellNotHeld(msg_ + ".", held, engineText);
    readVoucher();
    return;
  }
  // Refused with nothing written; the row is let go before the person reads why.
  if (const Guard* guard = refusal()) {
    data::TRANS_CERRAR(1);
    refuseWith(*guard);
    return;
  }
  runStatements(idTrans);
  if (data::TRANS_CERRAR() != 0) {
    failed(idTrans);
    return;
  }
  // Gone for good: "Borrar" pressed again finds no voucher read, never the
  // deleted one to delete a second time.
  forgetVoucher();
  deleted_ = true;
  Response = data::RequestCompleted;
  success("Borrado Satisfactorio");
  msg_ = "Transacción " + std::to_string(idTrans) + " borrada satisfactoriamente";
  window().display();
  finishAction();
}

}  // namespace

void Cbte_Borrar(std::string_view argument) {
  VoucherDeletion window(argument);
  frame::runFrameProcedure(window);
  // The close button may answer otherwise; a deletion has happened all the same.
  if (window.deleted())
    data::GlobalResponse = data::RequestCompleted;
}

const runtime::WindowDescription& voucherDeletionWindow() { return kCbteBorrarWindow; }

}  // namespace kantova::vouchers
