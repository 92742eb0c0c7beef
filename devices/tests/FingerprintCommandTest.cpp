#include "devices/FingerprintCommand.h"

#include <gtest/gtest.h>

#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/values/Text.h"

namespace kantova::devices {
namespace {

using Words = std::vector<std::string>;

struct CommandCase {
  const char* name;
  int brand;
  FingerprintStep step;
  FingerprintValues values;
  std::string line;  // as the trace shows it, the password masked
  const char* program;
  Words args;
};

FingerprintValues reader(std::string companyText, std::string readerName, std::string password = "clave") {
  return {.companyId = 2, .clientId = 1234, .finger = 7, .program = "C:\\Bio\\Huella.exe", .server = "srv01",
          .user = "sysdba", .password = std::move(password), .companyText = std::move(companyText),
          .reader = std::move(readerName)};
}

class CommandCases : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandCases, BuildTheLineAndTheWordsTheProgramReceives) {
  const CommandCase& c = GetParam();
  EXPECT_EQ(FingerprintCommand::line(c.brand, c.values, c.step, true), c.line);
  const runtime::LaunchRequest request = FingerprintCommand::request(c.brand, c.values, c.step);
  EXPECT_EQ(request.program, c.program);
  EXPECT_EQ(request.args, c.args);
  EXPECT_TRUE(request.wait);
  // Once requested, the password never shows in a masked line.
  const std::string shown = runtime::SecretMask::mask(FingerprintCommand::line(c.brand, c.values, c.step));
  if (!c.values.password.empty()) {
    EXPECT_EQ(shown.find(c.values.password), std::string::npos) << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandCases,
    ::testing::Values(
        CommandCase{"FirstFormEnrol", 3, FingerprintStep::Enrol, reader("Demo", "R1"),
                    ".\\QueltoFingerPrint EMPRESA=2 /ENROL id_cliente=1234 FINGER=7 /SUPREMA ACTION=E",
                    "QueltoFingerPrint",
                    {"EMPRESA=2", "/ENROL", "id_cliente=1234", "FINGER=7", "/SUPREMA", "ACTION=E"}},
        CommandCase{"FirstFormVerify", 3, FingerprintStep::Verify, reader("Demo", "R1"),
                    ".\\QueltoFingerPrint EMPRESA=2 /ENROL id_cliente=1234 FINGER=7 /SUPREMA ACTION=V",
                    "QueltoFingerPrint",
                    {"EMPRESA=2", "/ENROL", "id_cliente=1234", "FINGER=7", "/SUPREMA", "ACTION=V"}},
        // The reader is the text of 100 as read: its trailing blanks are on
        // the line, and the program never sees them.
        CommandCase{"ReaderWithTrailingBlanks", 0, FingerprintStep::Enrol,
                    reader("Demo", std::string(runtime::pad("LECTOR1", 100))),
                    "C:\\Bio\\Huella.exe /ENROLAR srv01 Demo sysdba *** 1234 0 7 " + runtime::pad("LECTOR1", 100),
                    "C:\\Bio\\Huella",
                    {"/ENROLAR", "srv01", "Demo", "sysdba", "clave", "1234", "0", "7", "LECTOR1"}},
        // A company name with blanks reaches the program as several words.
        CommandCase{"CompanyWithBlanks", 5, FingerprintStep::Verify, reader("Kantova Demo", "R1"),
                    "C:\\Bio\\Huella.exe /VERIFICAR srv01 Kantova Demo sysdba *** 1234 0 7 R1", "C:\\Bio\\Huella",
                    {"/VERIFICAR", "srv01", "Kantova", "Demo", "sysdba", "clave", "1234", "0", "7", "R1"}},
        // No password: nothing to hide, and the line keeps its double blank.
        CommandCase{"NoPassword", 0, FingerprintStep::Enrol, reader("Demo", "R1", ""),
                    "C:\\Bio\\Huella.exe /ENROLAR srv01 Demo sysdba  1234 0 7 R1", "C:\\Bio\\Huella",
                    {"/ENROLAR", "srv01", "Demo", "sysdba", "1234", "0", "7", "R1"}}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// However the password splits into words (blanks, quotes), the program
// gets the words the line gives it, and every word made of any part of the
// password is a secret argument: shown as "***", short words included.
TEST(FingerprintPasswordTest, EveryArgumentHoldingAPartOfThePasswordIsSecret) {
  struct Case {
    const char* password;
    Words args;           // what the program receives
    std::size_t secrets;  // how many arguments, from the fifth, hold the password
  } cases[] = {
      {"clave", {"/ENROLAR", "srv01", "Demo", "sysdba", "clave", "1234", "0", "7", "R1"}, 1},
      {"mi clave", {"/ENROLAR", "srv01", "Demo", "sysdba", "mi", "clave", "1234", "0", "7", "R1"}, 2},
      {"a  b c", {"/ENROLAR", "srv01", "Demo", "sysdba", "a", "b", "c", "1234", "0", "7", "R1"}, 3},
      {"\"mi clave\"", {"/ENROLAR", "srv01", "Demo", "sysdba", "mi clave", "1234", "0", "7", "R1"}, 1},
      {"mi\"cla\"ve", {"/ENROLAR", "srv01", "Demo", "sysdba", "miclave", "1234", "0", "7", "R1"}, 1},
      // A quote left open takes the rest of the line into its word.
      {"di\"jo x", {"/ENROLAR", "srv01", "Demo", "sysdba", "dijo x 1234 0 7 R1"}, 1},
      {"x\\\" y", {"/ENROLAR", "srv01", "Demo", "sysdba", "x\"", "y", "1234", "0", "7", "R1"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    const runtime::LaunchRequest request =
        FingerprintCommand::request(0, reader("Demo", "R1", c.password), FingerprintStep::Enrol);
    EXPECT_EQ(request.args, c.args);
    for (std::size_t i = 0; i < request.args.size(); ++i)
      EXPECT_EQ(request.secret(i), i >= 4 && i < 4 + c.secrets) << request.args[i];
  }
  // The first form carries no password: nothing is secret.
  EXPECT_TRUE(FingerprintCommand::request(3, reader("Demo", "R1", "mi clave"), FingerprintStep::Enrol)
                  .secretArgs.empty());
}

}  // namespace
}  // namespace kantova::devices
