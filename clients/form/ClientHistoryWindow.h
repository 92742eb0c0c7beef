#pragma once

#include <string>
#include <string_view>

#include "frame/window/FrameWindowManager.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::clients {

/// What a client's history windows share: a list read by SQL when "Cargar
/// Datos" is pressed (which the window presses once by itself as it opens,
/// when it should), the list's look, and "&Salir" (`?CANCELAR`), which
/// answers completed. A member gives its load and the controls it names.
class ClientHistoryWindow : public frame::FrameWindowManager {
public:
  struct Controls {
    std::string_view list;  ///< The list control.
    std::string_view load;  ///< The "Cargar Datos" button.
  };

  ClientHistoryWindow(const frame::FrameDescription& description, Controls controls)
      : FrameWindowManager(description), controls_(controls) {}

  Byte Init() override;
  Byte TakeAccepted() override;

protected:
  /// Binds the member's variables and lists, once the window is open; false
  /// stops the opening.
  virtual bool setUp() = 0;
  /// Whether the window loads as it opens.
  virtual bool loadsAtOpening() const { return true; }
  /// Reads the list again ("Cargar Datos").
  virtual void load() = 0;
  /// The name of client `client` (the last row wins), read by a bound
  /// statement; blank when there is none.
  static std::string clientName(runtime::Long client);
  /// After a load: the window redisplayed, the list's first row selected and
  /// the list given the focus.
  void showLoaded(std::size_t rows);

private:
  Controls controls_;
};

}  // namespace kantova::clients
