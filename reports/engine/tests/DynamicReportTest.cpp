#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "reports/engine/Reporte_Rpt.h"

namespace kantova::reports {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReport = "RPT_PRECIOS_PROVEEDORES";

struct Trace {
  std::mutex mutex;
  std::vector<std::string> lines;
};

Trace& traced() {
  static Trace t;
  return t;
}

void capture(std::string_view line) {
  std::string text(runtime::clip(line));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  std::lock_guard lock(traced().mutex);
  traced().lines.push_back(std::move(text));
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The engine's window played by the scripted user, with TEMP pointing at a
/// folder of the test's own (where the CSV file and the outputs land) and
/// the debug trace captured.
class DynamicReportTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    temp_ = fs::temp_directory_path() / ("reporte_rpt_" + std::to_string(::getpid()));
    fs::remove_all(temp_);
    fs::create_directories(temp_);
    previousTemp_ = std::getenv("TEMP") ? std::getenv("TEMP") : "";
    ::setenv("TEMP", temp_.c_str(), 1);
    {
      std::lock_guard lock(traced().mutex);
      traced().lines.clear();
    }
    data::GLO.Dbg_ActivarDbg = 1;
    data::GLO.Dbg_WinDebug = 1;
    frame::setDebugOutput(capture);
    user_.runOnHost([] {
      db::ThreadConnection::get().execute("DELETE FROM XCAMPOS_VALORES WHERE ENTIDAD = 'RPT'");
      db::ThreadConnection::get().execute("DELETE FROM SEG_USUARIOS_VAR");
    });
    classlib::CurrentPrinter::set("PDF");
  }
  void TearDown() override {
    frame::setDebugOutput({});
    data::GLO.Dbg_ActivarDbg = 0;
    data::GLO.Dbg_WinDebug = 0;
    if (previousTemp_.empty()) ::unsetenv("TEMP");
    else ::setenv("TEMP", previousTemp_.c_str(), 1);
    fs::remove_all(temp_);
  }

  void open(const char* target) {
    if (target) user_.queuePopup(std::string(target));
    user_.call([] { Reporte_Rpt(kReport); });
  }
  /// Fills the required price-list filter through "&Cambiar".
  void fillPriceList(const char* value) {
    user_.tab("&1) Filtros");
    user_.row(1, "?ListFiltros");
    user_.press("&Cambiar");
    user_.waitWindow("Campos Adicionales");
    user_.type("?XCAMPO:1", value);
    user_.press("&Aceptar");
    user_.waitWindow("Reporte:Rpt");
  }
  fs::path csv() const { return temp_ / "QueltoSoft" / "Reporte.csv"; }
  static std::vector<std::string> trace() {
    std::lock_guard lock(traced().mutex);
    return traced().lines;
  }
  static bool traces(const std::string& line) {
    const std::vector<std::string> lines = trace();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  fs::path temp_;
  std::string previousTemp_;
};

TEST_F(DynamicReportTest, CancellingTheSelectorEndsAtOnceWithTheFileEmptied) {
  fs::create_directories(csv().parent_path());
  std::ofstream(csv()) << "viejo;contenido\n";
  open(nullptr);
  user_.waitReturn();
  EXPECT_TRUE(fs::exists(csv()));
  EXPECT_EQ(readFile(csv()), "") << "emptied at the opening";
  EXPECT_FALSE(traces("Salio del loop principal")) << "no band ran";
}

TEST_F(DynamicReportTest, TheWindowOpensPausedWithTheExportTree) {
  open("Texto");
  const runtime::WindowSnapshot shown = user_.waitWindow("Reporte:Rpt");
  EXPECT_EQ(shown.caption, "Precios y Proveedores");
  EXPECT_EQ(user_.value("?Pausa"), "");
  const runtime::ControlSnapshot* pause = shown.find("?Pausa");
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->label, "Imprimir");
  for (const char* list : {"?ListFiltros", "?ListCampos"}) {
    ASSERT_NE(shown.find(list), nullptr) << list;
    EXPECT_EQ(shown.find(list)->background, (runtime::Rgb{240, 240, 240})) << list;
  }
  user_.tab("&2) Campos a Exportar");
  EXPECT_EQ(user_.rows("?ListCampos"), 9);
  EXPECT_EQ(user_.cell(1, 1, "?ListCampos"), "Precios por Lista");
  EXPECT_EQ(user_.cell(1, 2, "?ListCampos"), "") << "a band row shows no mark";
  EXPECT_EQ(user_.cell(2, 1, "?ListCampos"), "(1) - Lista");
  EXPECT_EQ(user_.cell(2, 2, "?ListCampos"), "1");
  EXPECT_EQ(user_.cell(6, 1, "?ListCampos"), "Proveedores");
  // F2 on a band row changes nothing; on a column row it flips the mark.
  user_.row(1, "?ListCampos");
  user_.key("F2");
  EXPECT_EQ(user_.cell(1, 2, "?ListCampos"), "");
  user_.row(3, "?ListCampos");
  user_.key("F2");
  EXPECT_EQ(user_.cell(3, 2, "?ListCampos"), "");
  user_.key("F3");
  EXPECT_EQ(user_.cell(3, 2, "?ListCampos"), "1");
  user_.press("Cancelar");
  user_.waitReturn();
}

