#include "platform/runtime/window/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/lists/QueueRows.h"
#include "platform/runtime/window/SampleWindows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::runtime {
namespace {

#ifndef KANTOVA_EXAMPLES_DIR
#error "the tests need the folder of the example scenarios"
#endif

// A scenario's surroundings as a host would give them: the sample exports,
// globals kept per thread as the data layer keeps GlobalRequest, and a
// statement log standing in for the database.
class ScenarioRunnerTest : public ::testing::Test {
protected:
  void SetUp() override {
    registerSampleWindows(exports_);
    clearSampleResults();
    options_.exports = &exports_;
    // A message box left unanswered on purpose waits out `answer`: short.
    options_.timeouts.answer = std::chrono::milliseconds(1500);
    options_.setGlobal = [this](const std::string& name, const std::string& value, std::string& error) {
      if (name == "Desconocida") {
        error = "global desconocida";
        return false;
      }
      std::lock_guard lock(mutex_);
      globals_[{Threads::current(), name}] = value;
      return true;
    };
    options_.getGlobal = [this](const std::string& name) -> std::optional<std::string> {
      std::lock_guard lock(mutex_);
      auto it = globals_.find({Threads::current(), name});
      if (it != globals_.end())
        return it->second;
      auto result = sampleResult(name);
      if (!result.empty())
        return result;
      return std::nullopt;
    };
    options_.runSql = [this](const std::string& statement, std::string& error) {
      std::lock_guard lock(mutex_);
      statements_.push_back(statement);
      if (statement.rfind("SELECT", 0) == 0)
        return true;
      error = "sentencia no admitida";
      return false;
    };
    options_.getField = [](const std::string& field) -> std::optional<std::string> {
      // A field buffer per thread: the runner must read it on the window's thread.
      if (field == "HILO:NUMERO")
        return std::to_string(Threads::current());
      return std::nullopt;
    };
  }

  int play(const std::string& script) {
    std::istringstream in(script);
    return runScenario(in, out_, options_);
  }

