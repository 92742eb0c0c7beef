#include <algorithm>
#include <string>
#include <vector>

#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "treasury/Valores_Tarjetas_Cred_ElegirConTag.h"
#include "treasury/tests/TreasuryFixture.h"

namespace kantova::treasury::testing {
namespace {

constexpr const char* kCaption = "Marcar las Tarjetas Crédito / Débito";

class CardTagTest : public TreasuryTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    TreasuryTest::SetUp();
    clear();
  }
  void TearDown() override {
    clear();
    TreasuryTest::TearDown();
  }
  static bool file() { return GetParam(); }
  void clear() {
    data::NEWTAG_POSM(kCardTags);
    user_.runOnHost([] { data::NEWTAGPOS_(kCardTags); });
  }
  Rows tagged() {
    Rows keys;
    if (!file()) {
      for (std::string key = data::FSTTAG_POSM(kCardTags); !key.empty(); key = data::NXTTAG_POSM(kCardTags))
        keys.push_back(key);
    } else {
      user_.runOnHost([&] {
        for (std::string key = data::FSTTAGPOS_(kCardTags); !key.empty(); key = data::NXTTAGPOS_(kCardTags))
          keys.push_back(key);
      });
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  void open() {
    callWith(data::SelectRecord, file() ? Valores_Tarjetas_Cred_ElegirConTagFile : Valores_Tarjetas_Cred_ElegirConTag);
    user_.waitWindow(kCaption);
  }
  int rowOf(const std::string& code) {
    const Rows codes = column(2);
    const auto at = std::find(codes.begin(), codes.end(), code);
    return at == codes.end() ? 0 : static_cast<int>(at - codes.begin()) + 1;
  }
};

// The same clicks give the same marks in memory and in the tag file: a code
// the list never shows (a debit card's) survives them, only credit cards are
// listed, and "Continuar" refuses an empty set with a beep.
TEST_P(CardTagTest, TheSameClicksGiveTheSameCodes) {
  open();
  EXPECT_EQ(rowOf("VISAD"), 0);
  EXPECT_NE(rowOf("DINERS"), 0);
  user_.press("Continuar");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "Debe macar algún registro.");
  EXPECT_EQ(refusal.title, "Error");
  EXPECT_EQ(refusal.icon, runtime::MessageIcon::Exclamation);
  user_.answer("OK");
  EXPECT_FALSE(user_.sounds().empty());
  EXPECT_FALSE(user_.closed());

  user_.runOnHost([] {
    if (GetParam())
      data::SETTAGPOS_(kCardTags, "VISAD", "VISAD");
    else
      data::SETTAG_POSM(kCardTags, "VISAD");
  });
  // "(+)" with "Visa" marks the two Visa credit cards, and not the debit one.
  user_.tab("(+)");
  user_.type("?TAR:DESCRIPCION:2", "Visa");
  user_.press("Marcar Todos");
  user_.type("?TAR:DESCRIPCION:2", "");
  user_.row(rowOf("AMEX"));
  user_.press("&Marcar");
  user_.row(rowOf("VISA"));
  user_.press("&Invertir");
  user_.row(rowOf("MC"));
  user_.press("&Invertir");
  EXPECT_EQ(tagged(), (Rows{"AMEX", "MC", "VISA-BCO", "VISAD"}));

  // After the last marked row the find says so, without a title or a beep.
  const std::size_t sounds = user_.sounds().size();
  user_.row(user_.rows());
  user_.press("&Próximo");
  const runtime::MessageRequest end = user_.message();
  EXPECT_EQ(end.text, "No hay mas registros marcados!");
  EXPECT_EQ(end.title, "");
  user_.answer("OK");
  EXPECT_EQ(user_.sounds().size(), sounds);

  user_.press("Continuar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(tagged(), (Rows{"AMEX", "MC", "VISA-BCO", "VISAD"}));

  // A second call shows the marks without asking; "Desmarcar Todos" empties
  // the whole set, the unseen code included.
  open();
  EXPECT_EQ(user_.cell(rowOf("AMEX"), 1), "*");
  user_.press("Desmarcar Todos");
  user_.press("Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_TRUE(tagged().empty());
}

INSTANTIATE_TEST_SUITE_P(Storage, CardTagTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "File" : "Memory"; });

}  // namespace
}  // namespace kantova::treasury::testing
