#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/data/lib/KeyWindow.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::data {
namespace {

using runtime::ScriptedUser;

// The key window answered by a person: the right key, a wrong one, a
// cancel, the window closed, and a key the installation never set.
TEST(KeyWindowTest, AcceptsOnlyTheExpectedKeyTypedAndAccepted) {
  const struct {
    const char* what;
    const char* expected;
    const char* typed;  // nullptr: nothing typed
    const char* button;
    int answer;
  } cases[] = {
      {"right key", "Dir2024", "Dir2024", "&Aceptar", 0},
      {"wrong key", "Dir2024", "dir2024", "&Aceptar", 1},
      {"right key, then cancelled", "Dir2024", "Dir2024", "&Cancelar", 1},
      {"nothing typed", "Dir2024", nullptr, "&Aceptar", 1},
      {"no key expected, nothing typed", "", nullptr, "&Aceptar", 1},
      {"no key expected, blanks typed", "   ", "  ", "&Aceptar", 1},
      {"accented key", "Señal", "Señal", "&Aceptar", 0},
  };
  for (const auto& c : cases) {
    ScriptedUser user;
    std::atomic<int> answer{-1};
    const std::string expected = c.expected;
    user.call([&] { answer = CLAVE("Clave de Autorizacón de Dirección", expected); });
    user.waitWindow("Clave de Autorizacón de Dirección");
    if (c.typed != nullptr) {
      user.type("?Loc:Clave", c.typed);
      // The entry shows masks, never the key.
      EXPECT_EQ(user.value("?Loc:Clave").find(c.typed), std::string::npos) << c.what;
    }
    user.press(c.button);
    user.waitReturn();
    EXPECT_EQ(answer, c.answer) << c.what;
  }
}

TEST(KeyWindowTest, TheEntryShowsOneMaskPerCharacterAndClosingRefuses) {
  ScriptedUser user;
  std::atomic<int> answer{-1};
  user.call([&] { answer = CLAVE("Clave", "ñandú"); });
  user.waitWindow("CLAVE");
  user.type("?Loc:Clave", "ñandú");
  EXPECT_EQ(user.value("?Loc:Clave"), "*****");
  user.key("Esc");
  user.waitReturn();
  EXPECT_EQ(answer, 1);
}

}  // namespace
}  // namespace kantova::data