  ExportTable exports_;
  ScenarioOptions options_;
  std::ostringstream out_;
  std::mutex mutex_;
  std::map<std::pair<int, std::string>, std::string> globals_;
  std::vector<std::string> statements_;
};

TEST_F(ScenarioRunnerTest, PlaysTheSampleScenario) {
  int status = runScenario(std::string(KANTOVA_EXAMPLES_DIR) + "/sample.scn", out_, options_);
  EXPECT_EQ(status, 0) << out_.str();
  EXPECT_NE(out_.str().find("ventana \"Datos de Contacto\""), std::string::npos);
  EXPECT_NE(out_.str().find("mensaje \"Confirmar\": \"¿Confirma los datos de|Ana Pérez?\""),
            std::string::npos);
  EXPECT_EQ(sampleResult("Muestra:Nombre"), "Ana Pérez");
  EXPECT_EQ(sampleResult("Muestra:Respuesta"), "2") << "the list was cancelled last";
}

TEST_F(ScenarioRunnerTest, GlobalsSqlAndFieldsGoThroughTheCallbacks) {
  int status = play(R"(# globals live on thread 1, as the called procedure sees them
set GlobalRequest 4
expect global GlobalRequest 4
sql "SELECT 1 FROM RDB$DATABASE"
call MUESTRA:ELEGIRTIPO@F
window "Elegir tipo telefono"
expect field HILO:NUMERO 1
press "&Elegir"
expect closed
wait
expect global Muestra:Tipo "CEL"
expect global Muestra:Respuesta 1
)");
  EXPECT_EQ(status, 0) << out_.str();
  ASSERT_EQ(statements_.size(), 1u);
  EXPECT_EQ(statements_[0], "SELECT 1 FROM RDB$DATABASE");
}

TEST_F(ScenarioRunnerTest, FileLineAnswersTheNextFileDialogWithAPathOfTheScenarioFolder) {
  static std::mutex guard;
  static std::vector<std::string> chosen;
  exports_.add("PRUEBA:ELEGIRARCHIVO@F", [](const ExportArgs&) {
    const std::optional<std::string> path = fileDialog({.title = "Elegir Archivo"});
    std::lock_guard lock(guard);
    chosen.push_back(path.value_or("(cancelado)"));
    return std::string();
  });
  options_.folder = "/srv/escenarios";
  const int status = play(R"(file "datos/remito.pdf"
call PRUEBA:ELEGIRARCHIVO@F
wait
file "/tmp/absoluto.jpg"
call PRUEBA:ELEGIRARCHIVO@F
wait
call PRUEBA:ELEGIRARCHIVO@F
wait
)");
  EXPECT_EQ(status, 0) << out_.str();
  std::lock_guard lock(guard);
  EXPECT_EQ(chosen, (std::vector<std::string>{"/srv/escenarios/datos/remito.pdf", "/tmp/absoluto.jpg", "(cancelado)"}));
}

struct FailingScript {
  const char* name;
  const char* script;
  const char* failure;  // What the transcript's last line must say.
  // A script failing because a window never opens or never closes waits out
  // this bound, so those cases keep it short.
  std::chrono::milliseconds window = kExpectedWait;
};

class ScenarioFailures : public ScenarioRunnerTest,
                         public ::testing::WithParamInterface<FailingScript> {};

TEST_P(ScenarioFailures, FailWithTheLineAndWhatWasSeen) {
  options_.timeouts.window = GetParam().window;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(play(GetParam().script), 1);
  auto text = out_.str();
  auto last = text.substr(text.rfind("FALLO"));
  EXPECT_NE(last.find(GetParam().failure), std::string::npos) << text;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8)) << "no hang";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScenarioFailures,
    ::testing::Values(
        FailingScript{"UnknownAction", "call MUESTRA:DIALOGO@F\n\nfly away\n",
                      "línea 3: acción desconocida \"fly\""},
        FailingScript{"UnclosedQuote", "window \"Datos\n", "línea 1: falta cerrar las comillas"},
        FailingScript{"UnknownExport", "call NADA@F\n", "línea 1: no existe el export NADA@F"},
        FailingScript{"BadKey", "key Ctrl+Banana\n", "línea 1: tecla desconocida"},
        FailingScript{"PopupWithAKey", "popup \"Uno\" Enter\n",
                      "línea 1: popup elige con MouseLeft o MouseRight, no Enter"},
        FailingScript{"WindowNeverOpens", "call MUESTRA:DIALOGO@F\nwindow \"Otra\"\n",
                      "línea 2: window: La ventana \"Otra\" no se abrió", std::chrono::milliseconds(1500)},
        FailingScript{"UnknownControl",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\ntype ?Loc:Nada \"x\"\n",
                      "línea 3: type: No existe el control ?Loc:Nada"},
        FailingScript{"WrongValue",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\n"
                      "type ?Loc:Edad \"7\"\nexpect value ?Loc:Edad 8\n",
                      "línea 4: expect value: se esperaba \"8\" y se ve \"7\""},
        FailingScript{"WrongMessage",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\npress \"&Aceptar\"\n"
                      "expect message \"Otro\"\n",
                      "línea 4: expect message: Se esperaba el mensaje \"Otro\""},
        FailingScript{"NoSuchButton",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\npress \"&Aceptar\"\n"
                      "answer \"Retry\"\n",
                      "no tiene el botón \"Retry\""},
        FailingScript{"UnansweredAtTheEnd",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\npress \"&Aceptar\"\n",
                      "línea 3: quedó un mensaje sin responder: \"Debe ingresar el nombre\""},
        FailingScript{"ActingUnderAMessage",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\npress \"&Aceptar\"\n"
                      "press \"&Cancelar\"\n",
                      "línea 4: press: Hay un mensaje sin responder"},
        FailingScript{"DropWithoutItsText", "drop ?Loc:Nombre \"Drag_Trans\"\n",
                      "línea 1: se escribe: drop USO \"ID\" \"TEXTO\""},
        FailingScript{"DropNotAccepted",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\n"
                      "drop ?Loc:Nombre \"Drag_Trans\" \"12\"\n",
                      "línea 3: drop: el control no acepta lo que se arrastra con el id \"Drag_Trans\""},
        FailingScript{"UnknownGlobal", "set Desconocida 1\n",
                      "línea 1: set: no se pudo fijar Desconocida: global desconocida"},
        FailingScript{"FailingStatement", "sql \"DELETE FROM X\"\n",
                      "línea 1: sql: falló la sentencia: sentencia no admitida"},
        FailingScript{"ValueThatNeverComes",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\n"
                      "type ?Loc:Edad \"7\"\nuntil value ?Loc:Edad 8\n",
                      "línea 4: until value: se esperaba \"8\" y se ve \"7\"", std::chrono::milliseconds(1500)},
        FailingScript{"UntilAWindow", "until window \"Datos\"\n",
                      "línea 1: until lleva global, field, value, rows, cell o file"},
        FailingScript{"FileThatNeverComes", "until file \"/nonexistent/listo\"\n",
                      "línea 1: until file: no existe el archivo \"/nonexistent/listo\"",
                      std::chrono::milliseconds(1500)},
        FailingScript{"StillOpen",
                      "call MUESTRA:DIALOGO@F\nwindow \"Datos de Contacto\"\nexpect closed\n",
                      "línea 3: expect closed: La ventana sigue abierta", std::chrono::milliseconds(1500)}),
    [](const auto& info) { return std::string(info.param.name); });

