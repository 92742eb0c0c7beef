#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "clients/form/tests/ClientFormFixture.h"
#include "frame/services/XParamClass.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::clients {
namespace {

constexpr const char* kCompletionForm = "Clientes:Ficha";
constexpr const char* kRequired = "Debe completar los datos obligatorios.";

// Every picker a test here reaches is a person who cancels it.
std::atomic<int> completionPickerCalls{0};

std::string cancelledPicker(const runtime::ExportArgs&) {
  ++completionPickerCalls;
  data::GlobalResponse = data::RequestCancelled;
  return {};
}

// "Aceptar" of the client form, whatever tab is in front: the required
// entries and the code entries of every tab are checked, the first that
// fails gets the focus with its tab in front, and nothing is written; a
// code typed in another case is saved as its table spells it; the unit and
// the permit's domicile type show their names.
class ClientCompletionTest : public testing::ClientFormFixture {
 protected:
  void SetUp() override {
    ClientFormFixture::SetUp();
    for (const char* picker :
         {"TAB_NACIONALIDADES@F", "TAB_MOTIVOS_EST:ELEGIR@F", "DOCUMENTOS_TIPOS:ELEGIR@F",
          "EMP_UNID_NEGOCIOS:ELEGIR@F", "TIPO_DOMICILIO_COT_ARBA:ELEGIR@F"})
      pickers_.add(picker, cancelledPicker);
    runtime::DynamicCall::setOwnTable(&pickers_);
    setParameter("Cli_Mot_Pend_Aprob", "INTEGER", "0");
    setParameter("Cli_Mot_Pend_Clave", "STRING", "");
    ASSERT_EQ(frame::XPARAM.Load(), 0);
    completionPickerCalls = 0;
    // A client of its own, every code it names a row of the demo's tables.
    removeOwnClient();
    outside_.execute(
        "INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, Sexo, "
        "Id_Tipo_Doc, "
        "Doc_Nro, Cuit, Id_Iva, Id_Tipo_Cli, Id_Estado_Cliente, Activo, Id_Cliente_Ref, "
        "Id_Cliente_Grupo, "
        "Id_Unid_Negocio, Id_Pais, Id_Provincia, Id_Localidad, Fecha_Alta, Mercado) VALUES (390, "
        "'F', "
        "'Sosa, Elena', 'Sosa', 'Elena', 'F', '1', 26390390, '', 'CF', 1, 1, 1, 0, 0, '01', 'ARG', "
        "'CAP', 9, "
        "'2021-03-04 10:00:00', 'I')");
    typeRequirements_ = value(
        "SELECT COALESCE(Req_Documento, 0) || ',' || COALESCE(Req_Fecha_Nac, 0) "
        "FROM CLIENTES_TIPOS WHERE ID_TIPO_CLI = 2");
  }

  void TearDown() override {
    runtime::DynamicCall::setOwnTable(nullptr);
    const std::size_t comma = typeRequirements_.find(',');
    outside_.execute(
        "UPDATE CLIENTES_TIPOS SET Req_Documento = " + typeRequirements_.substr(0, comma) +
        ", Req_Fecha_Nac = " + typeRequirements_.substr(comma + 1) + " WHERE ID_TIPO_CLI = 2");
    removeOwnClient();
    ClientFormFixture::TearDown();
  }

  void removeOwnClient() {
    for (const char* table : {"CLIENTES_MAILS", "CLIENTES_HIST", "CLIENTES"})
      outside_.execute(std::string("DELETE FROM ") + table + " WHERE Id_Cliente = 390");
  }

  // The control with the focus stands where a person sees it: its tab is
  // the one in front.
  void expectFocusShownOn(const char* use) {
    const runtime::WindowSnapshot shown = user_.current();
    const runtime::ControlSnapshot* control = shown.find(use);
    ASSERT_NE(control, nullptr) << use;
    EXPECT_EQ(shown.focus, control->number) << use;
    EXPECT_TRUE(control->visible) << use << ": its tab comes to the front";
  }

