/*
 * Checks how a Windows-style command line becomes a launch: the line is split into words, the
 * first word is reduced to a program name, and the rest become arguments. Two table-driven suites
 * feed literal cases to the splitter and the name function, and a single test covers the request
 * that joins them. The last test sends launches through a scripted user and compares exit
 * statuses, transcript and recorded arguments. It also changes the scripted program list and the
 * launcher's registrations, which it clears at its end.
 */
#include "platform/runtime/window/WindowsCommandLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sstream>

#include "platform/runtime/window/Launcher.h"
#include "platform/runtime/base/SecretMask.h"
#include "platform/runtime/window/ScriptedPrograms.h"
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

// In the backslash case, a\\"b c" halves two backslashes to one and the quote still groups, giving
// a\b c, while the three in f\\\"g leave one backslash and a literal quote. A doubled quote inside
// a group gives one quote and keeps the group open, so the blanks around "b" do not split the
// word.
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

// The extension goes in either letter case, but a bare ".exe" stays whole, as dropping it would
// leave no name. A full path is kept too: only a leading current-folder mark is removed.
INSTANTIATE_TEST_SUITE_P(Names, NameCases,
                         testing::Values(NameCase{R"(.\QueltoFingerPrint)", "QueltoFingerPrint"},
                                         NameCase{"QueltoCapVideo.exe", "QueltoCapVideo"},
                                         NameCase{"QueltoCapVideo.EXE", "QueltoCapVideo"},
                                         NameCase{"./huella", "huella"}, NameCase{".exe", ".exe"},
                                         NameCase{R"(C:\Bio\Huella)", R"(C:\Bio\Huella)"}));

TEST(CommandLineRequest, NamesTheProgramAndPassesTheOtherWords) {
  const LaunchRequest request = commandLineRequest(R"(QueltoCapVideo.exe "C:\Fotos\12 1.jpg" "D:\Loc\12 1.jpg")");
  EXPECT_EQ(request.program, "QueltoCapVideo");
  EXPECT_EQ(request.args, (Words{R"(C:\Fotos\12 1.jpg)", R"(D:\Loc\12 1.jpg)"}));
  // A line of blanks has no first word, so the request comes back with an empty program.
  EXPECT_TRUE(commandLineRequest("  ").program.empty());
}

// The scripted user records every launch, a registered secret masked, and
// runs for real only the programs it is told to.
TEST(ScriptedLaunch, HidesSecretsAndRunsOnlyTheChosenPrograms) {
  std::ostringstream transcript;
  ScriptedUser user{ScriptTimeouts{}, &transcript};
  // Status 0 for the recorded launch differs from the 1 that /bin/false returns, so the pair (0,
  // 1) shows which launch really ran.
  user.setLaunchStatus(0);
  setScriptedPrograms({"Falla"});
  SecretMask::add("clave-del-lector");
  // Registered as "Falla" but launched as "falla", so the lookup must ignore letter case.
  Launcher::instance().setProgram("Falla", "/bin/false");
  std::promise<std::pair<int, int>> done;
  user.call([&] {
    const int recorded = launch({.program = "Registrada", .args = {"u", "clave-del-lector"}, .wait = true}).exitStatus;
    const int ran = launch({.program = "falla", .wait = true}).exitStatus;
    done.set_value({recorded, ran});
  });
  auto future = done.get_future();
  // The bounded wait turns a stuck launch into a failure instead of a hang in get().
  ASSERT_EQ(future.wait_for(kExpectedWait), std::future_status::ready);
  EXPECT_EQ(future.get(), std::make_pair(0, 1));
  EXPECT_NE(transcript.str().find("programa Registrada \"u\" \"***\""), std::string::npos) << transcript.str();
  EXPECT_EQ(transcript.str().find("clave-del-lector"), std::string::npos);
  EXPECT_NE(transcript.str().find("programa falla"), std::string::npos);
  // Launches that really run are recorded too, hence two; the assert also guards the index below.
  ASSERT_EQ(user.launches().size(), 2u);
  EXPECT_EQ(user.launches()[0].args[1], "clave-del-lector") << "the program itself is given it";
  setScriptedPrograms({});
  Launcher::instance().clearPrograms();
}

}  // namespace
}  // namespace kantova::runtime
