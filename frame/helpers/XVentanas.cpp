#include "frame/helpers/XVentanas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/helpers/ColorNumber.h"
#include "frame/helpers/OpenFile.h"
#include "dictionary/frame/SegUserInGroupRecord.h"
#include "dictionary/frame/XVentanasItemsRecord.h"
#include "dictionary/frame/XVentanasItemsUsersRecord.h"
#include "dictionary/frame/XVentanasRecord.h"
#include "frame/services/DbgLog.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/ConfigHooks.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Threads.h"
#include "platform/runtime/window/Window.h"

namespace kantova::frame {

namespace {

using data::ErrorCode;
using data::FileManager;

// The first control of a window on the process's first thread: the frame's
// own controls there are numbered below the window's.
constexpr runtime::Long kFirstFrameControl = -1000;

enum class Level { Global, Group, User };

// Shows the busy cursor for the life of the object.
class BusyCursor {
public:
  BusyCursor() { runtime::setBusyCursor(true); }
  ~BusyCursor() { runtime::setBusyCursor(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

std::string key(std::string_view name) { return runtime::upper(runtime::clip(name)); }

// The controls that have a row with a flag set: named controls by their
// use-name, controls without one by their number. A query that fails adds
// none.
struct ControlsToApply {
  std::vector<std::string> names;
  std::vector<runtime::Long> unnamed;

  std::size_t size() const { return names.size() + unnamed.size(); }
  void sort() {
    std::sort(names.begin(), names.end());
    std::sort(unnamed.begin(), unnamed.end());
  }
  bool contains(const runtime::Control& control) const {
    if (control.use().empty())
      return std::binary_search(unnamed.begin(), unnamed.end(), static_cast<runtime::Long>(control.number()));
    return std::binary_search(names.begin(), names.end(), key(control.use()));
  }
};

void loadNames(std::string_view sql, std::string_view windowId, ControlsToApply& controls) {
  try {
    db::QueryResult result =
        db::ThreadConnection::get().query(sql, {db::SqlValue::text(std::string(windowId))});
    for (const db::SqlRow& row : result.rows) {
      if (row.size() < 2 || !row[0])
        continue;
      std::string name = key(*row[0]);
      if (!name.empty())
        controls.names.push_back(std::move(name));
      else if (row[1])
        controls.unnamed.push_back(static_cast<runtime::Long>(std::stol(*row[1])));
    }
  } catch (const db::DbError& error) {
    Dbg_Log(std::string("No se pudo leer la lista de controles a modificar: ") + error.what());
  }
}

std::vector<runtime::Long> groupsOf(runtime::Long user) {
  std::vector<runtime::Long> groups;
  try {
    db::QueryResult result = db::ThreadConnection::get().query(
        "SELECT UGrpNo FROM Seg_UserInGroup WHERE UserNo = ?", {db::SqlValue::integer(user)});
    for (const db::SqlRow& row : result.rows)
      if (!row.empty() && row[0])
        groups.push_back(static_cast<runtime::Long>(std::stol(*row[0])));
  } catch (const db::DbError& error) {
    Dbg_Log(std::string("No se pudieron leer los grupos del usuario: ") + error.what());
  }
  return groups;
}

bool appliesInMode(const auto& row, Level level, runtime::Byte mode) {
  if (level == Level::User || row.Modo_Todos.get() != 0)
    return true;
  switch (mode) {
    case 1: return row.Modo_Alta.get() != 0;
    case 2: return row.Modo_Cambio.get() != 0;
    case 3: return row.Modo_Baja.get() != 0;
    case 6: return row.Modo_Ver.get() != 0;
    default: return false;
  }
}

std::optional<runtime::Justification> justificationOf(std::string_view letter) {
  std::string_view clipped = runtime::clip(letter);
  if (clipped == "L") return runtime::Justification::Left;
  if (clipped == "R") return runtime::Justification::Right;
  if (clipped == "C") return runtime::Justification::Center;
  if (clipped == "D") return runtime::Justification::Decimal;
  return std::nullopt;
}

// Applies one row (global, group or user) to a control.
void applyRow(runtime::Window& window, runtime::Control& control, const auto& row, Level level,
              runtime::Byte mode) {
  static constexpr const char* kFound[] = {"Se encontro una modificación global.",
                                           "Se encontro una modificación por grupo.",
                                           "Se encontro una modificación por usuario."};
  static constexpr const char* kFoundPosition[] = {
      "Se encontro una modificación de la posición global.",
      "Se encontro una modificación de la posición por grupo.",
      "Se encontro una modificación de la posición por usuario."};
  auto index = static_cast<int>(level);
  if (row.Flag_Modif.get() != 0) {
    Dbg_Log(kFound[index]);
    if (appliesInMode(row, level, mode)) {
      control.setHidden(row.Oculto.get() != 0);
      control.setRequired(row.Requerido.get() != 0);
      control.setDisabled(row.Deshabilitado.get() != 0);
      control.setText(std::string(runtime::clip(row.Texto.get())));
      std::string_view value = runtime::clip(row.Valor_Defecto.get());
      if (mode == 1 && (level != Level::Global || !value.empty())) {
        control.setContents(std::string(value));
        window.update(control.number());
      }
    }
  }
  if (row.Flag_Modif_Pos.get() != 0) {
    Dbg_Log(kFoundPosition[index]);
    control.setAt(runtime::Rect{row.X.get(), row.Y.get(), row.Ancho.get(), row.Alto.get()});
    if (auto justification = justificationOf(row.Justificacion.get()))
      control.setJustification(*justification);
  }
}

// A named control's row is found by its name, whatever number the control has
// now; a control without a name by its number.
bool findGlobalRow(std::string_view windowId, const runtime::Control& control) {
  XVNI.Id_Ventana = windowId;
  XVNI.Nombre = control.use();
  if (!control.use().empty())
    return FileManager::of(XVENTANAS_ITEMS).tryFetch(XVNI.PORID) == ErrorCode::NoError;
  XVNI.Id_Control = static_cast<runtime::Long>(control.number());
  return FileManager::of(XVENTANAS_ITEMS).tryFetch(XVNI.PORCONTROL) == ErrorCode::NoError;
}

bool findUserRow(std::string_view windowId, runtime::Long number, const runtime::Control& control) {
  XVNIU.Id_Ventana = windowId;
  XVNIU.Id_Usuario = static_cast<runtime::Short>(number);
  XVNIU.Nombre = control.use();
  if (!control.use().empty())
    return FileManager::of(XVENTANAS_ITEMS_USERS).tryFetch(XVNIU.PORID) == ErrorCode::NoError;
  XVNIU.Id_Control = static_cast<runtime::Long>(control.number());
  return FileManager::of(XVENTANAS_ITEMS_USERS).tryFetch(XVNIU.PORCONTROL) == ErrorCode::NoError;
}

}  // namespace

void XVentanas_Apply(runtime::Window& window, std::string_view windowId, runtime::Byte mode,
                     runtime::Long firstControl, runtime::Long lastControl) {
  BusyCursor busy;
  std::string id(runtime::clip(windowId));
  OpenFile windows(XVENTANAS);
  if (!windows.opened())
    return;
  XVN.Id_Ventana = id;
  if (windows.manager().tryFetch(XVN.PORID) != ErrorCode::NoError)
    return;
  window.setCaption(std::string(runtime::clip(XVN.Titulo.get())));

  OpenFile items(XVENTANAS_ITEMS);
  OpenFile groups(USERINGROUP);
  OpenFile userItems(XVENTANAS_ITEMS_USERS);
  if (!items.opened() || !groups.opened() || !userItems.opened())
    return;
  Dbg_Log("Antes de buscar los controles que se modificaron para la el procedimiento: " + id);

  // Every row is keyed on the window id given, for the global rows and for
  // the group and user rows alike.
  ControlsToApply names;
  loadNames("SELECT Nombre, Id_Control FROM xVentanas_Items WHERE Id_Ventana = ? "
            "AND (Flag_Modif = 1 OR Flag_Modif_Pos = 1) ",
            id, names);
  Dbg_Log("se cargaron " + std::to_string(names.size()) +
          " controles para modificar del tipo globales.");
  loadNames("SELECT Nombre, Id_Control FROM xVentanas_Items_Users WHERE Id_Ventana = ? "
            "AND (Flag_Modif = 1 OR Flag_Modif_Pos = 1) ",
            id, names);
  names.sort();
  Dbg_Log("se cargaron en total con los controles del usuario: " + std::to_string(names.size()) +
          " para modificar. PrimerCampo: " + std::to_string(firstControl) +
          " UltimoCampo: " + std::to_string(lastControl));

  runtime::Long user = data::Security.userId();
  for (runtime::Long number = firstControl; number <= lastControl; ++number) {
    if (number == 0)
      continue;
    runtime::Control* control = window.find(number);
    int type = control != nullptr ? static_cast<int>(control->kind()) : 0;
    Dbg_Log("Control: " + std::to_string(number) + " Tipo: " + std::to_string(type));
    if (control == nullptr)
      continue;
    const std::string& name = control->use();
    if (!names.contains(*control))
      continue;
    Dbg_Log("Se va a modificar el control: " + name + " id:" + std::to_string(number));

    if (findGlobalRow(id, *control))
      applyRow(window, *control, XVNI, Level::Global, mode);

    for (runtime::Long group : groupsOf(user)) {
      Dbg_Log("Buscando modificaciones del usuario: " + std::to_string(user) +
              " por el grupo: " + std::to_string(group));
      if (findUserRow(id, group, *control))
        applyRow(window, *control, XVNIU, Level::Group, mode);
    }

    if (findUserRow(id, user, *control))
      applyRow(window, *control, XVNIU, Level::User, mode);
  }
}

bool XVentanas_Capture(runtime::Window& window, std::string_view windowId) {
  BusyCursor busy;
  std::string id(runtime::clip(windowId));
  OpenFile windows(XVENTANAS);
  if (!windows.opened())
    return false;
  XVN.Id_Ventana = id;
  if (windows.manager().tryFetch(XVN.PORID) != ErrorCode::NoError) {
    // The runtime's windows carry no font of their own: the window row keeps
    // the font empty, which the editor shows as the window's default.
    windows.manager().clearBuffer();
    XVN.Id_Ventana = id;
    XVN.Titulo = window.caption();
    if (windows.manager().insert() != ErrorCode::NoError)
      return false;
  }

  OpenFile items(XVENTANAS_ITEMS);
  if (!items.opened())
    return false;
  bool failed = false;
  runtime::Long first = window.thread() == 1 ? kFirstFrameControl : window.firstControl();
  for (runtime::Long number = first; number <= window.lastControl(); ++number) {
    if (number == 0)
      continue;
    const runtime::Control* control = window.find(number);
    if (control == nullptr)
      continue;
    if (findGlobalRow(id, *control))
      continue;
    items.manager().clearBuffer();
    const runtime::Font& font = control->font();
    XVNI.Id_Ventana = id;
    XVNI.Id_Control = number;
    XVNI.Nombre = control->use();
    XVNI.Texto = control->text();
    XVNI.Tipo = static_cast<runtime::Short>(control->kind());
    XVNI.Fuente = font.name;
    XVNI.Fuente_Tamanio = font.size;
    XVNI.Fuente_Color = colorNumber(font.color);
    XVNI.Fuente_Estilo = font.style;
    XVNI.Fuente_Charset = font.charset;
    XVNI.Fuente_Color2 = colorNumber(font.color);
    XVNI.Color_Fondo = colorNumber(control->background());
    XVNI.X = control->at().x;
    XVNI.Y = control->at().y;
    XVNI.Ancho = control->at().width;
    XVNI.Alto = control->at().height;
    XVNI.Justificacion = std::string(1, runtime::justificationLetter(control->justification()));
    // The value the control shows is what Apply puts back into it on insert.
    XVNI.Valor_Defecto = control->contents();
    XVNI.Oculto = control->hidden() ? 1 : 0;
    XVNI.Requerido = control->required() ? 1 : 0;
    XVNI.Deshabilitado = control->disabled() ? 1 : 0;
    if (items.manager().insert() != ErrorCode::NoError)
      failed = true;
  }
  if (failed)
    return false;
  runtime::Threads::start([id](const std::vector<std::string>&) { data::XVENTANAS_CONFIG_CALL(id); });
  return true;
}

}  // namespace kantova::frame
