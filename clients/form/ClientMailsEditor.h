#pragma once

#include <string_view>

#include "platform/runtime/lists/Queue.h"

namespace kantova::runtime {
class Window;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::clients {

class ClientMailsList;

/// The small window in which one e-mail address of the list is typed.
const runtime::WindowDescription& clientEmailWindow();

/// Shows the client's further e-mails (a ClientMailsList) in a form's list
/// "?CHILDLIST" and runs its "Agregar", "Cambiar" and "Borrar" buttons; an
/// address is typed in the small "Email" window. The rows live in the list;
/// this class only shows them and passes the user's changes on. Every client
/// form that shows the e-mails uses it.
class ClientMailsEditor {
 public:
  explicit ClientMailsEditor(ClientMailsList& mails);

  /// Binds the list control of an open window and shows the rows.
  void bind(runtime::Window& window);
  /// Runs the button `control` when it is one of the list's three; false
  /// when the control is not the list's.
  bool take(int control);
  /// Enables the list and its buttons, or disables them.
  void enable(bool on);
  /// Reads the rows again into the list control.
  void refresh();

 private:
  ClientMailsList& mails_;
  runtime::Window* window_ = nullptr;
  runtime::Queue queue_;
};

}  // namespace kantova::clients