TEST_F(DynamicReportTest, ARequiredFilterLeftEmptyIsSelectedAndNothingStarts) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.press("Generar Archivo");
  EXPECT_FALSE(user_.returned());
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.find("?ListFiltros")->choice, 1);
  EXPECT_FALSE(traces("Salio del loop principal"));
  user_.press("Imprimir");
  EXPECT_EQ(user_.current().find("?Pausa")->label, "Imprimir") << "the run did not start";
  user_.press("Cancelar");
  user_.waitReturn();
}

TEST_F(DynamicReportTest, GenerarArchivoWritesATitleLinePerBandAndTheMarkedColumnsOnly) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.tab("&2) Campos a Exportar");
  // Band 1's currency (row 4) and every column of band 2 (rows 7 to 9) unmarked.
  for (int row : {4, 7, 8, 9}) {
    user_.row(row, "?ListCampos");
    user_.press("?Marcar");
  }
  fillPriceList("1");
  user_.press("Generar Archivo");
  user_.answer("Ca&ncelar");
  user_.waitReturn();
  std::size_t providers = 0;
  user_.runOnHost([&] {
    providers = std::stoul(
        db::ThreadConnection::get().query("SELECT COUNT(*) FROM PROVEEDORES").rows.at(0).at(0).value_or("0"));
  });
  std::string emptyLines;
  for (std::size_t i = 0; i <= providers; ++i) emptyLines += "\r\n";
  EXPECT_EQ(readFile(csv()),
            "Lista;Producto;Precio\r\n"
            "1;CUOTA_SOCIAL;15000.0000\r\n"
            "1;GIMNASIO;8000.0000\r\n"
            "1;PILETA;6500.5000\r\n" +
                emptyLines)
      << "band 2: its title line and one empty line per provider";
  EXPECT_TRUE(traces("Reporte Dinámico: RPT_PRECIOS_PROVEEDORES"));
  EXPECT_TRUE(traces("Antes del loop: SELECT Id_Lista_Precio, Id_Producto, Id_Moneda, Precio FROM "
                     "PROD_LISTAS_PRECIOS_ITEMS WHERE Id_Lista_Precio = ? ORDER BY Id_Lista_Precio, Id_Producto"));
  // Each read is traced before it is tried, the one finding the end too.
  std::vector<std::string> expected;
  for (std::size_t rows : {std::size_t{3}, providers}) {
    for (std::size_t n = 1; n <= rows + 1; ++n) expected.push_back("Progress:Thermometer: " + std::to_string(n));
    expected.push_back("Progress:Thermometer: 100 Salio del loop");
  }
  std::vector<std::string> thermometer;
  for (const std::string& line : trace())
    if (line.rfind("Progress:Thermometer: ", 0) == 0) thermometer.push_back(line);
  EXPECT_EQ(thermometer, expected);
  EXPECT_TRUE(traces("Salio del loop principal"));
}

