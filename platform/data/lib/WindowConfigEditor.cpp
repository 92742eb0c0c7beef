/*
 * Edits how a window's caption and controls are customised, either for everyone (xVentanas and
 * xVentanas_Items) or for one group or user (xVentanas_Items_Users). The control list is read
 * before the window opens, and the form's members are then bound to the window's controls.
 * Choosing another control or level refills the shared item_ from the database, and saving brings
 * the screen back into it and writes it at the level chosen. A user without the configuration
 * right is held to his own row, both when the form is built and again on saving.
 */
#include "platform/data/lib/WindowConfigEditor.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/lib/ConfigRows.h"
#include "platform/data/lib/EditorControls.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/base/Lazy.h"
#include "platform/runtime/lists/Queue.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/QueueRows.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::data {

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

using detail::editorCheck;
using detail::editorPrompt;

// The names in .use are the keys by which bind() and run() find the controls, so a rename has to
// be made there too. The list's format has three columns, matching the three fields of the form's
// queue.
const runtime::Lazy<runtime::WindowDescription> kWindowConfigEditorEditor{
    []() -> runtime::WindowDescription {
      return runtime::WindowDescription{
          .resourceKey = "KANTOVA$DATOS",
          .name = "P2$XVENTANASCONFIG",
          .caption = "Personalización de la Ventana",
          .procedure = "XVENTANAS:CONFIG:CALL",
          .at = {0, 0, 420, 330},
          .statusZones = {-1},
          .controls = {
              editorPrompt("Ventana:"),
              {.kind = ControlKind::String, .use = "?Loc:Ventana", .field = "Loc:Ventana"},
              editorPrompt("Título:"),
              {.kind = ControlKind::Entry, .use = "?Loc:Titulo", .picture = "@s200"},
              editorCheck("?Loc:Global", "Para todos los usuarios"),
              editorPrompt("Grupo o usuario:"),
              {.kind = ControlKind::Entry,
               .use = "?Loc:Usuario",
               .picture = "@n-7",
               .justification = runtime::Justification::Right},
              {.kind = ControlKind::List,
               .use = "?Loc:Controles",
               .at = {.height = 120},
               .format = "30R(2)|M~Nro.~@n-7@90L(2)|M~Control~@s50@120L(2)|M~Texto~@s100@"},
              editorPrompt("Texto:"),
              {.kind = ControlKind::Entry, .use = "?Loc:Texto", .picture = "@s5000"},
              editorCheck("?Loc:Oculto", "Oculto"),
              editorCheck("?Loc:Deshabilitado", "Deshabilitado"),
              editorCheck("?Loc:Requerido", "Requerido"),
              editorPrompt("Valor por defecto:"),
              {.kind = ControlKind::Entry, .use = "?Loc:ValorDefecto", .picture = "@s5000"},
              editorCheck("?Loc:FlagModif", "Aplicar los cambios"),
              editorCheck("?Loc:ModoAlta", "Alta"),
              editorCheck("?Loc:ModoCambio", "Cambio"),
              editorCheck("?Loc:ModoBaja", "Baja"),
              editorCheck("?Loc:ModoVer", "Ver"),
              editorCheck("?Loc:ModoTodos", "Todos los modos"),
              {.kind = ControlKind::Button,
               .use = "?Guardar",
               .text = "&Guardar",
               .defaultButton = true},
              {.kind = ControlKind::Button, .use = "?Cerrar", .text = "&Cerrar"},
          }};
    }};

// This order is a contract: readItem() takes its cells by position from it, and editedValues() and
// kSetEdited list the same eleven columns in the same sequence. A column added or moved here must
// change in all of them, or values land in the wrong column.
constexpr const char* kEditedColumns =
    "Texto, Valor_Defecto, Oculto, Requerido, Deshabilitado, Flag_Modif, Modo_Alta, Modo_Cambio, Modo_Baja, "
    "Modo_Ver, Modo_Todos";

