/*
 * Checks the file name a client's photo gets under each form, and the choice of folder that turns
 * the name into a path.
 */
#include "devices/ClientPhotoName.h"

#include <gtest/gtest.h>

namespace kantova::devices {
namespace {

struct NameCase {
  int form;
  PhotoClient client;
  std::optional<std::string> name;
};

class NameCases : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameCases, FollowTheFormTheParameterGives) {
  EXPECT_EQ(ClientPhotoName::fileName(GetParam().form, GetParam().client), GetParam().name);
}

// Form 1 joins the trimmed document type, the number and a 1, and gives no name when either part
// is empty or the number is 0. Form 7 is treated like form 0 and uses the id, so client 12 gets
// 12.jpg.
INSTANTIATE_TEST_SUITE_P(
    Forms, NameCases,
    ::testing::Values(NameCase{1, {12, "DNI ", "20111222", "L-1"}, "DNI 20111222 1.jpg"},
                    NameCase{1, {12, "", "20111222", "L-1"}, std::nullopt},
                    NameCase{1, {12, "DNI", "0", "L-1"}, std::nullopt},
                    NameCase{1, {12, "DNI", "", "L-1"}, std::nullopt},
                    NameCase{2, {12, "DNI", "20111222", "Legajo 7   "}, "Legajo 7.jpg"},
                    NameCase{0, {12, "DNI", "20111222", "L-1"}, "12.jpg"},
                    NameCase{7, {12, "", "0", ""}, "12.jpg"}));

TEST(PhotoPath, LiesInTheMainFolderElseTheSecondElseNowhere) {
  EXPECT_EQ(ClientPhotoName::path("/fotos  ", "/locales", "12.jpg"), "/fotos/12.jpg");
  EXPECT_EQ(ClientPhotoName::path("  ", "/locales ", "12.jpg"), "/locales/12.jpg");
  EXPECT_EQ(ClientPhotoName::path("", "", "12.jpg"), "");
  EXPECT_EQ(ClientPhotoName::path("/fotos/ ", "", "12.jpg"), "/fotos/12.jpg") << "one separator, not two";
}

}  // namespace
}  // namespace kantova::devices