TEST_F(DynamicReportTest, AFilterValueNeverBecomesStatementText) {
  // The entry now takes numbers only; a value stored before, when it took
  // anything, still reaches the band.
  user_.runOnHost([] {
    db::ThreadConnection::get().execute(
        "INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) VALUES ('RPT', 0, 1, '2-1')");
  });
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  // Written into the statement, "2-1" would select list 1; bound, it is a
  // text the engine cannot read as a list number, and the band is refused.
  user_.press("Generar Archivo");
  EXPECT_EQ(user_.message().title, "Error");
  user_.answer("&Aceptar");
  user_.waitReturn();
  const std::string written = readFile(csv());
  EXPECT_EQ(written.find("CUOTA_SOCIAL"), std::string::npos) << written;
}

TEST_F(DynamicReportTest, ARefusedBandIsToldAndTheNextBandRuns) {
  user_.runOnHost([] {
    db::ThreadConnection::get().execute(
        "UPDATE TAB_REPORTES_BANDAS SET Consulta = 'SELECT NADA FROM NINGUNA' WHERE Id_Reporte = ? AND Id_Banda = 1",
        {db::SqlValue::text(kReport)});
  });
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  fillPriceList("1");
  user_.press("Generar Archivo");
  const runtime::MessageRequest refused = user_.message();
  EXPECT_EQ(refused.title, "Error");
  EXPECT_EQ(refused.text.rfind("Error en la consulta de la banda Precios por Lista|", 0), 0u) << refused.text;
  user_.answer("&Aceptar");
  user_.waitReturn();
  EXPECT_NE(readFile(csv()).find("Código;Razón Social;Tipo\r\n"), std::string::npos) << "band 2 still ran";
  // The file lacks the refused band's rows: it is not offered as generated.
  for (const runtime::MessageRequest& m : user_.messages())
    EXPECT_EQ(m.text.find("Archivo Generado"), std::string::npos) << m.text;
  user_.runOnHost([] {
    db::ThreadConnection::get().execute(
        "UPDATE TAB_REPORTES_BANDAS SET Consulta = ? WHERE Id_Reporte = ? AND Id_Banda = 1",
        {db::SqlValue::text("SELECT Id_Lista_Precio, Id_Producto, Id_Moneda, Precio FROM PROD_LISTAS_PRECIOS_ITEMS "
                            "WHERE Id_Lista_Precio = @@Lista de Precios@@ ORDER BY Id_Lista_Precio, Id_Producto"),
         db::SqlValue::text(kReport)});
  });
}

// The price list is a number: its filter entry refuses text, so no band
// fails on it, and the value stored is the one accepted.
TEST_F(DynamicReportTest, TheNumericFilterRefusesTextAtItsEntry) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.tab("&1) Filtros");
  user_.row(1, "?ListFiltros");
  user_.press("&Cambiar");
  user_.waitWindow("Campos Adicionales");
  for (const char* typed : {"abc", "1,5", "-", "1.5"}) {
    SCOPED_TRACE(typed);
    user_.type("?XCAMPO:1", typed);
    user_.press("&Aceptar");
    const runtime::MessageRequest refused = user_.message();
    EXPECT_EQ(refused.text, "El valor de Lista de Precios debe ser un número.");
    user_.answer("&Aceptar");
    user_.waitWindow("Campos Adicionales");
  }
  user_.type("?XCAMPO:1", " 1 ");
  user_.press("&Aceptar");
  user_.waitWindow("Reporte:Rpt");
  user_.press("Generar Archivo");
  EXPECT_NE(user_.message().text.find("Archivo Generado: Reporte.csv"), std::string::npos);
  user_.answer("Ca&ncelar");
  user_.waitReturn();
  EXPECT_NE(readFile(csv()).find("\r\n1;CUOTA_SOCIAL;"), std::string::npos) << readFile(csv());
  std::string stored;
  user_.runOnHost([&] {
    stored = db::ThreadConnection::get()
                 .queryValue("SELECT VALOR FROM XCAMPOS_VALORES WHERE ENTIDAD = 'RPT' AND ID_XCAMPO = 1")
                 .value_or("<ninguno>");
  });
  EXPECT_EQ(stored, "1");
  for (const runtime::MessageRequest& m : user_.messages())
    EXPECT_EQ(m.text.find("Error en la consulta"), std::string::npos) << m.text;
}

