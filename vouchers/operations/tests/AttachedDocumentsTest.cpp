/*
 * Runs the attached documents window against real files and real CBTES_DOC rows, checking that
 * bytes survive the trip from disk to table and back to a temporary file. Tests insert rows
 * directly with addDocument, queue a path to answer the file selection, press the window's buttons
 * and read the row back with stored. Limits, button states, item numbering, changes made by
 * another desk and the debug trace are covered in the same way. The window creates its temporary
 * files in the working directory, so the fixture clears leftovers there besides keeping a
 * directory of its own for input files.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/services/DbgLog.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "vouchers/operations/Cbtes_Doc.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;
namespace fs = std::filesystem;

// Binary mode and stream buffer iterators keep NULs, blanks and line ends exactly as they are. A
// file that cannot be opened gives "", so a missing file fails a comparison with expected text
// instead of throwing.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Bytes no text would hold: every byte value, NUL first.
std::string binaryBytes(std::size_t size) {
  // Since 7 is odd, i * 7 passes through all 256 values in each block of 256, so the promise in
  // the comment above needs a size of at least 256. The i / 256 term shifts each block by one:
  // byte 0 is 0, byte 256 is 1793 % 256 = 1. A block that was lost or repeated would therefore not
  // go unnoticed.
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
  return bytes;
}

// Keeps input files in a directory that belongs to one test of one process, so parallel runs do
// not share files.
class AttachedDocumentsTest : public VoucherOperationTest {
 protected:
  void SetUp() override {
    VoucherOperationTest::SetUp();
    // The process id and the test name make the directory unique; it is emptied first in case an
    // earlier run with the same id left something.
    files_ = fs::temp_directory_path() / ("kantova-doc-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(files_);
    fs::create_directories(files_);
    // These are names the window gives its temporary files in the working directory. Clearing them
    // lets a test expect TempDoc-1.PDF without meeting an old copy. Removing a name that does not
    // exist is not an error.
    for (int n = 1; n <= 40; ++n)
      for (const char* ending : {".PDF", ".JPG", ""})
        fs::remove("TempDoc-" + std::to_string(n) + ending);
  }
  void TearDown() override {
    fs::remove_all(files_);
    VoucherOperationTest::TearDown();
  }

  fs::path writeFile(const std::string& name, const std::string& bytes) {
    const fs::path path = files_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is handed out. Writing the same name again replaces the
    // content.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Inserts the row behind the window's back, which also lets a test play another user. With no
  // bytes the document is stored as NULL, a row that has a description but no file yet.
  void addDocument(runtime::Long idTrans, int item, const char* description, const std::string& bytes = {},
                   const char* extension = "") {
    db::ThreadConnection::get().execute(
        "INSERT INTO CBTES_DOC (Id_Trans, Item, Descripcion, Fecha, Extension, Extension_Icon, Documento) "
        "VALUES (?, ?, ?, '2026-12-01 00:00:00', ?, 0, ?)",
        {SqlValue::integer(idTrans), SqlValue::integer(item), SqlValue::text(description), SqlValue::text(extension),
         bytes.empty() ? SqlValue::null() : SqlValue::text(bytes)});
  }

  // The column name is pasted into the SQL, so it must come from the test itself. A NULL document
  // and an absent row both read as "".
  std::string stored(runtime::Long idTrans, int item, const char* column = "Documento") {
    const db::SqlCell value = db::ThreadConnection::get().queryValue(
        std::string("SELECT ") + column + " FROM CBTES_DOC WHERE Id_Trans = ? AND Item = ?",
        {SqlValue::integer(idTrans), SqlValue::integer(item)});
    return value ? *value : std::string();
  }

  // Request is the mode the procedure is called in, while flag is its own second argument; the two
  // affect the editing buttons separately.
  void open(runtime::Long idTrans, runtime::Byte request = 0, runtime::Byte flag = 0) {
    callWith(request, [idTrans, flag] { Cbtes_Doc(idTrans, flag); });
    user_.waitWindow("Documentos Adjuntos de Cbtes");
  }

  void close() {
    user_.press("Salir");
    user_.waitReturn();
  }

  fs::path files_;
};

TEST_F(AttachedDocumentsTest, AttachedFileComesBackByteExactThroughATemporaryFile) {
  const runtime::Long id = addVoucher({});
  addDocument(id, 1, "Remito escaneado");
  // More than 65,536 bytes and starting with a NUL, so cutting the content at 64 KB or at the
  // first NUL would fail the comparison.
  const std::string bytes = binaryBytes(70'000);
  const fs::path file = writeFile("remito.pdf", bytes);
  open(id);
  EXPECT_EQ(user_.rows(), 1);
  user_.row(1);
  // The file has to be queued before the button is pressed, because the press is what consumes it.
  user_.queueFile(file.string());
  user_.press("Adjuntar Documento");
  EXPECT_EQ(stored(id, 1), bytes);
  // The extension is stored in capitals with its dot, though the file is named remito.pdf.
  EXPECT_EQ(stored(id, 1, "Extension"), ".PDF");
  EXPECT_EQ(user_.cell(1, 4), ".PDF");

  user_.press("Ver Documento");
  // Viewing copies the stored document to a numbered file in the working directory and hands its
  // full path to the desktop's opener. The extension is kept, so the name is TempDoc-1.PDF.
  const fs::path temporary = fs::current_path() / "TempDoc-1.PDF";
  ASSERT_EQ(user_.launches().size(), 1u);
  EXPECT_EQ(user_.launches()[0].program, "xdg-open");
  EXPECT_EQ(user_.launches()[0].args, std::vector<std::string>{temporary.string()});
  EXPECT_EQ(contents(temporary), bytes);
  close();
}

TEST_F(AttachedDocumentsTest, DocumentsOpenedOneAfterTheOtherKeepTheirOwnFiles) {
  const runtime::Long id = addVoucher({});
  addDocument(id, 1, "Primero", "uno", ".TXT");
  addDocument(id, 2, "Segundo", "dos", ".TXT");
  open(id);
  user_.row(1);
  user_.press("Ver Documento");
  user_.row(2);
  user_.press("Ver Documento");
  close();
  const std::vector<runtime::LaunchRequest> launched = user_.launches();
  ASSERT_EQ(launched.size(), 2u);
  // Were both given one name, the second document would overwrite the file the first viewer may
  // still have open.
  EXPECT_NE(launched[0].args, launched[1].args);
  EXPECT_EQ(contents(launched[0].args.at(0)), "uno");
  EXPECT_EQ(contents(launched[1].args.at(0)), "dos");
  // Removed here because SetUp clears .PDF, .JPG and bare names, not .TXT.
  fs::remove(launched[0].args.at(0));
  fs::remove(launched[1].args.at(0));
}

TEST_F(AttachedDocumentsTest, FileSizeLimitIsCheckedBeforeAnythingIsStored) {
  struct SizeCase {
    std::size_t size;
    bool accepted;
  };
  // The limit is inclusive: 3,072,000 bytes are stored and one byte more is refused. Each size
  // gets its own voucher, so the accepted file cannot be mistaken for the result of the other
  // case.
  for (const SizeCase& c : {SizeCase{3'072'000, true}, SizeCase{3'072'001, false}}) {
    const runtime::Long id = addVoucher({});
    addDocument(id, 1, "Anterior", "contenido anterior", ".TXT");
    const std::string bytes(c.size, 'x');
    const fs::path file = writeFile("grande.jpg", bytes);
    open(id);
    user_.row(1);
    user_.queueFile(file.string());
    user_.press("Adjuntar Documento");
    if (!c.accepted) {
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.title, "ATENCION");
      EXPECT_EQ(refusal.text, "El archivo seleccionado no puede superar 3.072.000 bytes (3 Mb) de tamaño");
      user_.answer("OK");
    }
    close();
    // Comparing a bool with the expected outcome also keeps a failure from printing some 3 MB of
    // text.
    EXPECT_EQ(stored(id, 1) == bytes, c.accepted) << c.size;
    EXPECT_EQ(stored(id, 1, "Extension"), c.accepted ? ".JPG" : ".TXT") << c.size;
    if (!c.accepted) {
      // A refusal must leave both the old content and the old extension, since a half-done update
      // would pair .JPG with a text.
      EXPECT_EQ(stored(id, 1), "contenido anterior");
    }
  }
}

TEST_F(AttachedDocumentsTest, EditingButtonsFollowTheRequestAndTheFlag) {
  struct ButtonCase {
    runtime::Byte request;
    runtime::Byte flag;
    bool disabled;
    bool hidden;
  };
  const runtime::Long id = addVoucher({});
  addDocument(id, 1, "Factura", "x", ".PDF");
  // All four combinations: viewing disables the editing buttons and the flag hides them, neither
  // one implying the other. The button that shows a document stays visible and enabled throughout.
  for (const ButtonCase& c : {ButtonCase{0, 0, false, false}, ButtonCase{data::ViewRecord, 0, true, false},
                              ButtonCase{0, 1, false, true}, ButtonCase{data::ViewRecord, 1, true, true}}) {
    open(id, c.request, c.flag);
    const runtime::WindowSnapshot shown = user_.current();
    for (const char* use : {"?INSERT:2", "?CHANGE:2", "?DELETE:2", "?ADJUNTAR"}) {
      const runtime::ControlSnapshot* button = shown.find(use);
      ASSERT_NE(button, nullptr) << use;
      EXPECT_EQ(button->enabled, !c.disabled) << use << " request " << int(c.request) << " flag " << int(c.flag);
      EXPECT_EQ(button->visible, !c.hidden) << use << " request " << int(c.request) << " flag " << int(c.flag);
    }
    EXPECT_TRUE(shown.find("?VERDOC")->enabled);
    EXPECT_TRUE(shown.find("?VERDOC")->visible);
    close();
  }
}

TEST_F(AttachedDocumentsTest, NewRowTakesTheNextNumberDrawnWhenItIsStored) {
  const runtime::Long id = addVoucher({});
  addDocument(id, 1, "Uno");
  addDocument(id, 2, "Dos");
  open(id);
  user_.press("&Agregar");
  // Items 1 and 2 exist, so the open row proposes 3. That number is provisional, as the next steps
  // show.
  EXPECT_EQ(user_.value("?EIP_1"), "3");
  // Another user stores number 3 while this row is open.
  addDocument(id, 3, "De otro usuario");
  user_.type("?EIP_3", "Constancia");
  user_.key("Enter");
  // The number is drawn again on storing: 3 is taken by now, so the row becomes 4 and the other
  // user's row 3 is not touched.
  EXPECT_EQ(stored(id, 4, "Descripcion"), "Constancia");
  EXPECT_EQ(stored(id, 3, "Descripcion"), "De otro usuario");

  // A number the user types is kept.
  user_.press("&Agregar");
  user_.type("?EIP_1", "9");
  user_.type("?EIP_3", "Elegido");
  user_.key("Enter");
  EXPECT_EQ(stored(id, 9, "Descripcion"), "Elegido");

  user_.row(1);
  user_.press("&Cambiar");
  user_.type("?EIP_3", "Uno corregido");
  user_.key("Enter");
  close();
  EXPECT_EQ(stored(id, 1, "Descripcion"), "Uno corregido");
}

// A document another desk changed or deleted after the list was read is
// neither changed nor deleted for this desk, nor its neighbour: the person
// is told once and the list is read again.
TEST_F(AttachedDocumentsTest, ADocumentAnotherDeskChangedIsNotActedOn) {
  // Each statement changes or removes item 1 for the voucher bound to its single parameter; item 2
  // is the neighbour that must survive.
  const struct {
    const char* name;
    const char* otherDesk;
    const char* button;
  } cases[] = {
      {"renamed, then changed", "UPDATE CBTES_DOC SET Descripcion = 'Otra' WHERE Id_Trans = ? AND Item = 1", "&Cambiar"},
      {"deleted, then changed", "DELETE FROM CBTES_DOC WHERE Id_Trans = ? AND Item = 1", "&Cambiar"},
      {"renamed, then deleted", "UPDATE CBTES_DOC SET Descripcion = 'Otra' WHERE Id_Trans = ? AND Item = 1", "&Borrar"},
      {"deleted, then deleted", "DELETE FROM CBTES_DOC WHERE Id_Trans = ? AND Item = 1", "&Borrar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long id = addVoucher({});
    addDocument(id, 1, "Uno");
    addDocument(id, 2, "Dos");
    open(id);
    user_.row(1);
    // The order is the point of the test: the list has been read and the row chosen before the
    // other desk acts, so the button works on a row that is out of date.
    db::ThreadConnection::get().execute(c.otherDesk, {SqlValue::integer(id)});
    user_.press(c.button);
    // Deleting asks for confirmation first, and the warning about the other station comes after
    // the answer. Changing has no such question.
    if (std::string_view(c.button) == "&Borrar")
      user_.answer("&Si");
    const runtime::MessageRequest told = user_.message();
    EXPECT_NE(told.text.find("Registro modificado por otra estación"), std::string::npos) << told.text;
    user_.answer("OK");
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(stored(id, 2, "Descripcion"), "Dos");
    // The count proves that the list was read again: one row after the other desk's DELETE, two
    // after its UPDATE. A stale list would still show two in both cases.
    EXPECT_EQ(user_.rows(), std::string(c.otherDesk).starts_with("DELETE") ? 1 : 2);
    close();
  }
}

TEST_F(AttachedDocumentsTest, AttachWithoutARowAsksForTheFileAndStoresNothing) {
  const runtime::Long id = addVoucher({});
  const fs::path file = writeFile("nada.pdf", "x");
  open(id);
  EXPECT_EQ(user_.rows(), 0);
  // A file is on offer, so the empty table is due to there being no row to attach it to, not to a
  // cancelled selection.
  user_.queueFile(file.string());
  user_.press("Adjuntar Documento");
  close();
  EXPECT_EQ(count("CBTES_DOC", id), 0);
  EXPECT_TRUE(user_.messages().empty());
}

TEST_F(AttachedDocumentsTest, OpeningAndAttachingWriteTheirTraceLines) {
  // The debug output may be called from a thread other than the test's, so the lines are guarded
  // both when added and when compared.
  std::mutex guard;
  std::vector<std::string> lines;
  // Keeps the lines of this procedure and cuts their line ends, so they compare as plain text. The
  // handler refers to locals of this test, which is why the previous one has to be put back before
  // the test ends.
  const frame::DebugOutput previous = frame::setDebugOutput([&](std::string_view line) {
    std::lock_guard lock(guard);
    if (line.find("Proc: Cbtes_Doc.") != std::string_view::npos)
      lines.emplace_back(line.substr(0, line.find_last_not_of("\r\n") + 1));
  });
  // Both switches are turned on before the window opens, so that its first lines are captured, and
  // set back to 0 afterwards because the globals outlive this test.
  user_.runOnHost([] {
    data::GLO.Dbg_ActivarDbg = 1;
    data::GLO.Dbg_WinDebug = 1;
  });
  const runtime::Long id = addVoucher({});
  addDocument(id, 1, "Nota");
  // The mixed-case ending and the three bytes reappear in the trace as the extension .JPG and the
  // size 3.
  const fs::path file = writeFile("nota.Jpg", "jpg");
  open(id, 0, 0);
  user_.row(1);
  user_.queueFile(file.string());
  user_.press("Adjuntar Documento");
  close();
  user_.runOnHost([] {
    data::GLO.Dbg_ActivarDbg = 0;
    data::GLO.Dbg_WinDebug = 0;
  });
  frame::setDebugOutput(previous);

  const std::string head = "APP: KANTOVA.APP. Proc: Cbtes_Doc. Embed: ";
  const std::string button = head + "button1(Accepted:5000). ";
  const std::string ids = std::to_string(id);
  // The whole sequence is compared, so a line added, dropped or moved in the procedure fails here.
  // The voucher id is written without grouping, unlike ids shown through a picture.
  const std::vector<std::string> expected = {
      head + "Init(501). Ingreso a Procedimiento",
      head + "Init(501). Id_Trans: " + ids + ". pFlag_NoModificar: 0",
      head + "Init(8020). Ingreso a Procedimiento",
      head + "Init(8020). ThisWindow.OriginalRequest: 0",
      head + "Init(8020). GlobalRequest: 0",
      head + "Init(8020). ViewRecord: 6",
      head + "Init(9001). Ingreso a Procedimiento",
      head + "Init(501). LOC:Id_Trans: " + ids + ". LOC:Flag_NoModificar: 0",
      button + "Ingreso a Procedimiento",
      button + "CBTD:Id_Trans: " + ids + ". CBTD:Item:1",
      button + "GLO:ArchivoAscii: " + file.string(),
      button + "ERRORCODE(): 0",
      button + "AllFiles.SIZE: 3",
      button + "CBTD:Extension: .JPG",
      button + "Antes de actualizar Cbtes_Doc",
  };
  std::lock_guard lock(guard);
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace kantova::vouchers::testing
