/*
 * Checks three rules of the reduced client save: how an empty company name is filled, when a tax
 * number counts as held by another client, and when card data are complete. The functions under
 * test take the client from the CLI buffer, so each case writes its fields there before the call.
 * The database is prepared once for the suite, while CLI is cleared before each test and the
 * connection closed after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "clients/variants/ReducedClientSave.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/lib/Globals.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::clients {
namespace {

class ReducedClientSaveTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::prepareClientVariantsDatabase();
    testing::setVariantParameters();
  }
  void SetUp() override {
    data::GLO.MotorDB = std::string("FIREBIRD");
    CLI.clear();
  }
  void TearDown() override { db::ThreadConnection::close(); }
};

TEST_F(ReducedClientSaveTest, TheCompanyNameIsFilledOnlyWhenEmpty) {
  // Surname, one blank and name are joined: without a surname the blank stays in front, as in "
  // Juan"; without a name it falls after "Pereyra", where it cannot be told from padding.
  const struct {
    const char* company;
    const char* surname;
    const char* name;
    const char* expected;
  } cases[] = {
      {"", "Pereyra", "Juan", "Pereyra Juan"},
      {"", "", "Juan", " Juan"},
      {"", "Pereyra", "", "Pereyra"},
      {"", "", "", ""},
      {"   ", "Paz", "Elena", "Paz Elena"},
      {"Ferretería Paz", "Paz", "Elena", "Ferretería Paz"},
  };
  for (const auto& one : cases) {
    CLI.Razon_Social = one.company;
    CLI.Apellido = one.surname;
    CLI.Nombre = one.name;
    fillCompanyName();
    // Trailing blanks are the field's padding; a leading one is the text's.
    std::string filled = CLI.Razon_Social.get();
    // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased and compares equal to "".
    filled.erase(filled.find_last_not_of(' ') + 1);
    EXPECT_EQ(filled, one.expected) << one.surname << "/" << one.name;
  }
}

// The tax number is bound: an apostrophe is only a character of the number.
TEST_F(ReducedClientSaveTest, ATaxNumberCountsOnlyWhenAnotherClientHoldsIt) {
  // Number 20201234563 is expected to be client 3's in the prepared data: client 0 finds it taken,
  // client 3 himself does not.
  const struct {
    const char* cuit;
    long client;
    bool taken;
  } cases[] = {
      {"", 0, false},
      {"20201234563", 0, true},
      {"20201234563", 3, false},
      {"x' OR 1=1 --", 0, false},
      {"99999999999", 0, false},
  };
  for (const auto& one : cases) {
    CLI.Cuit = one.cuit;
    CLI.Id_Cliente = one.client;
    EXPECT_EQ(taxNumberTaken(), one.taken) << one.cuit << " / " << one.client;
  }
}

TEST_F(ReducedClientSaveTest, CardDataAreRequiredOnlyByAConditionThatAsksForThem) {
  // Row 0 is complete and each later row lacks one field, so the case index in a failure tells
  // which.
  const struct {
    const char* card;
    long bank;
    const char* number;
    long expiry;
  } fields[] = {
      {"VISA", 1, "4509 0000 1111 2222", 80000},
      {"", 1, "4509 0000 1111 2222", 80000},
      {"VISA", 0, "4509 0000 1111 2222", 80000},
      {"VISA", 1, "", 80000},
      {"VISA", 1, "4509 0000 1111 2222", 0},
  };
  // A client deactivated on a date ended his debit: he asks for no card.
  // One merely typed as inactive, with no leaving date, still does.
  enum class State { Active, Deactivated, TypedInactive };
  for (State state : {State::Active, State::Deactivated, State::TypedInactive})
    for (bool needsCard : {false, true})
      for (std::size_t i = 0; i < std::size(fields); ++i) {
        CLI.Activo = state == State::Active ? 1 : 0;
        CLI.Fecha_Baja_D = state == State::Deactivated ? 81000 : 0;
        CLI.Tar_Fecha_Baja_D = 0;
        CLI.Id_Tarjeta = fields[i].card;
        CLI.Id_Banco = fields[i].bank;
        CLI.Tar_Nro = fields[i].number;
        CLI.Tar_Fecha_Vence_D = fields[i].expiry;
        // Of the 30 combinations 8 must be refused: rows 1 to 4 with the flag on, for the active
        // client and for the one typed as inactive.
        EXPECT_EQ(cardDataComplete(needsCard), state == State::Deactivated || !needsCard || i == 0)
            << "state " << static_cast<int>(state) << ", flag " << needsCard << ", case " << i;
      }
  CLI.Fecha_Baja_D = 0;
}

}  // namespace
}  // namespace kantova::clients
