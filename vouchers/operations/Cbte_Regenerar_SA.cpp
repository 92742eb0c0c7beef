/*
 * Recomputes a stored balance of the voucher on screen inside a transaction, from a dialog with
 * one action of its own. The button and F10 both end in `regenerate`, which checks that a voucher
 * was read, asks for confirmation, opens the transaction, calls the data library and closes the
 * transaction. The voucher is then read again, so the figures shown come from the stored data and
 * not from the buffer as it was before.
 */
#include "vouchers/operations/Cbte_Regenerar_SA.h"

#include <string>

#include "dictionary/vouchers/CajasMovRecord.h"
#include "dictionary/vouchers/CbtesCtasContablesRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "dictionary/vouchers/ProveedoresCtaCteRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/Transactions.h"
#include "platform/data/lib/VoucherServices.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/VoucherOperationWindow.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlKind;

// Function keys have consecutive codes: F1 + 0 is F1, so F1 + 9 is F10. The window's alert list
// and TakeWindowEvent must use the same key for the shortcut to work.
constexpr int kCbteRegenerarSAF10 = runtime::keys::F1 + 9;
constexpr std::string_view kEndTitle = "Fin de proceso";

const runtime::Lazy<runtime::WindowDescription> kCbteRegenerarSAWindow{
    []() -> runtime::WindowDescription {
      return [] {
        runtime::WindowDescription w{
            .resourceKey = "KANTOVA$KANTOVA017",
            .name = "P14$WINDOW",
            .caption = "Regenerar Saldo Anterior",
            .procedure = "Cbte:Regenerar_SA",
            .mdi = true,
            .at = {.x = 0, .y = 0, .width = 320, .height = 200},
            .alerts = {kCbteRegenerarSAF10},
        };
        w.controls = voucherControls(
            {.figures = {
                 {"Nuevo Nro.:", "?LOC:NRO", "@n14", ""},
                 {"Hasta / Grupo:", "?CBT:CBTE_GRUPO", "@n_14", "Grupo Comprobante"},
                 {"Saldo Anterior:", "?CBT:SALDO_ANTERIOR", "@n-17.2", ""},
                 {"Fecha:", "?CBT:FECHA_D", "@d6", "Fecha del Comprobante"},
                 {"Fecha Vencimiento:", "?CBT:FECHA_VENC_D", "@d6", ""},
                 {"Período Iva:", "?CBT:PERIODO_IVA_D", "@d6", ""},
                 {"Período Contable:", "?CBT:PERIODO_D", "@d6", ""},
                 {"Descripción:", "?CBT:DESTINATARIO", "@s100", ""},
             }});
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Regenerar",
                              .text = "&Regenerar",
                              .tip = "Presion F10 para cambiar.",
                              .icon = "Aceptar.ico"});
        // The closing controls go in last because the statement after the loop takes
        // controls.back() for the result line.
        for (runtime::ControlDescription& c : closingControls()) w.controls.push_back(std::move(c));
        // Its result line holds 50 characters, not the usual 100.
        w.controls.back().picture = "@s50";
        return w;
      }();
    }};

const runtime::Lazy<frame::FrameDescription> kCbteRegenerarSAFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbte:Regenerar_SA",
      .window = &kCbteRegenerarSAWindow.get(),
      .primary = &dictionary::CAJAS_MOV,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
  };
}};

class PreviousBalance : public VoucherOperationWindow {
 public:
  // The frame's primary file is CAJAS_MOV, so the voucher file CBTES comes in through this list.
  // The empty argument means that no caller names a voucher; it has to be read in the window.
  PreviousBalance()
      : VoucherOperationWindow(kCbteRegenerarSAFrame, {},
                               {&dictionary::CBTES, &dictionary::CBTES_TIPOS, &dictionary::CLIENTES_CTACTE,
                                &dictionary::PROVEEDORES_CTACTE, &dictionary::CBTES_CTAS_CONTABLES}) {}

  // The base class handles the event first and may close the window, hence the isOpen test before
  // regenerating. Its level is returned unchanged, whatever `regenerate` does.
  Byte TakeWindowEvent() override {
    const Byte level = VoucherOperationWindow::TakeWindowEvent();
    if (event().code == runtime::EventCode::AlertKey && event().key == kCbteRegenerarSAF10 && window().isOpen())
      regenerate();
    return level;
  }

 protected:
  bool takeOperationAccepted(int control) override {
    if (control != number("?Regenerar"))
      return false;
    regenerate();
    return true;
  }

 private:
  void regenerate();
};

void PreviousBalance::regenerate() {
  window().update();
  // The voucher buffer is the thread's: without a voucher read here it may
  // hold another window's, whose balance would be recomputed instead.
  if (!voucherOnScreen()) {
    refuse("Debe leer un comprobante antes de regenerar su saldo anterior.");
    return;
  }
  // Declining leaves before the transaction is opened, so there is nothing to undo.
  if (!confirm("¿Esta seguro que desea regenerar sl saldo anterior?"))
    return;
  // When the transaction does not open, the method ends here with the library's own error text,
  // its trailing blanks removed, and TRANS_CERRAR is not called.
  if (data::TRANS_ABRIR() != 0) {
    failure(std::string(runtime::clip(data::GLO.TRANSERROR.get())));
    return;
  }
  // Nothing may return between opening and closing, or the transaction would be left open.
  data::CBTE_SALDO_ANTERIOR(idTrans_);
  // This result is kept before the voucher is read again, and it alone decides which closing
  // message appears.
  const bool committed = data::TRANS_CERRAR() == 0;
  // Read after the transaction has ended, so that what shows is what was
  // kept, the old value after a rollback.
  readVoucher();
  if (committed)
    runtime::message("Proceso terminado con éxito.", kEndTitle, runtime::MessageIcon::Information, "~Aceptar.ico",
                     "&Aceptar");
  else
    runtime::message("Proceso terminado con errores.", kEndTitle, runtime::MessageIcon::Error);
}

}  // namespace

void Cbte_Regenerar_SA() {
  PreviousBalance window;
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& previousBalanceWindow() { return kCbteRegenerarSAWindow; }

}  // namespace kantova::vouchers
