/*
 * Lets the user pick one means of payment from a client's family contracts and hands it back
 * through global fields. MediosPagos_Elegir empties those fields and runs a MeansPicker, whose
 * Init reads the client's name and fills the list from one SQL query. Accepting a row copies it
 * into the globals and completes the request; Kill empties them again for any other outcome. The
 * shared client record is borrowed for the name while the dialog is open, so Init saves the
 * caller's row and Kill restores it.
 */
#include "contracts/client/MediosPagos_Elegir.h"

#include <string>

#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameWindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/BoundValue.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::contracts {

namespace {

namespace Level = classlib::Level;
using data::GLO;
using runtime::ControlKind;
using runtime::QueueFieldKind;

constexpr const char* kMediosPagosElegirProcedure = "MediosPagos:Elegir";
constexpr const char* kList = "?List";

// The means of the given client (K) in use on active contracts: its own,
// its holder's and, when it belongs to a family group, the other members'
// (R is each contract's client). Rows repeat as often as the joins give
// them, hence the distinct.
constexpr const char* kFamilyMeans =
    "SELECT Distinct(C.TAR_NRO),C.ID_TARJETA,ISNULL(C.ID_CTA_BANCO,0),ISNULL(C.TAR_TITULAR,'')  ,"
    "ISNULL(C.ID_BANCO,0), T.DESCRIPCION, BC.DESCRIPCION, B.DESCRIPCION, BC.CUENTA_NRO ,R.RAZON_SOCIAL  "
    "FROM CONTRATOS C, VALORES_TARJETAS_CRED T, BANCOS_CTAS BC, BANCOS B, CLIENTES K, CLIENTES R  "
    "WHERE K.ID_CLIENTE = ? AND C.ID_TARJETA <> '' AND C.Activo = 1 "
    " AND (C.ID_CLIENTE =  K.ID_CLIENTE  OR C.ID_CLIENTE = K.Id_Cliente_Ref OR (K.Id_Cliente_Ref = R.Id_Cliente_Ref "
    "AND K.Id_Cliente_Ref <> 0)) "
    " AND R.ID_CLIENTE = C.ID_CLIENTE "
    " AND ISNULL(C.ID_BANCO,0) = ISNULL(B.ID_BANCO,0) "
    " AND T.ID_TARJETA = C.ID_TARJETA AND ISNULL(BC.ID_CTA_BANCO,0) = ISNULL(C.ID_CTA_BANCO,0)";

// The list's eight columns follow the field order of means_, so a change to one must be made in
// the other. TakeAccepted recognises the two buttons by their use names.
const runtime::Lazy<runtime::WindowDescription> kMediosPagosElegirWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA142",
          .name = "P142$WINDOW",
          .caption = "Medios de Pago",
          .procedure = kMediosPagosElegirProcedure,
          .at = {.width = 420, .height = 180},
          .controls = {
              {.kind = ControlKind::String, .use = "?CLI:Razon_Social", .picture = "@s100"},
              {.kind = ControlKind::List,
               .use = kList,
               .at = {.height = 130},
               .format =
                   "40L(2)|M~Tarjeta~@s10@100L(2)|M~Descripcion~@s50@80L(2)|M~Tarjeta Nro~@s50@"
                   "100L(2)|M~Titular~@s100@60L(2)|M~Cta.Número~@s30@100L(2)|M~Denominación~@s100@"
                   "40R(2)|M~Cód.Cta.~@n-_10@40R(2)|M~Id Cliente~@n-_10@"},
              {.kind = ControlKind::Button, .use = "?Salir", .text = "&Salir"},
              {.kind = ControlKind::Button,
               .use = "?Elegir",
               .text = "Elegir",
               .defaultButton = true},
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kMediosPagosElegirFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = kMediosPagosElegirProcedure,
          .window = &kMediosPagosElegirWindow.get(),
          .primary = &clients::CLIENTES,
          .kind = frame::FrameKind::Dialog,
      };
    }};

// Drops trailing blanks, so a holder made up only of blanks counts as empty in load.
std::string clipped(const std::string& text) { return std::string(runtime::clip(text)); }

class MeansPicker : public frame::FrameWindowManager {
 public:
  explicit MeansPicker(runtime::Long client) : FrameWindowManager(kMediosPagosElegirFrame), client_(client) {}
  // The window is closed here because its list is bound to means_, which is destroyed before the
  // base class's destructor runs.
  ~MeansPicker() override { closeWindow(); }

  Byte Init() override {
    const Byte level = FrameWindowManager::Init();
    if (level != Level::Benign)
      return level;
    // The client's row is read for its name; the caller finds its own row
    // again when the dialog closes.
    callersClient_.assign(clients::CLI);
    // The key field is set in the shared record and the row is then fetched by the PORID key.
    clients::CLI.Id_Cliente = client_;
    // A client that is not found shows a blank name rather than what the buffer held before.
    if (data::FileManager::of(clients::CLIENTES).tryFetch(clients::CLI.PORID) != data::ErrorCode::NoError)
      data::FileManager::of(clients::CLIENTES).clearBuffer();
    runtime::Window& w = window();
    runtime::Control& list = w.control(kList);
    // A setting of 0 means no height was chosen, and the default applies.
    const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    list.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    list.setBackground(kListBackground);
    runtime::bindRows(w, kList, means_);
    load();
    // Rows count from 1; 0 means nothing is highlighted, which choose refuses.
    list.setChoice(means_.records() > 0 ? 1 : 0);
    w.select(list.number());
    w.display();
    return level;
  }

