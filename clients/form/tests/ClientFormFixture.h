#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "clients/form/Clientes_Ficha.h"
#include "clients/form/tests/ClientFormDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "frame/services/XParamClass.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/ScriptedUser.h"

namespace kantova::clients::testing {

// The client form as a person works it: opened on a stored client or a new
// one on the scripted user's thread, which keeps what the form answered and
// whether it left a transaction open behind it.
class ClientFormFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { prepareClientFormDatabase(); }

  void SetUp() override {
    outside_.execute("DELETE FROM XPARAMETROS");
    frame::XPARAM.clear();
    frame::XPARAM.setInteractive(false);
    // What every framed window reads when it opens.
    setParameter("Idioma", "INTEGER", "0");
    setParameter("LockTimeOut", "DECIMAL", "0");
    setParameter("Browse_Alto_Fila", "INTEGER", "0");
    // The client form's, with the demo's values.
    setParameter("Tipo_Persona", "STRING", "F");
    for (const char* one : {"Nun_Clie_Auto", "Val_dupl_Doc_clte", "Cli_Fecha_Alta"}) setParameter(one, "INTEGER", "1");
    for (const char* zero : {"Skip_Cod_clte_alta", "Cli_Calle_Desc", "Fac_Lote_Val_Cli", "Tipo_Juri_Cuit_Req",
                             "Cli_Cod_Ant_Null", "Cli_Fotos_Base", "Cli_Pregunt_Cont", "Cli_Renum_Al_React",
                             "Cli_Pregunt_Foto", "Id_Email_Cli_Alta", "Cli_Baja_Tit", "Cli_Foto_Formato"})
      setParameter(zero, "INTEGER", "0");
    for (const char* empty : {"Fam_CuotasSoc", "Cli_Fotos_Dir", "Cli_Fotos_Dir_Loc"}) setParameter(empty, "STRING", "");
  }

  /// The reason that marks a client waiting for approval, and its key.
  void pendingApproval(const char* reason, const char* key) {
    setParameter("Cli_Mot_Pend_Aprob", "INTEGER", reason);
    setParameter("Cli_Mot_Pend_Clave", "STRING", key);
    ASSERT_EQ(frame::XPARAM.Load(), 0);
  }

  void TearDown() override {
    outside_.execute("DELETE FROM CLIENTES_TIPOS_USERS");
    outside_.execute("DELETE FROM XPARAMETROS");
    outside_.execute("UPDATE CLIENTES SET Nombre_Fantasia = 'Richi', Activo = 1, Id_Motivo_Est = 0, "
                     "Id_Cond_Pago = NULL WHERE Id_Cliente = 3");
    for (const char* drop : {"DROP TRIGGER T_KANTOVA_FALLA"}) {
      try {
        outside_.executeDefinition(drop);
      } catch (const std::exception&) {
      }
    }
  }

  static void setParameter(const char* name, const char* type, const char* value) {
    const runtime::Value typed = std::string(type) == "DECIMAL" ? runtime::Value(runtime::Decimal::fromText(value))
                                                                : runtime::Value(std::string(value));
    ASSERT_EQ(frame::XPARAM.Insert(name, type, "prueba", typed), 0) << name;
  }

  /// Opens the form with `request` on stored client `client` (0: none);
  /// `before` sets what a caller sets on its thread before the call, and
  /// `atForm` runs once the caller has read the client, as the form starts.
  void open(runtime::Byte request, runtime::Long client, std::function<void()> before = {},
            std::function<void()> atForm = {}) {
    response_ = 0;
    depth_ = -1;
    user_.call([this, request, client, before, atForm] {
      data::GLO.MotorDB = std::string("FIREBIRD");
      if (before) before();
      data::RelationManager& clients = data::RelationManager::of(CLIENTES);
      clients.open();
      CLI.clear();
      CLI.Id_Cliente = client;
      if (client != 0) data::FileManager::of(CLIENTES).tryFetch(CLI.PORID);
      data::GlobalRequest = request;
      if (atForm) atForm();
      Clientes_Ficha();
      response_ = data::GlobalResponse;
      depth_ = data::transactionDepth();
      rowHeight_ = data::GLO.BROWSEALTOFILA.get();
      clients.close();
      db::ThreadConnection::close();
    });
  }

  std::string value(const std::string& sql) { return outside_.queryValue(sql).value_or("?"); }

  runtime::ScriptedUser user_;
  std::atomic<int> response_{0};
  std::atomic<int> depth_{-1};
  std::atomic<long> rowHeight_{-1};
  db::Connection outside_ = db::TestDatabase::shared().connect();
};

}  // namespace kantova::clients::testing
