#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clients/form/ClientReferenceCopy.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "clients/form/tests/ClientFormFixture.h"
#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/clients/ClientesSucRecord.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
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

namespace kantova::clients::testing {
namespace {

// What the stand-in branch picker answers: the branch number it leaves
// chosen, or 0 for a picker closed without a choice; and the client numbers
// it was asked for.
runtime::Short pickedBranch = 0;
std::vector<std::string> branchPickerAsked;

std::string standInBranchPicker(const runtime::ExportArgs& args) {
  branchPickerAsked.push_back(args.empty() ? std::string() : args[0]);
  if (pickedBranch == 0) {
    data::GlobalResponse = data::RequestCancelled;
    return {};
  }
  CLIS.clear();
  CLIS.Id_Cliente = static_cast<runtime::Long>(std::stol(args.at(0)));
  CLIS.Nro = pickedBranch;
  data::GlobalResponse = data::RequestCompleted;
  return {};
}

// The client's main address as the record holds it, field by field.
std::string mainAddress() {
  std::string shown;
  for (const char* name : {"Direccion", "Cp", "Id_Pais", "Id_Provincia", "Provincia_Descrip", "Id_Localidad",
                           "Localidad_Descrip", "Id_Calle", "Nro", "Depto", "Entre_Calle_1", "Entre_Calle_2",
                           "Plano_Nro", "Plano_Matriz", "Latitud", "Longitud"})
    shown += clip(CLI.field(name)->toValue().toText()) + "|";
  return shown;
}

class ClientBranchCopyTest : public ClientFormFixture {
 protected:
  void SetUp() override {
    ClientFormFixture::SetUp();
    pendingApproval("0", "");
    pickers_.add("CLIENTES_SUC:ELEGIR@Fl", standInBranchPicker);
    runtime::DynamicCall::setOwnTable(&pickers_);
  }

  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    ClientFormFixture::TearDown();
  }

  runtime::ExportTable pickers_;
};

// "Copiar Datos de las Sucursales del Cliente de Referencia": without a
// reference client the picker is not even opened; a closed picker and a
// branch that can no longer be read change nothing; a chosen branch gives
// its address, province and locality, and the street, number, flat, cross
// streets, map sheet and coordinates of the old address go.
TEST_F(ClientBranchCopyTest, AChosenBranchOfTheReferenceClientBecomesTheMainAddress) {
  const struct {
    const char* name;
    runtime::Long client;
    runtime::Short branch;
    std::vector<std::string> asked;
    const char* message;
    const char* address;  // nullptr: as it was
  } cases[] = {
      {"no reference client", 2, 2, {}, "", nullptr},
      {"picker closed", 4, 0, {"3"}, "", nullptr},
      {"branch gone", 4, 99, {"3"}, "No se pudo leer la sucursal 99 del cliente 3.", nullptr},
      {"branch chosen", 4, 2, {"3"}, "",
       "Ruta 8 km 50|B1629|ARG|BA|Buenos Aires|0|Pilar|0|0||||||0|0|"},
  };
  for (const auto& c : cases) {
    pickedBranch = c.branch;
    branchPickerAsked.clear();
    open(data::ChangeRecord, c.client);
    user_.waitWindow("Clientes:Ficha");
    user_.tab("&2) Domicilios");
    user_.type("?CLI:NRO", "845");
    user_.type("?CLI:DEPTO", "3B");
    user_.type("?CLI:ENTRE_CALLE_1", "Juramento");
    user_.type("?CLI:ENTRE_CALLE_2", "Mendoza");
    user_.type("?CLI:PLANO_NRO", "12");
    std::string before;
    user_.runOnHost([&before] {
      CLI.Id_Calle = 4;
      CLI.Latitud.setValue(runtime::Value(runtime::Decimal::fromText("-34.5612000")));
      CLI.Longitud.setValue(runtime::Value(runtime::Decimal::fromText("-58.4567000")));
      before = mainAddress();
    });
    user_.press("?COPIARDOMSUC");
    if (*c.message != '\0') {
      EXPECT_EQ(user_.message().text, c.message) << c.name;
      user_.answer("&Aceptar");
    } else {
      EXPECT_FALSE(user_.messageShowing()) << c.name;
    }
    EXPECT_EQ(branchPickerAsked, c.asked) << c.name;
    std::string after;
    user_.runOnHost([&after] { after = mainAddress(); });
    EXPECT_EQ(after, c.address == nullptr ? before : std::string(c.address)) << c.name;
    if (c.address != nullptr) {
      EXPECT_EQ(user_.value("?CLI:ID_PROVINCIA"), "BA") << c.name;
      EXPECT_EQ(user_.value("?CLI:DEPTO"), "") << c.name;
    }
    user_.press("?CANCEL");
    if (user_.messageShowing()) user_.answer("&Si");
    user_.waitReturn();
  }
}

}  // namespace
}  // namespace kantova::clients::testing
