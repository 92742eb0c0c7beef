/*
 * Starts web page launchers through their export names and checks which page each asks the help
 * service to open. A hook set in SetUp() records every request as "name|arguments" in opened_ in
 * place of a browser. start() clears that list and runs the export through the fixture's run();
 * launch() also waits for the end and returns the list. A launcher that shows a message must go
 * through start(), because the test has to answer the box before the launcher can return.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "frame/services/XParamClass.h"
#include "messaging/WebPageLaunchers.h"
#include "messaging/tests/MessagingFixture.h"
#include "messaging/web/WebAddresses.h"
#include "platform/data/lib/HelpServices.h"
#include "platform/data/lib/InstallationValues.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/window/Driver.h"

namespace kantova::messaging {
namespace {

using Texts = std::vector<std::string>;

class WebPageLaunchersTest : public testing::MessagingTest {
protected:
  // The base SetUp() must come first: it points the notification host at the loopback server, and
  // the value set here replaces that with a fixed name the expected addresses can contain.
  void SetUp() override {
    MessagingTest::SetUp();
    data::InstallationValues::setHostValue(kHostsSection, kMakerDomainKey, "example.com/");
    data::InstallationValues::setHostValue(kHostsSection, kNotificationHostKey, "notif.example.com");
    data::setHelpServicesHook([this](const std::string& name, const std::string& arguments) {
      std::lock_guard lock(mutex_);
      opened_.push_back(name + "|" + arguments);
    });
  }
  void TearDown() override {
    // The hook captures this, so it is removed before the fixture object goes away.
    data::setHelpServicesHook({});
    MessagingTest::TearDown();
  }

  // Deletes before inserting, so repeated calls within one test leave a single Dir_Erp_Web row
  // instead of piling them up.
  void setSite(const std::string& site) {
    db::Connection& c = db::ThreadConnection::get();
    c.execute("DELETE FROM XPARAMETROS WHERE IdParametro = 'Dir_Erp_Web'");
    c.execute("INSERT INTO XPARAMETROS (SetDatos, IdParametro, Grupo, Descripcion, Orden, TipoDato, ValorString) "
              "VALUES (0, 'Dir_Erp_Web', 'Mensajeria', 'prueba', 0, 'STRING', ?)",
              {db::SqlValue::text(site)});
    // The row was written by direct SQL, past XPARAM, so XPARAM is refreshed before a launcher
    // asks it for the site.
    frame::XPARAM.refresh();
  }

  // Starts a launcher by its export on thread 1, as the host calls it.
  void start(const std::string& exportName) {
    {
      // The lock ends with this block; the hook takes the same mutex once the launcher runs.
      std::lock_guard lock(mutex_);
      opened_.clear();
    }
    runtime::ExportTable table;
    registerWebPageExports(table);
    const runtime::ExportEntry* entry = table.find(exportName);
    ASSERT_NE(entry, nullptr) << exportName;
    // Copied out because table, and the entry inside it, end with start() while the launcher may
    // still be running.
    const runtime::ExportFunction function = entry->function;
    run([function](runtime::FixedText&) {
      function({});
      // A launcher gives no answer; this 0 merely satisfies the signature run() expects.
      return runtime::Byte{0};
    });
  }

  // Runs a launcher to its end and gives what it opened.
  Texts launch(const std::string& exportName) {
    start(exportName);
    user_.waitReturn();
    std::lock_guard lock(mutex_);
    return opened_;
  }

  // Guards opened_ alone. It hides the fixture's private mutex_, which goes on guarding the trace
  // and the result.
  std::mutex mutex_;
  Texts opened_;
};

// Every launcher opens its page under its caption, at the address its kind
// of site gives; the suite's site is taken as configured, with a scheme only
// when it has none and no slash added or removed.
TEST_F(WebPageLaunchersTest, EachLauncherOpensItsPageUnderItsCaption) {
  const struct {
    const char* site;
    const char* customer;
    const char* exportName;
    const char* opened;
  } cases[] = {
      {"erp.example.com", "Club Sur", "CLIENTAS:VALIDACIONDATOSWEB@F",
       "http://erp.example.com/modules/tables/validacion_socios.php|Validación Clientes Web"},
      {"HTTPS://erp.example.com/", "Club Sur", "TURNOS:WEB@F",
       "HTTPS://erp.example.com//modules/shifts/turnos.php|Administrador de Turnos"},
      {"  https://erp.example.com/base  ", "Club Sur", "CLIENTES_MOV:WEB@F",
       "http://  https://erp.example.com/base/modules/tables/clientes_mov.php|Altas y Bajas de Clientes"},
      {"", "Club SUR Ñandú  ", "TURNOS_TIPOS_GRUPOS:WEB@F",
       "https://club sur ñandú.example.com/modules/shifts/turnos_tipos_grupos.php|Administrador de Grupos de Turnos"},
      {"", "CLUB", "TURNOS_TIPOS:WEB@F",
       "https://club.example.com/modules/shifts/turnos_tipos.php|Administrador de Tipos de Turnos"},
      {"", "Club Sur", "TURNOS:WEB:BUSCAR@F",
       "http://notif.example.com/modules/shifts/turnos_dia_buscar.php|Busqueda de Turnos"},
      {"", "Club Sur", "TURNOS:WEB:CONSULTA@F",
       "http://notif.example.com/modules/shifts/turnos_consultar.php|Consulta de Turnos"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exportName);
    setSite(c.site);
    data::InstallationValues::setHostValue("Instalar", "Cliente", c.customer);
    // Comparing the whole list also fails when a launcher opens its page twice.
    EXPECT_EQ(launch(c.exportName), Texts{std::string("WEBBROWSER:CONLOGIN|") + c.opened});
    EXPECT_TRUE(user_.messages().empty());
  }
  // Ties the table above to the launcher list: an eighth page fails here until this count is
  // raised, a reminder to add its row.
  EXPECT_EQ(webPages().size(), 7u);
}

// A blank suite site is told and nothing opens.
TEST_F(WebPageLaunchersTest, ABlankSiteIsToldAndNothingOpens) {
  setSite("   ");
  // These are the three launchers whose address is built on Dir_Erp_Web.
  for (const char* exportName : {"CLIENTAS:VALIDACIONDATOSWEB@F", "TURNOS:WEB@F", "CLIENTES_MOV:WEB@F"}) {
    SCOPED_TRACE(exportName);
    start(exportName);
    const runtime::MessageRequest box = user_.message();
    EXPECT_EQ(box.text, "Se debe configurar el parámetro \"Dir_Erp_Web\"");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.icon, runtime::MessageIcon::Exclamation);
    user_.answer("&Aceptar");
    user_.waitReturn();
    std::lock_guard lock(mutex_);
    EXPECT_TRUE(opened_.empty());
  }
}

}  // namespace
}  // namespace kantova::messaging
