#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/billing/BillingContext.h"
#include "contracts/billing/BillingSaver.h"
#include "contracts/billing/ContractPriceSplit.h"
#include "contracts/billing/Contrato_Facturar.h"
#include "contracts/client/Contrato_Rpt.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/vouchers/CbtesRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/VoucherCancellation.h"
#include "platform/data/lib/VoucherNumbering.h"
#include "platform/data/lib/XResp.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/StatementLog.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::contracts {
namespace {

using db::SqlValue;

constexpr const char* kCaption = "Facturar Contrato";
constexpr const char* kFailed = "Proceso Finalizado con Errores|";

struct Parameter {
  const char* name;
  const char* type;
  const char* value;
};

// The demo's billing parameters: VAT rates 21, 10.5 and 27, the demo
// chart's VAT and sales aliases, no bonus product, no rounding; but the
// journal debits the client's receivable (the demo debits each product's).
constexpr Parameter kParameters[] = {
    {"Fac_Lote_x_Store", "INTEGER", "0"},  {"Lote_Bonif_Prod", "STRING", ""},
    {"Cont_Prod_Red", "STRING", ""},       {"Lote_Desc_Redon", "INTEGER", "0"},
    {"Moneda_Nacional", "STRING", "PES"},  {"Tasa_Iva_1", "DECIMAL", "21"},
    {"Tasa_Iva_2", "DECIMAL", "10.5"},     {"Tasa_Iva_3", "DECIMAL", "27"},
    {"Lote_COND_PAGO", "INTEGER", "0"},    {"Cond_Pago_Lotes_Cont", "INTEGER", "0"},
    {"ASIENTO_VTAS_PTOS", "INTEGER", "0"}, {"Desg_Iva_Deb_Fiscal", "INTEGER", "0"},
    {"Asi_CC_Req_Resul", "INTEGER", "0"},  {"Fac_Acum_Deuda", "INTEGER", "0"},
    {"Iva_Debito_Fiscal", "INTEGER", "2101"}, {"Iva_Deb_Fiscal_T1", "INTEGER", "2102"},
    {"Iva_Deb_Fiscal_T2", "INTEGER", "2103"}, {"Iva_Deb_Fiscal_T3", "INTEGER", "2104"},
    {"Cta_Cont_Ventas", "INTEGER", "4101"},  {"Cont_Prod_Rec", "STRING", ""},
    {"Text_Deb_Auto", "STRING", "Débito automático mensual"}, {"Asig_Vend_Usuario", "INTEGER", "0"},
    {"Cant_Per_Imp_Tar", "INTEGER", "0"},  {"Cod_Baja_Auto", "INTEGER", "3"},
};

class ContractBillingTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    table_ = runtime::ExportTable();
    pickers::testing::registerTestedExports(table_);
    runtime::DynamicCall::setOwnTable(&table_);
    runtime::setFixedClock(runtime::dateFromYmd(2026, 3, 10), runtime::timeFromHms(9, 0));
    db::Connection& c = db::ThreadConnection::get();
    c.execute("DELETE FROM SEG_USUARIOS_VAR");
    frame::XPARAM.clear();
    for (const Parameter& p : kParameters) {
      c.execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text(p.name)});
      const runtime::Value value = std::string(p.type) == "STRING" ? runtime::Value(p.value)
                                                                  : runtime::Value(runtime::Decimal::fromText(p.value));
      ASSERT_EQ(frame::XPARAM.Insert(p.name, p.type, "prueba", value), 0) << p.name;
    }
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    vouchersBefore_ = count("SELECT COUNT(*) FROM CBTES");
    lastTrans_ = count("SELECT MAX(Id_Trans) FROM TRANSACCIONES");
  }
  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    runtime::clearFixedClock();
    cleanUp();
  }

  // What a run wrote goes, and the contracts' record of it.
  void cleanUp() {
    db::Connection& c = db::ThreadConnection::get();
    for (const char* table : {"CBTES_CTAS_CONTABLES", "CLIENTES_CTACTE", "CBTES_ITEMS", "CBTES", "TRANSACCIONES"})
      c.execute(std::string("DELETE FROM ") + table + " WHERE Id_Trans > ?", {SqlValue::integer(lastTrans_)});
    c.execute("UPDATE CONTRATOS SET Ult_Imp_Final = 0, Ult_Fecha_IF = NULL WHERE Id_Contrato IN (9, 10)");
    c.execute("DELETE FROM SEG_USUARIOS_VAR");
  }

  static long long count(const std::string& sql, const db::SqlParams& params = {}) {
    return runtime::Value(db::ThreadConnection::get().queryValue(sql, params).value_or("0")).toInt64();
  }
  static std::string value(const std::string& sql, const db::SqlParams& params = {}) {
    return std::string(runtime::trim(db::ThreadConnection::get().queryValue(sql, params).value_or("")));
  }
  void setParameter(const char* name, const char* type, const runtime::Value& v) {
    db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text(name)});
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Insert(name, type, "prueba", v), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }

  void open(runtime::Long contract, std::string batch = "") {
    callWith(0, [contract, batch] { Contrato_Facturar(contract, 0, 0, batch); });
    user_.waitWindow(kCaption);
  }

  // Presses "Procesar" and answers what the run shows; the run's failure
  // message, or empty when it showed none.
  std::string process() {
    const std::size_t before = user_.messages().size();
    user_.press("Procesar");
    user_.current();
    const std::vector<runtime::MessageRequest> shown = user_.messages();
    if (user_.messageShowing()) {
      const runtime::MessageRequest request = user_.message();
      user_.answer("OK");
      return request.text;
    }
    return shown.size() > before ? shown.back().text : std::string();
  }

  // A bonus product and a rounding product, both exempt, and a surcharge
  // taxed at 21 %.
  static void insertProducts(db::Connection& c) {
    for (const char* row : {"('CLUB-BONIF', 'Bonificación', 'Bonificación', '3', 0)",
                            "('CLUB-REDON', 'Redondeo', 'Redondeo', '3', 0)",
                            "('CLUB-RECAR', 'Recargo', 'Recargo', '5', 500)"})
      c.execute(std::string("INSERT INTO PRODUCTOS (Id_Producto, Descripcion_Detallada, Descripcion_Resumida, Id_Iva, "
                            "Precio_Gravado, Maneja_Stock, Vendible, Activo, Id_Unidad_Medida, Precio_Exento, "
                            "Precio_Final, Id_Alias_Cta_Cont, Id_Centro_Costo, Flag_Mes, Flag_Periodo, "
                            "Flag_Precio_For) SELECT ") +
                std::string(row).substr(1, std::string(row).size() - 2) +
                ", 0, 1, 1, 'UN', 0, 0, 4101, 'COM', 0, 0, 0 FROM RDB$DATABASE");
  }

  runtime::ExportTable table_;
  long long vouchersBefore_ = 0;
  long long lastTrans_ = 0;
};

TEST_F(ContractBillingTest, AnInactiveContractIsRefused) {
  callWith(0, [] { Contrato_Facturar(7, 0, 0, ""); });
  const runtime::MessageRequest shown = user_.message();
  EXPECT_EQ(shown.text, "El contrato seleccionado no se encuentra activo.|No se pueder porcesar su solicitud.");
  EXPECT_EQ(shown.title, "Contrato No Activo");
  user_.answer("OK");
  response();
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
}

TEST_F(ContractBillingTest, ARunWritesOneTransactionWithItsVoucherItemsAccountAndJournal) {
  open(9);
  EXPECT_EQ(user_.value("?Loc:Id_Tipo_Cbte2"), "FA");
  const std::string failure = process();
  ASSERT_EQ(failure, "");
  // The result tab lists the voucher written, "Procesar" goes and the close
  // button becomes "&Salir".
  ASSERT_EQ(user_.rows("?List:Resultado"), 1);
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.find("?Cancelar")->text, "Salir");
  EXPECT_FALSE(shown.find("?Procesar")->visible);
  EXPECT_TRUE(shown.find("?TabResultado")->visible);
  const std::string id = value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9");
  const db::SqlParams trans{SqlValue::integer(std::stoll(id))};
  EXPECT_EQ(count("SELECT COUNT(*) FROM TRANSACCIONES WHERE Id_Trans = ?", trans), 1);
  EXPECT_EQ(value("SELECT Imp_Total FROM CBTES WHERE Id_Trans = ?", trans), "14310.00");
  EXPECT_EQ(value("SELECT Imp_Gravado FROM CBTES WHERE Id_Trans = ?", trans), "10000.00");
  EXPECT_EQ(value("SELECT Imp_Gravado2 FROM CBTES WHERE Id_Trans = ?", trans), "2000.00");
  const std::string numbered = value("SELECT Comprobante_Nro FROM CBTES WHERE Id_Trans = ?", trans);
  EXPECT_NE(numbered, "0");
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_ITEMS WHERE Id_Trans = ?", trans), 2);
  EXPECT_EQ(value("SELECT Importe FROM CLIENTES_CTACTE WHERE Id_Trans = ?", trans), "14310.00");
  // The account and the transaction name the voucher by the number the
  // save gave it.
  const std::string described =
      "FA A " +
      value(
          "SELECT LPAD(Sucursal_Nro, 4, '0') FROM EMPRESAS_SUC S JOIN CBTES C ON C.Id_Sucursal = "
          "S.Id_Sucursal WHERE C.Id_Trans = ?",
          trans) +
      "-" + std::string(8 - numbered.size(), '0') + numbered;
  EXPECT_EQ(value("SELECT Descripcion FROM CLIENTES_CTACTE WHERE Id_Trans = ?", trans), described);
  EXPECT_EQ(value("SELECT Descripcion FROM TRANSACCIONES WHERE Id_Trans = ?", trans), described);
  EXPECT_EQ(value("SELECT SUM(Debe) FROM CBTES_CTAS_CONTABLES WHERE Id_Trans = ?", trans), "14310.00");
  EXPECT_EQ(value("SELECT SUM(Haber) FROM CBTES_CTAS_CONTABLES WHERE Id_Trans = ?", trans), "14310.00");
  EXPECT_EQ(value("SELECT Ult_Imp_Final FROM CONTRATOS WHERE Id_Contrato = 9"), "14310.00");
  user_.press("?Cancelar");
  response();
}

