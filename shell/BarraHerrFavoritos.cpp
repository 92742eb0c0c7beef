#include "shell/BarraHerrFavoritos.h"

#include <limits>
#include <optional>
#include <unordered_map>
#include <string>

#include "frame/services/DbgLog.h"
#include "frame/services/XParamClass.h"
#include "frame/window/FrameConnectionSettings.h"
#include "platform/classlib/support/AppObjects.h"
#include "platform/classlib/support/ErrorClass.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/data/lib/Globals.h"
#include "platform/data/lib/MenuQueue.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/data/lib/Transactions.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"
#include "shell/BarraHerr.h"
#include "shell/MenuTreeClass.h"

namespace kantova::shell {

namespace {

using db::SqlValue;
using runtime::ControlDescription;
using runtime::ControlKind;
using runtime::Long;
using runtime::Short;

// The favourites changed: the host frame and the toolbar read them again.
constexpr int kBarraHerrFavoritosFavouritesChanged = 521;
constexpr std::size_t kDescriptionWidth = 50;

thread_local runtime::Window* favouritesWindow = nullptr;

const runtime::WindowDescription& addWindow() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA018",
      .name = "P16$QUICKWINDOW",
      .caption = "Nuevo Item en la Barra de Herramientas",
      .procedure = "BarraHerr:Agregar",
      .at = {0, 0, 260, 60},
      .statusZones = {-1},
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?BHU:DESCRIPCION:Prompt", .text = "Descripción:"},
          {.kind = ControlKind::Entry, .use = "?BHU:DESCRIPCION", .picture = "@s50"},
          {.kind = ControlKind::Button, .use = "?OK", .text = "Aceptar", .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cancel", .text = "Cancelar"},
      }};
  return window;
}

Short currentUser() { return runtime::toShort(data::Security.userId()); }
std::string currentSystem() { return std::string(runtime::clip(data::GLO.SISTEMA.get())); }

void traceEntry() { frame::Dbg_Log("Ingreso al Procedimiento: " + classlib::AppErrors().GetProcedureName()); }

// The frame's connection settings for the work that follows.
void sendConnectionSettings() {
  frame::FrameConnectionSettings::sendLockTimeout();
  frame::FrameConnectionSettings::sendIsolationLevel();
}

// Whether a failed write repeated a unique key.
bool duplicated(const db::DbError& error) {
  return error.nativeCode() == 335544665 || error.nativeCode() == 335544349 ||
         error.engineText().find("UNIQUE") != std::string::npos;
}

// Whether a failed write met another station's row: the same key written
// meanwhile, or a row held by a transaction that then wrote it.
bool collided(const db::DbError& error) {
  switch (error.nativeCode()) {
    case 335544665:  // unique key violation
    case 335544349:  // duplicate value in a unique index
    case 335544336:  // deadlock / update conflict
    case 335544345:  // lock conflict
    case 335544878:  // concurrent transaction
      return true;
    default:
      return error.engineText().find("UNIQUE") != std::string::npos;
  }
}

std::vector<Favourite> selectFavourites(db::Connection& connection, Short user, const std::string& system) {
  const db::QueryResult result = connection.query(
      "SELECT Nro_Control, Pos, Descripcion FROM BarraHerr_Usuarios WHERE Id_Usuario = ? AND Sistema = ? "
      "ORDER BY Pos, Nro_Control",
      {SqlValue::integer(user), SqlValue::text(system)});
  std::vector<Favourite> rows;
  for (const db::SqlRow& row : result.rows)
    rows.push_back({runtime::toShort(runtime::Value(row[0].value_or("0")).toLong()),
                    runtime::Value(row[1].value_or("0")).toLong(), row[2].value_or("")});
  return rows;
}

// A row's text as a favourite primes its description from the menu
// trees: without its first "&" nor the tab and shortcut, cut to the
// description's width.
std::string describedAs(const data::MenuEntry& row) {
  const std::string shown = MenuTreeClass::CutText(MenuTreeClass::StripAmpersand(row.Descripcion));
  return std::string(runtime::trim(favouriteDescription(shown)));
}

// The frame menu's items as favourites name them: each item's description
// by its control, and the first control in menu order of each description.
struct DescribedItems {
  std::unordered_map<runtime::Long, std::string> byControl;
  std::unordered_map<std::string, Short> firstOf;
};

