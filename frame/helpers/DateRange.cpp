#include "frame/helpers/DateRange.h"

#include <string>

#include "frame/helpers/Calendar.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {

namespace {

using data::GLO;
using runtime::ControlKind;

runtime::WindowDescription rangeWindow() {
  return runtime::WindowDescription{
      .resourceKey = "KANTOVA$KANTOVA__UNI",
      .name = "P5$WINDOWRANGODEFECHAS",
      .caption = "Rango de Fechas",
      .procedure = "DateRange:Ask",
      .at = {0, 0, 200, 110},
      .alerts = {runtime::keys::Enter},
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?GLO:FECHA_DESDE:Prompt", .text = "Fecha &Desde:", .at = {6, 8, 46, 10}},
          {.kind = ControlKind::Entry, .use = "?GLO:FECHA_DESDE", .picture = "@d6", .at = {56, 8, 50, 10}},
          {.kind = ControlKind::Button, .use = "?CalendarioDesde", .icon = "CALENDAR.ICO", .at = {108, 8, 14, 12}},
          {.kind = ControlKind::Prompt, .use = "?GLO:FECHA_HASTA:Prompt", .text = "Fecha &Hasta:", .at = {6, 24, 46, 10}},
          {.kind = ControlKind::Entry, .use = "?GLO:FECHA_HASTA", .picture = "@d6", .at = {56, 24, 50, 10}},
          {.kind = ControlKind::Button, .use = "?CalendarioHasta", .icon = "CALENDAR.ICO", .at = {108, 24, 14, 12}},
          {.kind = ControlKind::Button, .use = "?MesAnterior", .text = "&Mes Anterior", .at = {6, 44, 60, 14}},
          {.kind = ControlKind::Button, .use = "?MesActual", .text = "Mes &Actual", .at = {70, 44, 60, 14}},
          {.kind = ControlKind::Button, .use = "?MesSiguiente", .text = "Mes &Siguientre", .at = {134, 44, 60, 14}},
          {.kind = ControlKind::Button, .use = "?AnioAnterior", .text = "Año A&nterior", .at = {6, 62, 60, 14}},
          {.kind = ControlKind::Button, .use = "?AnioActual", .text = "Año Ac&tual", .at = {70, 62, 60, 14}},
          {.kind = ControlKind::Button, .use = "?AnioSiguiente", .text = "Año S&iguiente", .at = {134, 62, 60, 14}},
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar", .at = {70, 86, 60, 14}},
          {.kind = ControlKind::Button, .use = "?Cancel", .text = "&Cancelar", .at = {134, 86, 60, 14}},
      }};
}

std::shared_ptr<runtime::Binding> bindDate(data::GlobalNumber<runtime::Long>& global) {
  return runtime::bindFunctions([&global] { return runtime::Value(static_cast<long long>(global.get())); },
                                [&global](const runtime::Value& value) { global = value.toLong(); });
}

void setRange(int firstYear, int firstMonth, int lastYear, int lastMonth, int lastDay) {
  GLO.FECHA_DESDE = runtime::dateFromYmd(firstYear, firstMonth, 1);
  GLO.FECHA_HASTA = runtime::dateFromYmd(lastYear, lastMonth, lastDay);
}

// The month `step` months away from the month of "from" (today when it is
// blank), from its first day to its last.
void setMonth(int step) {
  runtime::Long from = GLO.FECHA_DESDE != 0 ? GLO.FECHA_DESDE.get() : runtime::today();
  runtime::YearMonthDay first = runtime::ymdFromDate(runtime::addMonths(from, step));
  setRange(first.year, first.month, first.year, first.month,
           Calendar_DaysInMonth(static_cast<runtime::Byte>(first.month),
                                static_cast<runtime::Short>(first.year)));
}

// The whole year `step` years away from the year of "from" (today when it is
// blank).
void setYear(int step) {
  runtime::Long from = GLO.FECHA_DESDE != 0 ? GLO.FECHA_DESDE.get() : runtime::today();
  int year = runtime::ymdFromDate(from).year + step;
  setRange(year, 1, year, 12, 31);
}

class RangeDialog {
public:
  explicit RangeDialog(runtime::Window& window) : window_(window) {
    runtime::bindControl(window, "?GLO:FECHA_DESDE", bindDate(GLO.FECHA_DESDE));
    runtime::bindControl(window, "?GLO:FECHA_HASTA", bindDate(GLO.FECHA_HASTA));
  }

  void run() {
    window_.run([this](const runtime::Event& event) { take(event); });
  }

private:
  void take(const runtime::Event& event) {
    if (event.code == runtime::EventCode::AlertKey && event.key == runtime::keys::Enter)
      return takeEnter();
    if (event.code == runtime::EventCode::Accepted)
      press(window_.control(event.control).use());
  }

  // Enter presses the focused button (accepts on "&Aceptar") and moves on from
  // any other control as Tab does, keeping what was typed in it.
  void takeEnter() {
    int focus = window_.focus();
    runtime::Control* focused = window_.find(focus);
    if (focused != nullptr && focused->kind() == ControlKind::Button)
      return press(focused->use());
    if (focus != 0)
      window_.update(focus);
    if (int next = window_.nextTabStop(focus, 1))
      window_.select(next);
  }

  void press(const std::string& use) {
    if (use == "?CalendarioDesde") return askCalendar(GLO.FECHA_DESDE);
    if (use == "?CalendarioHasta") return askCalendar(GLO.FECHA_HASTA);
    if (use == "?MesAnterior") return setMonth(-1);
    if (use == "?MesActual") return setCurrentMonth();
    if (use == "?MesSiguiente") return setMonth(1);
    if (use == "?AnioAnterior") return setYear(-1);
    if (use == "?AnioActual") return setCurrentYear();
    if (use == "?AnioSiguiente") return setYear(1);
    if (use == "?OK") return accept();
    if (use == "?Cancel") {
      data::GlobalResponse = data::RequestCancelled;
      window_.close();
    }
  }

  // A calendar closed without a choice answers 0; the date the entry held is
  // kept then, rather than wiped.
  static void askCalendar(data::GlobalNumber<runtime::Long>& date) {
    if (runtime::Long chosen = Calendar_Ask(date, "Calendario"))
      date = chosen;
  }

  static void setCurrentMonth() {
    runtime::YearMonthDay now = runtime::ymdFromDate(runtime::today());
    setRange(now.year, now.month, now.year, now.month, runtime::daysInMonth(now.year, now.month));
  }

  static void setCurrentYear() {
    int year = runtime::ymdFromDate(runtime::today()).year;
    setRange(year, 1, year, 12, 31);
  }

  void accept() {
    if (GLO.FECHA_HASTA >= GLO.FECHA_DESDE) {
      data::GlobalResponse = data::RequestCompleted;
      window_.close();
      return;
    }
    runtime::message("Rango de Fechas no Válido !", "Error", runtime::MessageIcon::Exclamation);
    window_.select(window_.control("?GLO:FECHA_DESDE").number());
  }

  runtime::Window& window_;
};

}  // namespace

void DateRange_Ask() {
  const runtime::Long savedFrom = GLO.FECHA_DESDE;
  const runtime::Long savedTo = GLO.FECHA_HASTA;
  data::GlobalResponse = data::RequestCancelled;
  {
    runtime::Window window(rangeWindow());
    RangeDialog dialog(window);
    dialog.run();
  }
  if (data::GlobalResponse == data::RequestCancelled) {
    GLO.FECHA_DESDE = savedFrom;
    GLO.FECHA_HASTA = savedTo;
  }
}

}  // namespace kantova::frame
