#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "vouchers/operations/Cbte_CambiarNro.h"
#include "vouchers/operations/tests/VoucherOperationFixture.h"

namespace kantova::vouchers::testing {
namespace {

using db::SqlValue;

constexpr const char* kNumberChangeTestCaption = "Cambiar la Numeración / Fechas de un Comprobante";
constexpr const char* kPeriodsDiffer = "Las fechas de Período de Iva y Contable no coinciden";
constexpr const char* kDueBefore = "La fecha de Vencimiento es anterior a la fecha del Cbte.";
constexpr const char* kSure = "Esta seguro que desea actualizar este comprobante?";
constexpr const char* kOutside = "La nueva fecha del período de iva esta fuera del ejercicio contable original.";

// One question the change asks, by the start of its text, and the answer.
struct Answer {
  const char* question;
  const char* button;
};

class NumberChangeTest : public VoucherOperationTest {
 protected:
  /// A voucher of 2026-11-10 with the given periods and due date, its account
  /// row, an item, a cash movement and one journal line on `account`.
  runtime::Long addDatedVoucher(const char* vatPeriod, const char* period, const char* due, long long account) {
    const runtime::Long id = addVoucher({.vatPeriod = vatPeriod, .period = period});
    addItem(id);
    db::Connection& c = db::ThreadConnection::get();
    const SqlValue trans = SqlValue::integer(id);
    c.execute("UPDATE CBTES SET Fecha_Venc = ? WHERE Id_Trans = ?", {SqlValue::text(due), trans});
    c.execute("INSERT INTO CAJAS_MOV (Id_Trans, Renglon, Id_Periodo_Caja, Fecha, Id_Cond_Pago, Descripcion, Importe, "
              "Id_Estado_Mov_Caja, Id_Usuario) VALUES (?, 1, 1, '2026-11-10 10:00:00', 1, 'Prueba', 100, 1, -1)",
              {trans});
    c.execute("INSERT INTO CBTES_CTAS_CONTABLES (Id_Trans, Item, Id_Cta_Contable, Fecha, Debe, Haber) VALUES (?, 1, "
              "?, '2026-11-01', 100, 0)",
              {trans, SqlValue::integer(account)});
    return id;
  }

  static std::string value(const std::string& sql, runtime::Long id) {
    const db::SqlCell cell = db::ThreadConnection::get().queryValue(sql, {SqlValue::integer(id)});
    return cell ? *cell : std::string();
  }
  static std::string number(runtime::Long id) {
    return value("SELECT Comprobante_Nro FROM CBTES WHERE Id_Trans = ?", id);
  }
  static std::string due(runtime::Long id) {
    return value("SELECT CAST(Fecha_Venc AS DATE) FROM CBTES WHERE Id_Trans = ?", id);
  }

  void open(runtime::Long idTrans = 0, runtime::Byte silent = 0, runtime::Long proposed = 0) {
    callWith(0, [idTrans, silent, proposed] { Cbte_CambiarNro(idTrans, silent, proposed); });
  }
  void close() {
    user_.press("&Salir");
    user_.waitReturn();
  }
  /// Answers each question in turn; the last answer of a change that goes
  /// through is followed by its success message.
  void answer(const std::vector<Answer>& answers) {
    for (const Answer& a : answers) {
      const runtime::MessageRequest shown = user_.message();
      EXPECT_EQ(shown.text.rfind(a.question, 0), 0u) << shown.text;
      user_.answer(a.button);
    }
  }
};

TEST_F(NumberChangeTest, TheWindowShowsItsCalendarHints) {
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.find("?CBT:FECHA_D")->tip, "Fecha del Comprobante - Presione F3 para ver el calendario.");
  EXPECT_EQ(shown.find("?CBT:PERIODO_D")->tip, "Presione F3 para ver el calendario.");
  EXPECT_EQ(shown.find("?Calendar:3")->tip, "Presione F3 para ver el calendario.");
  EXPECT_EQ(shown.find("?Cambiar")->tip, "Presion F10 para cambiar.");
  close();
}

// While a date entry or the calendar button beside it has the focus, the
// status bar carries its hint; another control clears it.
TEST_F(NumberChangeTest, TheStatusBarCarriesTheCalendarHint) {
  const struct {
    const char* entry;
    bool toButton;  ///< The focus then moves on to the entry's calendar button.
    const char* status;
  } cases[] = {
      {"?CBT:FECHA_D", false, "Fecha del Comprobante - Presione F3 para ver el calendario."},
      {"?CBT:FECHA_D", true, "Presione F3 para ver el calendario."},
      {"?CBT:FECHA_VENC_D", false, "Presione F3 para ver el calendario."},
      {"?CBT:PERIODO_IVA_D", true, "Presione F3 para ver el calendario."},
      {"?CBT:PERIODO_D", false, "Presione F3 para ver el calendario."},
      {"?CBT:DESTINATARIO", false, ""},
  };
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  EXPECT_EQ(user_.current().statusZones.size(), 1u);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + (c.toButton ? " then its button" : ""));
    // From a control without a hint, so that each case shows its own.
    user_.caret("?LOC:NRO", 1);
    user_.caret(c.entry, 1);
    if (c.toButton)
      user_.key("Tab");
    const runtime::WindowSnapshot shown = user_.current();
    ASSERT_FALSE(shown.status.empty());
    EXPECT_EQ(shown.status[0], c.status);
  }
  close();
}