DescribedItems describedItems(const std::vector<data::MenuEntry>& menu) {
  DescribedItems items;
  for (const data::MenuEntry& row : menu) {
    if (row.Tipo != data::MenuEntry::Item) continue;
    std::string described = describedAs(row);
    if (described.empty()) continue;
    if (row.Nro_Control < 0 && row.Nro_Control >= std::numeric_limits<Short>::min())
      items.firstOf.emplace(described, static_cast<Short>(row.Nro_Control));
    items.byControl.emplace(row.Nro_Control, std::move(described));
  }
  return items;
}

// The control of the frame menu a favourite stands for now. A frame numbers
// its menu in menu order, so a number kept from before the menu changed, or
// from the other frame (the desktop numbers its menu bar apart from the
// headless host's menu), may name another item or none. The kept number
// counts while its item shows the favourite's description; otherwise the
// first item in menu order that shows it stands in (items of one caption
// run one procedure); where none does (a favourite the person renamed), the
// kept number counts.
Short menuControlOf(const DescribedItems& items, const Favourite& favourite) {
  const std::string description(runtime::trim(favourite.Descripcion));
  if (favourite.Nro_Control == 0 || description.empty()) return favourite.Nro_Control;
  if (auto kept = items.byControl.find(favourite.Nro_Control);
      kept != items.byControl.end() && kept->second == description)
    return favourite.Nro_Control;
  const auto first = items.firstOf.find(description);
  return first != items.firstOf.end() ? first->second : favourite.Nro_Control;
}

// Each favourite's control as the frame menu numbers its item now. Only
// read: the stored numbers stay as they were saved.
void resolveControls(std::vector<Favourite>& rows) {
  const DescribedItems items = describedItems(data::Q_MENU.rows());
  for (Favourite& row : rows) row.Nro_Control = menuControlOf(items, row);
}

// Stores each favourite's position as its count from 1. Positions only move
// down, in position order, so no row ever takes a position still held.
void compact(db::Connection& connection, Short user, const std::string& system, std::vector<Favourite>& rows) {
  Long i = 1;
  for (Favourite& row : rows) {
    if (row.Pos != i)
      connection.execute(
          "UPDATE BarraHerr_Usuarios SET Pos = ? WHERE Id_Usuario = ? AND Sistema = ? AND Nro_Control = ?",
          {SqlValue::integer(i), SqlValue::integer(user), SqlValue::text(system), SqlValue::integer(row.Nro_Control)});
    row.Pos = i;
    ++i;
  }
}

// What a failed piece of work met: a collision with another station's
// write, and the words the record forms give a failed save.
struct Failure {
  bool collision = false;
  std::string text;
};

// The record forms' words for a save that failed; the engine's text goes to
// the trace.
std::string saveFailedText(const db::DbError& error) {
  const data::ErrorCode code = duplicated(error) ? data::ErrorCode::DuplicateKey : data::ErrorCode::FileSystemError;
  return data::traceEngineFailure("No se pudo guardar el registro.", error.engineText(), error.nativeCode(), code);
}

// Runs `work` in one transaction of the thread; false (the work undone, the
// failure traced) when a statement failed. `failure` tells what it met.
template <typename Work>
bool inTransaction(Work&& work, Failure* failure = nullptr) {
  data::TRANS_ABRIR();
  try {
    work(db::ThreadConnection::get());
  } catch (const db::DbError& error) {
    if (failure) *failure = {collided(error), saveFailedText(error)};
    frame::Dbg_Log(std::string("Barra de herramientas: ") + error.what());
    data::TRANS_CERRAR(1);
    return false;
  }
  if (data::TRANS_CERRAR() == 0) return true;
  if (failure) *failure = {false, "No se pudo guardar el registro.|" + data::GLO.TRANSERROR.get()};
  return false;
}

// The number stored for the user's favourite that stands for menu control
// `control` now (resolveControls), 0 when none does; nullopt when the
// favourites could not be read (traced).
std::optional<Short> storedFor(Short user, const std::string& system, Short control) {
  try {
    const std::vector<Favourite> rows = selectFavourites(db::ThreadConnection::get(), user, system);
    const DescribedItems items = describedItems(data::Q_MENU.rows());
    for (const Favourite& row : rows)
      if (menuControlOf(items, row) == control) return row.Nro_Control;
    return Short{0};
  } catch (const db::DbError& error) {
    frame::Dbg_Log(std::string("Barra de herramientas: ") + error.what());
    return std::nullopt;
  }
}

