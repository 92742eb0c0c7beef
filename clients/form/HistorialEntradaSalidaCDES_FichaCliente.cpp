/*
 * Lists a client's access-control passages within a date range and can pass them on to the printed
 * report. The constructor sets the range, setUp reads the client's record and binds the dates and
 * the list, and load runs the query and fills rows_. The report button hands that same queue to
 * EntradaSalida_Rpt, so the list and the report share one set of rows. The range dialog exchanges
 * its dates through the GLO globals, which outlive this window.
 */
#include "clients/form/HistorialEntradaSalidaCDES_FichaCliente.h"

#include <string>

#include "clients/form/ClientAccessRows.h"
#include "clients/form/ClientHistoryWindow.h"
#include "clients/form/EntradaSalida_Rpt.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/helpers/DateRange.h"
#include "frame/services/DbgLog.h"
#include "frame/window/FrameDescription.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SqlFecha.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

constexpr std::string_view kHistorialEntradaSalidaCDESFichaClienteTrace =
    "APP: KANTOVA.APP. Proc: HistorialEntradaSalidaCDES_FichaCliente. Embed: ?ProcesarCD_ES:Accepted";
// Days subtracted from today for the starting date: if today is day number 80000, the range opens
// as 79910 to 80000.
constexpr runtime::Long kDaysBack = 90;

// The #n# numbers are queue fields, not screen positions: the time is field #10# but is shown
// sixth, beside the date. The report reads the same queue by position, with the time as cell 9
// counted from 0, so columns may be moved here but the queue's fields may not be reordered without
// changing printPass.
const runtime::Lazy<runtime::WindowDescription> kHistorialEntradaSalidaCDESFichaClienteWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA005",
          .name = "P049$WINDOW",
          .caption = "Registro de Control de Acceso",
          .procedure = "HistorialEntradaSalidaCDES_FichaCliente",
          .mdi = true,
          .at = {.width = 600, .height = 300},
          .controls = {
              {.kind = ControlKind::Prompt, .text = "Cliente:", .at = {4, 6, 30, 10}},
              {.kind = ControlKind::Entry,
               .use = "?CLI:ID_CLIENTE",
               .picture = "@n_10",
               .at = {36, 4, 46, 12},
               .readOnly = true},
              {.kind = ControlKind::Entry,
               .use = "?CLI:ID_CLIENTE_EXTERNO",
               .picture = "@s20",
               .at = {86, 4, 60, 12},
               .readOnly = true},
              {.kind = ControlKind::Entry,
               .use = "?CLI:RAZON_SOCIAL",
               .picture = "@s100",
               .at = {150, 4, 200, 12},
               .readOnly = true},
              {.kind = ControlKind::Prompt, .text = "Desde:", .at = {4, 24, 26, 10}},
              {.kind = ControlKind::Entry,
               .use = "?LOC:DESDE",
               .picture = "@d17",
               .at = {32, 22, 50, 12}},
              {.kind = ControlKind::Prompt, .text = "Hasta:", .at = {88, 24, 26, 10}},
              {.kind = ControlKind::Entry,
               .use = "?LOC:HASTA",
               .picture = "@d17",
               .at = {116, 22, 50, 12}},
              {.kind = ControlKind::Button,
               .use = "?RANGODEFECHAS",
               .text = "...",
               .tip = "Rango de Fechas",
               .at = {170, 22, 16, 12}},
              {.kind = ControlKind::Button,
               .use = "?PROCESARCD_ES",
               .text = "Cargar Datos",
               .at = {192, 21, 60, 14}},
              {.kind = ControlKind::List,
               .use = "?CD_ES",
               .at = {4, 40, 592, 234},
               .format =
                   "40R(2)|_M~Código~C(0)@n_10b@#1#60L(2)|_M~Tipo~C(2)@s20@#2#60L(2)|_M~Origen~C(2)@s20@#3#"
                   "60L(2)|_M~Id Tarjeta~C(2)@s20@#4#47L(2)|_M~Fecha~C(2)@d17@#5#36L(2)|_M~Hora~C(2)@s8@#10#"
                   "30L(2)|_M~Resultado~C(2)@s1@#6#40R(2)|_M~Controlador~C(0)@n_10@#7#"
                   "40R(2)|_M~Acceso~C(0)@n_10@#8#200L(2)|_M~Observación~C(2)@s100@#9#"},
              {.kind = ControlKind::Button,
               .use = "?BUTTON3",
               .text = "Reporte",
               .at = {472, 280, 60, 14}},
              {.kind = ControlKind::Button,
               .use = "?CANCELAR",
               .text = "&Salir",
               .icon = "Cerrar.ico",
               .at = {536, 280, 60, 14}},
          }};
    }};

const runtime::Lazy<frame::FrameDescription> kHistorialEntradaSalidaCDESFichaClienteFrame{
    []() -> frame::FrameDescription {
      return frame::FrameDescription{
          .procedure = "HistorialEntradaSalidaCDES_FichaCliente",
          .window = &kHistorialEntradaSalidaCDESFichaClienteWindow.get(),
          .primary = &CLIENTES,
          .kind = frame::FrameKind::Dialog,
      };
    }};