// The columns a group or user row copies from the control's global row when
// it is first stored: what the editor does not change.
struct CopiedColumn {
  const char* name;
  // Chooses whether storeOwn() binds the copied value as text or as an integer.
  bool text;
};
// storeOwn() builds its SELECT list, its INSERT list and its placeholders from this table, so a
// new copied column needs an entry here and no change to the SQL.
constexpr CopiedColumn kCopiedColumns[] = {
    {"Tipo", false},          {"Fuente", true},         {"Fuente_Tamanio", false}, {"Fuente_Color", false},
    {"Fuente_Estilo", false}, {"Fuente_Charset", false}, {"Fuente_Color2", false},  {"Color_Fondo", false},
    {"X", false},             {"Y", false},              {"Ancho", false},          {"Alto", false},
    {"Justificacion", true},  {"Flag_Modif_Pos", false},
};

// What the editor shows of one control at one level.
struct ItemValues {
  std::string texto;
  std::string valorDefecto;
  // The flags are numbers because they are bound to check boxes through bindNumber; any value
  // other than 0 counts as set where restrictions are merged.
  int oculto = 0;
  int requerido = 0;
  int deshabilitado = 0;
  // Marks the row as applied: keepRestrictionsAbove() ignores stored rows where this is not 1.
  int flagModif = 0;
  int modoAlta = 0;
  int modoCambio = 0;
  int modoBaja = 0;
  int modoVer = 0;
  int modoTodos = 0;
};

// Number and name together identify a control within its window; the statements that read or write
// a single control's row match on both.
struct ControlRow {
  long long number = 0;
  std::string name;
};

using config_rows::clipped;
using config_rows::flag;
using config_rows::numberOf;
using config_rows::textOf;

// Meant for one run() per object: loadWindow() appends to rows_ and controls_ without clearing
// them, so a second run would list each control twice.
class WindowConfigForm {
public:
  explicit WindowConfigForm(std::string_view windowId)
      : windowId_(runtime::clip(windowId)),
        configures_(Security.checkAccess(SSEC::SecurityClass::ConfigurationRight, false)),
        controls_({{"Nro", runtime::QueueFieldKind::Number},
                   {"Nombre", runtime::QueueFieldKind::Text},
                   {"Texto", runtime::QueueFieldKind::Text}},
                  "QCTL") {
    // Without the right to configure, a user changes his own windows only:
    // the editor opens on his own row, and the caption (everyone's) and the
    // level stay as they are.
    if (!configures_) {
      global_ = 0;
      usuario_ = static_cast<int>(Security.userId());
    }
  }

  // The order matters. Data is loaded first, so a failed read shows a message and no window opens;
  // bind() comes before the first loadItem(), which displays the bound values; and list_ must be
  // set before that call, because selected() reads it.
  void run() {
    try {
      loadWindow();
    } catch (const std::exception& error) {
      showEngineFailure("No se pudo leer la personalización de la ventana.", error, "Error",
                        runtime::MessageIcon::Exclamation);
      return;
    }
    runtime::Window window(kWindowConfigEditorEditor);
    window_ = &window;
    bind();
    if (!configures_)
      for (const char* use : {"?Loc:Titulo", "?Loc:Global", "?Loc:Usuario"})
        window.control(use).setDisabled(true);
    list_ = &window.control("?Loc:Controles");
    // Choices count from 1. With no controls the choice is 0, which selected() answers with null
    // and loadItem() turns into a status message.
    list_->setChoice(rows_.empty() ? 0 : 1);
    loadItem();
    const int global = window.control("?Loc:Global").number();
    const int usuario = window.control("?Loc:Usuario").number();
    const int guardar = window.control("?Guardar").number();
    const int cerrar = window.control("?Cerrar").number();
    window.run([&](const runtime::Event& event) {
      // Edits to the previous control that were not saved are dropped here, since loadItem()
      // refills item_ from the database.
      if (event.code == runtime::EventCode::NewSelection && event.control == list_->number()) {
        loadItem();
        return;
      }
      if (event.code != runtime::EventCode::Accepted) return;
      if (event.control == global || event.control == usuario) {
        // Brings the changed level or number into global_ or usuario_ first; otherwise loadItem()
        // would read the row of the previous level.
        window.update(event.control);
        loadItem();
      } else if (event.control == guardar) {
        save();
      } else if (event.control == cerrar) {
        window.close();
      }
    });
    window_ = nullptr;
  }

private:
  // Fills rows_ and controls_ in step, one entry in each per stored control, so that choice n in
  // the list is always rows_[n - 1]. Sorting or filtering only one of them would make the editor
  // save to the wrong control.
  void loadWindow() {
    db::Connection& connection = db::ThreadConnection::get();
    titulo_ = textOf(connection.queryValue("SELECT Titulo FROM xVentanas WHERE Id_Ventana = ?",
                                           {db::SqlValue::text(windowId_)}));
    const db::QueryResult result = connection.query(
        "SELECT Id_Control, Nombre, Texto FROM xVentanas_Items WHERE Id_Ventana = ? ORDER BY Id_Control, Nombre",
        {db::SqlValue::text(windowId_)});
    for (const db::SqlRow& row : result.rows) {
      rows_.push_back({numberOf(row[0]), textOf(row[1])});
      // The field numbers are zero-based and follow the order given to the queue in the
      // constructor. The three assignments fill the queue's current record, and add() then appends
      // it.
      controls_.assign(std::size_t{0}, runtime::Value(rows_.back().number));
      controls_.assign(std::size_t{1}, runtime::Value(rows_.back().name));
      controls_.assign(std::size_t{2}, runtime::Value(textOf(row[2])));
      controls_.add();
    }
  }

