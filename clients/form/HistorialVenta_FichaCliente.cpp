/*
 * Shows one client's sales in a dialog window and reads them again on demand. The frame
 * description ties the window to its procedure name, and runFrameProcedure drives a SalesHistory
 * object through the hooks it overrides from ClientHistoryWindow. setUp reads the saved option and
 * the instalment families and binds the fields to the controls, loadsAtOpening decides whether the
 * list is read at once, and load builds the query, sets the list format and fills the rows. The
 * letter in tipo_ links these steps: it goes into the query, the columns and the row filling, and
 * Kill saves it for the next opening.
 */
#include "clients/form/HistorialVenta_FichaCliente.h"

#include <string>
#include <vector>

#include "clients/form/ClientHistoryWindow.h"
#include "clients/form/ClientSalesQuery.h"
#include "clients/form/ClientSalesRows.h"
#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameDescription.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// Besides naming the frame, this is the key under which "Loc:Tipo" is saved and read back, so
// changing it would lose the option each user has kept.
constexpr std::string_view kHistorialVentaFichaClienteProcedure = "HistorialVenta_FichaCliente";

// The list's columns; "Cant. Saldo" only in the consumptions' format.
constexpr const char* kHead =
    "47L(2)|_M~Fecha~C(2)@d17@#1#90L(2)|_M~Descripción~C(2)@s100@#2#70L(2)|_M~Estado~C(2)@s100@#3#"
    "[50L(2)|_M~Código~C(2)@s50@#4#100L(2)|_M~Decripción~C(2)@s100@#5#](150)|_M~Producto~"
    "80L(2)|_M~Período~C(2)@s50@#6#48R(2)|_M~Cantidad~C(0)@n-15.2b@#7#";
// Goes between kHead, which ends at field 7, and kTail, which starts at field 9. The number in
// @#8# ties the column to its field, so leaving this piece out hides field 8 without shifting the
// columns after it.
constexpr const char* kBalance = "48R(2)|_M~Cant. Saldo~C(0)@n-15.2b@#8#";
constexpr const char* kTail =
    "52R(2)|_M~Precio~C(0)@n-15.2b@#9#30R(2)|_M~Porc.Iva~C(0)@n3b@#10#52R(2)|_M~Importe~C(0)@n-15.2b@#11#"
    "40R(2)|_M~Bonif.~C(0)@n-15.2b@#12#56R(2)|_M~Importe Final~C(0)@n-15.2b@#13#"
    "52R(2)|_M~Importe Iva~C(0)@n-15.2b@#14#48R(2)|_M~Transacción~C(0)@n_14b@#15#";

// Both formats share the same head and tail, so a column changed there changes for all three
// options of "Ver:".
std::string salesFormat(bool consumptions) {
  return std::string(kHead) + (consumptions ? kBalance : "") + kTail;
}

const runtime::Lazy<runtime::WindowDescription> kHistorialVentaFichaClienteWindow{
    []() -> runtime::WindowDescription {
      // The list starts without the balance column; load() replaces the format on every reading,
      // once the option is known.
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA005",
          .name = "P047$WINDOW",
          .caption = "Historial de Ventas",
          .procedure = "HistorialVenta_FichaCliente",
          .mdi = true,
          .at = {.width = 640, .height = 300},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Cliente:", .at = {4, 6, 30, 10}},
              {.kind = ControlKind::Entry,
               .use = "?LOC:IDCLIENTE",
               .picture = "@n_10",
               .at = {36, 4, 46, 12},
               .readOnly = true},
              {.kind = ControlKind::Entry,
               .use = "?LOC:IDCLIENTEEXTERNO",
               .picture = "@s20",
               .at = {86, 4, 60, 12},
               .readOnly = true},
              {.kind = ControlKind::Entry,
               .use = "?LOC:NOMBRE",
               .picture = "@s100",
               .at = {150, 4, 200, 12},
               .readOnly = true},
              {.kind = ControlKind::Option,
               .use = "?LOC:TIPO",
               .text = "Ver:",
               .at = {4, 20, 190, 22},
               .children = {{.kind = ControlKind::Radio,
                             .text = "Ventas",
                             .at = {10, 28, 50, 10},
                             .value = "V"},
                            {.kind = ControlKind::Radio,
                             .text = "Remitos",
                             .at = {66, 28, 50, 10},
                             .value = "R"},
                            {.kind = ControlKind::Radio,
                             .text = "Consumos",
                             .at = {122, 28, 60, 10},
                             .value = "C"}}},
              {.kind = ControlKind::Check,
               .use = "?LOC:INCLUIRANULADAS",
               .text = "Incluir Cbtes.Anulados",
               .at = {200, 22, 100, 10}},
              {.kind = ControlKind::Check,
               .use = "?LOC:MOSTRARSOLOCANELADAS",
               .text = "Mostrar solo Cbtes Cancelados",
               .at = {200, 32, 120, 10}},
              {.kind = ControlKind::Button,
               .use = "?PROCESARVENTAS",
               .text = "Cargar Datos",
               .at = {330, 24, 60, 14}},
              {.kind = ControlKind::List,
               .use = "?VENTAS",
               .at = {4, 46, 632, 228},
               .format = salesFormat(false)},
              {.kind = ControlKind::Button,
               .use = "?CANCELAR",
               .text = "&Salir",
               .icon = "Cerrar.ico",
               .at = {576, 280, 60, 14}},
          }};
    }};