TEST_F(DynamicReportTest, ThePrintedRunPutsBand2OnANewPageAndNumbersThePages) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", false);
  fillPriceList("1");
  user_.press("Imprimir");
  user_.waitReturn();
  const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
  const std::size_t pageBreak = text.find('\f');
  ASSERT_NE(pageBreak, std::string::npos) << text;
  const std::string page1 = text.substr(0, pageBreak);
  const std::string page2 = text.substr(pageBreak + 1);
  EXPECT_NE(page1.find("Precios por Lista"), std::string::npos) << page1;
  EXPECT_NE(page1.find("P\xC3\xA1gina 1 de 2"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("\nProveedores\n"), std::string::npos) << page1;
  EXPECT_NE(page2.find("Razón Social"), std::string::npos) << "band 2's headings head its page";
  EXPECT_NE(page2.find("\nProveedores\n"), std::string::npos);
  EXPECT_NE(page2.find("P\xC3\xA1gina 2 de 2"), std::string::npos) << page2;
  EXPECT_NE(page1.find("29,500.50"), std::string::npos) << "the band's price total: " << page1;
  EXPECT_EQ(text.find("\\rtf"), std::string::npos);
}

// The user's saved layout is applied to the printed report: a hidden column
// is left out of every band (a control of the one fixed layout), a moved one
// prints at its new place, and a changed heading or total label shows its
// new caption; a row not marked to apply changes nothing.
TEST_F(DynamicReportTest, ThePrintedReportShowsTheSavedLayout) {
  user_.runOnHost([] {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM XREPORTES_ITEMS");
    const struct {
      int control;
      const char* text;
      int x;
      int hidden;
      int apply;
    } items[] = {
        {1002, "", 0, 1, 1},              // column 2's heading and values hidden
        {2002, "", 0, 1, 1},
        {1001, "", 150, 0, 1},            // column 1 moved to the right
        {2001, "", 150, 0, 1},
        {1004, "Importe", 0, 0, 1},       // a new heading for column 4
        {4004, "Total General", 0, 0, 1}, // and for its total
        {1003, "Sin Aplicar", 0, 0, 0},
    };
    for (const auto& item : items)
      connection.execute(
          "INSERT INTO XREPORTES_ITEMS (Id_Reporte, Id_Control, Texto, X, Y, Ancho, Alto, Oculto, Aplicar) "
          "VALUES ('Reporte:Rpt', ?, ?, ?, 0, 0, 0, ?, ?)",
          {db::SqlValue::integer(item.control), db::SqlValue::text(item.text), db::SqlValue::integer(item.x),
           db::SqlValue::integer(item.hidden), db::SqlValue::integer(item.apply)});
  });
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", false);
  fillPriceList("1");
  user_.press("Imprimir");
  user_.waitReturn();
  user_.runOnHost([] { db::ThreadConnection::get().execute("DELETE FROM XREPORTES_ITEMS"); });
  const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
  const std::size_t pageBreak = text.find('\f');
  ASSERT_NE(pageBreak, std::string::npos) << text;
  const std::string page1 = text.substr(0, pageBreak);
  const std::string page2 = text.substr(pageBreak + 1);
  // The headings line of the first band.
  const std::size_t importe = page1.find("Importe");
  ASSERT_NE(importe, std::string::npos) << page1;
  const std::size_t lineStart = page1.rfind('\n', importe) + 1;
  const std::string headings = page1.substr(lineStart, page1.find('\n', importe) - lineStart);
  EXPECT_EQ(headings.find("Precio"), std::string::npos) << headings;
  EXPECT_EQ(headings.find("Producto"), std::string::npos) << headings;
  ASSERT_NE(headings.find("Lista"), std::string::npos) << headings;
  EXPECT_GT(headings.find("Lista"), importe - lineStart) << "the list moved right of the price: " << headings;
  EXPECT_NE(page1.find("Total General"), std::string::npos) << page1;
  EXPECT_EQ(page1.find("(Suma)"), std::string::npos) << page1;
  EXPECT_NE(page1.find("29,500.50"), std::string::npos) << "the total still prints: " << page1;
  EXPECT_EQ(text.find("Sin Aplicar"), std::string::npos);
  EXPECT_NE(page2.find("Código"), std::string::npos) << page2;
  EXPECT_EQ(page2.find("Razón Social"), std::string::npos) << "column 2 is hidden in every band: " << page2;
}

