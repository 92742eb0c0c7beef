#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dictionary/contracts/ContratosRecord.h"
#include "frame/services/XParamClass.h"
#include "library/tests/DemoDatabase.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"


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
    workplace_.emplace("demo-desk");
    ASSERT_TRUE(workplace_->ready());
    user_.runOnHost([] {
      data::Security.setUser(1, "Administrador", 1);
      data::GLO.Id_Sucursal = 1;
      data::GLO.Id_Unid_Negocio = std::string("01");
    });
  }
  void TearDown() override {
    workplace_.reset();
  }

  // Calls an export on thread 1, as a menu item does.
  void call(std::string name, std::vector<std::string> arguments) {
    user_.call([name = std::move(name), arguments = std::move(arguments)] {
      runtime::DynamicCall::call("KANTOVA", name, arguments);
    });
  }

  // Answers every message shown once the windows have settled; their texts,
  // joined by " / ".
  // With `goOn`, a question ("&Si|&No") is answered "&Si" and left out.
  std::string answerMessages(bool goOn = false) {
    std::string texts;
    for (;;) {
      try {
        user_.current();
      } catch (const std::exception&) {
        // No window open: the call returned, or only a message shows.
      }
      if (!user_.messageShowing()) return texts;
      const runtime::MessageRequest shown = user_.message();
      if (goOn && std::find(shown.buttons.begin(), shown.buttons.end(), "&Si") != shown.buttons.end()) {
        user_.answer("&Si");
        continue;
      }
      texts += (texts.empty() ? "" : " / ") + shown.text;
      user_.answer("OK");
    }
  }

  long long count(const std::string& statement, long long id) {
    return std::stoll(cell(connection_.queryValue(statement, {db::SqlValue::integer(id)})));
  }

  db::Connection connection_ = demoDatabase();
  runtime::ScriptedUser user_;

 private:
  std::optional<testing::DemoWorkplace> workplace_;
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

// Closes a window through its own cancel or exit button.
void closeWindow(runtime::ScriptedUser& user, const runtime::WindowSnapshot& window) {
  for (const runtime::ControlSnapshot& control : window.controls) {
    if (control.text == "Cancelar" || control.text == "Salir") {
      user.press(control.use);
      return;
    }
  }
  user.key("Esc");
}

// One demo record's row as the database holds it, column by column. A null
// reads as the empty value the form writes for it (0, blank); the moment of
// the last change and what a save works out again (a contract's last total,
// the names of a client's town and province) are left out.
std::map<std::string, std::string> rowOf(db::Connection& connection, const std::string& table,
                                         const std::string& key, long long id) {
  static const std::vector<std::string> worked = {"FECHA_MODIF",        "ULT_IMP_FINAL",   "ULT_FECHA_IF",
                                                   "LOCALIDAD_DESCRIP",  "PROVINCIA_DESCRIP", "LOCALIDAD_COB_DESCRIP",
                                                   "PROVINCIA_COB_DESCRIP"};
  const db::QueryResult read = connection.query("SELECT * FROM " + table + " WHERE " + key + " = ?",
                                                {db::SqlValue::integer(id)}, {.native = true});
  std::map<std::string, std::string> row;
  if (read.rows.empty()) return row;
  for (std::size_t column = 0; column < read.columns.size(); ++column) {
    if (std::find(worked.begin(), worked.end(), read.columns[column]) != worked.end()) continue;
    std::string value = read.rows[0][column].value_or("");
    if (value.find_first_not_of("0.") == std::string::npos) value.clear();
    // A trailing blank is not shown.
    value.erase(value.find_last_not_of(' ') + 1);
    row[read.columns[column]] = value;
  }
  return row;
}

// A demo contract's items as the database holds them, column by column,
// each named "ITEM n COLUMN", read as rowOf reads a row.
std::map<std::string, std::string> itemsOf(db::Connection& connection, long long contract) {
  const db::QueryResult read = connection.query("SELECT * FROM CONTRATOS_PROD WHERE Id_Contrato = ? ORDER BY Item",
                                                {db::SqlValue::integer(contract)}, {.native = true});
  std::map<std::string, std::string> items;
  for (std::size_t row = 0; row < read.rows.size(); ++row) {
    for (std::size_t column = 0; column < read.columns.size(); ++column) {
      std::string value = read.rows[row][column].value_or("");
      if (value.find_first_not_of("0.") == std::string::npos) value.clear();
      value.erase(value.find_last_not_of(' ') + 1);
      items["ITEM " + std::to_string(row + 1) + " " + read.columns[column]] = value;
    }
  }
  return items;
}

// The columns whose values differ, "COLUMN: before -> after".
std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
  std::string told;
  for (const auto& [column, value] : before) {
    const auto now = after.find(column);
    const std::string written = now == after.end() ? "<no row>" : now->second;
    if (written != value) told += " " + column + ": '" + value + "' -> '" + written + "';";
  }
  return told;
}

