/*
 * Runs the access report through a scripted user and checks the CSV and PDF files it leaves, the
 * pause button and the options it keeps. Each test fills rows_ with addRow, opens the report on
 * that queue and then presses, ticks and answers in the order a person would meet the windows and
 * messages. The fixture sends the output to a temporary folder and blanks the printer and the kept
 * options first, so that no test depends on the choices of an earlier one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "clients/form/ClientAccessRows.h"
#include "clients/form/EntradaSalida_Rpt.h"
#include "clients/form/tests/ClientFormFixture.h"
#include "frame/services/SavedValues.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients::testing {
namespace {

namespace fs = std::filesystem;

// The owner name of the report's saved options; SetUp blanks them under this key.
constexpr const char* kReport = "EntradaSalida:RPT";

// A file that does not exist gives no lines, just like an empty one, so an empty result does not
// tell the two apart. The carriage return is dropped so that CRLF endings compare equal.
std::vector<std::string> linesOf(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Splits on each semicolon and knows no quoting. Empty fields count: "a;b;" gives three, the last
// one empty, and an empty line gives one.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t semi = line.find(';'); ; semi = line.find(';', start)) {
    fields.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return fields;
}

// The report run as a person runs it, with its export folder in a temporary
// folder of the test's own.
class ClientAccessReportTest : public ClientFormFixture {
protected:
  void SetUp() override {
    ClientFormFixture::SetUp();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    // The process number in the folder name keeps test programs running at the same time out of
    // each other's files.
    temp_ = fs::temp_directory_path() / ("access-report-" + std::to_string(::getpid()));
    fs::create_directories(temp_);
    ::setenv("TEMP", temp_.c_str(), 1);
    classlib::CurrentPrinter::set({});
    user_.runOnHost([] {
      // These options outlast a report window, and one of the tests saves a fixed printer and the
      // preview; left in place they would change what "Go" does in the next test.
      for (const char* name : {"MostrarVistaPrevia", "UsarSiempreMismaImpresora", "Impresora"})
        frame::UserVar_Put(kReport, name, "");
    });
  }

  void TearDown() override {
    ::unsetenv("TEMP");
    fs::remove_all(temp_);
    ClientFormFixture::TearDown();
  }

  fs::path csv() const { return temp_ / "QueltoSoft" / "EntradaSalida.csv"; }
  fs::path pdf() const { return temp_ / "QueltoSoft" / "EntradaSalida.pdf"; }

  // Assigns the ten fields by position, so the order must match ClientAccessRows::makeQueue(). The
  // time is the last, field 9, and the CSV has no column for it. The date, 12 March 2026, is the
  // last day of the range that open() passes.
  void addRow(long long id, const std::string& remark, const std::string& time = "23:59:00") {
    rows_.clearBuffer();
    rows_.assign(std::size_t{0}, runtime::Value(id));
    rows_.assign(1, runtime::Value(std::string("Entrada")));
    rows_.assign(2, runtime::Value(std::string("Molinete")));
    rows_.assign(3, runtime::Value(std::string("T-1")));
    rows_.assign(4, runtime::Value(static_cast<long long>(runtime::dateFromYmd(2026, 3, 12))));
    rows_.assign(5, runtime::Value(std::string("A")));
    rows_.assign(6, runtime::Value(2LL));
    rows_.assign(7, runtime::Value(3LL));
    rows_.assign(8, runtime::Value(remark));
    rows_.assign(9, runtime::Value(time));
    rows_.add();
  }

  // The caption of the start and pause button.
  std::string pauseCaption() {
    for (const runtime::ControlSnapshot& control : user_.current().controls)
      if (control.use == "?PAUSE") return control.text;
    return "?";
  }

  // The report receives rows_ itself, so rows must be added before this call. It returns once the
  // window is showing, with nothing printed yet.
  void open() {
    user_.call([this] {
      EntradaSalida_Rpt(rows_, runtime::dateFromYmd(2026, 3, 10), runtime::dateFromYmd(2026, 3, 12));
    });
    user_.waitWindow("Registro de Control de Acceso");
  }

  // The person is told where the "PDF" printer's file went.
  void toldPrinted() {
    // The folder is told with a closing slash, which parent_path() leaves off.
    user_.expectMessage("El reporte se guardó en un archivo.||Archivo Generado: EntradaSalida.pdf|Carpeta Destino: " +
                        pdf().parent_path().string() + "/");
    user_.answer("&Aceptar");
  }

  // "Go", the file told, then the end-of-export question when the export is
  // ticked.
  void go(bool exported) {
    EXPECT_EQ(pauseCaption(), "Go");
    user_.press("?PAUSE");
    toldPrinted();
    if (exported) user_.answer("Cancelar");
    user_.waitReturn();
  }

  fs::path temp_;
  runtime::Queue rows_ = ClientAccessRows::makeQueue();
};

TEST_F(ClientAccessReportTest, TheCsvHasAHeaderNineColumnsTheWholeRemarkAndNoTime) {
  // 150 characters, to show that a long remark reaches the CSV uncut.
  const std::string remark(150, 'r');
  addRow(1, remark);
  addRow(2, "Salida; tarde");
  open();
  user_.check("?LOC:EXPORTAR", true);
  go(true);
  const std::vector<std::string> lines = linesOf(csv());
  // One header and two rows. The assertion stops the test here if lines are missing, as the checks
  // below index into them.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Codigo;Tipo;Origen;Tarjeta;Fecha;Resultado;Controlador;Acceso;Observacion");
  const std::vector<std::string> first = fieldsOf(lines[1]);
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(first[0], "1");
  EXPECT_EQ(first[4], "12/03/2026");
  EXPECT_EQ(first[8], remark);
  // 23:59 is the time addRow gives by default, so finding it would mean the time had been
  // exported.
  EXPECT_EQ(lines[1].find("23:59"), std::string::npos);
  EXPECT_EQ(fieldsOf(lines[2]).size(), 9u);  // the separator inside a remark is replaced
  // Headless, the "PDF" printer writes the report's pages.
  EXPECT_TRUE(fs::exists(pdf()));
  EXPECT_EQ(classlib::CurrentPrinter::name(), "PDF");
}

// With no rows not even the header is written, yet the PDF is still produced.
TEST_F(ClientAccessReportTest, AnEmptyListWritesNoLine) {
  open();
  user_.check("?LOC:EXPORTAR", true);
  go(true);
  EXPECT_TRUE(linesOf(csv()).empty());
  EXPECT_TRUE(fs::exists(pdf()));
}

TEST_F(ClientAccessReportTest, CancellingBeforeGoPrintsNothingAndStillOffersTheEmptiedFile) {
  fs::create_directories(csv().parent_path());
  // Leaves an old export in place, to show that opening the report already clears it, before "Go"
  // is pressed.
  std::ofstream(csv()) << "vieja\n";
  addRow(1, "Ingreso");
  open();
  // Holds whether the old file was deleted or only emptied.
  EXPECT_FALSE(fs::exists(csv()) && !linesOf(csv()).empty());
  user_.check("?LOC:EXPORTAR", true);
  user_.press("Cancelar");
  // This answers the end-of-export question, which comes even though nothing was printed, because
  // the box is ticked.
  user_.answer("Cancelar");
  user_.waitReturn();
  EXPECT_TRUE(linesOf(csv()).empty());
  EXPECT_FALSE(fs::exists(pdf()));
}

TEST_F(ClientAccessReportTest, PauseAndRestartHoldThePrintUntilGoingOn) {
  addRow(1, "Ingreso");
  open();
  // The first press is "Go" and the second pauses, which turns the caption to "Restart". The third
  // goes on, and only then is the file message expected.
  user_.press("?PAUSE");
  user_.press("?PAUSE");
  EXPECT_EQ(pauseCaption(), "Restart");
  EXPECT_FALSE(user_.closed());
  user_.press("?PAUSE");
  toldPrinted();
  user_.waitReturn();
  EXPECT_TRUE(fs::exists(pdf()));
}

TEST_F(ClientAccessReportTest, ThePrintOptionsAreKeptPerUserAndThePrinterGivenBack) {
  addRow(1, "Ingreso");
  // First run: a fixed printer and the preview, then cancelled.
  open();
  EXPECT_EQ(user_.value("?LOC:IMPRESORA"), "PDF");
  // Queues the answer for the printer dialog that the next press opens.
  user_.queuePrinter("Oficina");
  user_.press("&Impresora");
  EXPECT_EQ(user_.printerDialogTitles(), std::vector<std::string>{"Elegir Impresora"});
  user_.check("?LOC:USARSIEMPREMISMAIMPRESORA", true);
  user_.check("?LOC:MOSTRARVISTAPREVIA", true);
  user_.press("Cancelar");
  user_.waitReturn();
  // Choosing "Oficina" applied to the report only: after it closes, the current printer is "PDF"
  // again.
  EXPECT_EQ(classlib::CurrentPrinter::name(), "PDF");
  // Second run: both come back; without the fixed choice the printer does not.
  open();
  EXPECT_EQ(user_.value("?LOC:IMPRESORA"), "Oficina");
  EXPECT_EQ(user_.value("?LOC:MOSTRARVISTAPREVIA"), "1");
  EXPECT_EQ(user_.value("?LOC:EXPORTAR"), "0");
  // Only the fixed printer is unticked; the preview stays on, which is why "Go" in the third run
  // opens the preview window.
  user_.check("?LOC:USARSIEMPREMISMAIMPRESORA", false);
  user_.press("Cancelar");
  user_.waitReturn();
  open();
  EXPECT_EQ(user_.value("?LOC:IMPRESORA"), "PDF");
  // With the preview, "Go" shows the pages before printing them.
  user_.press("?PAUSE");
  user_.waitWindow("Presentación Preliminar");
  // The page as it will print, drawn as a picture.
  EXPECT_EQ(user_.current().find("?Hoja")->contents.rfind("\x89PNG", 0), 0u);
  user_.press("&Imprimir");
  toldPrinted();
  user_.waitReturn();
  EXPECT_TRUE(fs::exists(pdf()));
}

}  // namespace
}  // namespace kantova::clients::testing
