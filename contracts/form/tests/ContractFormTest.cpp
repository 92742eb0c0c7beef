#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/form/ContractChecks.h"
#include "contracts/form/ContractProgrammes.h"
#include "contracts/form/ContractSlots.h"
#include "contracts/form/Contratos_Ficha.h"
#include "dictionary/people/EmpleadosRecord.h"
#include "dictionary/contracts/ContratosRecord.h"
#include "dictionary/products/ProdFamiliasSalasRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/TranslatorClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaRoutines.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "treasury/TreasuryExports.h"

namespace kantova::contracts {
namespace {

using db::SqlValue;
using runtime::Decimal;

constexpr const char* kContractFormTestCaption = "Ficha del Contrato";

// The demo holds contracts 4 (gym pass, two items), 5 (mono-product swimming
// with two slots), 6 (system record) and 8 (card debit). Every test leaves
// the tables as the demo made them.
class ContractFormTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    table_ = runtime::ExportTable();
    pickers::testing::registerTestedExports(table_);
    // The card check the save runs, without the treasury's pickers.
    runtime::ExportTable treasury;
    treasury::registerTreasuryExports(treasury);
    table_.add("TARJETA:VALIDAR@FsbsbRsb", treasury.find("TARJETA:VALIDAR@FsbsbRsb")->function);
    runtime::DynamicCall::setOwnTable(&table_);
    // Registered taxpayers are billed with the type's first voucher type.
    setParameter("Iva_RI", "STRING", runtime::Value("RI"));
    setParameter("Moneda_Nacional", "STRING", runtime::Value("PES"));
    setParameter("Val_Deuda_Dias_Grac", "INTEGER", runtime::Value(0));
    setParameter("Generar_CRM_Turnos", "INTEGER", runtime::Value(0));
    highest_ = std::stoll(query("SELECT MAX(Id_Contrato) FROM CONTRATOS"));
  }
  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    db::Connection& c = db::ThreadConnection::get();
    c.executeDefinition("EXECUTE BLOCK AS BEGIN IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                        "'T_PRUEBA_CONTRATO')) THEN EXECUTE STATEMENT 'DROP TRIGGER T_PRUEBA_CONTRATO'; END");
    c.execute("DELETE FROM CONTRATOS WHERE Id_Contrato > ?", {SqlValue::integer(highest_)});
  }

  void setParameter(const char* name, const char* type, const runtime::Value& value) {
    db::ThreadConnection::get().execute("DELETE FROM XPARAMETROS WHERE IdParametro = ?", {SqlValue::text(name)});
    frame::XPARAM.clear();
    ASSERT_EQ(frame::XPARAM.Insert(name, type, "prueba", value), 0);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }

  // Opens the form as the client's contract list does, as that user.
  void open(runtime::Byte request, runtime::Long contract, runtime::Long user = -1, runtime::Long client = 4) {
    callWith(request, [request, contract, user, client] {
      data::Security.setUser(user, "prueba");
      data::GLO.ID_CLIENTE = client;
      data::GLO.ID_CONTRATO = 0;
      if (request != data::InsertRecord) {
        dictionary::CONT.Id_Contrato = contract;
        data::FileManager::of(dictionary::CONTRATOS).tryFetch(dictionary::CONT.PORID);
      }
      Contratos_Ficha();
      lastContract_ = data::GLO.ID_CONTRATO.get();
      lastTransError_ = data::GLO.TRANSERRORCODE.get();
    });
    user_.waitWindow(kContractFormTestCaption);
  }

  const runtime::ControlSnapshot& control(const std::string& use) {
    current_ = user_.current();
    const runtime::ControlSnapshot* found = current_.find(use);
    EXPECT_NE(found, nullptr) << use;
    static const runtime::ControlSnapshot none;
    return found ? *found : none;
  }
  // Cancels the form, confirming the question an edited record asks.
  void cancel() {
    if (!user_.returned() && !user_.closed())
      user_.press("Cancelar");
    if (user_.messageShowing())
      user_.answer("Si");
    user_.waitReturn();
  }
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    for (const auto& m : user_.messages())
      texts.push_back(m.text);
    return texts;
  }
  bool shown(const std::string& text) {
    const auto texts = messages();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::string query(const std::string& statement, std::vector<SqlValue> values = {}) {
    auto value = db::ThreadConnection::get().queryValue(statement, values);
    return value ? *value : "";
  }
  std::string rowsOf(long long contract) {
    const auto count = [&](const char* table) {
      return query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE Id_Contrato = ?",
                   {SqlValue::integer(contract)});
    };
    return count("CONTRATOS") + "/" + count("CONTRATOS_PROD") + "/" + count("CONTRATOS_PROD_HORARIOS");
  }

  // Contract 5's service keeps to its capacity: changing it opens with the
  // notice that its product is locked.
  void answerCapacityLock() {
    const runtime::MessageRequest notice = user_.message();
    EXPECT_EQ(notice.text, "Se detecto que el servicio elegido valida cupo.|En caso de querer modificar el servicio "
                           "debe dar de baja el contrato y cargar uno nuevo.");
    EXPECT_EQ(notice.title, "Atención");
    user_.answer("OK");
  }
  // A save of contract 5 that changed its single item; the demo's item is
  // put back.
  void restoreSwimmingItem() {
    db::ThreadConnection::get().execute("UPDATE CONTRATOS_PROD SET Cantidad = 8, Cant_Cuotas = 0, Cant_Includ = 0 "
                                        "WHERE Id_Contrato = 5 AND Item = 1");
  }

  runtime::ExportTable table_;
  // Puts a scripted stand-in in place of an export the tested pickers hold.
  void replaceExport(std::string_view name, runtime::ExportFunction function) {
    runtime::ExportTable kept;
    for (const runtime::ExportEntry& entry : table_.entries())
      if (entry.name != name)
        kept.add(entry.name, entry.function);
    kept.add(std::string(name), function);
    table_ = std::move(kept);
  }
  runtime::WindowSnapshot current_;
  long long highest_ = 0;
  static inline runtime::Long lastContract_ = 0;
  // The debt check's refusal as the form left it.
  static inline runtime::Byte lastTransError_ = 0;
};

