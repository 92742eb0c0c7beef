#include <algorithm>
#include <cctype>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "frame/services/DbgLog.h"
#include "frame/services/SavedValues.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/classlib/report/tests/PdfWords.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/lib/EngineFailure.h"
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

  /// A report of one band, "Comprobantes", that runs `query`, under the
  /// sales group at `order`; its columns are the caller's to add.
  void insertOneBandReport(const char* id, const char* description, int order, const std::string& query) {
    user_.runOnHost([&] {
      db::Connection& connection = db::ThreadConnection::get();
      connection.execute(
          "INSERT INTO TAB_REPORTES (Id_Reporte, Descripcion, Flag_Grupo, Tipo, Flag_Apaisado, Id_Reporte_Padre, "
          "Orden) VALUES (?, ?, 0, 'Q', 0, 'VENTAS', ?)",
          {db::SqlValue::text(id), db::SqlValue::text(description), db::SqlValue::integer(order)});
      connection.execute(
          "INSERT INTO TAB_REPORTES_BANDAS (Id_Reporte, Id_Banda, Descripcion, Consulta, Orden) "
          "VALUES (?, 1, 'Comprobantes', ?, 1)",
          {db::SqlValue::text(id), db::SqlValue::text(query)});
    });
  }
  /// Removes a report `insertOneBandReport` made, with its columns.
  void removeReport(const char* id) {
    user_.runOnHost([&] {
      db::Connection& connection = db::ThreadConnection::get();
      for (const char* table : {"TAB_REPORTES_COL", "TAB_REPORTES_BANDAS", "TAB_REPORTES"})
        connection.execute(std::string("DELETE FROM ") + table + " WHERE Id_Reporte = ?", {db::SqlValue::text(id)});
    });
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
  // The header editor's toolbar speaks the window's Spanish.
  const struct {
    const char* use;
    const char* caption;
  } tools[] = {{"?RTFTOOLBOLD", "Negrita"},
               {"?RTFTOOLITALIC", "Cursiva"},
               {"?RTFTOOLUNDERLINE", "Subrayado"},
               {"?RTFTOOLBULLETS", "Viñetas y numeración"}};
  for (const auto& tool : tools) {
    ASSERT_NE(shown.find(tool.use), nullptr) << tool.use;
    EXPECT_EQ(shown.find(tool.use)->text, tool.caption);
    EXPECT_EQ(shown.find(tool.use)->tip, tool.caption);
  }
  EXPECT_EQ(shown.find("?RTFTOOLNEW")->tip, "Nuevo");
  user_.tab("&3) Cabecera");
  EXPECT_EQ(user_.cell(2, 1, "?RTFTOOLBULLETSTYLE"), "Números arábigos");
  EXPECT_EQ(user_.cell(17, 1, "?RTFTOOLFONTCOLOR"), "Automático");
  // Its lists show the look the header starts in.
  for (const auto& [list, shows] : {std::pair{"?RTFTOOLFONTNAME", "Arial"}, std::pair{"?RTFTOOLFONTSIZE", "10"},
                                    std::pair{"?RTFTOOLFONTSCRIPT", "Occidental"},
                                    std::pair{"?RTFTOOLFONTCOLOR", "Automático"},
                                    std::pair{"?RTFTOOLBULLETSTYLE", "Viñetas"}})
    EXPECT_EQ(user_.value(list), shows) << list;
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

TEST_F(DynamicReportTest, ARequiredFilterLeftEmptyIsSelectedToldAndNothingStarts) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  for (const char* button : {"Generar Archivo", "Imprimir"}) {
    SCOPED_TRACE(button);
    user_.press(button);
    const runtime::MessageRequest told = user_.message();
    EXPECT_EQ(told.text, "Debe completar el filtro Lista de Precios para emitir el reporte.");
    user_.answer("&Aceptar");
    user_.waitWindow("Reporte:Rpt");
    EXPECT_FALSE(user_.returned());
    EXPECT_EQ(user_.current().find("?ListFiltros")->choice, 1);
  }
  EXPECT_FALSE(traces("Salio del loop principal"));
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

// The price list is a number: its filter entry refuses, where it is typed,
// what is no whole number of the field's width, so no band fails on it,
// and the value stored is the one accepted.
TEST_F(DynamicReportTest, TheNumericFilterRefusesTextAtItsEntry) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.tab("&1) Filtros");
  user_.row(1, "?ListFiltros");
  user_.press("&Cambiar");
  user_.waitWindow("Campos Adicionales");
  user_.type("?XCAMPO:1", "3");
  for (const char* typed : {"abc", "1,5", "-", "1.5", "123456"}) {
    SCOPED_TRACE(typed);
    const std::size_t beeps = user_.sounds().size();
    user_.type("?XCAMPO:1", typed);
    EXPECT_EQ(user_.sounds().size(), beeps + 1) << "refused with a beep";
    EXPECT_EQ(user_.value("?XCAMPO:1"), "3") << "the entry keeps its value";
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

// A report of one band that counts the price-list rows its one filter,
// "Desde", lets through; the filter's kind is each case's.
class FilterKindsTest : public DynamicReportTest {
 protected:
  static constexpr const char* kFiltered = "RPT_FILTROS_PRUEBA";

  void SetUp() override {
    DynamicReportTest::SetUp();
    insertOneBandReport(kFiltered, "Filtros por clase", 90, "");
    user_.runOnHost([] {
      db::Connection& connection = db::ThreadConnection::get();
      connection.execute(
          "INSERT INTO TAB_REPORTES_COL (Id_Reporte, Id_Banda, Id_Columna, Orden, Titulo, Alineacion, Pos_X, Pos_Y, "
          "Ancho, Alto, Formato, Total, Font_Nombre, Font_Tamanio, Font_Color, Font_Estilo, Flag_Visible) "
          "VALUES (?, 1, 1, 1, 'Cantidad', '', 5, 1, 60, 5, '@s30', 'N', '', 0, 0, 400, 1)",
          {db::SqlValue::text(kFiltered)});
      connection.execute(
          "INSERT INTO XCAMPOS (ENTIDAD, ID_XCAMPO, TIPO, DESCRIPCION, LARGO, OBLIGATORIO, ORDEN, TIPO_DATO) "
          "VALUES ('RPT', 90, ?, 'Desde', 10, 0, 1, 'STRING')",
          {db::SqlValue::text(kFiltered)});
    });
  }
  void TearDown() override {
    removeReport(kFiltered);
    user_.runOnHost([] {
      db::ThreadConnection::get().execute("DELETE FROM XCAMPOS WHERE ENTIDAD = 'RPT' AND ID_XCAMPO = 90");
    });
    DynamicReportTest::TearDown();
  }

  /// The filter's kind and the band's condition on it.
  void define(const std::string& kind, const std::string& condition) {
    user_.runOnHost([&] {
      db::Connection& connection = db::ThreadConnection::get();
      connection.execute("UPDATE XCAMPOS SET TIPO_DATO = ? WHERE ENTIDAD = 'RPT' AND ID_XCAMPO = 90",
                         {db::SqlValue::text(kind)});
      connection.execute(
          "UPDATE TAB_REPORTES_BANDAS SET Consulta = ? WHERE Id_Reporte = ?",
          {db::SqlValue::text("SELECT 'Filas: ' || COUNT(*) FROM PROD_LISTAS_PRECIOS_ITEMS WHERE " + condition),
           db::SqlValue::text(kFiltered)});
      connection.execute("DELETE FROM XCAMPOS_VALORES WHERE ENTIDAD = 'RPT'");
    });
  }
  /// The price-list rows a condition written with literals lets through.
  std::string counted(const std::string& condition) {
    std::string count;
    user_.runOnHost([&] {
      count = db::ThreadConnection::get()
                  .queryValue("SELECT COUNT(*) FROM PROD_LISTAS_PRECIOS_ITEMS WHERE " + condition)
                  .value_or("?");
    });
    return count;
  }
  /// Whether the band printed that count.
  static bool printsCount(const std::string& text, const std::string& rows) {
    const std::string printed = "Filas: " + rows;
    const std::size_t at = text.find(printed);
    return at != std::string::npos &&
           (at + printed.size() == text.size() || !std::isdigit(static_cast<unsigned char>(text[at + printed.size()])));
  }
  /// What the filter store keeps for the field; "<ninguno>" when nothing.
  std::string stored() {
    std::string value;
    user_.runOnHost([&] {
      value = db::ThreadConnection::get()
                  .queryValue("SELECT VALOR FROM XCAMPOS_VALORES WHERE ENTIDAD = 'RPT' AND ID_XCAMPO = 90")
                  .value_or("<ninguno>");
    });
    return value;
  }
};

// Each kind's entry takes what its kind holds, shows it through its
// picture, refuses the rest where it is typed (a beep; the entry keeps its
// value) and the band counts the rows the value, bound as its kind, lets
// through; what the store keeps is read back.
TEST_F(FilterKindsTest, EachKindIsTypedShownStoredAndBoundAsItself) {
  struct Case {
    const char* kind;
    const char* typed;
    bool refused;
    const char* shown;       // in the filter list and the filter band
    const char* kept;        // the store's value
    const char* literally;   // the band's condition written with literals
  };
  const std::map<std::string, std::string> conditions = {{"DATE", "Fecha_Desde_D >= @@Desde@@"},
                                                         {"INTEGER", "Id_Lista_Precio = @@Desde@@"},
                                                         {"DECIMAL", "Precio >= @@Desde@@"},
                                                         {"STRING", "Id_Producto = @@Desde@@"}};
  const Case cases[] = {
      {"DATE", "01/03/2026", false, "01/03/2026", "20260301", "Fecha_Desde_D >= DATE '2026-03-01'"},
      {"DATE", "31/12/2025", false, "31/12/2025", "20251231", "Fecha_Desde_D >= DATE '2025-12-31'"},
      {"DATE", "31/02/2024", true, "", "<ninguno>", "1 = 0"},
      {"DATE", "mañana", true, "", "<ninguno>", "1 = 0"},
      {"DATE", "", false, "", "<ninguno>", "1 = 0"},
      {"INTEGER", "2", false, "2", "2", "Id_Lista_Precio = 2"},
      {"INTEGER", "1.5", true, "", "<ninguno>", "Id_Lista_Precio = 0"},
      {"INTEGER", "abc", true, "", "<ninguno>", "Id_Lista_Precio = 0"},
      {"INTEGER", "0", false, "0", "0", "Id_Lista_Precio = 0"},
      {"INTEGER", "", false, "", "<ninguno>", "Id_Lista_Precio = 0"},
      // Decimals as an Argentine person writes them: a decimal comma,
      // periods grouping thousands ("1.500" is one thousand five hundred); a
      // lone period that groups nothing is a decimal point; 0 is a value.
      {"DECIMAL", "6500.5", false, "6.500,5000", "6500.5", "Precio >= 6500.5"},
      {"DECIMAL", "1500,50", false, "1.500,5000", "1500.5", "Precio >= 1500.5"},
      {"DECIMAL", "1.500,50", false, "1.500,5000", "1500.5", "Precio >= 1500.5"},
      {"DECIMAL", "1.500", false, "1.500,0000", "1500", "Precio >= 1500"},
      {"DECIMAL", "1,5", false, "1,5000", "1.5", "Precio >= 1.5"},
      {"DECIMAL", "0", false, "0,0000", "0", "Precio >= 0"},
      {"DECIMAL", "1,500.25", true, "", "<ninguno>", "Precio >= 0"},
      {"DECIMAL", "1.500.5", true, "", "<ninguno>", "Precio >= 0"},
      {"DECIMAL", "12abc", true, "", "<ninguno>", "Precio >= 0"},
      {"DECIMAL", "", false, "", "<ninguno>", "Precio >= 0"},
      {"STRING", "PILETA", false, "PILETA", "PILETA", "Id_Producto = 'PILETA'"},
      {"STRING", "X' OR 1=1", false, "X' OR 1=1", "X' OR 1=1", "1 = 0"},
      {"STRING", "DEMASIADO LARGO", true, "", "<ninguno>", "Id_Producto = ''"},
      {"STRING", "", false, "", "<ninguno>", "Id_Producto = ''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " \"" + c.typed + "\"");
    define(c.kind, conditions.at(c.kind));
    user_.queuePopup(std::string("Texto"));
    user_.call([] { Reporte_Rpt(kFiltered); });
    user_.waitWindow("Reporte:Rpt");
    user_.check("?LOC:MostrarVistaPrevia", false);
    user_.tab("&1) Filtros");
    user_.row(1, "?ListFiltros");
    user_.press("&Cambiar");
    user_.waitWindow("Campos Adicionales");
    const std::size_t beeps = user_.sounds().size();
    user_.type("?XCAMPO:1", c.typed);
    EXPECT_EQ(user_.sounds().size() > beeps, c.refused) << "a refusal beeps";
    EXPECT_EQ(user_.value("?XCAMPO:1"), c.shown) << "the entry shows what it keeps";
    user_.press("&Aceptar");
    user_.waitWindow("Reporte:Rpt");
    EXPECT_EQ(user_.cell(1, 2, "?ListFiltros"), c.shown);
    const std::size_t told = user_.messages().size();
    user_.press("Imprimir");
    const runtime::MessageRequest saved = user_.message();
    EXPECT_EQ(saved.text.rfind("El reporte se guardó en un archivo.||", 0), 0u) << saved.text;
    user_.answer("&Aceptar");
    user_.waitReturn();
    EXPECT_EQ(user_.messages().size(), told + 1) << "no band was refused";
    const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
    const std::string rows = counted(c.literally);
    EXPECT_TRUE(printsCount(text, rows)) << "expected " << rows << " rows:\n" << text;
    const std::string filter = std::string("Filtro: Desde") + (*c.shown ? " " : "") + c.shown;
    EXPECT_NE(text.find(filter), std::string::npos) << text;
    EXPECT_EQ(stored(), c.kept);
  }
  // The valid cases count rows the others do not: the filters filter.
  EXPECT_EQ(counted("Fecha_Desde_D >= DATE '2026-03-01'"), "1");
  EXPECT_EQ(counted("Id_Producto = 'PILETA'"), "1");
}

// A required decimal filter of 0 has its value: the report runs with it,
// and the next opening shows it again; one left empty is told.
TEST_F(FilterKindsTest, ARequiredZeroIsAValue) {
  define("DECIMAL", "Precio >= @@Desde@@");
  user_.runOnHost([] {
    db::ThreadConnection::get().execute("UPDATE XCAMPOS SET OBLIGATORIO = 1 WHERE ENTIDAD = 'RPT' AND ID_XCAMPO = 90");
  });
  user_.queuePopup(std::string("Texto"));
  user_.call([] { Reporte_Rpt(kFiltered); });
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", false);
  user_.press("Imprimir");
  EXPECT_EQ(user_.message().text, "Debe completar el filtro Desde para emitir el reporte.");
  user_.answer("&Aceptar");
  user_.waitWindow("Reporte:Rpt");
  user_.tab("&1) Filtros");
  user_.row(1, "?ListFiltros");
  user_.press("&Cambiar");
  user_.waitWindow("Campos Adicionales");
  user_.type("?XCAMPO:1", "0");
  user_.press("&Aceptar");
  user_.waitWindow("Reporte:Rpt");
  EXPECT_EQ(user_.cell(1, 2, "?ListFiltros"), "0,0000");
  user_.press("Imprimir");
  EXPECT_EQ(user_.message().text.rfind("El reporte se guardó en un archivo.||", 0), 0u);
  user_.answer("&Aceptar");
  user_.waitReturn();
  EXPECT_TRUE(printsCount(readFile(temp_ / "QueltoSoft" / "Reporte.txt"), counted("Precio >= 0")));
  EXPECT_EQ(stored(), "0");
}

// A date kept before the entry took only dates reaches the band as it was
// stored: one in a form of dates is read as a date (and shown as one); one
// that is no date is
// refused by the database, told in the system's words, and the file is not
// told as a whole report.
TEST_F(FilterKindsTest, AStoredDateIsReadAndOneThatIsNoneIsToldIncomplete) {
  define("DATE", "Fecha_Desde_D >= @@Desde@@");
  const data::EngineTrace before = data::setEngineTrace(capture);
  for (const char* kept : {"2026-03-01", "1/3/2026", "mañana"}) {
    SCOPED_TRACE(kept);
    user_.runOnHost([&] {
      db::ThreadConnection::get().execute("DELETE FROM XCAMPOS_VALORES WHERE ENTIDAD = 'RPT'");
      db::ThreadConnection::get().execute(
          "INSERT INTO XCAMPOS_VALORES (ENTIDAD, ID_ENTIDAD, ID_XCAMPO, VALOR) VALUES ('RPT', 0, 90, ?)",
          {db::SqlValue::text(kept)});
    });
    const bool date = std::string(kept) != "mañana";
    user_.queuePopup(std::string("Texto"));
    user_.call([] { Reporte_Rpt(kFiltered); });
    user_.waitWindow("Reporte:Rpt");
    user_.check("?LOC:MostrarVistaPrevia", false);
    EXPECT_EQ(user_.cell(1, 2, "?ListFiltros"), date ? "01/03/2026" : "mañana");
    user_.press("Imprimir");
    if (!date) {
      const runtime::MessageRequest refused = user_.message();
      EXPECT_EQ(refused.text, "Error en la consulta de la banda Comprobantes|Un valor no es un número o una fecha "
                              "válidos.");
      user_.answer("&Aceptar");
    }
    const runtime::MessageRequest saved = user_.message();
    EXPECT_EQ(saved.text.rfind(date ? "El reporte se guardó en un archivo.||"
                                    : "El reporte se guardó en un archivo, incompleto: le faltan las filas de "
                                      "las bandas cuya consulta falló.||",
                               0),
              0u)
        << saved.text;
    user_.answer("&Aceptar");
    user_.waitReturn();
    const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
    EXPECT_EQ(printsCount(text, "1"), date) << text;
    bool engineTraced = false;
    for (const std::string& line : trace())
      engineTraced = engineTraced || line.rfind("Falla de la base de datos: Error en la consulta de la banda", 0) == 0;
    EXPECT_EQ(engineTraced, !date) << "the engine's text goes to the trace";
  }
  data::setEngineTrace(before);
}

TEST_F(DynamicReportTest, ThePrintedRunPutsBand2OnANewPageAndNumbersThePages) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", false);
  fillPriceList("1");
  user_.press("Imprimir");
  user_.answer("&Aceptar");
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
  user_.answer("&Aceptar");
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
  user_.answer("&Aceptar");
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
  user_.answer("&Aceptar");
  user_.waitReturn();
  const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
  EXPECT_EQ(text.rfind("Encabezado Propio", 0), 0u) << text;
  EXPECT_EQ(text.find("\\rtf"), std::string::npos);
  EXPECT_EQ(text.find("Precios y Proveedores"), std::string::npos) << "the header was replaced: " << text;
}

// A run whose page files cannot be written (the exports' folder became a
// file meanwhile) says so in the system's words and never that the report
// was saved.
TEST_F(DynamicReportTest, PagesThatCannotBeWrittenAreToldAndNothingIsAnnounced) {
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", false);
  fillPriceList("1");
  fs::remove_all(temp_ / "QueltoSoft");
  std::ofstream(temp_ / "QueltoSoft") << "no es una carpeta";
  user_.press("Imprimir");
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.title, "Error");
  user_.answer("&Aceptar");
  user_.waitReturn();
  std::string all;
  for (const runtime::MessageRequest& message : user_.messages()) all += message.text + "\n";
  EXPECT_NE(all.find("No se pudo crear la carpeta de las p\xC3\xA1ginas del reporte"), std::string::npos) << all;
  EXPECT_EQ(all.find("El reporte se guard"), std::string::npos) << all;
}

