#include <gtest/gtest.h>

#include <barrier>
#include <chrono>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/ReadOnceScope.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/dict/RowHold.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/tests/SampleFile.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/values/Picture.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/SqlValue.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"

namespace kantova::data::testing {
namespace {

using runtime::Decimal;

// A fresh table per test on the program's embedded database; the sample
// file is open and failures are collected instead of printed.
class FileManagerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    registerSampleFiles();
    db::TestDatabase::shared();
    SchemaCreator::createAll(db::ThreadConnection::get());
  }

  void SetUp() override {
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM SMP_SAMPLE");
    connection.execute("DELETE FROM SMP_GROUPS");
    FileManager::setReporter([this](const FileError& error) { reported.push_back(error.message()); });
    ASSERT_EQ(files.open(), ErrorCode::NoError);
    files.clearBuffer();
  }

  void TearDown() override {
    while (files.isOpen()) files.close();
    FileManager::setReporter(nullptr);
  }

  // Inserts a row with this id, name and code.
  ErrorCode add(int id, const char* nombre, const char* codigo) {
    files.clearBuffer();
    SMP.Id = id;
    SMP.Nombre = nombre;
    SMP.Codigo = codigo;
    return files.insert();
  }

  // The ids a walk gives from where it stands, in the direction asked.
  std::vector<int> walk(bool forward, int limit = 100) {
    std::vector<int> ids;
    while (limit-- > 0 && (forward ? files.next() : files.previous()) == ErrorCode::NoError) ids.push_back(SMP.Id.get());
    return ids;
  }

  FileManager& files = FileManager::of(SMP_SAMPLE);
  std::vector<std::string> reported;
};

TEST_F(FileManagerTest, InsertAndFetchKeepEveryKindOfValue) {
  SMP.Id = 1;
  SMP.Nombre = "Ana";
  SMP.Codigo = "A1";
  SMP.Activo = 1;
  SMP.Nivel = -3;
  SMP.Importe = Decimal::fromText("1234.56");
  SMP.Factor = 0.25;
  SMP.Fecha_D = runtime::dateFromYmd(2024, 2, 29);
  SMP.Fecha_T = runtime::timeFromHms(13, 45, 10, 50);
  SMP.Vence = runtime::dateFromYmd(2025, 1, 1);
  SMP.Nota = "una nota más larga";
  SMP.Foto = std::string("\x01\x02\x03", 3);
  SMP.Id_Grupo.setNull();
  ASSERT_EQ(files.insert(), ErrorCode::NoError) << files.lastErrorText();

  files.clearBuffer();
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError) << files.lastErrorText();
  EXPECT_EQ(SMP.Nombre.get(), "Ana  ");
  EXPECT_EQ(SMP.Codigo.get(), "A1");
  EXPECT_EQ(SMP.Activo.get(), 1);
  EXPECT_EQ(SMP.Nivel.get(), -3);
  EXPECT_EQ(SMP.Importe.get(), Decimal::fromText("1234.56"));
  EXPECT_EQ(SMP.Factor.get(), 0.25);
  EXPECT_EQ(SMP.Fecha_D.get(), runtime::dateFromYmd(2024, 2, 29));
  EXPECT_EQ(SMP.Fecha_T.get(), runtime::timeFromHms(13, 45, 10, 50));
  EXPECT_EQ(SMP.Vence.get(), runtime::dateFromYmd(2025, 1, 1));
  EXPECT_EQ(SMP.Nota.get(), "una nota más larga");
  EXPECT_EQ(SMP.Foto.get(), std::string("\x01\x02\x03", 3));
  EXPECT_TRUE(SMP.Id_Grupo.isNull());
  EXPECT_FALSE(SMP.Codigo.isNull());
}

// A number another program wrote wider than its field (the column holds it)
// is read, fetched or walked, as the engine holds it: the rest of the row
// comes with it, and a picture shows only that value as an overflow.
TEST_F(FileManagerTest, AValueWiderThanItsFieldIsReadAsTheEngineHoldsIt) {
  const struct {
    const char* stored;
    bool fits;
  } cases[] = {{"12345.67", true}, {"123456.78", false}, {"-987654.32", false}};
  int id = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ++id;
    ASSERT_EQ(add(id, "Ana", std::to_string(id).c_str()), ErrorCode::NoError);
    db::ThreadConnection::get().execute("UPDATE SMP_SAMPLE SET Importe = " + std::string(c.stored) +
                                        " WHERE Id = " + std::to_string(id));
    for (const bool walked : {false, true}) {
      files.clearBuffer();
      SMP.Id = id;
      if (walked) {
        ASSERT_EQ(files.setPosition(SMP.PorId), ErrorCode::NoError) << files.lastErrorText();
        ASSERT_EQ(files.next(), ErrorCode::NoError) << files.lastErrorText();
      } else {
        ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError) << files.lastErrorText();
      }
      EXPECT_EQ(SMP.Id.get(), id);
      EXPECT_EQ(SMP.Nombre.get(), "Ana  ");
      EXPECT_EQ(SMP.Importe.get(), Decimal::fromText(c.stored));
      const std::string shown = runtime::Picture("@n9.2").format(SMP.Importe.toValue());
      EXPECT_EQ(shown.find('#') == std::string::npos, c.fits) << shown;
    }
  }
  EXPECT_TRUE(reported.empty());
}

// A memo and a blob are written again at every save of the row, through the
// statement the file manager keeps prepared.
TEST_F(FileManagerTest, MemoAndBlobAreSavedAgainAndAgain) {
  ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
  for (const char* text : {"primera", "segunda", "tercera"}) {
    SCOPED_TRACE(text);
    SMP.Id = 1;
    ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
    SMP.Nota = text;
    SMP.Foto = std::string(text) + "\x01";
    ASSERT_EQ(files.update(), ErrorCode::NoError) << files.lastErrorText();
    SMP.clear();
    SMP.Id = 1;
    ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
    EXPECT_EQ(SMP.Nota.get(), text);
    EXPECT_EQ(SMP.Foto.get(), std::string(text) + "\x01");
  }
}

