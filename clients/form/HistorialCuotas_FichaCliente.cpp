/*
 * Shows a client's instalment items in a read-only list that is filled on request. setUp reads the
 * configured families, binds the header fields and the list, and looks up the client's name. load
 * parses the families, completes the client on items, builds the query and fills the rows, leaving
 * its text in the global filter and the log. Both steps plug into ClientHistoryWindow, which is
 * told the names of the list and the load button.
 */
#include "clients/form/HistorialCuotas_FichaCliente.h"

#include <string>
#include <vector>

#include "clients/form/ClientHistoryWindow.h"
#include "clients/form/ClientSalesQuery.h"
#include "clients/form/ClientSalesRows.h"
#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameDescription.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// Each #n# in the list format names the queue field that its column shows, so the columns depend
// on the field order of the instalment rows.
const runtime::Lazy<runtime::WindowDescription> kHistorialCuotasFichaClienteWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA005",
          .name = "P048$WINDOW",
          .caption = "Historial de Cuotas",
          .procedure = "HistorialCuotas_FichaCliente",
          .mdi = true,
          .at = {.width = 600, .height = 300},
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
              {.kind = ControlKind::Check,
               .use = "?LOC:INCLUIRANULADAS",
               .text = "Incluir Cbtes.Anulados",
               .at = {4, 22, 100, 10}},
              {.kind = ControlKind::Button,
               .use = "?PROCESARCUOTAS",
               .text = "Cargar Datos",
               .at = {110, 20, 60, 14}},
              {.kind = ControlKind::List,
               .use = "?CUOTAS",
               .at = {4, 40, 592, 234},
               .format =
                   "[47L(2)|_M~Fecha~C(2)@d17@#1#40R(2)|_M~Nro~C(0)@n_10@#2#](90)|_M~Comprobante~"
                   "30R(2)|_M~Cant.~C(0)@n-7@#3#120L(2)|_M~Producto~C(2)@s50@#4#70L(2)|_M~Estado~C(2)@s100@#5#"
                   "56R(2)|_M~Precio Unitario~C(0)@n-15.2@#6#47L(2)|_M~Periodo~C(2)@d17@#7#"
                   "56R(2)|_M~Precio Gravado~C(0)@n-15.2@#8#52R(2)|_M~Precio~C(0)@n-15.2@#9#"
                   "40R(2)|_M~Porc. Iva~C(0)@n-7.2@#10#52R(2)|_M~Imp Iva~C(0)@n-15.2@#11#"
                   "48R(2)|_M~Transacción~C(0)@n_14@#12#"},
              {.kind = ControlKind::Button,
               .use = "?CANCELAR",
               .text = "&Salir",
               .icon = "Cerrar.ico",
               .at = {536, 280, 60, 14}},
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kHistorialCuotasFichaClienteFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "HistorialCuotas_FichaCliente",
          .window = &kHistorialCuotasFichaClienteWindow.get(),
          .kind = frame::FrameKind::Dialog,
      };
    }};

class InstalmentHistory : public ClientHistoryWindow {
public:
  // The code is clipped and copied into code_, so the caller's text need not outlive the
  // constructor.
  InstalmentHistory(runtime::Long client, std::string_view code)
      : ClientHistoryWindow(kHistorialCuotasFichaClienteFrame, {.list = "?CUOTAS", .load = "?PROCESARCUOTAS"}),
        client_(client),
        code_(runtime::clip(code)) {}

protected:
  bool setUp() override {
    // Keeps at most the first 1000 characters; shorter or empty text passes through unchanged. The
    // setting is read once per opening, so a later change to it is not seen by this window.
    families_ = std::string(runtime::clip(frame::XPARAM.Get("Fam_CuotasSoc").toText())).substr(0, 1000);
    runtime::Window& w = window();
    runtime::bindControl(w, "?LOC:IDCLIENTE", runtime::bindNumber(client_));
    runtime::bindControl(w, "?LOC:IDCLIENTEEXTERNO", runtime::bindText(code_));
    runtime::bindControl(w, "?LOC:NOMBRE", runtime::bindText(name_));
    runtime::bindControl(w, "?LOC:INCLUIRANULADAS", runtime::bindNumber(includeAnnulled_));
    runtime::bindRows(w, "?CUOTAS", rows_.instalments());
    // Can come after the binding because the control is tied to name_ itself, not to the value it
    // had at that moment.
    name_ = clientName(static_cast<runtime::Long>(client_));
    return true;
  }

  void load() override {
    frame::Dbg_Log("Inicio de Cargar Cuotas");
    std::vector<std::string> rejected;
    // Entries that are not numeric land in `rejected` and are only logged; the load goes on with
    // the others. If none is left, the guard below applies.
    const std::vector<long long> families = instalmentFamilies(families_, &rejected);
    for (const std::string& family : rejected) frame::Dbg_Log("Familia de cuotas no numérica, ignorada: " + family);
    const auto client = static_cast<runtime::Long>(client_);
    // Clears the list instead of returning early, so rows from a previous load do not remain. For
    // client 1, for example, no statement is sent and showLoaded receives 0.
    if (families.empty() || client == 0 || client == 1) {
      rows_.clearInstalments();
    } else {
      // Runs before the query so that items whose client it fills in can be found by it. A failure
      // is only logged, and the query still runs on the data as it stands.
      if (data::SQL.EXEC(backFillStatement(client)) != 0)
        frame::Dbg_Log("No se completó el cliente de los ítems: " + data::SQL.errorText());
      runtime::setBusyCursor(true);
      data::GLO.FILTRO.set("");
      const HistoryQuery query = instalmentQuery(client, includeAnnulled_ != 0, families);
      data::GLO.FILTRO.set(query.shown);
      frame::Dbg_Log(query.shown);
      rows_.fillInstalments(query);
    }
    frame::Dbg_Log("Fin de Cargar Cuotas");
    // Shared by both branches, so the cursor is reset even where it was never set to busy.
    runtime::setBusyCursor(false);
    showLoaded(rows_.instalments().records());
  }

private:
  // Held as long long for the numeric binding and narrowed to runtime::Long where a call needs it.
  long long client_;
  std::string code_;
  std::string name_;
  std::string families_;
  // Starts unticked, so annulled vouchers are left out at first. Only load reads it, so changing
  // the tick alters the list at the next load.
  long long includeAnnulled_ = 0;
  ClientSalesRows rows_;
};

}  // namespace

void HistorialCuotas_FichaCliente(runtime::Long client, std::string_view code) {
  InstalmentHistory window(client, code);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& instalmentHistoryWindow() { return kHistorialCuotasFichaClienteWindow; }

}  // namespace kantova::clients
