/*
 * Builds the tables, windows and database helpers that the core class library tests run against.
 * Two file declarations describe items and their notes and are tied to thread_local record
 * buffers; the window classes join them with browses, locators and cell editors, and small
 * functions run a window and leave its result in data::GlobalResponse. Controls are addressed by
 * number, counted from 1 with children right after their parent, so a control inserted into a
 * description shifts the numbers the Init methods use. CoreTest refills both tables before each
 * test, and its query helpers read them directly, past forms and buffers.
 */
#include "platform/classlib/core/tests/CoreFixture.h"

#include "platform/classlib/core/BrowseClass.h"
#include "platform/classlib/core/BrowseEIPManager.h"
#include "platform/classlib/core/EditEntryClass.h"
#include "platform/classlib/core/EditLookupClass.h"
#include "platform/classlib/core/EntryLocatorClass.h"
#include "platform/classlib/core/FilterLocatorClass.h"
#include "platform/classlib/core/IncrementalLocatorClass.h"
#include "platform/classlib/core/InvoiceClass.h"
#include "platform/classlib/core/StepLocatorClass.h"
#include "platform/classlib/core/WindowManager.h"
#include "platform/data/dict/FileRegistry.h"
#include "platform/data/dict/RelationManager.h"
#include "platform/data/files/DataTestDatabase.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/files/testing/PruebaPaisesRecord.h"
#include "platform/data/files/testing/PruebaTelTiposRecord.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/view/View.h"
#include "platform/db/Connection.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/KeyCode.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib::testing {

using runtime::Byte;
using runtime::ControlKind;
using runtime::QueueFieldKind;

// The buffer is given as a function because CIT is thread_local: each call returns the record of
// the calling thread, where a stored address would tie the declaration to one thread.
const data::FileDecl CORE_ITEMS{
    .name = "CORE_ITEMS",
    .prefix = "CIT",
    .table = "CORE_ITEMS",
    .buffer = []() -> data::Record& { return CIT; },
    .create = data::makeRecord<CoreItemRecord>,
    .parents = {{.parent = &data::testing::PRUEBA_PAISES, .parentKey = "PorId", .childKey = "PorPais",
                 .links = {{"Id_Pais", "Id_Pais"}}}},
};

// The link pair names the child's field first and the parent's second: Id_Item belongs to the
// notes, Id to the items.
const data::FileDecl CORE_NOTES{
    .name = "CORE_NOTES",
    .prefix = "CIN",
    .table = "CORE_NOTES",
    .buffer = []() -> data::Record& { return CIN; },
    .create = data::makeRecord<CoreNoteRecord>,
    .parents = {{.parent = &CORE_ITEMS, .parentKey = "PorId", .childKey = "PorItem", .links = {{"Id_Item", "Id"}}}},
};

thread_local CoreItemRecord CIT{CORE_ITEMS};
thread_local CoreNoteRecord CIN{CORE_NOTES};
// A second record of the same layout, which ItemFormWindow registers as the history of CIT. Being
// thread_local and not a member, it outlives a single run of the form.
thread_local CoreItemRecord CIT_HISTORY{CORE_ITEMS};

// Numbers run against the ids, so ordering by description gives the reverse of ordering by code.
// With kItems at 60, id 5 gives 60 + 1 - 5 = 56, "Item 56", and id 60 gives "Item 01". The leading
// zero keeps text order equal to number order below 100.
std::string itemDescription(int id) {
  int number = kItems + 1 - id;
  return std::string("Item ") + (number < 10 ? "0" : "") + std::to_string(number);
}

