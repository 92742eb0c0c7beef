/*
 * Tests the older report at three levels: pages built directly with ReportPages, the fixed layout,
 * and the engine's window driven through the picker fixture. The page test passes its finished
 * pages on to the XML writer, so both are checked on the same data. The window tests share a
 * fixture that prepares the output folder, the saved values, the printer and the owner's header.
 * Each run starts with open() and has to reach waitReturn() before its saved values or printed
 * file are read.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/helpers/ReportLayout.h"
#include "frame/services/SavedValues.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "reports/engine/BandLayout.h"
#include "reports/engine/ReportOutputs.h"
#include "reports/engine/ReportPages.h"
#include "reports/engine/Reporte_Rpt.h"
#include "reports/engine/Reporte_Rpt_Ant.h"

namespace kantova::reports {
namespace {

namespace fs = std::filesystem;

// Binary mode leaves line breaks and form feeds exactly as written. A file that cannot be opened
// gives an empty string, so the failure shows in the caller's expectations.
std::string readReportFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ReportColumn titled(const char* title) {
  ReportColumn c;
  c.title = title;
  c.total = "N";
  c.visible = true;
  c.picture = "@s20";
  c.x = 20;
  c.y = 1;
  c.width = 40;
  c.height = 5;
  return c;
}

std::vector<std::string> kinds(const ReportPage& page) {
  // Indexed by the numeric value of the piece's kind, so the names must keep the enum's order and
  // grow with it.
  static const char* names[] = {"Header", "Headings", "Filter", "BandTitle", "Detail",
                                "Totals", "TotalLabels", "Footer", "OwnerHeader", "ReportTitle"};
  std::vector<std::string> out;
  for (const PagePiece& piece : page.pieces) out.push_back(names[static_cast<int>(piece.kind)]);
  return out;
}

// The older pages: the owner's header and the report's title head every
// page; each band's headings print once, under its title.
TEST(OlderPagesTest, HeadingsPrintUnderEachBandsTitle) {
  const BandLayout first({titled("Precio")});
  const BandLayout second({titled("Razón Social")});
  // The line break divides the heading: the part before it becomes the OwnerHeader piece and the
  // rest the ReportTitle piece.
  ReportPages pages("Gimnasio Sur\r\nPrecios y Proveedores", paperGeometry("4", false), HeadingPlace::GroupHeader);
  // The older loop's order: separator and filter before the layout.
  pages.filterBand("Filtro: Lista de Precios 1");
  pages.bandLaidOut(first);
  pages.groupHeader({.id = 1, .title = "Precios"}, first);
  pages.detail(first, {"10"});
  pages.separator();
  pages.filterBand("Filtro: Lista de Precios 1");
  pages.bandLaidOut(second);
  pages.groupHeader({.id = 2, .title = "Proveedores"}, second);
  pages.detail(second, {"Acme"});
  const std::vector<ReportPage>& done = pages.finish();
  // Stops here on a wrong count, because both pages are indexed below.
  ASSERT_EQ(done.size(), 2u);
  const std::vector<std::string> expected = {"OwnerHeader", "ReportTitle", "Filter", "BandTitle", "Headings",
                                             "Detail", "Footer"};
  EXPECT_EQ(kinds(done[0]), expected);
  EXPECT_EQ(kinds(done[1]), expected);
  const std::string page2 = ReportPages::pageText(done[1]);
  // A backward search from position 0 can match only at position 0, so this tests how the page
  // begins.
  EXPECT_EQ(page2.rfind("Gimnasio Sur\nPrecios y Proveedores\nFiltro: Lista de Precios 1\nProveedores\n", 0), 0u)
      << page2;
  EXPECT_NE(page2.find("Razón Social"), std::string::npos);

  // One text per page, in the same order as the pages.
  const std::vector<std::string> stamped = {ReportPages::pageText(done[0]), page2};
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path temp = fs::temp_directory_path() / ("older_xml_" + std::to_string(::getpid()));
  fs::create_directories(temp);
  ::setenv("TEMP", temp.c_str(), 1);
  const std::vector<std::string> files = writeXmlReport({done, stamped, paperGeometry("4", false)});
  ::unsetenv("TEMP");
  // Two pages still make a single XML file.
  ASSERT_EQ(files.size(), 1u);
  const std::string xml = readReportFile(files[0]);
  fs::remove_all(temp);
  EXPECT_NE(xml.find("<GLO:Encabezado_Rpt>Gimnasio Sur</GLO:Encabezado_Rpt>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<TRPT:Descripcion>Precios y Proveedores</TRPT:Descripcion>"), std::string::npos) << xml;
  // Without the opening bracket the search catches both the start and the end tag.
  EXPECT_EQ(xml.find("Loc:Cabecera>"), std::string::npos) << xml;
}

TEST(OlderLayoutTest, ThePageHeaderHoldsTheOwnersTextAndTheTitleAndTheBandItsHeadings) {
  const frame::ReportLayout layout = olderReportLayout();
  const frame::ReportControl* header = layout.find(2);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text, "GLO:ENCABEZADO_RPT");
  EXPECT_EQ(header->font.size, 14);
  const frame::ReportControl* title = layout.find(10);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "TRPT:Descripcion");
  EXPECT_EQ(title->at.y, 18);
  const frame::ReportControl* box = layout.find(3);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->at.y, 8);
  EXPECT_EQ(layout.find(1001)->at.y, 10);
  EXPECT_EQ(layout.find(1050)->at.y, 10);
  EXPECT_EQ(layout.find(2001)->text, "XR:COL1") << "the detail stays the dynamic engine's";
}

class OlderReportTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    temp_ = fs::temp_directory_path() / ("reporte_rpt_ant_" + std::to_string(::getpid()));
    fs::remove_all(temp_);
    fs::create_directories(temp_);
    ::setenv("TEMP", temp_.c_str(), 1);
    // Values saved by an earlier test would otherwise show up here; one test relies on a value
    // never saved reading as empty.
    user_.runOnHost([] {
      db::ThreadConnection::get().execute("DELETE FROM XCAMPOS_VALORES WHERE ENTIDAD = 'RPT'");
      db::ThreadConnection::get().execute("DELETE FROM SEG_USUARIOS_VAR");
    });
    classlib::CurrentPrinter::set("PDF");
    data::GLO.ENCABEZADO_RPT = std::string("Gimnasio Sur");
  }
  void TearDown() override {
    ::unsetenv("TEMP");
    // The header is a global that outlives the fixture, so it is emptied for whatever test runs
    // next.
    data::GLO.ENCABEZADO_RPT = std::string();
    fs::remove_all(temp_);
  }
  void open(void (*engine)(std::string_view), const char* procedure) {
    // The popup's answer is queued before the engine starts, so it is already waiting when the
    // popup appears. "Texto" is the choice that leads to the text file read by the printing test.
    user_.queuePopup(std::string("Texto"));
    user_.call([engine] { engine("RPT_PRECIOS_PROVEEDORES"); });
    user_.waitWindow(procedure);
  }
  // The lambda fills a local by reference, which relies on runOnHost finishing before it returns.
  // Clipping drops trailing blanks, so values compare with plain literals.
  std::string saved(const char* procedure, const char* name) {
    std::string value;
    user_.runOnHost([&] { value = std::string(runtime::clip(frame::UserVar_Get(procedure, name))); });
    return value;
  }

  fs::path temp_;
};

TEST_F(OlderReportTest, TheWindowHasThreeTabsAndConfiguresThePaperOnly) {
  open(Reporte_Rpt_Ant, "Reporte:Rpt:Ant");
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.caption, "Precios y Proveedores");
  std::vector<std::string> tabs;
  for (const runtime::ControlSnapshot& control : shown.controls)
    if (control.kind == runtime::ControlKind::Tab) tabs.push_back(control.label);
  EXPECT_EQ(tabs, (std::vector<std::string>{"&1) Filtros", "&2) Campos a Exportar", "&3) Configuración"}));
  EXPECT_EQ(shown.find("?Loc:Cabecera"), nullptr);
  EXPECT_EQ(shown.find("?LOC:Imprimir_Filtro"), nullptr);
  EXPECT_NE(shown.find("?LOC:TAM"), nullptr);
  // Cancelling lets the engine's procedure return before the fixture is torn down.
  user_.press("Cancelar");
  user_.waitReturn();
}

// Each engine keeps its per-user values under its own name.
TEST_F(OlderReportTest, EachEngineKeepsItsOwnPerUserValues) {
  open(Reporte_Rpt_Ant, "Reporte:Rpt:Ant");
  // The initial state is read from the window instead of assumed; it later serves as the value the
  // other engine must open with.
  const std::string unchecked = user_.value("?LOC:MostrarVistaPrevia");
  user_.check("?LOC:MostrarVistaPrevia", true);
  // If checking the box changed nothing, the comparison with the second engine would prove
  // nothing.
  ASSERT_NE(user_.value("?LOC:MostrarVistaPrevia"), unchecked);
  user_.check("?LOC:UsarSiempreMismaImpresora", true);
  // Cancelling does not discard the choices: both are expected as saved afterwards.
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_EQ(saved("Reporte:Rpt:Ant", "MostrarVistaPrevia"), "1");
  EXPECT_EQ(saved("Reporte:Rpt:Ant", "UsarSiempreMismaImpresora"), "1");
  EXPECT_EQ(saved("Reporte:Rpt", "MostrarVistaPrevia"), "");
  EXPECT_EQ(saved("Reporte:Rpt", "UsarSiempreMismaImpresora"), "");

  open(Reporte_Rpt, "Reporte:Rpt");
  EXPECT_EQ(user_.value("?LOC:MostrarVistaPrevia"), unchecked) << "the older engine's choice is not carried over";
  user_.check("?LOC:MostrarVistaPrevia", false);
  user_.press("Cancelar");
  user_.waitReturn();
  // An unchecked box is stored as "0", which differs from the empty text of a value never saved.
  EXPECT_EQ(saved("Reporte:Rpt", "MostrarVistaPrevia"), "0");
  EXPECT_EQ(saved("Reporte:Rpt:Ant", "MostrarVistaPrevia"), "1");
}

// With filters the filter band prints before every band, and band 2 starts
// a page with the owner's header, the title, the filter and its headings.
TEST_F(OlderReportTest, ThePrintedRunPutsTheFilterBeforeEveryBand) {
  open(Reporte_Rpt_Ant, "Reporte:Rpt:Ant");
  // With the preview off, printing goes on to the output file without a preview window to handle.
  user_.check("?LOC:MostrarVistaPrevia", false);
  user_.tab("&1) Filtros");
  user_.row(1, "?ListFiltros");
  user_.press("&Cambiar");
  user_.waitWindow("Campos Adicionales");
  // This 1 is the value that appears in the expected line "Filtro: Lista de Precios 1".
  user_.type("?XCAMPO:1", "1");
  user_.press("&Aceptar");
  user_.waitWindow("Reporte:Rpt:Ant");
  user_.press("Imprimir");
  user_.answer("&Aceptar");
  user_.waitReturn();
  const std::string text = readReportFile(temp_ / "QueltoSoft" / "Reporte.txt");
  const std::size_t pageBreak = text.find('\f');
  // Has to stop the test: npos + 1 wraps to 0, so page2 would become the whole text.
  ASSERT_NE(pageBreak, std::string::npos) << text;
  const std::string page1 = text.substr(0, pageBreak);
  const std::string page2 = text.substr(pageBreak + 1);
  // The page header, the filter band (the report has two filters), then the
  // band's title and headings.
  const std::string top = "Gimnasio Sur\nPrecios y Proveedores\nFiltro: Lista de Precios 1 , Observación";
  EXPECT_EQ(page1.rfind(top, 0), 0u) << page1;
  // The filter line may run on past the expected prefix. The first line break after it must be the
  // one that opens the band's title, so no other line can stand between them.
  EXPECT_EQ(page1.find("\n", top.size()), page1.find("\nPrecios por Lista\n")) << page1;
  EXPECT_EQ(page2.rfind(top, 0), 0u) << page2;
  EXPECT_EQ(page2.find("\n", top.size()), page2.find("\nProveedores\n")) << page2;
  EXPECT_NE(page2.find("Razón Social"), std::string::npos) << page2;
}

}  // namespace
}  // namespace kantova::reports