// The demo records that do not save unchanged, each with why: the system's
// own membership contract refuses every change but its debit and extra
// fields; the others wait for a mend outside the demo (a card number the
// account entry overwrites at every "Aceptar"; a photo path the save
// rewrites).
struct NotSaved {
  bool refusal;      ///< Whether the text is a refusal shown, checked.
  std::string text;
};
const std::map<std::string, NotSaved> kNotSavedAsTheyStand = {
    {"CONTRATOS 6",
     {true, "Solo esta permitido modificar el débito automático y campos adicionales por ser un registro de sistema."}},
    // The form makes the photo's path from the photo folder and the client's
    // number at opening, as for every client; this one's stored path names
    // a picture elsewhere.
    {"CLIENTES 7", {false, "photo path made from the photo folder"}},
};

// A newcomer opens every demo client and every demo contract in its form and
// presses "Aceptar" without changing anything: each saves, and its row (a
// contract's items too, column by column) reads back as it was. The records that do not are named with what their window
// said.
TEST_F(DemoDeskTest, EveryDemoClientAndContractSavesAsItStands) {
  struct Form {
    const char* table;
    const char* key;
    const char* procedure;
    std::function<void(long long)> open;
  };
  const Form forms[] = {
      {"CLIENTES", "Id_Cliente", "Clientes:Ficha",
       [this](long long id) { call("CLIENTES:CAMBIAR@Fsb", {std::to_string(id)}); }},
      {"CONTRATOS", "Id_Contrato", "Contratos:Ficha",
       [this](long long id) {
         user_.call([id] {
           dictionary::CONT.Id_Contrato = id;
           data::FileManager::of(dictionary::CONTRATOS).tryFetch(dictionary::CONT.PORID);
           data::GLO.ID_CLIENTE = dictionary::CONT.Id_Cliente.get();
           data::GlobalRequest = data::ChangeRecord;
           runtime::DynamicCall::call("KANTOVA", "CONTRATOS:FICHA@F");
         });
       }},
  };
  std::string unsaved;
  for (const Form& form : forms) {
    const db::QueryResult ids = connection_.query(
        std::string("SELECT CAST(") + form.key + " AS VARCHAR(20)) FROM " + form.table + " ORDER BY " + form.key,
        {}, {.native = true});
    ASSERT_FALSE(ids.rows.empty()) << form.table;
    for (const db::SqlRow& row : ids.rows) {
      const long long id = std::stoll(cell(row[0]));
      const auto stored = [this, &form, id] {
        std::map<std::string, std::string> row = rowOf(connection_, form.table, form.key, id);
        if (std::string(form.table) == "CONTRATOS") row.merge(itemsOf(connection_, id));
        return row;
      };
      const std::map<std::string, std::string> before = stored();
      form.open(id);
      // What the opening tells (a contract whose service keeps to its
      // capacity says so) is not the save's answer.
      const std::string opened = answerMessages();
      std::string said;
      bool saved = false;
      if (!user_.returned()) {
        user_.waitWindow(form.procedure);
        user_.press("Aceptar");
        // Whatever the save opens instead of saving (a picker, a dialog) is
        // named and closed, and the form cancelled.
        for (int step = 0; step < 4 && !user_.returned() && !user_.closed(); ++step) {
          const std::string shown = answerMessages(true);
          said += (said.empty() || shown.empty() ? "" : " / ") + shown;
          if (user_.returned() || user_.closed()) break;
          const runtime::WindowSnapshot other = user_.current();
          if (other.procedure == form.procedure) break;
          said += (said.empty() ? "" : " / ") + std::string("window \"") + other.caption + "\"";
          closeWindow(user_, other);
          answerMessages();
          if (!user_.returned()) user_.waitWindow(form.procedure);
        }
        saved = user_.returned() || user_.closed();
        if (!saved) {
          user_.waitWindow(form.procedure);
          user_.press("Cancelar");
          if (user_.messageShowing()) user_.answer("&Si");
          answerMessages();
        }
      }
      user_.waitReturn();
      const std::string changed = differences(before, stored());
      const std::string record = std::string(form.table) + " " + std::to_string(id);
      if (const auto kept = kNotSavedAsTheyStand.find(record); kept != kNotSavedAsTheyStand.end()) {
        if (kept->second.refusal) {
          EXPECT_NE((opened + said).find(kept->second.text), std::string::npos) << record << ": " << opened << said;
        }
        continue;
      }
      if (!saved || !said.empty())
        unsaved += std::string("\n  ") + form.table + " " + std::to_string(id) + ": " + said;
      else if (!changed.empty())
        unsaved += std::string("\n  ") + form.table + " " + std::to_string(id) + " changed:" + changed;
    }
  }
  EXPECT_EQ(unsaved, "") << "demo records that do not save as they stand:";
}

}  // namespace
}  // namespace kantova