TEST_F(FileManagerTest, DateOfAPairWithoutTimeReadsBackAtMidnightAndNoDateIsNull) {
  SMP.Id = 1;
  SMP.Codigo = "1";
  SMP.Fecha_D = runtime::dateFromYmd(2024, 5, 1);
  ASSERT_EQ(files.insert(), ErrorCode::NoError);
  SMP.Id = 2;
  SMP.Codigo = "2";
  SMP.Fecha_D = 0;
  SMP.Fecha_T = runtime::timeFromHms(8, 0);
  ASSERT_EQ(files.insert(), ErrorCode::NoError);
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  EXPECT_EQ(SMP.Fecha_T.get(), runtime::kMidnight);
  SMP.Id = 2;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  EXPECT_EQ(SMP.Fecha_D.get(), 0);
  EXPECT_EQ(SMP.Fecha_T.get(), 0);  // the time of a pair without a date is not stored
  EXPECT_EQ(db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM SMP_SAMPLE WHERE Fecha IS NULL"), "1");
}

TEST_F(FileManagerTest, DuplicateKeyGivesCode40WithTheRuntimesTextAndIsReported) {
  ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
  struct Case {
    int id;
    const char* codigo;
  };
  for (Case c : {Case{1, "B"}, Case{2, "a"}}) {  // same primary key; same code in another case
    EXPECT_EQ(add(c.id, "Otra", c.codigo), ErrorCode::DuplicateKey);
    EXPECT_EQ(errorNumber(files.lastError()), 40);
    EXPECT_NE(files.lastErrorText().find("Creates Duplicate Key"), std::string::npos);
  }
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NE(reported[0].find("Error 40 (Creates Duplicate Key) al agregar un registro en el archivo SMP_SAMPLE."),
            std::string::npos)
      << reported[0];
  EXPECT_EQ(files.tryInsert(), ErrorCode::DuplicateKey);
  EXPECT_EQ(reported.size(), 2u);  // the quiet insert reports nothing
}

TEST_F(FileManagerTest, FetchOfAMissingKeyLeavesTheBufferAndOnlyTheLoudOneReports) {
  ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
  files.clearBuffer();
  SMP.Id = 99;
  SMP.Nombre = "keep";
  EXPECT_EQ(files.tryFetch(SMP.PorId), ErrorCode::RecordNotFound);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(files.fetch(SMP.PorId), ErrorCode::RecordNotFound);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(SMP.Nombre.clipped(), "keep");
  SMP.Nombre = "ANA";  // the collation ignores case
  EXPECT_EQ(files.tryFetch(SMP.PorNombre), ErrorCode::NoError);
  EXPECT_EQ(SMP.Id.get(), 1);
}

TEST_F(FileManagerTest, UpdateWritesTheRowReadLastEvenWhenItsKeyChanged) {
  ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
  ASSERT_EQ(add(2, "Beto", "B"), ErrorCode::NoError);
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  SMP.Nombre = "Anita";
  ASSERT_EQ(files.update(), ErrorCode::NoError);
  SMP.Id = 5;  // a changed primary key moves the row
  ASSERT_EQ(files.update(), ErrorCode::NoError);
  db::Connection& connection = db::ThreadConnection::get();
  EXPECT_EQ(connection.queryValue("SELECT Nombre FROM SMP_SAMPLE WHERE Id = 5"), "Anita");
  EXPECT_EQ(connection.queryValue("SELECT COUNT(*) FROM SMP_SAMPLE WHERE Id = 1"), "0");

  SMP.Codigo = "B";  // another row's unique code
  EXPECT_EQ(files.update(), ErrorCode::DuplicateKey);

  // After a clear, the buffer's own key names the row.
  files.clearBuffer();
  SMP.Id = 2;
  SMP.Nombre = "Beta";
  SMP.Codigo = "B";
  ASSERT_EQ(files.update(), ErrorCode::NoError);
  EXPECT_EQ(connection.queryValue("SELECT Nombre FROM SMP_SAMPLE WHERE Id = 2"), "Beta");
  SMP.Id = 3;
  files.clearBuffer();
  SMP.Id = 3;
  EXPECT_EQ(files.update(), ErrorCode::RecordNotFound);
}

TEST_F(FileManagerTest, ARowRemovedByAnotherStationIsReportedAsChanged) {
  ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  db::TestDatabase::shared().connect().execute("DELETE FROM SMP_SAMPLE WHERE Id = 1");
  SMP.Nombre = "Otra";
  EXPECT_EQ(files.update(), ErrorCode::RecordChanged);
  EXPECT_EQ(errorNumber(files.lastError()), 89);
  EXPECT_EQ(files.deleteRecord(), ErrorCode::RecordChanged);
}

// Two users open the same row; A saves first. B's save, alone or inside a
// transaction of its caller, is refused as changed by another station and
// writes nothing; A's values stay.
TEST_F(FileManagerTest, TheSecondSaveOfARowChangedMeanwhileIsRefused) {
  for (bool callerTransaction : {false, true}) {
    SCOPED_TRACE(callerTransaction ? "inside the caller's transaction" : "alone");
    db::ThreadConnection::get().execute("DELETE FROM SMP_SAMPLE");
    ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
    std::barrier step(2);
    ErrorCode second = ErrorCode::NoError;
    std::thread userB([&] {
      FileManager& mine = FileManager::of(SMP_SAMPLE);
      mine.open();
      SMP.Id = 1;
      ErrorCode read = mine.tryFetch(SMP.PorId);
      step.arrive_and_wait();  // both hold the row as read
      step.arrive_and_wait();  // A has saved
      SMP.Nombre = "Bea";
      SMP.Nivel = 7;
      db::Connection& connection = db::ThreadConnection::get();
      if (callerTransaction) connection.begin();
      second = read == ErrorCode::NoError ? mine.tryUpdate() : read;
      if (callerTransaction) connection.rollback();
      mine.close();
      db::ThreadConnection::close();
    });
    SMP.Id = 1;
    ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
    step.arrive_and_wait();
    SMP.Nombre = "Ali";
    ErrorCode first = files.update();
    step.arrive_and_wait();
    userB.join();
    EXPECT_EQ(first, ErrorCode::NoError);
    EXPECT_EQ(second, ErrorCode::RecordChanged);
    EXPECT_EQ(errorTextEs(second), "Registro modificado por otra estación");
    db::Connection& connection = db::ThreadConnection::get();
    EXPECT_EQ(connection.queryValue("SELECT Nombre FROM SMP_SAMPLE WHERE Id = 1"), "Ali");
    EXPECT_EQ(connection.queryValue("SELECT Nivel FROM SMP_SAMPLE WHERE Id = 1"), "0");
  }
}

// A row saved and saved again by the same user is never taken for another
// station's change, whatever kinds of values it holds.
TEST_F(FileManagerTest, SavingTheSameRowAgainIsNotAChange) {
  SMP.Id = 1;
  SMP.Nombre = "Ana";
  SMP.Codigo = "A1";
  SMP.Importe = Decimal::fromText("1234.56");
  SMP.Factor = 1.0 / 3.0;
  SMP.Fecha_D = runtime::dateFromYmd(2024, 2, 29);
  SMP.Fecha_T = runtime::timeFromHms(13, 45, 10, 50);
  SMP.Nota = "una nota";
  SMP.Foto = std::string("\x01\x00\x03", 3);
  ASSERT_EQ(files.insert(), ErrorCode::NoError) << files.lastErrorText();
  ASSERT_EQ(files.update(), ErrorCode::NoError) << files.lastErrorText();
  SMP.Nota = "otra nota";
  ASSERT_EQ(files.update(), ErrorCode::NoError) << files.lastErrorText();
  files.clearBuffer();
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  SMP.Nivel = 2;
  EXPECT_EQ(files.update(), ErrorCode::NoError) << files.lastErrorText();
  EXPECT_TRUE(reported.empty());
}

// Another station holds the row in an open transaction: the save waits for
// the lock timeout once, then fails as not available and writes nothing.
TEST_F(FileManagerTest, ARowLockedByAnotherStationIsNotAvailable) {
  ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  db::Connection other = db::TestDatabase::shared().connect();
  other.begin();
  other.execute("UPDATE SMP_SAMPLE SET Nivel = 9 WHERE Id = 1");
  db::Connection& connection = db::ThreadConnection::get();
  db::TransactionOptions before = connection.transactionOptions();
  // Two seconds: one wait then ends well before a second would, however
  // busy the machine makes the one.
  connection.setTransactionOptions({.isolation = db::Isolation::ReadCommitted, .lockTimeoutSeconds = 2});
  SMP.Nombre = "Bea";
  const auto start = std::chrono::steady_clock::now();
  ErrorCode code = files.tryUpdate();
  const auto waited = std::chrono::steady_clock::now() - start;
  connection.setTransactionOptions(before);
  other.rollback();
  EXPECT_EQ(code, ErrorCode::RecordNotAvailable) << files.lastErrorText();
  // One wait of the lock timeout, not one per try: the wait allowed is over.
  EXPECT_LT(waited, std::chrono::milliseconds(3900));
  EXPECT_FALSE(files.conflicted());
  EXPECT_EQ(errorTextEs(code), "Registro no disponible");
  EXPECT_FALSE(connection.inTransaction());
  EXPECT_EQ(connection.queryValue("SELECT Nombre FROM SMP_SAMPLE WHERE Id = 1"), "Ana");
  EXPECT_EQ(connection.queryValue("SELECT Nivel FROM SMP_SAMPLE WHERE Id = 1"), "0");
  // Once the other station lets go, the same save goes through.
  EXPECT_EQ(files.tryUpdate(), ErrorCode::NoError) << files.lastErrorText();
}

// Another station holds the row for a moment, then lets go. A station that
// only locked it leaves the row as it was and the save goes through; one
// that changed it gets the row refused as changed; one that rolled back was
// never there. A save by the buffer's key alone (no row read before) meets
// the other's commit as an update conflict: it is begun again and goes
// through.
TEST_F(FileManagerTest, ASaveThatMeetsAShortLockIsBegunAgain) {
  struct Case {
    const char* statement;
    bool commit;
    ErrorCode expected;
    const char* nombre;
    const char* nivel;
    bool read = true;
  };
  const Case cases[] = {
      {"SELECT Id FROM SMP_SAMPLE WHERE Id = 1 WITH LOCK", true, ErrorCode::NoError, "Bea", "0"},
      {"UPDATE SMP_SAMPLE SET Nivel = 9 WHERE Id = 1", true, ErrorCode::RecordChanged, "Ana", "9"},
      {"UPDATE SMP_SAMPLE SET Nivel = 9 WHERE Id = 1", false, ErrorCode::NoError, "Bea", "0"},
      {"UPDATE SMP_SAMPLE SET Nivel = 9 WHERE Id = 1", true, ErrorCode::NoError, "Bea", "0", false},
  };
  db::Connection& connection = db::ThreadConnection::get();
  const db::TransactionOptions before = connection.transactionOptions();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.statement) + (c.commit ? " COMMIT" : " ROLLBACK"));
    connection.execute("DELETE FROM SMP_SAMPLE");
    files.clearBuffer();
    ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
    SMP.Id = 1;
    ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
    if (!c.read) {
      files.clearBuffer();
      SMP.Id = 1;
      SMP.Codigo = "A";
    }
    db::Connection other = db::TestDatabase::shared().connect();
    other.begin();
    if (std::string_view(c.statement).starts_with("SELECT")) other.query(c.statement);
    else other.execute(c.statement);
    std::thread station([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (c.commit) other.commit();
      else other.rollback();
    });
    connection.setTransactionOptions({.isolation = db::Isolation::ReadCommitted, .lockTimeoutSeconds = 10});
    SMP.Nombre = "Bea";
    ErrorCode code = files.tryUpdate();
    connection.setTransactionOptions(before);
    station.join();
    EXPECT_EQ(code, c.expected) << files.lastErrorText();
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(connection.queryValue("SELECT Nombre FROM SMP_SAMPLE WHERE Id = 1"), c.nombre);
    EXPECT_EQ(connection.queryValue("SELECT Nivel FROM SMP_SAMPLE WHERE Id = 1"), c.nivel);
  }
}

