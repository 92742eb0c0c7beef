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
};

/// The list of open windows (VENTANASABIERTAS) that the navigation bar and the
/// open-windows window show: one row per window between its registration and
/// its unregistration, oldest first. Shared by all threads and locked.
class OpenWindows {
public:
  static constexpr std::size_t kNameWidth = 200;

  /// Adds a window at the end.
  void add(runtime::Long thread, std::string_view name);
  /// Removes the most recent window of a thread (windows of one thread close
  /// in the reverse order of their opening). False when the thread has none.
  bool removeLast(runtime::Long thread);
  /// A copy of the rows, oldest first.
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
/// cannot name.
void REGISTRARVENTANA(std::string_view name);
/// Removes the calling thread's most recent window from VENTANASABIERTAS.
void DESREGISTRARVENTANA();

}  // namespace kantova::data
