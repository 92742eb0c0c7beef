/*
 * Shows the form types meant for clients, lets the person mark several, and lists below them the
 * forms of the highlighted type that the client already has. The picker base runs the upper list
 * and its marks from the descriptions in this file. FormsWindow adds the lower list, which it
 * refills whenever the code in the FORT buffer differs from the one last shown. "Imprimir"
 * collects the marked codes and calls the printout once for each, passing the type through the
 * FORT buffer and the client through the CLI buffer. The client must therefore be in its buffer
 * before the window opens.
 */
#include "clients/variants/Cliente_Formularios.h"

#include <memory>
#include <string>
#include <vector>

#include "dictionary/clients/ClientesRecord.h"
#include "dictionary/company/TabFormulariosTiposRecord.h"
#include "frame/services/XParamClass.h"
#include "pickers/PickerWindow.h"
#include "pickers/TagButtons.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/SQLODBCClass.h"
#include "platform/runtime/base/DynamicCall.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/RowSource.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::clients {

namespace {

using runtime::ControlKind;

// The marks are written under this number through kTags and read back with it in print(), so both
// have to use the same one.
constexpr runtime::Long kFormKind = 703;
// Every tab carries this filter, so changing tab alters the order but not which types can be
// listed.
constexpr const char* kClientTypes = "(FORT:Flag_Clientes = 1)";

// 1-3 the client, 4 the form types, 5-8 the tag buttons, 9 the issued
// forms, 10 "Imprimir", 11 sheet, 12 tab "Por Descripción" with its locator
// 13, 14 tab "(+)" with its description 15, 16 tab "Por Código" with its
// locator 17, 18 "Salir".
const runtime::Lazy<runtime::WindowDescription> kClienteFormulariosWindow{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$KANTOVA007",
          .name = "P176$QUICKWINDOW",
          .caption = "Formularios",
          .procedure = "Cliente:Formularios",
          .mdi = true,
          .at = {.width = 420, .height = 300},
          .statusZones = {-1},
          .controls = pickers::withTagButtons(
              {
                  {.kind = ControlKind::String,
                   .use = "?CLI:Id_Cliente",
                   .field = "CLI:ID_CLIENTE",
                   .picture = "@n14"},
                  {.kind = ControlKind::String,
                   .use = "?CLI:Razon_Social",
                   .field = "CLI:RAZON_SOCIAL",
                   .picture = "@s100"},
                  {.kind = ControlKind::String,
                   .use = "?CLI:Id_Cliente_Externo",
                   .field = "CLI:ID_CLIENTE_EXTERNO",
                   .picture = "@s14"},
                  {.kind = ControlKind::List,
                   .use = "?Browse:1",
                   .tip = "Recorriendo Registros",
                   .at = {.height = 110},
                   .format =
                       "11L(4)|_MI~Tag~@s1@44L(2)|_M~Código~C(0)@s10@200L(2)|_M~Descripción~C(0)@s100@"},
              },
              {.tagAllText = "Marcar &Todos", .untagAllText = "Desma&rcar Todos"},
              {
                  {.kind = ControlKind::List,
                   .use = "?List",
                   .at = {.height = 80},
                   .format = "44R(2)|_M~Impreso~C(0)@d6@24R(2)|_M@t4@200L(2)|_M~Nota~C(0)@s255@"},
                  {.kind = ControlKind::Button,
                   .use = "?Imprimir",
                   .text = "Imprimir",
                   .icon = "print.ico"},
                  {.kind = ControlKind::Sheet,
                   .use = "?CurrentTab",
                   .children = {{.kind = ControlKind::Tab,
                                 .text = "Por Descripción",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?FORT:Descripcion",
                                               .field = "FORT:DESCRIPCION",
                                               .picture = "@s100"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "(+)",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?FORT:Descripcion:2",
                                               .field = "FORT:DESCRIPCION",
                                               .picture = "@s100"}}},
                                {.kind = ControlKind::Tab,
                                 .text = "Por Código",
                                 .children = {{.kind = ControlKind::Entry,
                                               .use = "?FORT:Id_Form",
                                               .field = "FORT:ID_FORM",
                                               .picture = "@s10",
                                               .tip = "Nro Concepto"}}}}},
                  {.kind = ControlKind::Button,
                   .use = "?Close",
                   .text = "Salir",
                   .icon = "salir.ico"},
              })};
    }};