// A row taken for a write (the data library's locking read) is judged as it
// is stored when it is taken: another station's change or removal since it
// was read, committed before or while the taking waits, refuses it as
// changed; a station that only held it does not; one that holds it past the
// lock timeout leaves it not available. Taken, no other station writes it
// until the transaction ends; outside a transaction nothing is taken.
TEST_F(FileManagerTest, ARowTakenForAWriteIsJudgedAsItIsStored) {
  struct Case {
    const char* name;
    const char* committedBefore;  ///< Another station's work committed before the taking.
    const char* heldMeanwhile;    ///< Another station's work open while the taking waits.
    bool commit;                  ///< Whether that work commits 300 ms on, or rolls back once taking gave up.
    ErrorCode expected;
  };
  const Case cases[] = {
      {"as read", nullptr, nullptr, false, ErrorCode::NoError},
      {"changed", "UPDATE SMP_SAMPLE SET Nivel = 9 WHERE Id = 1", nullptr, false, ErrorCode::RecordChanged},
      {"removed", "DELETE FROM SMP_SAMPLE WHERE Id = 1", nullptr, false, ErrorCode::RecordChanged},
      {"changed while the taking waits", nullptr, "UPDATE SMP_SAMPLE SET Nivel = 9 WHERE Id = 1", true,
       ErrorCode::RecordChanged},
      {"only held while the taking waits", nullptr, "SELECT Id FROM SMP_SAMPLE WHERE Id = 1 WITH LOCK", true,
       ErrorCode::NoError},
      {"held past the lock timeout", nullptr, "UPDATE SMP_SAMPLE SET Nivel = 9 WHERE Id = 1", false,
       ErrorCode::RecordNotAvailable},
  };
  db::Connection& connection = db::ThreadConnection::get();
  const db::TransactionOptions before = connection.transactionOptions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    connection.execute("DELETE FROM SMP_SAMPLE");
    ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
    SMP.Id = 1;
    ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
    db::Connection other = db::TestDatabase::shared().connect();
    if (c.committedBefore) other.execute(c.committedBefore);
    std::thread station;
    if (c.heldMeanwhile) {
      other.begin();
      if (std::string_view(c.heldMeanwhile).starts_with("SELECT")) other.query(c.heldMeanwhile);
      else other.execute(c.heldMeanwhile);
      if (c.commit) {
        station = std::thread([&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          other.commit();
        });
      }
    }
    // A taking that waits for the other station's commit waits long enough
    // for a busy machine to get there; one that must give up, a second.
    const int waits = c.heldMeanwhile && c.commit ? 10 : 1;
    connection.setTransactionOptions({.isolation = db::Isolation::ReadCommitted, .lockTimeoutSeconds = waits});
    connection.begin();
    std::string engineText;
    const ErrorCode code = RowHold::take(files.buffer(), &engineText);
    if (code == ErrorCode::NoError && !c.heldMeanwhile) {
      // Taken: another station waits for it and gives up.
      db::Connection third = db::TestDatabase::shared().connect();
      third.setTransactionOptions({.isolation = db::Isolation::ReadCommitted, .lockTimeoutSeconds = 1});
      EXPECT_THROW(third.execute("UPDATE SMP_SAMPLE SET Nivel = 5 WHERE Id = 1"), db::DbError);
    }
    connection.rollback();
    connection.setTransactionOptions(before);
    if (station.joinable()) station.join();
    else if (c.heldMeanwhile) other.rollback();
    EXPECT_EQ(code, c.expected) << engineText;
  }
  EXPECT_EQ(RowHold::take(files.buffer()), ErrorCode::FileSystemError);
}

