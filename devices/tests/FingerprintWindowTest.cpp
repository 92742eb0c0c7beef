#include "devices/DatosBio_Capturar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "frame/services/Global.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/window/ScriptedPrograms.h"

namespace kantova::devices {
namespace {

namespace fs = std::filesystem;

constexpr runtime::Long kClient = 4;
constexpr const char* kReaderProgram = "HuellaPrueba";
// The space matters: the password reaches the program as two separate arguments, so masking has to
// hide each word and not just the whole value.
constexpr const char* kPassword = "clave secreta";

// The fingerprint window with the reader's stand-in program: it really runs,
// records its words in a log file and answers the status each test sets.
class FingerprintWindowTest : public pickers::testing::PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    log_ = fs::current_path() / "huella.log";
    // logged() must see this test's lines only, since CaptureCases compares their exact number.
    // Removing a file that is not there is no error.
    fs::remove(log_);
    ::setenv("KANTOVA_STANDIN_LOG", log_.c_str(), 1);
    // Environment variables outlive a test in the same process, so a failure status set by one
    // capture case would otherwise reach the next test.
    for (const char* name : {"KANTOVA_STANDIN_ROW", "KANTOVA_STANDIN_ENROL", "KANTOVA_STANDIN_VERIFY"})
      ::unsetenv(name);
    runtime::Launcher::instance().setProgram(kReaderProgram, KANTOVA_FINGERPRINT_STANDIN);
    // NoHayLector is listed here but gets no executable from setProgram, which gives the
    // StartFails case a launch that cannot start.
    runtime::setScriptedPrograms({kReaderProgram, "NoHayLector"});
    data::InstallationValues::setHostValue("DB", "Server", db::TestDatabase::shared().path().string());
    data::InstallationValues::setHostValue("DB", "User", "SYSDBA");
    data::InstallationValues::setHostValue("DB", "Pass", kPassword);
    // The tests compare absolute row counts for client 4, the value of kClient, so they have to
    // start from none.
    execute("DELETE FROM CLIENTES_HD WHERE Id_Cliente = 4");
    execute("DELETE FROM CD_ENROL_PC");
    // Ties this computer to LECTOR1, the name the enrol call is expected to pass as its last
    // argument.
    execute("INSERT INTO CD_ENROL_PC (Pc, Lector) VALUES ('" + frame::computerName() + "', 'LECTOR1')");
    // Shows up again as EMPRESA=1 in the launch arguments of the brand 3 test.
    data::GLO.ID_EMPRESA = 1;
  }
  void TearDown() override {
    runtime::Launcher::instance().clearPrograms();
    runtime::setScriptedPrograms({});
    data::InstallationValues::clearHostValues();
  }

  static void execute(const std::string& sql) { db::ThreadConnection::get().execute(sql); }
  // Counts the client's rows, or only those of one finger. Fingers run from 1 to 10, which leaves
  // 0 free to mean all of them.
  static long long fingers(int finger = 0) {
    std::string sql = "SELECT COUNT(*) FROM CLIENTES_HD WHERE Id_Cliente = 4";
    if (finger != 0) sql += " AND Nro = " + std::to_string(finger);
    return std::stoll(db::ThreadConnection::get().queryValue(sql).value_or("0"));
  }
  // Load follows both inserts so that it picks up both values, and open() has to come later still.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void parameters(int brand, const std::string& program) {
    ASSERT_EQ(frame::XPARAM.Insert("Biomet_Hue_Marc", "INTEGER", "prueba", runtime::Value(std::to_string(brand))), 0);
    ASSERT_EQ(frame::XPARAM.Insert("Biomet_Hue_Dact", "STRING", "prueba", runtime::Value(program)), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }
  void open() {
    callWith(0, [] { DatosBio_Capturar(kClient, "Pérez, Juan"); });
    user_.waitWindow("Captura de Datos Biométricos");
  }
  // Every test leaves through this button and expects response 1, whatever happened to the capture
  // in between.
  void close() {
    user_.press("&Salir");
    EXPECT_EQ(response(), 1);
  }
  // A log that was never created gives an empty list, because the stream fails to open and the
  // loop ends at once. That is how a program that never ran counts as 0 runs.
  std::vector<std::string> logged() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path log_;
};