// A value set from outside the runtime's threads, as a device's reading
// reaches its window, after the windows settled: `until` waits for it,
// where an expectation read at once would race it.
TEST_F(ScenarioRunnerTest, UntilWaitsForWhatComesFromOutsideTheRuntime) {
  static std::mutex guard;
  static std::string reading;
  static std::thread device;
  reading.clear();
  exports_.add("PRUEBA:LECTURA@F", [](const ExportArgs&) {
    device = std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      std::lock_guard lock(guard);
      reading = "0107791234567890";
    });
    return std::string();
  });
  options_.getGlobal = [](const std::string& name) -> std::optional<std::string> {
    std::lock_guard lock(guard);
    return name == "Lectura" ? std::optional<std::string>(reading) : std::nullopt;
  };
  const int status = play(R"(call PRUEBA:LECTURA@F
wait
until global Lectura "0107791234567890"
)");
  if (device.joinable())
    device.join();
  EXPECT_EQ(status, 0) << out_.str();
  EXPECT_NE(out_.str().find("ok global Lectura \"0107791234567890\""), std::string::npos) << out_.str();
}

// A desk keeps a message showing until another program, which it cannot
// see, has done its part: the other program leaves a file, which `until
// file` waits for (a relative name in the scenario's folder); the message
// is answered after it.
TEST_F(ScenarioRunnerTest, UntilFileKeepsAMessageShowingUntilAnotherProgramIsDone) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kantova-until-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  options_.folder = folder.string();
  // The message waits for its answer as long as the file may take, however
  // late the other program's thread is scheduled.
  options_.timeouts.answer = std::chrono::seconds(30);
  std::thread other([folder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::ofstream(folder / "listo") << "hecho\n";
  });
  const int status = play(R"(call MUESTRA:DIALOGO@F
window "Datos de Contacto"
press "&Aceptar"
expect message "Debe ingresar el nombre"
until file "listo"
answer "OK"
press "&Cancelar"
expect closed
wait
)");
  other.join();
  std::filesystem::remove_all(folder);
  EXPECT_EQ(status, 0) << out_.str();
  EXPECT_NE(out_.str().find("ok file \"" + (folder / "listo").string() + "\""), std::string::npos) << out_.str();
}

TEST_F(ScenarioRunnerTest, AMissingFileIsReported) {
  EXPECT_EQ(runScenario(std::string("/nonexistent/x.scn"), out_, options_), 2);
  EXPECT_NE(out_.str().find("no se puede leer"), std::string::npos);
}

// Exports of this test only, shaped as the suite's billing call (four
// arguments) and its charges report (a queue and a number). They keep what
// they received for the test to read.
std::mutex receivedMutex;
std::vector<std::string> received;

std::string fourArguments(const ExportArgs& args) {
  std::lock_guard lock(receivedMutex);
  received = args;
  return {};
}

std::string queueArgument(const ExportArgs& args) {
  Queue charges({{"Concepto", QueueFieldKind::Text}, {"Importe", QueueFieldKind::Number}}, "Q");
  addQueueRows(charges, args.at(0));
  std::lock_guard lock(receivedMutex);
  received.clear();
  for (std::size_t i = 1; i <= charges.records(); ++i) {
    charges.get(i);
    received.push_back(charges.at(0).toText() + "=" + charges.at(1).toText());
  }
  received.push_back("cliente " + args.at(1));
  return {};
}

