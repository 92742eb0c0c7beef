/*
 * Runs one query for the current user's pending vouchers, fills a queue bound to the window's list
 * and answers the number of rows in it. Init fills the queue once the base manager's Init has
 * succeeded; when it stays empty, the closing event is posted from there. The queue belongs to the
 * manager object and not to the run of the window, which lets the caller's count be taken after
 * the window has ended. The SELECT list, the queue's fields and the columns of the list's format
 * follow one order and must be changed together.
 */
#include "vouchers/operations/Usuarios_Cbtes_Pendientes.h"

#include <string>

#include "dictionary/vouchers/CbtesRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::vouchers {

namespace {

using runtime::ControlKind;
using runtime::QueueFieldKind;

// The statement in SQL Server's form, which the dialect renders for the
// engine in use; the user and the days are bound, the days cast to a whole
// number so that the engine reads the subtraction as days from a moment.
constexpr const char* kUsuariosCbtesPendientesStatement =
    "SELECT C.ID_TRANS,C.ID_TIPO_CBTE,C.COMPROBANTE_NRO,C.FECHA,C.DESTINATARIO,C.IMP_TOTAL  FROM CBTES C, "
    "TRANSACCIONES T, SEG_User S, Cbtes_Tipos CT  WHERE T.ID_USUARIO = ? AND T.ID_TRANS = C.ID_TRANS  AND "
    "C.ID_TIPO_CBTE = CT.ID_TIPO_CBTE  AND CT.COMPROMETE_FACTURA IN (1,-1) AND "
    "C.FECHA < GETDATE()- CAST(? AS INTEGER) AND S.No = T.ID_USUARIO  AND S.Bloquear_Cbtes_Pendientes = 1  AND C.ID_ESTADO_CBTE IN (1,4)";

const runtime::Lazy<runtime::WindowDescription> kUsuariosCbtesPendientesWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA023",
          .name = "P86$WINDOW",
          .caption = "Comprobantes Pendientes ",
          .procedure = "Usuarios:Cbtes_Pendientes",
          .mdi = true,
          .at = {.width = 420, .height = 180},
          .controls =
              {{.kind = ControlKind::Button,
                .use = "?OKBUTTON",
                .text = "&Salir",
                .icon = "Salir.ico"},
               {.kind = ControlKind::List,
                .use = "?LIST1",
                .at = {.height = 140},
                .format =
                    "43R(2)|_M~Transac~C(1)@n-8@23L(2)|_M~Tipo~C(0)@s5@39R(2)|_M~Numero~C(1)@n-8@43R(2)|_M~"
                    "Fecha~C(0)@d6@165L(2)|_M~Destinatario~C(0)@s100@65R(2)|_M~Importe~C(0)@n-17.2@"}},
      };
    }};

// The frame keeps a pointer to the window description, which therefore has to live as long as the
// frame; both are constants of this namespace.
const runtime::Lazy<frame::FrameDescription> kUsuariosCbtesPendientesFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "Usuarios:Cbtes_Pendientes",
          .window = &kUsuariosCbtesPendientesWindow.get(),
          .primary = &dictionary::CBTES,
          .kind = frame::FrameKind::Dialog,
          .openRelated = true,
      };
    }};

// A date as the statement object gives it ("2026-10-01", perhaps followed
// by a time); 0 when it is none.
std::int32_t dateOf(const std::string& text) {
  // Ten characters are the least a date in the form yyyy-mm-dd takes, so an empty column ends here
  // with 0.
  if (text.size() < 10)
    return 0;
  try {
    // The separators at positions 4 and 7 are skipped without being looked at, and all after the
    // tenth character is ignored: "2026-10-01 10:00:00" gives 2026, 10 and 1.
    return runtime::dateFromYmd(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                                std::stoi(text.substr(8, 2)));
  } catch (const std::exception&) {
    // std::stoi throws when a part does not start with a number; the voucher is still listed, with
    // 0 for its date.
    return 0;
  }
}

