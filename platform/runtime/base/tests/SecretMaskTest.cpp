#include "platform/runtime/base/SecretMask.h"

#include <gtest/gtest.h>

#include <string>

using kantova::runtime::SecretMask;

namespace {

struct MaskCase {
  const char* text;
  const char* masked;
};

class SecretMaskCases : public testing::TestWithParam<MaskCase> {};

TEST_P(SecretMaskCases, HidesEverySecret) {
  SecretMask::add("mi secreta 2024");
  SecretMask::add("tok-registrado-9");
  EXPECT_EQ(SecretMask::mask(GetParam().text), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SecretMaskCases,
    testing::Values(
        // A password with blanks is hidden whole, quoted or not.
        MaskCase{"service=x password=\"mi secreta 2024\" role=R", "service=x password=*** role=R"},
        MaskCase{"fallo: mi secreta 2024 rechazada", "fallo: *** rechazada"},
        MaskCase{"user=SYSDBA password=otra;x", "user=SYSDBA password=***;x"},
        MaskCase{"DRIVER=FreeTDS;UID=sa;PWD=clave larga;", "DRIVER=FreeTDS;UID=sa;PWD=*** larga;"},
        MaskCase{"password='a \\' b' fin", "password=*** fin"},
        // Tokens in a form post, a JSON body and a settings line.
        MaskCase{"Postsing: Api_Token=abc123&Id=4", "Postsing: Api_Token=***&Id=4"},
        MaskCase{"Postsing: {\"Notif_Token\": \"xyz 789\", \"Id\": 4}", "Postsing: {\"Notif_Token\": ***, \"Id\": 4}"},
        MaskCase{"api_token : zz9", "api_token : ***"},
        MaskCase{"cuerpo tok-registrado-9", "cuerpo ***"},
        // Parameter marks, names inside longer words and names without a
        // value stay as they are.
        MaskCase{"UPDATE T SET Api_Token = ? WHERE Password = ?", "UPDATE T SET Api_Token = ? WHERE Password = ?"},
        MaskCase{"Id_Passwordless=3 mytoken=4", "Id_Passwordless=3 mytoken=4"},
        MaskCase{"Falta el password del usuario", "Falta el password del usuario"},
        MaskCase{"", ""}));

TEST(SecretMask, IgnoresValuesTooShortToBeSecrets) {
  SecretMask::add("ab");
  EXPECT_EQ(SecretMask::mask("abc"), "abc");
}

}  // namespace
