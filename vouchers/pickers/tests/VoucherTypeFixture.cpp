/*
 * Sets the global company, unit, user and debug switches to known values around each test, and
 * lets tests read back the SQL and trace lines a picker produced. Trace lines arrive through a
 * callback and are guarded by a mutex; the statement log is reached through runOnHost, because it
 * belongs to the host thread's connection.
 */
#include "vouchers/pickers/tests/VoucherTypeFixture.h"

#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {

void VoucherTypeTest::SetUp() {
  PickerTest::SetUp();
  data::GLO.ID_EMPRESA = 1;
  data::GLO.Id_Unid_Negocio = std::string();
  data::Security.setUser(-1, "", 0);
  previousOutput_ = frame::setDebugOutput([this](std::string_view line) {
    std::lock_guard lock(traceMutex_);
    // Copies the line, since the view need not outlive the call, and drops its line ending.
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    trace_.push_back(std::move(text));
  });
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
}

void VoucherTypeTest::TearDown() {
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  // The callback captures this fixture, so it must be replaced before the fixture is destroyed.
  frame::setDebugOutput(previousOutput_);
  data::GLO.Id_Unid_Negocio = std::string();
  data::Security.setUser(-1, "", 0);
  // Removes what limitUser7 inserted, so no limit reaches a later test.
  db::ThreadConnection::get().execute("DELETE FROM CBTES_TIPOS_USUARIOS WHERE Id_Usuario = 7");
}

void VoucherTypeTest::limitUser7(const std::vector<const char*>& types) {
  for (const char* type : types)
    db::ThreadConnection::get().execute(
        std::string("INSERT INTO CBTES_TIPOS_USUARIOS (Id_Usuario, Id_Tipo_Cbte) VALUES (7, '") +
        type + "')");
  data::Security.setUser(7, "", 0);
}

bool VoucherTypeTest::logged(const std::string& fragment) {
  bool found = false;
  user_.runOnHost([&] {
    for (const db::StatementLogEntry& entry :
         db::ThreadConnection::get().statementLog().entries()) {
      // Both texts must occur in the same statement.
      found = found || (entry.callerSql.find("CBTES_TIPOS") != std::string::npos &&
                        entry.callerSql.find(fragment) != std::string::npos);
    }
  });
  return found;
}

void VoucherTypeTest::clearLog() {
  user_.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
}

std::vector<std::string> VoucherTypeTest::trace() {
  // The copy is made under the lock, so callers can walk it while lines still arrive.
  std::lock_guard lock(traceMutex_);
  return trace_;
}

}  // namespace kantova::pickers::testing