TEST_F(FileManagerTest, DeleteRemovesTheRowByItsPrimaryKey) {
  ASSERT_EQ(add(1, "Ana", "A"), ErrorCode::NoError);
  ASSERT_EQ(add(2, "Beto", "B"), ErrorCode::NoError);
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  ASSERT_EQ(files.deleteRecord(), ErrorCode::NoError);
  EXPECT_EQ(files.tryFetch(SMP.PorId), ErrorCode::RecordNotFound);
  EXPECT_EQ(db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM SMP_SAMPLE"), "1");
}

// A code that rows of another file still use cannot be deleted: they would
// be left pointing at nothing. Once unused, it goes.
TEST_F(FileManagerTest, DeleteOfARowOthersReferToIsRefused) {
  FileManager& groups = FileManager::of(SMP_GROUPS);
  ASSERT_EQ(groups.open(), ErrorCode::NoError);
  GRP.Id_Grupo = "G1";
  GRP.Descripcion = "Primero";
  ASSERT_EQ(groups.insert(), ErrorCode::NoError);
  files.clearBuffer();
  SMP.Id = 1;
  SMP.Id_Grupo = "G1";
  ASSERT_EQ(files.insert(), ErrorCode::NoError);

  GRP.Id_Grupo = "G1";
  ASSERT_EQ(groups.fetch(GRP.PorId), ErrorCode::NoError);
  EXPECT_EQ(groups.deleteRecord(), ErrorCode::FileSystemError);
  EXPECT_EQ(groups.engineText(), "Existen registros relacionados en SMP_SAMPLE.");
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(db::ThreadConnection::get().queryValue("SELECT COUNT(*) FROM SMP_GROUPS"), "1");

  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  ASSERT_EQ(files.deleteRecord(), ErrorCode::NoError);
  GRP.Id_Grupo = "G1";
  ASSERT_EQ(groups.fetch(GRP.PorId), ErrorCode::NoError);
  EXPECT_EQ(groups.deleteRecord(), ErrorCode::NoError);
  groups.close();
}

// A code that rows of another file use cannot be changed either: the rows
// would be left pointing at a code that no longer exists. Other fields of
// the same row, and the code of a row nobody uses, change as before.
TEST_F(FileManagerTest, AChangeOfACodeOthersReferToIsRefused) {
  struct Case {
    const char* name;
    const char* group;        ///< The group read and changed.
    const char* newCode;
    const char* newName;
    bool quiet;               ///< tryUpdate instead of update.
    ErrorCode expected;
  };
  const Case cases[] = {
      {"code used by a sample", "G1", "G9", "Primero", false, ErrorCode::FileSystemError},
      {"code used, quiet", "G1", "G9", "Primero", true, ErrorCode::FileSystemError},
      {"name of a used code", "G1", "G1", "Otro nombre", false, ErrorCode::NoError},
      {"code nobody uses", "G2", "G8", "Segundo", false, ErrorCode::NoError},
  };
  FileManager& groups = FileManager::of(SMP_GROUPS);
  ASSERT_EQ(groups.open(), ErrorCode::NoError);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM SMP_SAMPLE");
    connection.execute("DELETE FROM SMP_GROUPS");
    reported.clear();
    for (const char* code : {"G1", "G2"}) {
      groups.clearBuffer();
      GRP.Id_Grupo = code;
      GRP.Descripcion = code == std::string("G1") ? "Primero" : "Segundo";
      ASSERT_EQ(groups.insert(), ErrorCode::NoError);
    }
    files.clearBuffer();
    SMP.Id = 1;
    SMP.Id_Grupo = "G1";
    ASSERT_EQ(files.insert(), ErrorCode::NoError);

    GRP.Id_Grupo = c.group;
    ASSERT_EQ(groups.fetch(GRP.PorId), ErrorCode::NoError);
    GRP.Id_Grupo = c.newCode;
    GRP.Descripcion = c.newName;
    EXPECT_EQ(c.quiet ? groups.tryUpdate() : groups.update(), c.expected);
    const bool refused = c.expected != ErrorCode::NoError;
    EXPECT_EQ(reported.size(), refused && !c.quiet ? 1u : 0u);
    if (refused) {
      EXPECT_EQ(groups.engineText(), "Existen registros relacionados en SMP_SAMPLE.");
    }
    const std::string stored = refused ? c.group : c.newCode;
    EXPECT_EQ(connection.queryValue("SELECT COUNT(*) FROM SMP_GROUPS WHERE Id_Grupo = ?", {db::SqlValue::text(stored)}),
              "1");
    EXPECT_EQ(connection.queryValue("SELECT COUNT(*) FROM SMP_SAMPLE WHERE Id_Grupo = 'G1'"), "1");
  }
  groups.close();
}

