#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/core/tests/CoreFixture.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib::testing {
namespace {

using runtime::ScriptedUser;

constexpr const char* kConfirmCancel = "Se realizaron cambios en el registro.|¿Desea salir sin guardarlos?";

class RecordFormTest : public CoreTest {
protected:
  // Opens the item picker with its edit buttons, on the tab by code.
  static void openPicker(ScriptedUser& user, int request = 0) {
    user.call([request] {
      data::GlobalRequest = static_cast<runtime::Byte>(request);
      ItemPicker({.edit = true});
    });
    user.waitWindow("Elegir Item");
    user.tab(2);
  }

  static void closePicker(ScriptedUser& user) {
    user.waitWindow("Elegir Item");
    user.press("Cancelar");
    user.waitReturn();
  }
};

TEST_F(RecordFormTest, InsertFromTheListSavesAndSelectsTheNewRow) {
  ScriptedUser user;
  openPicker(user);
  user.press("&Agregar");
  user.waitWindow("Ficha de Items");
  user.type("?CIT:Id", "100");
  user.type("?CIT:Descripcion", "Nuevo");
  user.type("?CIT:Id_Pais", "ARG");
  user.press("Aceptar");
  user.waitWindow("Elegir Item");
  EXPECT_EQ(user.rows(), 25);
  EXPECT_EQ(user.cell(25, 1), "100");
  EXPECT_EQ(user.current().find("?BROWSE:1")->choice, 25);
  closePicker(user);
  EXPECT_EQ(itemText(100), "Nuevo");
  EXPECT_EQ(countItems("Id = 100 AND Activo = 1"), 1);
}

TEST_F(RecordFormTest, ChangeAndDeleteActOnTheSelectedRow) {
  ScriptedUser user;
  openPicker(user);
  user.row(3);
  user.press("&Cambiar");
  user.waitWindow("Ficha de Items");
  EXPECT_EQ(user.value("?CIT:Descripcion"), "Item 58");
  user.type("?CIT:Descripcion", "Cambiado");
  user.press("Aceptar");
  user.waitWindow("Elegir Item");
  EXPECT_EQ(user.cell(3, 2), "Cambiado");
  user.row(2);
  user.press("&Borrar");
  user.waitWindow("Ficha de Items");
  user.press("Aceptar");
  user.expectMessage("¿Esta seguro que desea borrar el registro seleccionado?");
  user.answer("&Si");
  user.waitWindow("Elegir Item");
  EXPECT_EQ(user.cell(2, 1), "3");
  closePicker(user);
  EXPECT_EQ(itemText(3), "Cambiado");
  EXPECT_EQ(countItems("Id = 2"), 0);
}

TEST_F(RecordFormTest, ADuplicateKeyIsRefusedAndTheFormStaysOpen) {
  ScriptedUser user;
  openPicker(user);
  user.press("&Agregar");
  user.waitWindow("Ficha de Items");
  user.type("?CIT:Id", "1");
  user.type("?CIT:Descripcion", "Otro");
  user.press("Aceptar");
  runtime::MessageRequest refused = user.message();
  EXPECT_EQ(refused.title, "Error");
  EXPECT_EQ(refused.text.rfind("No se pudo guardar el registro.|", 0), 0u) << refused.text;
  user.answer("OK");
  EXPECT_EQ(user.current().caption, "Ficha de Items");
  user.press("Cancelar");
  user.expectMessage(kConfirmCancel);
  user.answer("&Si");
  closePicker(user);
  EXPECT_EQ(countItems("1 = 1"), kItems);
  EXPECT_EQ(itemText(1), "Item 60");
}

// Another station holds the row while the form saves it. Held for a moment
// and let go unchanged, the save goes through: in a read-committed
// transaction as soon as the lock is gone, and in a snapshot one, which
// meets the other's commit as a conflict, by beginning the save again. Held
// past the lock timeout, the save is refused as not available after one
// wait (not tried again until the lock is gone), the form stays open and
// nothing is written. No transaction stays open either way.
TEST_F(RecordFormTest, ASaveWaitsForAShortLockAndGivesUpAfterTheTimeout) {
  struct Case {
    const char* name;
    db::Isolation isolation;
    int lockTimeoutSeconds;
    int holdMilliseconds;
    bool saved;
  };
  const Case cases[] = {
      {"read committed, short lock", db::Isolation::ReadCommitted, 10, 300, true},
      {"lock held past the timeout", db::Isolation::ReadCommitted, 1, 2500, false},
      {"snapshot, short lock", db::Isolation::Snapshot, 10, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetItems();
    ScriptedUser user;
    int response = -1;
    bool left = true;
    user.call([&] {
      db::Connection& connection = db::ThreadConnection::get();
      const db::TransactionOptions before = connection.transactionOptions();
      connection.setTransactionOptions({.isolation = c.isolation, .lockTimeoutSeconds = c.lockTimeoutSeconds});
      CIT.Id = 5;
      data::GlobalRequest = data::ChangeRecord;
      response = ItemForm();
      left = connection.inTransaction() || data::transactionDepth() != 0;
      connection.setTransactionOptions(before);
    });
    user.waitWindow("Ficha de Items");
    user.type("?CIT:Descripcion", "Guardado");
    db::Connection other = db::TestDatabase::shared().connect();
    other.begin();
    other.execute("UPDATE CORE_ITEMS SET Activo = Activo WHERE Id = 5");
    std::thread station([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMilliseconds));
      other.commit();
    });
    // The station lets go whatever the scripted user meets.
    struct Joiner {
      std::thread& thread;
      ~Joiner() {
        if (thread.joinable()) thread.join();
      }
    } joiner{station};
    user.press("Aceptar");
    if (!c.saved) {
      runtime::MessageRequest refused = user.message();
      EXPECT_EQ(refused.text.rfind("No se pudo guardar el registro.|Registro no disponible", 0), 0u) << refused.text;
      user.answer("OK");
      EXPECT_EQ(user.current().caption, "Ficha de Items");
      EXPECT_EQ(itemText(5), "Item 56");
      user.press("Cancelar");
      user.expectMessage(kConfirmCancel);
      user.answer("&Si");
    }
    user.waitReturn();
    station.join();
    EXPECT_EQ(response, c.saved ? data::RequestCompleted : data::RequestCancelled);
    EXPECT_FALSE(left) << "a transaction stayed open after the form";
    EXPECT_EQ(itemText(5), c.saved ? "Guardado" : "Item 56");
  }
}

