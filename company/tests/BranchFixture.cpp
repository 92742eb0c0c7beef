/*
 * Gives each test the same starting state and lets it watch a procedure from outside. Setup fills
 * the tables and the shared globals, then diverts the debug output into a list guarded by a mutex.
 * A test opens the host frame first if it counts events, starts a procedure on its own thread,
 * drives its window through the simulated user, and then waits for the response before it reads
 * the globals. Teardown undoes the debug settings and the user.
 */
#include "company/tests/BranchFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::company::testing {

namespace {

// Atomic because the frame's thread adds to it while the test thread reads it.
std::atomic<int> hostEvents{0};

const runtime::WindowDescription kHostFrame{.caption = "Marco de la aplicación", .procedure = "Prueba:Marco"};

void hostFrame() {
  runtime::Window window(kHostFrame);
  window.run([](const runtime::Event& event) {
    if (event.number() == 522)
      ++hostEvents;
  });
}

}  // namespace

const std::vector<BranchRow> kBranches{
    {0, 0, "Sin sucursal", "CAP", 9, 1, 0, "01"},
    {1, 1, "Casa Central", "CAP", 9, 1, 1, "01"},
    {2, 2, "Sucursal La Plata", "BA", 1, 1, 0, "01"},
    {3, 5, "Sucursal Rosario", "SF", 6, 1, 1, "02"},
    {4, 8, "Sucursal Mendoza", "MZA", 8, 0, 0, "02"},
};

void BranchTest::SetUp() {
  PickerTest::SetUp();
  resetContext();
  // The sink runs on whichever thread writes a line, hence the lock. Trailing line ends are cut so
  // that traced() can compare whole lines.
  previousOutput_ = frame::setDebugOutput([this](std::string_view line) {
    std::lock_guard lock(traceMutex_);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
      text.pop_back();
    trace_.push_back(std::move(text));
  });
  data::GLO.Dbg_ActivarDbg = 1;
  data::GLO.Dbg_WinDebug = 1;
}

void BranchTest::resetContext() {
  layOutBranches(kBranches);
  ASSERT_EQ(frame::XPARAM.Insert("Recordar_Suc", "INTEGER", "prueba", runtime::Value(0)), 0);
  // The values are chosen to show a change: choosing Rosario turns 1, "01", "'09'" and 77 into 3,
  // "02", "'01'" and 0, while the 9, which no branch row holds, must remain.
  data::GLO.Id_Sucursal = 1;
  data::GLO.Flag_Imp_Fiscal = 9;
  data::GLO.Id_Unid_Negocio = std::string("01");
  data::GLO.ID_UNID_NEGOCIO_INC = std::string("'09'");
  data::GLO.Id_Periodo_Caja = 77;
  data::Security.setUser(-1, "", 0);
  std::lock_guard lock(traceMutex_);
  trace_.clear();
}

void BranchTest::TearDown() {
  // The sink captures this fixture, so the earlier output has to be back before the fixture is
  // destroyed.
  data::GLO.Dbg_ActivarDbg = 0;
  data::GLO.Dbg_WinDebug = 0;
  frame::setDebugOutput(previousOutput_);
  data::Security.setUser(-1, "", 0);
}

void BranchTest::layOutBranches(const std::vector<BranchRow>& rows) {
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute("DELETE FROM EMPRESAS_SUC");
  for (const BranchRow& r : rows)
    connection.execute(
        "INSERT INTO EMPRESAS_SUC (Id_Sucursal, Sucursal_Nro, Descripcion, Domicilio, Domicilio_Nro, Cod_Postal, "
        "Id_Pais, Id_Provincia, Id_Localidad, Activo, Flag_Imp_Fiscal, Id_Unid_Negocio) "
        "VALUES (?, ?, ?, 'Calle', 100, '1000', 'ARG', ?, ?, ?, ?, ?)",
        {db::SqlValue::integer(r.id), db::SqlValue::integer(r.number), db::SqlValue::text(r.name),
         db::SqlValue::text(r.province), db::SqlValue::integer(r.town), db::SqlValue::integer(r.active),
         db::SqlValue::integer(r.fiscal), db::SqlValue::text(r.unit)});
}

void BranchTest::rememberBranch(runtime::Long value) {
  db::ThreadConnection::get().execute("UPDATE XPARAMETROS SET ValorInteger = ? WHERE IdParametro = 'Recordar_Suc'",
                                      {db::SqlValue::integer(value)});
  // The update goes past XPARAM, which must be emptied and loaded again to show the new value.
  frame::XPARAM.clear();
  ASSERT_EQ(frame::XPARAM.Load(), 0);
}

void BranchTest::openHostFrame() {
  hostEvents = 0;
  user_.call(hostFrame);
  user_.waitWindow(kHostFrame.caption);
}

// The count runs on from openHostFrame(), so a test with several choices subtracts the previous
// figure: 0, 1, 1 means that only the second choice sent an event.
int BranchTest::contextChanges() {
  EXPECT_TRUE(runtime::Runtime::waitQuiet(runtime::kExpectedWait));
  return hostEvents.load();
}

// Both results are cleared before the thread starts, or finished() could take those of an earlier
// run. The response is stored before done_ is set, so whoever sees done_ true also sees the
// response.
void BranchTest::startWith(runtime::Byte request, std::function<void()> procedure) {
  done_ = false;
  startedResponse_ = 0;
  user_.start([this, request, procedure = std::move(procedure)] {
    data::GlobalRequest = request;
    procedure();
    startedResponse_ = data::GlobalResponse;
    done_ = true;
  });
}

// Polls until the deadline. A timeout is recorded as a failure without ending the test, and the
// answer is then normally the 0 set at the start.
runtime::Byte BranchTest::finished() {
  const auto deadline = std::chrono::steady_clock::now() + runtime::kExpectedWait;
  while (!done_ && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(done_.load()) << "the procedure did not return";
  return startedResponse_;
}

// Rows count from 1 and the first match wins, so names should be unique in the list.
void BranchTest::selectBranch(const std::string& name) {
  const int rows = user_.rows();
  for (int row = 1; row <= rows; ++row) {
    if (user_.cell(row, 2) != name)
      continue;
    user_.row(row);
    return;
  }
  ADD_FAILURE() << "no row shows " << name;
}

bool BranchTest::traced(const std::string& line) {
  std::lock_guard lock(traceMutex_);
  return std::find(trace_.begin(), trace_.end(), line) != trace_.end();
}

// Returns a copy made under the lock, so the caller can read it while other threads still add
// lines.
std::vector<std::string> BranchTest::trace() {
  std::lock_guard lock(traceMutex_);
  return trace_;
}

}  // namespace kantova::company::testing
