#include "frame/helpers/XReportes.h"

#include <limits>
#include <string>

#include "frame/helpers/ColorNumber.h"
#include "frame/helpers/OpenFile.h"
#include "frame/helpers/ReportLayout.h"
#include "dictionary/frame/XReportesItemsRecord.h"
#include "dictionary/frame/XReportesRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/ReportConfigEditor.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/values/Text.h"

namespace kantova::frame {

namespace {

using data::ErrorCode;

std::optional<ReportUnits> unitsOf(std::string_view letter) {
  std::string_view clipped = runtime::clip(letter);
  if (clipped == "P") return ReportUnits::Points;
  if (clipped == "M") return ReportUnits::Millimetres;
  if (clipped == "O") return ReportUnits::Thous;
  return std::nullopt;
}

const char* unitsLetter(ReportUnits units) {
  switch (units) {
    case ReportUnits::Points: return "P";
    case ReportUnits::Millimetres: return "M";
    case ReportUnits::Thous: return "O";
  }
  return "";
}

// Changes the parts of a font that a row sets: a name that is not blank, a
// size, style or character set that is not 0, a colour that is set.
void applyFont(runtime::Font& font, std::string_view name, runtime::Long size, runtime::Long color,
               runtime::Long style, runtime::Long charset) {
  if (!runtime::clip(name).empty())
    font.name = std::string(runtime::clip(name));
  if (size != 0)
    font.size = size;
  if (auto rgb = colorFromNumber(color))
    font.color = rgb;
  if (style != 0)
    font.style = style;
  if (charset != 0)
    font.charset = charset;
}

void applyReport(ReportLayout& report) {
  if (auto background = colorFromNumber(REP.Color_Fondo.get()))
    report.background = background;
  applyFont(report.font, REP.Fuente.get(), REP.Fuente_Tamanio.get(), REP.Fuente_Color.get(),
            REP.Fuente_Estilo.get(), REP.Fuente_Charset.get());
  report.at = runtime::Rect{REP.X.get(), REP.Y.get(), REP.Ancho.get(), REP.Alto.get()};
  if (REP.Papel.get() != 0) {
    report.paper = REP.Papel.get();
    if (report.paper == ReportLayout::kCustomPaper) {
      if (REP.Papel_Ancho.get() != 0)
        report.paperWidth = REP.Papel_Ancho.get();
      if (REP.Papel_Alto.get() != 0)
        report.paperHeight = REP.Papel_Alto.get();
    }
  }
  if (REP.Apaisado.get() != 0)
    report.landscape = true;
  if (auto units = unitsOf(REP.Unidades.get()))
    report.units = *units;
}

void applyItem(ReportControl& control) {
  if (REPI.Oculto.get() != 0) {
    control.hidden = true;
    return;
  }
  if (REPI.X.get() != 0) control.at.x = REPI.X.get();
  if (REPI.Y.get() != 0) control.at.y = REPI.Y.get();
  if (REPI.Ancho.get() != 0) control.at.width = REPI.Ancho.get();
  if (REPI.Alto.get() != 0) control.at.height = REPI.Alto.get();
  if (!runtime::clip(REPI.Texto.get()).empty())
    control.text = std::string(runtime::clip(REPI.Texto.get()));
  if (auto background = colorFromNumber(REPI.Color_Fondo.get()))
    control.background = background;
  if (auto color = colorFromNumber(REPI.Fuente_Color2.get()))
    control.font.color = color;
  applyFont(control.font, REPI.Fuente.get(), REPI.Fuente_Tamanio.get(), REPI.Fuente_Color.get(),
            REPI.Fuente_Estilo.get(), REPI.Fuente_Charset.get());
}

}  // namespace

void XReportes_Apply(std::string_view reportId, ReportLayout& report) {
  std::string id(runtime::clip(reportId));
  OpenFile reports(XREPORTES);
  OpenFile items(XREPORTES_ITEMS);
  if (!reports.opened() || !items.opened())
    return;
  REP.Id_Reporte = id;
  if (reports.manager().tryFetch(REP.PORID) == ErrorCode::NoError && REP.Aplicar.get() == 1) {
    Dbg_Log("Se aplica la personalización del reporte: " + id);
    applyReport(report);
  }

  // The items of this report id, in control order; the walk ends at the
  // first row of another report.
  items.manager().clearBuffer();
  REPI.Id_Reporte = id;
  REPI.Id_Control = std::numeric_limits<runtime::Long>::min();
  if (items.manager().setPosition(REPI.PORID) != ErrorCode::NoError)
    return;
  while (items.manager().next() == ErrorCode::NoError) {
    if (!runtime::equalTextNoCase(REPI.Id_Reporte.get(), id))
      break;
    if (REPI.Aplicar.get() == 0)
      continue;
    ReportControl* control = report.find(REPI.Id_Control.get());
    if (control == nullptr)
      continue;
    Dbg_Log("Se aplica la personalización del control " + std::to_string(control->number) +
            " del reporte: " + id);
    applyItem(*control);
  }
}

bool XReportes_Capture(std::string_view reportId, const ReportLayout& report) {
  std::string id(runtime::clip(reportId));
  OpenFile reports(XREPORTES);
  if (!reports.opened())
    return false;
  REP.Id_Reporte = id;
  if (reports.manager().tryFetch(REP.PORID) != ErrorCode::NoError) {
    reports.manager().clearBuffer();
    REP.Id_Reporte = id;
    REP.Titulo = report.text;
    REP.Fuente = report.font.name;
    REP.Fuente_Tamanio = report.font.size;
    REP.Fuente_Color = colorNumber(report.font.color);
    REP.Fuente_Estilo = report.font.style;
    REP.Fuente_Charset = report.font.charset;
    REP.Fuente_Color2 = colorNumber(report.font.color);
    REP.Color_Fondo = colorNumber(report.background);
    REP.X = report.at.x;
    REP.Y = report.at.y;
    REP.Ancho = report.at.width;
    REP.Alto = report.at.height;
    REP.Papel = report.paper;
    REP.Papel_Ancho = report.paperWidth;
    REP.Papel_Alto = report.paperHeight;
    REP.Apaisado = report.landscape ? 1 : 0;
    REP.Unidades = unitsLetter(report.units);
    if (reports.manager().insert() != ErrorCode::NoError)
      return false;
    Dbg_Log("Se registró el reporte: " + id);
  }

  OpenFile items(XREPORTES_ITEMS);
  if (!items.opened())
    return false;
  for (runtime::Long number = 1; number <= report.lastControl(); ++number) {
    const ReportControl* control = report.find(number);
    if (control == nullptr)
      continue;
    REPI.Id_Reporte = id;
    REPI.Id_Control = number;
    if (items.manager().tryFetch(REPI.PORID) == ErrorCode::NoError)
      continue;
    items.manager().clearBuffer();
    REPI.Id_Reporte = id;
    REPI.Id_Control = number;
    REPI.Texto = control->text;
    REPI.Tipo = control->type;
    REPI.Fuente = control->font.name;
    REPI.Fuente_Tamanio = control->font.size;
    REPI.Fuente_Color = colorNumber(control->font.color);
    REPI.Fuente_Estilo = control->font.style;
    REPI.Fuente_Charset = control->font.charset;
    REPI.Fuente_Color2 = colorNumber(control->font.color);
    REPI.Color_Fondo = colorNumber(control->background);
    REPI.X = control->at.x;
    REPI.Y = control->at.y;
    REPI.Ancho = control->at.width;
    REPI.Alto = control->at.height;
    // A control that cannot be recorded is left out; the others still are.
    items.manager().insert();
  }

  REP.Id_Reporte = id;
  if (reports.manager().tryFetch(REP.PORID) != ErrorCode::NoError)
    return false;
  data::GlobalRequest = data::ChangeRecord;
  data::setReportInEdit(id);
  data::REPORTES_CONFIG();
  return true;
}

}  // namespace kantova::frame