TEST_F(FingerprintWindowTest, OpensWithTheTextAndTheTenFingers) {
  parameters(0, kReaderProgram);
  open();
  EXPECT_EQ(user_.value("?Loc:Texto"), "Pérez, Juan");
  const runtime::WindowSnapshot window = user_.current();
  for (int finger = 1; finger <= 10; ++finger)
    EXPECT_EQ(window.find("?Dedo" + std::to_string(finger))->text, std::to_string(finger));
  EXPECT_NE(window.find("?BorrarTodo"), nullptr);
  close();
}

TEST_F(FingerprintWindowTest, WithoutTheReaderProgramNothingStarts) {
  parameters(0, "");
  open();
  user_.press("?Dedo3");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text, "Debe configurar el parámetro \"Biomet_Hue_Dact\".");
  EXPECT_EQ(box.title, "Captura de Huella Dactilar");
  EXPECT_EQ(box.icon, runtime::MessageIcon::Exclamation);
  user_.answer("&Aceptar");
  close();
  // Read after the window has closed, so a launch made on the way out would be noticed too.
  EXPECT_TRUE(user_.launches().empty());
  EXPECT_EQ(user_.sounds(), std::vector<std::string>{"exclamation"});
}

// One row of the outcome table: the program and the two statuses go in; the message, the remaining
// rows and the number of runs are expected back. The statuses are text because they go straight
// into environment variables.
struct CaptureCase {
  const char* name;
  const char* program;
  const char* enrolStatus;
  const char* verifyStatus;
  const char* message;
  // Counts finger 7 only, the one the test presses.
  long long rowsLeft;
  std::size_t runs;  // lines the stand-in logged
};

class CaptureCases : public FingerprintWindowTest, public ::testing::WithParamInterface<CaptureCase> {};

// The enrol program writes the finger's row; a verification that fails
// takes it away again. A program that cannot start, and one that answers a
// failure, both count as a failed capture.
TEST_P(CaptureCases, TellTheOutcomeAndKeepTheRowOnlyWhenVerified) {
  const CaptureCase& c = GetParam();
  parameters(0, c.program);
  ::setenv("KANTOVA_STANDIN_ROW", "1", 1);
  ::setenv("KANTOVA_STANDIN_ENROL", c.enrolStatus, 1);
  ::setenv("KANTOVA_STANDIN_VERIFY", c.verifyStatus, 1);
  std::ostringstream transcript;
  // Attached before the window opens so that the transcript covers every launch of the session.
  user_.setTranscript(&transcript);
  open();
  user_.press("?Dedo7");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text, c.message);
  EXPECT_EQ(box.title, "Captura de Huella Dactilar");
  user_.answer("&Aceptar");
  close();
  // The transcript is a local stream held by pointer, so it is detached before the ASSERT below
  // can leave the test early.
  user_.setTranscript(nullptr);
  EXPECT_EQ(fingers(7), c.rowsLeft);
  const std::vector<std::string> lines = logged();
  // Fatal on a mismatch because the lines are indexed below. Two runs mean enrol and verify, one
  // means that verify was skipped, and none that the start failed.
  ASSERT_EQ(lines.size(), c.runs);
  if (c.runs > 0) {
    // Within this line the password fills two fields, 4 is the client and 7 the finger pressed.
    EXPECT_EQ(lines[0], "/ENROLAR|" + db::TestDatabase::shared().path().string() +
                            "|Kantova|Demo|SYSDBA|clave|secreta|4|0|7|LECTOR1");
  }
  if (c.runs > 1) {
    // The prefix is 11 characters long: the slash, nine letters and the separator. The remaining
    // arguments are not compared.
    EXPECT_EQ(lines[1].substr(0, 11), "/VERIFICAR|");
  }
  // The password reaches the program but is never shown: not in the
  // launch lines of the transcript, word by word.
  for (const runtime::LaunchRequest& launch : user_.launches()) {
    // Joins program and arguments with spaces, so the two password words stand side by side in the
    // text given to the mask.
    std::string line = launch.program;
    for (const std::string& arg : launch.args) line += " " + arg;
    EXPECT_EQ(runtime::SecretMask::mask(line).find("secreta"), std::string::npos) << line;
  }
  std::istringstream shown(transcript.str());
  std::size_t launchLines = 0;
  for (std::string line; std::getline(shown, line);) {
    if (!line.starts_with("programa ")) continue;
    ++launchLines;
    EXPECT_EQ(line.find("clave"), std::string::npos) << line;
    EXPECT_EQ(line.find("secreta"), std::string::npos) << line;
    // One mask is expected for each word of the password.
    EXPECT_NE(line.find("*** ***"), std::string::npos) << line;
  }
  // Without this count the loop above would also pass if no transcript line started with the
  // expected word.
  EXPECT_EQ(launchLines, user_.launches().size());
}

