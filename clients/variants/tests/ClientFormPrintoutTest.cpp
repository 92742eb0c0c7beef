#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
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
  void SetUp() override {
    testing::setVariantParameters();
    outside_.execute("DELETE FROM CLIENTES_FORM WHERE Id_Cliente = 2");
  }
  void TearDown() override {
    outside_.execute("DELETE FROM CLIENTES_FORM WHERE Id_Cliente = 2");
    for (const char* file : {"Formulario_2_1.xml", "Formulario_2_2.pdf", "Formulario_2_1.txt"})
      std::filesystem::remove(file);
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
  static std::string contents(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    return read.str();
  }

  runtime::ScriptedUser user_;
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
  user_.waitReturn();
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
  EXPECT_FALSE(std::filesystem::exists("Formulario_2_32768.txt"));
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
    user_.waitReturn();
    EXPECT_EQ(response_, c.response);
    EXPECT_EQ(std::filesystem::exists(c.file), c.written);
    std::filesystem::remove(c.file);
  }
  // The ticked preview is kept per user: the other cases start without it.
  outside_.execute("DELETE FROM SEG_USUARIOS_VAR");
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