// rows_ belongs to this window and is lent to the report by reference, which works because the
// report finishes before TakeAccepted goes on.
class AccessHistory : public ClientHistoryWindow {
public:
  explicit AccessHistory(runtime::Long client)
      : ClientHistoryWindow(kHistorialEntradaSalidaCDESFichaClienteFrame, {.list = "?CD_ES", .load = "?PROCESARCD_ES"}),
        client_(client),
        from_(runtime::today() - kDaysBack),
        to_(runtime::today()) {}

  // Handles the two buttons particular to this window and passes the other controls, the load
  // button among them, to the base class.
  Byte TakeAccepted() override {
    runtime::Window& w = window();
    const int control = event().control;
    if (control == w.control("?BUTTON3").number()) {
      frame::Dbg_Log(std::to_string(from_));
      frame::Dbg_Log(std::to_string(to_));
      // Prints the rows already in the queue and runs no query of its own; before the first load
      // there are none to print. The dates are narrowed from the long long members that the
      // entries are bound to.
      EntradaSalida_Rpt(rows_.queue(), static_cast<runtime::Long>(from_), static_cast<runtime::Long>(to_));
      w.display();
      return classlib::Level::Benign;
    }
    if (control == w.control("?RANGODEFECHAS").number()) {
      askRange();
      return classlib::Level::Benign;
    }
    return ClientHistoryWindow::TakeAccepted();
  }

protected:
  bool setUp() override {
    runtime::Window& w = window();
    runtime::bindControl(w, "?LOC:DESDE", runtime::bindNumber(from_));
    runtime::bindControl(w, "?LOC:HASTA", runtime::bindNumber(to_));
    runtime::bindRows(w, "?CD_ES", rows_.queue());
    data::FileManager& clients = data::FileManager::of(CLIENTES);
    // CLI is a buffer shared beyond this window, so it is cleared first to keep an earlier
    // client's fields from lingering. The key field must be set after the clearing and before the
    // fetch, which searches by it.
    clients.clearBuffer();
    CLI.Id_Cliente = client_;
    // The result is not checked: the window opens whether or not the client is found.
    clients.tryFetch(CLI.PORID);
    return true;
  }

  void load() override {
    frame::Dbg_Log(std::string(kHistorialEntradaSalidaCDESFichaClienteTrace) + " Ingreso a Procedimiento");
    runtime::setBusyCursor(true);
    // The filter is emptied before the query is built, then takes the query's text, so it does not
    // keep an older one meanwhile.
    data::GLO.FILTRO.set("");
    // Takes both dates from the bound members at this moment, so edits made in the entries count
    // from the next load.
    const auto from = static_cast<runtime::Long>(from_);
    const auto to = static_cast<runtime::Long>(to_);
    const HistoryQuery query = ClientAccessRows::query(client_, from, to);
    data::GLO.FILTRO.set(query.shown);
    frame::Dbg_Log(std::string(kHistorialEntradaSalidaCDESFichaClienteTrace) + ". Fecha Desde: " + data::SQL_FECHA(from));
    frame::Dbg_Log(std::string(kHistorialEntradaSalidaCDESFichaClienteTrace) + ". Fecha Hasta: " + data::SQL_FECHA(to));
    frame::Dbg_Log(std::string(kHistorialEntradaSalidaCDESFichaClienteTrace) + ". Glo:Filtro: " + query.shown);
    rows_.fill(query);
    // Each load replaces whatever was on the user's clipboard with the query text.
    runtime::setClipboard(query.shown);
    runtime::setBusyCursor(false);
    // Called last, once the rows are in the queue, because it is given their count; a range
    // without passages gives 0.
    showLoaded(rows_.queue().records());
  }

private:
  // The dialog starts from the range it last gave, or from the window's;
  // whatever it answers, the window takes the range it leaves.
  void askRange() {
    // Zero stands for a date not yet given, and each end is tested separately. With a start of 0
    // and an end of 81000, only the start is taken from the window and 81000 stays.
    if (data::GLO.FECHA_DESDE.get() == 0) data::GLO.FECHA_DESDE = static_cast<runtime::Long>(from_);
    if (data::GLO.FECHA_HASTA.get() == 0) data::GLO.FECHA_HASTA = static_cast<runtime::Long>(to_);
    frame::DateRange_Ask();
    // Only the dates change here. The list keeps its rows until the data is loaded again.
    from_ = data::GLO.FECHA_DESDE.get();
    to_ = data::GLO.FECHA_HASTA.get();
    window().display();
  }

  runtime::Long client_;
  // These are long long because the date entries are bound to them as numbers; client_ is not
  // bound and keeps the narrower type.
  long long from_;
  long long to_;
  ClientAccessRows rows_;
};

}  // namespace

// The second argument is ignored: setUp fetches the client's record by its id, and the header
// entries are named after that record's fields.
void HistorialEntradaSalidaCDES_FichaCliente(runtime::Long client, std::string_view) {
  AccessHistory window(client);
  frame::runFrameProcedure(window);
}

const runtime::WindowDescription& accessHistoryWindow() { return kHistorialEntradaSalidaCDESFichaClienteWindow; }

}  // namespace kantova::clients
