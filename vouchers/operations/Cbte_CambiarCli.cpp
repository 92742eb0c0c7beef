/*
 * Moves one voucher to another client from a dialog built on the shared voucher window, with `CBT`
 * holding the voucher and `CLI` the client. Reading a voucher also loads its client into `CLI` and
 * the entry; a number typed or picked then changes the client and description in the `CBT` buffer
 * alone. Nothing reaches the database until `change` has checked that a voucher is on screen,
 * asked the operator and found the client again. `write` then updates the voucher row, its account
 * rows and its items between TRANS_ABRIR and TRANS_CERRAR. The record buffers are global, so a
 * fetch in one step changes what later steps see.
 */
#include "vouchers/operations/Cbte_CambiarCli.h"

#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/vouchers/CbtesItemsRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "dictionary/vouchers/CbtesTiposRecord.h"
#include "dictionary/vouchers/ClientesCtaCteRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "vouchers/operations/VoucherOperationWindow.h"

namespace kantova::vouchers {

namespace {

using dictionary::CBT;
using clients::CLI;
using runtime::ControlDescription;
using runtime::ControlKind;

// Function key codes follow one another from F1, so F1 + 7 is F8 and F1 + 9 is F10. Both are also
// listed in the window's alerts, which is how they arrive as AlertKey events.
constexpr int kF8 = runtime::keys::F1 + 7;
constexpr int kF10 = runtime::keys::F1 + 9;
constexpr std::size_t kMsgWidth = 50;
constexpr std::size_t kDescriptionWidth = 100;

const std::string kWarning =
    "Atención: Esta función se debe usar con extremo cuidado. \r\n\r\n"
    "          Solo debe ejecutarla personal capacitado.\r\n\r\n"
    "          Si se modifica un comprobante, se debe modificar sus aplicaciones. Por ejemplo:Si se modifica un "
    "recibo se debe modifcar sus facturas aplicadas (todas).Tener mucho cuidado con las aplicaciones parciales. "
    "\r\n\r\n"
    "          El uso de esta función queda bajo su responsabilidad.";

// The `use` names are the keys by which `number` and `bindControl` find the controls below, so a
// name changed here has to change there too.
const runtime::Lazy<runtime::WindowDescription> kCbteCambiarCliWindow{
    []() -> runtime::WindowDescription {
      return [] {
        runtime::WindowDescription w{
            .resourceKey = "KANTOVA$KANTOVA017",
            .name = "P94$WINDOW",
            .caption = "Cambiar el Cliente de un Comprobante",
            .procedure = "Cbte:CambiarCli",
            .mdi = true,
            .at = {.x = 0, .y = 0, .width = 360, .height = 300},
            .alerts = {kF10, kF8},
        };
        ControlDescription voucher{
            .kind = ControlKind::Group, .use = "?GrupoComprobante", .text = "Comprobante:"};
        voucher.children = {
            operationPrompt("Transacción:"),
            {.kind = ControlKind::Entry, .use = "?LOC:ID_TRANS", .picture = "@n-14"},
            {.kind = ControlKind::String, .use = "?LOC:DESCRIP", .picture = "@s50"},
            operationPrompt("Cliente:"),
            operationFigure("?CBT:ID_CLIENTE", "@n-14", "Nro de la Empresa Cliente"),
            {.kind = ControlKind::String, .use = "?CLI:ID_CLIENTE_EXTERNO", .picture = "@s14"}};
        ControlDescription client{.kind = ControlKind::Group, .use = "?GrupoCliente"};
        client.children = {
            operationPrompt("Nuevo Cliente:"),
            {.kind = ControlKind::Entry, .use = "?LOC:NRO", .picture = "@n14"},
            {.kind = ControlKind::Button, .use = "?CallLookup", .icon = "lookup.ico"},
            {.kind = ControlKind::String, .use = "?CLI:RAZON_SOCIAL", .picture = "@s100"},
            operationPrompt("Fecha:"),
            operationFigure("?CBT:FECHA_D", "@d6", "Fecha del Comprobante"),
            operationPrompt("Fecha Vencimiento:"),
            operationFigure("?CBT:FECHA_VENC_D", "@d6"),
            operationPrompt("Período Iva:"),
            operationFigure("?CBT:PERIODO_IVA_D", "@d6"),
            operationPrompt("Descripción:"),
            {.kind = ControlKind::Entry, .use = "?CBT:DESTINATARIO", .picture = "@s100"}};
        w.controls = {std::move(voucher), std::move(client)};
        w.controls.push_back({.kind = ControlKind::Text,
                              .use = "?LOC:MENSAJE",
                              .font = {.name = "Courier New"},
                              .readOnly = true});
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?CambiarSalir",
                              .text = "[F10] - Cambiar y Salir",
                              .icon = "aceptar.ico"});
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Cambiar",
                              .text = "[F8] - Cambiar",
                              .tip = "Presion F10 para cambiar.",
                              .icon = "Aceptar.ico"});
        w.controls.push_back({.kind = ControlKind::Button,
                              .use = "?Salir",
                              .text = "&Cancelar",
                              .tip = "Salir",
                              .icon = "Cancelar.ico"});
        w.controls.push_back({.kind = ControlKind::String, .use = "?LOC:MSG", .picture = "@s50"});
        return w;
      }();
    }};