// The two kinds of failure leave different counts: after a failed enrolment finger 7 still has 1
// row and verify does not run, while a failed verification leaves 0 after 2 runs. The lambda turns
// the name field into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CaptureCases,
    ::testing::Values(CaptureCase{"Captured", kReaderProgram, "0", "0",
                                "La huella dactilar fue capturada existosamente.", 1, 2},
                    CaptureCase{"StartFails", "NoHayLector", "0", "0", "Error: La huella dactilar no fue enrolada.", 0,
                                0},
                    CaptureCase{"EnrolAnswersAFailure", kReaderProgram, "1", "0",
                                "Error: La huella dactilar no fue enrolada.", 1, 1},
                    CaptureCase{"VerifyAnswersAFailure", kReaderProgram, "0", "2",
                                "Error: La huella dactilar no fue verificada, debe enrolarla de nuevo.", 0, 2}),
    [](const ::testing::TestParamInfo<CaptureCase>& info) { return std::string(info.param.name); });

TEST_F(FingerprintWindowTest, TheFirstBrandSaysItIsReadyAndRunsBothStepsUntested) {
  parameters(3, "");
  // A nonzero status counts as a failure in the capture cases, yet here the second step must still
  // run and no error may appear.
  user_.setLaunchStatus(1);
  open();
  user_.press("?Dedo2");
  const runtime::MessageRequest box = user_.message();
  EXPECT_EQ(box.text, "Listo para capturar la huella dactilar.");
  EXPECT_EQ(box.title, "Captura de huella dactilar");
  EXPECT_EQ(box.iconName, "~Aceptar.ico");
  EXPECT_TRUE(user_.launches().empty()) << "the message comes before the programs";
  user_.answer("&Aceptar");
  close();
  const std::vector<runtime::LaunchRequest> launches = user_.launches();
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].program, "QueltoFingerPrint");
  // The company comes from GLO, the client from kClient and the finger from the button pressed.
  // The last argument tells the steps apart: E in the first launch, V in the second.
  EXPECT_EQ(launches[0].args, (std::vector<std::string>{"EMPRESA=1", "/ENROL", "id_cliente=4", "FINGER=2",
                                                         "/SUPREMA", "ACTION=E"}));
  EXPECT_EQ(launches[1].args.back(), "ACTION=V");
  EXPECT_EQ(user_.messages().size(), 1u) << "no outcome is told";
}

TEST_F(FingerprintWindowTest, DeletingAllAsksOnlyWhenThereAreFingers) {
  parameters(0, kReaderProgram);
  open();
  user_.press("?BorrarTodo");
  EXPECT_EQ(user_.message().text, "No posee ninguna huella dactilar enrolada");
  user_.answer("&Aceptar");
  // The rows are added while the window is open, so the next press only asks its question if the
  // window counts them at that moment and not when it opens.
  execute("INSERT INTO CLIENTES_HD (Id_Cliente, Nro) VALUES (4, 1)");
  execute("INSERT INTO CLIENTES_HD (Id_Cliente, Nro) VALUES (4, 6)");
  user_.press("?BorrarTodo");
  runtime::MessageRequest question = user_.message();
  EXPECT_EQ(question.text, "Desea borrar las huellas dactilares enroladas?");
  EXPECT_EQ(question.buttons, (std::vector<std::string>{"SI", "NO"}));
  user_.answer("NO");
  // Answering NO must leave both rows in place.
  EXPECT_EQ(fingers(), 2);
  user_.press("?BorrarTodo");
  user_.message();
  user_.answer("SI");
  EXPECT_EQ(user_.message().text, "Las huellas dactilares fueron eliminadas, debe enrolar de nuevo.");
  user_.answer("&Aceptar");
  close();
  EXPECT_EQ(fingers(), 0);
}

}  // namespace
}  // namespace kantova::devices
