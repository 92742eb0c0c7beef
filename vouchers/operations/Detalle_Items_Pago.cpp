/*
 * Shows, in a dialog, the items that were settled together with a given voucher. PaymentItems
 * works inside the frame's run: Init opens the extra files, ties the list to the rows, reads the
 * given voucher into CBT2 and fills the list, and Kill closes those files again. The given voucher
 * sits in the CBT2 buffer because filling the rows moves CBT from one voucher to the next, which
 * would otherwise overwrite the heading.
 */
#include "vouchers/operations/Detalle_Items_Pago.h"

#include <string>

#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/PaymentItemRows.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT2;
using runtime::ControlKind;

const runtime::Lazy<runtime::WindowDescription> kDetalleItemsPagoWindow{
    []() -> runtime::WindowDescription {
      // The number between # marks after a column is the queue field it shows, counted from 1:
      // #10# is QPERIODO, #12# QIMPORTEFINAL and #15# QID_TRANS. Reordering the fields of
      // PaymentItemRows would put wrong values under these headings.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA021",
          .name = "P197$WINDOW",
          .caption = "Detalle del Pago",
          .procedure = "Detalle_Items_Pago",
          .mdi = true,
          .at = {.width = 520, .height = 230},
          .controls = {
              {.kind = ControlKind::Panel, .use = "?PANEL1"},
              {.kind = ControlKind::String, .use = "?CBT2:COMPROBANTE_NRO", .picture = "@n-14"},
              {.kind = ControlKind::String, .use = "?CBT2:FECHA_D", .picture = "@d6"},
              {.kind = ControlKind::String, .use = "?CBT2:ID_TIPO_CBTE", .picture = "@s4"},
              {.kind = ControlKind::List,
               .use = "?VENTAS",
               .at = {.height = 180},
               .format =
                   "47L(2)|_M~Fecha~C(2)@d17@#1#86L(2)|_M~Descripción~C(2)@s99@#2#[35L(2)|_M~Código~C(2)@s49@#3#"
                   "98L(2)|_M~Decripción~C(2)@s99@#4#](190)|_M~Producto~37R(2)|_M~Periodo~C(0)@d14@#10#45R(2)|_M~"
                   "Importe~C(2)@n-19.2@#12#40R(2)|_M~Transacción~C(0)@n_14@#15#"},
              {.kind = ControlKind::Button, .use = "?BUTTON3", .text = "Ver Comprobante"},
              {.kind = ControlKind::Button,
               .use = "?CANCELAR",
               .text = "&Salir",
               .icon = "Cerrar.ico"},
              {.kind = ControlKind::String, .use = "?STRING1", .text = "Comprobante:"},
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kDetalleItemsPagoFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "Detalle_Items_Pago",
          .window = &kDetalleItemsPagoWindow.get(),
          .primary = &dictionary::CBTES,
          .kind = frame::FrameKind::Dialog,
          .openRelated = true,
      };
    }};

class PaymentItems : public frame::FrameWindowManager {
 public:
  explicit PaymentItems(runtime::Long idTrans) : FrameWindowManager(kDetalleItemsPagoFrame), idTrans_(idTrans) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign)
      return level;
    if (data::FileManager::of(dictionary::CBTES2).open() != data::ErrorCode::NoError ||
        data::FileManager::of(dictionary::CBTES_TIPOS).open() != data::ErrorCode::NoError)
      return classlib::Level::Fatal;
    // Set only once both files are open, since Kill closes the two of them on the strength of this
    // flag.
    opened_ = true;
    runtime::bindRows(window(), "?VENTAS", rows_.queue());
    runtime::Control& list = window().control("?VENTAS");
    const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    // A Browse_Alto_Fila of 0 makes the list take kListRowHeight.
    list.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    list.setBackground(kListBackground);
    AddItem(window().control("?CANCELAR").number(),
            Request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
    readVoucher();
    fill();
    return level;
  }

  Byte Kill() override {
    // Clearing the flag keeps a second Kill from closing the files again.
    if (opened_) {
      data::FileManager::of(dictionary::CBTES_TIPOS).close();
      data::FileManager::of(dictionary::CBTES2).close();
      opened_ = false;
    }
    return FrameWindowManager::Kill();
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    // The frame's own handling has run by now and may have closed the window, so isOpen is tested
    // before a control is looked up.
    if (level == classlib::Level::Benign && window().isOpen() &&
        event().control == window().control("?BUTTON3").number())
      window().update();
    return level;
  }

 private:
  void readVoucher() {
    data::FileManager& given = data::FileManager::of(dictionary::CBTES2);
    given.clearBuffer();
    CBT2.Id_Trans = idTrans_;
    // A voucher not found leaves the buffer blank, without even the id placed in it for the
    // search.
    if (given.tryFetch(CBT2.PORCOD) != data::ErrorCode::NoError)
      given.clearBuffer();
  }

  void fill() {
    runtime::setBusyCursor(true);
    // The result is not needed: on a refused statement fill has already emptied the rows and shown
    // the message, so the window goes on with an empty list.
    rows_.fill(idTrans_);
    runtime::setBusyCursor(false);
    window().display();
    // Choices count from 1, and one is made only when there is a row to choose.
    if (rows_.queue().records() > 0)
      window().control("?VENTAS").setChoice(1);
  }

  runtime::Long idTrans_;
  bool opened_ = false;
  PaymentItemRows rows_;
};

}  // namespace

void Detalle_Items_Pago(runtime::Long idTrans) {
  PaymentItems window(idTrans);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& paymentItemsWindow() { return kDetalleItemsPagoWindow; }

}  // namespace kantova::vouchers
