#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/helpers/ColorNumber.h"
#include "frame/helpers/ReportLayout.h"
#include "frame/helpers/XReportes.h"
#include "dictionary/frame/XReportesItemsRecord.h"
#include "dictionary/frame/XReportesRecord.h"
#include "frame/helpers/tests/HelperTestSupport.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/ReportConfigEditor.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::frame {
namespace {

using data::FileManager;
using runtime::Rgb;

constexpr const char* kReport = "Reporte:Rpt";

ReportLayout designedReport() {
  ReportLayout report;
  report.text = "Listado de Clientes";
  report.font = {.name = "Arial", .size = 10};
  report.at = {0, 0, 8000, 11000};
  report.paper = 9;
  report.units = ReportUnits::Thous;
  report.controls = {
      {.number = 1, .type = 2, .text = "Cliente", .at = {100, 100, 1000, 200}},
      {.number = 2, .type = 2, .text = "Saldo", .at = {1200, 100, 800, 200}},
      {.number = 3, .type = 2, .text = "Fecha", .at = {2100, 100, 800, 200}},
  };
  return report;
}

void addItem(const std::string& report, runtime::Long number, auto&& set) {
  FileManager& items = FileManager::of(XREPORTES_ITEMS);
  items.clearBuffer();
  REPI.Id_Reporte = report;
  REPI.Id_Control = number;
  REPI.Aplicar = 1;
  set();
  ASSERT_EQ(items.insert(), data::ErrorCode::NoError);
}

class XReportesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { testing::prepareDatabase(); }
  void SetUp() override {
    FileManager::of(XREPORTES).useFile();
    FileManager::of(XREPORTES_ITEMS).useFile();
    testing::execute("DELETE FROM XReportes");
    testing::execute("DELETE FROM XREPORTES_ITEMS");
  }
};

TEST_F(XReportesTest, ColoursCountAsUnsetWhenZeroNoneOrTheSystemsTextColour) {
  EXPECT_EQ(colorFromNumber(0), std::nullopt);
  EXPECT_EQ(colorFromNumber(-1), std::nullopt);
  EXPECT_EQ(colorFromNumber(static_cast<runtime::Long>(0x80000008u)), std::nullopt);
  EXPECT_EQ(colorFromNumber(255 + 128 * 65536), (Rgb{255, 0, 128}));
  EXPECT_EQ(colorNumber(Rgb{255, 0, 128}), 255 + 128 * 65536);
  EXPECT_EQ(colorNumber(std::nullopt), -1);
}