  void cancelForm() {
    user_.press("?CANCEL");
    if (user_.messageShowing()) user_.answer("&Si");
    user_.waitReturn();
  }

  runtime::ExportTable pickers_;
  std::string typeRequirements_;
};

// A client type that requires the birth date and the document, "Aceptar"
// pressed on tab 3: the document type (a code) is offered its picker, the
// birth date and a document number of 0 are asked for, each on tab 1, and
// no client is written.
TEST_F(ClientCompletionTest, RequiredEntriesOnAnotherTabStopTheSave) {
  outside_.execute(
      "UPDATE CLIENTES_TIPOS SET Req_Documento = 1, Req_Fecha_Nac = 1 WHERE ID_TIPO_CLI = 2");
  const struct {
    const char* what;
    const char* documentType;
    const char* documentNumber;
    const char* birthDate;
    bool message;
    const char* stopsOn;
    int picks;
  } cases[] = {
      {"neither document nor birth date", "", "", "", false, "?CLI:ID_TIPO_DOC", 1},
      {"a document without the birth date", "1", "30111222", "", true, "?CLI:FECHA_NAC_D", 0},
      {"a document number of 0", "1", "0", "01/02/1990", true, "?CLI:DOC_NRO", 0},
  };
  const std::string clients = value("SELECT COUNT(*) FROM CLIENTES");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    completionPickerCalls = 0;
    open(data::InsertRecord, 0);
    user_.waitWindow(kCompletionForm);
    user_.type("?CLI:APELLIDO:2", "Pereyra");
    user_.type("?CLI:NOMBRE:2", "Juana");
    if (*c.documentType) {
      user_.type("?CLI:ID_TIPO_DOC", c.documentType);
      user_.type("?CLI:DOC_NRO", c.documentNumber);
    }
    if (*c.birthDate) user_.type("?CLI:FECHA_NAC_D", c.birthDate);
    user_.tab("&3 - Configuración");
    user_.type("?CLI:ID_TIPO_CLI", "2");
    user_.press("?OK");
    if (c.message) {
      user_.expectMessage(kRequired);
      user_.answer("OK");
    }
    expectFocusShownOn(c.stopsOn);
    EXPECT_EQ(completionPickerCalls, c.picks);
    cancelForm();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CLIENTES"), clients);
  }
}

// "Activo" unticked makes the reason required: a reason of 0 names none, so
// the client is not saved inactive; the reason's picker is offered.
TEST_F(ClientCompletionTest, AReasonOfZeroDoesNotDeactivate) {
  open(data::ChangeRecord, 390);
  user_.waitWindow(kCompletionForm);
  user_.check("?CLI:ACTIVO", false);
  EXPECT_EQ(user_.value("?CLI:ID_MOTIVO_EST"), "0");
  user_.tab("&3 - Configuración");
  user_.press("?OK");
  expectFocusShownOn("?CLI:ID_MOTIVO_EST");
  EXPECT_EQ(completionPickerCalls, 1);
  cancelForm();
  EXPECT_EQ(value("SELECT Activo FROM CLIENTES WHERE Id_Cliente = 390"), "1");
  EXPECT_EQ(value("SELECT COALESCE(Id_Motivo_Est, 0) FROM CLIENTES WHERE Id_Cliente = 390"), "0");
}

// A nationality that names nothing, its picker cancelled, stops "Aceptar"
// pressed on another tab, with its picker offered again; typed in another
// case it is saved as the table spells it.
TEST_F(ClientCompletionTest, ACodeIsCheckedAtAceptarAndSavedInItsTablesSpelling) {
  outside_.execute(
      "UPDATE CLIENTES SET Cuit = '' WHERE Id_Cliente = 390");  // the demo's fails its check digit
  open(data::ChangeRecord, 390);
  user_.waitWindow(kCompletionForm);
  user_.type("?CLI:ID_NACIONALIDAD", "ZZZ");
  EXPECT_EQ(completionPickerCalls, 1);
  EXPECT_EQ(user_.value("?CLI:ID_NACIONALIDAD"), "ZZZ");
  user_.tab("&3 - Configuración");
  user_.press("?OK");
  expectFocusShownOn("?CLI:ID_NACIONALIDAD");
  EXPECT_EQ(completionPickerCalls, 2);
  EXPECT_EQ(value("SELECT COALESCE(Id_Nacionalidad, '') FROM CLIENTES WHERE Id_Cliente = 390"), "");

  user_.type("?CLI:ID_NACIONALIDAD", "uru");
  EXPECT_EQ(user_.value("?CLI:ID_NACIONALIDAD"), "URU");
  EXPECT_EQ(completionPickerCalls, 2);
  user_.tab("&3 - Configuración");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT Id_Nacionalidad FROM CLIENTES WHERE Id_Cliente = 390"), "URU");
}

