/*
 * Runs the address loaders CLI_CARGARDIR and CLI2_CARGARDIR with the engine set to FIREBIRD and
 * checks what they leave in the client buffers CLI and CLI2. One table of cases serves both: the
 * buffer is refilled with the same typed address, given a street, door number and flat, and
 * compared after the call through a copy of its address fields. The SQL is checked through the
 * statement log of the thread's connection, which has to be cleared before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "clients/variants/ClientAddressLoader.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::clients {
namespace {

class ClientAddressLoaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::prepareClientVariantsDatabase();
    testing::setVariantParameters();
  }
  void SetUp() override { data::GLO.MotorDB = std::string("FIREBIRD"); }
  void TearDown() override { db::ThreadConnection::close(); }
};

// What a client's address holds before and after the loader.
struct Address {
  std::string line;
  std::string country;
  std::string province;
  long locality;
  std::string localityName;
  std::string provinceName;
};

// The braces fill Address by position, so this order must follow its declaration; two swapped
// strings would still compile and be compared under the wrong name.
Address addressOf(const ClientesRecord& client) {
  return {client.Direccion.get(),    client.Id_Pais.get(),           client.Id_Provincia.get(),
          client.Id_Localidad.get(), client.Localidad_Descrip.get(), client.Provincia_Descrip.get()};
}

// The loader over both buffers: a client without a street is left alone
// without a statement, a street whose locality row is missing keeps the
// typed address, and the address line keeps its blanks and a door number 0.
TEST_F(ClientAddressLoaderTest, RebuildsTheAddressFromTheStreetOverBothBuffers) {
  // These values differ from the ones a load is expected to write, "XXX" against "ARG" and 77
  // against 1, so an overwritten field cannot pass for an untouched one.
  const Address typed{"Typed 1", "XXX", "YY", 77, "Typed town", "Typed province"};
  const struct {
    const char* name;
    long street;
    long number;
    const char* flat;
    bool loads;
    // Compared only when loads is true; the cases that load nothing leave it empty.
    const char* line;
  } cases[] = {
      {"no street", 0, 120, "A", false, ""},
      {"street, number and flat", 1, 845, "3B", true, "Calle 7 845 3B"},
      {"empty flat keeps a trailing blank", 1, 120, "", true, "Calle 7 120 "},
      {"door number 0", 2, 0, "", true, "Avenida 51 0 "},
      {"locality row missing", 12, 50, "", false, ""},
  };
  for (ClientesRecord* buffer : {&CLI, &CLI2}) {
    for (const auto& one : cases) {
      const std::string name = std::string(buffer == &CLI ? "CLI: " : "CLI2: ") + one.name;
      buffer->clear();
      buffer->Direccion = typed.line;
      buffer->Id_Pais = typed.country;
      buffer->Id_Provincia = typed.province;
      buffer->Id_Localidad = typed.locality;
      buffer->Localidad_Descrip = typed.localityName;
      buffer->Provincia_Descrip = typed.provinceName;
      buffer->Id_Calle = one.street;
      buffer->Nro = one.number;
      buffer->Depto = one.flat;
      db::StatementLog& log = db::ThreadConnection::get().statementLog();
      // Without this the size check for street 0 could count statements left by an earlier case or
      // by the other buffer.
      log.clear();
      if (buffer == &CLI)
        CLI_CARGARDIR();
      else
        CLI2_CARGARDIR();
      const Address after = addressOf(*buffer);
      if (!one.loads) {
        EXPECT_EQ(after.line, typed.line) << name;
        EXPECT_EQ(after.country, typed.country) << name;
        EXPECT_EQ(after.province, typed.province) << name;
        EXPECT_EQ(after.locality, typed.locality) << name;
        EXPECT_EQ(after.localityName, typed.localityName) << name;
        EXPECT_EQ(after.provinceName, typed.provinceName) << name;
        // Street 12 also loads nothing, but that is known only after asking the database, so the
        // empty log is required for street 0 alone.
        if (one.street == 0) {
          EXPECT_EQ(log.size(), 0u) << name << ": no statement for a client without a street";
        }
        continue;
      }
      // Name, number and flat are joined by single blanks without trimming: "Avenida 51", 0 and an
      // empty flat give "Avenida 51 0 ".
      EXPECT_EQ(after.line, one.line) << name;
      EXPECT_EQ(after.country, "ARG") << name;
      EXPECT_EQ(after.province, "BA") << name;
      EXPECT_EQ(after.locality, 1) << name;
      EXPECT_FALSE(after.localityName.empty()) << name;
      EXPECT_FALSE(after.provinceName.empty()) << name;
      // The street statement is the one both engines are given, to the letter.
      EXPECT_TRUE(log.containsCallerSql(
          "SELECT C.Nombre,C.Id_Pais,C.Id_Provincia,C.Id_Localidad,L.Descripcion,P.Descripcion FROM Tab_Calles C, "
          "Tab_Localidades L, Tab_Provincias P  WHERE C.Id_Calle = " +
          std::to_string(one.street) +
          " AND L.Id_Localidad = C.Id_Localidad  AND L.Id_Provincia = C.Id_Provincia  AND L.Id_Pais = C.Id_Pais  "
          "AND P.Id_Provincia = C.Id_Provincia  AND P.Id_Pais = C.Id_Pais"))
          << name;
    }
  }
}

}  // namespace
}  // namespace kantova::clients
