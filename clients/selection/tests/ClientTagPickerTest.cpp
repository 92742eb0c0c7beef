#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clients/selection/Clientes_ElegirConTag.h"
#include "clients/selection/Clientes_ElegirConTagFile.h"
#include "dictionary/accounting/CentroCostosRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerDescription.h"
#include "pickers/tests/PickerFixture.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlValue.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/window/WindowSnapshot.h"

namespace kantova::clients {
namespace {

constexpr const char* kCaption = "Selección de Clientes";

db::Connection& connection() { return db::ThreadConnection::get(); }

long long countOf(const std::string& sql) {
  const db::SqlCell cell = connection().queryValue(sql);
  return cell ? std::stoll(*cell) : -1;
}

struct Member {
  const char* name;
  void (*procedure)();
  bool tagFile;
};
const Member kMemory{"Clientes:ElegirConTag", Clientes_ElegirConTag, false};
const Member kTagFile{"Clientes:ElegirConTagFile", Clientes_ElegirConTagFile, true};

class ClientTagPickerTest : public pickers::testing::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    data::Security.setUser(1, "Administrador");
    data::GLO.Id_Unid_Negocio = "";
    data::GLO.ID_UNID_NEGOCIO_INC = "";
    ASSERT_EQ(frame::XPARAM.Insert("Vend_Filtrar_Cli", "INTEGER", "prueba", runtime::Value("0")), 0);
    data::NEWTAG_PTRM(400);
    connection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
  }

  void TearDown() override {
    for (const std::string& definition : cleanup_)
      connection().executeDefinition(definition);
    data::Security.setUser(-1, "");
    data::GLO.Id_Unid_Negocio = "";
  }

  void open(const Member& member, runtime::Byte request = 0) {
    callWith(request, member.procedure);
    user_.waitWindow(kCaption);
  }

  long long marked(const Member& member) {
    return member.tagFile ? countOf("SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400") : data::CNTTAG_PTRM(400);
  }

  bool isMarked(const Member& member, long long client) {
    if (member.tagFile)
      return countOf("SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400 AND PUNTERO = " + std::to_string(client)) > 0;
    return data::GETTAG_PTRM(400, static_cast<runtime::Long>(client)) != 0;
  }

  std::vector<std::string> cleanup_;
};

TEST_F(ClientTagPickerTest, DescriptionsConform) {
  for (const pickers::PickerDescription* description :
       {&kClientesElegirConTag.get(), &kClientesElegirConTagFile.get()}) {
    SCOPED_TRACE(description->frame.procedure);
    pickers::testing::expectConforming(*description);
    EXPECT_EQ(description->tabs.size(), 18u);
  }
}

// Member x marked clients: what "Continuar" does, and "Cancelar" after a
// call to select.
TEST_F(ClientTagPickerTest, ContinueByMemberAndMarks) {
  struct Case {
    const Member& member;
    bool markOne;
    const char* press;
    runtime::Byte request;
    const char* refusal;  // the message that keeps the window open, or null
    runtime::Byte response;
  };
  const Case cases[] = {
      {kMemory, false, "?ACEPTAR", 0, "Debe marcar por lo menos un cliente !", 1},
      {kMemory, true, "?ACEPTAR", 0, nullptr, 1},
      {kTagFile, false, "?ACEPTAR", 0, nullptr, 1},
      {kTagFile, true, "?ACEPTAR", 0, nullptr, 1},
      {kMemory, true, "?CLOSE", data::SelectRecord, nullptr, 2},
      {kTagFile, true, "?CLOSE", data::SelectRecord, nullptr, 2},
      {kMemory, true, "?CLOSE", 0, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member.name) + " " + c.press + (c.markOne ? " marked" : " empty"));
    data::NEWTAG_PTRM(400);
    connection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
    data::GLO.ORDEN = "";
    open(c.member, c.request);
    if (c.markOne) {
      user_.row(1);
      user_.press("?TAGONE");
    }
    user_.press(c.press);
    if (c.refusal) {
      const runtime::MessageRequest shown = user_.message();
      EXPECT_EQ(shown.text, c.refusal);
      EXPECT_EQ(shown.title, "Error");
      user_.answer("&Aceptar");
      EXPECT_FALSE(user_.closed());
      user_.press("?CLOSE");
    }
    EXPECT_EQ(response(), c.response);
    EXPECT_EQ(marked(c.member), c.markOne ? 1 : 0);
    const bool continued = std::string(c.press) == "?ACEPTAR" && !c.refusal;
    EXPECT_EQ(data::GLO.ORDEN.get().empty(), !continued) << data::GLO.ORDEN.get();
    if (continued) {
      EXPECT_EQ(data::GLO.ORDEN.get().rfind("+CLI:Razon_Social", 0), 0u) << data::GLO.ORDEN.get();
    }
  }
}

