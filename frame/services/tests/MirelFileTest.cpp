#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/services/MirelFile.h"
#include "frame/services/tests/FrameTestSupport.h"
#include "platform/data/dict/CStringField.h"
#include "platform/data/dict/DateField.h"
#include "platform/data/dict/DecimalField.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/LongField.h"
#include "platform/data/dict/Record.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/data/dict/TimeField.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"

namespace kantova::frame {
namespace {

// A small file whose record has a date-and-time pair stored as one column.
class MovimientoRecord : public data::Record {
public:
  explicit MovimientoRecord(const data::FileDecl& file) : Record(file) {}
  data::LongField Id_Mov{this, "Id_Mov"};
  data::CStringField Detalle{this, "Detalle", 41};
  data::DateField Alta_D{this, "Alta_D"};
  data::TimeField Alta_T{this, "Alta_T"};
  data::DecimalField Importe{this, "Importe", 12, 2};
  data::Key PorId{this, "PorId", {Id_Mov}, data::Key::Primary};
};

extern const data::FileDecl PRUEBA_MOV;
thread_local MovimientoRecord MOV{PRUEBA_MOV};
const data::FileDecl PRUEBA_MOV{
    .name = "PRUEBA_MOV",
    .prefix = "MOV",
    .table = "PRUEBA_MOV",
    .buffer = []() -> data::Record& { return MOV; },
    .create = data::makeRecord<MovimientoRecord>,
};

class MirelFileTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    testing::prepareDatabase();
    data::FileRegistry::add(PRUEBA_MOV);
    if (!data::SchemaCreator::tableExists(db::ThreadConnection::get(), "PRUEBA_MOV"))
      data::SchemaCreator::create(db::ThreadConnection::get(), PRUEBA_MOV);
    testing::execute("DELETE FROM PRUEBA_MOV");
    testing::execute("INSERT INTO PRUEBA_MOV VALUES (1, 'Alta', TIMESTAMP '2026-01-05 10:30:00', 10.50)");
    testing::execute("INSERT INTO PRUEBA_MOV VALUES (2, 'Baja', TIMESTAMP '2026-02-07 08:00:00', -3.25)");
    testing::execute("INSERT INTO PRUEBA_MOV VALUES (3, 'Alta', NULL, 0)");
  }
  void SetUp() override {
    file_.setFile(&data::FileManager::of(PRUEBA_MOV));
    ASSERT_EQ(file_.Init(), 0);
  }
  void TearDown() override { file_.Kill(); }

  // The ids read by Next until it stops, and what stopped it.
  std::vector<int> readAll(int& stop) {
    std::vector<int> ids;
    while ((stop = file_.Next()) == 0)
      ids.push_back(MOV.Id_Mov.get());
    return ids;
  }

  MirelFile file_;
  testing::RecordingDriverScope driver_;
};

TEST_F(MirelFileTest, PairIsSelectedOnceAndReadIntoBothFields) {
  ASSERT_EQ(file_.Query("Id_Mov = 1"), 0);
  EXPECT_EQ(file_.statement(), "SELECT Id_Mov,Detalle,Alta,Importe FROM PRUEBA_MOV WHERE Id_Mov = 1");
  ASSERT_EQ(file_.Next(), 0);
  EXPECT_EQ(MOV.Detalle.get(), "Alta");
  EXPECT_EQ(MOV.Alta_D.get(), runtime::dateFromYmd(2026, 1, 5));
  EXPECT_EQ(MOV.Alta_T.get(), runtime::timeFromHms(10, 30, 0));
  EXPECT_EQ(MOV.Importe.get(), runtime::Decimal::fromText("10.50"));
  EXPECT_EQ(file_.Next(), 33);
  EXPECT_TRUE(driver_.driver().messages().empty()) << "the end of the rows is not an error";
}

TEST_F(MirelFileTest, BlankConditionReadsTheWholeTable) {
  ASSERT_EQ(file_.Query("   "), 0);
  EXPECT_EQ(file_.statement(), "SELECT Id_Mov,Detalle,Alta,Importe FROM PRUEBA_MOV");
  int stop = 0;
  std::vector<int> ids = readAll(stop);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(stop, 33);
}

TEST_F(MirelFileTest, QueriesRepeatAndBindTheirValues) {
  ASSERT_EQ(file_.Query("Detalle = ? ORDER BY Id_Mov", {db::SqlValue::text("Alta")}), 0);
  int stop = 0;
  EXPECT_EQ(readAll(stop), (std::vector<int>{1, 3}));
  // A row with NULL in the pair leaves both fields empty, not the previous row's.
  EXPECT_EQ(MOV.Alta_D.get(), 0);

  ASSERT_EQ(file_.Query("Importe < 0"), 0);
  EXPECT_EQ(readAll(stop), (std::vector<int>{2}));
}

// The person reads what failed and why in the system's words; the engine's
// text and code go to the debug trace, once for each failure told.
TEST_F(MirelFileTest, RefusedConditionIsCopiedReportedAndFailsTheNextRead) {
  std::vector<std::string> traced;
  auto previous = data::setEngineTrace([&traced](std::string_view line) { traced.emplace_back(line); });
  int result = file_.Query("NoExiste = 1");
  EXPECT_EQ(result, 90);
  EXPECT_EQ(driver_.driver().clipboardText(), "SELECT Id_Mov,Detalle,Alta,Importe FROM PRUEBA_MOV WHERE NoExiste = 1");
  auto messages = driver_.driver().messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "");
  EXPECT_EQ(messages[0].icon, runtime::MessageIcon::None);
  const std::string cause = "La consulta nombra una tabla o una columna que la base de datos no tiene.";
  EXPECT_EQ(messages[0].text, "ERROR EN EL Query. |Error: 90 - File System Error|" + cause);

  EXPECT_EQ(file_.Next(), 90);
  data::setEngineTrace(std::move(previous));
  messages = driver_.driver().messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].text, "ERROR EN EL NEXT del MirelFile. Arcvhivo:  PRUEBA_MOV|File System Error|" + cause);
  ASSERT_EQ(traced.size(), 2u);
  for (const std::string& line : traced) {
    EXPECT_NE(line.find("NOEXISTE"), std::string::npos) << line;
    EXPECT_NE(line.find("-206"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace kantova::frame
