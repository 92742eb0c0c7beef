#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "pickers/PickerDescription.h"
#include "pickers/Tab_Puertos2_Elegir.h"
#include "pickers/Tab_Puertos_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/INIClass.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Runtime.h"
#include "platform/runtime/window/Threads.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kPortTestCaption = "Elegir un Puerto";

struct PortMember {
  const char* procedure;
  void (*picker)();
};

const PortMember kPortTestMembers[] = {
    {"Tab_Puertos:Elegir", Tab_Puertos_Elegir},
    {"Tab_Puertos2:Elegir", Tab_Puertos2_Elegir},
};

TEST_F(PickerTest, ThePortPickersKeepTheirChooseButtonFromAMenu) {
  for (const PortMember& m : kPortTestMembers) {
    SCOPED_TRACE(m.procedure);
    callWith(0, m.picker);
    runtime::WindowSnapshot shown = user_.waitWindow(kPortTestCaption);
    EXPECT_TRUE(shown.find("?2:ELEGIR")->visible);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCompleted);
  }
}

// A failure inside an open picker stops at thread 1's boundary: the picker
// closes (its list still there for the last look at it), the transaction
// left open rolls back, the caller's answer is cancelled, and the person is
// told once. The wait of whoever posted the failing task ends.
TEST_F(PickerTest, AFailureInsideAPickerClosesItAndRollsItsWorkBack) {
  callWith(data::SelectRecord, Tab_Puertos_Elegir);
  user_.waitWindow(kPortTestCaption);
  EXPECT_FALSE(runtime::Threads::runOn(
      1,
      [] {
        ASSERT_EQ(data::TRANS_ABRIR(), 0);
        db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS");
        throw std::runtime_error("Fallo de prueba");
      },
      runtime::kExpectedWait));
  user_.expectMessage("Error en el hilo 1: Fallo de prueba");
  user_.answer("Aceptar");
  user_.waitReturn();
  EXPECT_TRUE(runtime::Runtime::openWindows().empty());
  int depth = -1;
  runtime::Byte answered = 0;
  std::string parameters;
  user_.runOnHost([&] {
    depth = data::transactionDepth();
    answered = data::GlobalResponse;
    parameters = db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM XPARAMETROS").value_or("");
  });
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(answered, data::RequestCancelled);
  EXPECT_EQ(parameters, "3") << "the delete was rolled back";
  EXPECT_EQ(user_.messages().size(), 1u);
}

// Each port picker reopens on the tab it was closed on, under its own name.
TEST_F(PickerTest, EachPortPickerRemembersItsOwnLastTab) {
  callWith(data::SelectRecord, Tab_Puertos_Elegir);
  user_.waitWindow(kPortTestCaption);
  user_.tab(3);
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Puertos:Elegir", std::string(kLastTabEntry)), "3");

  const struct {
    void (*picker)();
    int tab;
  } reopenings[] = {{Tab_Puertos_Elegir, 3}, {Tab_Puertos2_Elegir, 1}};
  for (const auto& r : reopenings) {
    callWith(data::SelectRecord, r.picker);
    runtime::WindowSnapshot shown = user_.waitWindow(kPortTestCaption);
    EXPECT_EQ(std::max(shown.find("?CurrentTab")->choice, 1), r.tab);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
  // The second picker keeps its own entry, never the first one's tab; closed
  // on the first tab it stores 1, the tab it showed.
  EXPECT_EQ(classlib::AppIni().Fetch("Tab_Puertos2:Elegir", std::string(kLastTabEntry)), "1");
}

TEST_F(PickerTest, TheSecondPortDefinitionLeavesTheMainBufferAlone) {
  // "(+)" keeps the names holding the text, whatever its case.
  callWith(data::SelectRecord, Tab_Puertos_Elegir);
  user_.waitWindow(kPortTestCaption);
  user_.tab(2);
  user_.type("?TTP:DESCRIPCION:2", "AR");
  EXPECT_EQ(column(1), (Rows{"MDQ", "ROS"}));
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  ASSERT_EQ(field("TTP:ID_PUERTO"), "MDQ");

  callWith(data::SelectRecord, Tab_Puertos2_Elegir);
  user_.waitWindow(kPortTestCaption);
  user_.row(1);  // Bahía Blanca
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("TTP2:ID_PUERTO"), "BHI");
  EXPECT_EQ(field("TTP2:DESCRIPCION"), "Bahía Blanca");
  EXPECT_EQ(field("TTP:ID_PUERTO"), "MDQ");
}

}  // namespace
}  // namespace kantova::pickers::testing

namespace kantova::pickers::testing {
namespace {

// A picker started on a thread of its own twice: the second thread, started
// as soon as the first is seen to end, takes the connection the first one
// left, with the statements it prepared, so
// the second opening makes the engine prepare nothing, and shows the same
// rows.
TEST_F(PickerTest, APickerOpenedAgainOnANewThreadPreparesNothingAgain) {
  db::ThreadConnection::closeIdle();
  struct Opening {
    std::size_t preparations = 0;
    std::vector<std::string> rows;
  };
  std::vector<Opening> openings;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const std::size_t before = db::Connection::preparationsInProcess();
    const int thread = runtime::Threads::start([](const std::vector<std::string>&) {
      data::GlobalRequest = data::SelectRecord;
      Tab_Puertos_Elegir();
    });
    user_.waitWindow(kPortTestCaption);
    Opening opening;
    opening.preparations = db::Connection::preparationsInProcess() - before;
    opening.rows = column(1);
    user_.press("&Cancelar");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (runtime::Threads::running(thread) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(runtime::Threads::running(thread));
    // The ended thread's one connection waits in the pool as soon as the
    // thread is seen to end, and nothing opened another after it.
    EXPECT_EQ(db::ThreadConnection::idleCount(), 1u);
    openings.push_back(opening);
  }
  EXPECT_GT(openings[0].preparations, 0u);
  EXPECT_EQ(openings[1].preparations, 0u);
  EXPECT_FALSE(openings[0].rows.empty());
  EXPECT_EQ(openings[1].rows, openings[0].rows);
}

}  // namespace
}  // namespace kantova::pickers::testing
