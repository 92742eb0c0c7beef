/*
 * Checks the export writer from a single built line to the finished file and the messages shown on
 * the way. The tests share a fixture that gives each one a folder of its own, and files are read
 * back as raw bytes after Kill has closed them. Where the writer asks or tells something, its
 * calls run inside ScriptedUser::call while the test body takes each message, answers it and then
 * calls waitReturn; results that the calls store in local variables are read only after that.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "reports/export/AsciiExportClass.h"

namespace kantova::reports {
namespace {

using runtime::MessageIcon;
using runtime::ScriptedUser;
using runtime::Value;

// Counts copies of the text, not bytes: repeat("ñ", 998) is 998 characters but 1996 bytes of
// UTF-8.
std::string repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

std::string contents(const std::filesystem::path& path) {
  // Binary mode keeps the CR LF pairs as written, so the tests can compare line ends. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A fresh folder of the test's own under the temporary folder.
class ExportFolder : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep runs that go on at the same time apart. Leftovers
    // under the same name are removed first, since an old file there would change what Init finds.
    folder_ = std::filesystem::temp_directory_path() /
              ("kantova-csv-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

// One output column of a case. The value is given as text whatever the type, so a case can also
// hand an 'N' or 'D' column something that is no number or date.
struct Column {
  std::string value;
  char type = 'T';
  short width = 0;
  char justification = 'L';
};

// One row and the line it must give. The text quote stands before the number and date quotes,
// unlike in Init, so a case that needs only a text quote can leave the others out; the call to
// Init below puts them back in its own order.
struct LineCase {
  const char* what;
  std::vector<Column> columns;
  std::string expected;
  std::string separator = ";";
  std::string textQuote;
  std::string numberQuote;
  std::string dateQuote;
};

TEST_F(ExportFolder, EachRowBecomesTheExpectedLine) {
  // Date and time columns receive the runtime's numeric values written as decimal text; the 'D'
  // and 'H' types turn them into "15/03/2026" and "10:30:05".
  const std::string day = std::to_string(runtime::dateFromYmd(2026, 3, 15));
  const std::string time = std::to_string(runtime::timeFromHms(10, 30, 5));
  // Sized for the 950 limit: 940 + ";" + 12 letters is 953, so the second value gives way to the
  // truncation element. That element shows 10 of its letters (950 - 940), or 8 when the quotes
  // have already made the first cell 942 long (950 - 942). The third value, "perdido", leaves no
  // trace in the line.
  const std::string x940 = repeat("x", 940);
  const std::string x1000 = repeat("x", 1000);
  const std::string enie1005 = repeat("ñ", 1005);
  // Some expected lines need arithmetic. A number fills 20 positions: "1.234,5000" has 10
  // characters and so 10 blanks before it. "ab" centred in 5 has three spare blanks, one to the
  // left and two to the right. For the blank at the cut, 999 "x" + " y" is cut to 1000, which
  // leaves a trailing blank; clipping gives 999, aligning right in 1000 puts one blank in front,
  // and the line limit of 998 keeps that blank and 997 "x".
  const std::vector<LineCase> cases = {
      {"separator, quote and line breaks inside a text",
       {{"Pérez; \"Juan\"\r\nS.A.", 'T'}, {"x", 'T'}},
       "\"Pérez| |Juan|||S.A.\";\"x\"",
       ";",
       "\""},
      {"with the separator \"|\" the replacement is \"-\"", {{"a|b;c", 'T'}, {"d", 'T'}}, "a-b;c|d", "|"},
      {"an empty first column keeps its place", {{"", 'T'}, {"Ana", 'T'}}, ";Ana"},
      {"an empty first column keeps its quotes", {{"", 'T'}, {"Ana", 'T'}}, "\"\";\"Ana\"", ";", "\""},
      {"trailing blanks are clipped, leading kept", {{"  a  ", 'T'}, {"b   ", 'T'}}, "  a;b"},
      {"a number in 20 positions with a decimal comma",
       {{"1234.5", 'N'}, {"-3.25", 'N'}, {"0", 'N'}},
       blanks(10) + "1.234,5000;" + blanks(13) + "-3,2500;" + blanks(14) + "0,0000"},
      {"an \"N\" value that is not a number stays as it is", {{"abc", 'N'}, {"", 'N'}, {"12,5", 'N'}}, "abc;;12,5"},
      {"numbers take the number quote, texts the text quote",
       {{"7", 'N'}, {"siete", 'T'}},
       "'" + blanks(14) + "7,0000';\"siete\"",
       ";",
       "\"",
       "'"},
      {"a date as dd/mm/yyyy in the date quote", {{day, 'D'}, {"hoy", 'D'}}, "#15/03/2026#;#hoy#", ";", "", "", "#"},
      {"a time as hh:mm:ss keeps the previous column's quote",
       {{"a", 'T'}, {time, 'H'}},
       "\"a\";\"10:30:05\"",
       ";",
       "\""},
      {"a first time column has no quote", {{time, 'H'}, {"a", 'T'}}, "10:30:05;\"a\"", ";", "\""},
      {"widths align left, right and centred, and cut",
       {{"ab", 'T', 5, 'L'}, {"ab", 'T', 5, 'R'}, {"ab", 'T', 5, 'C'}, {"abcdefg", 'T', 3, 'R'}, {"ñu", 'T', 4, 'C'}},
       "ab   ;   ab; ab  ;abc; ñu "},
      {"a line past 950 characters ends with the truncation element",
       {{x940, 'T'}, {"ABCDEFGHIJKL", 'T'}, {"perdido", 'T'}},
       x940 + ";DATO TRUNCADO: ||ABCDEFGHIJ||"},
      {"the truncation element is quoted as a text",
       {{x940, 'T'}, {"ABCDEFGHIJKL", 'T'}},
       "\"" + x940 + "\";\"DATO TRUNCADO: ||ABCDEFGH||\"",
       ";",
       "\""},
      {"no line passes 998 characters", {{x1000, 'T'}, {"abc", 'T'}}, repeat("x", 998)},
      {"nor when the truncation element takes it past 998",
       {{repeat("x", 990), 'T'}, {"abc", 'T'}},
       repeat("x", 990) + ";DATO TR"},
      {"values are cut at 1000 characters, counted in characters",
       {{enie1005, 'T'}},
       repeat("ñ", 998)},
      {"blanks where the value is cut at 1000 are clipped too",
       {{repeat("x", 999) + " y", 'T', 1000, 'R'}},
       " " + repeat("x", 997)},
      {"a lower-case type letter is no type: the value unchanged, the previous quote",
       {{"5", 'n'}, {"a", 'T'}, {"6", 'n'}},
       "5;\"a\";\"6\"",
       ";",
       "\""},
      {"a quote of ten characters is kept whole", {{"a", 'T'}}, "<<<<<>>>>>a<<<<<>>>>>", ";", "<<<<<>>>>>"},
  };
  for (const LineCase& c : cases) {
    AsciiExportClass csv;
    // The cases share one file name, and no header is asked for. BuildLine writes nothing, so the
    // file matters only because Init has to succeed.
    ASSERT_EQ(csv.Init((folder_ / "lineas.csv").string(), c.separator, c.numberQuote, c.textQuote, c.dateQuote, 1, 0),
              0);
    // The lambda holds its own copy of the value, so the column does not depend on a variable that
    // must outlive the writer, as the sources made by AsciiExportClass::of do.
    for (const Column& column : c.columns)
      csv.AddColumn([value = column.value] { return Value(value); }, "Columna", column.type, column.justification,
                    column.width);
    const std::string line = csv.BuildLine(0);
    EXPECT_EQ(line, c.expected) << c.what;
    // Checked for each case besides the exact text: the limit counts characters, and a cut must
    // fall between them. The line of 998 "ñ" passes although it takes 1996 bytes.
    EXPECT_LE(runtime::textLength(line), 998u) << c.what;
    EXPECT_TRUE(runtime::isStorableText(line)) << c.what << ": a character was split";
    // Closes the file before the next case opens its own writer, as a thread may have only one at
    // a time.
    csv.Kill();
  }
}

TEST_F(ExportFolder, FileHasTheHeaderAndOneCrLfLinePerRecord) {
  struct Row {
    std::string product;
    runtime::Decimal amount;
  };
  const std::vector<Row> rows = {{"CUOTA_SOCIAL", runtime::Decimal::fromText("15000")},
                                 {"PILETA \"verano\"", runtime::Decimal::fromText("-6500.5")}};
  std::string product;
  runtime::Decimal amount;
  const std::string path = (folder_ / "Cargos.csv").string();
  AsciiExportClass csv;
  // The separator comes with trailing blanks, which Init has to clip: the expected file has a bare
  // ";" between cells.
  ASSERT_EQ(csv.Init(path, ";  ", "", "\"", "", 1, 1), 0);
  csv.AddColumn(AsciiExportClass::of(product), "Producto", 'T', 'L');
  csv.AddColumn(AsciiExportClass::of(amount), "Importe", 'N', 'R');
  for (const Row& row : rows) {
    // The columns refer to these two variables, so assigning them is all it takes to change the
    // next line; AddLine must come after both assignments.
    product = row.product;
    amount = row.amount;
    EXPECT_EQ(csv.AddLine(), 0);
  }
  csv.Kill();
  EXPECT_FALSE(csv.failed());
  // The header quotes "Importe" as a text although its column is a number with no quote of its
  // own. Both amounts have 11 characters, hence 9 blanks to fill 20 positions, and the quotes
  // inside the second product become "|".
  EXPECT_EQ(contents(path), "\"Producto\";\"Importe\"\r\n"
                            "\"CUOTA_SOCIAL\";" + blanks(9) + "15.000,0000\r\n"
                            "\"PILETA |verano|\";" + blanks(9) + "-6.500,5000\r\n");
}

// The charges report gives the two flags right after the name, and the width
// and level right after the value; its headings come from report columns of
// up to 100 characters.
TEST_F(ExportFolder, ChargesReportArgumentOrderAndFullLengthHeadings) {
  // Exactly 100 characters with a different last one, so a heading cut short by even one character
  // would show.
  const std::string heading = repeat("h", 99) + "Z";
  std::string product = "CUOTA";
  const std::string path = (folder_ / "Cargos.csv").string();
  AsciiExportClass csv;
  ASSERT_EQ(csv.Init(path, 1, 1, ";", "", "\"", ""), 0);
  EXPECT_EQ(csv.AddColumn(AsciiExportClass::of(product), 0, 0, heading, 'T', 'L'), 0);
  // A level-1 column, which AddLine leaves out because it takes level 0: "Otro" must appear
  // neither in the header nor in the row.
  EXPECT_EQ(csv.AddColumn(AsciiExportClass::of(product), 7, 1, "Otro", 'T', 'R'), 0);
  EXPECT_EQ(csv.AddLine(), 0);
  csv.Kill();
  EXPECT_EQ(contents(path), "\"" + heading + "\"\r\n\"CUOTA\"\r\n");
}

TEST_F(ExportFolder, HeaderWithoutQuotesAndTheSecondLevelAsEmptyCells) {
  std::string client = "Ana", item = "Cuota";
  const std::string path = (folder_ / "niveles.csv").string();
  AsciiExportClass csv;
  ASSERT_EQ(csv.Init(path, ";", "", "", "", 1, 1), 0);
  csv.AddField(AsciiExportClass::of(client), "Cliente", 0, 'T', 'L', 0);
  csv.AddField(AsciiExportClass::of(item), "Item", 6, 'T', 'R', 1);
  // The first record also fixes the header: with level 1 asked for as blank, both names go into
  // it, "Item" aligned right in its 6 positions. The blank cell of the row keeps that width as 6
  // spaces.
  EXPECT_EQ(csv.TakeRecord(0, 1, 1), 0);
  // The roles are swapped: the level-0 cell has no width and so shrinks to nothing before the ";",
  // while "Cuota" gets one blank to fill 6.
  EXPECT_EQ(csv.TakeRecord(1, 1, 0), 0);
  // Without a blank level the other column takes no place at all, so the line is "Ana" with no
  // separator, and the header is not repeated.
  EXPECT_EQ(csv.AddLine(), 0) << "level 0 alone";
  csv.Kill();
  EXPECT_EQ(contents(path), "Cliente;  Item\r\nAna;      \r\n;" + blanks(1) + "Cuota\r\nAna\r\n");
}

TEST_F(ExportFolder, InitResolvesTheConfiguredName) {
  const char* previous = std::getenv("TEMP");
  // Copied into a string at once, because a later setenv may invalidate the pointer that getenv
  // returned.
  const std::string saved = previous ? previous : "";
  ::setenv("TEMP", folder_.c_str(), 1);
  std::string value = "x";
  AsciiExportClass csv;
  const int code = csv.Init(".\\Reporte.csv", ";", "", "", "", 1, 0);
  csv.AddColumn(AsciiExportClass::of(value), "Valor", 'T', 'L');
  csv.AddLine();
  csv.Kill();
  if (previous)
    ::setenv("TEMP", saved.c_str(), 1);
  else
    ::unsetenv("TEMP");
  // A failing ASSERT leaves the test at once, so it comes only after TEMP has its former value
  // again; otherwise later tests in the process would see this test's folder.
  ASSERT_EQ(code, 0);
  EXPECT_EQ(csv.fileName(), (folder_ / "QueltoSoft" / "Reporte.csv").string());
  EXPECT_EQ(contents(folder_ / "QueltoSoft" / "Reporte.csv"), "x\r\n");
}

TEST_F(ExportFolder, InitDeletesTheOldFileOrAddsAfterIt) {
  const std::filesystem::path path = folder_ / "Cbte.csv";
  std::string value = "nuevo";
  for (const bool deleteFirst : {true, false}) {
    // The temporary stream closes at the end of the statement, so the old content is on file
    // before Init looks at it.
    std::ofstream(path, std::ios::binary) << "viejo\r\n";
    AsciiExportClass csv;
    ASSERT_EQ(csv.Init(path.string(), ";", "", "", "", deleteFirst ? 1 : 0, 0), 0);
    csv.AddColumn(AsciiExportClass::of(value), "Valor", 'T', 'L');
    csv.AddLine();
    csv.Kill();
    EXPECT_EQ(contents(path), deleteFirst ? "nuevo\r\n" : "viejo\r\nnuevo\r\n");
  }
}

// The tests run as root, whom a read-only folder does not stop: a non-empty
// folder under the file's name is what cannot be deleted. An empty folder is
// not an old export either, and stays.
TEST_F(ExportFolder, UndeletableFileIsRetriedThenCancelledAndTheOpenFailureIsToldOnce) {
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "an empty folder under the name" : "a folder with a file under the name");
    const std::filesystem::path path = folder_ / (empty ? "Vacia.csv" : "Reporte.csv");
    // With "abierto" inside, the path is a folder that is not empty; without it, an empty one.
    // Init must leave both in place and ask the same question.
    std::filesystem::create_directories(empty ? path : path / "abierto");
    ScriptedUser user;
    int initCode = -1, lineCode = -1, offered = -1;
    AsciiExportClass csv;
    std::string value = "x";
    user.call([&] {
      initCode = csv.Init(path.string(), ";", "", "", "", 1, 1);
      csv.AddColumn(AsciiExportClass::of(value), "Valor", 'T', 'L');
      lineCode = csv.AddLine();
      csv.AddLine();
      csv.Kill();
      offered = csv.OfferToOpen();
    });
    // "&Reintentar" must bring the same box again, as the folder is still there; "&Cancelar" ends
    // the asking and lets Init go on to open the path, which fails because it is a folder.
    for (const char* answer : {"&Reintentar", "&Cancelar"}) {
      const runtime::MessageRequest box = user.message();
      EXPECT_EQ(box.text,
                "Ocurrió un error al intentar eliminar el archivo de exportación.|Si tiene abierto el archivo por "
                "favor ciérrelo o guárdelo con otro nombre.");
      EXPECT_EQ(box.title, "Error");
      EXPECT_EQ(box.icon, MessageIcon::Exclamation);
      EXPECT_EQ(box.buttons, (std::vector<std::string>{"&Reintentar", "&Cancelar"}));
      EXPECT_EQ(box.defaultButton, 1);
      user.answer(answer);
    }
    const runtime::MessageRequest failure = user.message();
    EXPECT_EQ(failure.title, "Error");
    EXPECT_NE(failure.text.find(path.string()), std::string::npos) << failure.text;
    EXPECT_NE(failure.text.find("es una carpeta"), std::string::npos) << "the system's reason: " << failure.text;
    user.answer("&Aceptar");
    // The codes are set inside the call, so they are read only after it has returned.
    user.waitReturn();
    EXPECT_EQ(initCode, 5);
    EXPECT_EQ(lineCode, 1);
    EXPECT_EQ(offered, 0) << "no file was written, so none is offered";
    // Both AddLine calls, Kill and OfferToOpen come after the failure and must add no message of
    // their own.
    EXPECT_EQ(user.messages().size(), 3u) << "two retries asked and one failure told";
    EXPECT_TRUE(user.launches().empty());
    EXPECT_TRUE(std::filesystem::is_directory(path));
  }
}

/// Makes a folder append-only for the life of the object, where the file
/// system allows it: its files can be written but not deleted, even by root.
class AppendOnlyFolder {
public:
  // If the folder cannot be opened or its flags cannot be read or changed, set() stays false and
  // the test skips itself. Changing this flag needs a Linux privilege (CAP_LINUX_IMMUTABLE) as
  // well as support in the file system.
  explicit AppendOnlyFolder(const std::filesystem::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
    if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) != 0) return;
    // Adds the flag to those already there; flags_ keeps the original set for the destructor.
    int locked = flags_ | FS_APPEND_FL;
    set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &locked) == 0;
  }
  // Puts the old flags back while the descriptor is still open. This runs when the test body ends,
  // before TearDown, which could not remove the files of a folder that is still append-only.
  ~AppendOnlyFolder() {
    if (set_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
    if (fd_ >= 0) ::close(fd_);
  }
  bool set() const { return set_; }

private:
  int fd_;
  int flags_ = 0;
  bool set_ = false;
};

TEST_F(ExportFolder, AfterCancellingTheDeletionTheLinesGoAfterTheOldContent) {
  const std::filesystem::path locked = folder_ / "bloqueada";
  std::filesystem::create_directories(locked);
  const std::filesystem::path path = locked / "Reporte.csv";
  std::ofstream(path, std::ios::binary) << "viejo\r\n";
  AppendOnlyFolder appendOnly(locked);
  // Without the lock Init would simply delete the file, and the question this test answers would
  // not come.
  if (!appendOnly.set()) GTEST_SKIP() << "this file system has no append-only folders";
  ScriptedUser user;
  std::string value = "nuevo";
  int initCode = -1;
  AsciiExportClass csv;
  user.call([&] {
    initCode = csv.Init(path.string(), ";", "", "", "", 1, 0);
    csv.AddColumn(AsciiExportClass::of(value), "Valor", 'T', 'L');
    csv.AddLine();
    csv.Kill();
  });
  user.message();
  user.answer("&Cancelar");
  user.waitReturn();
  // Cancelling is no failure: the file still opens for adding lines, so Init gives 0 and the
  // deletion question stays the only message.
  EXPECT_EQ(initCode, 0);
  EXPECT_EQ(user.messages().size(), 1u);
  EXPECT_EQ(contents(path), "viejo\r\nnuevo\r\n");
}

TEST_F(ExportFolder, RetryEndsWhenTheFileIsGone) {
  const std::filesystem::path path = folder_ / "Reporte.csv";
  std::filesystem::create_directories(path / "abierto");
  ScriptedUser user;
  int initCode = -1;
  AsciiExportClass csv;
  user.call([&] { initCode = csv.Init(path.string(), ";", "", "", "", 1, 0); });
  user.message();
  // The person closes what held the file, then asks to try again.
  std::filesystem::remove_all(path);
  // Answered only after the folder is gone, so the retry finds nothing left to delete. One message
  // in all shows that the question was not asked again.
  user.answer("&Reintentar");
  user.waitReturn();
  EXPECT_EQ(initCode, 0);
  EXPECT_EQ(user.messages().size(), 1u);
  csv.Kill();
}

TEST_F(ExportFolder, WriteFailuresAreToldOnceAndNothingIsOffered) {
  // /dev/full opens, and every write to it fails, as on a full disk. It is
  // never deleted first: the tests run as root.
  ScriptedUser user;
  // Large on purpose: 2000 lines of 500 characters are a million characters, so that buffered
  // output has to reach the device, and fail, while lines are still being added and not only in
  // Kill.
  std::string value = repeat("y", 500);
  AsciiExportClass csv;
  int initCode = -1, failedLines = 0, offered = -1;
  user.call([&] {
    initCode = csv.Init("/dev/full", ";", "", "", "", 0, 0);
    csv.AddColumn(AsciiExportClass::of(value), "Valor", 'T', 'L');
    for (int i = 0; i < 2000; ++i) failedLines += csv.AddLine() != 0 ? 1 : 0;
    csv.Kill();
    offered = csv.OfferToOpen();
  });
  const runtime::MessageRequest failure = user.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_NE(failure.text.find("/dev/full"), std::string::npos) << failure.text;
  user.answer("&Aceptar");
  user.waitReturn();
  // Opening succeeds here, unlike in the folder test; the failure appears in AddLine. Lines after
  // it also return 1, yet a single message is shown.
  EXPECT_EQ(initCode, 0);
  EXPECT_GT(failedLines, 0);
  EXPECT_TRUE(csv.failed());
  EXPECT_EQ(offered, 0);
  EXPECT_EQ(user.messages().size(), 1u);
}

TEST_F(ExportFolder, ClosingPromptOpensTheFileOrItsFolder) {
  const std::filesystem::path path = folder_ / "Reporte.csv";
  std::string value = "x";
  AsciiExportClass csv;
  ASSERT_EQ(csv.Init(path.string(), ";", "", "", "", 1, 0), 0);
  csv.AddColumn(AsciiExportClass::of(value), "Valor", 'T', 'L');
  csv.AddLine();
  // The file is written and closed once, and the question is then asked three times: what
  // OfferToOpen needs, the name and the absence of a failure, outlasts Kill.
  csv.Kill();

  struct Case {
    const char* answer;
    int choice;
    std::vector<std::string> opened;
  };
  const Case cases[] = {{"&Abrir Archivo", 1, {path.string()}},
                        {"&Mostrar en Carpeta", 2, {folder_.string() + "/"}},
                        {"Ca&ncelar", 3, {}}};
  for (const Case& c : cases) {
    // A new user for each answer, so that the launches compared below belong to this case alone.
    ScriptedUser user;
    int choice = 0;
    user.call([&] { choice = csv.OfferToOpen(); });
    const runtime::MessageRequest box = user.message();
    EXPECT_EQ(box.text, "¿Abrir el archivo?|||Archivo Generado: Reporte.csv|Carpeta Destino: " + folder_.string() +
                            "/||");
    EXPECT_EQ(box.title, "Apertura de Archivo");
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, (std::vector<std::string>{"&Abrir Archivo", "&Mostrar en Carpeta", "Ca&ncelar"}));
    // The third button, cancel, is the default, so accepting the box without choosing opens
    // nothing.
    EXPECT_EQ(box.defaultButton, 3);
    user.answer(c.answer);
    user.waitReturn();
    EXPECT_EQ(choice, c.choice) << c.answer;
    // Gathers the arguments of every launch into one list, so an extra launch would show as well
    // as a wrong path; after cancelling the list must be empty.
    std::vector<std::string> opened;
    for (const runtime::LaunchRequest& launch : user.launches()) {
      EXPECT_EQ(launch.program, "xdg-open");
      opened.insert(opened.end(), launch.args.begin(), launch.args.end());
    }
    EXPECT_EQ(opened, c.opened) << c.answer;
  }
}

}  // namespace
}  // namespace kantova::reports
