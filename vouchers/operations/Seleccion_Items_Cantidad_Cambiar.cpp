/*
 * Lets the user edit one quantity in a small dialog and hands it back through the global
 * GLO.CANTIDAD. Init copies the global into quantity_ and binds the entry to that copy;
 * TakeAccepted writes the copy back only on "Confirmar". Until then nothing the user types reaches
 * the global, so cancelling has nothing to undo.
 */
#include "vouchers/operations/Seleccion_Items_Cantidad_Cambiar.h"

#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlKind;

// The value being edited: a decimal of 11 digits, 2 of them places.
constexpr int kSeleccionItemsCantidadCambiarDigits = 11;
constexpr int kSeleccionItemsCantidadCambiarPlaces = 2;

// 1 panel, 2 prompt, 3 the quantity, 4 "Confirmar", 5 "Cancelar".
const runtime::Lazy<runtime::WindowDescription> kSeleccionItemsCantidadCambiarWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA021",
          .name = "P137$WINDOW",
          .caption = "Ingreso de Cantidad",
          .procedure = "Seleccion_Items_Cantidad:Cambiar",
          .at = {.width = 180, .height = 70},
          .controls = {{.kind = ControlKind::Panel, .use = "?PANEL1"},
                       {.kind = ControlKind::Prompt, .text = "Ingrese Cantidad:"},
                       {.kind = ControlKind::Entry, .use = "?LOC:CANTIDAD", .picture = "@n-14.2"},
                       {.kind = ControlKind::Button,
                        .use = "?CLOSE",
                        .text = "Confirmar",
                        .icon = "Aceptar.ico"},
                       {.kind = ControlKind::Button,
                        .use = "?CANCEL",
                        .text = "Cancelar",
                        .icon = "cancelar.ico"}},
      };
    }};

const runtime::Lazy<frame::FrameDescription> kSeleccionItemsCantidadCambiarFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "Seleccion_Items_Cantidad:Cambiar",
          .window = &kSeleccionItemsCantidadCambiarWindow.get(),
          .kind = frame::FrameKind::Dialog,
      };
    }};

class QuantityDialog : public frame::FrameWindowManager {
 public:
  QuantityDialog() : FrameWindowManager(kSeleccionItemsCantidadCambiarFrame) {}

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != classlib::Level::Benign)
      return level;
    // The rounding applies to the copy alone: a global of 2.346 is shown as 2.35 and stays 2.346
    // unless confirmed.
    quantity_ = data::GLO.CANTIDAD.get().rounded(kSeleccionItemsCantidadCambiarPlaces);
    // The three functions give the entry its value, take the typed one and judge whether it is
    // acceptable. The first two hold this dialog's address, so the binding may not be used after
    // the dialog is gone.
    runtime::bindControl(window(), "?LOC:CANTIDAD",
                         runtime::bindFunctions([this] { return runtime::Value(quantity_); },
                                                [this](const runtime::Value& v) {
                                                  quantity_ = v.toDecimal().rounded(kSeleccionItemsCantidadCambiarPlaces);
                                                },
                                                // The entry refuses what the quantity's
                                                // digits cannot hold.
                                                [](const runtime::Value& v) {
                                                  // Eleven digits with two places leave nine before
                                                  // the point: 999999999.99 fits and 1000000000 is
                                                  // refused. A value that overflows the decimal type
                                                  // throws, and that too is turned into a refusal.
                                                  try {
                                                    return v.toDecimal().fits(kSeleccionItemsCantidadCambiarDigits, kSeleccionItemsCantidadCambiarPlaces);
                                                  } catch (const runtime::DecimalOverflow&) {
                                                    return false;
                                                  }
                                                }));
    return level;
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    // The frame's handling comes first; if it reports another level or the window is no longer
    // open, no button is examined.
    if (level != classlib::Level::Benign || !window().isOpen())
      return level;
    const int accepted = event().control;
    if (accepted == window().control("?CLOSE").number()) {
      // Brings the text still in the entry into quantity_ through the binding; without it the
      // global could receive the value from before the last edit.
      window().update();
      data::GLO.CANTIDAD.set(quantity_);
      SetResponse(Request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
    } else if (accepted == window().control("?CANCEL").number()) {
      SetResponse(data::RequestCancelled);
    }
    return level;
  }

 private:
  // Working copy of the global, held to two places by both Init and the entry's setter.
  runtime::Decimal quantity_;
};

}  // namespace

void Seleccion_Items_Cantidad_Cambiar() {
  QuantityDialog window;
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& quantityWindow() { return kSeleccionItemsCantidadCambiarWindow; }

}  // namespace kantova::vouchers