TEST_F(FileManagerTest, WalksFollowTheKeyOrderAcrossPagesBothWays) {
  // Three rows share a name, so the order by name relies on the id behind it.
  struct Row {
    int id;
    const char* nombre;
  };
  for (Row row : {Row{4, "Dora"}, Row{1, "Beto"}, Row{7, "Ana"}, Row{2, "Beto"}, Row{6, "Eva"}, Row{3, "Beto"},
                  Row{5, "Ciro"}})
    ASSERT_EQ(add(row.id, row.nombre, std::to_string(row.id).c_str()), ErrorCode::NoError);
  files.setPageSize(2);

  ASSERT_EQ(files.setOrder(SMP.PorNombre), ErrorCode::NoError);
  EXPECT_EQ(walk(true), (std::vector<int>{7, 1, 2, 3, 5, 4, 6}));
  EXPECT_EQ(files.next(), ErrorCode::RecordNotAvailable);
  EXPECT_EQ(errorNumber(files.lastError()), 33);

  ASSERT_EQ(files.setOrder(SMP.PorNombre), ErrorCode::NoError);
  EXPECT_EQ(walk(false), (std::vector<int>{6, 4, 5, 3, 2, 1, 7}));

  // Turning round gives the rows before the current one.
  ASSERT_EQ(files.setOrder(SMP.PorId), ErrorCode::NoError);
  EXPECT_EQ(walk(true, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(walk(false), (std::vector<int>{3, 2, 1}));

  // From the buffer's values: every row at or after them.
  SMP.Nombre = "Beto";
  ASSERT_EQ(files.setPosition(SMP.PorNombre), ErrorCode::NoError);
  EXPECT_EQ(walk(true), (std::vector<int>{1, 2, 3, 5, 4, 6}));
  SMP.Nombre = "Beto";
  ASSERT_EQ(files.setPosition(SMP.PorNombre), ErrorCode::NoError);
  EXPECT_EQ(walk(false), (std::vector<int>{3, 2, 1, 7}));
  EXPECT_TRUE(reported.empty());
}

TEST_F(FileManagerTest, DescendingKeysWalkFromTheHighestValue) {
  for (int id = 1; id <= 5; ++id) {
    files.clearBuffer();
    SMP.Id = id;
    SMP.Codigo = std::to_string(id);
    SMP.Fecha_D = runtime::dateFromYmd(2024, 1, 10 - id % 3);
    ASSERT_EQ(files.insert(), ErrorCode::NoError);
  }
  files.setPageSize(2);
  ASSERT_EQ(files.setOrder(SMP.PorFecha), ErrorCode::NoError);
  EXPECT_EQ(walk(true), (std::vector<int>{3, 1, 4, 2, 5}));  // day 10, 9, 9, 8, 8
  ASSERT_EQ(files.setOrder(SMP.PorFecha), ErrorCode::NoError);
  EXPECT_EQ(walk(false), (std::vector<int>{5, 2, 4, 1, 3}));
}

TEST_F(FileManagerTest, OperationsNeedTheFileOpen) {
  ASSERT_EQ(files.close(), ErrorCode::NoError);
  SMP.Id = 1;
  EXPECT_EQ(files.insert(), ErrorCode::FileNotOpen);
  EXPECT_EQ(files.tryFetch(SMP.PorId), ErrorCode::FileNotOpen);
  EXPECT_EQ(files.setOrder(SMP.PorId), ErrorCode::FileNotOpen);
  EXPECT_EQ(files.close(), ErrorCode::FileNotOpen);
  EXPECT_EQ(errorNumber(files.lastError()), 37);
  EXPECT_EQ(files.useFile(), ErrorCode::NoError);
  EXPECT_TRUE(files.isOpen());
}

TEST_F(FileManagerTest, KeysOfAnotherFileAreRefused) {
  EXPECT_EQ(files.tryFetch(GRP.PorId), ErrorCode::InvalidKey);
  // A second definition of the same table names the same columns.
  SMP2.Id = 1;
  EXPECT_EQ(files.tryFetch(SMP2.PorId), ErrorCode::RecordNotFound);
}

TEST_F(FileManagerTest, OpeningAFileWithoutTableFails) {
  static const FileDecl missing{.name = "SMP_MISSING",
                                .prefix = "SMPM",
                                .table = "SMP_MISSING",
                                .buffer = []() -> Record& { return SMP; },
                                .create = makeRecord<SampleRecord>};
  FileManager manager(missing);
  EXPECT_EQ(manager.open(), ErrorCode::FileNotFound);
  EXPECT_FALSE(manager.isOpen());
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("SMP_MISSING"), std::string::npos);
}

TEST_F(FileManagerTest, RelationManagerOpensAndClosesTheRelatedFiles) {
  FileManager& groups = FileManager::of(SMP_GROUPS);
  RelationManager& relate = RelationManager::of(SMP_GROUPS);
  ASSERT_EQ(relate.open(), ErrorCode::NoError);
  EXPECT_TRUE(groups.isOpen());
  ASSERT_EQ(relate.close(), ErrorCode::NoError);
  EXPECT_FALSE(groups.isOpen());

  ASSERT_EQ(files.close(), ErrorCode::NoError);
  relate.setOpenRelated();
  ASSERT_EQ(relate.open(), ErrorCode::NoError);
  EXPECT_TRUE(groups.isOpen());
  EXPECT_TRUE(files.isOpen());
  ASSERT_EQ(relate.close(), ErrorCode::NoError);
  EXPECT_FALSE(groups.isOpen());
  EXPECT_FALSE(files.isOpen());
  EXPECT_EQ(relate.close(), ErrorCode::FileNotOpen);
}

}  // namespace
// A database made when a text column was narrower takes the declared width,
// its rows kept whole, and then holds what the declaration allows.
// A file whose key column bears a name Firebird reserves ("No", as the
// security users' number): every statement the file manager builds names it
// so that the engine takes it.
class ReservedNameRecord : public Record {
public:
  explicit ReservedNameRecord(const FileDecl& file) : Record(file) {}
  LongField No{this, "No"};
  StringField Nombre{this, "Nombre", 20};
  Key PorNo{this, "PorNo", {No}, Key::Primary};
  Key PorNombre{this, "PorNombre", {Nombre}};
};
extern const FileDecl SMP_RESERVED;
thread_local ReservedNameRecord RSV{SMP_RESERVED};
const FileDecl SMP_RESERVED{
    .name = "SMP_RESERVED",
    .prefix = "RSV",
    .table = "SMP_RESERVED",
    .buffer = []() -> Record& { return RSV; },
    .create = makeRecord<ReservedNameRecord>,
};