const runtime::Lazy<frame::FrameDescription> kCbteCambiarCliFrame{[]() -> frame::FrameDescription {
  return frame::FrameDescription{
      .procedure = "Cbte:CambiarCli",
      .window = &kCbteCambiarCliWindow.get(),
      .primary = &dictionary::CBTES,
      .kind = frame::FrameKind::Dialog,
      .openRelated = true,
  };
}};

// `nro_` is the number in the entry and `CBT.Id_Cliente` the voucher's client. They can differ,
// for instance after a number was typed and its picker cancelled, until `write` puts the checked
// number into the voucher.
class ClientChange : public VoucherOperationWindow {
 public:
  ClientChange()
      : VoucherOperationWindow(kCbteCambiarCliFrame, {},
                               {&dictionary::CBTES_TIPOS, &dictionary::CLIENTES_CTACTE, &clients::CLIENTES}) {}

  Byte TakeWindowEvent() override {
    // The shared window handles the event first and may close the window, hence the `isOpen` test
    // before a key is acted on.
    const Byte level = VoucherOperationWindow::TakeWindowEvent();
    if (event().code != runtime::EventCode::AlertKey || !window().isOpen())
      return level;
    if (event().key == kF10)
      change(true);
    else if (event().key == kF8)
      change(false);
    return level;
  }

 protected:
  void windowOpened() override {
    mensaje_ = kWarning;
    runtime::bindControl(window(), "?LOC:MENSAJE", runtime::bindText(mensaje_));
    window().display();
  }

  // The entry starts with the voucher's present client, and `CLI` is filled so that its name shows
  // beside it.
  void voucherRead() override {
    nro_ = CBT.Id_Cliente.get();
    fetchClient(CBT.Id_Cliente.get());
  }

  bool takeOperationAccepted(int control) override {
    if (control == number("?LOC:NRO")) {
      acceptClient();
    } else if (control == number("?CallLookup")) {
      // Takes what is typed on screen into the variables first, so the picker is called with the
      // number now in the entry.
      window().update();
      CLI.Id_Cliente = nro_;
      if (choose())
        takeClient();
      window().display();
    } else if (control == number("?CambiarSalir")) {
      change(true);
    } else if (control == number("?Cambiar")) {
      change(false);
    } else {
      // False tells the caller that the control is not one of those handled here.
      return false;
    }
    return true;
  }

 private:
  bool fetchClient(runtime::Long id);
  /// Opens the client picker; true with the chosen client in `CLI` and the
  /// entry, false when cancelled.
  bool choose();
  void acceptClient();
  /// The chosen client becomes the voucher's, its name the description.
  void takeClient();
  void change(bool thenClose);
  /// Points the voucher and its rows to client `client`, in one transaction.
  /// True when committed.
  bool write(runtime::Long client);

  std::string mensaje_;
};

// True leaves the client's row in `CLI`; false leaves `CLI` empty, so the name of a client read
// earlier cannot stay beside a number that was not found. An id of 0 fails without a lookup.
bool ClientChange::fetchClient(runtime::Long id) {
  data::FileManager& clients = data::FileManager::of(clients::CLIENTES);
  clients.clearBuffer();
  CLI.Id_Cliente = id;
  if (id != 0 && clients.tryFetch(CLI.PORID) == data::ErrorCode::NoError)
    return true;
  clients.clearBuffer();
  return false;
}

bool ClientChange::choose() {
  // A window opened to view calls no picker.
  if (Request == data::ViewRecord)
    return false;
  // The request travels to the picker through a global, so it is set just before the call and put
  // back to 0 on both outcomes.
  data::GlobalRequest = data::SelectRecord;
  const int called = runtime::DynamicCall::call("KANTOVA", "CLIENTES:ELEGIR@F");
  // The response counts only if the call itself was carried out; otherwise GlobalResponse could
  // still hold an earlier window's answer.
  const bool chosen = called == runtime::DynamicCall::kDone && data::GlobalResponse == data::RequestCompleted;
  data::GlobalRequest = 0;
  if (!chosen)
    return false;
  nro_ = CLI.Id_Cliente.get();
  return true;
}

void ClientChange::acceptClient() {
  // The tests run in order: the picker opens only for a number other than 0 that has no row. With
  // 57 typed and found, `takeClient` runs at once; if 57 is missing and the picker is cancelled,
  // the focus returns to the entry and the voucher keeps its client.
  if (nro_ != 0 && !fetchClient(nro_) && !choose()) {
    window().select(number("?LOC:NRO"));
    window().display();
    return;
  }
  if (nro_ != 0)
    takeClient();
  window().display();
}