Long favouriteCount(Short user, const std::string& system) {
  const db::SqlCell found = db::ThreadConnection::get().queryValue(
      "SELECT COUNT(*) FROM BarraHerr_Usuarios WHERE Id_Usuario = ? AND Sistema = ?",
      {SqlValue::integer(user), SqlValue::text(system)});
  return found ? runtime::Value(*found).toLong() : 0;
}

// Adds the row at the position after the highest, read in the same
// transaction as the insert; a full range is compacted first.
bool insertFavourite(Short user, const std::string& system, Short control, const std::string& description,
                     Failure& failure) {
  return inTransaction(
      [&](db::Connection& connection) {
        const db::SqlCell highest = connection.queryValue(
            "SELECT MAX(Pos) FROM BarraHerr_Usuarios WHERE Id_Usuario = ? AND Sistema = ?",
            {SqlValue::integer(user), SqlValue::text(system)});
        Long pos = (highest ? runtime::Value(*highest).toLong() : 0) + 1;
        if (pos > kMaxFavourites) {
          std::vector<Favourite> rows = selectFavourites(connection, user, system);
          compact(connection, user, system, rows);
          pos = static_cast<Long>(rows.size()) + 1;
        }
        connection.execute(
            "INSERT INTO BarraHerr_Usuarios (Id_Usuario, Sistema, Nro_Control, Pos, Descripcion) "
            "VALUES (?, ?, ?, ?, ?)",
            {SqlValue::integer(user), SqlValue::text(system), SqlValue::integer(control), SqlValue::integer(pos),
             SqlValue::text(description)});
      },
      &failure);
}

// The end of an add, whatever came of it: the running toolbar reads the
// favourites again, or the toolbar starts.
void afterAdd() {
  const int toolbar = toolbarThread();
  if (toolbar != 0 && runtime::Threads::post(toolbar, runtime::Event::numbered(kBarraHerrFavoritosFavouritesChanged))) return;
  runtime::Threads::start([](const std::vector<std::string>&) { BarraHerr(); });
}

}  // namespace

bool toolbarInUse() {
  frame::XPARAM.refresh();
  return frame::XPARAM.Get("Barra_Herra_Usar").toLong() != 0;
}

std::vector<Favourite> readFavourites() {
  std::vector<Favourite> rows = selectFavourites(db::ThreadConnection::get(), currentUser(), currentSystem());
  resolveControls(rows);
  return rows;
}

void setFavouritesWindow(runtime::Window* window) { favouritesWindow = window; }

std::string favouriteDescription(std::string_view caption) {
  std::string text(runtime::clipTo(caption, kDescriptionWidth));
  const std::size_t amp = text.find('&');
  if (amp != std::string::npos) text.erase(amp, 1);
  return text;
}

void BARRAHERR_LEER(Long n, Long control) {
  traceEntry();
  sendConnectionSettings();
  if (!toolbarInUse()) return;
  runtime::Window* window = favouritesWindow;
  runtime::Control* button = window && control != 0 ? window->find(static_cast<int>(control)) : nullptr;
  if (button) button->setHidden(true);
  const Short user = currentUser();
  const std::string system = currentSystem();
  std::vector<Favourite> rows;
  const bool read = inTransaction([&](db::Connection& connection) {
    rows = selectFavourites(connection, user, system);
    compact(connection, user, system, rows);
  });
  if (!read) {
    runtime::message("Ocurrio un error al leer la barra de herramientas.", "Error", runtime::MessageIcon::Error);
    return;
  }
  if (!button || n < 1 || n > static_cast<Long>(rows.size())) {
    if (window) window->display();
    return;
  }
  const Favourite& row = rows[static_cast<std::size_t>(n - 1)];
  if (row.Nro_Control != 0) {
    const std::string description(runtime::clip(row.Descripcion));
    button->setText(description);
    button->setTip("Ctrl + Alt + " + std::to_string(n) + " = " + description);
    button->setHidden(false);
    // The frame's menu says whether its item may run now; a favourite whose
    // item the menu has no more runs nothing.
    std::vector<Favourite> shown{row};
    resolveControls(shown);
    const std::optional<data::MenuEntry> item = data::Q_MENU.find(shown.front().Nro_Control);
    const bool gone = !item && data::Q_MENU.size() > 0;
    button->setDisabled(gone || (item && (item->Oculto == 1 || item->Deshabilitado != 0)));
  }
  window->display();
}

