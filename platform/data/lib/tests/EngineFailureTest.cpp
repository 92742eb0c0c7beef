#include "platform/data/lib/EngineFailure.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/data/lib/SQLODBCClass.h"
#include "platform/data/lib/tests/DataLibTestDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::data {
namespace {

using runtime::ScriptedUser;

constexpr const char* kWhat = "No se pudo grabar el movimiento 7.";

// The trace lines the helper writes, kept for the test.
class TraceLines {
public:
  TraceLines() {
    previous_ = setEngineTrace([this](std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~TraceLines() { setEngineTrace(previous_); }
  std::string last() {
    std::lock_guard lock(mutex_);
    return lines_.empty() ? std::string() : lines_.back();
  }

private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  EngineTrace previous_;
};

// No line of the engine's text (its lines of some length: names of
// constraints, of tables, the engine's sentences) shows in the message.
void expectNoEngineWords(const std::string& shown, const std::string& engineText) {
  std::size_t start = 0;
  while (start < engineText.size()) {
    std::size_t end = engineText.find('\n', start);
    if (end == std::string::npos)
      end = engineText.size();
    const std::string line = engineText.substr(start, end - start);
    if (line.size() > 12) {
      EXPECT_EQ(shown.find(line), std::string::npos) << "engine words shown: " << line;
    }
    start = end + 1;
  }
}

class EngineFailureTest : public ::testing::Test {
protected:
  void SetUp() override {
    database_.recreate("EF_HIJO", "ID INTEGER NOT NULL PRIMARY KEY, PADRE INTEGER, IMPORTE NUMERIC(4,2)");
    database_.recreate("EF_PADRE", "ID INTEGER NOT NULL PRIMARY KEY");
    database_.outside().execute(
        "ALTER TABLE EF_HIJO ADD CONSTRAINT FK_EF_HIJO FOREIGN KEY (PADRE) REFERENCES EF_PADRE (ID)", {},
        {.native = true});
    database_.outside().execute("INSERT INTO EF_PADRE (ID) VALUES (1)");
    database_.outside().execute("INSERT INTO EF_HIJO (ID, PADRE, IMPORTE) VALUES (1, 1, 10)");
  }
  void TearDown() override {
    // Thread 1 lets its statements go, so the next test may recreate the tables.
    user_.call([] { db::ThreadConnection::close(); });
    user_.waitReturn();
  }

  testing::DataLibTestDatabase database_;
  ScriptedUser user_;
};

// A statement the engine refuses is told in the system's words: what failed
// and why, never the engine's text, which goes to the trace with its code.
TEST_F(EngineFailureTest, ARefusedStatementIsToldInTheSystemsWords) {
  const struct {
    const char* statement;
    const char* reason;
  } cases[] = {
      {"INSERT INTO EF_PADRE (ID) VALUES (1)", "Ya existe un registro con la misma clave (número o código)."},
      {"DELETE FROM EF_PADRE WHERE ID = 1",
       "Existen registros relacionados que lo usan: no se puede borrar ni cambiar su clave."},
      {"INSERT INTO EF_HIJO (ID, PADRE) VALUES (2, 99)", "Un código ingresado no existe en su tabla."},
      {"UPDATE EF_HIJO SET IMPORTE = 123456 WHERE ID = 1",
       "Un valor no cabe en su campo: un importe o un número demasiado grande, o un texto demasiado largo."},
      {"SELECT CAST('abc' AS INTEGER) FROM EF_PADRE", "Un valor no es un número o una fecha válidos."},
      {"SELECT ID FROM EF_NO_EXISTE", "La consulta nombra una tabla o una columna que la base de datos no tiene."},
  };
  TraceLines trace;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    std::string engineText;
    user_.call([&] {
      if (SQL.EXEC(c.statement) == 0)
        return;
      engineText = SQL.errorText();
      showEngineFailure(kWhat, engineText);
    });
    const runtime::MessageRequest shown = user_.message();
    user_.answer("&Aceptar");
    user_.waitReturn();
    ASSERT_FALSE(engineText.empty()) << "the engine took the statement";
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.icon, runtime::MessageIcon::Error);
    EXPECT_EQ(shown.text, std::string(kWhat) + "|" + c.reason);
    expectNoEngineWords(shown.text, engineText);
    EXPECT_NE(trace.last().find(engineText.substr(0, engineText.find('\n'))), std::string::npos) << trace.last();
    EXPECT_NE(trace.last().find(kWhat), std::string::npos) << trace.last();
  }
}

// The file manager's failures and the connection's: the file manager's own
// refusal is the system's words and shows as such (never "Error del sistema
// de archivos"), a code the runtime names is named, and the code the engine
// gave reaches the trace.
TEST_F(EngineFailureTest, FileManagerAndConnectionFailuresNameTheirCause) {
  const struct {
    ErrorCode code;
    std::string engineText;
    long nativeCode;
    std::string shown;
  } cases[] = {
      {ErrorCode::FileSystemError, "Existen registros relacionados en CBTES.", 0,
       "|Existen registros relacionados en CBTES."},
      {ErrorCode::RecordNotAvailable, "lock conflict on no wait transaction\ndeadlock", 335544345,
       "|Registro no disponible: otro usuario está modificando los mismos registros. Intente de nuevo en un "
       "momento."},
      {ErrorCode::DuplicateKey,
       "violation of PRIMARY or UNIQUE KEY constraint \"INTEG_237\" on table \"CLIENTES\"", 335544665,
       "|Crea una clave duplicada: ya existe un registro con la misma clave (número o código)."},
      {ErrorCode::FileSystemError, std::string(db::DbError::kConnectionLost) + "|Error writing data to the connection",
       335544726, std::string("|") + db::DbError::kConnectionLost},
      {ErrorCode::FileSystemError, "exception 1\nPRUEBA_FALLA\nFalla de prueba\nAt trigger 'PRUEBA_FALLA_1'",
       335544517,
       "|La base de datos rechazó la operación; el detalle quedó en la traza de depuración."},
      {ErrorCode::RecordNotFound, "", 0, "|Registro no encontrado"},
  };
  TraceLines trace;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.engineText);
    user_.call([&] { showFileFailure(kWhat, c.code, c.engineText, c.nativeCode, "Atención"); });
    const runtime::MessageRequest shown = user_.message();
    user_.answer("&Aceptar");
    user_.waitReturn();
    EXPECT_EQ(shown.title, "Atención");
    EXPECT_EQ(shown.text, kWhat + c.shown);
    EXPECT_EQ(shown.text.find("Error del sistema de archivos"), std::string::npos);
    if (c.code != ErrorCode::FileSystemError || c.engineText.find("Existen") != 0)
      expectNoEngineWords(shown.text, c.engineText);
    if (c.nativeCode != 0) {
      EXPECT_NE(trace.last().find(std::to_string(c.nativeCode)), std::string::npos) << trace.last();
    }
  }
}