// The preview shows the page its label names, of this run: "&Siguiente"
// shows the second page's picture and "&Anterior" the first's again; a run
// with another header shows pictures of its own pages, never the last run's.
TEST_F(DynamicReportTest, ThePreviewShowsEachPageOfThisRun) {
  struct Run {
    std::string first;
    std::string second;
  };
  auto picture = [this] {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* sheet = shown.find("?Hoja");
    return sheet ? sheet->contents : std::string();
  };
  auto preview = [&](const char* header) {
    Run run;
    open("Texto");
    user_.waitWindow("Reporte:Rpt");
    user_.check("?LOC:MostrarVistaPrevia", true);
    user_.tab("&3) Cabecera");
    user_.press("?RTFTOOLNEW");
    user_.type("?Loc:Cabecera", header);
    fillPriceList("1");
    user_.press("Imprimir");
    user_.waitWindow("Reporte:Preview");
    EXPECT_EQ(user_.value("?Pagina"), "P\xC3\xA1gina 1 de 2");
    run.first = picture();
    user_.press("&Siguiente");
    EXPECT_EQ(user_.value("?Pagina"), "P\xC3\xA1gina 2 de 2");
    run.second = picture();
    user_.press("&Anterior");
    EXPECT_EQ(user_.value("?Pagina"), "P\xC3\xA1gina 1 de 2");
    EXPECT_EQ(picture(), run.first) << "the first page again";
    user_.press("&Imprimir");
    user_.answer("&Aceptar");
    user_.waitReturn();
    for (const std::string* png : {&run.first, &run.second})
      EXPECT_EQ(png->rfind("\x89PNG", 0), 0u) << "each page drawn as a picture";
    EXPECT_NE(run.second, run.first) << "the second page is not the first";
    return run;
  };
  const Run before = preview("Primera corrida");
  const Run after = preview("Segunda corrida, otra cabecera");
  EXPECT_NE(after.first, before.first) << "the new run's first page";
  EXPECT_NE(after.second, before.second) << "the new run's second page";
  EXPECT_EQ(readFile(temp_ / "QueltoSoft" / "Reporte.txt").rfind("Segunda corrida, otra cabecera", 0), 0u);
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
  // The report prints on landscape paper: the page's picture is as wide as
  // it is, the window as large as it needs.
  EXPECT_EQ(placeOf(user_.waitWindow("Reporte:Preview")), (std::array{0, 0, 400, 248}));
  user_.press("Cancelar");
  user_.waitReturn();
  user_.runOnHost([] {
    EXPECT_EQ(classlib::AppIni().Fetch("Reporte:Preview", "X"), "0");
    EXPECT_EQ(classlib::AppIni().Fetch("Reporte:Preview", "Ancho"), "400");
    EXPECT_EQ(classlib::AppIni().Fetch("Reporte:Preview", "Alto"), "248");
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

// What a PDF shows, read back with poppler's tools: each word with its box
// (points from the page's top left corner), and the first page's pixels.
using classlib::testing::PdfPageSize;
using classlib::testing::PdfWord;

constexpr double kPointsPerMm = 72.0 / 25.4;

// Runs a tool from an argument vector and waits for it; its exit status.
int runTool(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The words of every page ("pdftotext -bbox") and the pages' sizes.
std::vector<PdfWord> printedWords(const fs::path& pdf, std::vector<PdfPageSize>* sizes = nullptr) {
  std::vector<PdfWord> words = classlib::testing::pdfWords(pdf, sizes);
  EXPECT_FALSE(words.empty()) << "no words read from " << pdf << ": poppler-utils (tools/deps.sh)";
  return words;
}

std::vector<PdfWord> wordsOn(const std::vector<PdfWord>& words, int page, const std::string& text) {
  std::vector<PdfWord> found;
  for (const PdfWord& w : words)
    if (w.page == page && w.text == text) found.push_back(w);
  return found;
}

// The first page drawn at 72 pixels an inch (a pixel a point), as RGB.
struct PagePixels {
  int width = 0;
  int height = 0;
  std::string rgb;
  std::array<int, 3> at(double xPt, double yPt) const {
    const int x = static_cast<int>(xPt);
    const int y = static_cast<int>(yPt);
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          3;
    return {static_cast<unsigned char>(rgb[i]), static_cast<unsigned char>(rgb[i + 1]),
            static_cast<unsigned char>(rgb[i + 2])};
  }
};

PagePixels firstPagePixels(const fs::path& pdf) {
  const fs::path prefix = pdf.parent_path() / (pdf.stem().string() + "_pagina");
  EXPECT_EQ(runTool({"pdftoppm", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf.string(),
                     prefix.string()}),
            0);
  const std::string ppm = readFile(prefix.string() + ".ppm");
  PagePixels pixels;
  std::size_t at = 0;
  auto token = [&] {
    while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
    const std::size_t start = at;
    while (at < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
    return ppm.substr(start, at - start);
  };
  if (token() != "P6") return pixels;
  pixels.width = std::stoi(token());
  pixels.height = std::stoi(token());
  token();
  pixels.rgb = ppm.substr(at + 1);
  return pixels;
}

class DrawnReportTest : public DynamicReportTest {
 protected:
  fs::path pdf() const { return temp_ / "QueltoSoft" / "Reporte.pdf"; }
  /// Prints the report to the PDF output with price list 1, without the
  /// preview; the person is told where the file went.
  void printPdf(const char* paper = nullptr) {
    open("PDF");
    user_.waitWindow("Reporte:Rpt");
    user_.check("?LOC:MostrarVistaPrevia", false);
    if (paper) {
      user_.tab("&4) Configuración");
      user_.press(paper);
    }
    fillPriceList("1");
    user_.press("Imprimir");
    const runtime::MessageRequest told = user_.message();
    EXPECT_NE(told.text.find("Archivo Generado: Reporte.pdf"), std::string::npos) << told.text;
    EXPECT_NE(told.text.find("Carpeta Destino: " + (temp_ / "QueltoSoft").string() + "/"),
              std::string::npos)
        << told.text;
    user_.answer("&Aceptar");
    user_.waitReturn();
    ASSERT_TRUE(fs::exists(pdf()));
  }
  /// Changes a column of the demo report for one test; TearDown puts it back.
  void changeColumn(int band, int column, const std::string& assignments) {
    user_.runOnHost([&] {
      db::ThreadConnection::get().execute(
          "UPDATE TAB_REPORTES_COL SET " + assignments +
              " WHERE Id_Reporte = ? AND Id_Banda = ? AND Id_Columna = ?",
          {db::SqlValue::text(kReport), db::SqlValue::integer(band),
           db::SqlValue::integer(column)});
    });
  }
  void TearDown() override {
    user_.runOnHost([] {
      db::Connection& connection = db::ThreadConnection::get();
      connection.execute("DELETE FROM XREPORTES WHERE Id_Reporte = 'Reporte:Rpt'");
      connection.execute(
          "UPDATE TAB_REPORTES_COL SET Font_Nombre = '', Font_Tamanio = 0, Font_Color = 0, "
          "Font_Estilo = 400 "
          "WHERE Id_Reporte = ? AND Id_Banda = 1 AND Id_Columna = 2",
          {db::SqlValue::text(kReport)});
      connection.execute(
          "UPDATE TAB_REPORTES_COL SET Ancho = 90 WHERE Id_Reporte = ? AND Id_Banda = 2 AND "
          "Id_Columna = 2",
          {db::SqlValue::text(kReport)});
    });
    DynamicReportTest::TearDown();
  }
};

// The printed page puts each value at its column's place: the right-aligned
// prices and their total end at one x, the column's right edge; the
// centred list number sits in its column's middle; every provider type
// starts at its column's left edge whatever came before it; the pages are
// numbered.
TEST_F(DrawnReportTest, EachValueIsDrawnAtItsColumnsPlaceAndAlignment) {
  printPdf();
  const std::vector<PdfWord> words = printedWords(pdf());
  const double left = 6 * kPointsPerMm;
  // "Precio": Pos_X 95, Ancho 35, right-aligned.
  const double priceEnd = left + (95 + 35) * kPointsPerMm;
  for (const char* figure : {"Precio", "15,000.00", "8,000.00", "6,500.50", "29,500.50"}) {
    const std::vector<PdfWord> found = wordsOn(words, 1, figure);
    ASSERT_EQ(found.size(), 1u) << figure;
    EXPECT_NEAR(found[0].xMax, priceEnd, 0.5) << figure;
  }
  // "Lista": Pos_X 5, Ancho 15, centred.
  const double listMiddle = left + (5 + 7.5) * kPointsPerMm;
  const std::vector<PdfWord> lists = wordsOn(words, 1, "1");
  ASSERT_GE(lists.size(), 4u);
  for (const PdfWord& list : lists)
    // The list's own column, not the filter's "Lista de Precios 1" nor the
    // page number.
    if (list.xMax < left + 20 * kPointsPerMm && list.yMin < 200 * kPointsPerMm) {
      EXPECT_NEAR((list.xMin + list.xMax) / 2, listMiddle, 0.5);
    }
  // Band 2's "Tipo": Pos_X 125; each row's first word of it starts there.
  const double typeStart = left + 125 * kPointsPerMm;
  std::map<long, double> firstOfType;
  for (const PdfWord& w : words)
    if (w.page == 2 && w.xMin > typeStart - 2 && w.xMin < typeStart + 50 * kPointsPerMm &&
        w.yMin < 190 * kPointsPerMm) {
      const long row = std::lround(w.yMin);
      firstOfType[row] = firstOfType.count(row) ? std::min(firstOfType[row], w.xMin) : w.xMin;
    }
  ASSERT_GE(firstOfType.size(), 3u) << "the heading and the providers' types";
  for (const auto& [row, x] : firstOfType) EXPECT_NEAR(x, typeStart, 0.5) << "row at " << row;
  for (const auto& [page, of] : {std::pair{1, "1"}, std::pair{2, "2"}}) {
    const std::vector<PdfWord> label = wordsOn(words, page, "P\xC3\xA1gina");
    ASSERT_EQ(label.size(), 1u) << page;
    EXPECT_GT(label[0].yMin, 200 * kPointsPerMm) << "in the page footer";
    EXPECT_FALSE(wordsOn(words, page, of).empty());
  }
}

// A column's own font, size, colour and style reach the page; the grey
// band behind the headings, the grey box behind the totals and the footer's
// line are drawn; a value longer than its column is cut at its width.
TEST_F(DrawnReportTest, AColumnsFontTheLayoutsBoxesAndACutValue) {
  // "Producto" in 14-point bold red Courier; "Razón Social" 20 wide.
  changeColumn(
      1, 2, "Font_Nombre = 'Courier New', Font_Tamanio = 14, Font_Color = 255, Font_Estilo = 700");
  changeColumn(2, 2, "Ancho = 20");
  printPdf();
  const std::string bytes = readFile(pdf());
  EXPECT_NE(bytes.find("LiberationMono-Bold"), std::string::npos)
      << "Courier New, bold, by fontconfig";
  const std::vector<PdfWord> words = printedWords(pdf());
  const std::vector<PdfWord> product = wordsOn(words, 1, "CUOTA_SOCIAL");
  const std::vector<PdfWord> figure = wordsOn(words, 1, "15,000.00");
  ASSERT_EQ(product.size(), 1u);
  ASSERT_EQ(figure.size(), 1u);
  const double productHeight = product[0].yMax - product[0].yMin;
  const double figureHeight = figure[0].yMax - figure[0].yMin;
  EXPECT_NEAR(productHeight / figureHeight, 14.0 / 9.0, 0.25) << "14 points beside the prices' 9";

  const PagePixels pixels = firstPagePixels(pdf());
  ASSERT_GT(pixels.width, 0);
  auto anyPixel = [&](const PdfWord& w, auto test) {
    for (double y = w.yMin; y < w.yMax; ++y)
      for (double x = w.xMin; x < w.xMax; ++x)
        if (test(pixels.at(x, y))) return true;
    return false;
  };
  auto red = [](const std::array<int, 3>& p) { return p[0] > 180 && p[1] < 90 && p[2] < 90; };
  EXPECT_TRUE(anyPixel(product[0], red)) << "the product is red";
  EXPECT_FALSE(anyPixel(figure[0], red)) << "the price keeps the layout's black";
  auto grey = [](const std::array<int, 3>& p) {
    return p[0] == p[1] && p[1] == p[2] && p[0] > 200 && p[0] < 245;
  };
  // The heading band at 9, 40 mm (189 x 6) and the totals' box, right of
  // their texts.
  EXPECT_TRUE(grey(pixels.at(190 * kPointsPerMm, 43 * kPointsPerMm)))
      << "the band behind the headings";
  const std::vector<PdfWord> total = wordsOn(words, 1, "29,500.50");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_TRUE(grey(pixels.at(190 * kPointsPerMm, (total[0].yMin + total[0].yMax) / 2)))
      << "the totals' box";
  // The page footer's line, at 200 mm on the landscape page.
  bool line = false;
  for (int dy = -2; dy <= 2; ++dy) {
    const std::array<int, 3> p = pixels.at(100 * kPointsPerMm, 200 * kPointsPerMm + dy);
    line = line || (p[0] < 128 && p[1] < 128 && p[2] < 128);
  }
  EXPECT_TRUE(line) << "the footer's line";

  // Band 2: the company names end inside their 20 millimetres; the types
  // after them keep their place.
  const double nameStart = (6 + 30) * kPointsPerMm;
  const double nameEnd = (6 + 30 + 20) * kPointsPerMm;
  int names = 0;
  for (const PdfWord& w : words) {
    // The rows, under the page header (to 46 mm), the filter line and the
    // band's title (5 mm each).
    if (w.page != 2 || w.xMin < nameStart - 1 || w.xMin >= nameEnd || w.yMin < 56 * kPointsPerMm ||
        w.yMin > 190 * kPointsPerMm)
      continue;
    ++names;
    EXPECT_LE(w.xMax, nameEnd + 0.5) << w.text << " at " << w.xMin << ", " << w.yMin;
  }
  EXPECT_GT(names, 2);
}

// The paper, orientation and margins saved for the report reach its pages:
// legal paper, the report's own landscape, the report 15 and 12
// millimetres in from the edges; a paper the window chooses wins.
// A landscape report spans its page: the band behind the headings, the
// totals' box and the footer's line reach the page's right margin, and the
// page number stands at its right, not two thirds of the way across.
TEST_F(DrawnReportTest, ALandscapePageIsDrawnAcrossItsWidth) {
  printPdf();
  std::vector<PdfPageSize> sizes;
  const std::vector<PdfWord> words = printedWords(pdf(), &sizes);
  ASSERT_FALSE(sizes.empty());
  EXPECT_NEAR(sizes[0].width, 297 * kPointsPerMm, 1) << "A4 turned";
  const PagePixels pixels = firstPagePixels(pdf());
  ASSERT_GT(pixels.width, 0);
  auto grey = [](const std::array<int, 3>& p) {
    return p[0] == p[1] && p[1] == p[2] && p[0] > 200 && p[0] < 245;
  };
  // 6 mm of margin and 285 of bands: the boxes end 3 mm before its edge.
  const double nearRight = (6 + 285 - 6) * kPointsPerMm;
  EXPECT_TRUE(grey(pixels.at(nearRight, 43 * kPointsPerMm))) << "the band behind the headings";
  const std::vector<PdfWord> total = wordsOn(words, 1, "29,500.50");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_TRUE(grey(pixels.at(nearRight, (total[0].yMin + total[0].yMax) / 2))) << "the totals' box";
  bool line = false;
  for (int dy = -2; dy <= 2; ++dy) {
    const std::array<int, 3> p = pixels.at((6 + 285 - 1) * kPointsPerMm, 200 * kPointsPerMm + dy);
    line = line || (p[0] < 128 && p[1] < 128 && p[2] < 128);
  }
  EXPECT_TRUE(line) << "the footer's line reaches the right margin";
  const std::vector<PdfWord> page = wordsOn(words, 1, "P\xC3\xA1gina");
  ASSERT_EQ(page.size(), 1u);
  EXPECT_GT(page[0].xMin, 240 * kPointsPerMm) << "the page number at the right";
}

TEST_F(DrawnReportTest, TheSavedPaperAndMarginsReachThePage) {
  user_.runOnHost([] {
    db::ThreadConnection::get().execute(
        "INSERT INTO XREPORTES (Id_Reporte, Titulo, X, Y, Ancho, Alto, Papel, Papel_Ancho, "
        "Papel_Alto, Unidades, "
        "Apaisado, Aplicar) VALUES ('Reporte:Rpt', 'Reporte Dinámico', 15, 12, 198, 284, 5, 0, 0, "
        "'M', 0, 1)");
  });
  const struct {
    const char* paper;
    double width;
    double height;
  } cases[] = {{nullptr, 1008, 612}, {"Carta", 792, 612}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paper ? c.paper : "saved");
    printPdf(c.paper);
    std::vector<PdfPageSize> sizes;
    const std::vector<PdfWord> words = printedWords(pdf(), &sizes);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_NEAR(sizes[0].width, c.width, 1);
    EXPECT_NEAR(sizes[0].height, c.height, 1);
    const std::vector<PdfWord> total = wordsOn(words, 1, "29,500.50");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_NEAR(total[0].xMax, (15 + 95 + 35) * kPointsPerMm, 0.5) << "the left margin";
    // The footer: 200 mm on landscape paper, 5 lower with the top margin.
    const std::vector<PdfWord> date = wordsOn(words, 1, "Fecha");
    ASSERT_EQ(date.size(), 1u);
    EXPECT_GT(date[0].yMin, 205 * kPointsPerMm);
    EXPECT_LT(date[0].yMax, 212 * kPointsPerMm);
  }
}

// A report with nothing to print still has its page, with its header and
// "Página 1 de 1", in the preview and on paper.
TEST_F(DrawnReportTest, AReportWithNothingToPrintHasItsOnePage) {
  user_.runOnHost([] {
    db::ThreadConnection::get().execute(
        "UPDATE TAB_REPORTES_BANDAS SET Consulta = 'SELECT ID_PROVEEDOR FROM PROVEEDORES WHERE 1 = "
        "0' "
        "WHERE Id_Reporte = ? AND Id_Banda = 2",
        {db::SqlValue::text(kReport)});
  });
  open("Texto");
  user_.waitWindow("Reporte:Rpt");
  user_.check("?LOC:MostrarVistaPrevia", true);
  user_.tab("&4) Configuración");
  user_.check("?LOC:Imprimir_Filtro", false);
  fillPriceList("99");
  user_.press("Imprimir");
  const runtime::WindowSnapshot preview = user_.waitWindow("Reporte:Preview");
  EXPECT_EQ(user_.value("?Pagina"), "P\xC3\xA1gina 1 de 1");
  const runtime::ControlSnapshot* sheet = preview.find("?Hoja");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->contents.rfind("\x89PNG", 0), 0u) << "the page drawn as a picture";
  user_.press("&Imprimir");
  user_.answer("&Aceptar");
  user_.waitReturn();
  user_.runOnHost([] {
    db::ThreadConnection::get().execute(
        "UPDATE TAB_REPORTES_BANDAS SET Consulta = ? WHERE Id_Reporte = ? AND Id_Banda = 2",
        {db::SqlValue::text(
             "SELECT P.ID_PROVEEDOR, P.RAZON_SOCIAL, T.DESCRIPCION FROM PROVEEDORES P "
             "JOIN PROVEEDORES_TIPOS T ON T.ID_TIPO_PRO = P.ID_TIPO_PRO ORDER BY P.RAZON_SOCIAL"),
         db::SqlValue::text(kReport)});
  });
  const std::string text = readFile(temp_ / "QueltoSoft" / "Reporte.txt");
  EXPECT_EQ(text.find('\f'), std::string::npos) << "one page";
  EXPECT_EQ(text.rfind("Precios y Proveedores", 0), 0u) << text;
  EXPECT_NE(text.find("P\xC3\xA1gina 1 de 1"), std::string::npos) << text;
}

// A report of one band whose columns are a DATE, a TIME, a TIMESTAMP, a
// NUMERIC and a DOUBLE PRECISION, each under a picture: every output shows
// the values the row holds through their pictures, and the CSV file the row
// as the database writes it.
class PictureKindsTest : public DynamicReportTest {
 protected:
  static constexpr const char* kPictured = "RPT_MASCARAS_PRUEBA";

  void SetUp() override {
    DynamicReportTest::SetUp();
    insertOneBandReport(kPictured, "Mascaras por clase", 91,
                        "SELECT CAST('2026-05-12' AS DATE), CAST('14:30:05' AS TIME), "
                        "CAST('2025-12-31 09:05:00' AS TIMESTAMP), CAST('2025-12-31 09:05:00' AS TIMESTAMP), "
                        "CAST(1234.5 AS NUMERIC(18,4)), CAST(0.000015 AS DOUBLE PRECISION) FROM RDB$DATABASE "
                        "UNION ALL SELECT CAST('2025-11-03' AS DATE), CAST('08:00:00' AS TIME), "
                        "CAST('2025-12-31 09:05:00' AS TIMESTAMP), CAST('2025-12-31 09:05:00' AS TIMESTAMP), "
                        "CAST(-20 AS NUMERIC(18,4)), CAST(0.000015 AS DOUBLE PRECISION) FROM RDB$DATABASE");
    user_.runOnHost([] {
      db::Connection& connection = db::ThreadConnection::get();
      // Title, picture, place and total of each column.
      const struct {
        const char* title;
        const char* picture;
        int x;
        int width;
        const char* total;
      } columns[] = {{"Fecha", "@d6", 0, 24, "I"},        {"Hora", "@t1", 24, 14, "N"},
                     {"Dia", "@d5", 38, 20, "N"},         {"Instante", "@t4", 58, 22, "N"},
                     {"Importe", "@n-14`2", 80, 40, "S"}, {"Tasa", "@n-12.6", 120, 30, "N"}};
      int n = 0;
      for (const auto& c : columns) {
        ++n;
        connection.execute(
            "INSERT INTO TAB_REPORTES_COL (Id_Reporte, Id_Banda, Id_Columna, Orden, Titulo, Alineacion, Pos_X, "
            "Pos_Y, Ancho, Alto, Formato, Total, Font_Nombre, Font_Tamanio, Font_Color, Font_Estilo, Flag_Visible) "
            "VALUES (?, 1, ?, ?, ?, '', ?, 1, ?, 5, ?, ?, '', 0, 0, 400, 1)",
            {db::SqlValue::text(kPictured), db::SqlValue::integer(n), db::SqlValue::integer(n),
             db::SqlValue::text(c.title), db::SqlValue::integer(c.x), db::SqlValue::integer(c.width),
             db::SqlValue::text(c.picture),
             db::SqlValue::text(c.total)});
      }
    });
  }
  void TearDown() override {
    removeReport(kPictured);
    DynamicReportTest::TearDown();
  }

  /// Prints the report to one target, without the preview.
  void printTo(const char* target) {
    user_.queuePopup(std::string(target));
    user_.call([] { Reporte_Rpt(kPictured); });
    user_.waitWindow("Reporte:Rpt");
    user_.check("?LOC:MostrarVistaPrevia", false);
    user_.press("Imprimir");
    user_.answer("&Aceptar");
    user_.waitReturn();
  }
};

TEST_F(PictureKindsTest, EachOutputShowsTheRowsValuesThroughTheirPictures) {
  // What each picture shows of the first row, then of the second, and the
  // band's totals: the earliest date and the amounts' sum.
  const std::vector<std::string> shown = {"12/05/2026", "14:30", "31/12/25", "9:05:00", "1.234,50", "0.000015",
                                          "3/11/2025", "8:00",   "-20,00",   "1.214,50"};
  struct Output {
    const char* target;
    const char* file;
  };
  for (const Output& output : {Output{"Texto", "Reporte.txt"}, Output{"HTML", "Reporte.html"},
                               Output{"XML", "Reporte.xml"}, Output{"PDF", "Reporte.pdf"}}) {
    SCOPED_TRACE(output.target);
    printTo(output.target);
    const fs::path file = temp_ / "QueltoSoft" / output.file;
    std::string printed;
    if (std::string(output.target) == "PDF") {
      for (const PdfWord& word : printedWords(file)) printed += word.text + " ";
    } else {
      printed = readFile(file);
    }
    for (const std::string& value : shown) EXPECT_NE(printed.find(value), std::string::npos) << value << "\n" << printed;
    // The first date is the band's smallest: its total.
    EXPECT_NE(printed.find("3/11/2025"), printed.rfind("3/11/2025")) << "shown and totalled";
    for (const char* wrong : {"1806", "1805", "2,026", "1.500000"})
      EXPECT_EQ(printed.find(wrong), std::string::npos) << wrong << "\n" << printed;
  }
  // The CSV file keeps the row as the database writes it.
  user_.queuePopup(std::string("Texto"));
  user_.call([] { Reporte_Rpt(kPictured); });
  user_.waitWindow("Reporte:Rpt");
  user_.press("Generar Archivo");
  user_.answer("Ca&ncelar");
  user_.waitReturn();
  const std::string exported = readFile(csv());
  for (const char* line : {"Fecha;Hora;Dia;Instante;Importe;Tasa\r\n",
                           "\n2026-05-12;14:30:05.0000;2025-12-31 09:05:00.0000;2025-12-31 09:05:00.0000;1234.5000;",
                           "\n2025-11-03;08:00:00.0000;2025-12-31 09:05:00.0000;2025-12-31 09:05:00.0000;-20.0000;"})
    EXPECT_NE(exported.find(line), std::string::npos) << line << "\n" << exported;
}

}  // namespace
}  // namespace kantova::reports