// A voucher type typed in another case is the table's type: the entry takes
// its spelling, and the vouchers are stored with it and numbered after the
// type's last one, run after run (contract 10 makes two vouchers).
TEST_F(ContractBillingTest, ATypeTypedInAnotherCaseIsStoredAndNumberedAsTheTablesType) {
  const std::string highest =
      "SELECT COALESCE(MAX(Comprobante_Nro), 0) FROM CBTES WHERE UPPER(Id_Tipo_Cbte) = 'FA'";
  for (const runtime::Long contract : {9, 10}) {
    SCOPED_TRACE(contract);
    const long long before = count(highest);
    const db::SqlParams since{
        SqlValue::integer(count("SELECT COALESCE(MAX(Id_Trans), 0) FROM CBTES"))};
    open(contract);
    user_.type("?Loc:Id_Tipo_Cbte2", "fa");
    EXPECT_EQ(user_.value("?Loc:Id_Tipo_Cbte2"), "FA");
    EXPECT_NE(user_.value("?CBTT:Descripcion"), "");
    ASSERT_EQ(process(), "");
    const long long made = count("SELECT COUNT(*) FROM CBTES WHERE Id_Trans > ?", since);
    ASSERT_GE(made, 1);
    for (const db::SqlRow& row :
         db::ThreadConnection::get()
             .query("SELECT Id_Tipo_Cbte FROM CBTES WHERE Id_Trans > ?", since)
             .rows)
      EXPECT_EQ(runtime::trim(row.front().value_or("")), "FA");
    EXPECT_EQ(count("SELECT MIN(Comprobante_Nro) FROM CBTES WHERE Id_Trans > ?", since),
              before + 1);
    EXPECT_EQ(count("SELECT MAX(Comprobante_Nro) FROM CBTES WHERE Id_Trans > ?", since),
              before + made);
    user_.press("?Cancelar");
    response();
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT Comprobante_Nro FROM CBTES WHERE "
                  "UPPER(Id_Tipo_Cbte) = 'FA' "
                  "GROUP BY Id_Sucursal, Comprobante_Nro HAVING COUNT(*) > 1) D"),
            0);
}

// The data library's numbering, given the type in any case: the voucher
// takes the type's own spelling and the number after the highest of that
// type and branch, whatever spelling the earlier ones were given.
// A typed voucher type is taken only when the type picker would offer it
// (active, and an invoice or a delivery note); otherwise the person is told
// and the type shown before stays, and is the one billed.
TEST_F(ContractBillingTest, AVoucherTypeIsTakenOnlyAsThePickerOffersIt) {
  const std::string refused = "no factura contratos.|Elija uno de los tipos que ofrece la lista de tipos de comprobante.";
  const struct {
    const char* typed;
    const char* kept;
    bool told;
  } cases[] = {{"rc", "FA", true}, {"FE", "FA", true}, {"FCAP", "FA", true}, {"fb", "FB", false}, {"RM", "RM", false}};
  // At the head office's unit the picker leaves out another unit's types
  // (FCAP is of unit 03).
  data::GLO.Id_Unid_Negocio = "01";
  open(9);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    user_.type("?Loc:Id_Tipo_Cbte2", "FA");
    user_.type("?Loc:Id_Tipo_Cbte2", c.typed);
    if (c.told) {
      const runtime::MessageRequest told = user_.message();
      EXPECT_NE(told.text.find(refused), std::string::npos) << told.text;
      user_.answer("OK");
    }
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(user_.value("?Loc:Id_Tipo_Cbte2"), c.kept);
  }
  // A refused type bills nothing as it: the run bills with the type kept.
  user_.type("?Loc:Id_Tipo_Cbte2", "RC");
  user_.answer("OK");
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  EXPECT_EQ(value("SELECT MAX(Id_Tipo_Cbte) FROM CBTES WHERE Id_Trans > ?", {SqlValue::integer(lastTrans_)}), "RM");
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Tipo_Cbte = 'RC' AND Id_Trans > ?",
                  {SqlValue::integer(lastTrans_)}),
            0);
  data::GLO.Id_Unid_Negocio = "";
}

TEST_F(ContractBillingTest, VoucherNumberingTakesTheTypeWhateverItsCase) {
  db::Connection& c = db::ThreadConnection::get();
  const std::string highest =
      "SELECT COALESCE(MAX(Comprobante_Nro), 0) FROM CBTES WHERE UPPER(Id_Tipo_Cbte) = 'FA' AND "
      "Id_Sucursal = 1";
  const long long first = count("SELECT COALESCE(MAX(Id_Trans), 0) FROM CBTES") + 1000;
  long long trans = first;
  for (const char* typed : {"FA", "fa", "Fa ", "fA"}) {
    SCOPED_TRACE(typed);
    const long long before = count(highest);
    ++trans;
    c.execute(
        "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, "
        "Id_Cliente, "
        "Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Contrato) VALUES "
        "(?, 1, ?, 0, 0, "
        "40, 'Club', '2026-02-10 00:00:00', 0, 0, 1, 0, 9)",
        {SqlValue::integer(trans), SqlValue::text(typed)});
    dictionary::CBT.Id_Trans = static_cast<runtime::Long>(trans);
    dictionary::CBT.Id_Sucursal = 1;
    ASSERT_EQ(data::CBTE_GRABARNUMERO(typed), 0);
    EXPECT_EQ(dictionary::CBT.Comprobante_Nro.get(), before + 1);
    EXPECT_EQ(dictionary::CBT.Id_Tipo_Cbte.clipped(), "FA");
    const db::SqlParams row{SqlValue::integer(trans)};
    EXPECT_EQ(count("SELECT Comprobante_Nro FROM CBTES WHERE Id_Trans = ?", row), before + 1);
    EXPECT_EQ(value("SELECT Id_Tipo_Cbte FROM CBTES WHERE Id_Trans = ?", row), "FA");
  }
  c.execute("DELETE FROM CBTES WHERE Id_Trans > ?", {SqlValue::integer(first)});
}

TEST_F(ContractBillingTest, OneVoucherPerProduct) {
  open(10);
  ASSERT_EQ(process(), "");
  EXPECT_EQ(user_.rows("?List:Resultado"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 10"), 2);
  EXPECT_EQ(value("SELECT SUM(Imp_Total) FROM CBTES WHERE Id_Contrato = 10"), "14310.00");
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_ITEMS I JOIN CBTES C ON C.Id_Trans = I.Id_Trans WHERE C.Id_Contrato = 10"),
            2);
  user_.press("?Cancelar");
  response();
}

// Each fault is set up, the run fails with its text, and nothing at all is
// written: no transaction, voucher, item, account row or contract change.
TEST_F(ContractBillingTest, AFailedRunWritesNothing) {
  struct Case {
    const char* name;
    const char* setUp;
    const char* undo;
    const char* expected;
  } cases[] = {
      {"missing product", "UPDATE CONTRATOS_PROD SET Id_Producto = 'NO-EXISTE' WHERE Id_Contrato = 9 AND Item = 2",
       "UPDATE CONTRATOS_PROD SET Id_Producto = 'CLUB-MATRIC' WHERE Id_Contrato = 9 AND Item = 2",
       "Error al leer el productoNO-EXISTE"},
      {"sales account 0", nullptr, nullptr,
       "Error al agregar en la cola asientos. Debe configurar el parametro, codigo: Cta_Cont_Ventas.: 0"},
      {"missing cost centre", "UPDATE PRODUCTOS SET Id_Centro_Costo = '' WHERE Id_Producto = 'CLUB-MATRIC'",
       "UPDATE PRODUCTOS SET Id_Centro_Costo = 'COM' WHERE Id_Producto = 'CLUB-MATRIC'",
       "ERROR: El Producto código: CLUB-MATRIC no tiene centro de costo cargado"},
      {"rate of no column", "UPDATE PRODUCTOS SET Id_Iva = '8' WHERE Id_Producto = 'CLUB-MATRIC'",
       "UPDATE PRODUCTOS SET Id_Iva = '4' WHERE Id_Producto = 'CLUB-MATRIC'",
       "El producto CLUB-MATRIC tiene la tasa de IVA 5 %"},
      {"alias without account", "UPDATE CLIENTES SET Id_Alias_Cta_Cont_Venta = 1999 WHERE Id_Cliente = 40",
       "UPDATE CLIENTES SET Id_Alias_Cta_Cont_Venta = 1101 WHERE Id_Cliente = 40", "El alias 1999 no tiene cuenta"},
      {"type's save procedure missing", "UPDATE CBTES_TIPOS SET Proc_Grabar = 'QP_NO_EXISTE' WHERE Id_Tipo_Cbte = 'FA'",
       "UPDATE CBTES_TIPOS SET Proc_Grabar = '' WHERE Id_Tipo_Cbte = 'FA'",
       "Error al ejecutar el procedimiento QP_NO_EXISTE del cbte."},
      {"type's save procedure not a name",
       "UPDATE CBTES_TIPOS SET Proc_Grabar = 'QP; DELETE FROM CBTES' WHERE Id_Tipo_Cbte = 'FA'",
       "UPDATE CBTES_TIPOS SET Proc_Grabar = '' WHERE Id_Tipo_Cbte = 'FA'",
       "no es un nombre válido: QP; DELETE FROM CBTES"},
  };
  db::Connection& c = db::ThreadConnection::get();
  const long long transactions = count("SELECT COUNT(*) FROM TRANSACCIONES");
  const long long items = count("SELECT COUNT(*) FROM CBTES_ITEMS");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.setUp != nullptr)
      c.execute(each.setUp);
    else
      setParameter("Cta_Cont_Ventas", "INTEGER", runtime::Value(0));
    open(9);
    const std::string failure = process();
    EXPECT_EQ(failure.rfind(kFailed, 0), 0u) << failure;
    EXPECT_NE(failure.find(each.expected), std::string::npos) << failure;
    user_.press("?Cancelar");
    response();
    if (each.undo != nullptr)
      c.execute(each.undo);
    else
      setParameter("Cta_Cont_Ventas", "INTEGER", runtime::Value(4101));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRANSACCIONES"), transactions);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_ITEMS"), items);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = 9 AND COALESCE(Ult_Imp_Final, 0) = 0"), 1);
  }
}