TEST_F(FileManagerTest, AColumnNamedAsAReservedWordIsFetchedWalkedSavedAndDeleted) {
  db::Connection& connection = db::ThreadConnection::get();
  if (!SchemaCreator::tableExists(connection, "SMP_RESERVED")) SchemaCreator::create(connection, SMP_RESERVED);
  connection.execute("DELETE FROM SMP_RESERVED");
  FileManager& users = FileManager::of(SMP_RESERVED);
  ASSERT_EQ(users.open(), ErrorCode::NoError);
  for (const auto& [number, name] : {std::pair{-1, "Administrador"}, {2, "Beatriz"}, {3, "Beatriz"}, {4, "Beatriz"}}) {
    users.clearBuffer();
    RSV.No = number;
    RSV.Nombre = name;
    EXPECT_EQ(users.insert(), ErrorCode::NoError) << number;
  }
  RSV.No = 2;
  ASSERT_EQ(users.fetch(RSV.PorNo), ErrorCode::NoError);
  EXPECT_EQ(runtime::clip(RSV.Nombre.get()), "Beatriz");
  RSV.Nombre = "Beatriz Paz";
  EXPECT_EQ(users.update(), ErrorCode::NoError);
  // The walk by name orders equal names by number, a page of two rows at a
  // time (the next page starts after the number of the last row read).
  users.clearBuffer();
  users.setPageSize(2);
  ASSERT_EQ(users.setOrder(RSV.PorNombre), ErrorCode::NoError);
  std::vector<int> numbers;
  while (users.next() == ErrorCode::NoError) numbers.push_back(RSV.No.get());
  EXPECT_EQ(numbers, (std::vector<int>{-1, 3, 4, 2}));
  RSV.No = 3;
  ASSERT_EQ(users.fetch(RSV.PorNo), ErrorCode::NoError);
  EXPECT_EQ(users.deleteRecord(), ErrorCode::NoError);
  EXPECT_EQ(connection.queryValue("SELECT COUNT(*) FROM SMP_RESERVED").value_or(""), "3");
  EXPECT_EQ(connection.queryValue("SELECT Nombre FROM SMP_RESERVED WHERE \"NO\" = 2").value_or(""), "Beatriz Paz");
  EXPECT_TRUE(reported.empty()) << reported.front();
  users.close();
}

// What a read leaves behind: every field of the buffer, the code and text of
// the last failure, and how many failures were reported.
struct ReadOutcome {
  std::vector<std::string> fields;
  ErrorCode code = ErrorCode::NoError;
  std::string errorText;
  std::size_t reports = 0;
  bool operator==(const ReadOutcome&) const = default;
};

// The reads a file manager sends for the sample table since the log was
// last cleared.
std::size_t readsSent() {
  std::size_t reads = 0;
  for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
    if (entry.callerSql.rfind("SELECT FIRST", 0) == 0 && entry.callerSql.find("SMP_SAMPLE") != std::string::npos)
      ++reads;
  return reads;
}

class ReadOnceScopeTest : public FileManagerTest {
protected:
  void SetUp() override {
    FileManagerTest::SetUp();
    ASSERT_EQ(add(1, "Ana", "A1"), ErrorCode::NoError);
    ASSERT_EQ(add(2, "Beto", "B2"), ErrorCode::NoError);
    ASSERT_EQ(add(3, "Beto", "C3"), ErrorCode::NoError);
    files.setPageSize(2);
  }

  ReadOutcome outcome() {
    ReadOutcome made;
    for (const Field* field : SMP.fields()) made.fields.push_back(field->text());
    made.code = files.lastError();
    made.errorText = files.lastErrorText();
    made.reports = reported.size();
    return made;
  }
};

struct RepeatedRead {
  const char* name;
  std::function<ErrorCode(FileManager&)> read;  // sets the buffer's key values and reads
};