class PendingVouchers : public frame::FrameWindowManager {
 public:
  explicit PendingVouchers(runtime::Short days) : FrameWindowManager(kUsuariosCbtesPendientesFrame), days_(days) {}

  runtime::Long count() const { return static_cast<runtime::Long>(pending_.records()); }

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    // The queue is still empty at this point, so count answers 0 for a window that did not open.
    if (level != classlib::Level::Benign)
      return level;
    runtime::bindRows(window(), "?LIST1", pending_);
    const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    runtime::Control& list = window().control("?LIST1");
    // A setting of 0 stands for no choice and falls back to kListRowHeight.
    list.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    list.setBackground(kListBackground);
    AddItem(window().control("?OKBUTTON").number(), data::RequestCompleted);
    fill();
    return level;
  }

 private:
  void fill();

  runtime::Short days_;
  // fill assigns these fields by position, counted from 0, while the statement's columns count
  // from 1: COL(4), the date, goes to field 3. A field inserted here shifts the positions after
  // it.
  runtime::Queue pending_{{{"ID_TRANS", QueueFieldKind::Number},
                           {"ID_TIPO_CBTE", QueueFieldKind::Text, 5},
                           {"COMPROBANTE_NRO", QueueFieldKind::Number},
                           {"FECHA_D", QueueFieldKind::Number},
                           {"DESTINATARIO", QueueFieldKind::Text, 100},
                           {"IMPORTE", QueueFieldKind::Value}}};
};

void PendingVouchers::fill() {
  pending_.free();
  const long long user = data::Security.userId();
  // The values follow the order of the two marks: the user, then the days. The limit carries the
  // time of day: with 5 days, run on the 10th at 15:00, a voucher of the 5th at 10:00 is listed
  // and one of the 5th at 16:00 is not.
  if (data::SQL.EXEC(kUsuariosCbtesPendientesStatement, {data::BoundValue(user), data::BoundValue(static_cast<int>(days_))}) != 0) {
    // A user who should be blocked must not pass because the list could
    // not be read.
    data::showEngineFailure("Error al leer los comprobantes pendientes.", data::SQL.errorText());
  } else {
    while (data::SQL.NEXT() == 0) {
      pending_.clearBuffer();
      pending_.assign(0, runtime::Value(data::SQL.COL(1)).toLong());
      pending_.assign(1, runtime::Value(data::SQL.COL(2)));
      pending_.assign(2, runtime::Value(data::SQL.COL(3)).toLong());
      pending_.assign(3, runtime::Value(static_cast<long long>(dateOf(data::SQL.COL(4)))));
      pending_.assign(4, runtime::Value(data::SQL.COL(5)));
      // The amount goes from text to Decimal without passing through floating point, and is
      // rounded to the two places the list's picture shows.
      pending_.assign(5, runtime::Value(runtime::Decimal::fromText(data::SQL.COL(6)).rounded(2)));
      pending_.add();
    }
  }
  window().display();
  if (pending_.records() == 0) {
    // The event is posted because fill still runs inside Init; the window's own event handling
    // takes it up afterwards.
    window().post(runtime::EventCode::CloseWindow);
    return;
  }
  // Choices count from 1, and the return above ensures that a first row exists.
  window().control("?LIST1").setChoice(1);
}

}  // namespace

runtime::Long Usuarios_Cbtes_Pendientes(runtime::Short days) {
  // The manager is a local of this function, so its queue can still be counted once
  // runFrameProcedure has returned.
  PendingVouchers window(days);
  frame::runFrameProcedure(window);
  return window.count();
}

const runtime::WindowDescription& pendingVouchersWindow() { return kUsuariosCbtesPendientesWindow; }

const char* pendingVouchersStatement() { return kUsuariosCbtesPendientesStatement; }

}  // namespace kantova::vouchers
