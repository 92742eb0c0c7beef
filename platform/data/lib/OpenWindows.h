#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::data {

/// A row of the open-window list: the window's thread and its name.
struct OpenWindow {
  runtime::Long thread = 0;
  std::string name;  ///< Up to 200 characters.
  int window = 0;    ///< The runtime's window, when the registration knew it; 0 otherwise.
  bool renamed = false;  ///< `name` is the caption its window took since it registered.
};

/// The list of open windows (VENTANASABIERTAS) that the navigation bar and the
/// open-windows window show: one row per window between its registration and
/// its unregistration, oldest first. Shared by all threads and locked.
class OpenWindows {
public:
  static constexpr std::size_t kNameWidth = 200;

  /// Adds a window at the end; `window`, when given, is the runtime's
  /// window whose caption names the row from then on.
  void add(runtime::Long thread, std::string_view name, int window = 0);
  /// Removes the most recent window of a thread (windows of one thread close
  /// in the reverse order of their opening). False when the thread has none.
  bool removeLast(runtime::Long thread);
  /// Names the rows of that runtime window by its new caption; false when
  /// none is registered.
  bool rename(int window, std::string_view caption);
  /// A copy of the rows, oldest first. A row whose window is still open is
  /// named by that window's caption now (a form that names its client once
  /// it has read it), else by the name it was registered with.
  std::vector<OpenWindow> rows() const;
  std::size_t size() const;
  void clear();

private:
  mutable std::mutex mutex_;
  std::vector<OpenWindow> rows_;
};

/// The data library's open-window list.
extern OpenWindows VENTANASABIERTAS;

/// Where REGISTRARVENTANA and DESREGISTRARVENTANA learn which window calls
/// them: the window runtime installs a source that answers the calling
/// thread's number and its current window's caption. Without one, the thread
/// number is that of the runtime's calling thread and the name is empty.
void setCallerWindowSource(std::function<OpenWindow()> source);

/// Adds the calling window to VENTANASABIERTAS.
void REGISTRARVENTANA();
/// Adds the calling window to VENTANASABIERTAS under the name its caller
/// knows (the caption it opened with), for callers the installed source
/// cannot name; `window`, when given, is the runtime's window, whose caption
/// names the row while it is open.
void REGISTRARVENTANA(std::string_view name, int window = 0);
/// Removes the calling thread's most recent window from VENTANASABIERTAS,
/// and tells the windows that list the open ones (the quick-access toolbar
/// and the navigation bar, through GLO:VENTANAS_AB_THREAD and
/// GLO:NAVEGACION_THREAD) to list them again, as a window gaining the focus
/// does: the closed window leaves their lists at once.
void DESREGISTRARVENTANA();

}  // namespace kantova::data
