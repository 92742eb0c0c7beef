#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "clients/form/ClientReferenceCopy.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {
namespace {

std::string clip(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// The copies from the holder a client refers to (demo client 3): what each
// takes, what it appends, and that without a holder nothing moves.
TEST(ClientReferenceCopyTest, TheCopiesTakeFromTheHolder) {
  testing::prepareClientFormDatabase();
  data::RelationManager::of(CLIENTES2).open();
  const struct {
    const char* name;
    runtime::Long reference;
    std::function<bool()> copy;
    bool copied;
    std::function<std::string()> read;
    const char* expected;
  } cases[] = {
      {"phones appended to the client's own", 3, CopiarDatosRef, true,
       [] { return clip(CLI.Telefono.get()) + "|" + clip(CLI.Tel_Movil.get()); },
       "4555-0000 011 4781-1111|+5491144440001"},
      {"copied twice, appended twice", 3, [] { return CopiarDatosRef() && CopiarDatosRef(); }, true,
       [] { return clip(CLI.Telefono.get()); }, "4555-0000 011 4781-1111 011 4781-1111"},
      {"the address, not the street typed in parts", 3, CopiarDomicilioRef, true,
       [] { return clip(CLI.Direccion.get()) + "|" + clip(CLI.Calle_Descrip.get()); },
       "Av. Cabildo 2450|Propia"},
      {"no holder", 0, CopiarDatosRef, false, [] { return clip(CLI.Telefono.get()); }, "4555-0000"},
      {"a holder that does not exist", 99999, CopiarDomicilioRef, false,
       [] { return clip(CLI.Direccion.get()); }, "Propia 1"},
  };
  for (const auto& c : cases) {
    CLI.clear();
    CLI.Id_Cliente_Ref = c.reference;
    CLI.Telefono = std::string("4555-0000");
    CLI.Direccion = std::string("Propia 1");
    CLI.Calle_Descrip = std::string("Propia");
    EXPECT_EQ(c.copy(), c.copied) << c.name;
    EXPECT_EQ(c.read(), c.expected) << c.name;
  }
  data::RelationManager::of(CLIENTES2).close();
  db::ThreadConnection::close();
}

}  // namespace
}  // namespace kantova::clients
