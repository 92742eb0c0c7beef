/*
 * Checks that the client form's codes bring their descriptions from the lookup tables. Rows with
 * codes such as DESC-CV and 901 go into the shared test database once; a check then puts a code in
 * a record buffer, runs a list of fetches on a scripted user's thread and reads the description
 * from the lookup's own buffer. The test thread meanwhile answers the message boxes it expects.
 * One check uses the form's full list of fetches, the other a list of two whose first names a file
 * without a table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clients/form/ClientDescriptions.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/accounting/CentroCostosRecord.h"
#include "dictionary/clients/ClientesHorariosCobRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesRelacionesRecord.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "dictionary/clients/ClientesVendRecord.h"
#include "dictionary/company/TabMesTramosRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/contracts/ContratosTiposRecord.h"
#include "dictionary/geography/TabZonasRecord.h"
#include "dictionary/people/VendedoresRecord.h"
#include "dictionary/products/ProdCliPreciosRecord.h"
#include "dictionary/products/ProductosRecord.h"
#include "dictionary/towns/TabLocalidadesRecord.h"
#include "dictionary/treasury/BancosRecord.h"
#include "dictionary/treasury/ValoresTarjetasCredRecord.h"
#include "dictionary/vouchers/CbtesCondPagoRecord.h"
#include "dictionary/vouchers/CbtesCondVtasRecord.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Record.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

using namespace dictionary;

// A lookup file the database has no table for, as a subsystem not installed
// yet would leave it.
extern const data::FileDecl SIN_TABLA;
// The buffer and its declaration refer to each other, so SIN_TABLA is declared above and defined
// below. Being thread_local, the buffer that the declaration returns is the calling thread's own:
// a value fetched on one thread is not seen from another.
thread_local CbtesCondPagoRecord SINT{SIN_TABLA};
const data::FileDecl SIN_TABLA{
    .name = "CBTES_COND_SIN_TABLA",
    .prefix = "SINT",
    .table = "CBTES_COND_SIN_TABLA",
    .buffer = []() -> data::Record& { return SINT; },
    .create = data::makeRecord<CbtesCondPagoRecord>,
};

// Both tests go through fetchOnUserThread, which keeps the order of setup, open, fetch, read and
// close in one place.
class ClientDescriptionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The relations 2 and 3 and month segment 2 that the tests expect are not inserted below, so
    // they must come with the prepared database.
    testing::prepareClientFormDatabase();
    db::Connection connection = db::TestDatabase::shared().connect();
    for (const char* row :
         {"INSERT INTO CBTES_COND_VTAS (Id_Cond_Vta, Descripcion) VALUES ('DESC-CV', 'Contado en caja')",
          "INSERT INTO CENTRO_COSTOS (ID_CENTRO_COSTO, DESCRIPCION) VALUES ('DESC-CC', 'Administración')",
          "INSERT INTO BANCOS (Id_Banco, Descripcion) VALUES (901, 'Banco de la Ribera')",
          "INSERT INTO VALORES_TARJETAS_CRED (Id_Tarjeta, Descripcion) VALUES ('DESC-TJ', 'Tarjeta Ribera')",
          "INSERT INTO CBTES_COND_PAGO (Id_Cond_Pago, Descripcion, Plazo_Venc, Activo, Flag_Tarjeta) "
          "VALUES (901, 'Débito en tarjeta', 0, 1, 1)",
          "INSERT INTO VENDEDORES (ID_VENDEDOR, DESCRIPCION, ACTIVO) VALUES ('DESC-V1', 'Vendedora Ruiz', 1)",
          "INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Resumida) VALUES ('DESC-PR', 'Pileta libre')",
          "INSERT INTO CONTRATOS_TIPOS (Id_Tipo_Con, Descripcion) VALUES (901, 'Abono anual')"})
      connection.execute(row);
  }

  // Runs before each test, so once for a whole table of cases and not between its rows. The
  // buffers are those the cases put their codes in.
  void SetUp() override {
    CLI.clear();
    for (data::Record* buffer : std::vector<data::Record*>{&CLIV, &CHC, &CLIS, &PROCP, &CONT}) buffer->clear();
  }

  // Runs the fetches on a scripted user's thread and answers the message
  // boxes it expects; any other box is recorded by the scripted user and
  // comes back in `told` too.
  int fetchOnUserThread(const std::vector<ClientDescriptionFetch>& fetches, const std::function<void()>& setup,
                        const std::function<std::string()>& read, std::string* shown,
                        std::vector<runtime::MessageRequest>* told, int expectedMessages = 0) {
    runtime::ScriptedUser user;
    // No expected result is -1, so a call that ended before the fetches would fail the caller's
    // comparison with 0 or 1.
    int errors = -1;
    // The lambda writes to this function's locals and to the caller's strings by reference, so
    // nothing may read them, or return, before waitReturn below.
    user.call([&] {
      setup();
      openClientDescriptionFiles(fetches);
      // The description has to be read after this and inside the same call, since a thread_local
      // buffer such as SINT holds the fetched row only on this thread.
      errors = fetchClientDescriptions(fetches);
      *shown = read();
      closeClientDescriptionFiles();
      db::ThreadConnection::close();
    });
    // A box holds the user's thread until it is answered, so expected boxes are taken and answered
    // here, before waiting for the call to end.
    for (int i = 0; i < expectedMessages; ++i) {
      told->push_back(user.message());
      user.answer("&Aceptar");
    }
    user.waitReturn();
    // With no box expected, whatever the user recorded is handed back, so the caller's check for
    // an empty list catches a surprise. Otherwise `told` holds just the boxes answered above.
    if (expectedMessages == 0) *told = user.messages();
    return errors;
  }
};

// Each code brings its description, whether the form holds it or the
// current row of one of its lists (or a buffer an earlier window left); a
// code without a row shows nothing, and the free-text names stand in for
// missing geography codes. None of it shows a message.
TEST_F(ClientDescriptionsTest, EveryCodeBringsItsDescription) {
  const struct {
    const char* name;
    // Puts the code where the fetch looks for it; runs on the user's thread, as `read` does.
    std::function<void()> setup;
    std::function<std::string()> read;
    // Written without trailing blanks, which are cut from the shown text before comparing.
    const char* expected;
  } cases[] = {
      {"relation", [] { CLI.Id_Cli_Relac = 2; }, [] { return CREL.DESCRIPCION.get(); }, "Cónyuge"},
      {"sale condition", [] { CLI.Id_Cond_Vta = "DESC-CV"; }, [] { return CBTCV.Descripcion.get(); },
       "Contado en caja"},
      {"cost centre", [] { CLI.Id_Centro_Costo = "DESC-CC"; }, [] { return CEN.DESCRIPCION.get(); },
       "Administración"},
      {"bank", [] { CLI.Id_Banco = 901; }, [] { return BAN.Descripcion.get(); }, "Banco de la Ribera"},
      {"card", [] { CLI.Id_Tarjeta = "DESC-TJ"; }, [] { return TAR.Descripcion.get(); }, "Tarjeta Ribera"},
      {"payment condition and its card flag", [] { CLI.Id_Cond_Pago = 901; },
       [] { return CBTCP.Descripcion.get() + " " + std::to_string(CBTCP.Flag_Tarjeta.get()); },
       "Débito en tarjeta 1"},
      {"seller", [] { CLI.Id_Vendedor = "DESC-V1"; }, [] { return data::VEN.DESCRIPCION.get(); },
       "Vendedora Ruiz"},
      {"seller of the sellers list's row", [] { CLIV.Id_Vendedor = "DESC-V1"; },
       [] { return data::VEN3.DESCRIPCION.get(); }, "Vendedora Ruiz"},
      {"month segment of the schedule's row", [] { CHC.Id_Mes_Tramo = 2; },
       [] { return company::TMT.DESCRIPCION.get(); }, "Segunda Quincena"},
      {"product of the special price", [] { PROCP.Id_Producto = "DESC-PR"; },
       [] { return PRO.Descripcion_Resumida.get(); }, "Pileta libre"},
      {"type of the contract left by another window", [] { CONT.Id_Tipo_Con = 901; },
       [] { return CONTIP.Descripcion.get(); }, "Abono anual"},
      {"a bank without a row", [] { CLI.Id_Banco = 902; }, [] { return BAN.Descripcion.get(); }, ""},
      {"a branch zone without a row", [] { CLIS.Id_Zona = "NADA"; }, [] { return data::TZON2.DESCRIPCION.get(); },
       ""},
      {"a locality typed as text", [] { CLI.Localidad_Descrip = "Villa Ribera"; },
       [] { return data::LOC.Descripcion.get(); }, "Villa Ribera"},
  };
  // Each case runs the form's complete list of fetches, so it also shows that the codes left unset
  // cause neither an error nor a box.
  for (const auto& c : cases) {
    std::string shown;
    std::vector<runtime::MessageRequest> told;
    // The expected 0 covers the cases without a row too: a code that is not found does not count
    // as an error.
    EXPECT_EQ(fetchOnUserThread(clientDescriptionFetches(), c.setup, c.read, &shown, &told), 0) << c.name;
    // Cuts trailing blanks: "Abono anual" followed by blanks has its last other character at 10,
    // so 11 characters stay. For an empty or all-blank text find_last_not_of gives npos, and npos
    // + 1 wraps to 0, leaving "".
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), c.expected) << c.name;
    EXPECT_TRUE(told.empty()) << c.name;
  }
}

// A description whose table the database lacks is a file error the user is
// told about, and its buffer shows nothing; the fetches after it still run.
TEST_F(ClientDescriptionsTest, AMissingTableIsToldAndTheOthersStillFetch) {
  // The failing fetch comes first on purpose: the relation's description can only appear if the
  // run went on after the error.
  const std::vector<ClientDescriptionFetch> fetches{
      {&SIN_TABLA,
       [] {
         // Code 901 does have a row in CBTES_COND_PAGO, so an empty description also shows that
         // the record's class does not lead the fetch to that table.
         SINT.Id_Cond_Pago = 901;
         return data::FileManager::of(SIN_TABLA).tryFetch(SINT.PORID);
       }},
      {&CLIENTES_RELACIONES,
       [] {
         CREL.ID_CLI_RELAC = CLI.Id_Cli_Relac.get();
         return data::FileManager::of(CLIENTES_RELACIONES).tryFetch(CREL.PORID);
       }},
  };
  std::string shown;
  std::vector<runtime::MessageRequest> told;
  // The closing 1 is the number of boxes to answer; with 0 the box would be left without its
  // planned answer.
  const int errors = fetchOnUserThread(
      fetches, [] { CLI.Id_Cli_Relac = 3; },
      [] { return SINT.Descripcion.get() + "|" + CREL.DESCRIPCION.get(); }, &shown, &told, 1);
  EXPECT_EQ(errors, 1);
  // Stops the test here if no box came, because the next lines index told[0].
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].title, "Error");
  EXPECT_NE(told[0].text.find("Error al leer el archivo CBTES_COND_SIN_TABLA"), std::string::npos) << told[0].text;
  // Left of the bar is the description of the missing table, empty; right of it is relation 3,
  // fetched afterwards.
  EXPECT_EQ(shown, "|Hijo/a");
}

}  // namespace
}  // namespace kantova::clients