TEST_F(XReportesTest, AppliesTheReportRowOnlyWhenMarkedAndItsItems) {
  FileManager& reports = FileManager::of(XREPORTES);
  reports.clearBuffer();
  REP.Id_Reporte = kReport;
  REP.Fuente = "Courier";
  REP.Color_Fondo = colorNumber(Rgb{255, 255, 200});
  REP.X = 10;
  REP.Y = 20;
  REP.Ancho = 7000;
  REP.Alto = 10000;
  REP.Papel = ReportLayout::kCustomPaper;
  REP.Papel_Ancho = 2100;
  REP.Apaisado = 1;
  REP.Unidades = "M";
  REP.Aplicar = 1;
  ASSERT_EQ(reports.insert(), data::ErrorCode::NoError);
  addItem(kReport, 1, [] {
    REPI.Oculto = 1;
    REPI.Texto = "No se ve";
  });
  addItem(kReport, 2, [] {
    REPI.Texto = "Saldo Actual";
    REPI.X = 1500;
    REPI.Fuente_Tamanio = 12;
    REPI.Fuente_Color2 = colorNumber(Rgb{200, 0, 0});
  });
  addItem(kReport, 3, [] {
    REPI.Texto = "Sin aplicar";
    REPI.Aplicar = 0;
  });
  addItem("Otro:Rpt", 3, [] { REPI.Texto = "De otro reporte"; });

  ReportLayout report = designedReport();
  XReportes_Apply(kReport, report);
  EXPECT_EQ(report.font.name, "Courier");
  EXPECT_EQ(report.font.size, 10) << "a size of 0 leaves the report's";
  EXPECT_EQ(report.background, (Rgb{255, 255, 200}));
  EXPECT_EQ(report.at.width, 7000);
  EXPECT_EQ(report.paper, ReportLayout::kCustomPaper);
  EXPECT_EQ(report.paperWidth, 2100);
  EXPECT_EQ(report.paperHeight, 0);
  EXPECT_TRUE(report.landscape);
  EXPECT_EQ(report.units, ReportUnits::Millimetres);

  EXPECT_TRUE(report.controls[0].hidden);
  EXPECT_EQ(report.controls[0].text, "Cliente") << "a hidden item changes nothing else";
  EXPECT_EQ(report.controls[1].text, "Saldo Actual");
  EXPECT_EQ(report.controls[1].at.x, 1500);
  EXPECT_EQ(report.controls[1].at.y, 100) << "a position of 0 leaves the control's";
  EXPECT_EQ(report.controls[1].font.size, 12);
  EXPECT_EQ(report.controls[1].font.color, (Rgb{200, 0, 0}));
  EXPECT_EQ(report.controls[2].text, "Fecha");

  // Unmarked, the report keeps its own look; its items still apply.
  REP.Id_Reporte = kReport;
  ASSERT_EQ(reports.fetch(REP.PORID), data::ErrorCode::NoError);
  REP.Aplicar = 0;
  ASSERT_EQ(reports.update(), data::ErrorCode::NoError);
  ReportLayout unmarked = designedReport();
  XReportes_Apply(kReport, unmarked);
  EXPECT_EQ(unmarked.font.name, "Arial");
  EXPECT_TRUE(unmarked.controls[0].hidden);
}

TEST_F(XReportesTest, CaptureRecordsTheReportAndItsControlsAndOpensTheEditor) {
  int editorCalls = 0;
  runtime::Byte request = 0;
  data::setReportConfigHook([&] {
    ++editorCalls;
    request = data::GlobalRequest;
  });
  addItem(kReport, 2, [] { REPI.Texto = "Ya capturado"; });

  EXPECT_TRUE(XReportes_Capture(kReport, designedReport()));
  EXPECT_EQ(editorCalls, 1);
  EXPECT_EQ(request, data::ChangeRecord);

  REP.Id_Reporte = kReport;
  ASSERT_EQ(FileManager::of(XREPORTES).tryFetch(REP.PORID), data::ErrorCode::NoError);
  EXPECT_EQ(REP.Titulo.get(), "Listado de Clientes");
  EXPECT_EQ(REP.Papel.get(), 9);
  EXPECT_EQ(REP.Unidades.get(), "O");
  EXPECT_EQ(REP.Aplicar.get(), 0);

  FileManager& items = FileManager::of(XREPORTES_ITEMS);
  for (auto [number, text] : {std::pair{1, "Cliente"}, std::pair{2, "Ya capturado"}, std::pair{3, "Fecha"}}) {
    REPI.Id_Reporte = kReport;
    REPI.Id_Control = number;
    ASSERT_EQ(items.tryFetch(REPI.PORID), data::ErrorCode::NoError) << number;
    EXPECT_EQ(REPI.Texto.get(), text);
  }
  data::setReportConfigHook({});
}