void BARRAHERR_EXEC(std::string_view n) {
  traceEntry();
  if (!toolbarInUse()) return;
  const Long wanted = runtime::Value(std::string(runtime::trim(n))).toLong();
  if (wanted < 1) return;
  const std::vector<Favourite> rows = readFavourites();
  if (wanted > static_cast<Long>(rows.size())) return;
  const Short chosen = rows[static_cast<std::size_t>(wanted - 1)].Nro_Control;
  if (chosen != 0) runtime::Threads::post(1, runtime::EventCode::Accepted, chosen);
}

void BarraHerr_Agregar(Short control, std::string_view caption) {
  classlib::ErrorClass& errors = classlib::AppErrors();
  const std::string previous = errors.GetProcedureName();
  errors.SetProcedureName("BarraHerr:Agregar");
  data::GlobalRequest = data::InsertRecord;
  struct Restore {
    classlib::ErrorClass& errors;
    const std::string& name;
    ~Restore() { errors.SetProcedureName(name); }
  } restore{errors, previous};

  if (runtime::trim(caption).substr(0, 1) == "-") {
    runtime::message("No se puede agregar a la barra un separador.", "Error", runtime::MessageIcon::Error);
    return;
  }
  const std::string description = favouriteDescription(caption);
  const Short user = currentUser();
  const std::string system = currentSystem();
  sendConnectionSettings();
  const std::optional<Short> added = storedFor(user, system, control);
  if (!added) {
    runtime::message("Ocurrio un error al leer la barra de herramientas.", "Error", runtime::MessageIcon::Error);
    return;
  }
  if (*added != 0) {
    runtime::message("Item ya agregado a la barra de herramientas.", "Error", runtime::MessageIcon::Error);
    afterAdd();
    return;
  }
  if (favouriteCount(user, system) >= kMaxFavourites) {
    runtime::message("No se puede agregar el item por superar la cantidad máxima permitida.", "Error",
                     runtime::MessageIcon::Error);
    afterAdd();
    return;
  }

  runtime::Window window(addWindow());
  runtime::Control& entry = window.control("?BHU:DESCRIPCION");
  entry.setContents(description);
  window.setStatus(1, "Agregando un Registro");
  window.display();
  const int entryNumber = entry.number();
  const int ok = window.control("?OK").number();
  const int cancel = window.control("?Cancel").number();
  window.run([&](const runtime::Event& event) {
    if (event.code != runtime::EventCode::Accepted) return;
    if (event.control == cancel) {
      window.close();
      return;
    }
    if (event.control != ok) return;
    sendConnectionSettings();
    const std::string typed(runtime::clipTo(runtime::clip(window.control(entryNumber).contents()), kDescriptionWidth));
    Failure failure;
    bool added = insertFavourite(user, system, control, typed, failure);
    // Two adds at once may both have read the same highest position: the
    // later one reads it again once the other's row is there.
    if (!added && failure.collision) added = insertFavourite(user, system, control, typed, failure);
    if (!added) {
      // The insert fails in the words of every record form.
      runtime::message(failure.text, "Error", runtime::MessageIcon::Error);
      return;
    }
    window.close();
  });
  afterAdd();
}

void BARRAHERR_BORRAR(Short control) {
  traceEntry();
  if (!toolbarInUse()) return;
  const Short user = currentUser();
  const std::string system = currentSystem();
  sendConnectionSettings();
  const std::optional<Short> held = storedFor(user, system, control);
  if (!held) {
    runtime::message("Ocurrio un error al borrar el item.", "Error", runtime::MessageIcon::Error);
  } else if (*held == 0) {
    runtime::message("EL item seleccionado no existe en la barra de herramientas.", "Error",
                     runtime::MessageIcon::Error);
  } else if (!inTransaction([&](db::Connection& connection) {
               connection.execute(
                   "DELETE FROM BarraHerr_Usuarios WHERE Id_Usuario = ? AND Sistema = ? AND Nro_Control = ?",
                   {SqlValue::integer(user), SqlValue::text(system), SqlValue::integer(*held)});
             })) {
    runtime::message("Ocurrio un error al borrar el item.", "Error", runtime::MessageIcon::Error);
  } else {
    runtime::Threads::post(1, runtime::Event::numbered(kBarraHerrFavoritosFavouritesChanged));
    runtime::message("Operación Satisfactoria.", "Resultado", runtime::MessageIcon::Information);
  }
  const Long toolbar = data::GLO.VENTANAS_AB_THREAD;
  if (toolbar != 0) runtime::Threads::post(toolbar, runtime::Event::numbered(kBarraHerrFavoritosFavouritesChanged));
}

Long BARRAHERR_ALTO() { return toolbarInUse() ? 31 : 0; }

}  // namespace kantova::shell