// A row the run reads and does not find is told as the read, the number it
// looked for, the file manager's message and the error text, all in the
// system's words.
TEST_F(ContractBillingTest, AFailedReadTellsWhatWhichAndWhy) {
  db::Connection& c = db::ThreadConnection::get();
  const std::string vat = value("SELECT Id_Iva FROM CLIENTES WHERE Id_Cliente = 40");
  const std::string condition = value("SELECT Id_Cond_Pago FROM CLIENTES WHERE Id_Cliente = 40");
  struct Case {
    const char* name;
    std::string setUp;
    std::string undo;
    const char* expected;
  } cases[] = {
      {"the client's VAT category", "UPDATE CLIENTES SET Id_Iva = 'ZZ' WHERE Id_Cliente = 40",
       "UPDATE CLIENTES SET Id_Iva = '" + vat + "' WHERE Id_Cliente = 40",
       "Error al leer el iva del cliente: 40 - Registro no encontrado - Error 35 al leer el archivo IVA"},
      {"the payment condition", "UPDATE CLIENTES SET Id_Cond_Pago = 999 WHERE Id_Cliente = 40",
       "UPDATE CLIENTES SET Id_Cond_Pago = " + condition + " WHERE Id_Cliente = 40",
       "Error al leer la condicion de pago del contrato: 9 - Registro no encontrado - Error 35 al leer el archivo "
       "CBTES_COND_PAGO"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    c.execute(each.setUp);
    open(9);
    const std::string failure = process();
    user_.press("?Cancelar");
    response();
    c.execute(each.undo);
    EXPECT_EQ(failure, std::string(kFailed) + each.expected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
  }
}

// A client made without the data billing reads (as a new client is) is told
// every missing one in one message, before anything is opened; the cost
// centre is named when the journal's client lines ask for one (the
// balancing sales account does here).
TEST_F(ContractBillingTest, AClientLackingSeveralDataIsToldThemAllAtOnce) {
  db::Connection& c = db::ThreadConnection::get();
  const std::string vat = value("SELECT Id_Iva FROM CLIENTES WHERE Id_Cliente = 40");
  const std::string condition = value("SELECT Id_Cond_Pago FROM CLIENTES WHERE Id_Cliente = 40");
  const std::string centre = value("SELECT Id_Centro_Costo FROM CLIENTES WHERE Id_Cliente = 40");
  const std::string askingCentre =
      value("SELECT LIST(ID_CTA_CONTABLE) FROM PLAN_CTAS_CUENTAS_CONTABLES WHERE FLAG_CC_REQ <> 0");
  ASSERT_FALSE(askingCentre.empty());
  const std::string advice = " para facturar.|Complete la ficha del cliente y vuelva a procesar.";
  const struct {
    const char* name;
    const char* setUp;
    std::string expected;
  } cases[] = {
      {"none of the three", "UPDATE CLIENTES SET Id_Iva = NULL, Id_Cond_Pago = NULL, Id_Centro_Costo = '' WHERE "
                            "Id_Cliente = 40",
       "Al cliente 40 le falta la categoría de IVA, la condición de pago y el centro de costo" + advice},
      {"with its cost centre", "UPDATE CLIENTES SET Id_Iva = '', Id_Cond_Pago = 0 WHERE Id_Cliente = 40",
       "Al cliente 40 le falta la categoría de IVA y la condición de pago" + advice},
      {"a centre no account asks for",
       "UPDATE CLIENTES SET Id_Iva = NULL, Id_Cond_Pago = NULL, Id_Centro_Costo = NULL WHERE Id_Cliente = 40; "
       "UPDATE PLAN_CTAS_CUENTAS_CONTABLES SET FLAG_CC_REQ = 0",
       "Al cliente 40 le falta la categoría de IVA y la condición de pago" + advice},
      // A contract bonified in full is told so first, whatever its client lacks.
      {"a contract bonified in full",
       "UPDATE CLIENTES SET Id_Iva = NULL, Id_Cond_Pago = NULL WHERE Id_Cliente = 40; "
       "UPDATE CONTRATOS SET Porc_Bonif = 100 WHERE Id_Contrato = 9",
       "Contrato Bonificado en un 100 % - No se Factura."},
  };
  const std::string bonus = value("SELECT Porc_Bonif FROM CONTRATOS WHERE Id_Contrato = 9");
  const long long transactions = count("SELECT COUNT(*) FROM TRANSACCIONES");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    c.begin();
    const std::string statements(each.setUp);
    for (std::size_t from = 0; from < statements.size();) {
      const std::size_t end = std::min(statements.find("; ", from), statements.size());
      c.execute(statements.substr(from, end - from));
      from = end + 2;
    }
    c.commit();
    open(9);
    const std::string failure = process();
    user_.press("?Cancelar");
    response();
    c.execute("UPDATE CLIENTES SET Id_Iva = ?, Id_Cond_Pago = ?, Id_Centro_Costo = ? WHERE Id_Cliente = 40",
              {SqlValue::text(vat), SqlValue::integer(std::stoll(condition)), SqlValue::text(centre)});
    c.execute("UPDATE PLAN_CTAS_CUENTAS_CONTABLES SET FLAG_CC_REQ = 1 WHERE ID_CTA_CONTABLE IN (" + askingCentre + ")");
    c.execute("UPDATE CONTRATOS SET Porc_Bonif = ? WHERE Id_Contrato = 9", {SqlValue::text(bonus)});
    EXPECT_EQ(failure, std::string(kFailed) + each.expected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRANSACCIONES"), transactions);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
  }
}

// An item step that fails before any amount is added still tells that the
// contract had nothing to bill, and then why the run failed.
TEST_F(ContractBillingTest, AFailedFirstItemTellsThereIsNothingToBill) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS_PROD SET Flag_Facturable = 0 WHERE Id_Contrato = 9 AND Item = 2");
  c.execute("UPDATE CONTRATOS_PROD SET Id_Producto = 'NO-EXISTE' WHERE Id_Contrato = 9 AND Item = 1");
  open(9);
  user_.press("Procesar");
  user_.expectMessage("No hay items para facturar del  contrato: 9");
  user_.answer("OK");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.text.rfind(std::string(kFailed) + "Error al leer el productoNO-EXISTE", 0), 0u) << failure.text;
  user_.answer("OK");
  c.execute("UPDATE CONTRATOS_PROD SET Id_Producto = 'CLUB-ABONO' WHERE Id_Contrato = 9 AND Item = 1");
  c.execute("UPDATE CONTRATOS_PROD SET Flag_Facturable = 1 WHERE Id_Contrato = 9 AND Item = 2");
  user_.press("?Cancelar");
  response();
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
}

// A product of the contract's type already billed for the month stops the
// contract: the run tells it and writes no second voucher for the month. It
// tells it once its transaction has ended: while the person reads, another
// desk takes the contract and its client (40) at once.
TEST_F(ContractBillingTest, ATypeProductAlreadyBilledStopsTheContract) {
  db::Connection& c = db::ThreadConnection::get();
  open(9);
  ASSERT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  const std::string first = value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9");
  c.execute("UPDATE PRODUCTOS SET Flag_Mes = 1 WHERE Id_Producto = 'CLUB-ABONO'");
  c.execute("INSERT INTO CONTRATOS_TIPOS_PROD (Id_Tipo_Con, Id_Producto, Cantidad) VALUES (8, 'CLUB-ABONO', 1)");
  open(9);
  user_.press("Procesar");
  user_.expectMessage("Producto ya facturado: CLUB-ABONO  Transacción:" + first);
  const db::TransactionOptions options = c.transactionOptions();
  c.setTransactionOptions({.lockTimeoutSeconds = 1});
  c.begin();
  for (const char* row : {"SELECT Id_Contrato FROM CONTRATOS WHERE Id_Contrato = 9 WITH LOCK",
                          "SELECT Id_Cliente FROM CLIENTES WHERE Id_Cliente = 40 WITH LOCK"})
    EXPECT_NO_THROW(c.execute(row, {}, {.native = true})) << row;
  c.rollback();
  c.setTransactionOptions(options);
  user_.answer("OK");
  response();
  c.execute("DELETE FROM CONTRATOS_TIPOS_PROD WHERE Id_Tipo_Con = 8");
  c.execute("DELETE FROM PROD_LISTAS_PRECIOS_ITEMS WHERE Id_Lista_Precio = 1 AND Id_Producto IN ('CLUB-RECAR', "
            "'CLUB-ABONO', 'CLUB-MATRIC', 'CLUB-BONIF')");
  c.execute("UPDATE PRODUCTOS SET Flag_Mes = 0 WHERE Id_Producto = 'CLUB-ABONO'");
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 9"), 1);
}

// With a bonus product the run takes the bonus off its working copy of the
// contract; the "Contrato" tab keeps showing the bonus as stored.
TEST_F(ContractBillingTest, TheContractTabKeepsTheStoredBonusAfterARun) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS SET Porc_Bonif = 10, Imp_Bonif = 5 WHERE Id_Contrato = 9");
  setParameter("Lote_Bonif_Prod", "STRING", runtime::Value("CLUB-ABONO"));
  open(9);
  const std::string percentage = user_.value("?CONT:Porc_Bonif");
  const std::string amount = user_.value("?CONT:Imp_Bonif");
  EXPECT_EQ(runtime::Value(percentage).toInt64(), 10) << percentage;
  EXPECT_EQ(runtime::Value(amount).toInt64(), 5) << amount;
  process();
  if (user_.messageShowing())
    user_.answer("OK");
  EXPECT_EQ(user_.value("?CONT:Porc_Bonif"), percentage);
  EXPECT_EQ(user_.value("?CONT:Imp_Bonif"), amount);
  user_.press("?Cancelar");
  response();
  setParameter("Lote_Bonif_Prod", "STRING", runtime::Value(""));
  c.execute("UPDATE CONTRATOS SET Porc_Bonif = 0, Imp_Bonif = 0 WHERE Id_Contrato = 9");
}