// Replaces a description typed before, so a text of the operator's own has to be entered after the
// client is chosen. The name is cut to the 100 characters the description entry shows.
void ClientChange::takeClient() {
  CBT.Id_Cliente = nro_;
  CBT.Destinatario = std::string(runtime::clipTo(runtime::clip(CLI.Razon_Social.get()), kDescriptionWidth));
}

// Shared by both buttons and both keys; `thenClose` is the one difference between them.
void ClientChange::change(bool thenClose) {
  // F8 and F10 can arrive while an entry is still being edited, so the typed values are taken
  // before anything is checked.
  window().update();
  // Nothing of a voucher that was not read is written back.
  if (!voucherOnScreen()) {
    refuse("Debe leer un comprobante antes de cambiar su cliente.");
    return;
  }
  const std::string question =
      classlib::AppTranslator().TranslateString("¿Esta seguro que desea cambiar el Cliente de este comprobante?");
  if (!confirm(question))
    return;
  // The voucher would otherwise move to a client that does not exist.
  const auto client = nro_;
  // Looked up again because a cancelled picker leaves the unknown number in the entry, and a key
  // press may come before the entry is accepted. An empty entry counts as 0 and is refused here.
  if (client == 0 || !fetchClient(client)) {
    refuse("El cliente " + std::to_string(client) + " no existe.");
    return;
  }
  // `write` has already told the operator of its failure, so no second message follows.
  if (!write(client))
    return;
  success("Modificación Satisfactoria");
  // The fixed words take 42 of the 50 characters, which leaves room for an id of eight digits.
  msg_ = std::string(
      runtime::clipTo("Transacción " + std::to_string(idTrans_) + " modificada satisfactoriamente", kMsgWidth));
  window().display();
  if (thenClose)
    window().post(runtime::EventCode::CloseWindow);
}

// The three updates run in a chain, each one only if the one before succeeded. A failure does not
// return early: it is noted in `GLO` and control still reaches TRANS_CERRAR, since leaving sooner
// would keep the transaction open.
bool ClientChange::write(runtime::Long client) {
  const std::string idTrans = std::to_string(idTrans_);
  // Set here as well as in `takeClient`, because a number confirmed by key may not have passed
  // through `acceptClient`.
  CBT.Id_Cliente = client;
  frame::Dbg_Log("Antes de Trans_Abrir.");
  if (data::TRANS_ABRIR() != 0) {
    data::showEngineFailure("No se pudo iniciar la transacción.", runtime::clip(data::GLO.TRANSERROR.get()));
    return false;
  }
  frame::Dbg_Log("Antes de act. cbtes.");
  data::FileManager& vouchers = data::FileManager::of(dictionary::CBTES);
  const std::string failed = "Error al actualizar el comprobante. Transacción: " + idTrans;
  std::string told;  // the file manager's failure, in the system's words
  // Writes the row from the `CBT` buffer, so the description on screen is saved along with the
  // client.
  if (const data::ErrorCode code = vouchers.tryUpdate(); code != data::ErrorCode::NoError) {
    data::GLO.TRANSERRORCODE = 1;
    data::GLO.TRANSERROR = failed;
    told = data::traceFileFailure(failed, vouchers);
  } else {
    frame::Dbg_Log("Antes de act. Clientes_CtaCte.");
    // One bound value serves both statements. The transaction id is joined into the text instead,
    // which can only add the digits of a number.
    const data::BoundValues values{data::BoundValue(client)};
    if (data::SQL.EXEC("UPDATE Clientes_CtaCte SET Id_Cliente = ? WHERE Id_Trans = " + idTrans, values) != 0) {
      data::GLO.TRANSERRORCODE = 1;
      data::GLO.TRANSERROR = data::SQL.errorText();
    } else {
      frame::Dbg_Log("Antes de act. Cbtes_Items.");
      if (data::SQL.EXEC("UPDATE Cbtes_Items SET Id_Cliente = ? WHERE Id_Trans = " + idTrans, values) != 0) {
        data::GLO.TRANSERRORCODE = 1;
        data::GLO.TRANSERROR = data::SQL.errorText();
      }
    }
  }
  frame::Dbg_Log("Antes de Trans_Cerrar.");
  // Copied before closing, because TRANS_CERRAR may replace the text. If it is empty, the updates
  // went through and the closing itself failed, so the text found afterwards is shown.
  const std::string reason(runtime::clip(data::GLO.TRANSERROR.get()));
  if (data::TRANS_CERRAR() == 0)
    return true;
  // The row was not kept: the voucher is read again as it is stored.
  if (!told.empty())
    failure(told);
  else
    data::showEngineFailure(failed, reason.empty() ? std::string(runtime::clip(data::GLO.TRANSERROR.get())) : reason);
  readVoucher();
  return false;
}

}  // namespace

void Cbte_CambiarCli() {
  ClientChange window;
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& clientChangeWindow() { return kCbteCambiarCliWindow; }

// The view points at a constant that lives as long as the program, so callers may keep it.
std::string_view clientChangeWarning() { return kWarning; }

}  // namespace kantova::vouchers
