#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/core/tests/CoreFixture.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/Connection.h"
#include "platform/db/TestDatabase.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/window/ScriptedUser.h"
#include "platform/runtime/window/WindowDescription.h"
#include "platform/runtime/window/WindowSnapshot.h"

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

// An item form with its fields on two tabs and the country as a lookup
// entry: what the completion reaches whatever tab is in front. Its own
// TakeAccepted reacts to nothing during the accept-all pass; the country is
// checked all the same, by the class library.
const runtime::WindowDescription kTabbedItemWindow{
    .caption = "Ficha de Items en Pestañas",
    .procedure = "Core_Items:FichaPestanas",
    .controls = {
        {.kind = runtime::ControlKind::Sheet,
         .use = "?Hoja",
         .children = {{.kind = runtime::ControlKind::Tab,
                       .text = "General",
                       .children = {{.kind = runtime::ControlKind::Entry,
                                     .use = "?CIT:Id",
                                     .picture = "@n_5",
                                     .required = true},
                                    {.kind = runtime::ControlKind::Entry,
                                     .use = "?CIT:Descripcion",
                                     .picture = "@s30",
                                     .required = true}}},
                      {.kind = runtime::ControlKind::Tab,
                       .text = "Origen",
                       .children = {{.kind = runtime::ControlKind::Entry,
                                     .use = "?CIT:Id_Pais",
                                     .picture = "@s3"},
                                    {.kind = runtime::ControlKind::Check,
                                     .use = "?CIT:Activo",
                                     .text = "Activo"}}}}},
        {.kind = runtime::ControlKind::Button, .use = "?OK", .text = "Aceptar"},
        {.kind = runtime::ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
    }};

class TabbedItemForm : public WindowManager {
 public:
  TabbedItemForm() : WindowManager(kTabbedItemWindow) {}
  /// How many times the country's picker opened (and was cancelled).
  static inline int picked = 0;

  runtime::Byte Init() override {
    if (runtime::Byte level = WindowManager::Init()) return level;
    AddUpdateFile(CORE_ITEMS);
    if (data::RelationManager::of(CORE_ITEMS).open() != data::ErrorCode::NoError ||
        data::FileManager::of(data::testing::PRUEBA_PAISES).open() != data::ErrorCode::NoError)
      return Level::Fatal;
    FilesOpened = 1;
    if (Request != data::ViewRecord) {
      OkControl = 8;
      if (PrimeUpdate() != Level::Benign) return Level::Fatal;
    }
    Open();
    AddItem(9, data::RequestCancelled);
    addLookupEntry(6, [this] { return checkCountry(); });
    return Level::Benign;
  }

  runtime::Byte Kill() override {
    if (runtime::Byte level = WindowManager::Kill()) return level;
    if (FilesOpened) {
      data::FileManager::of(data::testing::PRUEBA_PAISES).close();
      data::RelationManager::of(CORE_ITEMS).close();
    }
    return Level::Benign;
  }

  runtime::Byte TakeAccepted() override {
    if (acceptAll()) return Level::Benign;
    return WindowManager::TakeAccepted();
  }

 private:
  // A country found in any case takes the table's spelling; one not found
  // opens its picker, cancelled here, and the entry is selected again.
  runtime::Byte checkCountry() {
    if (runtime::trim(CIT.Id_Pais.get()).empty()) return Level::Benign;
    data::testing::PPAI.Id_Pais = CIT.Id_Pais.get();
    if (data::FileManager::of(data::testing::PRUEBA_PAISES).tryFetch(data::testing::PPAI.PorId) ==
        data::ErrorCode::NoError) {
      CIT.Id_Pais = data::testing::PPAI.Id_Pais.get();
      return Level::Benign;
    }
    ++picked;
    window().select(6);
    return Level::Notify;
  }
};

// Whatever tab is in front when "Aceptar" is pressed, the required entries
// and the lookup entries of every tab are checked; the first that fails gets
// the focus with its tab in front, and nothing is written.
TEST_F(RecordFormTest, TheCompletionChecksEveryTabAndEveryLookupEntry) {
  struct Case {
    const char* what;
    const char* id;
    const char* description;
    const char* country;
    int tabInFront;  // when "Aceptar" is pressed
    bool requiredMessage;
    int stopsOn;         // control with the focus after the stop; 0 saved
    int picks;           // the country's picker opening, typing and completion
    const char* stored;  // the country saved
  };
  const Case cases[] = {
      {"a description left empty, pressed on the other tab", "201", "", "", 2, true, 4, 0, nullptr},
      {"a required number at 0", "0", "Cero", "", 1, true, 3, 0, nullptr},
      {"a country that names nothing, pressed on the other tab", "202", "Zeta", "ZZZ", 1, false, 6,
       2, nullptr},
      {"a country typed in another case", "203", "Minúsculas", "arg", 1, false, 0, 0, "ARG"},
      {"no country", "204", "Sin país", "", 2, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TabbedItemForm::picked = 0;
    ScriptedUser user;
    user.call([] {
      data::GlobalRequest = data::InsertRecord;
      TabbedItemForm().Run();
    });
    user.waitWindow("Ficha de Items en Pestañas");
    user.type("?CIT:Id", c.id);
    if (*c.description) user.type("?CIT:Descripcion", c.description);
    user.tab(2);
    if (*c.country) user.type("?CIT:Id_Pais", c.country);
    if (c.stored != nullptr && *c.stored) {
      EXPECT_EQ(user.value("?CIT:Id_Pais"), c.stored) << "the entry shows the table's spelling";
    }
    user.tab(c.tabInFront);
    user.press("Aceptar");
    if (c.requiredMessage) {
      user.expectMessage("Debe completar los datos obligatorios.");
      user.answer("OK");
    }
    if (c.stopsOn != 0) {
      const runtime::WindowSnapshot shown = user.current();
      EXPECT_EQ(shown.focus, c.stopsOn);
      EXPECT_EQ(shown.find("?Hoja")->choice, c.stopsOn == 6 ? 2 : 1)
          << "the tab of the entry comes to the front";
      EXPECT_EQ(TabbedItemForm::picked, c.picks);
      user.press("Cancelar");
      user.waitReturn();
      EXPECT_EQ(countItems("Id = " + std::string(c.id)), 0);
      continue;
    }
    user.waitReturn();
    EXPECT_EQ(TabbedItemForm::picked, c.picks);
    EXPECT_EQ(countItems("Id = " + std::string(c.id)), 1);
    const std::string stored =
        db::ThreadConnection::get()
            .queryValue("SELECT Id_Pais FROM CORE_ITEMS WHERE Id = " + std::string(c.id))
            .value_or("");
    EXPECT_EQ(std::string(runtime::trim(stored)), c.stored);
  }
}

// The same form whose country entry acts when it is accepted, as the forms'
// code entries do: the country's name goes into the description and the item
// is ticked active. Its TakeAccepted does not ask whether the accept-all pass
// is running.
class ReactingItemForm : public TabbedItemForm {
 public:
  runtime::Byte TakeAccepted() override {
    if (event().control == 6 && !runtime::trim(CIT.Id_Pais.get()).empty()) {
      CIT.Descripcion = "País " + std::string(runtime::trim(CIT.Id_Pais.get()));
      CIT.Activo = 1;
      window().display();
    }
    return WindowManager::TakeAccepted();
  }
};

// "Aceptar" checks every entry again but runs what an entry does only when a
// person accepts it: a value typed or kept after it is saved as it stands.
TEST_F(RecordFormTest, TheCompletionChecksEntriesWithoutRunningTheirReactions) {
  struct Case {
    const char* what;
    int id;                       // 0: a new item 207
    std::vector<std::pair<const char*, const char*>> typed;  // in order; "" unticks "Activo"
    const char* description;      // stored
    int active;                   // stored
  };
  const Case cases[] = {
      {"a stored item saved unchanged", 4, {}, nullptr, 0},
      {"a stored item whose country is typed again", 5, {{"?CIT:Id_Pais", "uru"}}, "País URU", 1},
      {"a description typed after the country", 0,
       {{"?CIT:Id", "207"}, {"?CIT:Id_Pais", "arg"}, {"?CIT:Descripcion", "Mía"}, {"?CIT:Activo", ""}}, "Mía", 0},
      {"the country typed last", 0, {{"?CIT:Id", "207"}, {"?CIT:Descripcion", "Mía"}, {"?CIT:Id_Pais", "arg"}},
       "País ARG", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetItems();
    const int id = c.id == 0 ? 207 : c.id;
    const std::string before = itemText(id);
    ScriptedUser user;
    user.call([&c] {
      data::GlobalRequest = c.id == 0 ? data::InsertRecord : data::ChangeRecord;
      CIT.Id = c.id;
      ReactingItemForm().Run();
    });
    user.waitWindow("Ficha de Items en Pestañas");
    for (const auto& [use, text] : c.typed) {
      if (std::string_view(use) == "?CIT:Id_Pais" || std::string_view(use) == "?CIT:Activo") user.tab(2);
      if (std::string_view(use) == "?CIT:Activo")
        user.check(use, false);
      else
        user.type(use, text);
      user.tab(1);
    }
    user.press("Aceptar");
    user.waitReturn();
    auto& connection = db::ThreadConnection::get();
    const std::string where = " FROM CORE_ITEMS WHERE Id = " + std::to_string(id);
    const std::string stored = connection.queryValue("SELECT Descripcion" + where).value_or("?");
    EXPECT_EQ(std::string(runtime::trim(stored)), c.description ? std::string(c.description) : before);
    EXPECT_EQ(connection.queryValue("SELECT Activo" + where).value_or("?"), std::to_string(c.active));
  }
}

// Opened to view, a record form takes no typing, no tick and no choice.
TEST_F(RecordFormTest, AFormOpenedToViewIsReadOnly) {
  ScriptedUser user;
  user.call([] {
    CIT.Id = 5;
    data::FileManager::of(CORE_ITEMS).open();
    data::FileManager::of(CORE_ITEMS).tryFetch(CIT.PorId);
    data::FileManager::of(CORE_ITEMS).close();
    data::GlobalRequest = data::ViewRecord;
    TabbedItemForm().Run();
  });
  user.waitWindow("Ficha de Items en Pestañas");
  const runtime::WindowSnapshot shown = user.current();
  for (const char* use : {"?CIT:Id", "?CIT:Descripcion", "?CIT:Id_Pais", "?CIT:Activo"})
    EXPECT_TRUE(shown.find(use)->readOnly) << use;
  EXPECT_THROW(user.type("?CIT:Descripcion", "Cambiado"), runtime::ScriptError);
  user.tab(2);
  EXPECT_THROW(user.check("?CIT:Activo", false), runtime::ScriptError);
  user.press("Cancelar");
  user.waitReturn();
  EXPECT_EQ(itemText(5), itemDescription(5));
}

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

// Closing a record nobody changed asks nothing, whatever the entries did to
// its text while showing it: a stored trailing blank or a leading one.
TEST_F(RecordFormTest, ClosingAnUntouchedRecordAsksNothing) {
  const struct {
    const char* what;
    const char* stored;
    const char* typed;  // nullptr: nothing typed
    bool asks;
  } cases[] = {
      {"a description stored with a trailing blank", "Item 60 ", nullptr, false},
      {"a description stored with blanks only", "   ", nullptr, false},
      {"the same description typed again", "Item 60", "Item 60", false},
      {"another description typed", "Item 60 ", "Otro", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    db::ThreadConnection::get().execute("UPDATE CORE_ITEMS SET Descripcion = ? WHERE Id = 1",
                                        {db::SqlValue::text(c.stored)});
    ScriptedUser user;
    openPicker(user);
    user.row(1);
    user.press("&Cambiar");
    user.waitWindow("Ficha de Items");
    if (c.typed != nullptr) user.type("?CIT:Descripcion", c.typed);
    user.press("Cancelar");
    EXPECT_EQ(user.messageShowing(), c.asks);
    if (user.messageShowing()) user.answer("&Si");
    closePicker(user);
    resetItems();
  }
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