  // Ties the controls to the members themselves, so these must stay in place while the window is
  // open. loadItem() respects this by assigning new values into item_ rather than using another
  // object.
  void bind() {
    using runtime::bindControl;
    using runtime::bindNumber;
    using runtime::bindText;
    runtime::Window& w = *window_;
    bindControl(w, "?Loc:Ventana", bindText(windowId_));
    bindControl(w, "?Loc:Titulo", bindText(titulo_));
    bindControl(w, "?Loc:Global", bindNumber(global_));
    bindControl(w, "?Loc:Usuario", bindNumber(usuario_));
    bindControl(w, "?Loc:Texto", bindText(item_.texto));
    bindControl(w, "?Loc:Oculto", bindNumber(item_.oculto));
    bindControl(w, "?Loc:Deshabilitado", bindNumber(item_.deshabilitado));
    bindControl(w, "?Loc:Requerido", bindNumber(item_.requerido));
    bindControl(w, "?Loc:ValorDefecto", bindText(item_.valorDefecto));
    bindControl(w, "?Loc:FlagModif", bindNumber(item_.flagModif));
    bindControl(w, "?Loc:ModoAlta", bindNumber(item_.modoAlta));
    bindControl(w, "?Loc:ModoCambio", bindNumber(item_.modoCambio));
    bindControl(w, "?Loc:ModoBaja", bindNumber(item_.modoBaja));
    bindControl(w, "?Loc:ModoVer", bindNumber(item_.modoVer));
    bindControl(w, "?Loc:ModoTodos", bindNumber(item_.modoTodos));
    runtime::bindRows(w, "?Loc:Controles", controls_);
  }

  // Turns the list's one-based choice into a row: choice 1 is rows_[0], and 0 or a number past the
  // end gives null, which callers must check. The pointer stays valid because rows_ does not
  // change after loadWindow().
  const ControlRow* selected() const {
    const int choice = list_->choice();
    if (choice < 1 || choice > static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(choice - 1)];
  }

  // The control's row at the level shown: every user's, or the group's or
  // user's. A group or user without a row of its own starts from the global
  // values, not yet applied.
  std::optional<ItemValues> readItem(const ControlRow& row, bool global) const {
    std::string sql = std::string("SELECT ") + kEditedColumns +
                      (global ? " FROM xVentanas_Items WHERE Id_Ventana = ?"
                              : " FROM xVentanas_Items_Users WHERE Id_Ventana = ? AND Id_Usuario = ?") +
                      " AND Nombre = ? AND Id_Control = ?";
    // The parameters must follow the placeholders built above: window, name and number for the
    // global row, with the user number in second place for a group's or user's row.
    db::SqlParams params{db::SqlValue::text(windowId_)};
    if (!global) params.push_back(db::SqlValue::integer(usuario_));
    params.push_back(db::SqlValue::text(row.name));
    params.push_back(db::SqlValue::integer(row.number));
    const db::QueryResult result = db::ThreadConnection::get().query(sql, params);
    // No row is told apart from a row full of zeros, because loadItem() falls back to the global
    // values only in the first case.
    if (result.empty()) return std::nullopt;
    const db::SqlRow& r = result.rows.front();
    return ItemValues{.texto = textOf(r[0]),
                      .valorDefecto = textOf(r[1]),
                      .oculto = numberOf(r[2]),
                      .requerido = numberOf(r[3]),
                      .deshabilitado = numberOf(r[4]),
                      .flagModif = numberOf(r[5]),
                      .modoAlta = numberOf(r[6]),
                      .modoCambio = numberOf(r[7]),
                      .modoBaja = numberOf(r[8]),
                      .modoVer = numberOf(r[9]),
                      .modoTodos = numberOf(r[10])};
  }