// The business unit and the permit's domicile type show their names when
// the form opens, and a unit typed that exists shows its own without a
// picker.
TEST_F(ClientCompletionTest, TheUnitAndTheDomicileTypeShowTheirNames) {
  outside_.execute(
      "UPDATE CLIENTES SET Id_AR_ARBA_COT_Tipo_Dom_Nro = '2', Cuit = '' WHERE Id_Cliente = 390");
  open(data::ChangeRecord, 390);
  user_.waitWindow(kCompletionForm);
  EXPECT_EQ(runtime::clip(user_.value("?UN:DESCRIPCION")), "Comercial");
  EXPECT_EQ(runtime::clip(user_.value("?AACRDN:DESCRIPCION")), "Domicilio Comercial");
  user_.tab("&3 - Configuración");
  user_.type("?CLI:ID_UNID_NEGOCIO", "02");
  EXPECT_EQ(completionPickerCalls, 0);
  EXPECT_EQ(runtime::clip(user_.value("?UN:DESCRIPCION")), "Servicios");
  user_.tab("&2) Domicilios");
  user_.type("?CLI:ID_AR_ARBA_COT_TIPO_DOM_NRO", "4");
  EXPECT_EQ(completionPickerCalls, 0);
  EXPECT_EQ(runtime::clip(user_.value("?AACRDN:DESCRIPCION")), "Domicilio Fiscal");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(value("SELECT Id_Unid_Negocio || '/' || Id_AR_ARBA_COT_Tipo_Dom_Nro FROM CLIENTES "
                  "WHERE Id_Cliente = 390"),
            "02/4");
}

// A required extra field left empty: "Aceptar" names it and opens the extra
// fields' dialog, where its entry is marked required; the dialog's
// "&Aceptar" names it again and stays while it is empty; what is typed there
// is kept, and the next "Aceptar" saves the client with it.
TEST_F(ClientCompletionTest, ARequiredExtraFieldOpensItsDialogAndIsSaved) {
  struct Restore {
    db::Connection& outside;
    ~Restore() {
      outside.execute("UPDATE XCAMPOS SET Obligatorio = 0 WHERE Entidad = 'CLIENTE' AND Id_XCampo = 2");
      outside.execute("DELETE FROM XCAMPOS_VALORES WHERE Entidad = 'CLIENTE' AND Id_Entidad = 390");
    }
  } restore{outside_};
  outside_.execute("UPDATE XCAMPOS SET Obligatorio = 1 WHERE Entidad = 'CLIENTE' AND Id_XCampo = 2");
  outside_.execute("UPDATE CLIENTES SET Cuit = '' WHERE Id_Cliente = 390");
  open(data::ChangeRecord, 390);
  user_.waitWindow(kCompletionForm);
  user_.press("?OK");
  const std::string missing = "Debe completar el campo Talle de remera.";
  EXPECT_EQ(user_.message().text, missing);
  user_.answer("OK");
  const runtime::WindowSnapshot dialog = user_.waitWindow("Campos Adicionales");
  EXPECT_FALSE(dialog.find("?XCAMPO:1")->required);
  EXPECT_TRUE(dialog.find("?XCAMPO:2")->required);
  user_.press("&Aceptar");
  EXPECT_EQ(user_.message().text, missing);
  user_.answer("OK");
  user_.waitWindow("Campos Adicionales");
  EXPECT_EQ(value("SELECT COUNT(*) FROM XCAMPOS_VALORES WHERE Entidad = 'CLIENTE' AND Id_Entidad = 390"), "0");
  user_.type("?XCAMPO:2", "M");
  user_.press("&Aceptar");
  user_.waitWindow(kCompletionForm);
  EXPECT_EQ(value("SELECT COUNT(*) FROM XCAMPOS_VALORES WHERE Entidad = 'CLIENTE' AND Id_Entidad = 390"), "0");
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(response_, data::RequestCompleted);
  EXPECT_EQ(value("SELECT Valor FROM XCAMPOS_VALORES WHERE Entidad = 'CLIENTE' AND Id_Entidad = 390 "
                  "AND Id_XCampo = 2"),
            "M");
}