TEST_F(ContractFormTest, TheActionTextFollowsTheRequest) {
  const struct {
    runtime::Byte request;
    const char* text;
  } cases[] = {
      {data::InsertRecord, "Agregando un Registro"},
      {data::ChangeRecord, "Cambiando un Registro"},
      {data::DeleteRecord, "Borrando un Registro"},
      {data::ViewRecord, "Ver Registro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    open(c.request, 4);
    const runtime::WindowSnapshot window = user_.current();
    EXPECT_NE(std::find(window.status.begin(), window.status.end(), c.text), window.status.end());
    // The single-product tab waits for the type; the programmes never show.
    EXPECT_FALSE(control("?TabProducto").visible);
    EXPECT_FALSE(control("?TabProgramacion").visible);
    // Nothing was touched, so closing asks nothing.
    user_.press("Cancelar");
    EXPECT_FALSE(user_.messageShowing());
    cancel();
  }
}

// A contract opened with "Ver" takes no typing and no tick, and its
// caption stays as it opened.
TEST_F(ContractFormTest, AContractOpenedToViewIsReadOnly) {
  open(data::ViewRecord, 4);
  const std::string caption = user_.current().caption;
  EXPECT_TRUE(control("?CONT:Descripcion").readOnly);
  EXPECT_THROW(user_.type("?CONT:Descripcion", "Otra"), runtime::ScriptError);
  EXPECT_TRUE(control("?CONT:Activo").readOnly);
  EXPECT_EQ(user_.current().caption, caption);
  user_.press("Cancelar");
  EXPECT_FALSE(user_.messageShowing());
  cancel();
}

TEST_F(ContractFormTest, ASystemRecordOpensOnItsDebitTabOnly) {
  open(data::ChangeRecord, 6);
  user_.answer("OK");
  EXPECT_TRUE(shown("Solo esta permitido modificar el débito automático y campos adicionales por ser un registro "
                    "de sistema."));
  for (const char* tab : {"?TabGeneral", "?TabProductos", "?TabObservaciones"})
    EXPECT_FALSE(control(tab).enabled) << tab;
  EXPECT_FALSE(control("?DatosAdicionales").enabled);
  EXPECT_TRUE(control("?TabDebito").enabled);
  cancel();
}

// Type 4 lists no users; type 5 lists users 2 and 5.
TEST_F(ContractFormTest, ATypedTypeIsCheckedAgainstTheUsersItLists) {
  const struct {
    const char* name;
    runtime::Long user;
    const char* type;
    bool permitted;
  } cases[] = {
      {"a user with every right", -1, "5", true},
      {"a type open to everyone", 3, "4", true},
      {"a listed user", 2, "5", true},
      {"a user not listed", 3, "5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(data::InsertRecord, 0, c.user);
    user_.type("?CONT:Id_Tipo_Con", c.type);
    EXPECT_EQ(user_.messageShowing(), !c.permitted);
    if (!c.permitted) {
      const runtime::MessageRequest refusal = user_.message();
      EXPECT_EQ(refusal.text, "Usuario no autorizado para asignar este Tipo de Contrato.");
      EXPECT_EQ(refusal.title, "ATENCIÓN");
      user_.answer("OK");
    }
    EXPECT_EQ(user_.value("?CONT:Id_Tipo_Con"), c.permitted ? c.type : "0");
    cancel();
  }
}

TEST_F(ContractFormTest, TheTypeDecidesTheTabsAndProposesTheVoucherTypeOnlyWhileBlank) {
  open(data::InsertRecord, 0);
  user_.type("?CONT:Id_Tipo_Con", "7");
  EXPECT_EQ(user_.value("?CONT:Id_Tipo_Cbte"), "FB");
  EXPECT_EQ(user_.value("?CONTIP:Descripcion"), "Natación con Horario");
  // Billing the holder follows the type while inserting.
  EXPECT_EQ(user_.value("?CONT:Flag_Fact_Titular"), "1");
  user_.type("?CONT:Id_Tipo_Cbte", "FA");
  user_.type("?CONT:Id_Tipo_Con", "4");
  EXPECT_EQ(user_.value("?CONT:Id_Tipo_Cbte"), "FA");
  EXPECT_EQ(user_.value("?CONT:Flag_Fact_Titular"), "0");
  cancel();
}

TEST_F(ContractFormTest, UntickingActiveAsksForTheDeactivation) {
  open(data::ChangeRecord, 4);
  user_.check("?CONT:Activo", false);
  EXPECT_TRUE(control("?CONT:Fecha_Baja_D").required);
  EXPECT_TRUE(control("?CONT:Id_Motivo_Est").required);
  EXPECT_FALSE(user_.value("?CONT:Fecha_Baja_D").empty());
  EXPECT_FALSE(user_.value("?CONT:Fecha_Hasta_D").empty());
  user_.check("?CONT:Activo", true);
  EXPECT_FALSE(control("?CONT:Fecha_Baja_D").required);
  EXPECT_EQ(user_.value("?CONT:Fecha_Baja_D"), "");
  EXPECT_FALSE(user_.value("?CONT:Fecha_Hasta_D").empty());
  cancel();
}

// F3 in each date entry that has a calendar button opens the calendar on
// that date, and the day chosen goes into it; the entry and its button say
// so in their tips.
TEST_F(ContractFormTest, F3InADateEntryOpensItsCalendar) {
  const struct {
    const char* tab;
    const char* entry;
    const char* button;
    const char* shows;  // what the entry shows of the day chosen
  } cases[] = {
      {"&1) General", "?CONT:Fecha_Desde_D", "?CalendarDesde", "15/"},
      {"&1) General", "?CONT:Fecha_Cob_Hasta_D", "?CalendarCobrado", "15/"},
      {"&1) General", "?CONT:Fecha_Precio_Fijo_Hasta_D", "?CalendarPrecioFijo", "15/"},
      {"&1) General", "?CONT:Fecha_Alta_D", "?CalendarAlta", "15/"},
      {"&1) General", "?CONT:Fecha_Baja_D", "?CalendarBaja", "15/"},
      // The card's expiry shows its month and year only.
      {"&5) Débito Automático", "?CONT:Tar_Fecha_Vence_D", "?CalendarVence", "/"},
  };
  open(data::ChangeRecord, 8);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    user_.tab(c.tab);
    EXPECT_EQ(control(c.entry).tip, "Presione F3 para ver el calendario.");
    EXPECT_EQ(control(c.button).tip, "Presione F3 para ver el calendario.");
    user_.caret(c.entry, 1);
    user_.key("F3");
    user_.waitWindow("Calendario");
    user_.press("15");
    user_.waitWindow(kContractFormTestCaption);
    EXPECT_NE(user_.value(c.entry).find(c.shows), std::string::npos) << user_.value(c.entry);
  }
  // The period end has its range button, not a calendar: F3 does nothing.
  user_.tab("&1) General");
  user_.caret("?CONT:Fecha_Hasta_D", 1);
  user_.key("F3");
  EXPECT_EQ(user_.current().caption, kContractFormTestCaption);
  cancel();
}

// The programme tab stays hidden, but its lists hold the contract's
// programmes and the rows of the first, with their descriptions.
TEST_F(ContractFormTest, TheHiddenProgrammeTabListsTheContractsProgrammes) {
  open(data::ChangeRecord, 4);
  EXPECT_FALSE(control("?TabProgramacion").visible);
  const runtime::ControlSnapshot& programmes = control("?ProgramasList");
  ASSERT_EQ(programmes.cells.size(), 1u);
  EXPECT_EQ(programmes.cells[0][1], "GIM-MES");
  EXPECT_EQ(programmes.cells[0][4], "S");
  EXPECT_EQ(programmes.cells[0][7], "Rutina con profesor dos veces por semana");
  const runtime::ControlSnapshot& rows = control("?ProgramasHorList");
  ASSERT_EQ(rows.cells.size(), 2u);
  EXPECT_EQ(rows.cells[0][1], "V01");
  EXPECT_EQ(rows.cells[0][10], "18:00");
  EXPECT_EQ(rows.cells[1][14], "Evaluación mensual");
  cancel();
}

// Removing a programme takes its schedule rows with it, and a refusal of
// either statement leaves both.
TEST_F(ContractFormTest, AProgrammeGoesWithItsRowsOrNotAtAll) {
  const struct {
    const char* trigger;
    const char* left;
  } cases[] = {
      {"CREATE TRIGGER T_PRUEBA_CONTRATO FOR CONTRATOS_PROD_PROGRAMAS BEFORE DELETE AS DECLARE X INTEGER; BEGIN "
       "X = 1 / 0; END",
       "1/2"},
      {"", "0/0"},
  };
  db::Connection& c = db::ThreadConnection::get();
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.left);
    c.execute("INSERT INTO CONTRATOS_PROD_PROGRAMAS (Id_Cpp, Id_Contrato, Id_Producto, Item, Cant_Servicios, Tipo, "
              "Duracion, Nota) VALUES (90, 4, 'SPIN-PAQ', 1, 2, 'D', 30, '')");
    for (int item : {1, 2})
      c.execute("INSERT INTO CONTRATOS_PROD_PROGRAMAS_HOR (Id_Cpp, Item, Lunes, Martes, Miercoles, Jueves, Viernes, "
                "Sabado, Domingo, Desde, Hasta, Id_Mes_Tramo, Id_Vendedor, Nota) VALUES (90, ?, 1, 0, 0, 0, 0, 0, 0, "
                "'2026-01-05 08:00:00', '2026-06-30 09:00:00', 0, 'V01', '')",
                {SqlValue::integer(item)});
    if (*cs.trigger)
      c.executeDefinition(cs.trigger);
    callWith(data::ChangeRecord, [] {
      const std::string failed = ContractProgrammes::remove(90);
      data::GlobalResponse = failed.empty() ? data::RequestCompleted : data::RequestCancelled;
    });
    EXPECT_EQ(response(), *cs.trigger ? data::RequestCancelled : data::RequestCompleted);
    EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp = 90") + "/" +
                  query("SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp = 90"),
              cs.left);
    if (*cs.trigger)
      c.executeDefinition("DROP TRIGGER T_PRUEBA_CONTRATO");
    c.execute("DELETE FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp = 90");
    c.execute("DELETE FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp = 90");
  }
}

TEST_F(ContractFormTest, AnInsertTakesTheNextNumberAndTheTypesDescription) {
  open(data::InsertRecord, 0, 7);
  // The number shown while typing is the next one, drawn again at the save.
  EXPECT_NE(user_.value("?CONT:Id_Contrato").find(std::to_string(highest_ + 1)), std::string::npos);
  user_.type("?CONT:Id_Tipo_Con", "4");
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  const long long inserted = highest_ + 1;
  EXPECT_EQ(lastContract_, inserted);
  EXPECT_EQ(query("SELECT Descripcion FROM CONTRATOS WHERE Id_Contrato = ?", {SqlValue::integer(inserted)}),
            "Pase Libre Gimnasio");
  EXPECT_EQ(query("SELECT Id_Cliente FROM CONTRATOS WHERE Id_Contrato = ?", {SqlValue::integer(inserted)}), "4");
  // Who created it is kept.
  EXPECT_EQ(query("SELECT Id_Usuario_Alta FROM CONTRATOS WHERE Id_Contrato = ?", {SqlValue::integer(inserted)}),
            "7");
}

TEST_F(ContractFormTest, ANewContractKeepsTheClientItWasOpenedFor) {
  for (const runtime::Long client : {4, 0}) {
    SCOPED_TRACE(client);
    open(data::InsertRecord, 0, -1, client);
    EXPECT_EQ(control("?CONT:Id_Cliente").enabled, client == 0);
    EXPECT_EQ(control("?CallLookupCliente").enabled, client == 0);
    cancel();
  }
}