// The saved layout reaches the layout's own controls as well as its
// columns: a hidden page-header text leaves the header out, a new caption of
// the date prompt prints in the footer of every page, and a hidden time is
// left out of it; the page numbers stay.
TEST_F(DynamicReportTest, ThePrintedReportShowsTheSavedHeaderAndFooter) {
  user_.runOnHost([] {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM XREPORTES_ITEMS");
    const struct {
      int control;
      const char* text;
      int hidden;
    } items[] = {
        {2, "", 1},             // the page header's text hidden
        {6, "Emitido el:", 0},  // the date prompt's caption
        {8, "", 1},             // the print time hidden
    };
    for (const auto& item : items)
      connection.execute(
          "INSERT INTO XREPORTES_ITEMS (Id_Reporte, Id_Control, Texto, X, Y, Ancho, Alto, Oculto, Aplicar) "
          "VALUES ('Reporte:Rpt', ?, ?, 0, 0, 0, 0, ?, 1)",
          {db::SqlValue::integer(item.control), db::SqlValue::text(item.text), db::SqlValue::integer(item.hidden)});
  });
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", false);
  fillPriceList("1");
  user_.press("Imprimir");
  user_.waitReturn();
  user_.runOnHost([] { db::ThreadConnection::get().execute("DELETE FROM XREPORTES_ITEMS"); });
  const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
  const std::size_t pageBreak = text.find('\f');
  ASSERT_NE(pageBreak, std::string::npos) << text;
  EXPECT_EQ(text.find("Precios y Proveedores"), std::string::npos) << "the header text is hidden: " << text;
  EXPECT_EQ(text.find("Fecha de Emisi"), std::string::npos) << text;
  for (const std::string& page : {text.substr(0, pageBreak), text.substr(pageBreak + 1)}) {
    const std::size_t prompt = page.find("Emitido el: ");
    ASSERT_NE(prompt, std::string::npos) << page;
    const std::string footer = page.substr(prompt, page.find('\n', prompt) - prompt);
    // "Emitido el: dd/mm/yyyy", then the page number with no time between.
    EXPECT_EQ(footer.find(':', std::string("Emitido el: ").size()), std::string::npos) << footer;
    EXPECT_NE(footer.find("P\xC3\xA1gina "), std::string::npos) << footer;
  }
}

TEST_F(DynamicReportTest, ThePreviewIsTranslatedAndItsCancelPrintsNothing) {
  classlib::AppTranslator().AddTranslation("Presentación Preliminar", "Vista previa");
  classlib::AppTranslator().AddTranslation("&Siguiente", "&Next");
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", true);
  fillPriceList("1");
  user_.press("Imprimir");
  const runtime::WindowSnapshot preview = user_.waitWindow("Reporte:Preview");
  // The translator is the process's: the pairs go back to the texts themselves.
  classlib::AppTranslator().AddTranslation("Presentación Preliminar", "Presentación Preliminar");
  classlib::AppTranslator().AddTranslation("&Siguiente", "&Siguiente");
  EXPECT_EQ(preview.caption, "Vista previa");
  ASSERT_NE(preview.find("?Siguiente"), nullptr);
  EXPECT_EQ(preview.find("?Siguiente")->label, "&Next");
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_FALSE(fs::exists(temp_ / "QueltoSoft" / "Reporte.txt")) << "nothing was written";
}

// The header tab is the class library's rich-text editor with its toolbar
// and status fields, without a context menu; what the user writes and
// formats there heads the printed pages as plain text.
TEST_F(DynamicReportTest, TheHeaderIsEditedWithItsToolbarAndPrinted) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", false);
  user_.tab("&3) Cabecera");
  for (const char* control : {"?RTFTOOLNEW", "?RTFTOOLBOLD", "?RTFTOOLFONTNAME", "?RTFTOOLFONTCOLOR", "?SHOWLINENO",
                              "?SHOWDIRTY"})
    EXPECT_NE(user_.current().find(control), nullptr) << control;
  user_.press("?RTFTOOLNEW");
  user_.queuePopup("Copiar");
  user_.type("?Loc:Cabecera", "");
  user_.key("MouseRight");
  EXPECT_EQ(user_.clipboard(), "") << "the editor offers no menu";
  user_.type("?Loc:Cabecera", "Encabezado Propio");
  user_.check("?RTFTOOLBOLD", true);
  EXPECT_EQ(user_.current().find("?SHOWDIRTY")->text, "*");
  fillPriceList("1");
  user_.press("Imprimir");
  user_.waitReturn();
  const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
  EXPECT_EQ(text.rfind("Encabezado Propio", 0), 0u) << text;
  EXPECT_EQ(text.find("\\rtf"), std::string::npos);
  EXPECT_EQ(text.find("Precios y Proveedores"), std::string::npos) << "the header was replaced: " << text;
}