  // Clears item_ before anything else, so when there is no selection or the read fails, the screen
  // shows empty values and not those of the previous control.
  void loadItem() {
    item_ = {};
    const ControlRow* row = selected();
    if (row == nullptr) {
      window_->setStatus(1, "La ventana no tiene controles registrados");
      window_->display();
      return;
    }
    try {
      if (global_ != 0) {
        item_ = readItem(*row, true).value_or(ItemValues{});
        window_->setStatus(1, "Cambios para todos los usuarios");
      } else if (auto own = readItem(*row, false)) {
        item_ = *own;
        window_->setStatus(1, "Cambios del grupo o usuario " + std::to_string(usuario_));
      } else {
        item_ = readItem(*row, true).value_or(ItemValues{});
        // Only the six flags that say whether and in which modes the changes apply are cleared. A
        // global row with Oculto 1 and Flag_Modif 1 is shown with Oculto still 1 but Flag_Modif 0,
        // so the user has to tick it for his own row to be marked as applied.
        item_.flagModif = item_.modoAlta = item_.modoCambio = item_.modoBaja = item_.modoVer = item_.modoTodos = 0;
        window_->setStatus(1, "El grupo o usuario " + std::to_string(usuario_) +
                                  " no tiene cambios propios: se muestran los globales");
      }
    } catch (const std::exception& error) {
      showEngineFailure("No se pudo leer la personalización del control.", error, "Error",
                        runtime::MessageIcon::Exclamation);
    }
    window_->display();
  }

  // Gives the eleven values in the order of kEditedColumns. The UPDATE callers append their key
  // values afterwards, because the WHERE placeholders come after those of SET.
  db::SqlParams editedValues() const {
    return {clipped(item_.texto),            clipped(item_.valorDefecto), flag(item_.oculto),
            flag(item_.requerido),           flag(item_.deshabilitado),              flag(item_.flagModif),
            flag(item_.modoAlta),            flag(item_.modoCambio),                 flag(item_.modoBaja),
            flag(item_.modoVer),             flag(item_.modoTodos)};
  }

  // Shared by both UPDATE statements; its eleven placeholders take the values of editedValues() in
  // order.
  static constexpr const char* kSetEdited =
      " SET Texto = ?, Valor_Defecto = ?, Oculto = ?, Requerido = ?, Deshabilitado = ?, Flag_Modif = ?, "
      "Modo_Alta = ?, Modo_Cambio = ?, Modo_Baja = ?, Modo_Ver = ?, Modo_Todos = ?";

  // Updates without ever inserting: rows_ was read from this same table, so the control had its
  // global row when the editor opened.
  void storeGlobal(db::Connection& connection, const ControlRow& row) {
    db::SqlParams params = editedValues();
    params.push_back(db::SqlValue::text(windowId_));
    params.push_back(db::SqlValue::text(row.name));
    params.push_back(db::SqlValue::integer(row.number));
    connection.execute(std::string("UPDATE xVentanas_Items") + kSetEdited +
                           " WHERE Id_Ventana = ? AND Nombre = ? AND Id_Control = ?",
                       params);
  }

