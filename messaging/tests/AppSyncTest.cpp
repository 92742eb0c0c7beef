#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "messaging/AppClientsStamp.h"
#include "messaging/NOTIF_ActualizarApp.h"
#include "messaging/tests/MessagingFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::messaging {
namespace {

using Texts = std::vector<std::string>;

// Clients 801 to 806 without an app date, 807 stamped long ago.
class AppSyncTest : public testing::MessagingTest {
protected:
  void SetUp() override {
    MessagingTest::SetUp();
    db::Connection& c = db::ThreadConnection::get();
    c.execute("DELETE FROM CLIENTES WHERE Id_Cliente BETWEEN 801 AND 807");
    for (int id = 801; id <= 806; ++id)
      c.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social) VALUES (?, 'App')", {db::SqlValue::integer(id)});
    c.execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Fecha_App) VALUES (807, 'App', '2020-01-02 03:04:05')");
  }

  // The clients among 801 to 807 with an app date, and 807's date.
  static Texts stamped() {
    Texts out;
    const db::QueryResult rows = db::ThreadConnection::get().query(
        "SELECT Id_Cliente FROM CLIENTES WHERE Fecha_App IS NOT NULL AND Id_Cliente BETWEEN 801 AND 806 "
        "ORDER BY Id_Cliente");
    for (const db::SqlRow& row : rows.rows) out.push_back(row[0].value_or(""));
    return out;
  }
  static std::string oldStamp() {
    return db::ThreadConnection::get()
        .queryValue("SELECT CAST(Fecha_App AS VARCHAR(30)) FROM CLIENTES WHERE Id_Cliente = 807")
        .value_or("");
  }
};

// What each reply stamps: only the clients it lists, without an app date;
// a status other than 200 changes nothing and tells the server's message and
// the raw reply; an empty list runs no statement and is a success.
TEST_F(AppSyncTest, EachReplyStampsOnlyTheClientsItLists) {
  const struct {
    const char* what;
    const char* reply;
    Texts stamped;
    const char* box;
    runtime::MessageIcon icon;
  } cases[] = {
      {"quoted numbers", R"({"status":200,"data":["801","803","807","999"]})", {"801", "803"},
       "Datos Actualizados Correctamente.", runtime::MessageIcon::Information},
      {"bare numbers", R"({"status":200,"data":[802,804]})", {"802", "804"}, "Datos Actualizados Correctamente.",
       runtime::MessageIcon::Information},
      {"not an array", R"({"status":200,"data":"805"})", {"805"}, "Datos Actualizados Correctamente.",
       runtime::MessageIcon::Information},
      {"empty array", R"({"status":200,"data":[]})", {}, "Datos Actualizados Correctamente.",
       runtime::MessageIcon::Information},
      {"junk", R"({"status":200,"data":["801) OR (1=1","806 --",806]})", {"806"}, "Datos Actualizados Correctamente.",
       runtime::MessageIcon::Information},
      {"refused", R"({"status":401,"message":"Token inválido","data":[801]})", {},
       "Ocurrió un error al pedir la actualización: Token inválido || "
       R"({"status":401,"message":"Token inválido","data":[801]})",
       runtime::MessageIcon::Error},
      {"no reply", "", {}, "Ocurrió un error al pedir la actualización:  || ", runtime::MessageIcon::Error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    db::ThreadConnection::get().execute(
        "UPDATE CLIENTES SET Fecha_App = NULL WHERE Id_Cliente BETWEEN 801 AND 806");
    server_.clear();
    server_.reply({c.reply});
    run([](runtime::FixedText&) {
      NOTIF_ActualizarApp();
      return runtime::Byte{0};
    });
    user_.waitWindow("Actualizar Información de App Instaladas");
    const runtime::MessageRequest box = user_.message();
    EXPECT_EQ(box.text, c.box);
    EXPECT_EQ(box.title, "Proceso Finalizado");
    EXPECT_EQ(box.icon, c.icon);
    const std::string status = user_.value("?LOC:ESTADO");
    // The status line says "Ocurrio" where the box says "Ocurrió"; the
    // window shows it clipped.
    std::string line = c.icon == runtime::MessageIcon::Error
                           ? "Ocurrio" + std::string(c.box).substr(std::string("Ocurrió").size())
                           : std::string(c.box);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    EXPECT_EQ(status, line);
    user_.answer("&Aceptar");
    user_.waitReturn();
    EXPECT_EQ(stamped(), c.stamped);
    EXPECT_EQ(oldStamp().substr(0, 19), "2020-01-02 03:04:05");
  }
  // The junk was left out and traced, never put into a statement.
  const Texts lines = trace();
  bool junkTraced = false;
  for (const std::string& line : lines) {
    if (line.find("OR (1=1") == std::string::npos) continue;
    EXPECT_EQ(line, "NOTIF:ActualizarApp: se omite un número de cliente no válido: 801) OR (1=1");
    junkTraced = true;
  }
  EXPECT_TRUE(junkTraced);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "UPDATE CLIENTES SET Fecha_App = GETDATE() WHERE Fecha_App IS NULL AND Id_Cliente IN (806)"),
            lines.end());
  // One request per run, to the notification server, in UTF-8 and traced so.
  ASSERT_EQ(server_.received().size(), 1u);
  EXPECT_EQ(server_.received()[0].path, "/lic/api/");
  EXPECT_EQ(bodies()[0],
            "token=tok-notif&api_lic_devices=1&data=%7B%22id_empresa%22%3A%224711%22%2C%22empresa%22%3A%22Club%20Sur%22%7D");
}

// More numbers than one statement takes are stamped in one go, each client
// once; an empty list runs nothing.
TEST_F(AppSyncTest, ManyNumbersAreStampedInChunks) {
  db::Connection& c = db::ThreadConnection::get();
  std::vector<runtime::Long> numbers;
  for (runtime::Long n = 100000; n < 100000 + 2100; ++n) numbers.push_back(n);
  numbers.push_back(801);
  numbers.push_back(807);
  EXPECT_EQ(stampAppClients(c, numbers), 1);
  EXPECT_EQ(stamped(), Texts{"801"});
  EXPECT_EQ(stampAppClients(c, {}), 0);
  EXPECT_FALSE(c.inTransaction());
}

}  // namespace
}  // namespace kantova::messaging