TEST_F(RecordFormTest, CancellingWithChangesAsksAndNoKeepsTheForm) {
  ScriptedUser user;
  openPicker(user);
  user.row(1);
  user.press("&Cambiar");
  user.waitWindow("Ficha de Items");
  user.type("?CIT:Descripcion", "Descartado");
  user.press("Cancelar");
  user.expectMessage(kConfirmCancel);
  user.answer("&No");
  EXPECT_EQ(user.current().caption, "Ficha de Items");
  user.key("Esc");
  user.answer("&Si");
  closePicker(user);
  EXPECT_EQ(itemText(1), "Item 60");
}

TEST_F(RecordFormTest, RequiredEntriesStopTheSave) {
  ScriptedUser user;
  openPicker(user);
  user.press("&Agregar");
  user.waitWindow("Ficha de Items");
  user.type("?CIT:Id", "101");
  user.press("Aceptar");
  user.expectMessage("Debe completar los datos obligatorios.");
  user.answer("OK");
  EXPECT_EQ(user.current().caption, "Ficha de Items");
  user.press("Cancelar");
  user.answer("&Si");
  closePicker(user);
  EXPECT_EQ(countItems("Id = 101"), 0);
}

TEST_F(RecordFormTest, TheHistoryKeyPutsBackTheFieldLastSaved) {
  ScriptedUser user;
  openPicker(user);
  user.press("&Agregar");
  user.waitWindow("Ficha de Items");
  user.type("?CIT:Id", "102");
  user.type("?CIT:Descripcion", "Recordado");
  user.press("Aceptar");
  user.waitWindow("Elegir Item");
  user.press("&Agregar");
  user.waitWindow("Ficha de Items");
  user.type("?CIT:Descripcion", "x");
  user.key("Ctrl+H");
  EXPECT_EQ(user.value("?CIT:Descripcion"), "Recordado");
  user.press("Cancelar");
  user.answer("&Si");
  closePicker(user);
}

// A window's thread reads a burst through one transaction, and lets it go
// before it waits for the person: a waiting window holds none.
TEST_F(RecordFormTest, AWindowReadsABurstInOneTransactionAndHoldsNoneWhileItWaits) {
  const char* current = "SELECT CURRENT_TRANSACTION FROM RDB$DATABASE";
  ScriptedUser user;
  db::SqlCell first;
  db::SqlCell second;
  user.call([&] {
    db::Connection& connection = db::ThreadConnection::get();
    first = connection.queryValue(current, {}, {.native = true});
    second = connection.queryValue(current, {}, {.native = true});
  });
  user.waitReturn();
  EXPECT_EQ(first, second);

  openPicker(user);
  EXPECT_EQ(db::ThreadConnection::get().queryValue(
                "SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION", {},
                {.native = true}),
            "0");
  closePicker(user);
}