TEST_F(ContractFormTest, DatesOutOfOrderStopTheSave) {
  const struct {
    const char* field;
    const char* date;
    const char* text;
  } cases[] = {
      {"?CONT:Fecha_Hasta_D", "01/01/2020", "La fecha hasta no puede menor que la fecha desde."},
      {"?CONT:Fecha_Baja_D", "01/01/2020", "La fecha de baja no puede menor que la fecha de alta."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    open(data::ChangeRecord, 4);
    // Only an inactive contract keeps a deactivation date to the save.
    if (std::string_view(c.field) == "?CONT:Fecha_Baja_D") {
      user_.check("?CONT:Activo", false);
      user_.type("?CONT:Id_Motivo_Est", "1");
    }
    user_.type(c.field, c.date);
    user_.press("Aceptar");
    EXPECT_EQ(user_.message().text, c.text);
    user_.answer("OK");
    cancel();
    EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = 4 AND Fecha_Baja IS NULL"), "1");
  }
}

TEST_F(ContractFormTest, ADeleteTakesTheContractsRowsOrNothing) {
  // A system record is never deleted.
  open(data::DeleteRecord, 6);
  user_.press("Aceptar");
  user_.answer("OK");
  EXPECT_TRUE(shown("No es permitida la operación deseada por ser un registro de sistema."));
  cancel();
  EXPECT_EQ(rowsOf(6), "1/1/0");

  // A contract whose delete the database refuses keeps its items and slots,
  // and the refusal is told in the system's words, not the engine's.
  db::ThreadConnection::get().executeDefinition(
      "CREATE TRIGGER T_PRUEBA_CONTRATO FOR CONTRATOS BEFORE DELETE AS DECLARE X INTEGER; BEGIN "
      "IF (OLD.Id_Contrato = 5) THEN X = 1 / 0; END");
  open(data::DeleteRecord, 5);
  user_.press("Aceptar");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_EQ(failure.text,
            "No se pudo borrar el registro.|"
            "La base de datos rechazó la operación; el detalle quedó en la traza de depuración.");
  user_.answer("OK");
  cancel();
  EXPECT_EQ(rowsOf(5), "1/1/2");

  // A contract with a service programme goes with the programme and its
  // slots: they are the contract's own.
  db::Connection& c = db::ThreadConnection::get();
  const long long added = highest_ + 1;
  c.execute("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, "
            "Activo) VALUES (?, 'Con programa', 4, 4, '2026-02-01 10:00:00', '2026-02-01 00:00:00', 1)",
            {SqlValue::integer(added)});
  c.execute("INSERT INTO CONTRATOS_PROD (Id_Contrato, Item, Id_Producto, Cantidad, Precio, Flag_Facturable, "
            "Id_Prod_Familia_Sala) VALUES (?, 1, 'GIM-MES', 1, 0, 1, 0)",
            {SqlValue::integer(added)});
  c.execute("INSERT INTO CONTRATOS_PROD_PROGRAMAS (Id_Cpp, Id_Contrato, Id_Producto, Item, Cant_Servicios, Tipo, "
            "Duracion, Nota) VALUES (901, ?, 'GIM-MES', 1, 8, 'S', 60, '')",
            {SqlValue::integer(added)});
  c.execute("INSERT INTO CONTRATOS_PROD_PROGRAMAS_HOR (Id_Cpp, Item, Lunes, Martes, Miercoles, Jueves, Viernes, "
            "Sabado, Domingo, Desde, Hasta, Id_Mes_Tramo, Id_Vendedor, Nota) VALUES (901, 1, 1, 0, 0, 0, 0, 0, 0, "
            "'2026-01-05 18:00:00', '2026-06-30 19:00:00', 1, 'V01', '')");
  open(data::DeleteRecord, added);
  user_.press("Aceptar");
  EXPECT_FALSE(user_.messageShowing()) << user_.message().text;
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(query("SELECT (SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = ?) || '/' || "
                  "(SELECT COUNT(*) FROM CONTRATOS_PROD WHERE Id_Contrato = ?) || '/' || "
                  "(SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS WHERE Id_Cpp = 901) || '/' || "
                  "(SELECT COUNT(*) FROM CONTRATOS_PROD_PROGRAMAS_HOR WHERE Id_Cpp = 901) FROM RDB$DATABASE",
                  {SqlValue::integer(added), SqlValue::integer(added)}),
            "0/0/0/0");
}

// Contracts 41 and 42 of client 4 name its account 2. The means chosen
// keeps its own number, but for a bank debit, which is numbered by its
// account.
TEST_F(ContractFormTest, TheDebitTabTakesTheMeansTheClientAlreadyPaysWith) {
  db::Connection& connection = db::ThreadConnection::get();
  const std::vector<SqlValue> id41{SqlValue::integer(41)};
  const std::string card41 = query("SELECT Id_Tarjeta FROM CONTRATOS WHERE Id_Contrato = ?", id41);
  const std::string number41 = query("SELECT Tar_Nro FROM CONTRATOS WHERE Id_Contrato = ?", id41);
  connection.execute("UPDATE CONTRATOS SET Id_Tarjeta = 'CBU-GAL', Tar_Nro = '0000' WHERE Id_Contrato = 41");
  const std::string account = query("SELECT Cuenta_Nro FROM BANCOS_CTAS WHERE Id_Cta_Banco = 2");
  const struct {
    const char* card;
    std::string number;
  } cases[] = {
      {"VISA", query("SELECT Tar_Nro FROM CONTRATOS WHERE Id_Contrato = 42")},
      {"CBU-GAL", account},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    open(data::InsertRecord, 0);
    user_.tab("&5) Débito Automático");
    user_.press("Selección Medio de Pago existente");
    user_.waitWindow("Medios de Pago");
    int chosen = 0;
    for (int row = 1; row <= user_.rows("?List") && chosen == 0; ++row)
      if (user_.cell(row, 1, "?List") == c.card) chosen = row;
    ASSERT_GT(chosen, 0);
    user_.row(chosen, "?List");
    user_.press("Elegir");
    user_.waitWindow(kContractFormTestCaption);
    EXPECT_EQ(user_.value("?CONT:Id_Tarjeta"), c.card);
    EXPECT_EQ(user_.value("?CONT:Id_Cta_Banco"), "2");
    EXPECT_EQ(user_.value("?CONT:Tar_Nro"), c.number);
    EXPECT_TRUE(control("?TAR:Descripcion").contents.size() > 0);
    cancel();
  }
  connection.execute("UPDATE CONTRATOS SET Id_Tarjeta = ?, Tar_Nro = ? WHERE Id_Contrato = 41",
                     {SqlValue::text(card41), SqlValue::text(number41)});
}

// Contracts 41 and 42 are debited from a card and name the client's account
// 2 as well. "Aceptar" checks the account again without copying its number
// over the card's: the number is the person's until the account is chosen.
TEST_F(ContractFormTest, TheAccountsNumberReplacesTheCardsOnlyWhenTheAccountIsAccepted) {
  const struct {
    const char* what;
    runtime::Long contract;
    const char* card;    // typed; nullptr: the contract saved as it opened
    const char* number;  // typed
  } cases[] = {
      {"contract 41 saved unchanged", 41, nullptr, nullptr},
      {"contract 42 saved unchanged", 42, nullptr, nullptr},
      {"a Maestro card and its number typed", 41, "MAESTRO", "6759000011112222"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SqlValue> id{SqlValue::integer(c.contract)};
    const std::string card = query("SELECT Id_Tarjeta FROM CONTRATOS WHERE Id_Contrato = ?", id);
    const std::string number = query("SELECT Tar_Nro FROM CONTRATOS WHERE Id_Contrato = ?", id);
    ASSERT_EQ(query("SELECT Id_Cta_Banco FROM CONTRATOS WHERE Id_Contrato = ?", id), "2");
    open(data::ChangeRecord, c.contract);
    if (c.card != nullptr) {
      user_.tab("&5) Débito Automático");
      user_.type("?CONT:Id_Tarjeta", c.card);
      user_.type("?CONT:Tar_Nro", c.number);
    }
    user_.press("Aceptar");
    user_.waitReturn();
    EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages().front());
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(runtime::clip(query("SELECT Tar_Nro FROM CONTRATOS WHERE Id_Contrato = ?", id)),
              c.number != nullptr ? c.number : runtime::clip(number));
    EXPECT_EQ(runtime::clip(query("SELECT Id_Tarjeta FROM CONTRATOS WHERE Id_Contrato = ?", id)),
              c.card != nullptr ? c.card : runtime::clip(card));
    db::ThreadConnection::get().execute("UPDATE CONTRATOS SET Id_Tarjeta = ?, Tar_Nro = ? WHERE Id_Contrato = ?",
                                        {SqlValue::text(card), SqlValue::text(number), id[0]});
  }
  // Accepting the account, typed again, gives the contract its number.
  open(data::ChangeRecord, 41);
  user_.tab("&5) Débito Automático");
  user_.type("?CONT:Tar_Nro", "4509950000045678");
  user_.type("?CONT:Id_Cta_Banco", "2");
  EXPECT_EQ(user_.value("?CONT:Tar_Nro"), query("SELECT Cuenta_Nro FROM BANCOS_CTAS WHERE Id_Cta_Banco = 2"));
  cancel();
}

TEST_F(ContractFormTest, ABankDebitCardAsksForTheClientsAccount) {
  open(data::InsertRecord, 0);
  user_.tab("&5) Débito Automático");
  for (const auto& [card, required] : {std::pair{"CBU-GAL", true}, std::pair{"VISA", false}}) {
    SCOPED_TRACE(card);
    user_.type("?CONT:Id_Tarjeta", card);
    EXPECT_EQ(control("?CONT:Id_Cta_Banco").required, required);
  }
  cancel();
}

// The swimming contract 5 keeps its two slots through a save; a slot the
// database refuses leaves the contract, its item and its slots as they were.
TEST_F(ContractFormTest, TheChosenSlotsAreWrittenWithTheContractOrNothingIs) {
  db::Connection& c = db::ThreadConnection::get();
  // The single-product tab shows once the type is accepted again.
  open(data::ChangeRecord, 5);
  answerCapacityLock();
  user_.type("?CONT:Id_Tipo_Con", "7");
  user_.tab("3) Producto");
  const runtime::ControlSnapshot& slots = control("?HorariosList");
  ASSERT_EQ(slots.cells.size(), 2u);
  EXPECT_EQ(slots.cells[0][1], "Lunes");
  cancel();

  c.executeDefinition("CREATE TRIGGER T_PRUEBA_CONTRATO FOR CONTRATOS_PROD_HORARIOS BEFORE INSERT AS "
                      "DECLARE X INTEGER; BEGIN IF (NEW.Id_Prod_Familia_Horario = 2) THEN X = 1 / 0; END");
  open(data::ChangeRecord, 5);
  answerCapacityLock();
  user_.press("Aceptar");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_EQ(failure.text.rfind("No se pudieron guardar los horarios del contrato.|", 0), 0u) << failure.text;
  user_.answer("OK");
  cancel();
  EXPECT_EQ(rowsOf(5), "1/1/2");
  EXPECT_EQ(query("SELECT COALESCE(Ult_Imp_Final, 0) FROM CONTRATOS WHERE Id_Contrato = 5"), "0.00");
  c.executeDefinition("DROP TRIGGER T_PRUEBA_CONTRATO");

  // With appointments asked for, the slots with a resource book them in the
  // same transaction.
  setParameter("Generar_CRM_Turnos", "INTEGER", runtime::Value(1));
  open(data::ChangeRecord, 5);
  answerCapacityLock();
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(query("SELECT LIST(Id_Prod_Familia_Horario || ':' || Item) FROM (SELECT Id_Prod_Familia_Horario, Item "
                  "FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato = 5 ORDER BY Id_Prod_Familia_Horario)"),
            "1:1,2:1");
  c.execute("UPDATE CONTRATOS SET Ult_Imp_Final = 0, Ult_Fecha_IF = NULL, Fecha_Precio_Fijo_Hasta = NULL "
            "WHERE Id_Contrato = 5");
  restoreSwimmingItem();
}

// The swimming contract 5 (its family here not keeping to capacity) opens
// on its item list, its one item shown read only and the single product's
// tab hidden; accepting its type or its client again shows that tab in
// place of the list. Saved unchanged, its item is the tab's product with
// the eight units it had (a new item starts with one).
TEST_F(ContractFormTest, AStoredSingleProductContractOpensOnItsItemList) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute("UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 0 WHERE Id_Familia = 30");
  const std::string product =
      query("SELECT TRIM(Id_Producto) FROM CONTRATOS_PROD WHERE Id_Contrato = 5");
  const std::string units = query("SELECT CAST(Cantidad AS INTEGER) FROM CONTRATOS_PROD WHERE Id_Contrato = 5");
  ASSERT_EQ(units, "8");
  for (const char* accepted : {"?CONT:Id_Tipo_Con", "?CONT:Id_Cliente"}) {
    SCOPED_TRACE(accepted);
    open(data::ChangeRecord, 5);
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_TRUE(control("?TabProductos").visible);
    EXPECT_FALSE(control("?TabProducto").visible);
    user_.tab("&2) Productos");
    const runtime::ControlSnapshot& items = control("?ItemsList");
    ASSERT_EQ(items.cells.size(), 1u);
    EXPECT_EQ(items.cells[0][0], product);
    for (const char* button : {"?InsertItem", "?ChangeItem", "?DeleteItem", "?FormulaButton"})
      EXPECT_FALSE(control(button).enabled) << button;
    user_.tab("&1) General");
    user_.type(accepted, user_.value(accepted));
    EXPECT_FALSE(control("?TabProductos").visible);
    EXPECT_TRUE(control("?TabProducto").visible);
    if (std::string(accepted) == "?CONT:Id_Cliente") {
      user_.press("Aceptar");
      EXPECT_EQ(response(), data::RequestCompleted);
      EXPECT_EQ(query("SELECT LIST(TRIM(Id_Producto) || '|' || CAST(Cantidad AS INTEGER)) "
                      "FROM CONTRATOS_PROD WHERE Id_Contrato = 5"),
                product + "|" + units);
      c.execute(
          "UPDATE CONTRATOS SET Ult_Imp_Final = 0, Ult_Fecha_IF = NULL, "
          "Fecha_Precio_Fijo_Hasta = NULL WHERE Id_Contrato = 5");
      restoreSwimmingItem();
    } else {
      cancel();
    }
  }
  // A contract of several items keeps its list open to changes.
  open(data::ChangeRecord, 4);
  user_.tab("&2) Productos");
  EXPECT_TRUE(control("?ChangeItem").enabled);
  cancel();
  c.execute("UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 1 WHERE Id_Familia = 30");
}