  void storeOwn(db::Connection& connection, const ControlRow& row) {
    // The key serves twice in this order: after the edited values for the UPDATE's WHERE, and as
    // the first four columns of the INSERT.
    db::SqlParams key{db::SqlValue::text(windowId_), db::SqlValue::integer(usuario_), db::SqlValue::text(row.name),
                      db::SqlValue::integer(row.number)};
    db::SqlParams params = editedValues();
    params.insert(params.end(), key.begin(), key.end());
    const long long updated =
        connection.execute(std::string("UPDATE xVentanas_Items_Users") + kSetEdited +
                               " WHERE Id_Ventana = ? AND Id_Usuario = ? AND Nombre = ? AND Id_Control = ?",
                           params);
    // The count of updated rows decides between the two paths: one or more means the group or user
    // already had its row, and 0 goes on to insert it.
    if (updated > 0) return;

    // A first row for this group or user: what the editor does not show comes
    // from the control's global row.
    std::string copied;
    for (const CopiedColumn& column : kCopiedColumns) copied += std::string(copied.empty() ? "" : ", ") + column.name;
    const db::QueryResult global = connection.query(
        "SELECT " + copied + " FROM xVentanas_Items WHERE Id_Ventana = ? AND Nombre = ? AND Id_Control = ?",
        {db::SqlValue::text(windowId_), db::SqlValue::text(row.name), db::SqlValue::integer(row.number)});
    db::SqlParams values = key;
    // The marks must match the column list one by one: 4 for the key, then 14 copied columns, then
    // 11 edited ones, 29 in all. Each value pushed below therefore adds its own mark.
    std::string marks = "?, ?, ?, ?";
    for (std::size_t i = 0; i < std::size(kCopiedColumns); ++i) {
      // If the global row has gone in the meantime, empty cells are converted in its place and the
      // insert still goes ahead.
      const db::SqlCell cell = global.empty() ? db::SqlCell{} : global.rows.front()[i];
      values.push_back(kCopiedColumns[i].text ? db::SqlValue::text(textOf(cell))
                                              : db::SqlValue::integer(numberOf(cell)));
      marks += ", ?";
    }
    for (const db::SqlValue& value : editedValues()) {
      values.push_back(value);
      marks += ", ?";
    }
    connection.execute("INSERT INTO xVentanas_Items_Users (Id_Ventana, Id_Usuario, Nombre, Id_Control, " + copied +
                           ", " + kEditedColumns + ") VALUES (" + marks + ")",
                       values);
  }

  // What the levels above a user set for the control (every user's row and
  // his groups' rows that apply): a user without the right to configure
  // may add to it on his own row, never take it away.
  void keepRestrictionsAbove(db::Connection& connection, const ControlRow& row) {
    // The seven parameters are the control's key for the global half, the same key again for the
    // groups' half, and the user's number for the membership lookup. Rows whose Flag_Modif is not
    // 1 are left out, so a restriction that is stored but not applied does not bind the user.
    const db::QueryResult above = connection.query(
        "SELECT Oculto, Requerido, Deshabilitado FROM xVentanas_Items WHERE Id_Ventana = ? AND Nombre = ? AND "
        "Id_Control = ? AND Flag_Modif = 1 UNION ALL SELECT U.Oculto, U.Requerido, U.Deshabilitado FROM "
        "xVentanas_Items_Users U WHERE U.Id_Ventana = ? AND U.Nombre = ? AND U.Id_Control = ? AND U.Flag_Modif = 1 "
        "AND U.Id_Usuario IN (SELECT G.UGrpNo FROM Seg_UserInGroup G WHERE G.UserNo = ?)",
        {db::SqlValue::text(windowId_), db::SqlValue::text(row.name), db::SqlValue::integer(row.number),
         db::SqlValue::text(windowId_), db::SqlValue::text(row.name), db::SqlValue::integer(row.number),
         db::SqlValue::integer(usuario_)});
    // Each flag is combined by "or" over all the rows: if the user leaves Oculto at 0 while the
    // global row has 1 and a group row has 0, the result goes to 1 and stays there. The merge
    // changes item_ itself, so the display after saving shows the restored restrictions.
    for (const db::SqlRow& set : above.rows) {
      item_.oculto = item_.oculto != 0 || numberOf(set[0]) != 0 ? 1 : 0;
      item_.requerido = item_.requerido != 0 || numberOf(set[1]) != 0 ? 1 : 0;
      item_.deshabilitado = item_.deshabilitado != 0 || numberOf(set[2]) != 0 ? 1 : 0;
    }
  }

  // A user's own row shares its number with the groups' rows: when the
  // user's number is also one of his groups', his row is that group's, and
  // changing it is customising for the group.
  bool ownRowIsAGroupRow(db::Connection& connection) const {
    const db::SqlCell count = connection.queryValue(
        "SELECT COUNT(*) FROM Seg_UserInGroup WHERE UserNo = ? AND UGrpNo = ?",
        {db::SqlValue::integer(usuario_), db::SqlValue::integer(usuario_)});
    // The count arrives as text, hence the comparison with "0"; an empty cell is taken as no
    // membership.
    return count && *count != "0";
  }