TEST_F(ScenarioRunnerTest, CallsPassEveryArgumentOfTheSignatureAndQueuesFromAFile) {
  exports_.add("PRUEBA:FACTURAR@FlUcUcsb", fourArguments);
  exports_.add("PRUEBA:CARGOS@FBql", queueArgument);
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kantova-scn-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "cargos.txt") << "Cuota\t1500.50\r\n\nMatrícula con \"comillas\"\t200\n";
  options_.folder = folder.string();

  ASSERT_EQ(play("call PRUEBA:FACTURAR@FlUcUcsb 12 1 0 \"Período 2024\"\nwait\n"), 0) << out_.str();
  EXPECT_EQ(received, (std::vector<std::string>{"12", "1", "0", "Período 2024"}));

  // Missing trailing arguments read as 0 for numbers and empty for texts.
  ASSERT_EQ(play("call PRUEBA:FACTURAR@FlUcUcsb 12\nwait\n"), 0) << out_.str();
  EXPECT_EQ(received, (std::vector<std::string>{"12", "0", "0", ""}));

  ASSERT_EQ(play("call PRUEBA:CARGOS@FBql cargos.txt 15\nwait\n"), 0) << out_.str();
  EXPECT_EQ(received, (std::vector<std::string>{"Cuota=1500.5", "Matrícula con \"comillas\"=200", "cliente 15"}));

  out_.str("");
  EXPECT_EQ(play("call PRUEBA:FACTURAR@FlUcUcsb 1 2 3 4 5\n"), 1);
  EXPECT_NE(out_.str().find("lleva 4 argumentos y se dieron 5"), std::string::npos) << out_.str();
  out_.str("");
  EXPECT_EQ(play("call PRUEBA:CARGOS@FBql no-esta.txt 15\n"), 1);
  EXPECT_NE(out_.str().find("no se puede leer el archivo de filas"), std::string::npos) << out_.str();
  std::filesystem::remove_all(folder);
}

// What the file dialog of the last call answered; "cancelado" when it was
// cancelled.
std::string dialogAnswer;

std::string askForFile(const ExportArgs&) {
  const std::optional<std::string> chosen = fileDialog({.title = "Elegir Archivo"});
  std::lock_guard lock(receivedMutex);
  dialogAnswer = chosen ? *chosen : "cancelado";
  return {};
}

// A scenario brings its files beside it: a relative path is the scenario's
// folder's, an absolute one stays, and a dialog no line answers is cancelled.
TEST_F(ScenarioRunnerTest, FileLinesAnswerTheNextFileDialog) {
  exports_.add("PRUEBA:ARCHIVO@F", askForFile);
  options_.folder = "/carpeta/del/escenario";
  const struct {
    const char* script;
    const char* answer;
  } cases[] = {
      {"file \"lista.txt\"\ncall PRUEBA:ARCHIVO@F\nwait\n", "/carpeta/del/escenario/lista.txt"},
      {"file \"/otra/lista.txt\"\ncall PRUEBA:ARCHIVO@F\nwait\n", "/otra/lista.txt"},
      {"call PRUEBA:ARCHIVO@F\nwait\n", "cancelado"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    ASSERT_EQ(play(c.script), 0) << out_.str();
    std::lock_guard lock(receivedMutex);
    EXPECT_EQ(dialogAnswer, c.answer);
  }
  out_.str("");
  EXPECT_EQ(play("file\n"), 1);
  EXPECT_NE(out_.str().find("file \"RUTA\""), std::string::npos) << out_.str();
}

// A folder opens as a stream that reads nothing; it must not pass as an
// empty scenario that held.
TEST_F(ScenarioRunnerTest, AFolderIsNotAScenario) {
  EXPECT_EQ(runScenario(std::string(KANTOVA_EXAMPLES_DIR), out_, options_), 2);
  EXPECT_NE(out_.str().find("no es un archivo"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("escenario cumplido"), std::string::npos) << out_.str();
}

TEST_F(ScenarioRunnerTest, AByteOrderMarkBeforeTheFirstActionIsSkipped) {
  EXPECT_EQ(play("\xEF\xBB\xBFsql \"SELECT 1 FROM RDB$DATABASE\"\n"), 0) << out_.str();
  ASSERT_EQ(statements_.size(), 1u);
}

}  // namespace
}  // namespace kantova::runtime