// Holds the address of the window description, not a copy, so that description must live as long
// as this one; both are constants of the file.
const runtime::Lazy<frame::FrameDescription> kHistorialVentaFichaClienteFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = kHistorialVentaFichaClienteProcedure,
          .window = &kHistorialVentaFichaClienteWindow.get(),
          .kind = frame::FrameKind::Dialog,
      };
    }};

// The base class is given the use names of the list and of the load button, which must match the
// controls in the window description. The object owns the values and rows bound to the window.
class SalesHistory : public ClientHistoryWindow {
public:
  // The code is copied into a string of its own, so the caller's text need not outlive the
  // constructor.
  SalesHistory(runtime::Long client, std::string_view code)
      : ClientHistoryWindow(kHistorialVentaFichaClienteFrame, {.list = "?VENTAS", .load = "?PROCESARVENTAS"}),
        client_(client),
        code_(runtime::clip(code)) {}

  // Before setUp() has run, tipo_ is still empty, and saving it would wipe out the user's kept
  // option; open_ prevents that. The base class then does its own closing.
  Byte Kill() override {
    if (open_) frame::UserVar_Put(kHistorialVentaFichaClienteProcedure, "Loc:Tipo", tipo_);
    return ClientHistoryWindow::Kill();
  }

protected:
  bool setUp() override {
    // Only the first character is kept, since the radio buttons' values are single letters: a
    // saved "Remitos" would become "R". Nothing saved leaves the text empty, which is handled at
    // the end.
    tipo_ = std::string(runtime::clip(frame::UserVar_Get(kHistorialVentaFichaClienteProcedure, "Loc:Tipo"))).substr(0, 1);
    families_ = std::string(runtime::clip(frame::XPARAM.Get("Fam_CuotasSoc").toText())).substr(0, 1000);
    frame::Dbg_Log("Loc:FamiliaCuota :" + families_);
    open_ = true;
    runtime::Window& w = window();
    runtime::bindControl(w, "?LOC:IDCLIENTE", runtime::bindNumber(client_));
    runtime::bindControl(w, "?LOC:IDCLIENTEEXTERNO", runtime::bindText(code_));
    runtime::bindControl(w, "?LOC:NOMBRE", runtime::bindText(name_));
    runtime::bindControl(w, "?LOC:TIPO", runtime::bindText(tipo_));
    runtime::bindControl(w, "?LOC:INCLUIRANULADAS", runtime::bindNumber(includeAnnulled_));
    runtime::bindControl(w, "?LOC:MOSTRARSOLOCANELADAS", runtime::bindNumber(onlyCancelled_));
    runtime::bindRows(w, "?VENTAS", rows_.sales());
    // Clients numbered 1 or lower get no name here and, by the same test in loadsAtOpening(), no
    // reading at opening. load() itself does not repeat the test.
    if (client_ > 1) {
      name_ = clientName(client_);
      frame::Dbg_Log(name_);
    }
    // With no saved option the window starts on "V", the value of the "Ventas" radio button.
    if (tipo_.empty()) tipo_ = "V";
    return true;
  }

  bool loadsAtOpening() const override { return client_ > 1; }

  // Runs from start to end without an early return: a refused back-fill or a family that is not a
  // number is only logged, and the list is still read.
  void load() override {
    runtime::setBusyCursor(true);
    // Emptied first, so the statement of an earlier load does not stay there while this one is
    // being prepared.
    data::GLO.FILTRO.set("");
    const auto client = static_cast<runtime::Long>(client_);
    if (data::SQL.EXEC(backFillStatement(client)) != 0)
      frame::Dbg_Log("No se completó el cliente de los ítems: " + data::SQL.errorText());
    // The entries of the parameter that are not numbers come back in rejected, one log line for
    // each, while the numeric ones go into the query.
    std::vector<std::string> rejected;
    const std::vector<long long> families = instalmentFamilies(families_, &rejected);
    for (const std::string& family : rejected) frame::Dbg_Log("Familia de cuotas no numérica, ignorada: " + family);
    // front() on an empty string is undefined, hence the fallback to 'V'. From here on the local
    // copy is used, so query, format and rows all follow the same letter.
    const char tipo = tipo_.empty() ? 'V' : tipo_.front();
    const HistoryQuery query =
        salesQuery(client, {.tipo = tipo, .includeAnnulled = includeAnnulled_ != 0, .onlyCancelled = onlyCancelled_ != 0},
                   families, data::GLO.Id_Unid_Negocio.get());
    data::GLO.FILTRO.set(query.shown);
    frame::Dbg_Log("Glo:Filtro: " + query.shown);
    runtime::setClipboard(query.shown);
    // Set before the rows are filled, with the same letter: 'C' gives fifteen columns, any other
    // letter fourteen.
    window().control("?VENTAS").setFormat(salesFormat(tipo == 'C'));
    rows_.fillSales(query, tipo);
    runtime::setBusyCursor(false);
    showLoaded(rows_.sales().records());
  }

private:
  long long client_;
  std::string code_;
  std::string name_;
  std::string tipo_;
  // The parameter's text as read in setUp(). load() parses it again each time but does not read
  // the parameter again, so a change made meanwhile shows only in a new window.
  std::string families_;
  long long includeAnnulled_ = 0;
  long long onlyCancelled_ = 0;
  bool open_ = false;
  ClientSalesRows rows_;
};

}  // namespace

// The window object is a local: the fields and rows bound to the controls live until
// runFrameProcedure returns.
void HistorialVenta_FichaCliente(runtime::Long client, std::string_view code) {
  SalesHistory window(client, code);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& salesHistoryWindow() { return kHistorialVentaFichaClienteWindow; }

}  // namespace kantova::clients