  // Works in a fixed order: take the screen's values, settle the level, check the number, check
  // the group rule, and only then write. Each refusal returns before this method has begun a
  // transaction or changed a row, and leaves the window open with the user's edits.
  void save() {
    window_->update();
    if (!configures_) {
      // What the disabled controls hold is not taken on trust.
      global_ = 0;
      usuario_ = static_cast<int>(Security.userId());
    }
    // The number matters only at the group or user level, so a global save skips the check. The
    // limits are those of a signed 16-bit integer: 32767 passes and 32768 is refused, with the
    // focus sent back to the field.
    if (global_ == 0 && (usuario_ < -32768 || usuario_ > 32767)) {
      runtime::message("El número de grupo o usuario debe estar entre -32768 y 32767.", "Error",
                       runtime::MessageIcon::Exclamation);
      window_->select(window_->control("?Loc:Usuario").number());
      return;
    }
    db::Connection& connection = db::ThreadConnection::get();
    // The caption and the control's row go together or not at all; a thread
    // already inside a transaction makes them part of it.
    const bool own = !connection.inTransaction();
    bool reachesGroup = false;
    try {
      // Runs before begin(), so a failure here has nothing to roll back. For someone who may
      // configure, the query is not made at all.
      reachesGroup = !configures_ && ownRowIsAGroupRow(connection);
    } catch (const std::exception& error) {
      showEngineFailure("No se pudieron guardar los cambios.", error, "Error", runtime::MessageIcon::Exclamation);
      return;
    }
    if (reachesGroup) {
      runtime::message("Los cambios del usuario " + std::to_string(usuario_) +
                           " alcanzarían a todo su grupo del mismo número, y personalizar para un grupo "
                           "requiere el derecho de configuración.",
                       "Seguridad", runtime::MessageIcon::Exclamation);
      return;
    }
    try {
      if (own) connection.begin();
      // The caption does not depend on the selection, so it is saved even for a window with no
      // registered controls.
      if (configures_)
        connection.execute("UPDATE xVentanas SET Titulo = ? WHERE Id_Ventana = ?",
                           {clipped(titulo_), db::SqlValue::text(windowId_)});
      if (const ControlRow* row = selected()) {
        // Must come before storeOwn(), which reads the merged flags from item_ through
        // editedValues().
        if (!configures_)
          keepRestrictionsAbove(connection, *row);
        if (global_ != 0)
          storeGlobal(connection, *row);
        else
          storeOwn(connection, *row);
        const std::size_t index = static_cast<std::size_t>(list_->choice());
        // The list's text column shows the global Texto, so only a global save refreshes it. get()
        // makes the chosen record current, using the list's one-based choice; without it, the
        // assignment and put() would not be aimed at that record.
        if (global_ != 0 && controls_.get(index).ok()) {
          controls_.assign(std::size_t{2}, runtime::Value(std::string(runtime::clip(item_.texto))));
          controls_.put();
        }
      }
      if (own) connection.commit();
    } catch (const std::exception& error) {
      // Inside a caller's transaction nothing is undone here: what was written so far stays part
      // of it, and its owner decides whether to commit or roll back.
      if (own) connection.rollback();
      showEngineFailure("No se pudieron guardar los cambios.", error, "Error",
                        runtime::MessageIcon::Exclamation);
      return;
    }
    window_->setStatus(1, "Cambios guardados");
    window_->display();
  }

  std::string windowId_;
  bool configures_ = false;
  std::string titulo_;
  // Starts at 1, so someone with the configuration right opens the editor on the values for all
  // users.
  int global_ = 1;
  int usuario_ = 0;
  // The values on screen for the selected control at the current level, shared by loading, binding
  // and saving.
  ItemValues item_;
  std::vector<ControlRow> rows_;
  runtime::Queue controls_;
  // Points to the local window of run() and is null outside it, so the methods that use it may be
  // called only while that window exists. The same holds for list_, which points to one of its
  // controls.
  runtime::Window* window_ = nullptr;
  runtime::Control* list_ = nullptr;
};

}  // namespace

const runtime::WindowDescription& windowConfigEditorDescription() { return kWindowConfigEditorEditor; }

// The temporary form lives until run() returns, so the members bound to the window outlast it.
void runWindowConfigEditor(std::string_view windowId) { WindowConfigForm(windowId).run(); }

}  // namespace kantova::data