// A failure kept in the system's words (the transaction's, in
// Glo:TransError) and told again later follows what failed as it is: the
// engine's words never come back, nor is it traced twice.
TEST_F(EngineFailureTest, AFailureToldBeforeKeepsItsWords) {
  TraceLines trace;
  std::string kept;
  user_.call([&] {
    kept = traceEngineFailure("No se pudo cerrar la transacción.", "lock conflict on no wait transaction", 335544345);
    showEngineFailure("No se pudo guardar el cliente.", kept);
  });
  const runtime::MessageRequest shown = user_.message();
  user_.answer("&Aceptar");
  user_.waitReturn();
  EXPECT_EQ(kept,
            "No se pudo cerrar la transacción.|Otro usuario está modificando los mismos registros. Intente de "
            "nuevo en un momento.");
  EXPECT_EQ(shown.text, "No se pudo guardar el cliente.|" + kept);
  EXPECT_NE(trace.last().find("lock conflict on no wait transaction"), std::string::npos) << trace.last();
}

// While the server is away every file read fails with the lost connection:
// the person is told once, the repeats only traced, and told again once a
// connection opened since (the server came back and went away again).
TEST_F(EngineFailureTest, AServerAwayIsToldOnceUntilAConnectionOpens) {
  TraceLines trace;
  const std::string lost = std::string(db::DbError::kConnectionLost) + "|Error reading data from the connection";
  const std::string told = std::string("No se pudo leer el archivo CLIENTES.|") + db::DbError::kConnectionLost;
  user_.call([&] {
    showFileFailure("No se pudo leer el archivo CLIENTES.", ErrorCode::FileSystemError, lost, 335544726);
    showFileFailure("No se pudo leer el archivo CONTRATOS.", ErrorCode::FileSystemError, lost, 335544726);
    showEngineFailure("No se pudo leer el archivo CBTES.", lost, 335544726);
    showFileFailure(kWhat, ErrorCode::RecordNotFound, "", 0);
  });
  EXPECT_EQ(user_.message().text, told);
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.message().text, std::string(kWhat) + "|Registro no encontrado");
  user_.answer("&Aceptar");
  user_.waitReturn();
  EXPECT_NE(trace.last().find(kWhat), std::string::npos) << trace.last();

  user_.call([&] {
    db::Connection back = db::TestDatabase::shared().connect();
    showFileFailure("No se pudo leer el archivo CLIENTES.", ErrorCode::FileSystemError, lost, 335544726);
  });
  EXPECT_EQ(user_.message().text, told);
  user_.answer("&Aceptar");
  user_.waitReturn();
}

}  // namespace
}  // namespace kantova::data
