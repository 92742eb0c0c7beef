/*
 * Drives the two voucher type pickers through a simulated user and checks the marks they keep, the
 * buttons they offer and the SQL code list they leave in GLO.FILTRO. Each test walks the same
 * member table, so both storage places must pass the same steps. A pass seeds the tag set, opens a
 * picker with a filter, acts on its window and then reads the response. Marks outlive a picker
 * call, so each pass seeds its own starting set or builds on the marks left by the step before.
 */
#include <optional>
#include <string>
#include <vector>

#include "frame/window/FrameConnectionSettings.h"
#include "pickers/TagSet.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/pickers/Cbtes_Tipos_ElegirConTag.h"
#include "vouchers/pickers/tests/VoucherTypeFixture.h"

namespace kantova::pickers::testing {
namespace {

using Codes = std::vector<std::string>;
using namespace kantova::vouchers;

// Has to be the kind the pickers use themselves; with another number the helpers would seed and
// read a set the windows never touch.
constexpr runtime::Long kVoucherTypeTagTestKind = 120;

// The two members, one for each place the marks are kept.
const struct Member {
  // Serves both as the trace label and as the window name given to waitWindow.
  const char* name;
  void (*procedure)(std::string_view);
  // Must match where the procedure keeps its marks, since the helpers open the set from it and the
  // last test picks its expected order by it.
  TagStorage storage;
} kVoucherTypeTagTestMembers[] = {
    {"Cbtes_Tipos:ElegirConTag", Cbtes_Tipos_ElegirConTag, TagStorage::MemoryText},
    {"Cbtes_Tipos:ElegirConTagFile", Cbtes_Tipos_ElegirConTagFile, TagStorage::FileText},
};

class VoucherTypeTagTest : public VoucherTypeTest {
 protected:
  // The set as the window's thread sees it, in the data library's order.
  Codes marked(const Member& m) {
    // Filled by reference on the host thread, so the return relies on runOnHost having finished.
    // An empty key ends the walk.
    Codes codes;
    user_.runOnHost([&] {
      TagSet set(kVoucherTypeTagTestKind, m.storage);
      for (std::string key = set.first(); !key.empty(); key = set.next()) codes.push_back(key);
    });
    return codes;
  }
  void markOnly(const Member& m, const Codes& codes) {
    user_.runOnHost([&] {
      TagSet set(kVoucherTypeTagTestKind, m.storage);
      // Clearing first makes the result exactly the given codes; an empty list therefore just
      // empties the set.
      set.clearAll();
      for (const std::string& code : codes) set.set(code);
    });
  }
  void open(const Member& m, std::string filter) {
    // The filter is captured by copy because the procedure takes a view and the picker is still
    // running after open returns. The member can be captured by reference, as it lives in a static
    // table.
    callWith(data::SelectRecord, [&m, filter] { m.procedure(filter); });
  }
};

// The opening question, "Marcar &Todos" under the caller's condition,
// "&Continuar" with no mark and with several, "De&smarcar Todos" and a
// cancel that keeps the marks, for both places the marks are kept in.
TEST_F(VoucherTypeTagTest, MarkingAndHandingBackTheTypes) {
  for (const Member& m : kVoucherTypeTagTestMembers) {
    SCOPED_TRACE(m.name);
    for (const char* answer : {"Yes", "No"}) {
      SCOPED_TRACE(answer);
      // FA is not among the rows the 'E' filter lists, so it stands for a mark the user cannot
      // see. Seeding again also drops the marks left by the previous answer's pass.
      markOnly(m, {"FA"});
      // A marker value that shows whether the picker has written its result.
      data::GLO.FILTRO = std::string("antes");
      open(m, "A.Tipo = 'E'");
      runtime::MessageRequest question = user_.message();
      EXPECT_EQ(question.text, "¿Limpiar la selección anterior?");
      EXPECT_EQ(question.title, "");
      EXPECT_EQ(question.icon, runtime::MessageIcon::Question);
      EXPECT_EQ(question.defaultButton, 1);
      user_.answer(answer);
      user_.waitWindow(m.name);
      EXPECT_EQ(user_.current().caption, "Seleccionar los tipos de Comprobantes");
      const bool kept = std::string(answer) == "No";
      EXPECT_EQ(marked(m), kept ? Codes{"FA"} : Codes{});
      // Only "Yes" leaves the set empty, so only then can "&Continuar" be refused. The refusal
      // must leave the window open and the filter unwritten.
      if (!kept) {
        user_.press("&Continuar");
        runtime::MessageRequest refusal = user_.message();
        EXPECT_EQ(refusal.text, "Debe marcar por lo menos un tipo de comprobante !");
        EXPECT_EQ(refusal.title, "Error");
        EXPECT_EQ(refusal.icon, runtime::MessageIcon::Exclamation);
        user_.answer("OK");
        EXPECT_FALSE(user_.returned());
        EXPECT_EQ(data::GLO.FILTRO.get(), "antes");
      }
      EXPECT_EQ(column(3), (Codes{"Egreso de Caja", "Egreso de Caja La Plata", "Egreso Varios"}));
      user_.press("Marcar &Todos");
      EXPECT_EQ(column(1), (Codes{"*", "*", "*"}));
      user_.press("&Continuar");
      EXPECT_EQ(response(), data::RequestCompleted);
      // The list is built from the whole set, not just the visible rows: after "No" the three
      // listed codes join the kept FA, while after "Yes" only EG, EGLP and EGV remain.
      EXPECT_EQ(data::GLO.FILTRO.get(), kept ? "('EG','EGLP','EGV','FA')" : "('EG','EGLP','EGV')");
    }

    // A cancel keeps what was marked and leaves the list as it was; the
    // whole kind is emptied, hidden keys too.
    data::GLO.FILTRO = std::string("antes");
    // Starts from the four marks of the "No" pass above. Unmarking row 1 removes EG, which leaves
    // EGLP, EGV and FA.
    open(m, "A.Tipo = 'E'");
    user_.answer("No");
    user_.waitWindow(m.name);
    user_.row(1);
    user_.press("&Desmarcar");
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(marked(m), (Codes{"EGLP", "EGV", "FA"}));
    EXPECT_EQ(data::GLO.FILTRO.get(), "antes");
    open(m, "A.Tipo = 'E'");
    user_.answer("No");
    user_.waitWindow(m.name);
    user_.press("De&smarcar Todos");
    // Read before the window is cancelled, which shows that unmarking takes effect at once and
    // does not wait for "&Continuar".
    EXPECT_EQ(marked(m), Codes{});
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

// An empty list leaves nothing to mark; the condition is the caller's
// alone, so a marked code holding a quote still makes a list the database
// reads.
TEST_F(VoucherTypeTagTest, EmptyListsAndQuotesInCodes) {
  db::Connection& connection = db::ThreadConnection::get();
  connection.execute(
      "INSERT INTO CBTES_TIPOS (Id_Tipo_Cbte, Descripcion, Tipo, Uso, Activo) "
      "VALUES ('O''K', 'Orden con comilla', '', '', 1)");
  for (const Member& m : kVoucherTypeTagTestMembers) {
    SCOPED_TRACE(m.name);
    // With no marks the opening question is not asked, so the steps below go straight to the
    // window without an answer.
    markOnly(m, {});
    open(m, "1 = 0");
    user_.waitWindow(m.name);
    EXPECT_EQ(user_.rows(), 0);
    for (const char* button : {"?TAGONE", "?UNTAGONE", "?TAGALL", "?UNTAGALL"})
      EXPECT_FALSE(user_.current().find(button)->enabled) << button;
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);

    open(m, "A.Id_Tipo_Cbte IN ('O''K', 'RM')");
    user_.waitWindow(m.name);
    user_.press("Marcar &Todos");
    user_.press("&Continuar");
    EXPECT_EQ(response(), data::RequestCompleted);
    // The stored code O'K has one quote and is doubled in the list. The count of 2 below proves
    // that the database reads both codes back from it.
    EXPECT_EQ(data::GLO.FILTRO.get(), "('O''K','RM')");
    EXPECT_EQ(connection.queryValue("SELECT COUNT(*) FROM CBTES_TIPOS WHERE Id_Tipo_Cbte IN " +
                                    data::GLO.FILTRO.get()),
              std::optional<std::string>("2"));
  }
  // The row and the marks would otherwise outlast this test; both sets still hold O'K and RM here.
  connection.execute("DELETE FROM CBTES_TIPOS WHERE Id_Tipo_Cbte = 'O''K'");
  markOnly(kVoucherTypeTagTestMembers[0], {});
  markOnly(kVoucherTypeTagTestMembers[1], {});
}

// The tag-file member sets the lock timeout before the isolation level, the
// memory one after it.
TEST_F(VoucherTypeTagTest, TheConnectionSettingsOrderAtOpening) {
  const std::string isolation = frame::FrameConnectionSettings::isolationLevelStatement("FIREBIRD");
  const std::string lockTimeout = frame::FrameConnectionSettings::lockTimeoutStatement(
      "FIREBIRD", frame::FrameConnectionSettings::kDefaultLockTimeout);
  for (const Member& m : kVoucherTypeTagTestMembers) {
    SCOPED_TRACE(m.name);
    markOnly(m, {});
    // Cleared after seeding and before opening, so the entries read below come from this opening
    // and not from an earlier one.
    clearLog();
    open(m, "");
    user_.waitWindow(m.name);
    std::vector<std::string> settings;
    // The log belongs to the thread's connection, so it has to be read on the host thread. Other
    // statements are skipped, which leaves the two settings in the order they ran.
    user_.runOnHost([&] {
      for (const db::StatementLogEntry& entry :
           db::ThreadConnection::get().statementLog().entries())
        if (entry.callerSql == isolation || entry.callerSql == lockTimeout)
          settings.push_back(entry.callerSql);
    });
    // Stops the test before the indexing below could run past the end.
    ASSERT_GE(settings.size(), 2u);
    EXPECT_EQ(settings[0], m.storage == TagStorage::FileText ? lockTimeout : isolation);
    EXPECT_EQ(settings[1], m.storage == TagStorage::FileText ? isolation : lockTimeout);
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCancelled);
  }
}

}  // namespace
}  // namespace kantova::pickers::testing
