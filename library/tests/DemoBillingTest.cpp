#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frame/services/XParamClass.h"
#include "library/tests/DemoDatabase.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"

extern "C" const void* kantova_export_table();

namespace kantova {
namespace {

using testing::demoDatabase;

// The contracts the demo keeps from billing on purpose, each with the
// message its refusal shows; the README's demo section names them. Contract
// 6 is the system's own membership record, whose only item is not billable.
const std::map<long long, std::string> kRefusedOnPurpose = {
    {6, "No hay items para facturar del  contrato: 6"},
};

std::string cell(const db::SqlCell& value) { return value ? *value : std::string(); }

// The demo as a newcomer meets it: the whole library's demo database, its
// exports and parameters, and a person at the head office (branch 1, unit
// "01") working through the windows, in a working folder of its own.
class DemoDeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() /
              ("kantova-demo-desk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    kantova_export_table();
    data::GLO.MotorDB = std::string("FIREBIRD");
    frame::XPARAM.clear();
    frame::XPARAM.setInteractive(false);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    user_.runOnHost([] {
      data::Security.setUser(1, "Administrador", 1);
      data::GLO.Id_Sucursal = 1;
      data::GLO.Id_Unid_Negocio = std::string("01");
    });
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Calls an export on thread 1, as a menu item does.
  void call(std::string name, std::vector<std::string> arguments) {
    user_.call([name = std::move(name), arguments = std::move(arguments)] {
      runtime::DynamicCall::call("KANTOVA", name, arguments);
    });
  }

  // Answers every message shown once the windows have settled; their texts,
  // joined by " / ".
  std::string answerMessages() {
    std::string texts;
    for (;;) {
      try {
        user_.current();
      } catch (const std::exception&) {
        // No window open: the call returned, or only a message shows.
      }
      if (!user_.messageShowing()) return texts;
      texts += (texts.empty() ? "" : " / ") + user_.message().text;
      user_.answer("OK");
    }
  }

  long long count(const std::string& statement, long long id) {
    return std::stoll(cell(connection_.queryValue(statement, {db::SqlValue::integer(id)})));
  }

  db::Connection connection_ = demoDatabase();
  runtime::ScriptedUser user_;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

// What a person meets billing one contract through "Facturar Contrato".
struct Billed {
  std::string messages;
  long long vouchers = 0;
};

// A newcomer at the front desk bills every active contract of the demo, one
// after the other, from the billing window with the voucher type it
// proposes: each gives at least one voucher, but for those the demo keeps on
// purpose to show a refusal. The contracts that do not bill are named with
// what their window said.
TEST_F(DemoDeskTest, EveryActiveDemoContractBillsThroughItsWindow) {
  const db::QueryResult active = connection_.query(
      "SELECT CAST(Id_Contrato AS VARCHAR(20)) FROM CONTRATOS WHERE Activo = 1 ORDER BY "
      "Id_Contrato",
      {}, {.native = true});
  ASSERT_GE(active.rows.size(), 15u) << "the demo lost its contracts";
  std::map<long long, Billed> results;
  for (const db::SqlRow& row : active.rows) {
    const long long contract = std::stoll(cell(row[0]));
    const std::string vouchers = "SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = ?";
    const long long before = count(vouchers, contract);
    Billed& billed = results[contract];
    call("CONTRATO:FACTURAR@FlUcUcsb", {std::to_string(contract), "0", "0", ""});
    billed.messages = answerMessages();
    if (!user_.returned()) {
      user_.waitWindow("Facturar Contrato");
      user_.press("Procesar");
      const std::string shown = answerMessages();
      billed.messages += (billed.messages.empty() || shown.empty() ? "" : " / ") + shown;
      if (!user_.returned()) user_.press("?Cancelar");
      answerMessages();
    }
    user_.waitReturn();
    billed.vouchers = count(vouchers, contract) - before;
  }

  std::string unbilled;
  for (const auto& [contract, billed] : results) {
    const auto kept = kRefusedOnPurpose.find(contract);
    if (kept != kRefusedOnPurpose.end()) {
      EXPECT_EQ(billed.vouchers, 0)
          << "contract " << contract << " is kept from billing on purpose";
      EXPECT_NE(billed.messages.find(kept->second), std::string::npos)
          << "contract " << contract << " shows: " << billed.messages;
      continue;
    }
    if (billed.vouchers == 0)
      unbilled += "\n  " + std::to_string(contract) + ": " + billed.messages;
  }
  EXPECT_EQ(unbilled, "") << "active demo contracts that do not bill:";
  EXPECT_LE(kRefusedOnPurpose.size(), 2u);
}

// At the head office's unit the client form's sales history lists a
// client's invoices: their voucher types carry the unit.
TEST_F(DemoDeskTest, TheSalesHistoryListsAClientsInvoicesAtTheWorkingUnit) {
  // Ricardo Gómez's November invoices 20 and 21.
  call("HISTORIALVENTA_FICHACLIENTE@Flsb", {"3", ""});
  user_.waitWindow("HistorialVenta_FichaCliente");
  answerMessages();
  std::vector<std::string> shown;
  for (int row = 1; row <= user_.rows("?VENTAS"); ++row)
    for (int column = 1; column <= 3; ++column) shown.push_back(user_.cell(row, column, "?VENTAS"));
  const std::string listed = ::testing::PrintToString(shown);
  EXPECT_NE(listed.find("FB"), std::string::npos) << listed;
  EXPECT_GE(user_.rows("?VENTAS"), 2) << listed;
  user_.press("&Salir");
  user_.waitReturn();
}

}  // namespace
}  // namespace kantova