  Byte TakeAccepted() override {
    const Byte level = FrameWindowManager::TakeAccepted();
    // The base class handles the event first and may have closed the window, so the window is
    // checked before a control is looked up in it.
    if (level != Level::Benign || !isOpen() || event().control == 0)
      return level;
    const std::string use = window().control(event().control).use();
    if (use == "?Elegir")
      choose();
    else if (use == "?Salir")
      SetResponse(data::RequestCancelled);
    return level;
  }

  // However the dialog is left without a choice, the caller finds no means
  // (an earlier choice of the same run is not handed over again).
  Byte Kill() override {
    // Response is completed only when choose accepted a row, so its values survive this check.
    if (Response != data::RequestCompleted) {
      GLO.VALORES.Id_Tarjeta.set("");
      GLO.VALORES.Tar_Nro.set("");
      GLO.ID_CTA_BANCO = 0;
    }
    // Done after a choice as well as after a cancel, since Init overwrote the shared record in
    // both cases.
    clients::CLI.assign(callersClient_);
    return FrameWindowManager::Kill();
  }

 private:
  // A statement the database refuses leaves the list empty; "Elegir" then
  // asks for a means.
  void load() {
    means_.free();
    // client_ fills the query's single placeholder. Distinct covers the whole select list, so one
    // card on contracts of two differently named clients gives two rows. The joins are inner: a
    // contract without a bank counts as bank 0 and is listed when BANCOS has a row whose id is 0
    // or null, and the account works the same way.
    if (data::SQL.EXEC(kFamilyMeans, {client_}) != 0)
      return;
    while (data::SQL.NEXT() == 0) {
      // COL counts from 1 in select order: 4 is the card's holder and 10 the name of the
      // contract's client, which stands in when no holder is recorded. Columns 5 and 8, the bank's
      // id and description, are not read.
      std::string holder = clipped(data::SQL.COL(4));
      if (holder.empty())
        holder = clipped(data::SQL.COL(10));
      means_.clearBuffer();
      means_.assign(0, runtime::Value(clipped(data::SQL.COL(2))));
      means_.assign(1, runtime::Value(clipped(data::SQL.COL(6))));
      means_.assign(2, runtime::Value(clipped(data::SQL.COL(1))));
      means_.assign(3, runtime::Value(holder));
      means_.assign(4, runtime::Value(clipped(data::SQL.COL(9))));
      means_.assign(5, runtime::Value(clipped(data::SQL.COL(7))));
      // The query turns a missing account into 0, so a card without one hands back 0.
      means_.assign(6, runtime::Value(runtime::Value(data::SQL.COL(3)).toInt64()));
      // Each row carries the client the dialog was opened for, also when the contract belongs to a
      // relative.
      means_.assign(7, runtime::Value(static_cast<long long>(client_)));
      means_.add();
    }
  }

  // The globals are emptied before the row is checked, so a refused choice leaves nothing behind
  // from an earlier one.
  void choose() {
    GLO.VALORES.Id_Tarjeta.set("");
    GLO.VALORES.Tar_Nro.set("");
    GLO.VALORES.Tar_Titular.set("");
    GLO.ID_CTA_BANCO = 0;
    const int row = window().control(kList).choice();
    // With three rows, choices 1 to 3 pass while 0 and 4 are refused. No response is set then, so
    // the dialog stays open for another try.
    if (row < 1 || row > static_cast<int>(means_.records())) {
      runtime::message("Debe seleccionar algún medio de pago", "Atención", runtime::MessageIcon::Exclamation);
      return;
    }
    const std::size_t at = static_cast<std::size_t>(row);
    // Rows count from 1 but cells from 0: cells 0, 2, 3 and 6 are the card, its number, the holder
    // and the account.
    GLO.VALORES.Id_Tarjeta.set(means_.cell(at, 0).toText());
    GLO.VALORES.Tar_Nro.set(means_.cell(at, 2).toText());
    GLO.VALORES.Tar_Titular.set(means_.cell(at, 3).toText());
    GLO.ID_CTA_BANCO = static_cast<runtime::Long>(means_.cell(at, 6).toInt64());
    // This response is what keeps Kill from emptying the fields just filled.
    SetResponse(data::RequestCompleted);
  }

  runtime::Long client_;
  // A copy of the caller's row, filled in Init once the window is open.
  clients::ClientesRecord callersClient_{clients::CLIENTES};
  // load and choose address these fields by position, so reordering them means changing both.
  runtime::Queue means_{{{"CONT:Id_Tarjeta", QueueFieldKind::Text, 10},
                         {"TAR:Descripcion", QueueFieldKind::Text, 100},
                         {"CONT:Tar_Nro", QueueFieldKind::Text, 50},
                         {"CONT:Tar_Titular", QueueFieldKind::Text, 100},
                         {"BCTA:Cuenta_Nro", QueueFieldKind::Text, 50},
                         {"BCTA:Descripcion", QueueFieldKind::Text, 100},
                         {"CONT:Id_Cta_Banco", QueueFieldKind::Number},
                         {"CONT:Id_Cliente", QueueFieldKind::Number}}};
};

}  // namespace

void MediosPagos_Elegir(runtime::Long client) {
  // A dialog that fails to open never reaches its own Kill, so an earlier
  // choice is emptied here first: the caller must not take it for this one.
  GLO.VALORES.Id_Tarjeta.set("");
  GLO.VALORES.Tar_Nro.set("");
  GLO.ID_CTA_BANCO = 0;
  // The dialog lives only for this call; the caller reads the result from the globals afterwards.
  MeansPicker dialog(client);
  frame::runFrameProcedure(dialog);
}

const runtime::WindowDescription& meansOfPaymentWindow() { return kMediosPagosElegirWindow; }

}  // namespace kantova::contracts