// F3 in a date entry opens the calendar of that entry; elsewhere it does
// nothing.
TEST_F(NumberChangeTest, F3InADateEntryOpensItsCalendar) {
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  for (const char* entry : {"?CBT:FECHA_D", "?CBT:FECHA_VENC_D", "?CBT:PERIODO_IVA_D", "?CBT:PERIODO_D"}) {
    SCOPED_TRACE(entry);
    user_.type(entry, user_.value(entry));
    user_.key("F3");
    user_.waitWindow("Calendario");
    user_.press("?Salir");
    user_.waitWindow(kNumberChangeTestCaption);
  }
  user_.type("?LOC:NRO", "12");
  user_.key("F3");
  EXPECT_EQ(user_.current().caption, kNumberChangeTestCaption) << "no calendar outside a date entry";
  close();
}

// Each case types a new number, answers the questions as a person would,
// and checks whether the voucher took the number and which due date it
// kept. The voucher is of 2026-11-10; account 11 belongs to the 2026 chart
// (fiscal year 2026), account 1 to the 2025 one, account 999 to none.
TEST_F(NumberChangeTest, TheQuestionsBeforeAChange) {
  struct Case {
    const char* name;
    const char* vatPeriod;
    const char* period;
    const char* dueDate;
    long long account;
    std::vector<Answer> answers;
    bool written;
    const char* dueAfter;
  } cases[] = {
      {"periods differ, to be corrected", "2026-11-01", "2026-10-01", "2026-12-10", 11,
       {{kPeriodsDiffer, "&Si"}}, false, "2026-12-10"},
      {"periods differ, kept", "2026-11-01", "2026-10-01", "2026-12-10", 11,
       {{kPeriodsDiffer, "&No"}, {kSure, "&Si"}}, true, "2026-12-10"},
      {"due date before, ignored", "2026-11-01", "2026-11-01", "2026-11-01", 11,
       {{kDueBefore, "&Ignorar"}, {kSure, "&Si"}}, true, "2026-11-01"},
      {"due date before, made equal", "2026-11-01", "2026-11-01", "2026-11-01", 11,
       {{kDueBefore, "Igualar &Fechas"}, {kSure, "&Si"}}, true, "2026-11-10"},
      {"due date before, cancelled", "2026-11-01", "2026-11-01", "2026-11-01", 11,
       {{kDueBefore, "&Cancelar"}}, false, "2026-11-01"},
      {"not sure", "2026-11-01", "2026-11-01", "2026-12-10", 11, {{kSure, "&No"}}, false, "2026-12-10"},
      {"periods on the fiscal year's first day", "2026-01-01", "2026-01-01", "2026-12-10", 11,
       {{kSure, "&Si"}}, true, "2026-12-10"},
      {"periods on the fiscal year's last day", "2026-12-31", "2026-12-31", "2026-12-31", 11,
       {{kSure, "&Si"}}, true, "2026-12-31"},
      {"periods outside the fiscal year, given up", "2026-11-01", "2026-11-01", "2026-12-10", 1,
       {{kSure, "&Si"}, {kOutside, "&No"}}, false, "2026-12-10"},
      {"periods outside the fiscal year, accepted twice", "2026-11-01", "2026-11-01", "2026-12-10", 1,
       {{kSure, "&Si"}, {kOutside, "&Si"}, {kOutside, "&Si"}}, true, "2026-12-10"},
      {"a line without its account", "2026-11-01", "2026-11-01", "2026-12-10", 999, {{kSure, "&Si"}}, true,
       "2026-12-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::Long id = addDatedVoucher(c.vatPeriod, c.period, c.dueDate, c.account);
    open();
    user_.waitWindow(kNumberChangeTestCaption);
    user_.type("?LOC:ID_TRANS", std::to_string(id));
    user_.type("?LOC:NRO", "777");
    user_.press("C&ambiar");
    answer(c.answers);
    if (c.written) {
      user_.expectMessage("Modificación Satisfactoria");
      user_.answer("OK");
      EXPECT_EQ(user_.value("?LOC:MSG"), "Transacción " + std::to_string(id) + " modificada satisfactoriamente");
    }
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(number(id), c.written ? "777" : std::to_string(id));
    EXPECT_EQ(due(id), c.dueAfter);
    close();
  }
}

// A change writes the voucher and every mirror together, with the dates and
// the new description bound; the items' period only with the box ticked.
TEST_F(NumberChangeTest, AChangeReachesEveryMirror) {
  const runtime::Long id = addDatedVoucher("2026-11-01", "2026-11-01", "2026-12-10", 11);
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  user_.type("?LOC:ID_TRANS", std::to_string(id));
  user_.type("?LOC:NRO", "4321");
  user_.type("?CBT:PERIODO_IVA_D", "01/12/2026");
  user_.type("?CBT:PERIODO_D", "01/12/2026");
  user_.press("C&ambiar");
  answer({{kSure, "&Si"}});
  user_.answer("OK");
  close();
  const std::string description = value("SELECT TRIM(Descripcion) FROM CLIENTES_CTACTE WHERE Id_Trans = ?", id);
  EXPECT_NE(description.find("4321"), std::string::npos) << description;
  EXPECT_EQ(value("SELECT TRIM(Descripcion) FROM CAJAS_MOV WHERE Id_Trans = ?", id), description);
  EXPECT_EQ(value("SELECT CAST(Fecha_Vence AS DATE) FROM CLIENTES_CTACTE WHERE Id_Trans = ?", id), "2026-12-10");
  EXPECT_EQ(value("SELECT CAST(Fecha AS DATE) FROM CBTES_CTAS_CONTABLES WHERE Id_Trans = ?", id), "2026-12-01");
  EXPECT_EQ(value("SELECT CAST(Fecha AS DATE) FROM CAJAS_MOV WHERE Id_Trans = ?", id), "2026-11-10");
  EXPECT_EQ(value("SELECT CAST(Fecha_QA AS DATE) FROM CBTES_ITEMS WHERE Id_Trans = ?", id), "");

  // Ticked, the items take the voucher's date; the box is found again on
  // this computer, and not on another.
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  user_.check("?LOC:ACTUALIZAR_FECHA_QA", true);
  user_.type("?LOC:ID_TRANS", std::to_string(id));
  user_.press("C&ambiar");
  answer({{kSure, "&Si"}});
  user_.answer("OK");
  close();
  EXPECT_EQ(value("SELECT CAST(Fecha_QA AS DATE) FROM CBTES_ITEMS WHERE Id_Trans = ?", id), "2026-11-10");
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  EXPECT_EQ(user_.value("?LOC:ACTUALIZAR_FECHA_QA"), "1");
  close();
  db::ThreadConnection::get().execute(
      "UPDATE TAB_PC_VAR SET Nombre_PC = 'OTRA-PC' WHERE Clave2 = 'Cbte:CambiarNro'");
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  EXPECT_EQ(user_.value("?LOC:ACTUALIZAR_FECHA_QA"), "0");
  close();
}

// A mirror the database refuses rolls the whole change back, the voucher
// row included, and the reason is shown.
TEST_F(NumberChangeTest, ARefusedMirrorKeepsTheVoucherAsItWas) {
  const runtime::Long id = addDatedVoucher("2026-11-01", "2026-11-01", "2026-12-10", 11);
  failOn("CAJAS_MOV", "UPDATE", id);
  open();
  user_.waitWindow(kNumberChangeTestCaption);
  user_.type("?LOC:ID_TRANS", std::to_string(id));
  user_.type("?LOC:NRO", "888");
  user_.press("C&ambiar");
  answer({{kSure, "&Si"}});
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.title, "Error");
  EXPECT_EQ(shown.text, "Error al cambiar el cbte.|" + kEngineRefused) << "the engine's words go to the trace";
  user_.answer("OK");
  EXPECT_EQ(user_.value("?LOC:MSG"), "No se pudo midifcar la Transacción " + std::to_string(id));
  close();
  EXPECT_EQ(number(id), std::to_string(id));
  EXPECT_EQ(value("SELECT TRIM(Descripcion) FROM CLIENTES_CTACTE WHERE Id_Trans = ?", id), "Prueba");
}