// A slot attended by a resource books the contract's appointments at the
// save; the person is told once the contract and its slots are committed,
// so what the message reports is already in the database.
TEST_F(ContractFormTest, AppointmentsBookedAtTheSaveEndWithTheSuccessMessage) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute(
      "INSERT INTO PROD_FAMILIAS_HOR_RECURSOS (Id_Prod_Familia_Horario, Id_Recurso, Activo) "
      "VALUES (1, 'PROF-NAT', 1)");
  setParameter("Generar_CRM_Turnos", "INTEGER", runtime::Value(1));
  ASSERT_EQ(query("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = 5 AND "
                  "Fecha_Precio_Fijo_Hasta IS NOT NULL"),
            "0");
  // The save writes the slots again, under numbers the database draws.
  const long long slotsBefore = std::stoll(query(
      "SELECT MAX(Id_Contrato_Prod_Horario) FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato = 5"));
  open(data::ChangeRecord, 5);
  answerCapacityLock();
  user_.press("Aceptar");
  const runtime::MessageRequest done = user_.message();
  EXPECT_EQ(done.text, "Proceso finalizado con éxito");
  EXPECT_EQ(done.title, "Fin Proceso");
  // Read from this test's own connection while the message shows: committed.
  EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = 5 AND "
                  "Fecha_Precio_Fijo_Hasta IS NOT NULL"),
            "1");
  EXPECT_GT(std::stoll(query("SELECT MIN(Id_Contrato_Prod_Horario) FROM CONTRATOS_PROD_HORARIOS "
                             "WHERE Id_Contrato = 5")),
            slotsBefore);
  EXPECT_EQ(rowsOf(5), "1/1/2");
  user_.answer("OK");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_FALSE(user_.messageShowing());

  c.execute("DELETE FROM PROD_FAMILIAS_HOR_RECURSOS WHERE Id_Recurso = 'PROF-NAT'");
  c.execute(
      "UPDATE CONTRATOS SET Ult_Imp_Final = 0, Ult_Fecha_IF = NULL, Fecha_Precio_Fijo_Hasta = NULL "
      "WHERE Id_Contrato = 5");
  restoreSwimmingItem();
}

// A booking the appointment procedure refuses, or fails outright, keeps the
// contract: it is saved with its slots and nothing is told, and what the
// refused booking wrote before answering is undone with it.
TEST_F(ContractFormTest, ARefusedBookingKeepsTheContractSaved) {
  db::Connection& c = db::ThreadConnection::get();
  c.execute(
      "INSERT INTO PROD_FAMILIAS_HOR_RECURSOS (Id_Prod_Familia_Horario, Id_Recurso, Activo) "
      "VALUES (1, 'PROF-NAT', 1)");
  c.executeDefinition("CREATE TABLE PRUEBA_TURNOS (Id INTEGER)");
  setParameter("Generar_CRM_Turnos", "INTEGER", runtime::Value(1));
  const db::SchemaRoutine* routine = nullptr;
  for (const db::SchemaRoutine& each : db::SchemaRoutines::all())
    if (each.name == "QPJ_Turnos_Generar")
      routine = &each;
  ASSERT_NE(routine, nullptr);
  struct Case {
    const char* what;
    const char* body;
  };
  const Case cases[] = {
      {"answered with an error",
       "BEGIN INSERT INTO PRUEBA_TURNOS VALUES (1); COL1 = '1'; COL2 = 'Sin lugar'; SUSPEND; END"},
      {"failed", "BEGIN INSERT INTO PRUEBA_TURNOS VALUES (1); COL1 = CAST('x' AS INTEGER); SUSPEND; END"},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    c.executeDefinition(std::string("CREATE OR ALTER PROCEDURE QPJ_Turnos_Generar (ARGUMENTO VARCHAR(8191)) "
                                    "RETURNS (COL1 VARCHAR(10), COL2 VARCHAR(200)) AS ") +
                        cs.body);
    open(data::ChangeRecord, 5);
    answerCapacityLock();
    user_.press("Aceptar");
    EXPECT_FALSE(user_.messageShowing()) << user_.message().text;
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = 5 AND "
                    "Fecha_Precio_Fijo_Hasta IS NOT NULL"),
              "1");
    EXPECT_EQ(rowsOf(5), "1/1/2");
    EXPECT_EQ(query("SELECT COUNT(*) FROM PRUEBA_TURNOS"), "0");
    c.execute(
        "UPDATE CONTRATOS SET Ult_Imp_Final = 0, Ult_Fecha_IF = NULL, Fecha_Precio_Fijo_Hasta = NULL "
        "WHERE Id_Contrato = 5");
    restoreSwimmingItem();
  }
  c.executeDefinition(db::SchemaRoutines::createOrAlterText(*routine));
  c.execute("DELETE FROM PROD_FAMILIAS_HOR_RECURSOS WHERE Id_Recurso = 'PROF-NAT'");
}

// What the pickers of the single-product tab answer, scripted by each test:
// the price query's product (blank: cancelled) and price list, the room
// picker's room (0: cancelled) and the slot picker's marks, one set per
// opening (none left: cancelled).
struct ScriptedPickers {
  static inline std::string product;
  static inline long long list = 0;
  static inline long long room = 0;
  static inline std::vector<std::vector<runtime::Long>> rounds;
  static inline std::size_t opened = 0;
  static inline runtime::Long teacher = 0;
  static inline int teacherCalls = 0;

  static std::string priceQuery(const runtime::ExportArgs&) {
    data::GLO.ID_PRODUCTO = product;
    data::GLO.Lista_Precio_Elegida = Decimal(list);
    data::GlobalResponse = product.empty() ? data::RequestCancelled : data::RequestCompleted;
    return {};
  }
  static std::string roomPicker(const runtime::ExportArgs&) {
    dictionary::PFSAL.Id_Prod_Familia_Sala = static_cast<runtime::Long>(room);
    data::GlobalResponse = room == 0 ? data::RequestCancelled : data::RequestCompleted;
    return {};
  }
  static std::string teacherPicker(const runtime::ExportArgs&) {
    ++teacherCalls;
    pickers::EMP.ID_EMPLEADO = teacher;
    data::GlobalResponse = teacher == 0 ? data::RequestCancelled : data::RequestCompleted;
    return {};
  }
  static std::string slotPicker(const runtime::ExportArgs&) {
    if (opened >= rounds.size()) {
      data::GlobalResponse = data::RequestCancelled;
      return {};
    }
    data::NEWTAG_PTRM(704);
    for (const runtime::Long code : rounds[opened++])
      data::SETTAG_PTRM(704, code);
    data::GlobalResponse = data::RequestCompleted;
    return {};
  }
};

// Laura's brother Tomás (client 5, born 1 August 2012) takes swimming
// (NAT-CLA, two slots a week) in the learners' pool (room 6, 3 to 15 years
// by the school year); his contract 5 holds the Monday and Wednesday slots.
class SingleProductTest : public ContractFormTest {
 protected:
  void SetUp() override {
    ContractFormTest::SetUp();
    table_.add("PRECIOS_CONTRATOS:ELEGIR@F", ScriptedPickers::priceQuery);
    table_.add("PROD_FAMILIAS_SALAS:ELEGIR@Flsb", ScriptedPickers::roomPicker);
    table_.add("PROD_FAMILIAS_HORARIOS:ELEGIRCONTAG@FsbOl", ScriptedPickers::slotPicker);
    ScriptedPickers::product.clear();
    ScriptedPickers::list = 0;
    ScriptedPickers::room = 0;
    ScriptedPickers::rounds.clear();
    ScriptedPickers::opened = 0;
  }
  void TearDown() override {
    db::Connection& c = db::ThreadConnection::get();
    c.execute("DELETE FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato > ?", {SqlValue::integer(highest_)});
    c.execute("DELETE FROM CONTRATOS_PROD WHERE Id_Contrato > ?", {SqlValue::integer(highest_)});
    ContractFormTest::TearDown();
  }
  // A new swimming contract for Tomás with its product typed.
  void openSwimming() {
    open(data::InsertRecord, 0, -1, 5);
    user_.type("?CONT:Id_Tipo_Con", "7");
    user_.tab("3) Producto");
  }
  std::vector<std::string> slotCodes() {
    std::vector<std::string> codes;
    for (const auto& row : control("?HorariosList").cells)
      codes.push_back(std::string(runtime::trim(row.back())));
    return codes;
  }
};

TEST(ContractChecks, TheCapacityIsCountedOnTheContractsStartTodayOrItsEnd) {
  const runtime::Long today = runtime::dateFromYmd(2026, 5, 10);
  const struct {
    runtime::Long from;
    runtime::Long to;
    runtime::Long day;
  } cases[] = {
      {runtime::dateFromYmd(2026, 6, 1), 0, runtime::dateFromYmd(2026, 6, 1)},   // not started yet
      {runtime::dateFromYmd(2026, 1, 1), 0, today},                              // open
      {runtime::dateFromYmd(2026, 1, 1), runtime::dateFromYmd(2026, 12, 31), runtime::dateFromYmd(2026, 12, 31)},
      {runtime::dateFromYmd(2026, 1, 1), today, today},                          // ends today
      {runtime::dateFromYmd(2025, 1, 1), runtime::dateFromYmd(2025, 12, 31), today},  // already ended
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(ContractChecks::capacityDay(today, c.from, c.to), c.day);
  }
}

// The product button takes the price query's product and list; a query
// left without a choice keeps the product chosen before. A typed code
// without a product opens the query: a choice replaces the code, a cancel
// puts the cursor back in the entry without a word. A blank code is told.
TEST_F(SingleProductTest, TheProductComesFromThePriceQueryAndACancelKeepsIt) {
  openSwimming();
  ScriptedPickers::product = "NAT-CLA";
  ScriptedPickers::list = 2;
  user_.press("?CallLookupProducto");
  EXPECT_EQ(user_.value("?LOC:Id_Producto"), "NAT-CLA");
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION_DETALLADA"), "Natación Clase Suelta");
  EXPECT_EQ(runtime::trim(user_.value("?LOC:CANT_HORARIOS")), "2");
  EXPECT_EQ(user_.value("?CONT:Id_Lista_Precio"), "2");
  ScriptedPickers::product.clear();
  user_.press("?CallLookupProducto");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(user_.value("?LOC:Id_Producto"), "NAT-CLA");
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION_DETALLADA"), "Natación Clase Suelta");

  user_.type("?LOC:Id_Producto", "NO-EXISTE");
  EXPECT_FALSE(user_.messageShowing());
  const runtime::WindowSnapshot shown = user_.current();
  EXPECT_EQ(shown.focus, shown.find("?LOC:Id_Producto")->number);
  ScriptedPickers::product = "NAT-CLA";
  ScriptedPickers::list = 0;
  user_.type("?LOC:Id_Producto", "NO-EXISTE");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(user_.value("?LOC:Id_Producto"), "NAT-CLA");
  EXPECT_EQ(user_.value("?LOC:DESCRIPCION_DETALLADA"), "Natación Clase Suelta");

  user_.type("?LOC:Id_Producto", "");
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.text, "Producto inexistente");
  EXPECT_EQ(told.title, "ERROR");
  user_.answer("OK");
  cancel();
}

// The client's age on the single-product tab follows the client accepted.
TEST_F(SingleProductTest, TheAgeFollowsTheClientAccepted) {
  open(data::InsertRecord, 0, -1, 0);
  user_.type("?CONT:Id_Tipo_Con", "7");
  EXPECT_EQ(runtime::trim(user_.value("?LOC:Edad")), "0");
  user_.type("?CONT:Id_Cliente", "5");
  user_.tab("3) Producto");
  // Tomás's age today, born on 1 August 2012.
  const runtime::YearMonthDay now = runtime::ymdFromDate(runtime::today());
  const int age = now.year - 2012 - (now.month * 100 + now.day < 801 ? 1 : 0);
  EXPECT_EQ(runtime::trim(user_.value("?LOC:Edad")), std::to_string(age));
  cancel();
}