const std::vector<RepeatedRead>& repeatedReads() {
  static const std::vector<RepeatedRead> reads{
      {"fetch by the primary key",
       [](FileManager& files) {
         SMP.Id = 2;
         return files.fetch(SMP.PorId);
       }},
      {"fetch by a unique key",
       [](FileManager& files) {
         SMP.Codigo = "C3";
         return files.tryFetch(SMP.PorCodigo);
       }},
      {"quiet fetch of a missing key",
       [](FileManager& files) {
         SMP.Id = 99;
         return files.tryFetch(SMP.PorId);
       }},
      {"reported fetch of a missing key",
       [](FileManager& files) {
         SMP.Id = 99;
         return files.fetch(SMP.PorId);
       }},
      {"walk from the buffer's values",
       [](FileManager& files) {
         SMP.Nombre = "Beto";
         if (ErrorCode code = files.setPosition(SMP.PorNombre); code != ErrorCode::NoError) return code;
         files.next();
         files.next();
         return files.next();  // past the first page
       }},
  };
  return reads;
}

// A read repeated inside a scope is answered from the first one and leaves
// the buffer, the codes and the reports exactly as the statement does: the
// fields not read keep what the caller left there when nothing is found.
TEST_F(ReadOnceScopeTest, ARepeatedReadLeavesWhatTheStatementLeaves) {
  for (const RepeatedRead& each : repeatedReads()) {
    SCOPED_TRACE(each.name);
    const auto dirty = [] {
      SMP.clear();
      SMP.Nota = "left by the caller";
      SMP.Importe = Decimal::fromText("9.99");
    };
    reported.clear();
    dirty();
    each.read(files);
    const ReadOutcome sent = outcome();
    db::ThreadConnection::get().statementLog().clear();
    {
      const ReadOnceScope scope;
      for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        reported.clear();
        dirty();
        each.read(files);
        EXPECT_EQ(outcome(), sent);
      }
    }
    const std::size_t inside = readsSent();
    EXPECT_GE(inside, 1u);
    // Outside every scope each read is sent again.
    reported.clear();
    dirty();
    each.read(files);
    EXPECT_EQ(outcome(), sent);
    EXPECT_EQ(readsSent(), 2 * inside);
  }
}