// The contract's tab shows the contract as stored: its checks take no
// click. The date entries and their calendar buttons tell of F3.
TEST_F(ContractBillingTest, TheContractTabIsShownAndTheDatesTellOfTheCalendarKey) {
  open(9);
  const runtime::WindowSnapshot shown = user_.current();
  for (const char* use : {"?CONT:Activo", "?CONT:Flag_Sistema"}) {
    SCOPED_TRACE(use);
    const runtime::ControlSnapshot* check = shown.find(std::string_view(use));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->readOnly);
    const std::string before = check->contents;
    EXPECT_THROW(user_.check(use, before == "0"), runtime::ScriptError);
    EXPECT_EQ(user_.current().find(std::string_view(use))->contents, before);
  }
  for (const char* use : {"?Loc:FechaCbte", "?Calendar", "?Loc:FechaItems", "?Calendar:2"}) {
    SCOPED_TRACE(use);
    const runtime::ControlSnapshot* control = shown.find(std::string_view(use));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->tip, "Presione F3 para ver el calendario.");
  }
  user_.press("?Cancelar");
  response();
  EXPECT_EQ(count("SELECT Activo FROM CONTRATOS WHERE Id_Contrato = 9"), 1);
}

// A transaction of the work set without its voucher fails the saving with
// the runtime's not-found text and the client, as every saving text does.
TEST_F(ContractBillingTest, ARowMissingFromTheWorkSetIsNamedWithItsClient) {
  std::string error;
  user_.runOnHost([&error] {
    BillingInputs inputs;
    BillingWorkSet set;
    runtime::Long local = 7;
    BillingContext context(inputs, set, local, {});
    context.voucher.Id_Cliente = 40;
    std::vector<runtime::Long> written;
    BillingSaver(context).save(BillingTransaction{.Id_Trans = 7}, written);
    error = context.error;
  });
  EXPECT_EQ(error, "No se encontro el comprobante de la trans.: 7  - Error: Record Not Found Cliente: 40");
}

// A rolled-back run's numbers never reach the result list: after a failed
// run and a successful one, only the voucher the second wrote is listed.
TEST_F(ContractBillingTest, ResultsListOnlyCommittedNumbers) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE PRODUCTOS SET Id_Centro_Costo = '' WHERE Id_Producto = 'CLUB-MATRIC'");
  open(9);
  EXPECT_NE(process(), "");
  c.execute("UPDATE PRODUCTOS SET Id_Centro_Costo = 'COM' WHERE Id_Producto = 'CLUB-MATRIC'");
  ASSERT_EQ(process(), "");
  ASSERT_EQ(user_.rows("?List:Resultado"), 1);
  EXPECT_EQ(user_.cell(1, 1, "?List:Resultado"), value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9"));
  user_.press("?Cancelar");
  response();
}

TEST_F(ContractBillingTest, ABatchRunClosesTheWindowOnSuccess) {
  open(9, "LOTE-1");
  user_.press("Procesar");
  response();
  EXPECT_EQ(value("SELECT Lote FROM CBTES WHERE Id_Contrato = 9"), "LOTE-1");
}

// A batch bills contract after contract, each in a window of its own: a
// contract that fails in the middle leaves none of its rows, while those
// billed before and after it stay written, each once.
TEST_F(ContractBillingTest, AFailingContractInTheMiddleOfABatchLeavesOnlyItsNeighbours) {
  db::Connection& c = db::ThreadConnection::get();
  const long long transactions = count("SELECT COUNT(*) FROM TRANSACCIONES");
  // A billed contract's window closes by itself, answering completed.
  const auto bill = [this](runtime::Long contract) {
    open(contract, "LOTE-2");
    user_.press("Procesar");
    EXPECT_EQ(response(), data::RequestCompleted) << contract;
  };
  bill(9);
  c.execute("UPDATE CONTRATOS_PROD SET Id_Producto = 'NO-EXISTE' WHERE Id_Contrato = 10 AND Item = 2");
  open(10, "LOTE-2");
  const std::string failure = process();
  EXPECT_EQ(failure.rfind(kFailed, 0), 0u) << failure;
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE CONTRATOS_PROD SET Id_Producto = 'CLUB-MATRIC' WHERE Id_Contrato = 10 AND Item = 2");
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 10"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = 10 AND COALESCE(Ult_Imp_Final, 0) = 0"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM TRANSACCIONES"), transactions + 1);
  bill(10);
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 9 AND Lote = 'LOTE-2'"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 10 AND Lote = 'LOTE-2'"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM TRANSACCIONES"), transactions + 3);
  // Every voucher written is whole: its items, its account row and a
  // balanced journal.
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES C WHERE C.Lote = 'LOTE-2' AND (NOT EXISTS (SELECT 1 FROM CBTES_ITEMS I "
                  "WHERE I.Id_Trans = C.Id_Trans) OR NOT EXISTS (SELECT 1 FROM CLIENTES_CTACTE K WHERE K.Id_Trans = "
                  "C.Id_Trans) OR C.Imp_Total <> (SELECT SUM(A.Debe) FROM CBTES_CTAS_CONTABLES A WHERE A.Id_Trans = "
                  "C.Id_Trans))"),
            0);
}

// Closing stores the three options the user set, read back from the
// database, together in one transaction.
// A run reads each account, product and VAT rate once between the
// statements that may change them (its writes, the price split's routine),
// and writes the voucher it always wrote.
TEST_F(ContractBillingTest, ARunReadsEachRowOnceBetweenItsWritesAndWritesTheSameVoucher) {
  open(9);
  user_.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
  ASSERT_EQ(process(), "");
  std::vector<db::StatementLogEntry> log;
  user_.runOnHost([&log] { log = db::ThreadConnection::get().statementLog().entries(); });
  user_.press("?Cancelar");
  response();
  // The journal looks up the sales account of each item's product (both
  // alias 4101, account 12); the product the loader read is read again for
  // the journal, as the price split's routine, which may write, ran between.
  const struct {
    const char* table;
    const char* key;
    long sent;
  } lookups[] = {
      {"FROM PLAN_CTAS_CUENTAS_CONTABLES WHERE ID_CTA_CONTABLE", "12", 1},
      {"FROM PLAN_CTAS_CUENTAS_CONTABLES WHERE ID_ALIAS", "4101", 1},
      {"FROM PRODUCTOS WHERE", "'CLUB-ABONO'", 2},
      {"FROM PRODUCTOS_TASAIVA WHERE", "'5'", 1},
  };
  for (const auto& lookup : lookups) {
    const auto sent = std::count_if(log.begin(), log.end(), [&lookup](const db::StatementLogEntry& entry) {
      return entry.sentSql.find(lookup.table) != std::string::npos && !entry.params.empty() &&
             entry.params[0] == lookup.key;
    });
    EXPECT_EQ(sent, lookup.sent) << lookup.table << " " << lookup.key;
  }
  const auto rows = [](const std::string& sql) {
    db::QueryResult result = db::ThreadConnection::get().query(sql);
    std::vector<std::string> texts;
    for (const db::SqlRow& row : result.rows) {
      std::string text;
      for (const db::SqlCell& cell : row) text += (text.empty() ? "" : "|") + std::string(runtime::trim(cell.value_or("-")));
      texts.push_back(text);
    }
    return texts;
  };
  const std::string trans = value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9");
  EXPECT_EQ(rows("SELECT Item, Id_Producto, Descripcion_Producto, Cantidad, Precio, Precio_Grav, Id_Cliente FROM "
                 "CBTES_ITEMS WHERE Id_Trans = " + trans + " ORDER BY Item"),
            (std::vector<std::string>{"1|CLUB-ABONO|Abono Mensual Club|1.0000|10000.00000|10000.00000|40",
                                      "2|CLUB-MATRIC|Matrícula Anual Club|1.0000|2000.00000|2000.00000|40"}));
  EXPECT_EQ(rows("SELECT Item, Id_Cta_Contable, Debe, Haber FROM CBTES_CTAS_CONTABLES WHERE Id_Trans = " + trans +
                 " ORDER BY Item"),
            (std::vector<std::string>{"1|11|14310.00|0.00", "2|30|0.00|2310.00", "3|12|0.00|10000.00",
                                      "4|12|0.00|2000.00"}));
  EXPECT_EQ(rows("SELECT Id_Tipo_Cbte, Id_Cliente, Imp_Gravado, Imp_Gravado2, Imp_Total, Saldo FROM CBTES WHERE "
                 "Id_Trans = " + trans),
            (std::vector<std::string>{"FA|40|10000.00|2000.00|14310.00|14310.00"}));
}

TEST_F(ContractBillingTest, ClosingStoresTheOptionsInOneTransaction) {
  open(9);
  user_.check("?Loc:NoSaldoAnterior", true);
  user_.check("?Loc:RegistDeuda", true);
  user_.runOnHost([] { db::ThreadConnection::get().statementLog().clear(); });
  user_.press("?Cancelar");
  response();
  int begun = 0;
  user_.runOnHost([&begun] {
    for (const db::StatementLogEntry& entry : db::ThreadConnection::get().statementLog().entries())
      begun += entry.callerSql == "BEGIN TRANSACTION" ? 1 : 0;
  });
  EXPECT_EQ(begun, 1);
  const auto stored = [](const char* name) {
    return value("SELECT Valor FROM SEG_USUARIOS_VAR WHERE Procedimiento = 'Contrato:Facturar' AND Nombre_Var = ?",
                 {SqlValue::text(name)});
  };
  EXPECT_EQ(stored("Loc:NoSaldoAnterior"), "1");
  EXPECT_EQ(stored("Loc:IncCbtesCero"), "0");
  EXPECT_EQ(stored("Loc:RegistDeuda"), "1");
  // The next opening shows them.
  open(9);
  EXPECT_EQ(user_.value("?Loc:NoSaldoAnterior"), "1");
  EXPECT_EQ(user_.value("?Loc:IncCbtesCero"), "0");
  user_.press("?Cancelar");
  response();
}

