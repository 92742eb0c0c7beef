/*
 * Drives the two windows that mark clients from a text file, one keeping its marks in memory and
 * the other in the TAGFILE_ table. A test writes a file, opens a window through the fixture's
 * simulated user, presses a button, and then checks both the closing message and the store itself.
 * The Store records let one test body run against both windows. The fixture empties both stores
 * and the saved user settings before a test, and afterwards runs the queued clean-up statements
 * and deletes the files written.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clients/selection/tests/SelectionTestDatabase.h"
#include "clients/selection/Clientes_Marcar_TagFile_Text.h"
#include "clients/selection/Clientes_Marcar_Text.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "pickers/tests/PickerFixture.h"

namespace kantova::clients {
namespace {

using db::SqlValue;

// The kind under which both stores file client marks. The DELETE in emptyTagFile spells out the
// same 400, so the two must change together.
constexpr runtime::Long kClients = 400;
constexpr const char* kTextMarkingTestCaption = "Marcar Clientes desde Archivo de Texto";

// One of the two windows: how to open it and how to read its store.
struct Store {
  const char* name;
  void (*open)();
  bool (*marked)(runtime::Long client);
  void (*empty)();
};

bool markedInMemory(runtime::Long client) { return data::GETTAG_PTRM(kClients, client) != 0; }
void emptyMemory() { data::NEWTAG_PTRM(kClients); }

// Read by SQL, whoever the window's user is.
bool markedInTagFile(runtime::Long client) {
  // The cell holds text, so the count is compared with "0"; an empty cell reads as not marked.
  const db::SqlCell count = selectionConnection().queryValue(
      "SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = ? AND PUNTERO = ?",
      {SqlValue::integer(kClients), SqlValue::integer(client)});
  return count && *count != "0";
}
// Removes the client marks of every user, as the statement has no user condition; marks of other
// kinds stay.
void emptyTagFile() { selectionConnection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400"); }

const Store kTextMarkingTestMemory{"memoria", Clientes_Marcar_Text, markedInMemory, emptyMemory};
const Store kTextMarkingTestTagFile{"archivo de marcas", Clientes_Marcar_TagFile_Text, markedInTagFile, emptyTagFile};

class TextMarkingTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // The tag file window remembers its format per user, so each test starts from the same one.
    data::Security.setUser(1, "Administrador");
    for (const Store* store : {&kTextMarkingTestMemory, &kTextMarkingTestTagFile})
      store->empty();
    // Without this a format chosen in an earlier test could still be there, and the window would
    // not open on format 1 as the per-user test expects.
    selectionConnection().execute("DELETE FROM SEG_USUARIOS_VAR");
  }

  void TearDown() override {
    // Runs in list order, so a test lists a dependent object before the one it depends on.
    for (const std::string& definition : cleanup_)
      selectionConnection().executeDefinition(definition);
    for (const std::string& file : files_)
      std::filesystem::remove(file);
    data::Security.setUser(-1, "");
  }

  // Writes the bytes as given and returns the path. The process number keeps parallel runs apart,
  // and the count of files written so far gives each call in a test its own name.
  std::string writeFile(const std::string& text) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kantova-marcar-" + std::to_string(::getpid()) + "-" +
                               std::to_string(files_.size()) + ".txt"))
                                 .string();
    // Binary mode keeps line ends and NULs untouched. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before a window reads it.
    std::ofstream(path, std::ios::binary) << text;
    files_.push_back(path);
    return path;
  }

  // Starts the window and waits for its caption, so that later typing finds it there. Both windows
  // carry the same caption. Pair it with close(), which takes the response of the call started
  // here.
  void open(const Store& store) {
    callWith(0, store.open);
    user_.waitWindow(kTextMarkingTestCaption);
  }

  /// Presses "Marcar" or "DesMarcar" on the file and gives the message the
  /// run ends with, answered.
  runtime::MessageRequest run(const std::string& path, const char* button) {
    // Handles exactly one message. A run that shows a second one, as with unreadable lines, has to
    // be stepped through by hand.
    user_.type("?LOC:ARCH", path);
    user_.press(button);
    const runtime::MessageRequest shown = user_.message();
    user_.answer("&Aceptar");
    return shown;
  }

  void close() {
    user_.press("?CLOSE");
    response();
  }

  std::vector<std::string> cleanup_;
  std::vector<std::string> files_;
};

TEST_F(TextMarkingTest, BothWindowsMarkAndUnmarkEveryLineWhoseClientExists) {
  for (const Store* store : {&kTextMarkingTestMemory, &kTextMarkingTestTagFile}) {
    SCOPED_TRACE(store->name);
    store->empty();
    open(*store);
    // 15 twice counts twice; 99999 is no client.
    const runtime::MessageRequest marked = run(writeFile("15\n15\n99999\n3\n"), "?MARCAR");
    EXPECT_EQ(marked.text, "Se marcaron 3 registros.");
    EXPECT_EQ(marked.title, "Resultado");
    EXPECT_EQ(marked.icon, runtime::MessageIcon::Exclamation);
    EXPECT_TRUE(store->marked(15));
    EXPECT_TRUE(store->marked(3));
    EXPECT_FALSE(store->marked(99999));
    // The window leaves the chosen path in the global; files_.back() is the file just written.
    EXPECT_EQ(runtime::clip(data::GLO.ARCHIVOASCII.get()), files_.back());
    // Unmarking counts the clients that exist, marked or not.
    EXPECT_EQ(run(writeFile("15\n7\n"), "?DESMARCAR").text, "Se desmarcaron 2 registros.");
    // Client 7 was never marked, yet it is part of the count of 2. Client 3 was not in the second
    // file and keeps its mark.
    EXPECT_FALSE(store->marked(15));
    EXPECT_TRUE(store->marked(3));
    // An empty file is no error: the run still ends with its count, here 0.
    EXPECT_EQ(run(writeFile(""), "?MARCAR").text, "Se marcaron 0 registros.");
    close();
  }
}

// A line that is no whole client number names no client: its leading
// digits would mark one the file does not name. The count shows it.
TEST_F(TextMarkingTest, ALineThatIsNotAWholeClientNumberMarksNobody) {
  for (const Store* store : {&kTextMarkingTestMemory, &kTextMarkingTestTagFile}) {
    SCOPED_TRACE(store->name);
    store->empty();
    open(*store);
    // Only "15;Pérez" counts, as the semicolon ends the number. Read by leading digits, "3.15" and
    // "3e2" would mark 3 and "7.9" would mark 7. "15abc" would mark 15, which is marked anyway, so
    // only the count of 1 gives it away.
    EXPECT_EQ(run(writeFile("3.15\n3e2\n15abc\n7.9\n15;Pérez\n"), "?MARCAR").text, "Se marcaron 1 registros.");
    EXPECT_TRUE(store->marked(15));
    EXPECT_FALSE(store->marked(3));
    EXPECT_FALSE(store->marked(7));
    close();
  }
}

TEST_F(TextMarkingTest, OnlyTheTagFileWindowMarksOldCodesAndRemembersTheChoicePerUser) {
  open(kTextMarkingTestMemory);
  EXPECT_EQ(user_.current().find("?STRING1")->label, "Formato: una linea por cada codigo de cliente.");
  // The in-memory window has no format choice at all, so there is nothing for it to remember.
  EXPECT_FALSE(user_.current().find("?LOC:FORMATO"));
  // In the in-memory window a line is always a client number.
  EXPECT_EQ(run(writeFile("S-0015\n"), "?MARCAR").text, "Se marcaron 0 registros.");
  close();

  open(kTextMarkingTestTagFile);
  EXPECT_EQ(user_.current().find("?STRING1")->label, "Formato: una línea por cada cliente.");
  EXPECT_EQ(user_.value("?LOC:FORMATO"), "1");
  user_.press("?LOC:FORMATO:RADIO2");
  // With the second format a line is an old code: S-0015 finds client 15, S-9999 finds none, and
  // "15" is not taken as a client number. The count is therefore 1.
  EXPECT_EQ(run(writeFile("S-0015\nS-9999\n15\n"), "?MARCAR").text, "Se marcaron 1 registros.");
  EXPECT_TRUE(markedInTagFile(15));
  close();

  open(kTextMarkingTestTagFile);
  // The choice made in the previous opening comes back for the same user.
  EXPECT_EQ(user_.value("?LOC:FORMATO"), "2");
  close();
  // Another user who never chose reads client numbers.
  data::Security.setUser(2, "Cajero");
  open(kTextMarkingTestTagFile);
  EXPECT_EQ(user_.value("?LOC:FORMATO"), "1");
  close();
}

TEST_F(TextMarkingTest, MarkingByOldCodeLeavesTheCallersWalkOverTheClientsInPlace) {
  // A caller that walks the clients in number order opens the window between
  // two rows, as a picker over the clients does; the next row it reads must
  // be the one after the row it had.
  const std::string codes = writeFile("S-0015\n");
  // Filled by reference inside the call, and compared only after close() has taken the call's
  // response.
  std::vector<runtime::Long> walked;
  callWith(0, [&walked] {
    data::FileManager& clients = data::FileManager::of(CLIENTES);
    clients.open();
    clients.setOrder(CLI.PORID);
    // Reads two rows and stops, leaving the file positioned in the middle of the walk.
    for (int row = 0; row < 2 && clients.next() == data::ErrorCode::NoError; ++row)
      walked.push_back(CLI.Id_Cliente.get());
    // Runs until the test closes the window. Looking up S-0015 reads the clients by another key,
    // which must not move the position or order of the walk around it.
    Clientes_Marcar_TagFile_Text();
    if (clients.next() == data::ErrorCode::NoError)
      walked.push_back(CLI.Id_Cliente.get());
    clients.close();
  });
  user_.waitWindow(kTextMarkingTestCaption);
  user_.press("?LOC:FORMATO:RADIO2");
  EXPECT_EQ(run(codes, "?MARCAR").text, "Se marcaron 1 registros.");
  close();
  // The expected walk comes straight from SQL: the three lowest numbers. Had the window moved the
  // position, the third entry would differ.
  const std::vector<runtime::Long> inOrder = [] {
    std::vector<runtime::Long> ids;
    for (const db::SqlRow& row :
         selectionConnection().query("SELECT FIRST 3 Id_Cliente FROM CLIENTES ORDER BY Id_Cliente").rows)
      ids.push_back(std::stol(*row.at(0)));
    return ids;
  }();
  EXPECT_EQ(walked, inOrder);
}

TEST_F(TextMarkingTest, BlankLinesNameNoClient) {
  // A client 0 and a client without an old code, which blank lines read as
  // they stand would name.
  selectionConnection().execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Id_Cliente_Externo, Activo) "
                       "VALUES (0, 'Cliente Cero', '', 1)");
  // Queued right after the insert, so the row goes away even when a later check fails.
  cleanup_.push_back("DELETE FROM CLIENTES WHERE Id_Cliente = 0");
  // Three kinds of blank line: empty, spaces alone, and a lone carriage return before the line
  // feed.
  const std::string blanks = writeFile("\n   \n\r\n");
  for (const char* radio : {"?LOC:FORMATO:RADIO1", "?LOC:FORMATO:RADIO2"}) {
    SCOPED_TRACE(radio);
    open(kTextMarkingTestTagFile);
    user_.press(radio);
    EXPECT_EQ(run(blanks, "?MARCAR").text, "Se marcaron 0 registros.");
    EXPECT_FALSE(markedInTagFile(0));
    close();
  }
}

TEST_F(TextMarkingTest, ARefusedTagFileWriteUndoesTheWholeRunAndIsTold) {
  selectionConnection().executeDefinition("CREATE EXCEPTION PRUEBA_MARCA 'Marca rechazada por la prueba'");
  selectionConnection().executeDefinition("CREATE TRIGGER PRUEBA_MARCA_15 FOR TAGFILE_ BEFORE INSERT AS BEGIN "
                                 "IF (NEW.PUNTERO = 15) THEN EXCEPTION PRUEBA_MARCA; END");
  // The trigger uses the exception, so it has to be dropped first.
  cleanup_ = {"DROP TRIGGER PRUEBA_MARCA_15", "DROP EXCEPTION PRUEBA_MARCA"};
  open(kTextMarkingTestTagFile);
  // Clients 3 and 4 come before the refused 15 and client 5 after it. This shows both that earlier
  // marks are undone and that the run does not carry on.
  user_.type("?LOC:ARCH", writeFile("3\n4\n15\n5\n"));
  user_.press("?MARCAR");
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.title, "Error");
  EXPECT_EQ(shown.text,
            "No se pudo marcar el cliente.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  user_.answer("&Aceptar");
  close();
  for (runtime::Long client : {3, 4, 15, 5})
    EXPECT_FALSE(markedInTagFile(client)) << client;
  // A count next to the error would tell the user that marks were kept.
  for (const runtime::MessageRequest& m : user_.messages())
    EXPECT_EQ(m.text.find("Se marcaron"), std::string::npos) << m.text;
}

TEST_F(TextMarkingTest, AFileThatCannotBeOpenedIsToldWithoutACount) {
  for (const Store* store : {&kTextMarkingTestMemory, &kTextMarkingTestTagFile}) {
    SCOPED_TRACE(store->name);
    open(*store);
    // The path does not exist, so the message is about opening the file and must name it.
    const runtime::MessageRequest shown = run("/no/existe/clientes.txt", "?MARCAR");
    EXPECT_EQ(shown.title, "Error");
    EXPECT_NE(shown.text.find("/no/existe/clientes.txt"), std::string::npos) << shown.text;
    close();
  }
  for (const runtime::MessageRequest& m : user_.messages())
    EXPECT_EQ(m.text.find("registros."), std::string::npos) << m.text;
}

// Files written on Windows desks are Latin-1: such a line is read as text
// and finds its client. Lines that are no text at all (binary data) are told
// once, after the run, and every other line still counts.
TEST_F(TextMarkingTest, LatinOneLinesAreReadAndUnreadableLinesToldOnce) {
  selectionConnection().execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Id_Cliente_Externo, Activo) "
                       "VALUES (9101, 'Peña Hnos', 'PEÑA-01', 1)");
  cleanup_.push_back("DELETE FROM CLIENTES WHERE Id_Cliente = 9101");
  std::string binary;
  // A fixed seed gives the same bytes on each run, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition.
  unsigned state = 7;
  for (int i = 0; i < 100 * 1024; ++i) {
    state = state * 1103515245u + 12345u;
    binary += static_cast<char>((state >> 16) & 0xFF);
    // Every line of it holds a NUL, so that none reads as a client number.
    if (binary.back() == '\n') binary += '\0';
  }
  // The loop puts a NUL after each line feed; this one covers the first line, which has no line
  // feed before it.
  binary.insert(binary.begin(), '\0');
  // Literals are split where a following letter or digit would be absorbed by the escape, as the A
  // after \xD1 would. The UTF-16 texts hold NULs and so need an explicit length: a 2-byte mark and
  // nine 2-byte units make 20.
  const struct {
    const char* what;
    const char* radio;
    std::string bytes;
    const char* result;
    bool toldUnreadable;
    runtime::Long marked;
  } cases[] = {
      {"Latin-1 old code", "?LOC:FORMATO:RADIO2", "PE\xD1" "A-01\r\n", "Se marcaron 1 registros.", false, 9101},
      {"binary among numbers", "?LOC:FORMATO:RADIO1", "15\n" + binary + "\n3\n", "Se marcaron 2 registros.", true, 3},
      {"binary among old codes", "?LOC:FORMATO:RADIO2", binary + "\nPE\xD1" "A-01\n", "Se marcaron 1 registros.", true,
       9101},
      // Windows' "Unicode" text files: UTF-16 after their byte-order mark.
      {"UTF-16 old code", "?LOC:FORMATO:RADIO2",
       std::string("\xFF\xFEP\0E\0\xD1\0" "A\0-\0" "0\0" "1\0\r\0\n\0", 20), "Se marcaron 1 registros.", false, 9101},
      {"UTF-16 big-endian number", "?LOC:FORMATO:RADIO1", std::string("\xFE\xFF\0" "3\0\n", 6),
       "Se marcaron 1 registros.", false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    emptyTagFile();
    open(kTextMarkingTestTagFile);
    user_.press(c.radio);
    user_.type("?LOC:ARCH", writeFile(c.bytes));
    user_.press("?MARCAR");
    runtime::MessageRequest shown = user_.message();
    // The notice about unreadable lines comes before the count and must be answered before the
    // count can be read.
    if (c.toldUnreadable) {
      EXPECT_NE(shown.text.find("no se pudieron leer como texto"), std::string::npos) << shown.text;
      EXPECT_EQ(shown.title, kTextMarkingTestCaption);
      user_.answer("&Aceptar");
      shown = user_.message();
    }
    EXPECT_EQ(shown.text, c.result);
    user_.answer("&Aceptar");
    close();
    EXPECT_TRUE(markedInTagFile(c.marked));
  }
  // No line was told on its own, nor any engine's complaint.
  for (const runtime::MessageRequest& m : user_.messages()) {
    EXPECT_EQ(m.text.find("Malformed"), std::string::npos) << m.text;
    EXPECT_EQ(m.title.find("Error"), std::string::npos) << m.title << ": " << m.text;
  }
}

TEST_F(TextMarkingTest, TheFileDialogFillsTheNameAndACancelKeepsIt) {
  open(kTextMarkingTestMemory);
  user_.type("?LOC:ARCH", "antes.txt");
  // The answer is queued before the button is pressed, because the dialog takes it from the queue;
  // nullopt stands for a cancel.
  user_.queueFile(std::nullopt);
  user_.press("?LOOKUPFILE");
  EXPECT_EQ(user_.value("?LOC:ARCH"), "antes.txt");
  const std::string path = writeFile("15\n");
  user_.queueFile(path);
  user_.press("?LOOKUPFILE");
  EXPECT_EQ(user_.value("?LOC:ARCH"), path);
  // Marking with the name the dialog filled in shows that the run uses it just like a typed one.
  user_.press("?MARCAR");
  EXPECT_EQ(user_.message().text, "Se marcaron 1 registros.");
  user_.answer("&Aceptar");
  close();
}

}  // namespace
}  // namespace kantova::clients