// The professional is a code entry like the others: a known code shows
// the name; one without a row opens the teachers' picker, and leaving it
// without a choice shows no name.
TEST_F(SingleProductTest, TheProfessionalShowsItsNameOrOpensThePicker) {
  replaceExport("PROFESORES:ELEGIR@F", ScriptedPickers::teacherPicker);
  ScriptedPickers::teacher = 0;
  ScriptedPickers::teacherCalls = 0;
  openSwimming();
  user_.type("?CONT:Id_Empleado", "2");
  EXPECT_EQ(runtime::trim(user_.value("?EMP:Apellido_Nombre")), "Benítez, Jorge Luis");
  EXPECT_EQ(ScriptedPickers::teacherCalls, 0);
  user_.type("?CONT:Id_Empleado", "99");
  EXPECT_EQ(ScriptedPickers::teacherCalls, 1);
  EXPECT_EQ(runtime::trim(user_.value("?EMP:Apellido_Nombre")), "");
  ScriptedPickers::teacher = 1;
  user_.press("?CallLookupProfesor");
  EXPECT_EQ(ScriptedPickers::teacherCalls, 2);
  EXPECT_EQ(user_.value("?CONT:Id_Empleado"), "1");
  EXPECT_EQ(runtime::trim(user_.value("?EMP:Apellido_Nombre")), "Acosta, Mariana");
  cancel();
}

// The room's sex is a warning only; its ages stop at the room.
TEST_F(SingleProductTest, TheRoomWarnsOfItsSexAndChecksTheClientsAge) {
  const struct {
    long long room;
    std::vector<std::string> told;
    const char* name;
  } cases[] = {
      {6, {}, "Pileta de Aprendizaje"},
      // Pilates is for women from 18: both are told.
      {4,
       {"La sala no corresponde al sexo requerido.", "Verifique la edad para la actividad seleccionada"},
       "Sala de Pilates"},
      // The Olympic pool takes anyone from 6: 0 is no maximum.
      {5, {}, "Pileta Olímpica"},
  };
  openSwimming();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user_.type("?Loc:Id_Prod_Familia_Sala", std::to_string(c.room));
    for (const std::string& text : c.told) {
      EXPECT_EQ(user_.message().text, text);
      user_.answer("OK");
    }
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(user_.value("?LOC:SALADESCRIPCION"), c.name);
  }
  // The button takes the picker's room; a cancelled picker keeps it.
  ScriptedPickers::room = 6;
  user_.press("?CallLookupSala");
  EXPECT_EQ(runtime::trim(user_.value("?Loc:Id_Prod_Familia_Sala")), "6");
  ScriptedPickers::room = 0;
  user_.press("?CallLookupSala");
  EXPECT_EQ(runtime::trim(user_.value("?Loc:Id_Prod_Familia_Sala")), "6");
  // Tomás's age today, born on 1 August 2012.
  const runtime::YearMonthDay now = runtime::ymdFromDate(runtime::today());
  const int age = now.year - 2012 - (now.month * 100 + now.day < 801 ? 1 : 0);
  EXPECT_EQ(runtime::trim(user_.value("?LOC:Edad")), std::to_string(age));
  cancel();
}

// The slot picker opens again until the choice fits the product's two
// slots: required slots must be exactly two, optional ones at most two.
TEST_F(SingleProductTest, TheSlotPickerOpensAgainUntilTheChoiceFits) {
  const std::string fewer = "Debe seleccionar la cantidad de Horarios correspndientes a la actividad, corresponde: 2";
  const std::string more = "Ha Superado la cantidad de Horarios correspndientes a la actividad, corresponde: 2";
  const struct {
    const char* name;
    bool optional;
    std::vector<std::vector<runtime::Long>> rounds;
    std::vector<std::string> told;
    std::vector<std::string> chosen;
  } cases[] = {
      {"required: one, three, then two", false, {{1}, {1, 2, 3}, {3, 1}}, {fewer, fewer}, {"1", "3"}},
      {"required: none reopens silently", false, {{}, {1, 2}}, {}, {"1", "2"}},
      {"required: cancelled keeps the last choice", false, {{2}}, {fewer}, {"2"}},
      {"optional: none ends", true, {{}}, {}, {}},
      {"optional: three, then one", true, {{1, 2, 3}, {2}}, {more}, {"2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openSwimming();
    user_.type("?LOC:Id_Producto", "NAT-CLA");
    user_.check("?LOC:HORARIOS_OPCIONAL", c.optional);
    ScriptedPickers::rounds = c.rounds;
    ScriptedPickers::opened = 0;
    user_.press("Selección Horarios");
    for (const std::string& text : c.told) {
      const runtime::MessageRequest told = user_.message();
      EXPECT_EQ(told.text, text);
      EXPECT_EQ(told.title, "ATENCION");
      user_.answer("OK");
    }
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(slotCodes(), c.chosen);
    cancel();
  }
}

// The checks of the single product at the save, each with what stops it,
// asks or lets it through. Tomás already holds swimming in contract 5, so
// a new swimming contract of his is asked about.
TEST_F(SingleProductTest, TheSingleProductChecksStopAskOrLetTheSaveThrough) {
  const std::string period = "ATENCIÓN: Ya posee un contrato (Cód: 5)  que contiene el producto: NAT-CLA en el periodo "
                             "deseado. ¿Igual desea cargar este contrato?";
  const std::string full =
      "Cupo no disponible para Natatorio sala 6 horario Lunes Lunes de 08:00 a 09:00 08:00 a 09:00 (1)||El cupo "
      "establecido es de 2|La ocupación actual es de 2|Actividad sin cupo disponible";
  struct Told {
    std::string text;
    std::string title;
    const char* answer;
  };
  const struct {
    const char* name;
    runtime::Byte request;
    const char* setUp;    // undone by `undo`
    const char* undo;
    const char* product;  // typed on a new contract
    bool optional;
    std::vector<runtime::Long> slots;
    std::vector<Told> told;
    bool completed;
  } cases[] = {
      {"no product", data::InsertRecord, "", "", "", true, {}, {{"Producto inexistente", "ERROR", "OK"}}, false},
      {"required slots, none chosen", data::InsertRecord, "", "", "NAT-CLA", false, {},
       {{"Debe seleccionar la cantidad de Horarios correspndientes a la actividad, corresponde: 2", "ATENCION", "OK"}},
       false},
      {"required slots, two chosen, the period kept", data::InsertRecord, "", "", "NAT-CLA", false, {1, 2},
       {{period, "ATENCIÓN", "&Si"}}, true},
      {"optional slots, none chosen, the period dropped", data::InsertRecord, "", "", "NAT-CLA", true, {},
       {{period, "ATENCIÓN", "&No"}}, false},
      // Another desk saved a contract under the number this form shows
      // (the highest plus one, past the other pupil's below): the new
      // contract's check still sees it.
      {"the product in a contract saved meanwhile under the number shown", data::InsertRecord,
       "UPDATE CONTRATOS SET Activo = 0 WHERE Id_Contrato = 5; "
       "INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, Activo) "
       "SELECT (SELECT MAX(Id_Contrato) + 1 FROM CONTRATOS), 'Otra estación', Id_Cliente, Id_Tipo_Con, Fecha_Alta, "
       "Fecha_Desde, 1 FROM CONTRATOS WHERE Id_Contrato = 5; "
       "INSERT INTO CONTRATOS_PROD (Id_Contrato, Item, Id_Producto, Cantidad, Precio, Flag_Facturable, "
       "Id_Prod_Familia_Sala) SELECT MAX(Id_Contrato), 1, 'NAT-CLA', 1, 0, 1, 6 FROM CONTRATOS",
       "DELETE FROM CONTRATOS_PROD WHERE Id_Contrato IN (SELECT Id_Contrato FROM CONTRATOS WHERE Descripcion = "
       "'Otra estación'); DELETE FROM CONTRATOS WHERE Descripcion = 'Otra estación'; "
       "UPDATE CONTRATOS SET Activo = 1 WHERE Id_Contrato = 5",
       "NAT-CLA", false, {1, 2},
       {{"ATENCIÓN: Ya posee un contrato (Cód: " + std::to_string(highest_ + 101) +
             ")  que contiene el producto: NAT-CLA en el periodo deseado. ¿Igual desea cargar este contrato?",
         "ATENCIÓN", "&No"}},
       false},
      {"a room for younger children", data::ChangeRecord,
       "UPDATE PROD_FAMILIAS_SALAS SET Edad_Max = 5 WHERE Id_Prod_Familia_Sala = 6",
       "UPDATE PROD_FAMILIAS_SALAS SET Edad_Max = 15 WHERE Id_Prod_Familia_Sala = 6", "", false, {},
       {{"Verifique la edad para la actividad seleccionada", "ATENCION", "OK"}}, false},
      // Occupation equal to the capacity already refuses the slot.
      {"a full slot", data::ChangeRecord, "UPDATE PROD_FAMILIAS_HORARIOS SET Cupo = 2 WHERE Id_Prod_Familia_Horario = 1",
       "UPDATE PROD_FAMILIAS_HORARIOS SET Cupo = 20 WHERE Id_Prod_Familia_Horario = 1", "", false, {},
       {{full, "Atención: Actividad sin cupo disponible.", "OK"},
        {"Verifique el cupo disponible para la actividad seleccionada", "ATENCION", "OK"}},
       false},
      {"a family that does not keep to capacity", data::ChangeRecord,
       "UPDATE PROD_FAMILIAS_HORARIOS SET Cupo = 2 WHERE Id_Prod_Familia_Horario = 1; "
       "UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 0 WHERE Id_Familia = 30",
       "UPDATE PROD_FAMILIAS_HORARIOS SET Cupo = 20 WHERE Id_Prod_Familia_Horario = 1; "
       "UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 1 WHERE Id_Familia = 30",
       "", false, {}, {}, true},
  };
  db::Connection& connection = db::ThreadConnection::get();
  const auto run = [&connection](const char* statements) {
    std::string_view rest(statements);
    while (!rest.empty()) {
      const std::size_t end = rest.find("; ");
      connection.execute(std::string(rest.substr(0, end)));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    }
  };
  // Besides contract 5, two other active contracts hold the Monday slot.
  const long long other = highest_ + 100;
  ASSERT_EQ(query("SELECT MAX(Id_Contrato) FROM CONTRATOS"), std::to_string(highest_));
  connection.execute("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, "
                     "Fecha_Desde, Activo) VALUES (?, 'Otro alumno', 8, 7, '2026-01-01 10:00:00', "
                     "'2026-01-01 00:00:00', 1)",
                     {SqlValue::integer(other)});
  connection.execute("INSERT INTO CONTRATOS_PROD_HORARIOS (Item, Id_Prod_Familia_Horario, Id_Contrato) VALUES (1, 1, ?)",
                     {SqlValue::integer(other)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.request == data::InsertRecord) {
      openSwimming();
      if (*c.product != '\0')
        user_.type("?LOC:Id_Producto", c.product);
      user_.type("?Loc:Id_Prod_Familia_Sala", "6");
      user_.check("?LOC:HORARIOS_OPCIONAL", c.optional);
      if (!c.slots.empty()) {
        ScriptedPickers::rounds = {c.slots};
        ScriptedPickers::opened = 0;
        user_.press("Selección Horarios");
      }
    } else {
      open(c.request, 5);
      answerCapacityLock();
    }
    run(c.setUp);
    user_.press("Aceptar");
    for (const Told& told : c.told) {
      const runtime::MessageRequest shown = user_.message();
      EXPECT_EQ(shown.text, told.text);
      EXPECT_EQ(shown.title, told.title);
      user_.answer(told.answer);
    }
    if (c.completed) {
      user_.waitReturn();
      EXPECT_EQ(response(), data::RequestCompleted);
    } else {
      EXPECT_FALSE(user_.messageShowing());
      cancel();
    }
    run(c.undo);
    if (c.request == data::InsertRecord && c.completed) {
      // The single item and its slots are written with the new contract.
      EXPECT_EQ(query("SELECT LIST(Item || ':' || TRIM(Id_Producto) || ':' || Id_Prod_Familia_Sala || ':' || "
                      "CAST(Cantidad AS INTEGER)) FROM CONTRATOS_PROD WHERE Id_Contrato = ?",
                      {SqlValue::integer(lastContract_)}),
                "1:NAT-CLA:6:1");
      EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato = ? AND Item = 1",
                      {SqlValue::integer(lastContract_)}),
                "2");
      connection.execute("DELETE FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato = ?", {SqlValue::integer(lastContract_)});
      connection.execute("DELETE FROM CONTRATOS_PROD WHERE Id_Contrato = ?", {SqlValue::integer(lastContract_)});
      connection.execute("DELETE FROM CONTRATOS WHERE Id_Contrato = ?", {SqlValue::integer(lastContract_)});
    }
    if (c.request == data::ChangeRecord) {
      restoreSwimmingItem();
      connection.execute("UPDATE CONTRATOS SET Ult_Imp_Final = 0, Ult_Fecha_IF = NULL, Fecha_Precio_Fijo_Hasta = NULL "
                         "WHERE Id_Contrato = 5");
    }
  }
  connection.execute("DELETE FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato = ?", {SqlValue::integer(other)});
}

