#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/data/dict/BlobField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/AsciiFile80.h"
#include "platform/data/lib/DataLibExports.h"
#include "platform/data/lib/DeviceReaders.h"
#include "platform/data/lib/FileServices.h"
#include "platform/data/lib/Formulas.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/Validators.h"
#include "platform/runtime/base/ExportSignature.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/values/Date.h"

namespace kantova::data {
namespace {

namespace fs = std::filesystem;
using runtime::dateFromYmd;

std::string day(int y, int m, int d) { return std::to_string(dateFromYmd(y, m, d)); }

// A fixed "today" for the age table: 15 June 2023, a year without 29 February.
class FixedToday : public ::testing::Test {
protected:
  void SetUp() override { runtime::setFixedClock(dateFromYmd(2023, 6, 15), 1); }
  void TearDown() override { runtime::clearFixedClock(); }
};

TEST_F(FixedToday, AgeCountsWholeYearsUpToToday) {
  const struct {
    const char* what;
    std::string birth;
    std::string at;
    const char* age;
  } cases[] = {
      {"birthday today", day(1980, 6, 15), "", "43"},
      {"birthday tomorrow", day(1980, 6, 16), "", "42"},
      {"birthday yesterday", day(1980, 6, 14), "", "43"},
      {"born today", day(2023, 6, 15), "", "0"},
      {"born after today", day(2024, 1, 1), "", "0"},
      {"no date", "", "", "0"},
      {"day number 0", "0", "", "0"},
      {"not a number", "abc", "", "0"},
      {"29 February, on 28 February of a common year", day(2000, 2, 29), day(2023, 2, 28), "22"},
      {"29 February, on 1 March of a common year", day(2000, 2, 29), day(2023, 3, 1), "23"},
      {"29 February, on 29 February of a leap year", day(2000, 2, 29), day(2024, 2, 29), "24"},
      {"29 February, on 28 February of a leap year", day(2000, 2, 29), day(2024, 2, 28), "23"},
  };
  for (const auto& c : cases) EXPECT_EQ(FORMULA_EDAD(c.birth, c.at), c.age) << c.what;
}

TEST_F(FixedToday, FormulasKnowFieldsGlobalsAndTheAgeUntilUnbound) {
  GLO.ID_CLIENTE = 77;
  FORMULAS_BINDEAR();
  EXPECT_EQ(runtime::Expression::evaluate("GLO:ID_CLIENTE + 1").value.toInt64(), 78);
  EXPECT_EQ(runtime::Expression::evaluate("EDAD(" + day(1980, 6, 16) + ")").value.toInt64(), 42);
  FORMULAS_DESBINDEAR();
  EXPECT_FALSE(runtime::Expression::evaluate("EDAD(1)").ok());
  FORMULAS_DESBINDEAR();  // one too many: nothing to withdraw, nothing breaks
  GLO.ID_CLIENTE = 0;
}

TEST(CuitTest, ValidCuitsComeBackAsGivenAndOthersDoNot) {
  const struct {
    const char* cuit;
    bool valid;
  } cases[] = {
      {"20123456786", true},     {"20-12345678-6", true}, {"30500010912", true},
      {"27000000006", true},     {"20123456787", false},  {"2012345678", false},
      {"201234567860", false},   {"", false},             {"20A23456786", false},
      {"20000000010", false},  // the check digit would have to be 10
      {"23000000000", true},   // 11 - 0 is 11, whose digit is 0
  };
  for (const auto& c : cases) {
    const std::string answer = CUIT_VALIDAR(c.cuit);
    EXPECT_LE(answer.size(), 32u);
    EXPECT_EQ(answer == c.cuit, c.valid) << c.cuit << " -> " << answer;
  }
}

TEST(EmailTest, AddressListsAreCheckedOneByOne) {
  const struct {
    const char* list;
    int result;
  } cases[] = {
      {"", 0},
      {"ana@example.com", 0},
      {"ana@example.com; luis.p@mail.example.com.ar", 0},
      {"ana@example.com,luis@example.org", 0},
      {"ana@example", 1},
      {"ana.example.com", 1},
      {"ana@@example.com", 1},
      {"ana @example.com", 1},
      {"ana@example.com; roto", 1},
      {"ana@-example.com", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(EMAILS_VALIDAR(c.list, 0), c.result) << c.list;
}

class FileServicesTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kantova-files-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    ASSERT_EQ(CREATEDIRECTORY((folder_ / "a" / "b").string()), 0) << lastFileError();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  fs::path folder_;
};

class PhotoRecord : public Record {
public:
  explicit PhotoRecord(const FileDecl& file) : Record(file) {}
  BlobField FOTO{this, "FOTO"};
};

const FileDecl kPhotos{.name = "FOTOS_PRUEBA", .prefix = "FOT", .table = "FOTOS_PRUEBA"};

std::vector<std::string> readAll80(const std::string& path) {
  GLO.ARCHIVOASCII = path;
  std::vector<std::string> lines;
  if (ARCHIVOASCII80.open() != 0) return {"<no abre>"};
  while (ARCHIVOASCII80.next() == 0)
    lines.push_back(ARCHIVOASCII80.unreadable() ? "<ilegible>" : ARCHIVOASCII80.LINE);
  ARCHIVOASCII80.close();
  return lines;
}

TEST_F(FileServicesTest, TheEightyColumnFileReadsLinesAsWritten) {
  const std::string longLine(85, 'x');
  const std::string accented = std::string(79, 'a') + "ñé";  // 81 characters, 83 bytes
  using Lines = std::vector<std::string>;
  const struct {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"LF", "uno\ndos\n", {"uno", "dos"}},
      {"CR LF", "uno\r\ndos\r\n", {"uno", "dos"}},
      {"last line without an ending", "uno\ndos", {"uno", "dos"}},
      {"empty lines kept", "uno\n\ntres\n", {"uno", "", "tres"}},
      {"empty file", "", {}},
      {"byte-order mark", "\xEF\xBB\xBFuno\n", {"uno"}},
      {"UTF-8 kept", "Año Muñoz\n", {"Año Muñoz"}},
      {"cut at 80 characters", longLine + "\n", {std::string(80, 'x')}},
      {"cut between characters, never inside one", accented + "\n", {std::string(79, 'a') + "ñ"}},
      // Windows desks write Latin-1: a line that is not UTF-8 is read so.
      {"Latin-1 line", "PE\xD1" "A-01\nAño\n", {"PEÑA-01", "Año"}},
      {"Windows Latin-1 at 0x80", "\x80 10\n", {"€ 10"}},
      {"Latin-1 cut at 80 characters", std::string(79, 'a') + "\xF1\xE9\n", {std::string(79, 'a') + "ñ"}},
      {"binary line is unreadable, the next one read", std::string("\x01\x02\0\xFF\n15\n", 8), {"<ilegible>", "15"}},
      {"a byte Windows Latin-1 leaves undefined", "a\x81" "b\n", {"<ilegible>"}},
      {"declared UTF-8 keeps to it", "\xEF\xBB\xBFuno\nPE\xD1" "A\n", {"uno", "<ilegible>"}},
      // Windows' "Unicode" text files: UTF-16 after their byte-order mark.
      {"UTF-16 little-endian", std::string("\xFF\xFEP\0E\0\xD1\0" "A\0\r\0\n\0\xAC\x20 \0" "1\0", 20),
       {"PEÑA", "€ 1"}},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0P\0E\0\xD1\0" "A\0\n\0\n\xD8\x3D\xDE\x00", 18),
       {"PEÑA", "", "\xF0\x9F\x98\x80"}},
      {"UTF-16 half a pair is unreadable, the next line read",
       std::string("\xFF\xFE\x00\xD8" "a\0\n\0" "b\0", 10), {"<ilegible>", "b"}},
  };
  int n = 0;
  for (const auto& c : cases) EXPECT_EQ(readAll80(write("f" + std::to_string(n++), c.bytes)), c.lines) << c.what;
  GLO.ARCHIVOASCII = (folder_ / "missing").string();
  EXPECT_NE(ARCHIVOASCII80.open(), 0);
  EXPECT_NE(ARCHIVOASCII80.next(), 0);
}

TEST_F(FileServicesTest, ABlobMakesTheSameFileAgainByteForByte) {
  std::string bytes("\0\x01\xFFphoto\0\0\r\n\x1A end", 17);
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  const std::string source = write("in.bin", bytes);
  PhotoRecord record(kPhotos);
  BlobField& blob = record.FOTO;
  ASSERT_EQ(FILETOBLOB(source, blob), 0) << lastFileError();
  EXPECT_EQ(blob.get(), bytes);
  const std::string copy = (folder_ / "a" / "b" / "out.bin").string();
  ASSERT_EQ(BLOBTOFILE(blob, copy), 0) << lastFileError();
  std::ifstream in(copy, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);

  EXPECT_NE(FILETOBLOB((folder_ / "none.bin").string(), blob), 0);
  EXPECT_FALSE(lastFileError().empty());
  EXPECT_EQ(blob.get(), bytes);  // a failed read leaves the BLOB as it was
  // A folder is no document: reading it fails rather than storing nothing.
  EXPECT_NE(FILETOBLOB(folder_.string(), blob), 0);
  EXPECT_FALSE(lastFileError().empty());
  EXPECT_EQ(blob.get(), bytes);
  EXPECT_NE(BLOBTOFILE(blob, (folder_ / "no" / "such" / "folder" / "x").string()), 0);
}

TEST_F(FileServicesTest, FoldersAreMadeWithTheirParentsAndFailuresGiveTheRuntimesNumber) {
  const std::string blocker = write("plain.txt", "not a folder");
  const std::string base = folder_.string();
  const struct {
    const char* what;
    std::string path;
    int result;
    std::string madeFolder;
  } cases[] = {
      {"nested, with slashes", base + "/x/y/z", 0, base + "/x/y/z"},
      {"nested, with backslashes", base + "\\w1\\w2\\w3", 0, base + "/w1/w2/w3"},
      {"mixed separators", base + "/m1\\m2/m3", 0, base + "/m1/m2/m3"},
      {"already there", base + "/a/b", 0, base + "/a/b"},
      {"under a file", blocker + "/sub", 90, ""},
      {"no path", "", 90, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CREATEDIRECTORY(c.path), c.result) << lastFileError();
    EXPECT_EQ(lastFileError().empty(), c.result == 0);
    if (!c.madeFolder.empty()) {
      EXPECT_TRUE(fs::is_directory(c.madeFolder));
    }
  }
  // A file named with backslashes is found, and a missing one is error 2.
  PhotoRecord record(kPhotos);
  EXPECT_EQ(FILETOBLOB(base + "\\plain.txt", record.FOTO), 0) << lastFileError();
  EXPECT_EQ(record.FOTO.get(), "not a folder");
  EXPECT_EQ(FILETOBLOB(base + "\\missing.txt", record.FOTO), 2);
  EXPECT_EQ(BLOBTOFILE(record.FOTO, base + "\\nowhere\\copy.txt"), 2);
}

TEST(DeviceReadersTest, AReaderGivesWhatWasFedOnceAndThenNothing) {
  EXPECT_EQ(CREDENCIAL_LEER(), "");
  feedCredential("004512");
  EXPECT_EQ(CRENDECIAL_MIFARE_BUSCAR(), "004512");
  EXPECT_EQ(CREDENCIAL_LEER(), "");

  std::string number = "keep";
  EXPECT_NE(DOC_LECTOR2D(number), 0);
  EXPECT_EQ(number, "keep");
  feedDocument({"PEREZ", "ANA", "F", "30111222", 80000});
  std::string surname, name, sex;
  runtime::Long birth = 0;
  ASSERT_EQ(DOC_LECTOR2D_DATOS(surname, name, sex, number, birth), 0);
  EXPECT_EQ(surname + "|" + name + "|" + sex + "|" + number + "|" + std::to_string(birth),
            "PEREZ|ANA|F|30111222|80000");
  EXPECT_NE(DOC_LECTOR2D_DATOS(surname, name, sex, number, birth), 0);
}

// The exports take their arguments in the kinds their procedures read: a
// left-out text argument must read as the empty text, never as "0" (a key
// window called without its expected key would then accept "0").
TEST(DataLibExportsTest, LeftOutArgumentsReadAsTheirKind) {
  runtime::ExportTable table;
  registerDataLibExports(table);
  struct Case {
    const char* name;
    std::vector<std::string> leftOut;  ///< what each argument reads as when none is given
  };
  const Case cases[] = {
      {"FORMULA:EDAD@Fsbsb", {"", ""}},
      {"FORMULA:CANT_PER@Fsb", {""}},
      {"CUIT:VALIDAR@Fsb", {""}},
      {"EMAILS:VALIDAR@Fsbl", {"", "0"}},
      {"CP@Fllsb", {"0", "0", ""}},
      {"XCAMPOS:CARGAR@FUcsblsb", {"0", "", "0", ""}},
      {"XCAMPOS:VALIDAR@FUc", {"0"}},
      {"XCAMPOS:GUARDAR@FUcsbl", {"0", "", "0"}},
      {"XCAMPOS:DATOS@FUcsbl", {"0", "", "0"}},
      {"CLIENTES_TIPOS:VERIFICAR_USU@Fsbsb", {"", ""}},
      {"CONTRATOS_TIPOS:VERIFICAR_USU@Fl", {"0"}},
      {"CREATEDIRECTORY@Fsb", {""}},
      {"CLAVE@Fsbsb", {"", ""}},
      {"CLIENTE:VERIFLISTANEGRA@Fl", {"0"}},
      {"CLIENTE:PORTAL@Fsb", {""}},
  };
  for (const Case& c : cases) {
    const runtime::ExportEntry* entry = table.find(c.name);
    ASSERT_NE(entry, nullptr) << c.name;
    runtime::ExportArgs args;
    std::string error;
    ASSERT_TRUE(runtime::completeExportArgs(*entry, args, error)) << c.name << ": " << error;
    EXPECT_EQ(args, c.leftOut) << c.name;
  }
}

}  // namespace
}  // namespace kantova::data