std::array<int, 4> placeOf(const runtime::WindowSnapshot& window) {
  return {window.at.x, window.at.y, window.at.width, window.at.height};
}

// The preview opens where it last closed, kept in the settings file.
TEST_F(DynamicReportTest, ThePreviewKeepsItsPlace) {
  user_.runOnHost([] {
    const std::pair<const char*, const char*> place[] = {{"X", "40"}, {"Y", "30"}, {"Ancho", "420"}, {"Alto", "310"}};
    for (const auto& [entry, value] : place) classlib::AppIni().Update("Reporte:Preview", entry, value);
  });
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", true);
  fillPriceList("1");
  user_.press("Imprimir");
  const runtime::WindowSnapshot preview = user_.waitWindow("Reporte:Preview");
  EXPECT_EQ(placeOf(preview), (std::array{40, 30, 420, 310}));
  user_.press("Cancelar");
  user_.waitReturn();
  user_.runOnHost([] {
    EXPECT_EQ(classlib::AppIni().Fetch("Reporte:Preview", "Ancho"), "420");
    classlib::AppIni().DeleteEntry("Reporte:Preview", "X");
  });
  // Without a place of its own it opens as designed, and keeps that one.
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", true);
  fillPriceList("1");
  user_.press("Imprimir");
  EXPECT_EQ(placeOf(user_.waitWindow("Reporte:Preview")), (std::array{0, 0, 400, 300}));
  user_.press("Cancelar");
  user_.waitReturn();
  user_.runOnHost([] {
    EXPECT_EQ(classlib::AppIni().Fetch("Reporte:Preview", "X"), "0");
    EXPECT_EQ(classlib::AppIni().Fetch("Reporte:Preview", "Ancho"), "400");
  });
}

TEST_F(DynamicReportTest, PerUserValuesAndThePrinterAreSavedAndRestored) {
  classlib::CurrentPrinter::set("Sistema");
  user_.queuePrinter(std::string("Laser"));
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  EXPECT_EQ(user_.value("?LOC:Impresora"), "Sistema");
  user_.press("&Impresora");
  EXPECT_EQ(user_.value("?LOC:Impresora"), "Laser");
  user_.check("?LOC:UsarSiempreMismaImpresora", true);
  user_.check("?LOC:MostrarVistaPrevia", true);
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_EQ(classlib::CurrentPrinter::name(), "Sistema") << "the system's printer is back";

  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  EXPECT_EQ(user_.value("?LOC:Impresora"), "Laser");
  EXPECT_EQ(user_.value("?LOC:UsarSiempreMismaImpresora"), "1");
  EXPECT_EQ(user_.value("?LOC:MostrarVistaPrevia"), "1");
  EXPECT_EQ(classlib::CurrentPrinter::name(), "Laser");
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_EQ(classlib::CurrentPrinter::name(), "Sistema");
}

TEST_F(DynamicReportTest, CtrlFourCapturesTheFixedLayout) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.key("Ctrl+4");
  user_.waitWindow("Personalización del Reporte");
  EXPECT_EQ(user_.value("?Loc:Reporte"), "Reporte:Rpt");
  // The nine static controls and the four of each of the 50 columns.
  EXPECT_EQ(user_.rows("?Loc:Controles"), 9 + 4 * 50);
  user_.press("&Cerrar");
  user_.waitWindow("Reporte:Rpt");
  user_.press("Cancelar");
  user_.waitReturn();
}

}  // namespace
}  // namespace kantova::reports