// A saved contract whose service keeps to capacity keeps its product and
// items; its room and slots may still change. A contract of a family that
// does not keep to it opens without the notice.
TEST_F(SingleProductTest, ASavedContractThatKeepsToCapacityKeepsItsProduct) {
  open(data::ChangeRecord, 5);
  answerCapacityLock();
  for (const char* use : {"?LOC:Id_Producto", "?LOC:OBSERVA_FACT", "?LOC:PRECIO_DIGITADO", "?ItemsList"})
    EXPECT_TRUE(control(use).readOnly) << use;
  for (const char* use : {"?CallLookupProducto", "?InsertItem", "?ChangeItem", "?DeleteItem", "?FormulaButton"})
    EXPECT_FALSE(control(use).enabled) << use;
  for (const char* use : {"?CallLookupSala", "?SelectHorarios"})
    EXPECT_TRUE(control(use).enabled) << use;
  EXPECT_EQ(user_.value("?LOC:Id_Producto"), "NAT-CLA");
  EXPECT_EQ(user_.value("?LOC:SALADESCRIPCION"), "Pileta de Aprendizaje");
  cancel();

  open(data::ChangeRecord, 4);
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_TRUE(control("?InsertItem").enabled);
  cancel();
}

// A slot another desk holds (it is saving a contract in the same class)
// keeps the save waiting before it counts the slot's places; past the lock
// timeout the save is refused in the system's words, after its transaction
// ended, and nothing is written.
TEST_F(SingleProductTest, ASlotAnotherDeskHoldsIsRefusedPastTheLockTimeout) {
  setParameter("LockTimeOut", "INTEGER", runtime::Value(1));
  db::Connection& otherDesk = db::ThreadConnection::get();
  const std::string stored = query("SELECT Ult_Imp_Final FROM CONTRATOS WHERE Id_Contrato = 5");
  open(data::ChangeRecord, 5);
  answerCapacityLock();
  user_.type("?CONT:Descripcion", "Natación de otro escritorio");
  otherDesk.begin();
  otherDesk.execute("SELECT Id_Prod_Familia_Horario FROM PROD_FAMILIAS_HORARIOS WHERE Id_Prod_Familia_Horario = 2 "
                    "WITH LOCK",
                    {}, {.native = true});
  user_.press("Aceptar");
  const runtime::MessageRequest told = user_.message();
  otherDesk.rollback();
  EXPECT_EQ(told.text.rfind("No se pudo reservar el horario 2 para contar su cupo.|", 0), 0u) << told.text;
  user_.answer("OK");
  EXPECT_FALSE(user_.messageShowing());
  cancel();
  setParameter("LockTimeOut", "INTEGER", runtime::Value(0));
  EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS WHERE Id_Contrato = 5 AND Descripcion LIKE '%otro escritorio%'"), "0");
  EXPECT_EQ(query("SELECT Ult_Imp_Final FROM CONTRATOS WHERE Id_Contrato = 5"), stored);
  EXPECT_EQ(query("SELECT COUNT(*) FROM CONTRATOS_PROD_HORARIOS WHERE Id_Contrato = 5"), "2");
}

// A capacity count the database refuses stops the save with its text; it
// proves nothing about the slot.
TEST_F(SingleProductTest, ACapacityCountTheDatabaseRefusesStopsTheSave) {
  db::Connection& connection = db::ThreadConnection::get();
  const auto define = [&connection](const std::string& body) {
    connection.executeDefinition(
        "ALTER FUNCTION QF_Contratos_Cupos_Contar (FAMILIA INTEGER, SALA INTEGER, HORARIO INTEGER, PRODUCTO "
        "VARCHAR(40), DIA VARCHAR(20), CONTRATO INTEGER) RETURNS INTEGER AS " + body);
  };
  std::ifstream source(KANTOVA_EXAMPLES "/../platform/db/schema/QF_Contratos_Cupos_Contar.sql");
  const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  const std::size_t body = text.find("\nAS\n");
  ASSERT_NE(body, std::string::npos);
  define("DECLARE X INTEGER; BEGIN X = 1 / 0; RETURN X; END");
  open(data::ChangeRecord, 5);
  answerCapacityLock();
  user_.press("Aceptar");
  const runtime::MessageRequest told = user_.message();
  define(text.substr(body + 4));
  EXPECT_EQ(told.title, "Error");
  EXPECT_EQ(told.text.rfind("No se pudo leer el cupo del horario 1.|", 0), 0u) << told.text;
  EXPECT_EQ(told.text.find("divide"), std::string::npos) << "the engine's words go to the trace";
  user_.answer("OK");
  EXPECT_FALSE(user_.messageShowing());
  cancel();
  EXPECT_EQ(query("SELECT CAST(Cantidad AS INTEGER) FROM CONTRATOS_PROD WHERE Id_Contrato = 5"), "8");
}

TEST(ContractSlots, TheAppointmentsArgumentAndTheWeekdays) {
  EXPECT_EQ(ContractSlots::appointmentJson(7, "V01 ", runtime::dateFromYmd(2026, 2, 1),
                                           runtime::dateFromYmd(2026, 12, 31), 5),
            R"({"FlagUsarTrans":"0","ModoDebug":"0","Id_Usuario":"7","Id_Recurso":"V01","Fecha_Desde":"20260201",)"
            R"("Fecha_Hasta":"20261231","Id_Contrato":"5"})");
  EXPECT_EQ(ContractSlots::weekdayName(0), "Domingo");
  EXPECT_EQ(ContractSlots::weekdayName(3), "Miercoles");
  EXPECT_EQ(ContractSlots::weekdayName(6), "Sabado");
  EXPECT_EQ(ContractSlots::weekdayName(7), "");
}

// A contract of the gym type whose items were left as 3 and 7 by deletes.
class ContractItemsSaveTest : public ContractFormTest {
 protected:
  void SetUp() override {
    ContractFormTest::SetUp();
    contract_ = highest_ + 1;
    db::Connection& c = db::ThreadConnection::get();
    // The swimming short's family keeps its slots' capacity, which would
    // lock the contract's items; these tests change them.
    c.execute("UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 0 WHERE Id_Familia = 30");
    c.execute("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, Fecha_Desde, "
              "Activo, Porc_Bonif, Imp_Bonif, Id_Lista_Precio) VALUES (?, 'Con huecos', 4, 4, '2026-01-05 10:00:00', "
              "'2026-01-01 00:00:00', 1, 10, 5, 3)",
              {SqlValue::integer(contract_)});
    c.execute("INSERT INTO CONTRATOS_PROD (Id_Contrato, Item, Id_Producto, Cantidad, Precio, Precio_Formula, "
              "Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable, Id_Prod_Familia_Sala) "
              "VALUES (?, 3, 'SHORT-01', 1, 100, '', 0, 0, 1, '', 0, 0)",
              {SqlValue::integer(contract_)});
    c.execute("INSERT INTO CONTRATOS_PROD (Id_Contrato, Item, Id_Producto, Cantidad, Precio, Precio_Formula, "
              "Cant_Cuotas, Cant_Includ, Flag_Facturable, Observa_Fact, Flag_No_Bonificable, Id_Prod_Familia_Sala) "
              "VALUES (?, 7, 'BOLSO-01', 2, 0, '', 0, 0, 0, '', 1, 0)",
              {SqlValue::integer(contract_)});
  }
  void TearDown() override {
    db::ThreadConnection::get().execute("DELETE FROM CONTRATOS_PROD WHERE Id_Contrato > ?",
                                        {SqlValue::integer(highest_)});
    db::ThreadConnection::get().execute("UPDATE PROD_FAMILIAS SET Flag_Valida_Cupo = 1 WHERE Id_Familia = 30");
    ContractFormTest::TearDown();
  }
  std::string items() {
    return query("SELECT LIST(Item || ':' || TRIM(Id_Producto), ',') FROM (SELECT Item, Id_Producto FROM "
                 "CONTRATOS_PROD WHERE Id_Contrato = ? ORDER BY Item)",
                 {SqlValue::integer(contract_)});
  }
  std::string keptAmount() {
    return query("SELECT COALESCE(Ult_Imp_Final, 0) FROM CONTRATOS WHERE Id_Contrato = ?",
                 {SqlValue::integer(contract_)});
  }

  long long contract_ = 0;
};

