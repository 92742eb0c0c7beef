/*
 * Drives the older client form from opening to return and compares its controls, messages and
 * database rows with what each case expects. The fixture writes clients 451 to 454 over a
 * connection of its own; a test then opens the form through the scripted user, types and presses,
 * waits for the return, and reads the answer and the rows. The response and the transaction depth
 * are left by the form's call, so they mean something only after that wait. The last two tests
 * open no window: they call the save checks directly on the global record buffer CLI.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "clients/variants/Clientes_Ficha_Ant.h"
#include "clients/variants/OldClientSaveChecks.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/accounting/PlanCtasCuentasContablesRecord.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients {
namespace {

using Kind = OldClientCheckOutcome::Kind;

// The name the scripted user waits for; a window snapshot carries the same text as its procedure,
// which the e-mail test compares.
constexpr const char* kForm = "Clientes:Ficha:Ant";

// The value goes in as text whatever the declared type, so "0" serves an INTEGER parameter.
void setParameter(const char* name, const char* type, const std::string& value) {
  frame::XPARAM.Insert(name, type, "prueba", runtime::Value(value));
}

// The older form over its own clients: a holder (451) with three prints
// and a contract, an active member (452), an inactive member (453) and a
// client with one print (454); the scripted user opens the form on its
// thread and keeps what the form answered.
class OldClientFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::prepareClientVariantsDatabase(); }

  void SetUp() override {
    // This call empties XPARAMETROS, so the form's further parameters must come after it.
    testing::setVariantParameters();
    setParameter("Tipo_Persona", "STRING", "F");
    setParameter("Nun_Clie_Auto", "INTEGER", "0");
    setParameter("Val_dupl_Doc_clte", "INTEGER", "1");
    setParameter("Cli_Fecha_Alta", "INTEGER", "1");
    for (const char* zero : {"Skip_Cod_clte_alta", "Cli_Calle_Desc", "Cli_Foto_Formato", "Cli_Fotos_Base",
                             "Grab_cod_ant_doc", "Cli_Cod_Ant_Null", "Cli_Pregunt_Foto"})
      setParameter(zero, "INTEGER", "0");
    // The photo tests change the two folder parameters with an UPDATE, which does nothing to a
    // missing row; the empty rows must therefore exist from here on.
    for (const char* empty : {"Fam_CuotasSoc", "Cli_Fotos_Dir", "Cli_Fotos_Dir_Loc", "QP_Web"})
      setParameter(empty, "STRING", "");
    // Both members name 451 in Id_Cliente_Ref, which makes it their holder. Only 451 gets a
    // Credencial_Nro, and it is the only client whose card indicator the fingerprint test expects
    // to see.
    for (const char* row : {"(451, 'H-451', 'Quiroga Hugo', 'Quiroga', 'Hugo', 'M', 1, 0, 'CR-451', 111451)",
                            "(452, 'H-452', 'Quiroga Ana', 'Quiroga', 'Ana', 'F', 1, 451, '', 222452)",
                            "(453, 'H-453', 'Quiroga Luis', 'Quiroga', 'Luis', 'M', 0, 451, '', 333453)",
                            "(454, 'H-454', 'Sosa Marta', 'Sosa', 'Marta', 'F', 1, 0, '', 444454)"})
      outside_.execute(std::string("INSERT INTO CLIENTES (Id_Cliente, Id_Cliente_Externo, Razon_Social, Apellido, "
                                   "Nombre, Sexo, Activo, Id_Cliente_Ref, Credencial_Nro, Doc_Nro) VALUES ") + row);
    outside_.execute("UPDATE CLIENTES SET Tipo_Persona = 'F', Mercado = 'I' WHERE Id_Cliente BETWEEN 451 AND 454");
    // The prints of 451 go in as 7, 1, 3, while the form's caption must read 1,3,7: the order has
    // to come from the form and not from the insertion.
    for (const char* row : {"(451, 7)", "(451, 1)", "(451, 3)", "(454, 5)"})
      outside_.execute(std::string("INSERT INTO CLIENTES_HD (Id_Cliente, Nro) VALUES ") + row);
    outside_.execute("INSERT INTO CONTRATOS (Id_Contrato, Descripcion, Id_Cliente, Id_Tipo_Con, Fecha_Desde, Activo) "
                     "VALUES (9451, 'Cuota', 451, 1, '2024-01-01 00:00:00', 1)");
  }

  void TearDown() override {
    // Contracts, prints and e-mails go before the clients they belong to. The range ends at 499
    // and not at 454 because a test may add clients: the one without a usable number is finally
    // stored as 460.
    outside_.execute("DELETE FROM CONTRATOS WHERE Id_Contrato = 9451");
    outside_.execute("DELETE FROM CLIENTES_HD WHERE Id_Cliente BETWEEN 451 AND 499");
    outside_.execute("DELETE FROM CLIENTES_MAILS WHERE Id_Cliente BETWEEN 451 AND 499");
    outside_.execute("DELETE FROM CLIENTES WHERE Id_Cliente BETWEEN 451 AND 499");
    // For a test that wrote no file the folder does not exist, and remove_all then does nothing.
    std::filesystem::remove_all(scratch_);
  }

  // Starts the form and leaves it running: the caller goes on with waitForm and must reach
  // waitReturn before reading response_ or depth_. Both are reset before the call starts, as the
  // call itself writes them. No real depth is -1, so a test that expects 0 fails if the form never
  // came back.
  void open(runtime::Byte request, runtime::Long client) {
    response_ = 0;
    depth_ = -1;
    user_.call([this, request, client] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      data::RelationManager& clients = data::RelationManager::of(CLIENTES);
      clients.open();
      CLI.clear();
      CLI.Id_Cliente = client;
      // For client 0, the insertion, nothing is fetched and the form starts from the cleared
      // buffer.
      if (client != 0) data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
      data::GlobalRequest = request;
      Clientes_Ficha_Ant();
      // The answer is copied at once, before closing the file or the connection could touch the
      // global.
      response_ = data::GlobalResponse;
      // Taken after the form has returned: a value above 0 would mean that it left a transaction
      // open.
      depth_ = data::transactionDepth();
      clients.close();
      db::ThreadConnection::close();
    });
  }

  // Waits for the form; when it does not open, the failure tells the
  // messages shown instead.
  runtime::WindowSnapshot waitForm() {
    try {
      return user_.waitWindow(kForm);
    } catch (const std::exception&) {
      // Messages appear in square brackets with their title and errors in braces, so the two can
      // be told apart in the one line of the exception.
      std::string said;
      for (const runtime::MessageRequest& shown : user_.messages()) said += "[" + shown.title + ": " + shown.text + "] ";
      for (const std::string& error : user_.errors()) said += "{" + error + "} ";
      throw std::runtime_error("la ficha no se abrió: " + said);
    }
  }

  // Reads over another connection than the form's, so it shows committed rows and not the form's
  // unsaved work. A query that yields no value gives the text NULL, which the tests can compare
  // like any other result.
  std::string value(const std::string& sql) { return outside_.queryValue(sql).value_or("NULL"); }

  bool shown(const char* use) {
    // The snapshot is kept in a variable so that the control found in it stays valid while it is
    // read. A control that is absent and one that is hidden both count as not shown.
    const runtime::WindowSnapshot window = user_.current();
    const runtime::ControlSnapshot* found = window.find(use);
    return found != nullptr && found->visible;
  }

  // Reads the text of hidden controls too: the fingerprint test expects "Huella Dactilar" for
  // client 452 although the control is not visible. An absent control gives an empty text.
  std::string text(const char* use) {
    const runtime::WindowSnapshot window = user_.current();
    const runtime::ControlSnapshot* found = window.find(use);
    return found == nullptr ? std::string() : found->text;
  }

  // Cancels the form, gives up its changes if it asks, and waits for the return, so the answer and
  // the rows may be read afterwards. It accepts a question silently; a test that expects none has
  // to press "?CANCEL" itself.
  void closeForm() {
    user_.press("?CANCEL");
    if (user_.messageShowing()) user_.answer("&Si");
    user_.waitReturn();
  }

  std::string writeFile(const char* name, const std::string& content) {
    std::filesystem::create_directories(scratch_);
    const std::string path = (scratch_ / name).string();
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the path is handed to the form.
    std::ofstream(path) << content;
    return path;
  }

  runtime::ScriptedUser user_;
  // Written inside the form's call and read by the test body, hence atomic.
  std::atomic<int> response_{0};
  std::atomic<int> depth_{-1};
  db::Connection outside_ = db::TestDatabase::shared().connect();
  // The process number in the name keeps test programs that run at the same time out of each
  // other's folder, which TearDown deletes whole.
  std::filesystem::path scratch_ =
      std::filesystem::temp_directory_path() / ("ficha-ant-" + std::to_string(::getpid()));
};

TEST_F(OldClientFormTest, TheFingerprintIndicatorCountsTheBoundClientsPrints) {
  // Without prints the indicator is hidden and keeps its plain caption, one print gives the
  // singular without its number, and several give the plural with the numbers in order. The blanks
  // before and after the closing bracket for 451 belong to the expected text.
  const struct {
    runtime::Long client;
    bool fingerprints;
    std::string caption;
    bool card;
  } cases[] = {
      {452, false, "Huella Dactilar", false},
      {454, true, "Tiene 1 huella dactilar registrada", false},
      {451, true, "Tiene 3 huellas dactilares registradas (1,3,7 ) ", true},
  };
  for (const auto& c : cases) {
    open(data::ViewRecord, c.client);
    waitForm();
    EXPECT_EQ(shown("?HUELLADACT"), c.fingerprints) << c.client;
    EXPECT_EQ(text("?HUELLADACT"), c.caption) << c.client;
    EXPECT_EQ(shown("?CREDREGISTRADA"), c.card) << c.client;
    user_.press("?OK");
    user_.waitReturn();
    // Leaving a view with "?OK" still answers as cancelled, since nothing was saved.
    EXPECT_EQ(response_, data::RequestCancelled);
  }
}

// A member opens with the description of every code it holds beside the
// code: its document type, its holder, its address and its type.
// A collection locality typed 0 leaves the collection address without a
// place: its province and country go with it, on screen and in the row.
TEST_F(OldClientFormTest, ACollectionLocalityOfZeroClearsItsProvinceAndCountry) {
  // Without the bank, which this database's banks do not hold.
  const std::string bank = value("SELECT Id_Banco FROM CLIENTES WHERE Id_Cliente = 401");
  outside_.execute("UPDATE CLIENTES SET Id_Banco = 0 WHERE Id_Cliente = 401");
  open(data::ChangeRecord, 401);
  waitForm();
  user_.tab("&4 - Cobranza");
  user_.tab("Dirección de Cobranza");
  EXPECT_EQ(user_.value("?CLI:ID_PROVINCIA_COB"), "BA");
  // Only the locality is typed; the province, the country and the locality's description must
  // follow without a further key.
  user_.type("?CLI:ID_LOCALIDAD_COB", "0");
  EXPECT_EQ(user_.value("?CLI:ID_PROVINCIA_COB"), "");
  EXPECT_EQ(user_.value("?CLI:ID_PAIS_COB"), "");
  EXPECT_EQ(user_.value("?LOC2:DESCRIPCION"), "");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  // COALESCE makes a null and a blank code read alike, so an empty country, an empty province and
  // locality 0 join to "||0".
  EXPECT_EQ(value("SELECT COALESCE(TRIM(Id_Pais_Cob), '') || '|' || COALESCE(TRIM(Id_Provincia_Cob), '') || '|' || "
                  "COALESCE(Id_Localidad_Cob, 0) FROM CLIENTES WHERE Id_Cliente = 401"),
            "||0");
  // The comparisons above are EXPECT and not ASSERT, so one that fails still lets the test reach
  // this restoring of the row.
  outside_.execute("UPDATE CLIENTES SET Id_Pais_Cob = 'ARG', Id_Provincia_Cob = 'BA', Id_Localidad_Cob = 1, "
                   "Id_Banco = " + bank + " WHERE Id_Cliente = 401");
}

TEST_F(OldClientFormTest, TheOpeningShowsTheDescriptionOfEveryCode) {
  // The codes are set to rows whose descriptions are known. The holder is missing here because the
  // fixture has already given 452 its Id_Cliente_Ref, and ?CLI2:RAZON_SOCIAL has to show the name
  // of 451.
  outside_.execute("UPDATE CLIENTES SET Id_Tipo_Doc = '1', Id_Pais = 'ARG', Id_Provincia = 'BA', Id_Localidad = 1, "
                   "Id_Tipo_Cli = 3 WHERE Id_Cliente = 452");
  open(data::ChangeRecord, 452);
  waitForm();
  const struct {
    const char* use;
    const char* shown;
  } cases[] = {
      {"?DOCTIP:DESCRIPCION", "DNI"},         {"?CLI2:RAZON_SOCIAL", "Quiroga Hugo"},
      {"?PAI:DESCRIPCION", "Argentina"},      {"?PROV:DESCRIPCION", "Buenos Aires"},
      {"?LOC:DESCRIPCION", "La Plata"},       {"?CLIT:DESCRIPCION", "Socio Vitalicio"},
  };
  for (const auto& c : cases) EXPECT_EQ(user_.value(c.use), c.shown) << c.use;
  closeForm();
}

// Each column of the branch list shows its own field of the row, whatever
// its place, and the cell editors open on those columns: a postcode typed
// under "Cp" stays there and the locality beside it is untouched.
TEST_F(OldClientFormTest, EachBranchColumnShowsAndEditsItsOwnField) {
  // The row's carrier is a provider, so that Enter stores the row (a code
  // with no provider would open the carrier picker).
  outside_.execute("DELETE FROM CLIENTES_SUC WHERE Id_Cliente = 451");
  // MIN without a grouping yields exactly one row, so one branch is inserted, with the number of a
  // provider that exists instead of one fixed here.
  outside_.execute(
      "INSERT INTO CLIENTES_SUC (Id_Cliente, Nro, Descripcion, Direccion, Cp, Contacto, Telefono, Id_Pais, "
      "Id_Provincia, Provincia_Descrip, Id_Localidad, Localidad_Descrip, Id_Transporte) "
      "SELECT 451, 1, 'Consultorio', 'Calle 12 850', '1900', 'Sofía Medina', '0221 440-4020', 'ARG', 'BA', "
      "'Buenos Aires', 1, 'La Plata', MIN(Id_Proveedor) FROM PROVEEDORES");
  open(data::ChangeRecord, 451);
  waitForm();
  user_.tab("&6 - Sucursales / Dir. de Entrega");
  // The editor of column n is named ?EIP_n, so the same table checks first the cells of the list
  // and then the editors opened over them.
  const struct {
    int column;
    const char* shown;
  } cases[] = {{1, "1"},          {2, "Consultorio"},  {3, "0221 440-4020"}, {5, "Calle 12 850"},
               {6, "ARG"},        {7, "1900"},         {8, "Buenos Aires"},  {9, "La Plata"},
               {10, "Sofía Medina"}};
  for (const auto& c : cases) EXPECT_EQ(user_.cell(1, c.column, "?CHILDLIST:2"), c.shown) << c.column;
  user_.row(1, "?CHILDLIST:2");
  user_.press("?CHANGECHILDBUTTON:2");
  for (const auto& c : cases) EXPECT_EQ(user_.value("?EIP_" + std::to_string(c.column)), c.shown) << c.column;
  EXPECT_EQ(user_.current().find("?EIP_13"), nullptr);  // the port's description is looked up, not typed
  user_.type("?EIP_7", "1901");
  user_.key("Enter");
  EXPECT_EQ(user_.cell(1, 7, "?CHILDLIST:2"), "1901");
  EXPECT_EQ(user_.cell(1, 9, "?CHILDLIST:2"), "La Plata");
  closeForm();
  // TearDown does not touch CLIENTES_SUC, so the branch is removed here.
  outside_.execute("DELETE FROM CLIENTES_SUC WHERE Id_Cliente = 451");
}

// How often the stand-in carrier picker was opened; it always cancels.
std::atomic<int> carrierPickerRuns{0};

// Called in place of the carrier picker through the table given to DynamicCall. It counts the call
// and leaves the global response that a cancelled picker would leave, so the form sees that no
// carrier was chosen.
std::string standInCarrierPicker(const runtime::ExportArgs&) {
  ++carrierPickerRuns;
  data::GlobalResponse = data::RequestCancelled;
  return {};
}

// A branch's carrier is optional: with none (0) or a known provider, Enter
// stores the changed row without asking for a carrier and the form saves it;
// only a number no provider has opens the carrier picker, and cancelling it
// keeps the cell open for a correction while Esc still leaves the row as it
// was.
TEST_F(OldClientFormTest, ABranchRowIsStoredWithoutACarrierAndAsksOnlyForAnUnknownOne) {
  const std::string known = value("SELECT MIN(Id_Proveedor) FROM PROVEEDORES");
  // One above the highest number belongs to no provider: with 12 as the highest this gives 13.
  const std::string unknown = value("SELECT MAX(Id_Proveedor) + 1 FROM PROVEEDORES");
  const struct {
    std::string carrier;
    std::string name;
    bool asks;
  } cases[] = {
      {"0", "", false},
      {known, value("SELECT Razon_Social FROM PROVEEDORES WHERE Id_Proveedor = " + known), false},
      {unknown, "", true},
  };
  runtime::ExportTable carriers;
  carriers.add("PROVEEDORES2:ELEGIR@F", standInCarrierPicker);
  // The address of a local table is handed over, so it has to stay in scope for every form opened
  // below and be taken back before the test ends.
  runtime::DynamicCall::setOwnTable(&carriers);
  for (const auto& c : cases) {
    // The count starts again in each case, so the expected 1 means once in this case and not once
    // so far.
    carrierPickerRuns = 0;
    outside_.execute("DELETE FROM CLIENTES_SUC WHERE Id_Cliente = 451");
    outside_.execute(
        "INSERT INTO CLIENTES_SUC (Id_Cliente, Nro, Descripcion, Cp, Id_Pais, Id_Transporte) "
        "VALUES (451, 1, 'Consultorio', '1900', 'ARG', " + c.carrier + ")");
    open(data::ChangeRecord, 451);
    waitForm();
    user_.tab("&6 - Sucursales / Dir. de Entrega");
    EXPECT_EQ(user_.cell(1, 15, "?CHILDLIST:2"), c.name) << c.carrier;
    user_.row(1, "?CHILDLIST:2");
    user_.press("?CHANGECHILDBUTTON:2");
    // The carrier's editor must open with the number in the row, even one that no provider has;
    // the postcode is then changed so that Enter has something to store.
    EXPECT_EQ(user_.value("?EIP_14"), c.carrier);
    user_.type("?EIP_7", "1901");
    user_.key("Enter");
    EXPECT_EQ(carrierPickerRuns, c.asks ? 1 : 0) << c.carrier;
    EXPECT_EQ(user_.current().find("?EIP_14") != nullptr, c.asks) << c.carrier << ": the carrier cell is open";
    if (c.asks) {
      // Esc gives up the edits of the whole row and not just the carrier's cell: the postcode
      // typed as 1901 reads 1900 again.
      user_.key("Esc");
      EXPECT_EQ(user_.current().find("?EIP_14"), nullptr) << c.carrier;
      EXPECT_EQ(user_.cell(1, 7, "?CHILDLIST:2"), "1900") << c.carrier;
      closeForm();
    } else {
      EXPECT_EQ(user_.cell(1, 7, "?CHILDLIST:2"), "1901") << c.carrier;
      EXPECT_EQ(user_.cell(1, 14, "?CHILDLIST:2"), c.carrier);
      user_.press("?OK");
      user_.waitReturn();
      EXPECT_EQ(response_, data::RequestCompleted) << c.carrier;
    }
    // The row holds both results in one text. With no carrier it ends as "1901/0"; with an unknown
    // one it keeps "1900/" and that number, as inserted, because the edit was given up and the
    // form cancelled.
    EXPECT_EQ(value("SELECT Cp || '/' || Id_Transporte FROM CLIENTES_SUC WHERE Id_Cliente = 451"),
              (c.asks ? "1900/" : "1901/") + c.carrier);
  }
  runtime::DynamicCall::setOwnTable(nullptr);
  outside_.execute("DELETE FROM CLIENTES_SUC WHERE Id_Cliente = 451");
}

TEST_F(OldClientFormTest, EachModeShowsItsStatusAndItsButtons) {
  const struct {
    runtime::Byte request;
    const char* status;
    bool photoButtons;
  } cases[] = {{data::ViewRecord, "Ver Registro", false}, {data::ChangeRecord, "Cambiando un Registro", true},
               {data::InsertRecord, "Agregando un Registro", false}};
  for (const auto& c : cases) {
    // An insertion passes 0, so open() fetches no row; the other two modes work on member 452.
    open(c.request, c.request == data::InsertRecord ? 0 : 452);
    runtime::WindowSnapshot window = waitForm();
    bool found = false;
    // The text may stand in whichever part of the status bar, so one match among them is enough.
    for (const std::string& status : window.status) found = found || status == c.status;
    EXPECT_TRUE(found) << c.status;
    EXPECT_EQ(window.find("?TOMARFOTO")->enabled, c.photoButtons) << c.status;
    EXPECT_EQ(window.find("?BOTON:BIOMETRICOS")->enabled, c.photoButtons) << c.status;
    closeForm();
    // closeForm has waited for the return, so this is the depth after the form ended; 0 means that
    // opening and cancelling left no transaction behind.
    EXPECT_EQ(depth_, 0) << c.status;
  }
}

// "Copiar Datos del Cliente de Referencia" gives member 452 its holder's
// address, sales data and phones after its own, and never touches the
// member's own mobile and e-mail, whether the holder has a mobile or not.
TEST_F(OldClientFormTest, TheReferenceCopyTakesTheHoldersAddressAndKeepsTheMembersMobileAndEmail) {
  outside_.execute(
      "UPDATE CLIENTES SET Direccion = 'Av. Cabildo 2450', Cp = '1426', Id_Pais = 'ARG', "
      "Id_Provincia = 'CAP', Id_Localidad = 9, Entre_Calle_1 = 'Juramento', "
      "Telefono = '011 4781-1111', Id_Zona = 'N', Email = 'hugo@example.com' "
      "WHERE Id_Cliente = 451");
  for (const char* holderMobile : {"", "+5491144440451"}) {
    SCOPED_TRACE(std::string("móvil del titular: ") + holderMobile);
    outside_.execute("UPDATE CLIENTES SET Tel_Movil = ? WHERE Id_Cliente = 451",
                     {db::SqlValue::text(holderMobile)});
    // Each pass needs the member's own data back: the first one saves the holder's address and the
    // joined phones, and a second copy would otherwise start from "4555-0000 011 4781-1111".
    outside_.execute(
        "UPDATE CLIENTES SET Direccion = 'Propia 1', Cp = '1900', Entre_Calle_1 = '', "
        "Telefono = '4555-0000', Tel_Movil = '+5491100000452', Email = 'ana@example.com', "
        "Id_Zona = NULL WHERE Id_Cliente = 452");
    open(data::ChangeRecord, 452);
    waitForm();
    user_.press("?COPIARDATOS");
    EXPECT_FALSE(user_.messageShowing());
    EXPECT_EQ(user_.value("?CLI:DIRECCION"), "Av. Cabildo 2450");
    // Saving may raise questions that this test is not about; each is declined until the form
    // returns.
    user_.press("?OK");
    while (user_.messageShowing()) user_.answer("&No");
    user_.waitReturn();
    ASSERT_EQ(response_, data::RequestCompleted);
    EXPECT_EQ(
        value("SELECT TRIM(Direccion) || '|' || TRIM(Cp) || '|' || TRIM(Id_Pais) || '|' || "
              "TRIM(Id_Provincia) || '|' || Id_Localidad || '|' || TRIM(Entre_Calle_1) || '|' || "
              "TRIM(Id_Zona) FROM CLIENTES WHERE Id_Cliente = 452"),
        "Av. Cabildo 2450|1426|ARG|CAP|9|Juramento|N");
    // The member's phone comes first and the holder's follows after a blank, while mobile and
    // e-mail stay those of 452 in both passes.
    EXPECT_EQ(value("SELECT TRIM(Telefono) || '|' || TRIM(Tel_Movil) || '|' || TRIM(Email) "
                    "FROM CLIENTES WHERE Id_Cliente = 452"),
              "4555-0000 011 4781-1111|+5491100000452|ana@example.com");
  }
}

// Deactivating the holder closes its contract and, on "&Si", deactivates its
// active members with the holder's date (the day, at midnight), on Firebird.
TEST_F(OldClientFormTest, DeactivatingAHolderClosesItsContractsAndMembers) {
  for (const char* answer : {"&No", "&Si"}) {
    // The pass before has closed the contract and deactivated the holder, and after "&Si" the
    // member too, so all three are made active again for the next answer.
    outside_.execute("UPDATE CLIENTES SET Activo = 1, Fecha_Baja = NULL WHERE Id_Cliente IN (451, 452)");
    outside_.execute("UPDATE CONTRATOS SET Activo = 1, Fecha_Baja = NULL WHERE Id_Contrato = 9451");
    open(data::ChangeRecord, 451);
    waitForm();
    user_.check("?CLI:ACTIVO", false);
    // A reason of 0 names none: the holder is not deactivated without one,
    // and "Aceptar" stops on the reason.
    EXPECT_EQ(user_.value("?CLI:ID_MOTIVO_EST"), "0");
    user_.press("?OK");
    const runtime::WindowSnapshot stopped = user_.waitWindow(kForm);
    // The focus is held as a control number, so it is compared with the number of the reason's
    // entry and not with its name.
    EXPECT_EQ(stopped.focus, stopped.find("?CLI:ID_MOTIVO_EST")->number) << answer;
    // The refused save must have written neither part: the holder and its contract are both still
    // active.
    EXPECT_EQ(value("SELECT Activo FROM CLIENTES WHERE Id_Cliente = 451"), "1") << answer;
    EXPECT_EQ(value("SELECT Activo FROM CONTRATOS WHERE Id_Contrato = 9451"), "1") << answer;
    // With a reason given, the same button goes through and the question about the members
    // appears.
    user_.type("?CLI:ID_MOTIVO_EST", "2");
    user_.press("?OK");
    const runtime::MessageRequest question = user_.message();
    EXPECT_EQ(question.text, "¿Desea dar de baja los clientes de referencia también?");
    EXPECT_EQ(question.title, "Baja de Clientes de Referancia");
    EXPECT_EQ(question.defaultButton, 2);
    user_.answer(answer);
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCompleted) << answer;
    EXPECT_EQ(value("SELECT Activo FROM CONTRATOS WHERE Id_Contrato = 9451"), "0") << answer;
    EXPECT_EQ(value("SELECT Id_Motivo_Est FROM CLIENTES WHERE Id_Cliente = 451"), "2") << answer;
    // Cut down to the day, because the member's date is compared by day below.
    const std::string holder = value("SELECT CAST(Fecha_Baja AS DATE) FROM CLIENTES WHERE Id_Cliente = 451");
    EXPECT_NE(holder, "NULL");
    const bool yes = std::string(answer) == "&Si";
    // The contract is closed with either answer; only the members depend on it. After "&No" member
    // 452 stays active and has no leaving date.
    EXPECT_EQ(value("SELECT Activo FROM CLIENTES WHERE Id_Cliente = 452"), yes ? "0" : "1") << answer;
    EXPECT_EQ(value("SELECT COALESCE(CAST(CAST(Fecha_Baja AS DATE) AS VARCHAR(10)), 'NULL') FROM CLIENTES "
                    "WHERE Id_Cliente = 452"),
              yes ? holder : std::string("NULL"))
        << answer;
    // The members take the holder's day only, not its time.
    if (yes) {
      // The CASE yields the stored time when it is not midnight, so a failure tells which time was
      // written.
      EXPECT_EQ(value("SELECT CASE WHEN CAST(Fecha_Baja AS TIME) = TIME '00:00:00' THEN 'medianoche' ELSE "
                      "CAST(CAST(Fecha_Baja AS TIME) AS VARCHAR(20)) END FROM CLIENTES WHERE Id_Cliente = 452"),
                "medianoche");
    }
  }
}

// Changing the card starts the debit today, once its number suits the card;
// deactivating a client ends it.
TEST_F(OldClientFormTest, TheAutomaticDebitFollowsTheCardAndTheClient) {
  // The day comes from the database server in the same text form as the stored dates below, so
  // both can be compared as strings. RDB$DATABASE is Firebird's table of one row.
  const std::string today = value("SELECT CAST(CURRENT_DATE AS VARCHAR(10)) FROM RDB$DATABASE");
  open(data::ChangeRecord, 454);
  waitForm();
  user_.tab("&4 - Cobranza");
  user_.tab("Débito Automático");
  user_.type("?CLI:ID_TARJETA", "VISA");
  if (user_.messageShowing()) user_.answer("&No");
  // Three digits are too few for the card, so the save stops with a message, the form stays open
  // and the row still has no card.
  user_.type("?CLI:TAR_NRO", "123");
  user_.press("?OK");
  const runtime::MessageRequest refusal = user_.message();
  EXPECT_EQ(refusal.text, "Error en la cantidad de dígitos.");
  EXPECT_EQ(refusal.title, "Validación de N° de Tarjeta / CBU");
  user_.answer("&Aceptar");
  waitForm();
  EXPECT_EQ(value("SELECT COALESCE(TRIM(Id_Tarjeta), '') FROM CLIENTES WHERE Id_Cliente = 454"), "");
  // Sixteen digits with a correct check digit, so the same open form can now be saved.
  user_.type("?CLI:TAR_NRO", "4509000000001238");
  user_.press("?OK");
  while (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
  ASSERT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT TRIM(Id_Tarjeta) || '|' || CAST(CAST(Tar_Fecha_Alta_D AS DATE) AS VARCHAR(10)) FROM CLIENTES "
                  "WHERE Id_Cliente = 454"),
            "VISA|" + today);
  // The second half starts from the row just saved, with its card and starting date. Deactivating
  // the client must empty the card and set the ending date to today, which reads as "|" and the
  // day.
  open(data::ChangeRecord, 454);
  waitForm();
  user_.check("?CLI:ACTIVO", false);
  user_.type("?CLI:ID_MOTIVO_EST", "2");  // a deactivation needs its reason
  user_.press("?OK");
  while (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
  ASSERT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT COALESCE(TRIM(Id_Tarjeta), '') || '|' || CAST(CAST(Tar_Fecha_Baja_D AS DATE) AS VARCHAR(10)) "
                  "FROM CLIENTES WHERE Id_Cliente = 454"),
            "|" + today);
}

// A client with an automatic debit is deactivated, which ends the debit and
// clears its card; saved again, the card its payment condition asks for is
// asked no more, while an active client without one is still refused.
TEST_F(OldClientFormTest, ADeactivatedClientsEndedDebitAsksForNoCard) {
  // UPDATE OR INSERT leaves a single row 92 however often the test runs on the same database;
  // TearDown does not remove payment conditions.
  outside_.execute("UPDATE OR INSERT INTO CBTES_COND_PAGO (Id_Cond_Pago, Descripcion, Plazo_Venc, Activo, Flag_Tarjeta) "
                   "VALUES (92, 'Tarjeta', 0, 1, 1) MATCHING (Id_Cond_Pago)");
  // The client starts with all the card data its condition asks for, including a bank that exists,
  // so the first save has nothing to object to.
  outside_.execute("UPDATE CLIENTES SET Id_Cond_Pago = 92, Id_Tarjeta = 'VISA', Id_Banco = (SELECT MIN(Id_Banco) "
                   "FROM BANCOS), Tar_Nro = '4509000000001238', Tar_Fecha_Vence_D = '2030-12-31' "
                   "WHERE Id_Cliente = 454");
  // Opens client 454, applies the change if there is one, saves, and returns only the message
  // about the card data. Other messages are answered with their last button and left out of the
  // result. A refused save leaves the form open, so it is then cancelled, which is why the
  // response after a refusal is RequestCancelled.
  const auto save = [this](const std::function<void()>& change) {
    open(data::ChangeRecord, 454);
    waitForm();
    if (change) change();
    user_.press("?OK");
    std::string said;
    while (user_.messageShowing()) {
      const runtime::MessageRequest shown = user_.message();
      if (shown.text.find("tarjeta de crédito") != std::string::npos) said += shown.text;
      user_.answer(shown.buttons.back());
    }
    if (!user_.returned()) {
      waitForm();
      closeForm();
    }
    user_.waitReturn();
    return said;
  };
  const std::string refused = "Debe configurar los datos de la tarjeta de crédito.";
  EXPECT_EQ(save([this] {
              user_.check("?CLI:ACTIVO", false);
              user_.type("?CLI:ID_MOTIVO_EST", "2");
            }),
            "");
  EXPECT_EQ(value("SELECT Activo || '|' || COALESCE(TRIM(Id_Tarjeta), '') FROM CLIENTES WHERE Id_Cliente = 454"),
            "0|");
  EXPECT_EQ(save({}), "") << "saved again after the deactivation";
  EXPECT_EQ(response_, data::RequestCompleted);
  // Only the client is made active again; the card stays empty since the first save. Condition 92
  // therefore finds an active client without a card and the next save is refused.
  outside_.execute("UPDATE CLIENTES SET Activo = 1, Fecha_Baja = NULL, Id_Motivo_Est = 0 WHERE Id_Cliente = 454");
  EXPECT_EQ(save({}), refused) << "an active client's debit";
  EXPECT_EQ(response_, data::RequestCancelled);
}

// A form opened to view writes no file, and a photo that could not be
// loaded is copied nowhere; a change copies the loaded photo into the
// folder that lacks it, as before.
TEST_F(OldClientFormTest, OnlyALoadedPhotoIsCopiedAndNeverByAView) {
  const std::filesystem::path folder = scratch_ / "fotos";
  std::filesystem::create_directories(folder);
  outside_.execute("UPDATE XPARAMETROS SET ValorString = ? WHERE IdParametro = 'Cli_Fotos_Dir'",
                   {db::SqlValue::text(folder.string())});
  // The row was changed with SQL behind the parameter object, so it has to load the table again
  // before the form asks for the folder.
  frame::XPARAM.clear();
  frame::XPARAM.Load();
  // The name ends like a photo's, but the content is plain text, so loading it has to fail.
  const std::string broken = writeFile("rota.jpg", "esto no es una foto");
  const struct {
    const char* what;
    runtime::Byte request;
    std::string photo;
    bool copied;
  } cases[] = {
      {"viewed", data::ViewRecord, KANTOVA_FIXTURE_JPEG, false},
      {"a file that is no picture", data::ChangeRecord, broken, false},
      {"changed", data::ChangeRecord, KANTOVA_FIXTURE_JPEG, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away a copy left by an earlier case, so the file found at the end can only come from
    // this one; removing a missing file is no error.
    std::filesystem::remove(folder / "454.jpg");
    outside_.execute("UPDATE CLIENTES SET Foto = ? WHERE Id_Cliente = 454", {db::SqlValue::text(c.photo)});
    // The user's messages pile up over the test, so the count is compared with the one before
    // opening. Even the broken photo must show none.
    const std::size_t before = user_.messages().size();
    open(c.request, 454);
    waitForm();
    EXPECT_EQ(user_.messages().size(), before);
    closeForm();
    // The copy is named after the client's number. It is looked for once the form has returned,
    // and it must be there although the form was cancelled and not saved.
    EXPECT_EQ(std::filesystem::exists(folder / "454.jpg"), c.copied);
  }
  // The folder disappears with TearDown, so the parameter must not go on naming it.
  outside_.execute("UPDATE XPARAMETROS SET ValorString = '' WHERE IdParametro = 'Cli_Fotos_Dir'");
  frame::XPARAM.clear();
  frame::XPARAM.Load();
}

// A new client closed as it opened asks nothing: the number, market and
// dates the form gives it are no change of the person's.
TEST_F(OldClientFormTest, ANewClientClosedUntouchedAsksNothing) {
  open(data::InsertRecord, 0);
  waitForm();
  user_.press("?CANCEL");
  // The text after the arrow is evaluated only when the expectation fails. The answer below then
  // lets the form return, instead of leaving waitReturn behind an open question.
  EXPECT_FALSE(user_.messageShowing()) << user_.message().text;
  if (user_.messageShowing()) user_.answer("&Si");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCancelled);
}

// The further e-mails are typed in their list, a hundred characters at most;
// a new one takes the next item of all clients' addresses.
TEST_F(OldClientFormTest, AnEmailIsTypedInItsListAndTakesTheNextItemOfAllClients) {
  // Item 700 belongs to another client than the one edited, so the new address must become 701;
  // counting within client 454 alone would give 1.
  outside_.execute("INSERT INTO CLIENTES_MAILS (Id_Cliente, Item, Email) VALUES (451, 700, 'hugo@example.com')");
  // 88 letters and the 12 characters of "@example.com" make exactly the 100 that are allowed.
  const std::string address = std::string(88, 'm') + "@example.com";
  open(data::ChangeRecord, 454);
  waitForm();
  user_.tab("&3 - Tel. / E-mails");
  user_.type("?CLI:EMAIL", "marta.sosa@example.com");
  user_.press("?INSERTCHILDBUTTON");
  // The insert button edits inside the list: the current window must still be the client form.
  EXPECT_EQ(user_.current().procedure, kForm);
  const std::size_t beeps = user_.sounds().size();
  // 108 letters and 12 more make 120 characters, beyond the limit, and the entry answers with
  // exactly one beep. Sounds pile up like messages, hence the count taken before.
  user_.type("?EIP_1", std::string(108, 'x') + "@example.com");
  EXPECT_EQ(user_.sounds().size(), beeps + 1);
  user_.type("?EIP_1", address);
  user_.key("Enter");
  EXPECT_EQ(user_.rows("?CHILDLIST"), 1);
  user_.press("?OK");
  while (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
  ASSERT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT Item || '/' || CHAR_LENGTH(Email) FROM CLIENTES_MAILS WHERE Id_Cliente = 454"), "701/100");
}

// A good file fills the form; no file and a malformed file leave it as it
// was, with the exact messages; nothing reaches the database.
TEST_F(OldClientFormTest, TheXmlImportFillsTheFormOrLeavesItAsItWas) {
  const std::string good = writeFile(
      "cliente.xml",
      "<Cliente><Razon_Social>Ibarra Nora</Razon_Social><Apellido>Ibarra</Apellido><Nombre>Nora</Nombre>"
      "<Fecha_Nac_D>19900215</Fecha_Nac_D><Sexo>F</Sexo><Doc_Nro>31222333</Doc_Nro><Direccion>Mitre 55</Direccion>"
      "<Email>nora@correo.com.ar</Email><Legajo>L-1</Legajo></Cliente>");
  // Apellido is never closed, so the file is not well-formed XML, although its surname could be
  // read before the error.
  const std::string bad = writeFile("roto.xml", "<Cliente><Apellido>Roto</Cliente>");
  open(data::ChangeRecord, 454);
  waitForm();
  // The answer of the file dialog is queued before the button that opens it; an empty one stands
  // for a dialog closed without a file.
  user_.queueFile(std::nullopt);
  user_.press("?XMLIMPORT");
  runtime::MessageRequest said = user_.message();
  EXPECT_EQ(said.text, "An input file is required");
  EXPECT_EQ(said.title, "XML Output");
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.value("?CLI:APELLIDO"), "Sosa");
  user_.queueFile(bad);
  user_.press("?XMLIMPORT");
  said = user_.message();
  EXPECT_EQ(said.title, "Error Converting XML Input");
  user_.answer("&Aceptar");
  EXPECT_EQ(user_.value("?CLI:APELLIDO"), "Sosa") << "a malformed file leaves the form as it was";
  EXPECT_EQ(user_.value("?CLI:NOMBRE"), "Marta");
  user_.queueFile(good);
  user_.press("?XMLIMPORT");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(user_.value("?CLI:APELLIDO"), "Ibarra");
  EXPECT_EQ(user_.value("?CLI:DIRECCION"), "Mitre 55");
  // The import fills the form only: the screen says Ibarra while the row still says Sosa, and
  // cancelling keeps it so.
  EXPECT_EQ(value("SELECT TRIM(Apellido) FROM CLIENTES WHERE Id_Cliente = 454"), "Sosa");
  closeForm();
  EXPECT_EQ(value("SELECT TRIM(Apellido) FROM CLIENTES WHERE Id_Cliente = 454"), "Sosa");
}

// The capture program runs from the launcher's map with one path per
// configured folder, and the form waits for it.
TEST_F(OldClientFormTest, TheCaptureGetsOnePathPerFolder) {
  std::filesystem::create_directories(scratch_ / "uno");
  std::filesystem::create_directories(scratch_ / "dos");
  const std::string one = (scratch_ / "uno").string();
  const std::string two = (scratch_ / "dos").string();
  // An empty main folder adds no path, so the first case passes one argument and the second passes
  // both, main folder first.
  const struct {
    std::string first;
    std::string second;
    std::vector<std::string> arguments;
  } cases[] = {
      {"", two, {two + "/454.jpg"}},
      {one, two, {one + "/454.jpg", two + "/454.jpg"}},
  };
  for (const auto& c : cases) {
    // Both parameters are written in each case, so neither keeps the folder of the case before.
    for (const auto& [name, folder] : {std::pair{"Cli_Fotos_Dir", c.first}, std::pair{"Cli_Fotos_Dir_Loc", c.second}})
      outside_.execute("UPDATE XPARAMETROS SET ValorString = ? WHERE IdParametro = ?",
                       {db::SqlValue::text(folder), db::SqlValue::text(name)});
    frame::XPARAM.clear();
    frame::XPARAM.Load();
    // Launches pile up over the test; exactly one more may appear in each case.
    const std::size_t before = user_.launches().size();
    open(data::ChangeRecord, 454);
    waitForm();
    user_.press("?TOMARFOTO");
    const std::vector<runtime::LaunchRequest> launches = user_.launches();
    // The messages are gathered for the failure text: if nothing was launched, they may tell why
    // the form declined.
    std::string said;
    for (const runtime::MessageRequest& shown : user_.messages()) said += shown.text + " ";
    ASSERT_EQ(launches.size(), before + 1) << c.first << said;
    EXPECT_EQ(launches.back().program, "QueltoCapVideo.exe");
    EXPECT_EQ(launches.back().args, c.arguments);
    EXPECT_TRUE(launches.back().wait);
    // The photo field takes the first path passed, which is the local folder's when the main one
    // is empty.
    EXPECT_EQ(user_.value("?CLI:FOTO"), c.arguments.front());
    closeForm();
  }
}

// A new client without a usable number is refused before anything is
// written, and the form stays open.
TEST_F(OldClientFormTest, ANewClientWithoutAUsableNumberIsRefused) {
  open(data::InsertRecord, 0);
  waitForm();
  EXPECT_EQ(user_.value("?CLI:ID_CLIENTE"), "0");
  // The number is still 0, so the form turns to the old code for it, and "A-12" is not a number.
  user_.type("?CLI:ID_CLIENTE_EXTERNO", "A-12");
  user_.type("?CLI:APELLIDO", "Nuevo");
  user_.type("?CLI:NOMBRE", "Socio");
  user_.press("Masculino");
  user_.press("?OK");
  const runtime::MessageRequest said = user_.message();
  EXPECT_EQ(said.text, "El Cod.Anterior \"A-12\" no sirve como número de cliente.|Ingrese el número del cliente.");
  user_.answer("&Aceptar");
  EXPECT_FALSE(user_.returned());
  // Looks for the client both by number 0 and by name, so a row written under some other number
  // would be found too.
  EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente = 0 OR Razon_Social = 'Nuevo Socio'"), "0");
  // A numeric old code is accepted in the form that stayed open, and the client is stored under
  // 460.
  user_.type("?CLI:ID_CLIENTE_EXTERNO", "460");
  user_.press("?OK");
  while (user_.messageShowing()) user_.answer("&No");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT TRIM(Razon_Social) FROM CLIENTES WHERE Id_Cliente = 460"), "Nuevo Socio");
  // Neither the refused attempt nor the save after it may leave a transaction open.
  EXPECT_EQ(depth_, 0);
}

// A calendar closed with Esc chooses no day: the dates keep their value.
TEST_F(OldClientFormTest, ACalendarClosedWithoutADayKeepsTheDate) {
  outside_.execute("UPDATE CLIENTES SET Fecha_Nac = '1980-05-17 00:00:00', Fecha_Alta = '2020-01-02 00:00:00' "
                   "WHERE Id_Cliente = 454");
  open(data::ChangeRecord, 454);
  waitForm();
  for (const auto& [button, entry] : {std::pair{"?CALE:FNACI", "?CLI:FECHA_NAC_D"},
                                      std::pair{"?CALENDARIO:2", "?CLI:FECHA_ALTA_D"}}) {
    const std::string before = user_.value(entry);
    // An empty date would equal itself afterwards and prove nothing, so both dates must have a
    // value first.
    ASSERT_FALSE(before.empty()) << entry;
    user_.press(button);
    user_.waitWindow("Calendario");
    user_.key("Esc");
    // The calendar has to be gone and the form back in front before its entry is read.
    waitForm();
    EXPECT_EQ(user_.value(entry), before) << entry;
  }
  closeForm();
}

// The alias the stand-in account picker chooses.
std::string chosenAlias;

// Does what the form needs of the account picker: it leaves the alias in the CTACONT buffer and
// reports a completed choice. The arguments have no place for the alias, so each case sets the
// global before it opens the form.
std::string standInAccountPicker(const runtime::ExportArgs&) {
  dictionary::CTACONT.ID_ALIAS.set(runtime::Decimal::fromText(chosenAlias));
  data::GlobalResponse = data::RequestCompleted;
  return {};
}

// The account picker's alias goes into a short field: one that does not fit
// is refused with a message instead of being stored as another account.
TEST_F(OldClientFormTest, AnAccountAliasBeyondTheShortFieldIsRefused) {
  // 32767 is the largest value of a signed 16-bit field and must go in unchanged. 40000 cut down
  // to 16 bits would become 40000 - 65536 = -25536, another account; a refused alias leaves the
  // field at 0.
  const struct {
    const char* alias;
    std::string stored;
    bool refused;
  } cases[] = {{"32767", "32767", false}, {"40000", "0", true}, {"1000000000123", "0", true}};
  for (const auto& c : cases) {
    runtime::ExportTable accounts;
    chosenAlias = c.alias;
    accounts.add("PLAN_CTAS_CTAS_CONT:ELEGIR@F", standInAccountPicker);
    runtime::DynamicCall::setOwnTable(&accounts);
    open(data::ChangeRecord, 454);
    waitForm();
    user_.tab("&2 - Configuración");
    user_.press("?ELEGIRCTA");
    if (c.refused) {
      const runtime::MessageRequest said = user_.message();
      EXPECT_EQ(said.text, "El alias " + std::string(c.alias) + " de la cuenta elegida no cabe en la ficha del cliente.");
      user_.answer("&Aceptar");
    }
    EXPECT_EQ(user_.value("?CLI:ID_ALIAS_CTA_CONT_VENTA"), c.stored) << c.alias;
    closeForm();
    // The table lives for one pass only, so its address is withdrawn before it goes out of scope.
    runtime::DynamicCall::setOwnTable(nullptr);
  }
}

// The checks over one client being changed (452): what each case shows,
// and whether the save stops or goes on after it.
class OldClientSaveChecksTest : public OldClientFormTest {
 protected:
  void SetUp() override {
    OldClientFormTest::SetUp();
    // Category 31 admits ages 18 to 65 and either sex; 32 below admits women only, from 0 to 99.
    // Neither requires a document, a birth date or an address, so a case that uses them can fail
    // on age or sex alone.
    outside_.execute("INSERT INTO CLIENTES_TIPOS (ID_TIPO_CLI, DESCRIPCION, Flag_Restric, Restric_Sexo, Edad_Min, "
                     "Edad_Max, Req_Documento, Req_Fecha_Nac, Req_Direccion) VALUES (31, 'Adulto', 1, '', 18, 65, 0, 0, 0)");
    outside_.execute("INSERT INTO CLIENTES_TIPOS (ID_TIPO_CLI, DESCRIPCION, Flag_Restric, Restric_Sexo, Edad_Min, "
                     "Edad_Max, Req_Documento, Req_Fecha_Nac, Req_Direccion) VALUES (32, 'Damas', 1, 'F', 0, 99, 0, 0, 0)");
    // Gives client 454 the CUIT that a case then types for 452, so the duplicate has an owner.
    outside_.execute("UPDATE CLIENTES SET Cuit = '20111454009' WHERE Id_Cliente = 454");
    data::Security.setUser(-1, "");
  }
  void TearDown() override {
    outside_.execute("DELETE FROM CLIENTES_TIPOS WHERE ID_TIPO_CLI IN (31, 32)");
    outside_.execute("DELETE FROM CLIENTES_TIPOS_USERS");
    // The user is global and the rights test changes it, so it is set back for whatever runs next.
    data::Security.setUser(-1, "");
    // These tests call the checks on their own thread, so the connection is closed here and not by
    // open().
    db::ThreadConnection::close();
    OldClientFormTest::TearDown();
  }
};

TEST_F(OldClientSaveChecksTest, EachCaseShowsItsMessageAndStopsOrGoesOn) {
  const std::string docTaken =
      "El Nro de Doc. del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo.";
  // Each setup changes the common client and context just before the checks run. An age of 0 also
  // stands for a missing birth date: it stops a category that starts at 18 and passes one that
  // starts at 0. The two values that read as SQL must match no client; put into the query as text,
  // they would match others and show a message.
  const struct {
    const char* name;
    std::function<void(OldClientCheckContext&)> setup;
    std::vector<std::string> shown;
    bool stops;
  } cases[] = {
      {"a valid client", [](OldClientCheckContext&) {}, {}, false},
      {"no person type", [](OldClientCheckContext&) { CLI.Tipo_Persona.set(""); },
       {"Atención: Debe especificar si es persona física o jurídica."}, true},
      {"a person of unspecified sex", [](OldClientCheckContext&) { CLI.Sexo.set("N"); },
       {"Atención: debe ingresar el sexo de la Persona."}, true},
      {"a person without sex", [](OldClientCheckContext&) { CLI.Sexo.set(""); },
       {"Atención: debe ingresar el sexo de la Persona."}, true},
      {"a company of unspecified sex", [](OldClientCheckContext&) { CLI.Sexo.set("N"); CLI.Tipo_Persona.set("J"); },
       {}, false},
      {"below the category's lowest age", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 31; c.age = 17; },
       {"La edad esta fuera del rango del la categoría seleccionada."}, true},
      {"the category's lowest age", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 31; c.age = 18; }, {}, false},
      {"the category's highest age", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 31; c.age = 65; }, {}, false},
      {"above the category's highest age", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 31; c.age = 66; },
       {"La edad esta fuera del rango del la categoría seleccionada."}, true},
      {"no birth date in a category from 18", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 31; c.age = 0; },
       {"La edad esta fuera del rango del la categoría seleccionada."}, true},
      {"age 0 in a category from 0", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 2; c.age = 0; }, {}, false},
      {"a category without limits", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 1; c.age = 0; }, {}, false},
      {"the other sex of the category", [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 32; c.age = 30; },
       {"El sexo no corresponde a la categoría seleccionada."}, true},
      {"the sex of the category",
       [](OldClientCheckContext& c) { CLI.Id_Tipo_Cli = 32; CLI.Sexo.set("F"); c.age = 30; }, {}, false},
      {"a card number of the wrong length",
       [](OldClientCheckContext&) {
         CLI.Id_Tarjeta.set("VISA");
         CLI.Tar_Nro.set("123");
       },
       {"Error en la cantidad de dígitos."}, true},
      {"a card number with a wrong check digit",
       [](OldClientCheckContext&) {
         CLI.Id_Tarjeta.set("VISA");
         // The check digit adds up the digits with every second one doubled, here 8+5+0+9+2+2+6+4
         // = 36, which is no multiple of 10. With a final 8, as in the next case, the sum is 40
         // and the number holds.
         CLI.Tar_Nro.set("4509000000001234");
       },
       {"Nro. de tarjeta inválido."}, true},
      {"a card number that suits its card",
       [](OldClientCheckContext&) {
         CLI.Id_Tarjeta.set("VISA");
         CLI.Tar_Nro.set("4509000000001238");
       },
       {}, false},
      {"an empty card is not checked", [](OldClientCheckContext&) { CLI.Tar_Nro.set("123"); }, {}, false},
      {"another client's CUIT warns",
       [](OldClientCheckContext&) { CLI.Cuit.set("20111454009"); },
       {"El Nro de CUIT del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo."}, false},
      {"a CUIT that reads as SQL", [](OldClientCheckContext&) { CLI.Cuit.set("' OR ''='"); }, {}, false},
      {"another client's document with Val_dupl_Doc_clte 1",
       [](OldClientCheckContext&) { CLI.Doc_Nro.set(runtime::Decimal::fromText("444454")); }, {docTaken}, true},
      {"another client's document with Val_dupl_Doc_clte 0",
       [](OldClientCheckContext& c) { CLI.Doc_Nro.set(runtime::Decimal::fromText("444454")); c.valDuplDocClte = 0; },
       {docTaken}, false},
      {"another client's old code with Val_dupl_Doc_clte 1",
       [](OldClientCheckContext&) { CLI.Id_Cliente_Externo.set("H-454"); },
       {"El Cod.Anterior del Cliente que esta intentando ingresar|ya existe en la Base de Datos. Verifíquelo."}, true},
      {"another client's old code with Val_dupl_Doc_clte 0",
       [](OldClientCheckContext& c) { CLI.Id_Cliente_Externo.set("H-454"); c.valDuplDocClte = 0; }, {}, false},
      {"an old code that reads as SQL",
       [](OldClientCheckContext&) { CLI.Id_Cliente_Externo.set("x' OR Id_Cliente_Externo <> '"); }, {}, false},
      {"the client's own values", [](OldClientCheckContext& c) { c.clientNumber = 454; CLI.Id_Cliente = 454;
         // The values belong to 454, and so does the client being changed: the searches for
         // duplicates must leave out the client itself.
         CLI.Doc_Nro.set(runtime::Decimal::fromText("444454")); CLI.Id_Cliente_Externo.set("H-454");
         CLI.Cuit.set("20111454009"); }, {}, false},
      {"a payment condition that needs a card", [](OldClientCheckContext& c) { c.cardDataRequired = true; },
       {"Debe configurar los datos de la tarjeta de crédito."}, true},
      {"a client deactivated, whose debit ended",
       [](OldClientCheckContext& c) {
         c.cardDataRequired = true;
         CLI.Activo = 0;
         // The number itself does not matter, only that it is not 0: inactive together with a
         // leaving date lifts the demand for card data.
         CLI.Fecha_Baja_D = 81000;
       },
       {}, false},
      {"a client typed as inactive, with no leaving date",
       [](OldClientCheckContext& c) {
         c.cardDataRequired = true;
         CLI.Activo = 0;
         // Inactive alone is not enough. Without a leaving date the card data are still demanded.
         CLI.Fecha_Baja_D = 0;
       },
       {"Debe configurar los datos de la tarjeta de crédito."}, true},
      {"a card without holder is enough",
       [](OldClientCheckContext& c) {
         c.cardDataRequired = true;
         CLI.Id_Tarjeta.set("VISA");
         // Bank, number and expiry date are given and the holder's name is left out; the check
         // must be content with that.
         CLI.Id_Banco = 7;
         CLI.Tar_Nro.set("4509000000001238");
         CLI.Tar_Fecha_Vence_D = runtime::dateFromYmd(2030, 1, 31);
       },
       {}, false},
  };
  for (const auto& c : cases) {
    // CLI is shared by all cases, so it is cleared and filled again each time and no value passes
    // from one case to the next.
    CLI.clear();
    CLI.Id_Cliente = 452;
    CLI.Activo = 1;
    CLI.Tipo_Persona.set("F");
    CLI.Apellido.set("Quiroga");
    CLI.Nombre.set("Ana");
    // A man by default, which is what category 32 turns away; the case that passes sets "F" first.
    CLI.Sexo.set("M");
    CLI.Doc_Nro.set(runtime::Decimal::fromText("222452"));
    CLI.Id_Cliente_Externo.set("H-452");
    // The age of 40 lies within both test categories, so age stops only the cases that change it.
    OldClientCheckContext context{.request = data::ChangeRecord, .clientNumber = 452, .age = 40,
                                  .valDuplDocClte = 1};
    c.setup(context);
    std::vector<std::string> shown;
    bool stops = false;
    // Runs the checks in their list order up to the first that ends the save. A warning adds its
    // text and goes on, so a case may show a message and still not stop, as the duplicate CUIT
    // does.
    for (OldClientCheck check : oldClientSaveChecks()) {
      const OldClientCheckOutcome outcome = check(context);
      if (!outcome.text.empty()) shown.push_back(outcome.text);
      // Missing extra fields end the save just as a plain stop does.
      if (outcome.kind == Kind::Stop || outcome.kind == Kind::ExtraFields) {
        stops = true;
        break;
      }
    }
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(stops, c.stops) << c.name;
  }
}

TEST_F(OldClientSaveChecksTest, AUserWithoutTheTypesRightIsRefused) {
  // User 5 may change clients of type 1 (Cambio 1) but not add them (Alta 0).
  outside_.execute("INSERT INTO CLIENTES_TIPOS_USERS (Id_Tipo_Cli, Id_Usuario, Alta, Cambio, Baja, Ver) "
                   "VALUES ('1', 5, 0, 1, 0, 1)");
  // User 7 has no row for the type and is refused even a change; user 5 is refused only the
  // insertion.
  const struct {
    int user;
    runtime::Byte request;
    bool stops;
  } cases[] = {{7, data::ChangeRecord, true}, {5, data::ChangeRecord, false}, {5, data::InsertRecord, true}};
  for (const auto& c : cases) {
    data::Security.setUser(c.user, "operador");
    CLI.clear();
    CLI.Id_Cliente = 452;
    CLI.Tipo_Persona.set("J");
    CLI.Id_Tipo_Cli = 1;
    // The rights check is taken by its place in the list, so a check inserted before it or moved
    // changes the index needed here.
    const OldClientCheckOutcome outcome = oldClientSaveChecks()[2]({.request = c.request, .clientNumber = 452});
    EXPECT_EQ(outcome.kind == Kind::Stop, c.stops) << c.user << " " << int(c.request);
    if (c.stops) {
      EXPECT_EQ(outcome.text, "No tiene permisos para esta operación con este tipo de cliente / categoría.");
    }
  }
}

}  // namespace
}  // namespace kantova::clients