// Clients whose address was stored ending in a blank (as the demo's 201, 204
// and 205 are), opened and closed at once: nothing is asked.
TEST_F(ClientCompletionTest, AnUntouchedClientClosesWithoutAsking) {
  const char* rows[] = {
      "(391, 'F', 'Pereyra Juan', 'Pereyra', 'Juan', 'M', 1, 845, '', 'Calle 7 845 ', 'ARG', 'BA', 1, '1900', "
      "'1980-04-12', '2021-03-01 09:00:00', 1, 'I', 'juan.pereyra@correo.com.ar', 1)",
      "(392, 'F', 'Paz Elena', 'Paz', 'Elena', 'F', 1, 0, '', 'Calle 7 0 ', 'ARG', 'BA', 1, '1900', "
      "'1979-12-01', '2020-06-15 08:00:00', 1, 'I', 'elena.paz@correo.com.ar', 1)",
      "(393, 'F', 'Paz Octavio', 'Paz', 'Octavio', 'M', 8, 1500, '', 'San Martín 1500 ', 'ARG', 'SF', 6, '2000', "
      "'1990-07-07', '2023-01-09 12:00:00', 1, 'I', 'octavio@correo.com.ar', 1)",
  };
  for (const char* row : rows) {
    const std::string id = std::string(row).substr(1, 3);
    SCOPED_TRACE(id);
    outside_.execute(std::string("INSERT INTO CLIENTES (Id_Cliente, Tipo_Persona, Razon_Social, Apellido, Nombre, "
                                 "Sexo, Id_Calle, Nro, Depto, Direccion, Id_Pais, Id_Provincia, Id_Localidad, Cp, "
                                 "Fecha_Nac, Fecha_Alta, Activo, Mercado, Email, Id_Tipo_Cli) VALUES ") +
                     row);
    open(data::ChangeRecord, std::stol(id));
    user_.waitWindow(kCompletionForm);
    user_.press("?CANCEL");
    EXPECT_FALSE(user_.messageShowing()) << user_.message().text;
    if (user_.messageShowing()) user_.answer("&Si");
    user_.waitReturn();
    EXPECT_EQ(response_, data::RequestCancelled);
    for (const char* table : {"CLIENTES_MAILS", "CLIENTES_HIST", "CLIENTES"})
      outside_.execute(std::string("DELETE FROM ") + table + " WHERE Id_Cliente = " + id);
  }
}

// Opened to view, the form takes no typing and its caption stays.
TEST_F(ClientCompletionTest, AViewTakesNoTyping) {
  open(data::ViewRecord, 390);
  const runtime::WindowSnapshot opened = user_.waitWindow(kCompletionForm);
  EXPECT_THROW(user_.type("?CLI:APELLIDO:2", "Otro"), runtime::ScriptError);
  EXPECT_THROW(user_.check("?CLI:ACTIVO", false), runtime::ScriptError);
  EXPECT_TRUE(user_.current().find("?CLI:NOMBRE_FANTASIA")->readOnly);
  EXPECT_EQ(user_.current().caption, opened.caption);
  user_.press("?OK");
  user_.waitReturn();
  EXPECT_EQ(value("SELECT TRIM(Apellido) || '/' || Activo FROM CLIENTES WHERE Id_Cliente = 390"),
            "Sosa/1");
}

}  // namespace
}  // namespace kantova::clients