namespace {

// The phone-type picker as the family builds it: three tabs over two
// orders by description (begins-with and contains) and one by code.
const runtime::WindowDescription kPhoneWindow{
    .caption = "Elegir tipo telefono",
    .procedure = "Prueba_Tel_Tipos:Elegir",
    .controls = {
        {.kind = ControlKind::List, .use = "?BROWSE:1", .format = "49C(2)|_M~Cód.~@s10@80L(2)|_M~Descripcion~C@s50@"},
        {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir"},
        {.kind = ControlKind::Sheet,
         .use = "?CurrentTab",
         .children = {{.kind = ControlKind::Tab,
                       .text = "Por Descripción",
                       .children = {{.kind = ControlKind::Entry, .use = "?PTEL:DESCRIPCION", .picture = "@s50"}}},
                      {.kind = ControlKind::Tab,
                       .text = "(+)",
                       .children = {{.kind = ControlKind::Entry,
                                     .use = "?PTEL:DESCRIPCION",
                                     .field = "PTEL:DESCRIPCION",
                                     .picture = "@s50"}}},
                      {.kind = ControlKind::Tab,
                       .text = "Por Código",
                       .children = {{.kind = ControlKind::Entry, .use = "?PTEL:ID_TIPO_TEL", .picture = "@s10"}}}}},
        {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
    }};

// Sets up one browse with three orders and a locator for each. noCase reaches only the two
// description locators; the code locator is passed true in any case.
class PhonePickerWindow : public WindowManager {
public:
  explicit PhonePickerWindow(bool noCase) : WindowManager(kPhoneWindow), noCase_(noCase) {}

  Byte Init() override {
    if (Byte level = WindowManager::Init())
      return level;
    // Leaving by the close button counts as a cancelled choice when the window was opened to
    // select, and as a normal end otherwise.
    AddItem(10, Request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
    browse_.SelectControl = 2;
    browse_.HideSelect = true;
    browse_.Init(1, queue_, "ViewPosition", view_, data::testing::PRUEBA_TEL_TIPOS, *this);
    Open();
    // Orders are added for the second tab, then the third, and last for the first tab. Each
    // AddLocator follows the AddSortOrder it belongs to, so moving one of these calls would pair a
    // locator with the wrong order.
    browse_.AddSortOrder(data::testing::PTEL.PORDESCRIP);
    contains_.Init(5, data::testing::PTEL.DESCRIPCION, noCase_, browse_);
    // This locator and start_ share order, column and entry 5; FloatRight and the additional entry
    // 7 on the (+) tab are what set them apart.
    contains_.FloatRight = true;
    contains_.addControl(7);
    browse_.AddLocator(contains_);
    browse_.AddSortOrder(data::testing::PTEL.PORID);
    code_.Init(9, data::testing::PTEL.ID_TIPO_TEL, true, browse_);
    browse_.AddLocator(code_);
    browse_.AddSortOrder(data::testing::PTEL.PORDESCRIP);
    start_.Init(5, data::testing::PTEL.DESCRIPCION, noCase_, browse_);
    browse_.AddLocator(start_);
    browse_.AddField(data::testing::PTEL.ID_TIPO_TEL, "ID_TIPO_TEL");
    browse_.AddField(data::testing::PTEL.DESCRIPCION, "DESCRIPCION");
    // Control 3 is the sheet, whose selected tab decides which of the orders is in use.
    browse_.setSortSheet(3);
    return 0;
  }

private:
  bool noCase_;
  data::View view_{data::testing::PRUEBA_TEL_TIPOS};
  runtime::Queue queue_{{{"ID_TIPO_TEL", QueueFieldKind::Text, 10},
                         {"DESCRIPCION", QueueFieldKind::Text, 50},
                         {"ViewPosition", QueueFieldKind::Text}}};
  BrowseClass browse_;
  FilterLocatorClass start_;
  FilterLocatorClass contains_;
  EntryLocatorClass code_;
};

// The item picker: tab 1 by description with an incremental locator, tab 2
// by code with an entry locator, tab 3 the items of the country in the
// PRUEBA_PAISES buffer with a step locator.
runtime::WindowDescription itemWindow(bool immediate) {
  return runtime::WindowDescription{
      .caption = "Elegir Item",
      .procedure = "Core_Items:Elegir",
      .controls = {
          {.kind = ControlKind::List,
           .use = "?BROWSE:1",
           .immediate = immediate,
           .format = "30R(2)|M~Id~@n5@120L(2)|M~Descripción~@s30@20L(2)|M~País~@s3@"},
          {.kind = ControlKind::Button, .use = "?Select", .text = "&Elegir"},
          {.kind = ControlKind::Sheet,
           .use = "?CurrentTab",
           .children = {{.kind = ControlKind::Tab,
                         .text = "Por Descripción",
                         .children = {{.kind = ControlKind::Entry, .use = "?CIT:Descripcion", .picture = "@s30"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por Código",
                         .children = {{.kind = ControlKind::Entry, .use = "?CIT:Id", .picture = "@n5"}}},
                        {.kind = ControlKind::Tab,
                         .text = "Por País",
                         .children = {{.kind = ControlKind::String, .use = "?PPAI:Id_Pais", .picture = "@s3"}}}}},
          {.kind = ControlKind::Button, .use = "?Close", .text = "Cancelar"},
          {.kind = ControlKind::Button, .use = "?Insert", .text = "&Agregar"},
          {.kind = ControlKind::Button, .use = "?Change", .text = "&Cambiar"},
          {.kind = ControlKind::Button, .use = "?Delete", .text = "&Borrar"},
          {.kind = ControlKind::Button, .use = "?Refresh", .text = "Refrescar"},
          {.kind = ControlKind::Button, .use = "?Reread", .text = "Releer"},
      }};
}

// A browse whose overrides act only while hooks is set; with it off they add nothing to the rows
// or the window, so one picker class serves both kinds of test.
class HookedBrowse : public BrowseClass {
public:
  bool hooks = false;

  // With hooks on, a record whose Activo is 0 answers 1 instead of 0. resetItems stores id % 2
  // there, so item 5 passes and item 6 does not.
  Byte ValidateRecord() override { return !hooks || CIT.Activo.get() != 0 ? 0 : 1; }

  // Marks the descriptions of URU items with a star: item 3 shows as "Item 58*". The base call
  // comes first because it fills the row from the record and would overwrite the mark. Queue
  // fields count from 0 here, so 1 is Descripcion, unlike the edit columns, which count from 1.
  void SetQueueRecord() override {
    BrowseClass::SetQueueRecord();
    if (hooks && std::string(runtime::clip(CIT.Id_Pais.text())) == "URU")
      queue().assign(1, runtime::Value(std::string(runtime::clip(CIT.Descripcion.text())) + "*"));
  }

  // Control 2 is the select button, which has nothing to choose when the list is empty.
  void UpdateWindow() override {
    if (hooks)
      manager().window().control(2).setDisabled(records() == 0);
  }
};

// The two descriptions differ only in the list's immediate flag; the constructor picks one of
// them.
const runtime::WindowDescription kItemWindow = itemWindow(false);
const runtime::WindowDescription kItemWindowImmediate = itemWindow(true);

// The options decide how rows are edited: edit sends the buttons to ItemForm, editInPlace opens
// cells in the list, and with neither the buttons are left unattached to the browse.
class ItemPickerWindow : public WindowManager {
public:
  explicit ItemPickerWindow(const ItemPickerOptions& options)
      : WindowManager(options.immediate ? kItemWindowImmediate : kItemWindow), options_(options) {}

  Byte Init() override {
    if (Byte level = WindowManager::Init())
      return level;
    AddItem(10, Request == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted);
    if (data::RelationManager::of(CORE_ITEMS).open() != data::ErrorCode::NoError)
      return 3;
    // Set only after the open succeeded, because Kill closes the files on the strength of this
    // flag.
    FilesOpened = 1;
    browse_.SelectControl = 2;
    browse_.HideSelect = true;
    browse_.hooks = options_.hooks;
    browse_.ValidateRows = options_.hooks;
    if (options_.edit) {
      browse_.InsertControl = 11;
      browse_.ChangeControl = 12;
      browse_.DeleteControl = 13;
      // Ties the three update buttons to procedure 1, registered on the next line. The lambda
      // drops ItemForm's return value, since ItemForm also leaves it in data::GlobalResponse.
      browse_.AskProcedure = 1;
      addProcedure(1, [] { ItemForm(); });
    }
    browse_.Init(1, queue_, "ViewPosition", view_, CORE_ITEMS, *this);
    if (options_.editInPlace)
      initEditInPlace();
    Open();
    // As in the phone picker, the orders go in for tab 2, tab 3 and then tab 1, each followed by
    // its own locator and filter.
    browse_.AddSortOrder(CIT.PorId);
    code_.Init(7, CIT.Id, true, browse_);
    browse_.AddLocator(code_);
    addFilters();
    browse_.AddSortOrder(CIT.PorPais);
    // Control 0 because the country tab has no entry to type into, only a string showing the
    // country.
    step_.Init(0, CIT.Descripcion, true, browse_);
    browse_.AddLocator(step_);
    // The range follows the parent link declared in CORE_ITEMS, so the caller has to put the
    // wanted country into the PRUEBA_PAISES buffer beforehand.
    browse_.AddRange(CIT.Id_Pais, data::testing::PRUEBA_PAISES);
    addFilters();
    browse_.AddSortOrder(CIT.PorDescrip);
    incremental_.Init(5, CIT.Descripcion, true, browse_);
    browse_.AddLocator(incremental_);
    addFilters();
    if (!options_.sqlFilter.empty())
      browse_.SetSqlFilter(options_.sqlFilter);
    browse_.AddField(CIT.Id, "Id");
    browse_.AddField(CIT.Descripcion, "Descripcion");
    browse_.AddField(CIT.Id_Pais, "Id_Pais");
    browse_.setSortSheet(3);
    return 0;
  }

  // Files are closed only after the base class has finished with the window; a nonzero level from
  // it leaves them open. The countries' file was opened by initEditInPlace, so it is closed under
  // the same option.
  Byte Kill() override {
    if (Byte level = WindowManager::Kill())
      return level;
    if (FilesOpened) {
      if (options_.editInPlace)
        data::FileManager::of(data::testing::PRUEBA_PAISES).close();
      data::RelationManager::of(CORE_ITEMS).close();
    }
    return 0;
  }

  // Buttons 14 and 15 are handled here and go no further; they differ only in the argument to
  // Reset, false for Refrescar and true for Releer. Other controls go to the base class.
  Byte TakeAccepted() override {
    if (event().control == 14 || event().control == 15) {
      Reset(event().control == 15);
      return 0;
    }
    return WindowManager::TakeAccepted();
  }

private:
  // Codes, descriptions and countries edited in the list; a country that
  // does not exist runs the country "picker", which here chooses "URU".
  void initEditInPlace() {
    // The country cell reads its code in the countries' file.
    data::FileManager::of(data::testing::PRUEBA_PAISES).open();
    eip_.Init(browse_);
    codeEditor_.Picture = "@n5";
    eip_.AddEditControl(&codeEditor_, 1);
    eip_.AddEditControl(&nameEditor_, 2);
    // The 2 is the number of the procedure registered below, which stands in for a country picker:
    // it fills the lookup field and reports a completed request.
    countryEditor_.InitLookup(2, data::testing::PPAI.PorId, data::testing::PPAI.Id_Pais);
    eip_.AddEditControl(&countryEditor_, 3);
    eip_.ArrowAction = BrowseEIPManager::Default + BrowseEIPManager::Remain + BrowseEIPManager::RetainColumn;
    eip_.DeleteAction = BrowseEIPManager::Always;
    addProcedure(2, [] {
      data::testing::PPAI.Id_Pais = "URU";
      data::GlobalResponse = data::RequestCompleted;
    });
    // In view mode the editors are set up but the update buttons stay unattached.
    if (Request == data::ViewRecord)
      return;
    browse_.InsertControl = 11;
    browse_.ChangeControl = 12;
    browse_.DeleteControl = 13;
  }

  // Called after each AddSortOrder, because a filter belongs to the order added last; a single
  // call would leave the other tabs unfiltered.
  void addFilters() {
    if (!options_.filter.empty())
      browse_.SetFilter(options_.filter);
  }

  ItemPickerOptions options_;
  // The view and the queue are declared before the browse that is set up on them, so they are
  // destroyed after it.
  data::View view_{CORE_ITEMS};
  runtime::Queue queue_{{{"Id", QueueFieldKind::Number},
                         {"Descripcion", QueueFieldKind::Text, 30},
                         {"Id_Pais", QueueFieldKind::Text, 3},
                         {"ViewPosition", QueueFieldKind::Text}}};
  HookedBrowse browse_;
  BrowseEIPManager eip_;
  EditEntryClass codeEditor_;
  EditEntryClass nameEditor_;
  EditLookupClass countryEditor_;
  EntryLocatorClass code_;
  StepLocatorClass step_;
  IncrementalLocatorClass incremental_;
};

const runtime::WindowDescription kItemFormWindow{
    .caption = "Ficha de Items",
    .procedure = "Core_Items:Ficha",
    .controls = {
        {.kind = ControlKind::Prompt, .text = "Id:"},
        {.kind = ControlKind::Entry, .use = "?CIT:Id", .picture = "@n_5"},
        {.kind = ControlKind::Entry, .use = "?CIT:Descripcion", .picture = "@s30", .required = true},
        {.kind = ControlKind::Entry, .use = "?CIT:Id_Pais", .picture = "@s3"},
        {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar"},
        {.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
    }};

// Plain update form for one item, working on the CIT buffer. The request decides whether it is
// editable.
class ItemFormWindow : public WindowManager {
public:
  ItemFormWindow() : WindowManager(kItemFormWindow) {}

  Byte Init() override {
    if (Byte level = WindowManager::Init())
      return level;
    HistoryKey = runtime::keys::parse("Ctrl+H");
    // Control 3, the description entry, is the one connected to the history record, and Ctrl+H is
    // the key for it.
    AddHistoryFile(CIT, CIT_HISTORY);
    AddHistoryField(3, 2);
    AddUpdateFile(CORE_ITEMS);
    AddItem(6, data::RequestCancelled);
    CancelAction = CancelConfirm;
    if (data::RelationManager::of(CORE_ITEMS).open() != data::ErrorCode::NoError)
      return 3;
    FilesOpened = 1;
    // Viewing turns off all three update actions, names no OK button and skips PrimeUpdate, so the
    // form shows CIT as the caller left it. In the other modes PrimeUpdate prepares the record,
    // and a nonzero result ends Init with 5 before the window opens.
    if (Request == data::ViewRecord) {
      InsertAction = ChangeAction = DeleteAction = ActionNone;
    } else {
      OkControl = 5;
      if (PrimeUpdate() != 0)
        return 5;
    }
    Open();
    return 0;
  }

  Byte Kill() override {
    if (Byte level = WindowManager::Kill())
      return level;
    if (FilesOpened)
      data::RelationManager::of(CORE_ITEMS).close();
    return 0;
  }

  // The form has no control for Activo, so a new item gets its value here. Left at 0, the item
  // would be turned down by HookedBrowse::ValidateRecord when hooks are on.
  void PrimeFields() override { CIT.Activo = 1; }
};

const runtime::WindowDescription kItemNotesWindow{
    .caption = "Ficha de Items con Notas",
    .procedure = "Core_Items:FichaNotas",
    .controls = {
        {.kind = ControlKind::Entry, .use = "?CIT:Id", .picture = "@n_5"},
        {.kind = ControlKind::Entry, .use = "?CIT:Descripcion", .picture = "@s30", .required = true},
        {.kind = ControlKind::List, .use = "?Notas", .format = "20R(2)|M~Nro~@n3@120L(2)|M~Nota~@s40@"},
        {.kind = ControlKind::Button, .use = "?AgregarNota", .text = "Agregar"},
        {.kind = ControlKind::Button, .use = "?CambiarNota", .text = "Cambiar"},
        {.kind = ControlKind::Button, .use = "?BorrarNota", .text = "Borrar"},
        {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar"},
        {.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
    }};

// Item form with an editable list of its notes. The rows are loaded into a queue, edited there,
// and written together with the item when the form is saved.
class ItemNotesFormWindow : public WindowManager {
public:
  ItemNotesFormWindow() : WindowManager(kItemNotesWindow) {}

  Byte Init() override {
    if (Byte level = WindowManager::Init())
      return level;
    AddUpdateFile(CORE_ITEMS);
    AddItem(8, data::RequestCancelled);
    CancelAction = CancelConfirm;
    OkControl = 7;
    if (data::RelationManager::of(CORE_ITEMS).open() != data::ErrorCode::NoError ||
        data::RelationManager::of(CORE_NOTES).open() != data::ErrorCode::NoError)
      return 3;
    FilesOpened = 1;
    // Comes before the list is loaded, because the range below takes the item's key from CIT.Id.
    if (PrimeUpdate() != 0)
      return 5;
    notes_.Init(3, queue_, "Pos", CORE_NOTES, *this);
    // Gives each row its owner at the save. This is how notes typed before the code of a new item
    // end up under that code, such as 300.
    notes_.AddChildParentField(CIN.Id_Item, CIT.Id);
    notes_.AddSortOrder(CIN.PorItem);
    // The same field as lower and upper limit keeps the list to this one item. For item 5 that
    // gives two rows after resetItems; for a new item, none.
    notes_.AddRange(CIN.Id_Item, CIT.Id, CIT.Id);
    notes_.AddField(CIN.Nro, "Nro");
    notes_.AddField(CIN.Nota, "Nota");
    notes_.AddEditControl(&nroEditor_, 1);
    notes_.AddEditControl(&notaEditor_, 2);
    notes_.InsertControl = 4;
    notes_.ChangeControl = 5;
    notes_.DeleteControl = 6;
    // Deletes a row without asking; the tests press Borrar and carry on with no message to answer.
    notes_.eip().DeleteAction = BrowseEIPManager::Always;
    // Makes the list part of the form's save and of its check for unsaved changes.
    addChildList(notes_);
    // Needs the fields, order and range set above, and runs before Open so that the window comes
    // up with its rows. A failed load ends Init with 3, like a failed open.
    if (notes_.Load() != 0)
      return 3;
    Open();
    return 0;
  }

  Byte Kill() override {
    if (Byte level = WindowManager::Kill())
      return level;
    if (FilesOpened) {
      // Closed in the reverse of the order in which they were opened.
      data::RelationManager::of(CORE_NOTES).close();
      data::RelationManager::of(CORE_ITEMS).close();
    }
    return 0;
  }

private:
  // "Pos" has to match the name passed to notes_.Init, and the first two fields the names given to
  // AddField.
  runtime::Queue queue_{{{"Nro", QueueFieldKind::Number}, {"Nota", QueueFieldKind::Text, 40}, {"Pos"}}};
  InvoiceClass notes_;
  EditEntryClass nroEditor_;
  EditEntryClass notaEditor_;
};

}  // namespace

// Runs a temporary window that is gone once the statement ends. The result is both returned and
// left in data::GlobalResponse, so direct callers and windows that run this as a procedure can
// each read it.
Byte ItemNotesForm() {
  data::GlobalResponse = ItemNotesFormWindow().Run();
  return data::GlobalResponse;
}

Byte PhonePicker(bool noCase) {
  data::GlobalResponse = PhonePickerWindow(noCase).Run();
  return data::GlobalResponse;
}

Byte ItemPicker(const ItemPickerOptions& options) {
  data::GlobalResponse = ItemPickerWindow(options).Run();
  return data::GlobalResponse;
}

Byte ItemForm() {
  data::GlobalResponse = ItemFormWindow().Run();
  return data::GlobalResponse;
}

// Runs once per test suite, while SetUp refills the tables before each single test.
void CoreTest::SetUpTestSuite() {
  data::FileRegistry::add(CORE_ITEMS);
  data::FileRegistry::add(CORE_NOTES);
  data::DataTestDatabase::shared();
}

void CoreTest::SetUp() { resetItems(); }

// Brings both tables to a known state: item 5 becomes "Item 56", ARG, active, and item 6 "Item
// 55", URU, inactive. Only item 5 has notes. Tests that loop over cases call it again themselves,
// since SetUp does not run between cases.
void CoreTest::resetItems() {
  db::Connection& c = db::ThreadConnection::get();
  // One transaction for the whole refill, so other connections do not get to see the tables half
  // filled once it commits.
  c.begin();
  c.execute("DELETE FROM CORE_ITEMS");
  for (int id = 1; id <= kItems; ++id)
    c.execute("INSERT INTO CORE_ITEMS (Id, Descripcion, Id_Pais, Activo) VALUES (?, ?, ?, ?)",
              {db::SqlValue::integer(id), db::SqlValue::text(itemDescription(id)),
               db::SqlValue::text(id % 3 == 0 ? "URU" : "ARG"), db::SqlValue::integer(id % 2)});
  c.execute("DELETE FROM CORE_NOTES");
  c.execute("INSERT INTO CORE_NOTES (Id_Item, Nro, Nota) VALUES (5, 1, 'Primera')");
  c.execute("INSERT INTO CORE_NOTES (Id_Item, Nro, Nota) VALUES (5, 2, 'Segunda')");
  c.commit();
}

// The condition is appended to the statement as written, so it must be a complete SQL condition
// such as "Id = 300"; an empty one would leave a dangling WHERE.
int CoreTest::countItems(const std::string& where) {
  db::QueryResult result = db::ThreadConnection::get().query("SELECT COUNT(*) FROM CORE_ITEMS WHERE " + where);
  // COUNT(*) returns one row even when nothing matches, so the first cell is there to convert.
  return std::stoi(*result.rows.at(0).at(0));
}

// Joins an item's notes into one string that a test can compare at once, such as
// "1:Primera,2:Segunda". Ordering by Nro makes the result independent of the order of insertion,
// and an item without notes gives an empty string.
std::string CoreTest::notesOf(int item) {
  db::QueryResult result = db::ThreadConnection::get().query(
      "SELECT Nro, Nota FROM CORE_NOTES WHERE Id_Item = ? ORDER BY Nro", {db::SqlValue::integer(item)});
  std::string text;
  // The comma is added only once there is text before it, and clip removes trailing blanks from
  // the note.
  for (const db::SqlRow& row : result.rows)
    text += (text.empty() ? "" : ",") + *row[0] + ":" + std::string(runtime::clip(*row[1]));
  return text;
}

// Reads the stored description, not the one in CIT. A missing item and a null description both
// give an empty string; countItems can tell them apart.
std::string CoreTest::itemText(int id) {
  db::QueryResult result = db::ThreadConnection::get().query("SELECT Descripcion FROM CORE_ITEMS WHERE Id = ?",
                                                             {db::SqlValue::integer(id)});
  if (result.rows.empty() || !result.rows[0][0])
    return {};
  return std::string(runtime::clip(*result.rows[0][0]));
}

}  // namespace kantova::classlib::testing