// Silent with an id and a proposed number: renumbered at once, nothing
// asked, and the window closes. Silent after a voucher that cannot be read:
// nothing is written. Silent without an id: the person types it, and no
// question or success message comes.
TEST_F(NumberChangeTest, SilentMode) {
  const runtime::Long id = addDatedVoucher("2026-11-01", "2026-10-01", "2026-11-01", 1);
  open(id, 1, 555);
  user_.waitReturn();
  EXPECT_EQ(number(id), "555");
  EXPECT_EQ(due(id), "2026-11-01");

  const long long vouchers = std::stoll(value("SELECT COUNT(*) FROM CBTES WHERE Id_Trans <> ?", 0));
  open(id + 1000, 1, 556);
  user_.expectMessage("Error al leer el cbte.");
  user_.answer("OK");
  user_.waitWindow(kNumberChangeTestCaption);
  EXPECT_EQ(user_.value("?LOC:MSG"), "No se pudo midifcar la Transacción " + std::to_string(id + 1000));
  close();
  EXPECT_EQ(std::stoll(value("SELECT COUNT(*) FROM CBTES WHERE Id_Trans <> ?", 0)), vouchers);

  open(0, 1, 0);
  user_.waitWindow(kNumberChangeTestCaption);
  user_.type("?LOC:ID_TRANS", std::to_string(id));
  user_.type("?LOC:NRO", "557");
  user_.press("C&ambiar");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(number(id), "557");
  close();
}

}  // namespace
}  // namespace kantova::vouchers::testing
