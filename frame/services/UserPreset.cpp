#include "frame/services/UserPreset.h"

#include <exception>
#include <optional>
#include <string>

#include "frame/services/CurrentUser.h"
#include "dictionary/frame/SegUsuariosVarPresetRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/EngineFailure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ThreadConnection.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Binding.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Services.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::frame {

namespace {

using data::ErrorCode;
using data::FileManager;
using runtime::ControlKind;

// The thread's preset view: set up on its first use in the thread, it keeps
// the preset file known to the thread until the thread ends.
thread_local bool presetViewSetUp = false;

// The user's highest preset of the procedure, read with the values bound.
// nullopt, after a message, when the statement was refused.
std::optional<long long> highestPreset(runtime::Short user, std::string_view procedure) {
  try {
    db::SqlCell highest = db::ThreadConnection::get().queryValue(
        "SELECT MAX(Id_Preset) FROM Seg_Usuarios_Var_Preset WHERE Id_Usuario = ? AND Procedimiento = ?",
        {db::SqlValue::integer(user), db::SqlValue::text(std::string(procedure))});
    return highest ? std::stoll(*highest) : 0;
  } catch (const db::DbError& error) {
    data::showEngineFailure("Error al leer los seteos guardados.", error);
    return std::nullopt;
  } catch (const std::exception& error) {
    data::showEngineFailure("Error al leer los seteos guardados.", error.what());
    return std::nullopt;
  }
}

// Adds the preset described in the buffer; its number, or 0 when it could
// not be added (the file manager has reported why).
runtime::Short addPreset(FileManager& access, std::string_view procedure) {
  runtime::Short user = currentUserId();
  std::string owner(runtime::clip(procedure));
  std::optional<long long> highest = highestPreset(user, owner);
  if (!highest)
    return 0;
  std::string description(runtime::clip(SUVP.DESCRIPCION.get()));
  SUVP.clear();
  SUVP.Id_Usuario = user;
  SUVP.Procedimiento = owner;
  SUVP.Id_Preset = runtime::toShort(*highest + 1);
  SUVP.DESCRIPCION = description;
  if (access.insert() != ErrorCode::NoError) {
    SUVP.DESCRIPCION = description;
    return 0;
  }
  return SUVP.Id_Preset.get();
}

}  // namespace

const runtime::WindowDescription& presetWindowDescription() {
  static const runtime::WindowDescription window{
      .resourceKey = "KANTOVA$KANTOVA",
      .name = "P7$PRESET",
      .caption = "Guardar Seteos de Variables",
      .at = {0, 0, 260, 60},
      .controls = {
          {.kind = ControlKind::Prompt, .use = "?SUVP:DESCRIPCION:Prompt", .text = "Descripción:"},
          {.kind = ControlKind::Entry, .use = "?SUVP:DESCRIPCION", .picture = "@s200"},
          {.kind = ControlKind::Button, .use = "?OK", .text = "&Aceptar", .defaultButton = true},
          {.kind = ControlKind::Button, .use = "?Cancel", .text = "&Cancelar"},
      }};
  return window;
}

runtime::Short UserPreset_New(std::string_view procedure) {
  FileManager& access = FileManager::of(SEG_USUARIOS_VAR_PRESET);
  if (access.open() != ErrorCode::NoError)
    return 0;
  presetViewSetUp = true;
  access.clearBuffer();

  runtime::Short result = 0;
  {
    runtime::Window window(presetWindowDescription());
    runtime::bindControl(window, "?SUVP:DESCRIPCION", runtime::bindFunctions([] { return SUVP.DESCRIPCION.toValue(); },
                                                            [](const runtime::Value& value) {
                                                              SUVP.DESCRIPCION.setValue(value);
                                                            }));
    const int ok = window.control("?OK").number();
    const int cancel = window.control("?Cancel").number();
    window.run([&](const runtime::Event& event) {
      if (event.code != runtime::EventCode::Accepted)
        return;
      if (event.control == cancel) {
        window.close();
        return;
      }
      if (event.control != ok)
        return;
      window.update();
      result = addPreset(access, procedure);
      if (result != 0)
        window.close();
    });
  }
  access.close();
  return result;
}

void closeThreadPresetView() {
  if (!presetViewSetUp)
    return;
  presetViewSetUp = false;
  FileManager& access = FileManager::of(SEG_USUARIOS_VAR_PRESET);
  while (access.isOpen())
    access.close();
}

}  // namespace kantova::frame