// The marks are kept by the form type's code and not by row position, so they hold when the list
// is sorted or filtered differently.
const runtime::Lazy<pickers::TagDescription> kTags{[]() -> pickers::TagDescription {
  return pickers::TagDescription{
      .kind = kFormKind,
      .storage = pickers::TagStorage::MemoryText,
      .key = "FORT:ID_FORM",
      .openingQuestion = "Desea borrar los registros seleccionados?",
      .questionButtons = runtime::kYesNoButtons,
      // "Desma&rcar Todos" unmarks the rows the list shows, so a type marked
      // earlier and no longer listed keeps its mark.
      .untagAllWalks = true,
  };
}};

// One issued form as the second list shows it.
struct IssuedForm {
  runtime::Long date = 0;
  runtime::Long time = 0;
  std::string note;
};

// Feeds the second list straight from the window's vector. It keeps a reference, not a copy, so
// readIssued can refill the vector without binding the list again, but the vector must exist for
// as long as rows are asked for.
class IssuedRows : public runtime::RowSource {
 public:
  explicit IssuedRows(const std::vector<IssuedForm>& rows) : rows_(rows) {}
  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldCount() const override { return 3; }
  runtime::Value field(int row, int field) const override {
    // Rows count from 1, so row 1 is rows_[0]. A row outside the range gives an empty text, which
    // covers a list that has just been emptied.
    if (row < 1 || row > rowCount()) return runtime::Value(std::string());
    const IssuedForm& r = rows_[static_cast<std::size_t>(row - 1)];
    if (field == 1) return runtime::Value(static_cast<long long>(r.date));
    if (field == 2) return runtime::Value(static_cast<long long>(r.time));
    // The field order follows the columns of "?List": day, time, and the note for any other
    // number.
    return runtime::Value(r.note);
  }

 private:
  const std::vector<IssuedForm>& rows_;
};

