#include "platform/runtime/window/WindowsCommandLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sstream>

#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/Services.h"

namespace kantova::runtime {
namespace {

using namespace std::chrono_literals;
using Words = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Words words;
};

class SplitCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, GivesTheWordsAWindowsProgramReceives) {
  EXPECT_EQ(splitWindowsCommandLine(GetParam().line), GetParam().words) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCases,
    testing::Values(
        SplitCase{"", {}},
        SplitCase{"   ", {}},
        SplitCase{"prog", {"prog"}},
        SplitCase{R"(.\QueltoFingerPrint EMPRESA=1 /ENROL)", {R"(.\QueltoFingerPrint)", "EMPRESA=1", "/ENROL"}},
        // Runs of blanks and tabs are one separator; trailing blanks give no word.
        SplitCase{"p  a\t\tb   ", {"p", "a", "b"}},
        // Quotes group and are removed; a quoted empty part is an empty word.
        SplitCase{R"(p "C:\Fotos\12 1.jpg" "")", {"p", R"(C:\Fotos\12 1.jpg)", ""}},
        SplitCase{R"(p a"b c"d)", {"p", "ab cd"}},
        // Backslashes before a quote: pairs halve, an odd one makes it literal.
        SplitCase{R"(p a\\"b c" d\"e f\\\"g)", {"p", R"(a\b c)", R"(d"e)", R"(f\"g)"}},
        SplitCase{R"(p "a ""b"" c")", {"p", R"(a "b" c)"}},
        // The program keeps its backslashes and may be quoted.
        SplitCase{R"("C:\Archivos de programa\Huella.exe" /V)", {R"(C:\Archivos de programa\Huella.exe)", "/V"}}));

struct NameCase {
  const char* written;
  const char* name;
};

class NameCases : public testing::TestWithParam<NameCase> {};

TEST_P(NameCases, DropsTheFolderMarkAndTheExtension) {
  EXPECT_EQ(launcherProgramName(GetParam().written), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Names, NameCases,
                         testing::Values(NameCase{R"(.\QueltoFingerPrint)", "QueltoFingerPrint"},
                                         NameCase{"QueltoCapVideo.exe", "QueltoCapVideo"},
                                         NameCase{"QueltoCapVideo.EXE", "QueltoCapVideo"},
                                         NameCase{"./huella", "huella"}, NameCase{".exe", ".exe"},
                                         NameCase{R"(C:\Bio\Huella)", R"(C:\Bio\Huella)"}));

TEST(CommandLineRequest, MarksTheWordsThatDifferFromTheMaskedLine) {
  const LaunchRequest request = commandLineRequest(R"(.\Prog /E srv "Mi Empresa" sysdba clave secreta 7)",
                                                   R"(.\Prog /E srv "Mi Empresa" sysdba *** 7)");
  EXPECT_EQ(request.program, "Prog");
  EXPECT_EQ(request.args, (Words{"/E", "srv", "Mi Empresa", "sysdba", "clave", "secreta", "7"}));
  // A secret with a blank is two words; the words after it are not secret.
  EXPECT_EQ(request.secretArgs, (std::vector<std::size_t>{4, 5}));
  EXPECT_TRUE(commandLineRequest("p a b").secretArgs.empty());
  EXPECT_EQ(commandLineRequest("p a b", "p *** b").secretArgs, (std::vector<std::size_t>{0}));
  EXPECT_EQ(commandLineRequest("p a b", "p a ***").secretArgs, (std::vector<std::size_t>{1}));
  // A secret equal to the words around it is still found.
  EXPECT_EQ(commandLineRequest("p x x x", "p x *** x").secretArgs, (std::vector<std::size_t>{1}));
}

// The scripted user records every launch with its secrets hidden, and runs
// for real only the programs it was told to.
TEST(ScriptedLaunch, HidesSecretsAndRunsOnlyTheChosenPrograms) {
  std::ostringstream transcript;
  ScriptedUser user{ScriptTimeouts{.window = 1s, .settle = 2s, .answer = 1s, .call = 5s}, &transcript};
  user.setLaunchStatus(0);
  user.runPrograms({"Falla"});
  Launcher::instance().setProgram("Falla", "/bin/false");
  std::promise<std::pair<int, int>> done;
  user.call([&] {
    const int recorded = launch({.program = "Registrada", .args = {"u", "clave1"}, .wait = true, .secretArgs = {1}})
                             .exitStatus;
    const int ran = launch({.program = "falla", .wait = true}).exitStatus;
    done.set_value({recorded, ran});
  });
  auto future = done.get_future();
  ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(future.get(), std::make_pair(0, 1));
  EXPECT_NE(transcript.str().find("programa Registrada \"u\" \"***\""), std::string::npos) << transcript.str();
  EXPECT_EQ(transcript.str().find("clave1"), std::string::npos);
  EXPECT_NE(transcript.str().find("programa falla"), std::string::npos);
  ASSERT_EQ(user.launches().size(), 2u);
  Launcher::instance().clearPrograms();
}

}  // namespace
}  // namespace kantova::runtime
