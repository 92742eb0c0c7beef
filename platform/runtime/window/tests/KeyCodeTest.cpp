#include "platform/runtime/window/KeyCode.h"

#include <gtest/gtest.h>

namespace kantova::runtime {
namespace {

TEST(KeyCode, ParsesNamesAndGivesThemBack) {
  struct Case {
    const char* name;
    int code;
    const char* canonical;
  };
  const Case cases[] = {
      {"Enter", 13, "Enter"},
      {"enter", 13, "Enter"},
      {"Tab", 9, "Tab"},
      {"Shift+Tab", 265, "Shift+Tab"},
      {"Ctrl+W", 599, "Ctrl+W"},
      {"ctrl+shift+right", 0x200 + 0x100 + 39, "Ctrl+Shift+Right"},
      {"F5", 116, "F5"},
      {"Alt+F4", 0x400 + 115, "Alt+F4"},
      {"Ctrl+1", 0x200 + '1', "Ctrl+1"},
      {"Ctrl+Quote", 734, "Ctrl+Quote"},
      {"Esc", 27, "Esc"},
      {"PgDn", 34, "PgDn"},
      {"MouseLeft2", keys::MouseLeft2, "MouseLeft2"},
      {"MouseRight", 2, "MouseRight"},
      // Characters no key names are typed as they are.
      {"ñ", keys::character(U'ñ'), "ñ"},
      {"Ó", keys::character(U'Ó'), "Ó"},
      {",", keys::character(U','), ","},
      {"-", keys::character(U'-'), "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys::parse(c.name), c.code) << c.name;
    EXPECT_EQ(keys::name(c.code), c.canonical) << c.name;
  }
}

TEST(KeyCode, RefusesWhatIsNotAKey) {
  for (const char* name :
       {"", "Banana", "Ctrl+", "Hyper+A", "F25", "F0", "Ctrl+MouseLeft2", "++", "Ctrl+ñ", "ñó"})
    EXPECT_EQ(keys::parse(name), 0) << name;
}

TEST(KeyCode, ACharacterCodeCarriesItsCharacterAlone) {
  EXPECT_EQ(keys::characterText(keys::character(U'ñ')), "ñ");
  EXPECT_EQ(keys::characterText(keys::character(U'€')), "€");
  EXPECT_EQ(keys::characterText('A'), "");
  EXPECT_FALSE(keys::isCharacter(keys::Character));
  EXPECT_FALSE(keys::isCharacter(keys::Ctrl | 'W'));
}

}  // namespace
}  // namespace kantova::runtime