// The pending-movement question, by button, on both members: the first
// button takes the clients owing something (the inactive 131 among them),
// the second every client with a voucher; neither takes a client whose
// vouchers are all voided (132) nor clients 0 and 1; "&Cancelar" changes
// nothing.
TEST_F(ClientTagPickerTest, PendingMovementsByButton) {
  connection().execute("INSERT INTO CLIENTES (Id_Cliente, Razon_Social, Activo) VALUES (0, 'Cliente Cero', 1)");
  connection().execute(
      "INSERT INTO CBTES (Id_Trans, Id_Sucursal, Id_Tipo_Cbte, Comprobante_Nro, Id_Cliente, Saldo, Imp_Total, "
      "Id_Estado_Cbte) VALUES (4190, 1, 'FA', 4190, 0, 700, 700, 1)");
  cleanup_ = {"DELETE FROM CBTES WHERE Id_Trans = 4190", "DELETE FROM CLIENTES WHERE Id_Cliente = 0"};
  struct Case {
    const Member& member;
    const char* button;
    const char* total;  // null: no total shown
    std::vector<long long> marked;
  };
  const Case cases[] = {
      {kMemory, "&Solo con Saldos Pendientes", "Total Marcados: 1", {131}},
      {kMemory, "&Todos", "Total Marcados: 2", {2, 131}},
      {kMemory, "&Cancelar", nullptr, {}},
      {kTagFile, "&Solo con Saldos Pendientes", "Total Marcados 1", {131}},
      {kTagFile, "&Todos", "Total Marcados 2", {2, 131}},
      {kTagFile, "&Cancelar", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member.name) + " " + c.button);
    data::NEWTAG_PTRM(400);
    connection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
    // A statement another window left behind is no condition of this one.
    data::GLO.QUERY = "SELECT * FROM CLIENTES";
    open(c.member);
    user_.press("?MOVPEND");
    const runtime::MessageRequest question = user_.message();
    EXPECT_EQ(question.text, "Elegir opción deseada");
    EXPECT_EQ(question.title, "Marcación de Registros");
    user_.answer(c.button);
    if (c.total) {
      const runtime::MessageRequest total = user_.message();
      EXPECT_EQ(total.text, c.total);
      EXPECT_EQ(total.title, "Total");
      user_.answer("&Aceptar");
      EXPECT_NE(data::GLO.QUERY.get(), "SELECT * FROM CLIENTES");
    } else {
      EXPECT_EQ(data::GLO.QUERY.get(), "SELECT * FROM CLIENTES");
    }
    EXPECT_EQ(marked(c.member), static_cast<long long>(c.marked.size()));
    for (long long client : c.marked)
      EXPECT_TRUE(isMarked(c.member, client)) << client;
    for (long long client : {0, 1, 132})
      EXPECT_FALSE(isMarked(c.member, client)) << client;
    if (c.member.tagFile) {
      EXPECT_EQ(countOf("SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400 AND TRIM(TEXTO) <> CAST(PUNTERO AS "
                        "VARCHAR(20))"),
                0);
    }
    user_.press("?CLOSE");
    response();
  }
}

// "Marcar Todos" tags the clients the tab lists: the active ones on the
// first tab, all of them on "Incluye inactivos".
TEST_F(ClientTagPickerTest, TagAllFollowsTheTab) {
  struct Case {
    int tab;
    const char* count;
  };
  const Case cases[] = {
      {1, "SELECT COUNT(*) FROM CLIENTES WHERE Activo = 1"},
      {8, "SELECT COUNT(*) FROM CLIENTES"},
  };
  for (const Member* member : {&kMemory, &kTagFile}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(member->name) + " tab " + std::to_string(c.tab));
      data::NEWTAG_PTRM(400);
      connection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
      open(*member);
      user_.tab(c.tab);
      user_.press("?TAGALL");
      EXPECT_EQ(marked(*member), countOf(c.count));
      user_.press("?CLOSE");
      response();
    }
  }
}

// On a range tab "Marcar Todos" tags the clients of the range only, and
// "Desmarcar Todos" empties the whole set, clients outside the range too.
TEST_F(ClientTagPickerTest, UntagAllOnARangeTabEmptiesTheWholeSet) {
  for (const Member* member : {&kMemory, &kTagFile}) {
    SCOPED_TRACE(member->name);
    data::NEWTAG_PTRM(400);
    connection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
    // Client 2 has no cost centre; the range follows the centre in the
    // buffer, "ADM", which only client 131 has here.
    user_.runOnHost([] { dictionary::CEN.ID_CENTRO_COSTO.setText("ADM"); });
    open(*member);
    user_.row(1);
    user_.press("?TAGONE");
    const long long first = marked(*member);
    ASSERT_EQ(first, 1);
    user_.tab(9);
    user_.press("?TAGALL");
    EXPECT_TRUE(isMarked(*member, 131));
    // The client marked on the first tab, which lists no inactive client
    // such as 131, stays marked beside the range's clients.
    EXPECT_EQ(marked(*member), 1 + countOf("SELECT COUNT(*) FROM CLIENTES WHERE Id_Centro_Costo = 'ADM'"));
    user_.press("?UNTAGALL");
    EXPECT_EQ(marked(*member), 0);
    user_.press("?CLOSE");
    response();
  }
}

