#include <string>
#include <vector>

#include "accounting/Centro_Costos_Elegir.h"
#include "accounting/Plan_Ctas_Ctas_Cont_Elegir.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"

namespace kantova::pickers::testing {
namespace {

using Rows = std::vector<std::string>;

TEST_F(PickerTest, TheAccountPickerLeavesTheChosenAccountInItsBuffer) {
  callWith(data::SelectRecord, accounting::Plan_Ctas_Ctas_Cont_Elegir);
  user_.waitWindow("Plan de Cuentas");
  user_.tab(2);
  user_.type("?CTACONT:DESCRIPCION:2", "extranjera");
  EXPECT_EQ(column(1), (Rows{"1.1.04.02"}));
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CTACONT:NRO_CTA_CONTABLE"), "1.1.04.02");
  EXPECT_EQ(field("CTACONT:ID_ALIAS"), "1102");
  EXPECT_EQ(field("CTACONT:ID_CTA_CONTABLE"), "13");
}

// The twin fills its own buffer and leaves the first one's row alone, with
// or without the caller's account field; a cancel answers cancelled.
TEST_F(PickerTest, TheSecondAccountPickerKeepsTheFirstBufferAndCancels) {
  callWith(data::SelectRecord, accounting::Plan_Ctas_Ctas_Cont_Elegir);
  user_.waitWindow("Plan de Cuentas");
  user_.tab(3);
  user_.type("?CTACONT:NRO_CTA_CONTABLE", "5.1");
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  ASSERT_EQ(field("CTACONT:ID_CTA_CONTABLE"), "20");

  callWith(data::SelectRecord, [] { accounting::Plan_Ctas_Ctas_Cont2_Elegir(12); });
  user_.waitWindow("Plan de Cuentas");
  user_.tab(3);
  user_.type("?CTACONT2:NRO_CTA_CONTABLE", "1.1.03");
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CTACONT2:ID_CTA_CONTABLE"), "1");
  EXPECT_EQ(field("CTACONT2:ID_ALIAS"), "1101");
  EXPECT_EQ(field("CTACONT:ID_CTA_CONTABLE"), "20");

  callWith(data::SelectRecord, [] { accounting::Plan_Ctas_Ctas_Cont2_Elegir(0); });
  user_.waitWindow("Plan de Cuentas");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

// The twin opens with the caller's account selected; an account of 0 or one
// the chart does not hold leaves it at the first row by description. Two
// accounts share the description "Deudores por Ventas": each opens on its
// own row. Forty more accounts put the last ones pages away from the first.
TEST_F(PickerTest, TheSecondAccountPickerOpensAtTheCallersAccount) {
  db::Connection& connection = db::ThreadConnection::get();
  for (int id = 100; id < 140; ++id)
    connection.execute("INSERT INTO PLAN_CTAS_CUENTAS_CONTABLES (ID_CTA_CONTABLE, ID_PLAN_CTA, ID_ALIAS, "
                       "NRO_CTA_CONTABLE, DESCRIPCION, TIPO, FLAG_CC_REQ) VALUES (?, 2, ?, ?, ?, 'A', 0)",
                       {db::SqlValue::integer(id), db::SqlValue::integer(9000 + id),
                        db::SqlValue::text("9.9." + std::to_string(id)),
                        db::SqlValue::text("Varios " + std::to_string(id))});
  // They go even when a case stops the test, so the other tests see the demo chart.
  struct Removal {
    db::Connection& connection;
    ~Removal() { connection.execute("DELETE FROM PLAN_CTAS_CUENTAS_CONTABLES WHERE ID_CTA_CONTABLE >= 100"); }
  } removal{connection};
  struct Case {
    runtime::Long account;
    const char* chosen;
  };
  const Case cases[] = {{12, "12"},  {11, "11"},  {1, "1"},   {13, "13"}, {139, "139"},
                        {120, "120"}, {0, "20"}, {999, "20"}, {-5, "20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account);
    callWith(data::SelectRecord, [account = c.account] { accounting::Plan_Ctas_Ctas_Cont2_Elegir(account); });
    user_.waitWindow("Plan de Cuentas");
    user_.press("&Elegir");
    ASSERT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(field("CTACONT2:ID_CTA_CONTABLE"), c.chosen);
  }
}

TEST_F(PickerTest, TheCostCentrePickerChoosesAndCancels) {
  callWith(data::SelectRecord, accounting::Centro_Costos_Elegir);
  user_.waitWindow("Centros de Costos");
  user_.tab(3);
  user_.type("?CEN:ID_CENTRO_COSTO", "SUC");
  user_.press("&Elegir");
  ASSERT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(field("CEN:ID_CENTRO_COSTO"), "SUC-NORTE");
  EXPECT_EQ(field("CEN:DESCRIPCION"), "Sucursal Norte");

  callWith(data::SelectRecord, accounting::Centro_Costos_Elegir);
  user_.waitWindow("Centros de Costos");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCancelled);
}

}  // namespace
}  // namespace kantova::pickers::testing