TEST_F(ContractItemsSaveTest, TheItemsShowTheirPricesAndTheTotalsBothBonuses) {
  open(data::ChangeRecord, contract_);
  user_.tab("&2) Productos");
  const runtime::ControlSnapshot& list = control("?ItemsList");
  ASSERT_EQ(list.cells.size(), 2u);
  EXPECT_EQ(list.cells[0][0], "SHORT-01");
  // The bag is not bonified: its check shows as the ticked icon.
  ASSERT_EQ(list.cellIcons.size(), 2u);
  EXPECT_EQ(list.cellIcons[0][4], 1);
  EXPECT_EQ(list.cellIcons[1][4], 2);
  // Only the billable item counts (the short pays no VAT): 100, less 10 %
  // and less 5.
  EXPECT_EQ(runtime::trim(user_.value("?LOC:TOTALCONIVA")), "100.00");
  EXPECT_EQ(runtime::trim(user_.value("?LOC:TOTALCONDESC")), "85.00");
  // The type's own products are listed beside them.
  EXPECT_EQ(control("?IncluidosList").cells.size(), 2u);
  cancel();
}

TEST_F(ContractItemsSaveTest, ASaveNumbersTheItemsInListOrderAndKeepsTheTotal) {
  open(data::ChangeRecord, contract_);
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(items(), "1:SHORT-01,2:BOLSO-01");
  EXPECT_EQ(Decimal::fromText(keptAmount()), Decimal::fromText("85"));
}