TEST_F(ContractBillingTest, TheStoredProcedureRouteSendsItsJsonAndShowsItsAnswer) {
  setParameter("Fac_Lote_x_Store", "INTEGER", runtime::Value(1));
  open(9, "LOTE-1");
  user_.press("Procesar");
  user_.expectMessage("Proceso finalizado con éxito");
  user_.answer("OK");
  std::vector<db::StatementLogEntry> log;
  user_.runOnHost([&log] { log = db::ThreadConnection::get().statementLog().entries(); });
  bool sent = false;
  for (const db::StatementLogEntry& entry : log)
    sent = sent || entry.callerSql.find("EXEC [dbo].[QPJ_Contrato_Facturar] '{\"Fecha\":\"20260310\","
                                        "\"Id_Contrato\":\"9\",\"Lote\":\"\",\"Fecha_QA\":\"20260301\"") == 0;
  EXPECT_TRUE(sent);
  user_.press("?Cancelar");
  response();

  // A contract the procedure refuses shows its own reason, and the window
  // stays for another try. The run in memory refuses a contract another
  // desk ended after the window opened in the same words, writing nothing.
  for (const int byProcedure : {1, 0}) {
    SCOPED_TRACE(byProcedure);
    setParameter("Fac_Lote_x_Store", "INTEGER", runtime::Value(byProcedure));
    const long long vouchers = count("SELECT COUNT(*) FROM CBTES");
    open(10);
    db::ThreadConnection::get().execute("UPDATE CONTRATOS SET Activo = 0 WHERE Id_Contrato = 10");
    user_.press("Procesar");
    user_.expectMessage("Proceso Finalizado con Errores|El contrato 10 no se encuentra activo.");
    user_.answer("OK");
    db::ThreadConnection::get().execute("UPDATE CONTRATOS SET Activo = 1 WHERE Id_Contrato = 10");
    user_.press("?Cancelar");
    response();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchers);
  }
}

// A contract another desk holds (its billing still running), or its client
// (another of the client's contracts being billed), keeps this desk
// waiting; once the lock timeout runs out the run is refused in the
// system's words and writes nothing, on both routes, and the window stays
// for another try.
TEST_F(ContractBillingTest, AContractAnotherDeskHoldsIsRefusedPastTheLockTimeout) {
  const struct {
    const char* route;
    int byProcedure;
  } routes[] = {{"in memory", 0}, {"by the procedure", 1}};
  // The contract itself, or its client (40), whom another desk billing
  // another of the client's contracts holds.
  const struct {
    const char* held;
    const char* lock;
    const char* told;
  } holds[] = {
      {"the contract", "SELECT Id_Contrato FROM CONTRATOS WHERE Id_Contrato = 9 WITH LOCK",
       "No se pudo reservar el contrato 9 para facturarlo."},
      {"its client", "SELECT Id_Cliente FROM CLIENTES WHERE Id_Cliente = 40 WITH LOCK",
       "No se pudo reservar el cliente 40 para facturarle el contrato 9."},
  };
  setParameter("LockTimeOut", "INTEGER", runtime::Value(1));
  db::Connection& otherDesk = db::ThreadConnection::get();
  for (const auto& r : routes) {
    for (const auto& h : holds) {
      SCOPED_TRACE(std::string(r.route) + ", " + h.held);
      setParameter("Fac_Lote_x_Store", "INTEGER", runtime::Value(r.byProcedure));
      open(9);
      otherDesk.begin();
      otherDesk.execute(h.lock, {}, {.native = true});
      user_.press("Procesar");
      user_.expectMessage(std::string(kFailed) + h.told +
                          "|Otro usuario está modificando los mismos registros. Intente de nuevo en un momento.");
      user_.answer("OK");
      otherDesk.rollback();
      EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
      EXPECT_EQ(count("SELECT MAX(Id_Trans) FROM TRANSACCIONES"), lastTrans_);
      EXPECT_TRUE(user_.current().find("?Procesar")->visible);
      user_.press("?Cancelar");
      response();
    }
  }
  setParameter("LockTimeOut", "INTEGER", runtime::Value(0));
}

// The voucher and its transaction record the user who billed them, the
// administrator's -1 as the suite's own vouchers carry it.
TEST_F(ContractBillingTest, EveryVoucherRecordsTheUserWhoBilledIt) {
  const runtime::Long before = data::Security.userId();
  const std::string name = data::Security.userName();
  const runtime::Long branch = data::Security.branch();
  for (const runtime::Long user : {runtime::Long(-1), runtime::Long(3)}) {
    SCOPED_TRACE(user);
    data::Security.setUser(user, "");
    open(9);
    ASSERT_EQ(process(), "");
    user_.press("?Cancelar");
    response();
    const db::SqlParams trans{SqlValue::integer(std::stoll(value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9")))};
    EXPECT_EQ(value("SELECT COALESCE(Id_Usuario, 0) FROM CBTES WHERE Id_Trans = ?", trans), std::to_string(user));
    EXPECT_EQ(value("SELECT COALESCE(Id_Usuario, 0) FROM TRANSACCIONES WHERE Id_Trans = ?", trans),
              std::to_string(user));
    cleanUp();
  }
  data::Security.setUser(before, name, branch);
}

// A voucher is voided only while it is still pending, as stored when the
// void is written: one another desk voided or of which something was paid
// meanwhile is left as it is, and the caller is told.
TEST_F(ContractBillingTest, AVoucherIsVoidedOnlyWhileStillPending) {
  db::Connection& c = db::ThreadConnection::get();
  const struct {
    const char* name;
    int state;
    int balance;
    bool exists;
    runtime::Byte answer;
    const char* told;
    const char* stored;
  } cases[] = {
      {"pending", 1, 121, true, 0, "", "3 0.00"},
      {"voided already", 3, 121, true, 1, "ya no está pendiente: Registro modificado por otra estación.", "3 121.00"},
      {"partly paid", 1, 21, true, 1, "ya no está pendiente: Registro modificado por otra estación.", "1 21.00"},
      {"missing", 1, 121, false, 1, "para anularlo.", ""},
  };
  long long id = lastTrans_ + 2000;
  for (const auto& v : cases) {
    SCOPED_TRACE(v.name);
    const db::SqlParams trans{SqlValue::integer(++id)};
    if (v.exists) {
      c.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (?, 'Prueba', "
                "'2026-02-10 00:00:00', 1)",
                trans);
      c.execute("INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
                "Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento) VALUES (?, 1, 'FA', 0, ?, 40, "
                "'Club', '2026-02-10 00:00:00', 121, ?, ?, 0)",
                {SqlValue::integer(id), SqlValue::integer(id), SqlValue::integer(v.balance),
                 SqlValue::integer(v.state)});
    }
    data::GLO.TRANSERROR = "";
    EXPECT_EQ(data::ANULAR_CBTE(static_cast<runtime::Long>(id), 1, ""), v.answer);
    EXPECT_NE(std::string(runtime::clip(data::GLO.TRANSERROR.get())).find(v.told), std::string::npos);
    EXPECT_EQ(value("SELECT Id_Estado_Cbte || ' ' || Saldo FROM CBTES WHERE Id_Trans = ?", trans), v.stored);
  }
}

TEST_F(ContractBillingTest, ThePriceSplitProratesByDays) {
  const runtime::Long march = runtime::dateFromYmd(2026, 3, 10);
  db::Connection& c = db::ThreadConnection::get();
  const auto direct = splitContractPrice(9, runtime::Decimal(3100), march);
  ASSERT_TRUE(direct.has_value()) << data::lastStatementError();
  EXPECT_EQ(CONTRATO_FRACCIONAR_PRECIO(9, runtime::Decimal(3100), march).toText(5), "3100.00000");
  c.execute("UPDATE CONTRATOS SET Fecha_Desde = '2026-03-17 00:00:00' WHERE Id_Contrato = 9");
  EXPECT_EQ(CONTRATO_FRACCIONAR_PRECIO(9, runtime::Decimal(3100), march).toText(5), "1500.00000");
  c.execute("UPDATE CONTRATOS SET Fecha_Desde = '2026-01-01 00:00:00' WHERE Id_Contrato = 9");
}


TEST_F(ContractBillingTest, CancellingTheVoucherTypePickerClosesTheWindow) {
  open(9);
  user_.press("?LookupTipo");
  user_.waitWindow("Cbtes_Tipos:ElegirConFiltro");
  user_.key("Esc");
  response();
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
}

// Where the voucher type posts, and how the journal is laid out: the rows
// the run writes to the current account and the journal.
TEST_F(ContractBillingTest, JournalCases) {
  struct Case {
    const char* name;
    std::vector<std::string> setUp, undo;
    runtime::Long contract;
    long long accountRows;
    const char* amount;  // of the current-account rows
    long long journalLines;
  } cases[] = {
      {"posting type, default journal", {}, {}, 9, 1, "14310.00", 4},
      {"credit type",
       {"UPDATE CBTES_TIPOS SET Compromete_Factura = -1 WHERE Id_Tipo_Cbte = 'FA'"},
       {"UPDATE CBTES_TIPOS SET Compromete_Factura = 1 WHERE Id_Tipo_Cbte = 'FA'"}, 9, 1, "-14310.00", 4},
      {"type that does not post",
       {"UPDATE CONTRATOS SET Id_Tipo_Cbte = 'FX' WHERE Id_Contrato = 9"},
       {"UPDATE CONTRATOS SET Id_Tipo_Cbte = 'FA' WHERE Id_Contrato = 9"}, 9, 0, "0", 0},
      {"VAT per rate",
       {"UPDATE XPARAMETROS SET ValorInteger = 1 WHERE IdParametro = 'Desg_Iva_Deb_Fiscal'"},
       {"UPDATE XPARAMETROS SET ValorInteger = 0 WHERE IdParametro = 'Desg_Iva_Deb_Fiscal'"}, 9, 1, "14310.00", 5},
      {"debit per product",
       {"UPDATE XPARAMETROS SET ValorInteger = 1 WHERE IdParametro = 'ASIENTO_VTAS_PTOS'",
        "UPDATE PRODUCTOS SET Id_Alias_Cta_Deudor_Prod = 1101 WHERE Id_Producto IN ('CLUB-ABONO', 'CLUB-MATRIC')"},
       {"UPDATE XPARAMETROS SET ValorInteger = 0 WHERE IdParametro = 'ASIENTO_VTAS_PTOS'",
        "UPDATE PRODUCTOS SET Id_Alias_Cta_Deudor_Prod = 1101 WHERE Id_Producto IN ('CLUB-ABONO', 'CLUB-MATRIC')"},
       9, 1, "14310.00", 5},
      {"one voucher per product", {}, {}, 10, 2, "14310.00", 6},
  };
  db::Connection& c = db::ThreadConnection::get();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    for (const std::string& statement : each.setUp)
      c.execute(statement);
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    open(each.contract);
    EXPECT_EQ(process(), "");
    user_.press("?Cancelar");
    response();
    const db::SqlParams contract{SqlValue::integer(each.contract)};
    EXPECT_EQ(count("SELECT COUNT(*) FROM CLIENTES_CTACTE K JOIN CBTES C ON C.Id_Trans = K.Id_Trans "
                    "WHERE C.Id_Contrato = ?", contract), each.accountRows);
    if (each.accountRows != 0) {
      EXPECT_EQ(value("SELECT SUM(K.Importe) FROM CLIENTES_CTACTE K JOIN CBTES C ON C.Id_Trans = K.Id_Trans "
                      "WHERE C.Id_Contrato = ?", contract), each.amount);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_CTAS_CONTABLES K JOIN CBTES C ON C.Id_Trans = K.Id_Trans "
                    "WHERE C.Id_Contrato = ?", contract), each.journalLines);
    EXPECT_EQ(value("SELECT SUM(K.Debe) - SUM(K.Haber) FROM CBTES_CTAS_CONTABLES K JOIN CBTES C ON "
                    "C.Id_Trans = K.Id_Trans WHERE C.Id_Contrato = ?", contract),
              each.journalLines != 0 ? "0.00" : "");
    for (const std::string& statement : each.undo)
      c.execute(statement);
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    cleanUp();
  }
}

// A voucher whose total is 0 is left out unless the option includes it;
// then it is saved as settled (state 2).
TEST_F(ContractBillingTest, ZeroVouchers) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS_PROD SET Precio = 0 WHERE Id_Contrato = 9");
  c.execute("UPDATE CONTRATOS SET Porc_Bonif = 100 WHERE Id_Contrato = 9");
  open(9);
  EXPECT_EQ(process(), std::string(kFailed) + "Contrato Bonificado en un 100 % - No se Factura.");
  user_.check("?Loc:IncCbtesCero", true);
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE CONTRATOS SET Porc_Bonif = 0 WHERE Id_Contrato = 9");
  EXPECT_EQ(value("SELECT Id_Estado_Cbte FROM CBTES WHERE Id_Contrato = 9"), "2");
  EXPECT_EQ(value("SELECT Imp_Total FROM CBTES WHERE Id_Contrato = 9"), "0.00");
  cleanUp();

  // Without the option the run writes nothing, and with nothing to list the
  // window closes.
  open(9);
  user_.press("Procesar");
  response();
  c.execute("UPDATE CONTRATOS_PROD SET Precio = 10000 WHERE Id_Contrato = 9 AND Item = 1");
  c.execute("UPDATE CONTRATOS_PROD SET Precio = 2000 WHERE Id_Contrato = 9 AND Item = 2");
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 9"), 0);
}