// "yyyy-mm-dd hh:mm:ss" as the runtime's day and time numbers.
IssuedForm moment(std::string_view text) {
  IssuedForm issued;
  const auto digits = [&](std::size_t from, std::size_t size) {
    int value = 0;
    // Builds the number digit by digit, "15" giving 1 and then 1 * 10 + 5, and stops at the end of
    // the text.
    for (std::size_t i = from; i < from + size && i < text.size(); ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  if (text.size() >= 10 && runtime::isValidDate(digits(0, 4), digits(5, 2), digits(8, 2)))
    issued.date = runtime::dateFromYmd(digits(0, 4), digits(5, 2), digits(8, 2));
  if (text.size() >= 19) issued.time = runtime::timeFromHms(digits(11, 2), digits(14, 2), digits(17, 2));
  return issued;
}

class FormsWindow : public pickers::PickerWindow {
 public:
  FormsWindow() : PickerWindow(kClienteFormularios) {}

  Byte Init() override {
    // The base opens the window, so the controls can be reached only after it reports success; any
    // other level is handed back at once.
    if (const Byte level = PickerWindow::Init(); level != 0) return level;
    // This list marks its rows with boxes rather than the family's dots.
    window().control("?Browse:1").setIcons({"~BOXCHECK.ICO", "~BOXEMPTY.ICO"});
    runtime::bindRows(window(), "?List", std::make_shared<IssuedRows>(issued_));
    runtime::Control& list = window().control("?List");
    // A height of 0 in the parameters means that none is set, and the default row height is used.
    const runtime::Long height = frame::XPARAM.Get("Browse_Alto_Fila").toLong();
    list.setRowHeight(height != 0 ? static_cast<int>(height) : kListRowHeight);
    list.setBackground(kListBackground);
    return 0;
  }

  // Whatever moved the highlight, the issued list follows it.
  Byte TakeEvent() override {
    const Byte level = PickerWindow::TakeEvent();
    // The base handles the event first, so the buffer already holds the new row when the codes are
    // compared. The query runs only when the code has changed, not on every event, and not once
    // the base has closed the window.
    if (isOpen() && std::string(runtime::clip(company::FORT.ID_FORM.get())) != shownForm_) readIssued();
    return level;
  }

  Byte TakeAccepted() override {
    // The window closes after printing by a posted event, so the close goes through the normal
    // event loop after this method has returned.
    if (event().control == window().control("?Imprimir").number()) {
      Update();
      print();
      window().post(runtime::EventCode::CloseWindow);
      return 0;
    }
    return PickerWindow::TakeAccepted();
  }

 private:
  void readIssued() {
    // Noted before the query, so a query that fails leaves the list empty and is not repeated at
    // every event while the same type stays highlighted.
    shownForm_ = std::string(runtime::clip(company::FORT.ID_FORM.get()));
    issued_.clear();
    data::SQLODBCClass& sql = data::SQL;
    // An empty code, as when no type is listed, skips the query and simply clears the list. EXEC
    // and NEXT answer 0 on success, and the two values fill the question marks in order. Orden
    // settles the sequence of forms with the same Fecha.
    if (!shownForm_.empty() &&
        sql.EXEC("SELECT Fecha, Nota FROM CLIENTES_FORM WHERE Id_Cliente = ? AND Id_Form = ? ORDER BY Fecha, Orden",
                 {CLI.Id_Cliente.get(), shownForm_}) == 0)
      while (sql.NEXT() == 0) {
        IssuedForm row = moment(sql.COL(1));
        row.note = std::string(runtime::clip(sql.COL(2)));
        issued_.push_back(std::move(row));
      }
    window().display();
  }

  // Every form type is looked at, whatever it says now: a type marked while
  // it was meant for clients is printed all the same.
  void print() {
    // The codes are collected in full before the first printout. The SQL object is shared, so a
    // statement run during a printout could otherwise cut this reading short.
    std::vector<std::string> queue;
    data::SQLODBCClass& sql = data::SQL;
    if (sql.EXEC("SELECT ID_FORM FROM TAB_FORMULARIOS_TIPOS WHERE 1=1") != 0) {
      data::showEngineFailure("No se pudieron leer los tipos de formulario.", sql.errorText(), 0, "Error",
                              runtime::MessageIcon::Exclamation);
      return;
    }
    while (sql.NEXT() == 0) {
      const std::string code(runtime::clip(sql.COL(1)));
      // Any answer other than 0 means the code is marked in the set.
      if (data::GETTAG_POSM(kFormKind, code) != 0) queue.push_back(code);
    }
    for (const std::string& code : queue) {
      // The printout takes its form type from this buffer, so it is cleared, given the code and
      // fetched anew for each one. With "A1" and "B2" marked, the printout is called twice, first
      // with A1 in FORT and then with B2.
      data::FileManager::of(company::TAB_FORMULARIOS_TIPOS).clearBuffer();
      company::FORT.ID_FORM = code;
      data::FileManager::of(company::TAB_FORMULARIOS_TIPOS).tryFetch(company::FORT.PORID);
      // The printout is reached by its exported name: where it is not
      // built, nothing is printed.
      runtime::DynamicCall::call("KANTOVA", "CLIENTE:FORM:RPT@F");
    }
  }

  std::vector<IssuedForm> issued_;
  // The code whose forms issued_ holds. It starts empty, so the first highlighted type with a code
  // triggers a reading.
  std::string shownForm_;
};

}  // namespace

// The control numbers are positions in kClienteFormulariosWindow: 4 the list, 11 the sheet, 18
// "Salir", and 13, 15 and 17 the entries on the tabs. The tabs follow the order of the sheet. The
// first two share a key and the locator entry 13, the second adding entry 15, while the third
// sorts and locates by code.
const runtime::Lazy<pickers::PickerDescription> kClienteFormularios{
    []() -> pickers::PickerDescription {
      return pickers::PickerDescription{
          .frame = {.procedure = "Cliente:Formularios",
                    .window = &kClienteFormulariosWindow.get(),
                    .primary = &company::TAB_FORMULARIOS_TIPOS,
                    .kind = frame::FrameKind::List,
                    .listControl = 4,
                    .closeControl = 18,
                    .sortSheet = 11,
                    .listLeadingFields = 3},
          .statusText = "Recorriendo Registros",
          .listFields = {"FORT:ID_FORM", "FORT:DESCRIPCION"},
          .tabs = {{.key = "FORT:PORDESC",
                    .locator = pickers::LocatorKind::Incremental,
                    .field = "FORT:DESCRIPCION",
                    .entry = 13,
                    .filter = kClientTypes},
                   {.key = "FORT:PORDESC",
                    .locator = pickers::LocatorKind::Incremental,
                    .field = "FORT:DESCRIPCION",
                    .entry = 13,
                    .secondEntry = 15,
                    .filter = kClientTypes},
                   {.key = "FORT:PORID",
                    .locator = pickers::LocatorKind::Entry,
                    .field = "FORT:ID_FORM",
                    .entry = 17,
                    .filter = kClientTypes}},
          .tags = &kTags.get(),
      };
    }};

// The window object lives on the stack for the whole run, and with it the vector the second list
// reads.
void Cliente_Formularios() {
  FormsWindow window;
  frame::runFrameProcedure(window);
}

}  // namespace kantova::clients
