#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/window/FrameDescription.h"
#include "platform/db/StatementLog.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::frame {
class FrameWindowManager;
}

namespace kantova::frame::testing {

/// How the test windows run; set before calling one.
struct TestWindowOptions {
  /// The class library's Init answers this level (0: it succeeds).
  runtime::Byte parentInitLevel = 0;
  /// The list window without its choose button (an empty popup).
  bool noSelectButton = false;
  /// The list window sends the lock timeout before the isolation level.
  bool lockTimeoutFirst = false;
};

/// What the test windows saw at the end of their Init, on their own thread.
struct InitSeen {
  runtime::Byte result = 0;
  runtime::Byte globalRequest = 0;
  runtime::Byte globalResponse = 0;
  runtime::Byte request = 0;
};

/// The phone-type list as the picker family builds it ("Tab_Prueba:Elegir",
/// caption "Prueba del marco"): list 1, "&Elegir" 2, sheet 3 with the tabs
/// "Por Descripción" (4, entry 6), "(+)" (7, entry 9) and "Por Código" (10,
/// entry 11), "Cancelar" 12. Three sort orders, the first tab's added last.
void Tab_Prueba_Elegir();
/// A dialog ("Prueba:Dialogo", caption "Dialogo del marco") with a required
/// entry (2), "&Aceptar" as its OK button (3) and "Cancelar" (4).
void Prueba_Dialogo();
/// A record form of the phone types ("Prueba:Ficha", caption "Ficha del
/// marco"): code (1, required), description (2), "&Aceptar" (3), "Cancelar" (4).
void Prueba_Ficha();

extern TestWindowOptions testOptions;
/// Filled by the last test window's Init.
InitSeen lastInitSeen();
/// The test window open on thread 1, for tasks run there; null when none.
FrameWindowManager* openTestWindow();

/// The tables of the frame's files, created once, and a working folder of
/// the test program's own made current.
void prepareFrameDatabase();
/// Empties the parameters and gives "Idioma", "LockTimeOut" and
/// "Browse_Alto_Fila" the value 0.
void resetFrameParameters();

/// One trace line with the number of statements thread 1 had logged when it
/// was written, so a test can place the two in one order.
struct TraceLine {
  std::string text;
  std::size_t statementsBefore = 0;
};

/// The database, the parameters, a working folder and the trace, fresh for
/// each test; a scripted user plays the person on thread 1.
class FrameWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

 public:
  /// Adds or replaces a parameter (types as XPARAMETROS knows them).
  static void setParameter(const std::string& name, const std::string& type,
                           const std::string& value);

 protected:
  /// Thread 1's statements, as the caller wrote them, and how many there are.
  std::vector<std::string> statements();
  void clearStatements();
  std::vector<TraceLine> trace() const;
  /// Where `text` stands in `texts` (first match from `from`); -1 when absent.
  static int indexOf(const std::vector<std::string>& texts, const std::string& text, int from = 0);
  static int indexContaining(const std::vector<std::string>& texts, const std::string& part,
                             int from = 0);

  /// Runs a procedure on thread 1 with GlobalRequest set to `request` first,
  /// and keeps the GlobalResponse it leaves.
  void callWith(runtime::Byte request, std::function<void()> procedure);
  runtime::Byte responseLeft() const { return response_; }

  runtime::ScriptedUser user_;

 private:
  std::atomic<runtime::Byte> response_{0};
};

}  // namespace kantova::frame::testing