TEST_F(RecordFormTest, APickerOpenedToViewRunsNoForm) {
  ScriptedUser user;
  openPicker(user, data::ViewRecord);
  user.press("&Agregar");
  EXPECT_EQ(user.current().caption, "Elegir Item");
  closePicker(user);
}

TEST_F(RecordFormTest, AFormWhoseRowIsGoneDoesNotOpen) {
  ScriptedUser user;
  int response = -1;
  user.call([&] {
    CIT.Id = 999;
    data::GlobalRequest = data::ChangeRecord;
    response = ItemForm();
  });
  user.expectMessage("El registro ya no existe: otro usuario lo borró.");
  user.answer("OK");
  user.waitReturn();
  EXPECT_EQ(response, data::RequestCancelled);
}

// An item form that, inside the save's transaction and after the row was
// written, works out a total from the item's number, too large to keep for
// numbers from 1000 up.
const runtime::WindowDescription kTotalFormWindow{
    .caption = "Ficha con Total",
    .procedure = "Core_Items:FichaTotal",
    .controls = {
        {.kind = runtime::ControlKind::Entry, .use = "?CIT:Id", .picture = "@n_5"},
        {.kind = runtime::ControlKind::Entry, .use = "?CIT:Descripcion", .picture = "@s30"},
        {.kind = runtime::ControlKind::Button, .use = "?OK", .text = "Aceptar"},
        {.kind = runtime::ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
    }};

class TotalFormWindow : public WindowManager {
 public:
  TotalFormWindow() : WindowManager(kTotalFormWindow) {}

  runtime::Byte Init() override {
    if (runtime::Byte level = WindowManager::Init()) return level;
    AddUpdateFile(CORE_ITEMS);
    AddItem(4, data::RequestCancelled);
    CancelAction = CancelConfirm;
    OkControl = 3;
    if (data::RelationManager::of(CORE_ITEMS).open() != data::ErrorCode::NoError) return 3;
    FilesOpened = 1;
    if (PrimeUpdate() != 0) return 5;
    Open();
    return 0;
  }
  runtime::Byte Kill() override {
    if (runtime::Byte level = WindowManager::Kill()) return level;
    if (FilesOpened) data::RelationManager::of(CORE_ITEMS).close();
    return 0;
  }
  runtime::Byte saveRelated() override {
    (void)(runtime::Decimal(CIT.Id.get()) * runtime::Decimal(100000000)).toField(13, 2);
    return 0;
  }
};

// A total too large to keep, met halfway through a save, stops that save
// only: the row already written goes back with the transaction, the person
// is told, the form stays open with what was typed, and a save after the
// number is corrected goes through. Before, the fault closed the form with
// "Error en el hilo 1: Desbordamiento numérico".
TEST_F(RecordFormTest, AnOverflowHalfwayThroughASaveUndoesItAndKeepsTheForm) {
  ScriptedUser user;
  user.call([] {
    data::GlobalRequest = data::InsertRecord;
    TotalFormWindow().Run();
  });
  user.waitWindow("Ficha con Total");
  user.type("?CIT:Id", "1000");
  user.type("?CIT:Descripcion", "Desborde");
  user.press("Aceptar");
  const runtime::MessageRequest told = user.message();
  EXPECT_EQ(told.text,
            "Un importe o un número calculado es demasiado grande para guardarse o mostrarse.|"
            "La operación no se realizó; los datos ingresados se conservan.");
  user.answer("OK");
  EXPECT_EQ(user.waitWindow("Ficha con Total").caption, "Ficha con Total");
  EXPECT_EQ(user.value("?CIT:Descripcion"), "Desborde");
  int depth = -1;
  user.runOnHost([&] { depth = data::transactionDepth(); });
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(countItems("Id = 1000"), 0);
  user.type("?CIT:Id", "999");
  user.press("Aceptar");
  user.waitReturn();
  EXPECT_EQ(itemText(999), "Desborde");
  db::ThreadConnection::get().execute("DELETE FROM CORE_ITEMS WHERE Id = 999");
}

}  // namespace
}  // namespace kantova::classlib::testing
