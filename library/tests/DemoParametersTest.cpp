#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "library/tests/DemoDatabase.h"
#include "platform/data/dict/SchemaCreator.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/data/files/LibraryFiles.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/ExportTable.h"
#include "platform/runtime/values/Text.h"

namespace kantova {
namespace {

using testing::demoDatabase;

// Every parameter a window of the library reads, with the value the demo
// database gives it. A missing one would stop its window with the "no se ha
// podido encontrar" box; a parameter a new window reads joins this table.
TEST(DemoParametersTest, EveryParameterTheWindowsReadIsInTheDemoDatabase) {
  db::Connection connection = demoDatabase();

  const struct {
    const char* name;
    const char* type;
    const char* value;
  } parameters[] = {
      {"Idioma", "INTEGER", "0"},             // the base language
      {"LockTimeOut", "INTEGER", "0"},        // the frame's 15 seconds
      {"Browse_Alto_Fila", "INTEGER", "0"},   // the frame's row height
      {"Recordar_Suc", "INTEGER", "0"},       // every start asks for the branch
      {"Transporte_Id", "INTEGER", "3"},      // the carriers' provider type
      {"Filtro_Profesores", "STRING", "(2,3)"},  // profesores and instructores
      // The voucher operations: no period closed, one exchange-difference
      // type, no filter of earlier vouchers.
      {"Fecha_Cierre_Iva", "DATE", ""},
      {"Fecha_Cierre_Cont", "DATE", ""},
      {"Cbte_Dif_Cam_Pos_Com", "STRING", ""},
      {"Cbte_Dif_Cam_Pos_Vta", "STRING", "DCP"},
      {"Cbte_Dif_Cam_Neg_Com", "STRING", ""},
      {"Cbte_Dif_Cam_Neg_Vta", "STRING", ""},
      {"Apli_Vtas_Neg", "STRING", ""},
      {"Apli_Vtas_Pos", "STRING", ""},
      {"Filtrar_Cbtes_Ant", "INTEGER", "0"},
      // The product picker shows each product's account.
      {"Mostrar_Cta_Cont", "INTEGER", "1"},
      // The message dialogs: no token or address is part of the system.
      {"Api_Token", "STRING", ""},
      {"Notif_Token", "STRING", ""},
      {"Api_Url", "STRING", ""},
      {"Dir_Erp_Web", "STRING", ""},
      // The client form: automatic numbering, duplicate documents refused,
      // the creation date editable, people by default, every option off.
      {"Tipo_Persona", "STRING", "F"},
      {"Nun_Clie_Auto", "INTEGER", "1"},
      {"Val_dupl_Doc_clte", "INTEGER", "1"},
      {"Cli_Fecha_Alta", "INTEGER", "1"},
      {"Skip_Cod_clte_alta", "INTEGER", "0"},
      {"Cli_Calle_Desc", "INTEGER", "0"},
      {"Cli_Mot_Pend_Aprob", "INTEGER", "0"},
      {"Cli_Mot_Pend_Clave", "STRING", ""},
      {"Fac_Lote_Val_Cli", "INTEGER", "0"},
      {"Tipo_Juri_Cuit_Req", "INTEGER", "0"},
      {"Cli_Cod_Ant_Null", "INTEGER", "0"},
      {"Cli_Fotos_Base", "INTEGER", "0"},
      {"Cli_Pregunt_Cont", "INTEGER", "0"},
      {"Cli_Renum_Al_React", "INTEGER", "0"},
      {"Cli_Pregunt_Foto", "INTEGER", "0"},
      {"Id_Email_Cli_Alta", "INTEGER", "0"},
      {"Cli_Baja_Tit", "INTEGER", "0"},
      // The client selection and the other client forms: every option off.
      {"Cli_Foto_Formato", "INTEGER", "0"},
      // The fingerprint reader: no brand, no program.
      {"Biomet_Hue_Marc", "INTEGER", "0"},
      {"Biomet_Hue_Dact", "STRING", ""},
      {"Grab_cod_ant_doc", "INTEGER", "0"},
      {"Vend_Filtrar_Cli", "INTEGER", "0"},
      {"CRM_Tipo_Sms", "INTEGER", "0"},
      {"CRM_Mot_Sms", "INTEGER", "0"},
      {"CRM_SubMot_Sms", "INTEGER", "0"},
      {"CRM_Obj_Sms", "INTEGER", "0"},
      {"Cli_Tipo_Camb_SP", "STRING", ""},
      {"QP_Web", "STRING", ""},
  };
  for (const auto& p : parameters) {
    const db::QueryResult rows = connection.query(
        "SELECT TipoDato, ValorString, ValorInteger, ValorDate FROM XPARAMETROS WHERE SetDatos = 0 AND UPPER(IdParametro) = "
        "UPPER(?)",
        {db::SqlValue::text(p.name)});
    ASSERT_EQ(rows.rows.size(), 1u) << p.name;
    const auto& row = rows.rows.front();
    const std::string type = row[0].value_or("");
    EXPECT_EQ(type.substr(0, type.find_last_not_of(' ') + 1), p.type) << p.name;
    const std::string kind = p.type;
    const std::string value = (kind == "STRING" ? row[1] : kind == "DATE" ? row[3] : row[2]).value_or("");
    EXPECT_EQ(value.substr(0, value.find_last_not_of(' ') + 1), p.value) << p.name;
  }
}

// The client photos: a "Fotos" folder beside the database, made by the demo,
// holding client 3's photo; no second folder. Folders are long texts.
TEST(DemoParametersTest, ThePhotoFolderLiesBesideTheDatabase) {
  db::Connection connection = demoDatabase();
  const auto folders = connection.query(
      "SELECT IdParametro, TipoDato, ValorMemo FROM XPARAMETROS WHERE SetDatos = 0 AND IdParametro IN "
      "('Cli_Fotos_Dir', 'Cli_Fotos_Dir_Loc') ORDER BY IdParametro");
  ASSERT_EQ(folders.rows.size(), 2u);
  const std::string folder = folders.rows[0][2].value_or("");
  EXPECT_EQ(folder, (db::TestDatabase::shared().path().parent_path() / "Fotos").string());
  EXPECT_EQ(std::string(runtime::clip(folders.rows[0][1].value_or(""))), "MEMO");
  EXPECT_EQ(folders.rows[1][2].value_or(""), "");
  const auto photo = connection.queryValue("SELECT Foto FROM CLIENTES WHERE Id_Cliente = 3");
  EXPECT_EQ(photo.value_or(""), folder + "/3.jpg");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/3.jpg"));
}

// The countries, provinces, towns and phone types the windows, scenarios and
// stored settings expect, each loaded by its domain; the towns' domain
// completes the provinces, so it must load after the geography's.
TEST(DemoParametersTest, TheSharedTablesHoldTheirDemoRows) {
  db::Connection connection = demoDatabase();
  const struct {
    const char* query;
    const char* expected;
  } cases[] = {
      {"SELECT COUNT(*) FROM TAB_PAISES", "5"},
      {"SELECT Descripcion FROM TAB_PAISES WHERE Id_Pais = 'URU'", "Uruguay"},
      {"SELECT COUNT(*) FROM TAB_PROVINCIAS", "7"},
      {"SELECT Id_Tributario FROM TAB_PROVINCIAS WHERE Id_Pais = 'ARG' AND Id_Provincia = 'BA'", "902"},
      {"SELECT COUNT(*) FROM TAB_LOCALIDADES", "11"},
      {"SELECT Descripcion FROM TAB_LOCALIDADES WHERE Id_Localidad = 6", "Rosario"},
      {"SELECT COUNT(*) FROM TAB_TEL_TIPOS", "5"},
      {"SELECT DESCRIPCION FROM TAB_TEL_TIPOS WHERE ID_TIPO_TEL = 'CELT'", "Celular del trabajo"},
      // The vouchers: the receipt 4 settles two invoices; the voided invoice
      // 9 may be deleted; client 5 carries two invoices; lot type 0 exists.
      {"SELECT COUNT(*) FROM CBTES_APLICA WHERE Id_Trans_D = 4", "2"},
      {"SELECT Id_Estado_Cbte FROM CBTES WHERE Id_Trans = 9", "3"},
      {"SELECT COUNT(*) FROM CBTES C, CBTES_TIPOS T WHERE C.Id_Tipo_Cbte = T.Id_Tipo_Cbte AND "
       "T.Compromete_Factura IN (1,-1) AND C.Id_Transportista = 5", "4"},
      {"SELECT COUNT(*) FROM CBTES WHERE Id_Transportista = 5 AND Id_Estado_Cbte = 3", "1"},
      {"SELECT COUNT(*) FROM CBTES_LOTES_TIPOS WHERE Id_Lote_Tipo = 0", "1"},
      // Outgoing types of two branches, one of them no longer used.
      {"SELECT COUNT(*) FROM CBTES_TIPOS WHERE Tipo = 'E'", "3"},
      {"SELECT COUNT(DISTINCT Id_Sucursal) FROM CBTES_TIPOS WHERE Tipo = 'E'", "2"},
      {"SELECT COUNT(*) FROM CBTES_TIPOS WHERE Tipo = 'E' AND Activo <> 1", "1"},
      // The client form: the passport is alphanumeric; client 3 has a row in
      // each of the seven lists and vouchers addressed to its e-mail; the
      // membership contract type keeps its members active; the list of
      // product families of the fees is a memo, wider than a string.
      {"SELECT Flag_Alfa FROM DOCUMENTOS_TIPOS WHERE DESCRIPCION = 'Pasaporte'", "1"},
      {"SELECT (SELECT COUNT(*) FROM CLIENTES_MAILS WHERE Id_Cliente = 3) * (SELECT COUNT(*) FROM CLIENTES_RETEN "
       "WHERE Id_Cliente = 3) * (SELECT COUNT(*) FROM CLIENTES_RETEN_EXCLUSIONES WHERE Id_Cliente = 3) * (SELECT "
       "COUNT(*) FROM CLIENTES_SUC WHERE Id_Cliente = 3) * (SELECT COUNT(*) FROM CLIENTES_ADHERENTES WHERE "
       "Id_Cliente = 3) * (SELECT COUNT(*) FROM CLIENTES_HORARIOS_COB WHERE Id_Cliente = 3) * (SELECT COUNT(*) "
       "FROM CLIENTES_VEND WHERE Id_Cliente = 3) * (SELECT COUNT(*) FROM CLIENTES_HIST WHERE Id_Cliente = 3) "
       "FROM RDB$DATABASE", "36"},
      {"SELECT CASE WHEN COUNT(*) > 0 AND COUNT(*) = SUM(CASE WHEN Email = 'ricardo.gomez@example.com' THEN 1 "
       "ELSE 0 END) THEN 1 ELSE 0 END FROM CBTES WHERE Id_Cliente = 3",
       "1"},
      {"SELECT Flag_Verif_Baja_Socios FROM CONTRATOS_TIPOS WHERE Id_Tipo_Con = 1", "1"},
      {"SELECT TipoDato FROM XPARAMETROS WHERE IdParametro = 'Fam_CuotasSoc'", "MEMO"},
      {"SELECT COUNT(*) FROM CBTES_COND_PAGO WHERE Activo <> 1", "1"},
      // The overdue pending invoice 1 of the demo user, as the pending
      // vouchers' statement finds it.
      {"SELECT COUNT(*) FROM CBTES C, TRANSACCIONES T, SEG_User S, Cbtes_Tipos CT  WHERE T.ID_USUARIO = -1 AND "
       "T.ID_TRANS = C.ID_TRANS  AND C.ID_TIPO_CBTE = CT.ID_TIPO_CBTE  AND CT.COMPROMETE_FACTURA IN (1,-1) AND "
       "C.FECHA < GETDATE()- 30 AND S.No = T.ID_USUARIO  AND S.Bloquear_Cbtes_Pendientes = 1  AND "
       "C.ID_ESTADO_CBTE IN (1,4) AND C.ID_TRANS = 1", "1"},
      // Each voucher's previous balance is its client's account before it.
      {"SELECT COUNT(*) FROM CBTES V WHERE V.Saldo_Anterior <> (SELECT ISNULL(SUM(K.Importe), 0) FROM "
       "CLIENTES_CTACTE K, CBTES C WHERE K.Id_Trans = C.Id_Trans AND K.Id_Cliente = V.Id_Cliente AND "
       "C.Id_Estado_Cbte NOT IN (0,3) AND (C.Fecha < V.Fecha OR (C.Fecha = V.Fecha AND C.Id_Trans < V.Id_Trans)))",
       "0"},
      // The vouchers, their items and the current accounts name demo clients,
      // and each voucher carries its client's business name.
      {"SELECT COUNT(*) FROM CBTES C WHERE NOT EXISTS (SELECT 1 FROM CLIENTES X WHERE X.Id_Cliente = C.Id_Cliente)",
       "0"},
      {"SELECT COUNT(*) FROM CBTES_ITEMS C WHERE NOT EXISTS (SELECT 1 FROM CLIENTES X WHERE X.Id_Cliente = "
       "C.Id_Cliente)", "0"},
      {"SELECT COUNT(*) FROM CLIENTES_CTACTE C WHERE NOT EXISTS (SELECT 1 FROM CLIENTES X WHERE X.Id_Cliente = "
       "C.Id_Cliente)", "0"},
      {"SELECT COUNT(*) FROM CBTES C, CLIENTES X WHERE X.Id_Cliente = C.Id_Cliente AND C.Destinatario <> "
       "X.Razon_Social", "0"},
      // The clients of the selection windows (101 to 130): birthdays in every
      // month, three markets, three zones, the eleven streets, every e-mail
      // one the client form takes (a demo client saves as it stands), two without a last paid instalment, three with the
      // app, a holder with three members, due dates, issued forms,
      // contracts, and the columns the selector's conditions name.
      {"SELECT COUNT(*) FROM CLIENTES WHERE Id_Cliente BETWEEN 101 AND 130", "30"},
      {"SELECT COUNT(DISTINCT EXTRACT(MONTH FROM Fecha_Nac)) FROM CLIENTES WHERE Id_Cliente BETWEEN 101 AND 130",
       "12"},
      {"SELECT COUNT(DISTINCT Mercado) FROM CLIENTES WHERE Id_Cliente BETWEEN 101 AND 130", "3"},
      {"SELECT COUNT(DISTINCT Id_Zona) FROM CLIENTES WHERE Id_Cliente BETWEEN 101 AND 130", "3"},
      {"SELECT COUNT(DISTINCT cli.Id_Calle) FROM CLIENTES cli, TAB_CALLES c WHERE c.Id_Calle = cli.Id_Calle AND "
       "c.Nombre = cli.Calle_Descrip AND cli.Id_Cliente BETWEEN 101 AND 130", "11"},
      {"SELECT COUNT(*) FROM CLIENTES cli WHERE cli.Email <> '' AND cli.Email NOT LIKE ('%@%') AND "
       "cli.Id_Cliente BETWEEN 101 AND 130", "0"},
      {"SELECT COUNT(*) FROM CLIENTES cli WHERE cli.Ult_Cuota_Paga IS NULL AND cli.Id_Cliente BETWEEN 101 AND 130",
       "2"},
      {"SELECT COUNT(*) FROM CLIENTES cli WHERE cli.Fecha_App IS NOT NULL AND cli.Id_Cliente BETWEEN 101 AND 130",
       "3"},
      {"SELECT COUNT(*) FROM CLIENTES cli WHERE cli.Fecha_Baja IS NOT NULL AND cli.Fecha_Modif IS NOT NULL AND "
       "cli.Fecha_Alta IS NOT NULL AND cli.Activo = 0 AND cli.Id_Cliente BETWEEN 101 AND 130", "5"},
      {"SELECT COUNT(*) FROM CLIENTES CliSinGru WHERE CliSinGru.Id_Cliente_Ref = 114 AND CliSinGru.Activo = 1",
       "2"},
      {"SELECT COUNT(*) FROM CLIENTES cli WHERE exists(select 1 from  Clientes_Venc c   where cli.Id_Cliente = "
       "c.Id_Cliente  and c.Id_Tipo_Venc = 'SEM' AND c.Fecha >= '2026-01-01')", "2"},
      {"SELECT COUNT(*) FROM CLIENTES cli WHERE exists(select 1 from  Clientes_Form c   where cli.Id_Cliente = "
       "c.Id_Cliente  and c.Id_Form = 'FICHA' )", "2"},
      {"SELECT COUNT(DISTINCT Id_Cliente) FROM CONTRATOS WHERE Id_Cliente BETWEEN 101 AND 130", "7"},
      {"SELECT COUNT(*) FROM CBTES WHERE Id_Cliente BETWEEN 101 AND 130 AND Saldo > 0", "2"},
      {"SELECT COUNT(*) FROM CBTES WHERE Id_Cliente BETWEEN 101 AND 130 AND Saldo = 0", "2"},
      {"SELECT COUNT(*) FROM Vendedores_Usuarios WHERE Id_Usuario = 1", "2"},
      {"SELECT COUNT(*) FROM CLIENTES_TIPOS WHERE Flag_Restric = 1 AND Restric_Sexo <> '' AND Edad_Min > 0", "1"},
  };
  for (const auto& c : cases) {
    const std::string value = connection.queryValue(c.query).value_or("");
    EXPECT_EQ(value.substr(0, value.find_last_not_of(' ') + 1), c.expected) << c.query;
  }
}

// The demo menu table gives every area button a menu of two levels, and
// every item of it runs an export of this library that takes no arguments,
// so a person who chooses it gets a window.
TEST(DemoParametersTest, EveryDemoMenuItemRunsAnExportOfThisLibrary) {
  db::Connection connection = demoDatabase();
  const auto* table = static_cast<const runtime::ExportTable*>(kantova_export_table());
  ASSERT_NE(table, nullptr);
  for (const char* shell : {"MENU:CONFIG@F", "MENU:VENTAS@F", "MENU:CLIENTES@F", "MENU:COMPRAS@F", "MENU:TESO@F",
                            "MENU:CONTAB@F", "MENU:STOCK@F", "MENU:LOGISTICA@F", "CALL:DLL@Fsbsb"})
    EXPECT_NE(table->find(shell), nullptr) << shell;
  for (const char* menu : {"394", "39", "331", "142", "184", "276", "244", "534"}) {
    EXPECT_NE(connection.queryValue("SELECT COUNT(*) FROM SEG_MENU WHERE Id_Menu_Padre = " + std::string(menu) +
                                    " AND Separador = 'S'")
                  .value_or("0"),
              "0")
        << menu;
    EXPECT_NE(connection.queryValue("SELECT COUNT(*) FROM SEG_MENU I, SEG_MENU S WHERE I.Id_Menu_Padre = "
                                    "S.Id_Menu AND S.Id_Menu_Padre = " + std::string(menu))
                  .value_or("0"),
              "0")
        << menu;
  }
  const db::QueryResult items = connection.query("SELECT Id_Menu, Dll, DLL_Proc FROM SEG_MENU");
  std::vector<std::string> running;
  for (const db::SqlRow& item : items.rows) {
    const std::string procedure = runtime::upper(runtime::clip(item[2].value_or("")));
    if (procedure.empty()) continue;
    running.push_back(procedure);
    EXPECT_EQ(runtime::DynamicCall::libraryName(item[1].value_or("")), "KANTOVA") << item[0].value_or("");
    EXPECT_NE(runtime::DynamicCall::resolve(*table, procedure + "@F"), nullptr)
        << item[0].value_or("") << " " << procedure;
  }
  EXPECT_GE(running.size(), 30u);
}

}  // namespace
}  // namespace kantova