// Whatever the connection does that may change what a read finds, or ends
// what the reads saw, makes the next read go to the database and see it.
TEST_F(ReadOnceScopeTest, AnythingThatMayChangeTheRowsReadsThemAgain) {
  const struct {
    const char* name;
    std::function<void(FileManager&)> between;
    const char* nameRead;  // what the second read finds in row 2
  } cases[] = {
      {"an update through the file manager",
       [](FileManager& files) {
         SMP.Id = 2;
         ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
         SMP.Nombre = "Ciro";
         ASSERT_EQ(files.update(), ErrorCode::NoError) << files.lastErrorText();
       },
       "Ciro"},
      {"an insert of another row",
       [this](FileManager&) { ASSERT_EQ(add(4, "Dora", "D4"), ErrorCode::NoError); }, "Beto"},
      {"a statement of the caller's own",
       [](FileManager&) { db::ThreadConnection::get().execute("UPDATE SMP_SAMPLE SET Nombre = 'Eva' WHERE Id = 2"); },
       "Eva"},
      {"a commit",
       [](FileManager&) {
         db::Connection& connection = db::ThreadConnection::get();
         connection.begin();
         connection.commit();
       },
       "Beto"},
      {"a rollback",
       [](FileManager&) {
         db::Connection& connection = db::ThreadConnection::get();
         connection.begin();
         connection.rollback();
       },
       "Beto"},
      {"a wait for a person", [](FileManager&) { db::ThreadConnection::get().endKeptReads(); }, "Beto"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db::ThreadConnection::get().execute("UPDATE SMP_SAMPLE SET Nombre = 'Beto' WHERE Id = 2");
    db::ThreadConnection::get().execute("DELETE FROM SMP_SAMPLE WHERE Id = 4");
    const ReadOnceScope scope;
    db::ThreadConnection::get().statementLog().clear();
    SMP.clear();
    SMP.Id = 2;
    ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
    c.between(files);
    db::ThreadConnection::get().statementLog().clear();
    SMP.clear();
    SMP.Id = 2;
    ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
    EXPECT_EQ(readsSent(), 1u);
    EXPECT_EQ(SMP.Nombre.clipped(), c.nameRead);
  }
}

// A row read from memory is the row as read: saving it after a change by
// another station is refused as after any read.
TEST_F(ReadOnceScopeTest, ASaveOfARowReadFromMemoryStillChecksTheStoredRow) {
  const ReadOnceScope scope;
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  db::Connection other = db::TestDatabase::shared().connect();
  other.execute("UPDATE SMP_SAMPLE SET Nombre = 'Otra' WHERE Id = 1");
  SMP.clear();
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  EXPECT_EQ(SMP.Nombre.clipped(), "Ana");
  SMP.Codigo = "Z9";
  EXPECT_EQ(files.tryUpdate(), ErrorCode::RecordChanged);
  // The refused save went to the database: what follows is read again.
  SMP.clear();
  SMP.Id = 1;
  ASSERT_EQ(files.fetch(SMP.PorId), ErrorCode::NoError);
  EXPECT_EQ(SMP.Nombre.clipped(), "Otra");
}

TEST(SchemaCreatorTest, TheTableListLeavesTheConnectionKnowingEveryTableFoundOrMade) {
  registerSampleFiles();
  db::ThreadConnection::close();
  db::Connection connection = db::TestDatabase::shared().connect();
  SchemaCreator::createAll(connection);
  // One table the next list finds, one it lacks and makes.
  connection.execute("DROP TABLE SMP_GROUPS", {}, {.native = true});
  for (const char* table : {"SMP_SAMPLE", "SMP_GROUPS"}) EXPECT_FALSE(connection.tableKnown(table)) << table;
  EXPECT_EQ(SchemaCreator::createAll(connection), 1);
  for (const FileDecl* file : FileRegistry::all()) {
    if (file->secondOf != nullptr || !file->hasTable) continue;
    EXPECT_TRUE(connection.tableKnown(runtime::upper(file->table))) << file->table;
  }
  EXPECT_FALSE(connection.tableKnown("SMP_MISSING"));
}

TEST(SchemaWideningTest, NarrowTextColumnsOfAnOlderDatabaseAreWidenedToTheirDeclaration) {
  registerSampleFiles();
  // Statements the thread kept prepared would hold the table.
  db::ThreadConnection::close();
  db::Connection connection = db::TestDatabase::shared().connect();
  SchemaCreator::createAll(connection);
  connection.execute("DROP TABLE SMP_GROUPS", {}, {.native = true});
  connection.execute("CREATE TABLE SMP_GROUPS (Id_Grupo VARCHAR(3) NOT NULL, Descripcion VARCHAR(10), "
                     "PRIMARY KEY (Id_Grupo))",
                     {}, {.native = true});
  connection.execute("INSERT INTO SMP_GROUPS (Id_Grupo, Descripcion) VALUES ('A', 'diez letra')");
  const std::vector<SchemaCreator::NarrowColumn> narrow = SchemaCreator::narrowColumns(connection);
  ASSERT_EQ(narrow.size(), 1u);
  EXPECT_EQ(runtime::upper(narrow[0].table), "SMP_GROUPS");
  EXPECT_EQ(runtime::upper(narrow[0].column), "DESCRIPCION");
  EXPECT_EQ(narrow[0].stored, 10);
  EXPECT_EQ(narrow[0].declared, 30);
  EXPECT_EQ(SchemaCreator::widenAll(connection).size(), 1u);
  EXPECT_TRUE(SchemaCreator::narrowColumns(connection).empty());
  EXPECT_EQ(connection.queryValue("SELECT Descripcion FROM SMP_GROUPS WHERE Id_Grupo = 'A'"), "diez letra");
  connection.execute("INSERT INTO SMP_GROUPS (Id_Grupo, Descripcion) VALUES ('B', ?)",
                     {db::SqlValue::text(std::string(30, 'x'))});
  EXPECT_EQ(connection.queryValue("SELECT CHAR_LENGTH(Descripcion) FROM SMP_GROUPS WHERE Id_Grupo = 'B'"), "30");
  EXPECT_TRUE(SchemaCreator::widenAll(connection).empty());
}

// SMP_GROUPS as a database made before its description was widened holds it.
void makeSampleGroupsNarrow(db::Connection& connection) {
  connection.execute("DROP TABLE SMP_GROUPS", {}, {.native = true});
  connection.execute("CREATE TABLE SMP_GROUPS (Id_Grupo VARCHAR(3) NOT NULL, Descripcion VARCHAR(10), "
                     "PRIMARY KEY (Id_Grupo))",
                     {}, {.native = true});
}

TEST(SchemaWideningTest, AMarkOfTheSameDeclarationsSparesTheCheckAndAnyOtherMarkLetsItRun) {
  registerSampleFiles();
  db::ThreadConnection::close();
  db::Connection connection = db::TestDatabase::shared().connect();
  SchemaCreator::createAll(connection);
  try {
    connection.execute("DROP SEQUENCE KANTOVA_ANCHOS_TEXTO", {}, {.native = true});
  } catch (const db::DbError&) {
    // Not made yet in this database.
  }
  const std::optional<std::int64_t> built = SchemaCreator::declarationFingerprint();
  ASSERT_TRUE(built) << "the build carries no identity, so every opening checks every column";
  const std::int64_t other = *built == 7 ? 8 : 7;
  // Each step narrows the column again; whether it comes back widened tells
  // whether the columns were read.
  struct Step {
    const char* what;
    std::optional<std::int64_t> fingerprint;
    bool checked;
  };
  const Step steps[] = {
      {"a database without a mark", built, true},
      {"a mark of the same declarations", built, false},
      {"a mark of other declarations", other, true},
      {"the other declarations' own mark", other, false},
      {"the first declarations again", built, true},
      {"a build without an identity", std::nullopt, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    makeSampleGroupsNarrow(connection);
    const SchemaCreator::Widening widening = SchemaCreator::widenUnlessMarked(connection, step.fingerprint);
    EXPECT_EQ(widening.checked, step.checked);
    EXPECT_EQ(widening.widened.size(), step.checked ? 1u : 0u);
    EXPECT_EQ(widening.unmarked, "");
    EXPECT_EQ(SchemaCreator::narrowColumns(connection).size(), step.checked ? 0u : 1u);
  }
  makeSampleGroupsNarrow(connection);
  SchemaCreator::widenAll(connection);
}

// The opening's one read gives both marks; a database without the routines'
// mark (made by an earlier build) is still read whole, by a read for each.
TEST(SchemaWideningTest, TheLookReadsBothMarksAndGoesOnWithoutTheRoutinesOne) {
  registerSampleFiles();
  db::ThreadConnection::close();
  db::Connection connection = db::TestDatabase::shared().connect();
  SchemaCreator::createAll(connection);
  const std::optional<std::int64_t> built = SchemaCreator::declarationFingerprint();
  ASSERT_TRUE(built);
  SchemaCreator::widenUnlessMarked(connection, built);
  ASSERT_EQ(db::SchemaRoutines::replaceChanged(connection).refused, "");
  for (bool routinesMarked : {true, false}) {
    SCOPED_TRACE(routinesMarked ? "both marks" : "no routines' mark");
    const SchemaCreator::Look look = SchemaCreator::look(connection);
    EXPECT_EQ(look.mark, built);
    EXPECT_EQ(look.routinesMark, routinesMarked ? std::optional(db::SchemaRoutines::fingerprint()) : std::nullopt);
    EXPECT_TRUE(look.tables.contains("SMP_GROUPS"));
    EXPECT_TRUE(look.routines.contains("PQPJ_MENU"));
    EXPECT_TRUE(look.routines.contains("FSF_CBU_VALIDAR"));
    if (routinesMarked)
      connection.executeDefinition("DROP SEQUENCE KANTOVA_RUTINAS");
  }
  // The opening after marks it again.
  EXPECT_TRUE(db::SchemaRoutines::replaceChanged(connection, std::nullopt).checked);
  EXPECT_EQ(SchemaCreator::look(connection).routinesMark, db::SchemaRoutines::fingerprint());
}

}  // namespace kantova::data::testing
