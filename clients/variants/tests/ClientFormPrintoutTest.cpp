#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "clients/variants/Cliente_Form_Rpt.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "platform/classlib/report/CurrentPrinter.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

constexpr const char* kClientFormPrintoutTestWindow = "Cliente:Form:Rpt";

// Client 2 has no issued forms in the demo; the printout runs on the
// scripted user's thread with the client and the form type in its buffers.
class ClientFormPrintoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientVariantsDatabase(); }
  // The generators write where the reports write: under TEMP, here a
  // folder of the test's own.
  void SetUp() override {
    testing::setVariantParameters();
    outside_.execute("DELETE FROM CLIENTES_FORM WHERE Id_Cliente = 2");
    temp_ = std::filesystem::temp_directory_path() / ("formulario_" + std::to_string(::getpid()));
    std::filesystem::remove_all(temp_);
    std::filesystem::create_directories(temp_);
    previousTemp_ = std::getenv("TEMP") ? std::getenv("TEMP") : "";
    ::setenv("TEMP", temp_.c_str(), 1);
  }
  void TearDown() override {
    outside_.execute("DELETE FROM CLIENTES_FORM WHERE Id_Cliente = 2");
    if (previousTemp_.empty()) ::unsetenv("TEMP");
    else ::setenv("TEMP", previousTemp_.c_str(), 1);
    std::filesystem::remove_all(temp_);
  }
  std::filesystem::path written(const char* file) const { return temp_ / "QueltoSoft" / file; }
  /// Answers the message telling where the file went, after checking it.
  void toldWritten(const char* file) {
    user_.expectMessage(std::string("El formulario se guardó en un archivo.||Archivo Generado: ") + file +
                        "|Carpeta Destino: " + (temp_ / "QueltoSoft").string() + "/");
    user_.answer("&Aceptar");
  }

  void print(const char* form) {
    user_.call([this, form] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      CLI.clear();
      CLI.Id_Cliente = 2;
      company::FORT.ID_FORM = form;
      Cliente_Form_Rpt();
      response_ = data::GlobalResponse;
      printerAfter_ = classlib::CurrentPrinter::name();
      db::ThreadConnection::close();
    });
  }
  std::string issued() {
    return outside_
        .queryValue("SELECT LIST(Orden || ':' || TRIM(Id_Form), ' ') FROM (SELECT * FROM CLIENTES_FORM WHERE "
                    "Id_Cliente = 2 ORDER BY Orden)")
        .value_or("");
  }
  std::string contents(const char* file) const {
    std::ifstream in(written(file), std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    return read.str();
  }

  runtime::ScriptedUser user_;
  std::filesystem::path temp_;
  std::string previousTemp_;
  std::atomic<int> response_{0};
  std::string printerAfter_;
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

// Nothing is recorded before "Comenzar": neither when the target is declined
// nor when the window is cancelled.
TEST_F(ClientFormPrintoutTest, NothingIsStoredUntilItStarts) {
  print("FICHA");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
  user_.queuePopup("XML");
  print("FICHA");
  const runtime::WindowSnapshot shown = user_.waitWindow(kClientFormPrintoutTestWindow);
  EXPECT_EQ(shown.caption, "Impresión del Formulario");
  EXPECT_EQ(shown.find("?Pause")->text, "Comenzar");
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
  EXPECT_EQ(issued(), "");
}

// The issues of one client are numbered 1, 2 whatever their type; the XML
// target holds the three expanded bands and the PDF one page.
TEST_F(ClientFormPrintoutTest, IssuesAreNumberedAndTheTargetsHoldTheExpandedBands) {
  user_.queuePopup("XML");
  print("FICHA");
  user_.waitWindow(kClientFormPrintoutTestWindow);
  user_.type("?Loc:Nota", "Alta del socio");
  user_.press("Comenzar");
  toldWritten("Formulario_2_1.xml");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  const std::string xml = contents("Formulario_2_1.xml");
  EXPECT_NE(xml.find("<Loc:Cab>Ficha de Socio"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Loc:Det>Socio: Distribuidora del Plata S.A.\r\nDocumento: 30712345671\r\nCódigo: 2</Loc:Det>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Loc:Pie>Firma del socio\tFirma de la comisión</Loc:Pie>"), std::string::npos) << xml;

  user_.queuePopup("PDF");
  print("CONTRATO");
  user_.waitWindow(kClientFormPrintoutTestWindow);
  user_.press("Comenzar");
  toldWritten("Formulario_2_2.pdf");
  user_.waitReturn();
  EXPECT_FALSE(std::filesystem::exists("Formulario_2_2.pdf")) << "nothing in the working folder";
  const std::string pdf = contents("Formulario_2_2.pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  const std::regex page("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 1);
  for (const char* item : {"/Title ", "/Author (KANTOVA)", "/Subject (Cliente:Form:Rpt)",
                           "/Keywords (Cliente:Form:Rpt)"})
    EXPECT_NE(pdf.find(item), std::string::npos) << item;
  EXPECT_EQ(issued(), "1:FICHA 2:CONTRATO");
  EXPECT_EQ(outside_.queryValue("SELECT Nota FROM CLIENTES_FORM WHERE Id_Cliente = 2 AND Orden = 1").value_or(""),
            "Alta del socio");
}

// Runs a tool from an argument vector and waits for it; its exit status.
int runPrintoutTool(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A client's name holding braces and backslashes prints as it is written in
// every output, never read as the template's own markup; the form's tab
// moves its second signature to a tab stop and its italics stay italics.
TEST_F(ClientFormPrintoutTest, AClientsTextPrintsAsWrittenWithTheFormsTabsAndItalics) {
  const std::string name = "Núñez {Sur} \\par C:\\Datos";
  struct KeptName {
    db::Connection& outside;
    std::string name;
    ~KeptName() {
      outside.execute("UPDATE CLIENTES SET Razon_Social = ? WHERE Id_Cliente = 2", {db::SqlValue::text(name)});
    }
  } kept{outside_, outside_.queryValue("SELECT Razon_Social FROM CLIENTES WHERE Id_Cliente = 2").value_or("")};
  outside_.execute("UPDATE CLIENTES SET Razon_Social = ? WHERE Id_Cliente = 2", {db::SqlValue::text(name)});
  struct Output {
    const char* target;
    const char* file;
  };
  int orden = 0;
  for (const Output& output : {Output{"XML", ".xml"}, Output{"Texto", ".txt"}, Output{"PDF", ".pdf"}}) {
    SCOPED_TRACE(output.target);
    const std::string file = "Formulario_2_" + std::to_string(++orden) + output.file;
    user_.queuePopup(output.target);
    print("FICHA");
    user_.waitWindow(kClientFormPrintoutTestWindow);
    user_.press("Comenzar");
    toldWritten(file.c_str());
    user_.waitReturn();
    std::string printed = contents(file.c_str());
    if (std::string(output.target) == "PDF") {
      EXPECT_NE(printed.find("LiberationSans-Italic"), std::string::npos) << "the signatures in italics";
      const std::filesystem::path text = temp_ / "pdf.txt";
      ASSERT_EQ(runPrintoutTool({"pdftotext", "-layout", written(file.c_str()).string(), text.string()}), 0)
          << "poppler-utils (tools/deps.sh)";
      std::ifstream in(text, std::ios::binary);
      printed.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      // The second signature starts at a tab stop, well apart from the first;
      // no tab is drawn as a glyph of its own.
      const std::regex signatures("Firma del socio {3,}Firma de la comisión");
      EXPECT_TRUE(std::regex_search(printed, signatures)) << printed;
      EXPECT_EQ(printed.find('\t'), std::string::npos) << printed;
    }
    // The page sets the bold name apart from its prompt as it likes; the
    // files write the line as it is.
    const std::string line = std::string(output.target) == "PDF" ? name : "Socio: " + name;
    EXPECT_NE(printed.find(line), std::string::npos) << printed;
    EXPECT_NE(printed.find("Documento: 30712345671"), std::string::npos) << "on a line of its own:\n" << printed;
  }
}

// A client at the largest number is refused before anything prints.
TEST_F(ClientFormPrintoutTest, AnIssuePastTheLargestNumberIsRefused) {
  outside_.execute("INSERT INTO CLIENTES_FORM (Id_Cliente, Id_Form, Orden, Fecha) VALUES (2, 'FICHA', 32767, "
                   "'2026-01-02 10:00:00')");
  user_.queuePopup("Texto");
  print("FICHA");
  user_.waitWindow(kClientFormPrintoutTestWindow);
  user_.press("Comenzar");
  user_.expectMessage("El cliente ya tiene el máximo de formularios emitidos que se pueden numerar.");
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(issued(), "32767:FICHA");
  EXPECT_FALSE(std::filesystem::exists(written("Formulario_2_32768.txt")));
}

// With the preview ticked the form's page shows first: its "Cancelar"
// writes nothing, its "&Imprimir" writes the target.
TEST_F(ClientFormPrintoutTest, ThePreviewShowsTheFormBeforeItIsWritten) {
  struct Case {
    const char* button;
    int response;
    const char* file;
    bool written;
  };
  const Case cases[] = {{"Cancelar", data::RequestCancelled, "Formulario_2_1.txt", false},
                        {"&Imprimir", data::RequestCompleted, "Formulario_2_2.txt", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    user_.queuePopup("Texto");
    print("FICHA");
    user_.waitWindow(kClientFormPrintoutTestWindow);
    user_.check("?Loc:MostrarVistaPrevia", true);
    user_.press("Comenzar");
    user_.waitWindow("Presentación Preliminar");
    // The page as it will print, drawn as a picture.
    EXPECT_EQ(user_.current().find("?Hoja")->contents.rfind("\x89PNG", 0), 0u);
    user_.press(c.button);
    if (c.written) toldWritten(c.file);
    user_.waitReturn();
    EXPECT_EQ(response_, c.response);
    EXPECT_EQ(std::filesystem::exists(written(c.file)), c.written);
  }
  // The ticked preview is kept per user: the other cases start without it.
  outside_.execute("DELETE FROM SEG_USUARIOS_VAR");
}

// Printed on the "PDF" printer, the form goes into a PDF file, as every
// report's does, and the person is told where it is.
TEST_F(ClientFormPrintoutTest, ThePdfPrinterWritesTheFormIntoAFile) {
  user_.runOnHost([] { classlib::CurrentPrinter::set(""); });
  user_.queuePopup("Impresora");
  print("FICHA");
  user_.waitWindow(kClientFormPrintoutTestWindow);
  EXPECT_EQ(user_.value("?Loc:Impresora"), "PDF");
  user_.press("Comenzar");
  toldWritten("Formulario_2_1.pdf");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  const std::string pdf = contents("Formulario_2_1.pdf");
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Subject (Cliente:Form:Rpt)"), std::string::npos);
  EXPECT_EQ(issued(), "1:FICHA");
}

// The printer chosen in the window is the current one only while it is open.
TEST_F(ClientFormPrintoutTest, ThePrinterIsRestoredAtClosing) {
  user_.runOnHost([] { classlib::CurrentPrinter::set("Oficina"); });
  user_.queuePopup("Impresora");
  print("FICHA");
  user_.waitWindow(kClientFormPrintoutTestWindow);
  EXPECT_EQ(user_.value("?Loc:Impresora"), "Oficina");
  user_.queuePrinter("Laser del Primer Piso");
  user_.press("&Impresora");
  EXPECT_EQ(user_.value("?Loc:Impresora"), "Laser del Primer Piso");
  EXPECT_EQ(user_.printerDialogTitles(), std::vector<std::string>{"Elegir Impresora"});
  user_.press("Cancelar");
  user_.waitReturn();
  EXPECT_EQ(printerAfter_, "Oficina");
  user_.runOnHost([] { classlib::CurrentPrinter::set(""); });
}

}  // namespace
}  // namespace kantova::clients
