#include <string>
#include <vector>

#include "frame/services/XParamClass.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Driver.h"
#include "vouchers/pickers/Cbtes3_PorTransporte_ElegirConTag.h"
#include "vouchers/pickers/tests/VoucherTypeFixture.h"

namespace kantova::pickers::testing {
namespace {

using Ids = std::vector<std::string>;
using db::SqlValue;

constexpr runtime::Long kKind = 300;
constexpr int kIdColumn = 10;
constexpr const char* kCaption = "Selección de Comprobantes por Transporte";

class CarrierVouchersTest : public VoucherTypeTest {
 protected:
  void SetUp() override {
    VoucherTypeTest::SetUp();
    data::NEWTAG_PTRM(kKind);
    setDays(0);
    runtime::setFixedClock(runtime::dateFromYmd(2026, 12, 14), runtime::timeFromHms(10, 0));
  }
  void TearDown() override {
    data::NEWTAG_PTRM(kKind);
    data::GLO.Id_Unid_Negocio = std::string();
    setDays(0);
    runtime::clearFixedClock();
    VoucherTypeTest::TearDown();
  }

  void setDays(int days) {
    db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = 'Filtrar_Cbtes_Ant'");
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Insert("Filtrar_Cbtes_Ant", "INTEGER", "prueba", runtime::Value(days)), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }

  /// A voucher of `carrier` under a new transaction id, which it returns.
  runtime::Long addVoucher(runtime::Long carrier, const char* type, const char* date, int state = 1) {
    static runtime::Long next = 7000;
    const runtime::Long id = ++next;
    db::ThreadConnection::get().execute(
        "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Destinatario, Fecha, "
        "Imp_Total, Saldo, Id_Estado_Cbte, Id_Transportista) VALUES (?, 1, ?, ?, 3, 'Gómez, Ricardo', ?, 100, 100, ?, ?)",
        {SqlValue::integer(id), SqlValue::text(type), SqlValue::integer(id), SqlValue::text(date),
         SqlValue::integer(state), SqlValue::integer(carrier)});
    return id;
  }

  void open(runtime::Long carrier) {
    callWith(0, [carrier] { vouchers::Cbtes3_PorTransporte_ElegirConTag(carrier); });
  }
  int selectedRow() { return user_.current().find("?BROWSE:1")->choice; }
  Ids marked(const Ids& ids) {
    Ids out;
    for (const std::string& id : ids)
      if (data::GETTAG_PTRM(kKind, std::stoi(id)))
        out.push_back(id);
    return out;
  }
};

// What the list holds for a carrier, by the days of "Filtrar_Cbtes_Ant" and
// the working unit; the unit and the cut-off reach the database bound.
TEST_F(CarrierVouchersTest, TheListHoldsTheCarriersLiveInvoices) {
  const runtime::Long carrier = 7700;
  const std::string oldOne = std::to_string(addVoucher(carrier, "FA", "2026-11-13 10:00:00"));
  const std::string atCutOff = std::to_string(addVoucher(carrier, "FA", "2026-11-14 00:00:00"));
  const std::string recent = std::to_string(addVoucher(carrier, "FB", "2026-11-15 08:00:00"));
  const std::string ofUnit = std::to_string(addVoucher(carrier, "FS", "2026-12-10 09:00:00"));
  addVoucher(carrier, "FA", "2026-12-10 09:00:00", 3);
  addVoucher(carrier, "RM", "2026-12-10 09:00:00");
  addVoucher(carrier + 1, "FA", "2026-12-10 09:00:00");
  struct Case {
    int days;
    const char* unit;
    Ids ids;
  };
  const Case cases[] = {
      {0, "", {oldOne, atCutOff, recent, ofUnit}},
      {0, "02", {ofUnit}},
      {30, "", {recent, ofUnit}},
      {30, "02", {ofUnit}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.days) + " days, unit '" + c.unit + "'");
    setDays(c.days);
    data::GLO.Id_Unid_Negocio = std::string(c.unit);
    clearLog();
    open(carrier);
    user_.waitWindow(kCaption);
    EXPECT_EQ(column(kIdColumn), c.ids);
    // A carrier that is no client leaves the name blank.
    EXPECT_EQ(user_.value("?CLI2:RAZON_SOCIAL"), "");
    EXPECT_FALSE(logged("'2026"));
    EXPECT_FALSE(logged("'02'"));
    user_.press("&Cancelar");
    EXPECT_EQ(response(), data::RequestCompleted);
  }
}

// The demo carrier 5: marking one voucher keeps the highlight, the items
// follow the highlight, the all-rows buttons touch only the listed
// vouchers, and the marks outlive the window until the opening question
// empties them.
TEST_F(CarrierVouchersTest, MarksStayInTheSetAndOnlyTheListedOnesAreUnmarked) {
  // Invoice 32, carried by client 2, is marked from an earlier run.
  data::SETTAG_PTRM(kKind, 32);
  open(5);
  runtime::MessageRequest question = user_.message();
  EXPECT_EQ(question.text, "Desea borrar los Registros Marcados?");
  EXPECT_EQ(question.title, "");
  EXPECT_EQ(question.icon, runtime::MessageIcon::Question);
  EXPECT_EQ(question.defaultButton, 1);
  user_.answer("No");
  user_.waitWindow(kCaption);
  const std::string name = *db::ThreadConnection::get().queryValue(
      "SELECT Razon_Social FROM CLIENTES WHERE Id_Cliente = 5");
  EXPECT_EQ(user_.value("?CLI2:RAZON_SOCIAL"), name);
  // The voided invoice 30 and the delivery note 12 are not listed.
  EXPECT_EQ(column(kIdColumn), (Ids{"10", "11", "31"}));

  user_.row(3);
  EXPECT_EQ(user_.rows("?LIST"), 2);
  EXPECT_EQ(user_.cell(1, 1, "?LIST"), "GIMNASIO");
  user_.press("&Marcar");
  EXPECT_EQ(selectedRow(), 3);
  EXPECT_EQ(user_.cell(3, 1), "*");
  EXPECT_EQ(marked({"10", "11", "31", "32"}), (Ids{"31", "32"}));

  user_.press("Marcar &Todos");
  EXPECT_EQ(marked({"10", "11", "31", "32"}), (Ids{"10", "11", "31", "32"}));
  user_.press("De&smarcar Todos");
  EXPECT_EQ(marked({"10", "11", "30", "31", "32"}), (Ids{"32"}));
  user_.row(1);
  user_.press("&Marcar");
  user_.press("&Cancelar");
  EXPECT_EQ(response(), data::RequestCompleted);

  // Reopened, the marks show; Yes empties the set.
  open(5);
  user_.message();
  user_.answer("Yes");
  user_.waitWindow(kCaption);
  EXPECT_EQ(data::CNTTAG_PTRM(kKind), 0);
  EXPECT_EQ(user_.cell(1, 1), "");
  user_.press("&Cancelar");
  response();
}

}  // namespace
}  // namespace kantova::pickers::testing