// The editor that the capture opens changes the recorded rows, and the
// report shows the changes the next time it opens.
TEST_F(XReportesTest, TheEditorChangesTheRowsTheReportAppliesNextTime) {
  runtime::ScriptedUser user;
  user.call([] { XReportes_Capture(kReport, designedReport()); });
  user.waitWindow("Personalización del Reporte");
  EXPECT_EQ(user.value("?Loc:Reporte"), kReport);
  EXPECT_EQ(user.value("?Loc:Titulo"), "Listado de Clientes");
  ASSERT_EQ(user.rows("?Loc:Controles"), 3);
  EXPECT_EQ(user.cell(2, 2, "?Loc:Controles"), "Saldo");

  user.check("?Loc:AplicarReporte", true);
  user.check("?Loc:Apaisado", true);
  user.row(2, "?Loc:Controles");
  EXPECT_EQ(user.value("?Loc:Texto"), "Saldo");
  user.type("?Loc:Texto", "Saldo Final");
  user.check("?Loc:Aplicar", true);
  user.press("&Guardar");
  EXPECT_EQ(user.cell(2, 2, "?Loc:Controles"), "Saldo Final");
  user.row(1, "?Loc:Controles");
  user.check("?Loc:Oculto", true);
  user.press("&Guardar");
  user.row(2, "?Loc:Controles");
  EXPECT_EQ(user.value("?Loc:Texto"), "Saldo Final") << "the stored row shows again";
  user.press("&Cerrar");
  user.waitReturn();
  EXPECT_TRUE(user.errors().empty());

  ReportLayout report = designedReport();
  XReportes_Apply(kReport, report);
  EXPECT_TRUE(report.landscape);
  EXPECT_EQ(report.controls[1].text, "Saldo Final");
  EXPECT_FALSE(report.controls[0].hidden) << "a control not marked to apply keeps its look";
  EXPECT_FALSE(report.controls[2].hidden);

  // Without a report in edit the editor says so and opens nothing.
  user.call([] {
    data::setReportInEdit("");
    data::REPORTES_CONFIG();
  });
  user.expectMessage("No hay un reporte registrado para personalizar.");
  user.answer("&Aceptar");
  user.waitReturn();
}

// A report's customisation holds for everyone: a user without the right to
// configure sees it, and changes nothing.
TEST_F(XReportesTest, WithoutTheConfigurationRightTheReportEditorOnlyShows) {
  data::Security.setUser(7, "prueba");
  data::Security.setRights({278});
  runtime::ScriptedUser user;
  user.call([] { XReportes_Capture(kReport, designedReport()); });
  const runtime::WindowSnapshot editor = user.waitWindow("Personalización del Reporte");
  for (const char* use : {"?Loc:Titulo", "?Loc:AplicarReporte", "?Loc:Texto", "?Loc:Oculto", "?Guardar"})
    EXPECT_FALSE(editor.find(use)->enabled) << use;
  EXPECT_EQ(user.rows("?Loc:Controles"), 3) << "the report's controls are shown";
  user.press("&Cerrar");
  user.waitReturn();
  data::Security.setUser(-1, "");
  data::Security.setRights({});
  const db::SqlCell applied = db::ThreadConnection::get().queryValue(
      "SELECT COUNT(*) FROM XREPORTES_ITEMS WHERE Id_Reporte = ? AND Aplicar = 1", {db::SqlValue::text(kReport)});
  EXPECT_EQ(applied.value_or(""), "0");
}

// A report's rows that cannot be read are told in the system's words: what
// failed and why, never the engine's own text, which goes to the trace.
TEST_F(XReportesTest, AnUnreadableReportIsToldInTheSystemsWords) {
  testing::execute("ALTER TABLE XReportes ALTER COLUMN Apaisado TO Apaisado_Fuera");
  std::vector<std::string> traced;
  auto previous = data::setEngineTrace([&](std::string_view line) { traced.emplace_back(line); });
  runtime::ScriptedUser user;
  user.call([] {
    data::setReportInEdit(kReport);
    data::REPORTES_CONFIG();
  });
  user.expectMessage(
      "No se pudo leer la personalización del reporte.|La consulta nombra una tabla o una columna que la base de "
      "datos no tiene.");
  user.answer("&Aceptar");
  user.waitReturn();
  data::setEngineTrace(std::move(previous));
  data::setReportInEdit("");
  testing::execute("ALTER TABLE XReportes ALTER COLUMN Apaisado_Fuera TO Apaisado");
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_NE(traced[0].find("APAISADO"), std::string::npos) << traced[0];
}

}  // namespace
}  // namespace kantova::frame