// An earlier unpaid voucher recent enough is voided and its items billed
// again, their amounts carried whole; one older than the tolerance is left
// alone. A voucher that spans more unpaid periods than the type tolerates
// deactivates the contract, but not the client, who has another one.
TEST_F(ContractBillingTest, UnpaidEarlierVouchers) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = 1 WHERE Id_Tipo_Con = 8");
  const auto voucher = [&c](long long id, const char* date, const std::vector<const char*>& periods) {
    c.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (?, 'Prueba', ?, 1)",
              {SqlValue::integer(id), SqlValue::text(date)});
    c.execute("INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
              "Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Contrato) VALUES (?, 1, 'FA', 0, "
              "?, 40, 'Club', ?, 121, 121, 1, 0, 9)",
              {SqlValue::integer(id), SqlValue::integer(id), SqlValue::text(date)});
    int item = 0;
    for (const char* period : periods)
      c.execute("INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Descripcion_Producto, Cantidad, "
                "Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, Porc_Iva, Fecha_QA) VALUES (?, ?, 'CLUB-ABONO', 40, "
                "'Abono', 2, 50, 100, 21, 121, 21, ?)",
                {SqlValue::integer(id), SqlValue::integer(++item), SqlValue::text(period)});
  };
  const long long base = lastTrans_ + 1000;
  voucher(base + 1, "2026-01-10 00:00:00", {"2025-12-01 00:00:00"});
  voucher(base + 2, "2026-02-10 00:00:00", {"2026-02-01 00:00:00", "2026-01-01 00:00:00"});
  open(9);
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = 0 WHERE Id_Tipo_Con = 8");
  EXPECT_EQ(value("SELECT Id_Estado_Cbte FROM CBTES WHERE Id_Trans = ?", {SqlValue::integer(base + 1)}), "1");
  EXPECT_EQ(value("SELECT Id_Estado_Cbte FROM CBTES WHERE Id_Trans = ?", {SqlValue::integer(base + 2)}), "3");
  const std::string billed = value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9");
  const db::SqlParams trans{SqlValue::integer(std::stoll(billed))};
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_ITEMS WHERE Id_Trans = ?", trans), 4);
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_ITEMS WHERE Id_Trans = ? AND Imp_Gravado = 100 AND Imp_Iva = 21 AND "
                  "Imp_Final = 121",
                  trans),
            2);
  EXPECT_EQ(value("SELECT Imp_Total FROM CBTES WHERE Id_Trans = ?", trans), "14552.00");
  EXPECT_EQ(value("SELECT Activo FROM CONTRATOS WHERE Id_Contrato = 9"), "0");
  EXPECT_EQ(value("SELECT Id_Motivo_Est FROM CONTRATOS WHERE Id_Contrato = 9"), "3");
  EXPECT_EQ(value("SELECT Activo FROM CLIENTES WHERE Id_Cliente = 40"), "1");
  c.execute("UPDATE CONTRATOS SET Activo = 1, Id_Motivo_Est = 0, Fecha_Baja = NULL, Fecha_Hasta = NULL "
            "WHERE Id_Contrato = 9");
}

// An earlier unpaid voucher that billing wrote with a surcharge has no line
// 1: its first line still tells its period, and it is voided and re-billed.
TEST_F(ContractBillingTest, AnUnpaidVoucherWithoutLineOneIsStillFound) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = 1 WHERE Id_Tipo_Con = 8");
  const long long id = lastTrans_ + 1000;
  c.execute("INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) VALUES (?, 'Prueba', "
            "'2026-02-10 00:00:00', 1)",
            {SqlValue::integer(id)});
  c.execute("INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, Id_Cliente, "
            "Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, Id_Contrato) VALUES (?, 1, 'FA', 0, "
            "?, 40, 'Club', '2026-02-10 00:00:00', 242, 242, 1, 0, 9)",
            {SqlValue::integer(id), SqlValue::integer(id)});
  for (int item : {2, 121})
    c.execute("INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, Descripcion_Producto, Cantidad, "
              "Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, Porc_Iva, Fecha_QA) VALUES (?, ?, 'CLUB-ABONO', 40, "
              "'Abono', 2, 50, 100, 21, 121, 21, '2026-02-01 00:00:00')",
              {SqlValue::integer(id), SqlValue::integer(item)});
  open(9);
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = 0 WHERE Id_Tipo_Con = 8");
  EXPECT_EQ(value("SELECT Id_Estado_Cbte FROM CBTES WHERE Id_Trans = ?", {SqlValue::integer(id)}), "3");
  const db::SqlParams trans{SqlValue::integer(std::stoll(value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9")))};
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_ITEMS WHERE Id_Trans = ?", trans), 4);
}

// An earlier unpaid voucher whose first line has no period (an older
// voucher typed by hand) is too old to bill again: it is left alone and the
// contract bills. Only a voucher without any line stops the run.
TEST_F(ContractBillingTest, AnUnpaidVoucherWithoutAPeriodIsLeftAloneAndOneWithoutLinesStops) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = 1 WHERE Id_Tipo_Con = 8");
  const struct {
    const char* name;
    bool line;
  } cases[] = {{"a line without a period", true}, {"no line at all", false}};
  long long id = lastTrans_ + 1000;
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    // Above what the case before billed (its highest transaction plus one).
    id += 100;
    c.execute(
        "INSERT INTO TRANSACCIONES (Id_Trans, Descripcion, Fecha_Mov, Id_Usuario) "
        "VALUES (?, 'Prueba', '2026-02-10 00:00:00', 1)",
        {SqlValue::integer(id)});
    c.execute(
        "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Cbte_Grupo, Comprobante_Nro, "
        "Id_Cliente, Destinatario, Fecha, Imp_Total, Saldo, Id_Estado_Cbte, Id_Asiento, "
        "Id_Contrato) VALUES (?, 1, 'FA', 0, ?, 40, 'Club', '2026-02-10 00:00:00', 121, 121, 1, "
        "0, 9)",
        {SqlValue::integer(id), SqlValue::integer(id)});
    if (t.line)
      c.execute(
          "INSERT INTO CBTES_ITEMS (Id_Trans, Item, Id_Producto, Id_Cliente, "
          "Descripcion_Producto, Cantidad, Precio_Grav, Imp_Gravado, Imp_Iva, Imp_Final, "
          "Porc_Iva, Fecha_QA) VALUES (?, 1, 'CLUB-ABONO', 40, 'Abono', 1, 100, 100, 21, 121, "
          "21, NULL)",
          {SqlValue::integer(id)});
    const long long before = count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 9");
    open(9);
    if (t.line) {
      EXPECT_EQ(process(), "");
    } else {
      user_.press("Procesar");
      user_.expectMessage("No hay items para facturar del  contrato: 9");
      user_.answer("OK");
      const runtime::MessageRequest failure = user_.message();
      EXPECT_EQ(failure.text, std::string(kFailed) +
                                  "Error al leer el item del cbte. anuladar. trans: " +
                                  std::to_string(id) + " - Registro no encontrado");
      user_.answer("OK");
    }
    user_.press("?Cancelar");
    response();
    EXPECT_EQ(value("SELECT Id_Estado_Cbte FROM CBTES WHERE Id_Trans = ?", {SqlValue::integer(id)}),
              "1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES WHERE Id_Contrato = 9"), before + (t.line ? 1 : 0));
    // The next case finds only its own voucher.
    c.execute("UPDATE CBTES SET Id_Estado_Cbte = 3 WHERE Id_Trans = ?", {SqlValue::integer(id)});
  }
  c.execute("UPDATE CONTRATOS_TIPOS SET Cant_Per_Impagos = 0 WHERE Id_Tipo_Con = 8");
}