// The business unit limits the list, and it is read again whenever the
// list is read afresh (a change of tab).
TEST_F(ClientTagPickerTest, TheUnitIsReadAgainAtEachReopening) {
  data::GLO.Id_Unid_Negocio = "02";
  open(kMemory);
  user_.tab(8);
  user_.press("?TAGALL");
  EXPECT_EQ(data::CNTTAG_PTRM(400), countOf("SELECT COUNT(*) FROM CLIENTES WHERE Id_Unid_Negocio = '02'"));
  user_.press("?UNTAGALL");
  data::GLO.Id_Unid_Negocio = "01";
  user_.tab(1);
  user_.tab(8);
  user_.press("?TAGALL");
  EXPECT_EQ(data::CNTTAG_PTRM(400), countOf("SELECT COUNT(*) FROM CLIENTES WHERE Id_Unid_Negocio = '01'"));
  user_.press("?CLOSE");
  response();
}

// In the tag file, a mark the file refuses undoes the whole action, which
// says so: "Marcar Todos", the market marking and the pending movements.
TEST_F(ClientTagPickerTest, ARefusedTagFileWriteUndoesTheAction) {
  connection().executeDefinition("CREATE EXCEPTION ELEGIR_RECHAZO 'Marca rechazada'");
  connection().executeDefinition(
      "CREATE TRIGGER ELEGIR_RECHAZO FOR TAGFILE_ BEFORE INSERT AS BEGIN IF (NEW.PUNTERO = 2) THEN EXCEPTION "
      "ELEGIR_RECHAZO; END");
  cleanup_ = {"DROP TRIGGER ELEGIR_RECHAZO", "DROP EXCEPTION ELEGIR_RECHAZO"};
  struct Case {
    const char* button;
    const char* answer;  // the pending-movement question's button, or null
  };
  const Case cases[] = {{"?TAGALL", nullptr}, {"?MERCINT", nullptr}, {"?MOVPEND", "&Todos"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(kTagFile);
    user_.press(c.button);
    if (c.answer)
      user_.answer(c.answer);
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.title, "Error");
    EXPECT_NE(shown.text.find("Marca rechazada"), std::string::npos) << shown.text;
    user_.answer("&Aceptar");
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM TAGFILE_ WHERE TIPO = 400"), 0);
    EXPECT_FALSE(user_.messageShowing());
    user_.press("?CLOSE");
    response();
  }
}

// A find with no further marked client beeps as the family does and then
// says so, without a caption; the highlighted row stays.
TEST_F(ClientTagPickerTest, AFindPastTheLastMarkBeepsAndSaysSo) {
  for (const Member* member : {&kMemory, &kTagFile}) {
    SCOPED_TRACE(member->name);
    data::NEWTAG_PTRM(400);
    connection().execute("DELETE FROM TAGFILE_ WHERE TIPO = 400");
    open(*member);
    user_.row(2);
    const std::size_t before = user_.sounds().size();
    user_.press("?NEXTTAG");
    const runtime::MessageRequest shown = user_.message();
    EXPECT_EQ(shown.text, "No hay más registros marcados !");
    EXPECT_EQ(shown.title, "");
    EXPECT_EQ(shown.icon, runtime::MessageIcon::Exclamation);
    user_.answer("&Aceptar");
    const std::vector<std::string> sounds = user_.sounds();
    ASSERT_GT(sounds.size(), before);
    EXPECT_EQ(sounds[before], "150");
    EXPECT_EQ(user_.current().find("?Browse:1")->choice, 2);
    user_.press("?CLOSE");
    response();
  }
}

// "Marcar Merc. Externo" tags the active clients of the external market,
// without a count.
TEST_F(ClientTagPickerTest, MarketMarkingTagsTheActiveClientsOfTheMarket) {
  open(kMemory);
  user_.press("?MERCEXT");
  EXPECT_FALSE(user_.messageShowing());
  EXPECT_EQ(data::CNTTAG_PTRM(400), countOf("SELECT COUNT(*) FROM CLIENTES WHERE Mercado = 'E' AND Activo = 1"));
  user_.press("?CLOSE");
  response();
}

}  // namespace
}  // namespace kantova::clients