// A deactivation date is never dropped: typed beside a ticked "Activo" it
// is saved with the contract, which is stored inactive as unticking the box
// would have stored it; only a tick with no date saves the contract active.
TEST_F(ContractItemsSaveTest, ADeactivationDateSavesTheContractInactive) {
  const struct {
    const char* name;
    bool active;
    const char* date;
    const char* saved;  ///< Activo/Fecha_Baja/Id_Usuario_Baja read back.
  } cases[] = {
      {"ticked, with a date", true, "01/02/2030", "0/2030-02-01/-1"},
      {"ticked, no date", true, "", "1//0"},
      {"unticked, with a date", false, "01/02/2030", "0/2030-02-01/-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(data::ChangeRecord, contract_);
    user_.check("?CONT:Activo", c.active);
    if (*c.date != 0)
      user_.type("?CONT:Fecha_Baja_D", c.date);
    if (!c.active)
      user_.type("?CONT:Id_Motivo_Est", "1");
    user_.press("Aceptar");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(query("SELECT Activo || '/' || COALESCE(CAST(CAST(Fecha_Baja AS DATE) AS VARCHAR(10)), '') || '/' || "
                    "COALESCE(Id_Usuario_Baja, 0) FROM CONTRATOS WHERE Id_Contrato = ?",
                    {SqlValue::integer(contract_)}),
              c.saved);
  }
}

// The final amount kept with a new contract is its total as the rows stand
// at the save, whether the last row was left before "Aceptar" or was still
// being edited when it was pressed.
TEST_F(ContractItemsSaveTest, ANewContractKeepsTheTotalOfTheRowBeingEdited) {
  for (const bool leftFirst : {true, false}) {
    SCOPED_TRACE(leftFirst ? "row left first" : "row still edited");
    open(data::InsertRecord, 0, -1, 5);
    user_.type("?CONT:Id_Tipo_Con", "4");
    user_.tab("&2) Productos");
    user_.press("&Agregar");
    user_.type("?EIP_1", "SHORT-01");
    user_.type("?EIP_10", "100");
    if (leftFirst)
      user_.key("Enter");
    user_.press("Aceptar");
    EXPECT_EQ(response(), data::RequestCompleted);
    ASSERT_GT(lastContract_, highest_);
    const std::vector<SqlValue> saved{SqlValue::integer(lastContract_)};
    EXPECT_EQ(query("SELECT LIST(TRIM(Id_Producto) || ':' || CAST(Precio AS NUMERIC(18,2)), ',') FROM "
                    "CONTRATOS_PROD WHERE Id_Contrato = ?",
                    saved),
              "SHORT-01:100.00");
    EXPECT_EQ(Decimal::fromText(query("SELECT Ult_Imp_Final FROM CONTRATOS WHERE Id_Contrato = ?", saved)),
              Decimal::fromText("100"));
    // The next case starts without this contract, so no period overlaps.
    db::Connection& connection = db::ThreadConnection::get();
    connection.execute("DELETE FROM CONTRATOS_PROD WHERE Id_Contrato = ?", saved);
    connection.execute("DELETE FROM CONTRATOS WHERE Id_Contrato = ?", saved);
  }
}

TEST_F(ContractItemsSaveTest, ARefusedItemLeavesTheContractAsItWas) {
  db::ThreadConnection::get().executeDefinition(
      "CREATE TRIGGER T_PRUEBA_CONTRATO FOR CONTRATOS_PROD BEFORE UPDATE AS DECLARE X INTEGER; BEGIN "
      "IF (NEW.Id_Producto = 'BOLSO-01') THEN X = 1 / 0; END");
  open(data::ChangeRecord, contract_);
  user_.press("Aceptar");
  const runtime::MessageRequest failure = user_.message();
  EXPECT_EQ(failure.title, "Error");
  EXPECT_NE(failure.text.find("No se pudieron guardar las filas de la lista."), std::string::npos) << failure.text;
  user_.answer("OK");
  cancel();
  // Neither the first item's new number nor the contract's kept total stay.
  EXPECT_EQ(items(), "3:SHORT-01,7:BOLSO-01");
  EXPECT_EQ(Decimal::fromText(keptAmount()), Decimal());
}

// A value too large for its field is refused as it is typed; values that
// each fit but make a total the contract cannot keep (a bonus of 999.99 %
// with the largest amount, an item of 999,999,999 times 1000) stop the save
// with a message, and the form stays open with what was typed. Before, the
// save ended in "Error en el hilo 1: Desbordamiento numérico" and the form
// and the client's contract list closed, every edit lost.
TEST_F(ContractItemsSaveTest, ATotalTooLargeToKeepStopsTheSaveAndKeepsTheForm) {
  const struct {
    const char* name;
    bool item;
  } cases[] = {{"bonus", false}, {"item", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(data::ChangeRecord, contract_);
    const std::size_t beeps = user_.sounds().size();
    user_.type("?CONT:Imp_Bonif", "999999999999.99");
    EXPECT_EQ(user_.sounds().size(), beeps + 1);
    EXPECT_EQ(runtime::trim(user_.value("?CONT:Imp_Bonif")), "5.00");
    if (c.item) {
      user_.tab("&2) Productos");
      user_.press("&Agregar");
      user_.type("?EIP_1", "SHORT-01");
      user_.type("?EIP_7", "1000");
      user_.type("?EIP_10", "999999999");
      user_.key("Enter");
    } else {
      user_.type("?CONT:Porc_Bonif", "999.99");
      user_.type("?CONT:Imp_Bonif", "99999999999.99");
    }
    user_.press("Aceptar");
    const runtime::MessageRequest refused = user_.message();
    EXPECT_EQ(refused.text,
              "El total del contrato es demasiado grande para guardarse.|"
              "Revise los precios, las cantidades y la bonificación.");
    EXPECT_EQ(refused.title, "Error");
    user_.answer("OK");
    user_.waitWindow(kContractFormTestCaption);
    if (c.item) {
      EXPECT_EQ(control("?ItemsList").cells.size(), 3u);
    } else {
      EXPECT_EQ(runtime::trim(user_.value("?CONT:Porc_Bonif")), "999.99");
      EXPECT_EQ(runtime::trim(user_.value("?CONT:Imp_Bonif")), "99,999,999,999.99");
    }
    EXPECT_FALSE(user_.returned());
    cancel();
    EXPECT_EQ(response(), data::RequestCancelled);
    EXPECT_EQ(query("SELECT CAST(Porc_Bonif AS NUMERIC(9,2)) || '/' || "
                    "CAST(Imp_Bonif AS NUMERIC(18,2)) || '/' || COALESCE(Ult_Imp_Final, 0) "
                    "FROM CONTRATOS WHERE Id_Contrato = ?",
                    {SqlValue::integer(contract_)}),
              "10.00/5.00/0.00");
    EXPECT_EQ(items(), "3:SHORT-01,7:BOLSO-01");
  }
}

TEST_F(ContractItemsSaveTest, ADifferentTotalIsKeptOnlyWhenTheUserSaysSo) {
  const struct {
    const char* answer;
    bool completed;
    const char* kept;
  } cases[] = {{"&Si", true, "85"}, {"&No", true, "50"}, {"&Cancelar", false, "50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    db::ThreadConnection::get().execute(
        "UPDATE CONTRATOS SET Ult_Imp_Final = 50, Ult_Fecha_IF = '2026-02-03 10:00:00' WHERE Id_Contrato = ?",
        {SqlValue::integer(contract_)});
    open(data::ChangeRecord, contract_);
    user_.press("Aceptar");
    const runtime::MessageRequest question = user_.message();
    EXPECT_EQ(question.title, "Diferencia de importes");
    EXPECT_EQ(question.text,
              "El importe final del contrato (        85.00 ) difiere del último cálculado (        50.00 del "
              "03/02/2026 ).||Este importe es almacenado con fines estadísticos al momento de generar las "
              "facturaciones por lotes.||¿Desea actualizar la información?");
    user_.answer(c.answer);
    if (!c.completed)
      cancel();
    else
      user_.waitReturn();
    EXPECT_EQ(response(), c.completed ? data::RequestCompleted : data::RequestCancelled);
    EXPECT_EQ(Decimal::fromText(keptAmount()), Decimal::fromText(c.kept));
  }
}

TEST_F(ContractItemsSaveTest, AFormulaReplacesTheTypedPriceOnlyWhenThereIsOne) {
  const struct {
    const char* formula;
    const char* total;
    const char* stored;
  } cases[] = {{"2*150", "265.00", "0"}, {"Si(1 = 1, 300, 0)", "265.00", "0"}, {"", "85.00", "100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    db::Connection& connection = db::ThreadConnection::get();
    // Each case starts from the items as the set-up left them.
    connection.execute("UPDATE CONTRATOS_PROD SET Item = 3 WHERE Id_Contrato = ? AND Item = 1",
                       {SqlValue::integer(contract_)});
    connection.execute("UPDATE CONTRATOS_PROD SET Item = 7 WHERE Id_Contrato = ? AND Item = 2",
                       {SqlValue::integer(contract_)});
    connection.execute("UPDATE CONTRATOS_PROD SET Precio = 100, Precio_Formula = '' WHERE Id_Contrato = ? AND Item = 3",
                       {SqlValue::integer(contract_)});
    connection.execute("UPDATE CONTRATOS SET Ult_Imp_Final = 0 WHERE Id_Contrato = ?", {SqlValue::integer(contract_)});
    open(data::ChangeRecord, contract_);
    user_.tab("&2) Productos");
    user_.row(1, "?ItemsList");
    user_.press("&Fórmula / Obs. Factura");
    user_.waitWindow("Fórmula");
    user_.type("?CONTP:Precio_Formula", c.formula);
    user_.type("?CONTP:Observa_Fact", "Según convenio");
    user_.press("&Aceptar");
    user_.waitWindow(kContractFormTestCaption);
    EXPECT_EQ(runtime::trim(user_.value("?LOC:TOTALCONDESC")), c.total);
    user_.press("Aceptar");
    EXPECT_EQ(response(), data::RequestCompleted);
    EXPECT_EQ(Decimal::fromText(query("SELECT Precio FROM CONTRATOS_PROD WHERE Id_Contrato = ? AND Item = 1",
                                      {SqlValue::integer(contract_)})),
              Decimal::fromText(c.stored));
    EXPECT_EQ(query("SELECT Observa_Fact FROM CONTRATOS_PROD WHERE Id_Contrato = ? AND Item = 1",
                    {SqlValue::integer(contract_)}),
              "Según convenio");
  }
}

TEST_F(ContractItemsSaveTest, TheChecksStopAskOrLetTheSaveThrough) {
  const struct {
    const char* name;
    const char* setUp;  // run with the contract's number; empty: nothing
    runtime::Long user;
    const char* text;   // the message or question; empty: none
    const char* title;
    const char* answer;
    bool completed;
    bool cardCheckMissing;  // the treasury's card check is not in the export table
  } cases[] = {
      {"a valid card number",
       "UPDATE CONTRATOS SET Id_Tarjeta = 'VISA-BCO', Tar_Nro = '4509950000000004' "
       "WHERE Id_Contrato = ?",
       -1, "", "", "", true},
      // The check's own text, cut to its first 32 characters.
      {"a card number one digit short",
       "UPDATE CONTRATOS SET Id_Tarjeta = 'VISA-BCO', Tar_Nro = '450995000000000' "
       "WHERE Id_Contrato = ?",
       -1, "Error en la cantidad de dígitos.", "Validación de N° de Tarjeta / CBU", "OK", false},
      // A card code that names no card stops "Aceptar" at its entry, on its
      // tab, before the number is checked: its picker is offered (none here).
      {"an unknown card",
       "UPDATE CONTRATOS SET Id_Tarjeta = 'NOEXISTE', Tar_Nro = '4509950000000004' "
       "WHERE Id_Contrato = ?",
       -1, "", "", "", false},
      {"no card, whatever the number",
       "UPDATE CONTRATOS SET Id_Tarjeta = '', Tar_Nro = 'no es un número' "
       "WHERE Id_Contrato = ?",
       -1, "", "", "", true},
      {"a card and no check to run",
       "UPDATE CONTRATOS SET Id_Tarjeta = 'VISA-BCO', Tar_Nro = '4509950000000004' "
       "WHERE Id_Contrato = ?",
       -1, "No se pudo validar el N° de Tarjeta / CBU.", "Validación de N° de Tarjeta / CBU", "OK",
       false, true},
      {"a product the user may not sell", "", 5,
       "El usuario actual no está habilitado para el producto:||Short de Natación - SHORT-01",
       "Validación", "OK", false},
      {"a product the user sells", "", 2, "", "", "", true},
      {"a subgroup of another group",
       "UPDATE CONTRATOS SET Id_Grupo_Cont = 'GIM', Id_SubGrupo_Cont = 'NAT-ADU' WHERE Id_Contrato "
       "= ?",
       -1, "El subgrupo no corresponde al grupo del contrato.", "Error", "OK", false},
      {"a type the user may not assign",
       "UPDATE CONTRATOS SET Id_Tipo_Con = 8 WHERE Id_Contrato = ?", 2,
       "No tiene permisos para asignar este tipo de contrato.", "Error", "OK", false},
      {"the product in another contract, kept",
       "INSERT INTO CONTRATOS_PROD (Id_Contrato, Item, Id_Producto, Cantidad, Precio, "
       "Flag_Facturable, "
       "Id_Prod_Familia_Sala) SELECT Id_Contrato + 1, 1, 'SHORT-01', 1, 0, 1, 0 FROM CONTRATOS "
       "WHERE Id_Contrato = ?",
       -1, "", "ATENCIÓN", "&Si", true},
      {"the product in another contract, dropped", "", -1, "", "ATENCIÓN", "&No", false},
  };
  db::Connection& connection = db::ThreadConnection::get();
  // The other contract of the period cases, the client's too.
  connection.execute("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Alta, "
                     "Fecha_Desde, Activo) VALUES (?, 'Otro', 4, 4, '2026-02-01 10:00:00', '2026-02-01 00:00:00', 0)",
                     {SqlValue::integer(contract_ + 1)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.setUp != '\0')
      connection.execute(c.setUp, {SqlValue::integer(contract_)});
    if (std::string(c.title) == "ATENCIÓN")
      connection.execute("UPDATE CONTRATOS SET Activo = 1 WHERE Id_Contrato = ?", {SqlValue::integer(contract_ + 1)});
    const runtime::ExportTable withoutCardCheck;
    if (c.cardCheckMissing)
      runtime::DynamicCall::setOwnTable(&withoutCardCheck);
    open(data::ChangeRecord, contract_, c.user);
    user_.press("Aceptar");
    if (*c.title != '\0') {
      const runtime::MessageRequest shown = user_.message();
      EXPECT_EQ(shown.title, c.title);
      const std::string expected = *c.text != '\0' ? std::string(c.text)
                                                    : "ATENCIÓN: Ya posee un contrato (Cód: " +
                                                          std::to_string(contract_ + 1) +
                                                          ")  que contiene el producto: SHORT-01 en el periodo "
                                                          "deseado. ¿Igual desea cargar este contrato?";
      EXPECT_EQ(shown.text, expected);
      user_.answer(c.answer);
    }
    if (c.completed) {
      user_.waitReturn();
      EXPECT_EQ(response(), data::RequestCompleted);
      EXPECT_EQ(items(), "1:SHORT-01,2:BOLSO-01");
    } else {
      if (std::string(c.name) == "an unknown card") {
        const runtime::WindowSnapshot stopped = user_.current();
        EXPECT_EQ(stopped.focus, stopped.find("?CONT:Id_Tarjeta")->number);
        EXPECT_TRUE(stopped.find("?CONT:Id_Tarjeta")->visible) << "its tab comes to the front";
      }
      cancel();
      EXPECT_EQ(items(), "3:SHORT-01,7:BOLSO-01");
    }
    // The next case starts from the contract as the set-up made it.
    runtime::DynamicCall::setOwnTable(&table_);
    connection.execute("UPDATE CONTRATOS SET Id_Grupo_Cont = '', Id_SubGrupo_Cont = '', Id_Tipo_Con = 4, "
                       "Ult_Imp_Final = 0, Id_Tarjeta = '', Tar_Nro = '' WHERE Id_Contrato = ?",
                       {SqlValue::integer(contract_)});
    connection.execute("UPDATE CONTRATOS_PROD SET Item = 3 WHERE Id_Contrato = ? AND Item = 1",
                       {SqlValue::integer(contract_)});
    connection.execute("UPDATE CONTRATOS_PROD SET Item = 7 WHERE Id_Contrato = ? AND Item = 2",
                       {SqlValue::integer(contract_)});
  }
}

// A refusal of the checks speaks the installation's language.
TEST_F(ContractItemsSaveTest, ARefusedTypeIsToldThroughTheTranslator) {
  classlib::AppTranslator().AddTranslation("No tiene permisos para asignar este tipo de contrato.",
                                           "You may not assign this type of contract.");
  db::ThreadConnection::get().execute("UPDATE CONTRATOS SET Id_Tipo_Con = 8 WHERE Id_Contrato = ?",
                                      {SqlValue::integer(contract_)});
  open(data::ChangeRecord, contract_, 2);
  user_.press("Aceptar");
  const runtime::MessageRequest shown = user_.message();
  classlib::AppTranslator().Init();
  EXPECT_EQ(shown.text, "You may not assign this type of contract.");
  user_.answer("OK");
  cancel();
  EXPECT_EQ(items(), "3:SHORT-01,7:BOLSO-01");
}

TEST_F(ContractItemsSaveTest, TheDebtOfANewContractsClientIsReadWithBoundDates) {
  setParameter("Val_Deuda_Dias_Grac", "INTEGER", runtime::Value(1));
  setParameter("Cli_Ref_CtaCte_Agrup", "INTEGER", runtime::Value(0));
  setParameter("Val_Deuda_Desde", "DATE", runtime::Value(static_cast<long long>(runtime::dateFromYmd(2000, 1, 1))));
  // A client who owes nothing gets the contract without a word.
  const runtime::Long clean = std::stol(query(
      "SELECT FIRST 1 X.Id_Cliente FROM CLIENTES X WHERE X.Id_Cliente > 0 AND NOT EXISTS (SELECT 1 FROM CBTES C "
      "JOIN CLIENTES_CTACTE K ON K.Id_Trans = C.Id_Trans WHERE C.Id_Cliente = X.Id_Cliente) ORDER BY X.Id_Cliente"));
  open(data::InsertRecord, 0, -1, clean);
  user_.type("?CONT:Id_Tipo_Con", "4");
  user_.press("Aceptar");
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_TRUE(messages().empty()) << messages().front();
  // A debtor (the demo's client 4 owes 2,000.00) is told as the form opens;
  // a user without the right is refused, and the form does not open.
  const std::string owes = "¡ El cliente Gómez Laura código: 4 tiene una deuda de   2,000.00 !";
  open(data::InsertRecord, 0, 3, 4);
  const runtime::MessageRequest told = user_.message();
  EXPECT_EQ(told.title, "Atención");
  EXPECT_EQ(told.text, owes);
  user_.answer("OK");
  // The security object says no first, then the form.
  EXPECT_EQ(user_.message().text, "No tiene permiso para realizar esta operación.");
  user_.answer("OK");
  EXPECT_EQ(user_.message().text, "Acceso Denegado");
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(response(), data::RequestCancelled);
  EXPECT_EQ(lastTransError_, 1);
  // A user with the right opens it, and is told again at the save.
  open(data::InsertRecord, 0, -1, 4);
  EXPECT_EQ(user_.message().text, owes);
  user_.answer("OK");
  user_.type("?CONT:Id_Tipo_Con", "4");
  user_.press("Aceptar");
  EXPECT_EQ(user_.message().text, owes);
  user_.answer("OK");
  user_.waitReturn();
  EXPECT_EQ(response(), data::RequestCompleted);
  EXPECT_EQ(lastTransError_, 0);
  EXPECT_EQ(rowsOf(lastContract_), "1/0/0");
}

// The example scenario plays from the client's contract list, with the
// parameters that list reads at the demo's values.
TEST_F(ContractFormTest, TheContractFormScenarioPlays) {
  setParameter("Val_Contr_Facturado", "INTEGER", runtime::Value(0));
  setParameter("Val_Deuda_Desde", "DATE", runtime::Value(0));
  setParameter("Cont_Permit_CliInac", "INTEGER", runtime::Value(0));
  setParameter("Contrato_Cuota_Agui", "INTEGER", runtime::Value(0));
  setParameter("Generar_CRM_Turnos", "INTEGER", runtime::Value(0));
  setParameter("Moneda_Nacional", "STRING", runtime::Value("PES"));
  std::string transcript;
  EXPECT_EQ(pickers::testing::playScenario(KANTOVA_EXAMPLES "/contract_form.scn", transcript), 0) << transcript;
}

}  // namespace
}  // namespace kantova::contracts