// A quantity of months splits into one row per month, each numbered apart
// from every other line of the voucher.
TEST_F(ContractBillingTest, MonthRowsTakeTheirOwnNumbers) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE PRODUCTOS SET Flag_Mes_Desglo = 1 WHERE Id_Producto = 'CLUB-ABONO'");
  c.execute("UPDATE CONTRATOS_PROD SET Cantidad = 3 WHERE Id_Contrato = 9 AND Item = 1");
  open(9);
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE PRODUCTOS SET Flag_Mes_Desglo = 0 WHERE Id_Producto = 'CLUB-ABONO'");
  c.execute("UPDATE CONTRATOS_PROD SET Cantidad = 1 WHERE Id_Contrato = 9 AND Item = 1");
  const db::SqlParams trans{SqlValue::integer(std::stoll(value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9")))};
  EXPECT_EQ(count("SELECT COUNT(DISTINCT Item) FROM CBTES_ITEMS WHERE Id_Trans = ?", trans), 4);
  EXPECT_EQ(value("SELECT LIST(EXTRACT(MONTH FROM Fecha_QA), ',') FROM (SELECT Fecha_QA FROM CBTES_ITEMS WHERE "
                  "Id_Trans = ? AND Id_Producto = 'CLUB-ABONO' ORDER BY Fecha_QA)",
                  trans),
            "3,4,5");
  EXPECT_EQ(value("SELECT Imp_Total FROM CBTES WHERE Id_Trans = ?", trans), "38510.00");
}

// The lines' numbers are stored and read by other windows of the suite: a
// counter set to 0 for the contract and carried across its vouchers, plus
// 120 for the surcharge, 110 for the percentage bonus and 100 for the bonus
// product's amount; the rounding line takes the counter. A number another
// line of the same voucher already has moves up to the next free one.
TEST_F(ContractBillingTest, LineNumbersFollowTheCounterAndTheirOffsets) {
  db::Connection& c = db::ThreadConnection::get();
  insertProducts(c);
  struct Case {
    const char* name;
    runtime::Long contract;
    int percentage;           ///< Porc_Bonif
    int amount;               ///< Imp_Bonif
    bool rounding;
    int extraItems;           ///< contract items added after the demo's two
    const char* expected;     ///< voucher:item:product, by voucher and item
  } cases[] = {
      {"one voucher", 9, 10, 200, true, 0,
       "1:2:CLUB-ABONO 1:3:CLUB-MATRIC 1:6:CLUB-REDON 1:105:CLUB-BONIF 1:114:CLUB-BONIF 1:121:CLUB-RECAR"},
      {"a voucher per product", 10, 10, 0, false, 0,
       "1:112:CLUB-BONIF 1:121:CLUB-RECAR 2:3:CLUB-ABONO 2:114:CLUB-BONIF 3:5:CLUB-MATRIC 3:116:CLUB-BONIF"},
      {"the bonus meets the surcharge's number", 9, 10, 0, false, 7,
       "1:2:CLUB-ABONO 1:3:CLUB-MATRIC 1:4:CLUB-ABONO 1:5:CLUB-ABONO 1:6:CLUB-ABONO 1:7:CLUB-ABONO "
       "1:8:CLUB-ABONO 1:9:CLUB-ABONO 1:10:CLUB-ABONO 1:121:CLUB-RECAR 1:122:CLUB-BONIF"},
  };
  setParameter("Lote_Bonif_Prod", "STRING", runtime::Value("CLUB-BONIF"));
  setParameter("Cont_Prod_Rec", "STRING", runtime::Value("CLUB-RECAR"));
  setParameter("Lote_Desc_Redon", "INTEGER", runtime::Value(100));
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    setParameter("Cont_Prod_Red", "STRING", runtime::Value(each.rounding ? "CLUB-REDON" : ""));
    const SqlValue contract = SqlValue::integer(each.contract);
    c.execute("UPDATE CONTRATOS SET Porc_Bonif = ?, Imp_Bonif = ? WHERE Id_Contrato = ?",
              {SqlValue::integer(each.percentage), SqlValue::integer(each.amount), contract});
    for (int item = 3; item < 3 + each.extraItems; ++item)
      c.execute("INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
                "Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable) "
                "VALUES (0, ?, ?, 'CLUB-ABONO', 1, 100, '', 0, 0, 1, '', 0)",
                {contract, SqlValue::integer(item)});
    open(each.contract);
    EXPECT_EQ(process(), "");
    user_.press("?Cancelar");
    response();
    c.execute("UPDATE CONTRATOS SET Porc_Bonif = 0, Imp_Bonif = 0 WHERE Id_Contrato = ?", {contract});
    c.execute("DELETE FROM CONTRATOS_PROD WHERE Id_Contrato = ? AND Item > 2", {contract});
    EXPECT_EQ(value("SELECT LIST(Line, ' ') FROM (SELECT DENSE_RANK() OVER (ORDER BY I.Id_Trans) || ':' || I.Item || "
                    "':' || TRIM(I.Id_Producto) AS Line FROM CBTES_ITEMS I JOIN CBTES C ON C.Id_Trans = I.Id_Trans "
                    "WHERE C.Id_Contrato = ? ORDER BY I.Id_Trans, I.Item)",
                    {contract}),
              each.expected);
    cleanUp();
  }
  setParameter("Lote_Bonif_Prod", "STRING", runtime::Value(""));
  setParameter("Cont_Prod_Rec", "STRING", runtime::Value(""));
  setParameter("Cont_Prod_Red", "STRING", runtime::Value(""));
  setParameter("Lote_Desc_Redon", "INTEGER", runtime::Value(0));
  c.execute("DELETE FROM PRODUCTOS WHERE Id_Producto IN ('CLUB-BONIF', 'CLUB-RECAR', 'CLUB-REDON')");
}

// A price list sold in instalments bills a contract item of quantity 1 as
// that many.
TEST_F(ContractBillingTest, APriceListInInstalmentsSetsTheQuantity) {
  db::Connection& c = db::ThreadConnection::get();
  const std::string list = value("SELECT Id_Lista_Precio FROM CONTRATOS WHERE Id_Contrato = 9");
  const std::string before = value("SELECT Cant_Cuotas FROM PROD_LISTAS_PRECIOS WHERE Id_Lista_Precio = ?",
                                   {SqlValue::integer(std::stoll(list))});
  c.execute("UPDATE PROD_LISTAS_PRECIOS SET Cant_Cuotas = 12 WHERE Id_Lista_Precio = ?",
            {SqlValue::integer(std::stoll(list))});
  open(9);
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE PROD_LISTAS_PRECIOS SET Cant_Cuotas = ? WHERE Id_Lista_Precio = ?",
            {before.empty() ? SqlValue::null() : SqlValue::integer(std::stoll(before)),
             SqlValue::integer(std::stoll(list))});
  const db::SqlParams trans{SqlValue::integer(std::stoll(value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9")))};
  EXPECT_EQ(value("SELECT CAST(Cantidad AS INTEGER) FROM CBTES_ITEMS WHERE Id_Trans = ? AND Id_Producto = 'CLUB-ABONO'",
                  trans),
            "12");
}

// The members that refer to the contract's client add their contracts of the
// same type to the one voucher, unless collected up to the voucher date.
TEST_F(ContractBillingTest, ReferencedClientsContracts) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS_TIPOS SET Flag_Cli_Ref = 1 WHERE Id_Tipo_Con = 8");
  for (const char* row : {"(41, 'F', 'Pérez, Ana', 'Pérez', 'Ana', 1, 'CF', 2, 40)",
                          "(42, 'F', 'Pérez, Luis', 'Pérez', 'Luis', 1, 'CF', 2, 40)"})
    c.execute(std::string("INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Activo, "
                          "Id_Iva, Id_Cond_Pago, Id_Cliente_Ref) VALUES ") + row);
  for (const char* row : {"(11, 'Abono Ana', 41, 8, '2026-01-02 10:00:00', '2026-01-01 00:00:00', 1, 'FA', NULL)",
                          "(12, 'Abono Luis', 42, 8, '2026-01-02 10:00:00', '2026-01-01 00:00:00', 1, 'FA', "
                          "'2026-03-31 00:00:00')"})
    c.execute(std::string("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, "
                          "Fecha_Desde, Activo, Id_Tipo_Cbte, Fecha_Cob_Hasta) VALUES ") + row);
  for (const char* row : {"(0, 11, 1, 'CLUB-ABONO', 1, 5000, '', 0, 0, 1, '', 0)",
                          "(0, 12, 1, 'CLUB-ABONO', 1, 5000, '', 0, 0, 1, '', 0)"})
    c.execute(std::string("INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, "
                          "Cantidad, Precio, Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, "
                          "Flag_No_Bonificable) VALUES ") + row);
  open(9);
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE CONTRATOS_TIPOS SET Flag_Cli_Ref = 0 WHERE Id_Tipo_Con = 8");
  c.execute("DELETE FROM CONTRATOS_PROD WHERE Id_Contrato IN (11, 12)");
  c.execute("DELETE FROM CONTRATOS WHERE Id_Contrato IN (11, 12)");
  const db::SqlParams trans{SqlValue::integer(std::stoll(value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9")))};
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES_ITEMS WHERE Id_Trans = ?", trans), 3);
  EXPECT_EQ(value("SELECT Imp_Total FROM CBTES WHERE Id_Trans = ?", trans), "20360.00");
  EXPECT_EQ(value("SELECT Observacion FROM CBTES WHERE Id_Trans = ?", trans), "Abono institucional\r\nIncluye Cliente:41");
  cleanUp();
  c.execute("DELETE FROM CLIENTES WHERE Id_Cliente IN (41, 42)");
}

// The type's pre-process procedure gets the batch text bound, whatever it
// holds; a name that is not a plain procedure name is refused before any
// statement is composed with it.
TEST_F(ContractBillingTest, ThePreProcessProcedure) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE CONTRATOS_TIPOS SET Proc_Previo = 'QP_Previo_Lote' WHERE Id_Tipo_Con = 8");
  const std::string batch = "x';DELETE FROM CBTES";
  open(9, batch);
  user_.press("Procesar");
  response();
  std::vector<db::StatementLogEntry> log;
  user_.runOnHost([&log] { log = db::ThreadConnection::get().statementLog().entries(); });
  bool bound = false;
  for (const db::StatementLogEntry& entry : log)
    bound = bound || (entry.callerSql == "EXECUTE QP_Previo_Lote ?" && entry.params.size() == 1 &&
                      entry.params.front().find("DELETE FROM CBTES") != std::string::npos);
  EXPECT_TRUE(bound);
  EXPECT_EQ(value("SELECT Lote FROM CBTES WHERE Id_Contrato = 9"), batch);
  cleanUp();

  c.execute("UPDATE CONTRATOS_TIPOS SET Proc_Previo = 'QP_Previo; DELETE FROM CBTES' WHERE Id_Tipo_Con = 8");
  open(9);
  EXPECT_EQ(process(), std::string(kFailed) +
                           "El proceso previo del tipo de contrato no es un nombre de procedimiento válido: "
                           "QP_Previo; DELETE FROM CBTES");
  user_.press("?Cancelar");
  response();
  c.execute("UPDATE CONTRATOS_TIPOS SET Proc_Previo = '' WHERE Id_Tipo_Con = 8");
  EXPECT_EQ(count("SELECT COUNT(*) FROM CBTES"), vouchersBefore_);
}

// The printout shows for each product what billing charges for its line,
// before bonuses and VAT: a type product's list price times its quantity;
// an item's price formula, else its own price, else the list price; a
// quantity of 0 as 1; nothing for an item that is not billed.
TEST_F(ContractBillingTest, ThePrintoutShowsWhatBillingCharges) {
  db::Connection& c = db::ThreadConnection::get();
  insertProducts(c);
  // The list's prices, each unlike the price the contract's items carry.
  for (const auto& [product, price] : {std::pair{"CLUB-RECAR", 500}, std::pair{"CLUB-ABONO", 9000},
                                        std::pair{"CLUB-MATRIC", 1800}, std::pair{"CLUB-BONIF", 50}})
    c.execute("INSERT INTO PROD_LISTAS_PRECIOS_ITEMS (Id_Lista_Precio, Id_Moneda, Id_Producto, Precio) "
              "VALUES (1, 'PES', ?, ?)",
              {SqlValue::text(product), SqlValue::integer(price)});
  c.execute("INSERT INTO CONTRATOS_TIPOS_PROD (Id_Tipo_Con, Id_Producto, Cantidad) VALUES (8, 'CLUB-RECAR', 2)");
  c.execute("UPDATE CONTRATOS_PROD SET Precio = 12000 WHERE Id_Contrato = 9 AND Item = 1");
  c.execute("UPDATE CONTRATOS_PROD SET Precio = 0, Cantidad = 0 WHERE Id_Contrato = 9 AND Item = 2");
  for (const char* row : {"(0, 9, 3, 'CLUB-BONIF', 3, 0, '250 * 2', 0, 0, 1, '', 0)",
                          "(0, 9, 4, 'CLUB-REDON', 1, 700, '', 0, 0, 0, '', 0)"})
    c.execute(std::string("INSERT INTO CONTRATOS_PROD (Id_Prod_Familia_Sala, Id_Contrato, Item, Id_Producto, "
                          "Cantidad, Precio, Precio_Formula, Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, "
                          "Flag_No_Bonificable) VALUES ") + row);
  open(9);
  EXPECT_EQ(process(), "");
  user_.press("?Cancelar");
  response();
  const db::SqlParams trans{SqlValue::integer(std::stoll(value("SELECT MAX(Id_Trans) FROM CBTES WHERE Id_Contrato = 9")))};
  const auto billed = [&](const char* product) {
    return value("SELECT SUM(Imp_Gravado) FROM CBTES_ITEMS WHERE Id_Trans = ? AND Id_Producto = '" +
                     std::string(product) + "'",
                 trans);
  };

  namespace fs = std::filesystem;
  const fs::path temp = fs::temp_directory_path() / ("contract_printout_" + std::to_string(::getpid()));
  fs::create_directories(temp);
  const char* before = std::getenv("TEMP");
  const std::string savedTemp = before ? before : "";
  ::setenv("TEMP", temp.c_str(), 1);
  user_.queuePopup("Texto");
  callWith(0, [] {
    dictionary::CONT.Id_Contrato = 9;
    Contrato_Rpt();
  });
  user_.waitWindow("Impresión del Contrato");
  user_.press("?Pause");
  user_.expectMessage("El reporte se guardó en un archivo.||Archivo Generado: Contrato.txt|Carpeta Destino: " +
                      (temp / "QueltoSoft").string() + "/");
  user_.answer("&Aceptar");
  response();
  std::ifstream in(temp / "QueltoSoft" / "Contrato.txt", std::ios::binary);
  const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (before)
    ::setenv("TEMP", savedTemp.c_str(), 1);
  else
    ::unsetenv("TEMP");
  fs::remove_all(temp);

  // The amount printed on each product's line, as billing's amounts are
  // written: with two decimals and no thousands separator.
  const auto printedAmount = [&printed](const std::string& product) {
    const std::size_t at = printed.find(product);
    if (at == std::string::npos)
      return std::string("no line");
    const std::size_t end = printed.find('\n', at);
    std::string line = printed.substr(at, end == std::string::npos ? std::string::npos : end - at);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
      line.pop_back();
    std::string amount = line.substr(line.find_last_of(' ') + 1);
    std::erase(amount, ',');
    return amount;
  };
  const struct {
    const char* product;
    std::string charged;
  } lines[] = {
      {"CLUB-RECAR", "1000.00"},  // the type's product: 2 at the list's 500
      {"CLUB-ABONO", "12000.00"}, // its own price before the list's
      {"CLUB-MATRIC", "1800.00"}, // the list price, quantity 0 billed as 1
      {"CLUB-BONIF", "1500.00"},  // the formula, 3 at 500
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.product);
    EXPECT_EQ(billed(line.product), line.charged);
    EXPECT_EQ(printedAmount(line.product), line.charged) << printed;
  }
  EXPECT_EQ(printedAmount("CLUB-REDON"), "0.00") << "not billable, not billed";
  EXPECT_EQ(billed("CLUB-REDON"), "");
  const std::string total = value("SELECT SUM(Imp_Gravado) FROM CBTES_ITEMS WHERE Id_Trans = ?", trans);
  EXPECT_NE(printed.find("Total:"), std::string::npos);
  EXPECT_EQ(printedAmount("Total:"), total);

  c.execute("DELETE FROM CONTRATOS_TIPOS_PROD WHERE Id_Tipo_Con = 8");
  c.execute("DELETE FROM PROD_LISTAS_PRECIOS_ITEMS WHERE Id_Lista_Precio = 1 AND Id_Producto IN ('CLUB-RECAR', "
            "'CLUB-ABONO', 'CLUB-MATRIC', 'CLUB-BONIF')");
  c.execute("DELETE FROM CONTRATOS_PROD WHERE Id_Contrato = 9 AND Item > 2");
  c.execute("UPDATE CONTRATOS_PROD SET Precio = 10000 WHERE Id_Contrato = 9 AND Item = 1");
  c.execute("UPDATE CONTRATOS_PROD SET Precio = 2000, Cantidad = 1 WHERE Id_Contrato = 9 AND Item = 2");
  cleanUp();
  c.execute("DELETE FROM PRODUCTOS WHERE Id_Producto IN ('CLUB-BONIF', 'CLUB-RECAR', 'CLUB-REDON')");
}

TEST_F(ContractBillingTest, TheExampleScenarioPlays) {
  setParameter("ASIENTO_VTAS_PTOS", "INTEGER", runtime::Value(1));
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/contract_billing.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::contracts
