/*
 * Adds to the frame's window manager what small code-table forms share, driven by a settings
 * object. Opening checks the access right, then registers the field history; the lookup files open
 * after the frame's own files and close before them. While the form runs, Ask sets the status text
 * for the request, and lookUp validates a code through callbacks that the derived form supplies.
 */
#include "pickers/towns/CodeTableForm.h"

#include "platform/classlib/support/Level.h"
#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/dict/Record.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/data/lib/SecurityClass.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Event.h"
#include "platform/runtime/window/Window.h"

namespace kantova::pickers {

namespace {

constexpr const char* kViewMessage = "View Record";

}  // namespace

// Only a reference to the settings is kept, so they must outlive the form; a temporary must not be
// passed.
CodeTableForm::CodeTableForm(const frame::FrameDescription& description,
                             const CodeTableFormSettings& settings)
    : FrameWindowManager(description), settings_(settings) {}

runtime::Byte CodeTableForm::parentInit() {
  if (Byte level = FrameWindowManager::parentInit(); level != classlib::Level::Benign) return level;
  // A user without the right gets no window and no message of the form's
  // own: whatever the data library's security says about a refused right is
  // its business, and the caller receives cancelled.
  if (settings_.accessRight != 0 && !data::Security.checkAccess(settings_.accessRight))
    return classlib::Level::Fatal;
  if (settings_.historyCopy && description().primary) {
    AddHistoryFile(description().primary->buffer(), settings_.historyCopy());
    for (const auto& [entry, field] : settings_.history) AddHistoryField(entry, field);
  }
  return classlib::Level::Benign;
}

runtime::Byte CodeTableForm::openFiles() {
  if (Byte level = FrameWindowManager::openFiles(); level != classlib::Level::Benign) return level;
  // All or nothing: if the third file fails, the second and then the first are closed again before
  // the frame's own files.
  for (std::size_t i = 0; i < settings_.lookupFiles.size(); ++i) {
    if (data::FileManager::of(*settings_.lookupFiles[i]).open() == data::ErrorCode::NoError)
      continue;
    while (i > 0) data::FileManager::of(*settings_.lookupFiles[--i]).close();
    // The base version is called by name because this class's closeFiles would also close lookup
    // files that never opened.
    FrameWindowManager::closeFiles();
    return classlib::Level::Fatal;
  }
  return classlib::Level::Benign;
}

void CodeTableForm::closeFiles() {
  for (auto it = settings_.lookupFiles.rbegin(); it != settings_.lookupFiles.rend(); ++it)
    data::FileManager::of(**it).close();
  FrameWindowManager::closeFiles();
}

void CodeTableForm::Ask() {
  std::string_view text;
  switch (Request) {
    case data::ViewRecord:
      text = kViewMessage;
      break;
    case data::InsertRecord:
      text = settings_.insertMessage;
      break;
    case data::ChangeRecord:
      text = settings_.changeMessage;
      break;
    default:
      break;
  }
  // Set for every request, so one without a text, such as deleting, blanks the zone instead of
  // leaving an old message.
  window().setStatus(settings_.statusZone, std::string(text));
  FrameWindowManager::Ask();
}

runtime::Byte CodeTableForm::TakeAccepted() {
  // Opened to view, the form has no completing control: "Aceptar" only
  // closes it, saving nothing.
  if (Request == data::ViewRecord && event().control == okControl() && !acceptAll()) {
    Update();
    window().close();
    return classlib::Level::Benign;
  }
  return FrameWindowManager::TakeAccepted();
}

runtime::Byte CodeTableForm::lookUp(int entry, bool empty, const std::function<bool()>& exists,
                                    const std::function<bool()>& choose,
                                    const std::function<void()>& keep, bool force) {
  // An empty optional code skips the lookup but still refreshes the window.
  const bool skip = empty && !entryRequired(entry);
  if (!skip) {
    if (exists()) {
      keep();
    } else if (!choose()) {
      // The event ends here, without a refresh.
      window().select(entry);
      return classlib::Level::Notify;
    }
  }
  Reset(force);
  return classlib::Level::Benign;
}

bool CodeTableForm::entryRequired(int entry) {
  // An entry the window does not have counts as not required.
  const runtime::Control* control = window().find(entry);
  return control && control->required();
}

}  // namespace kantova::pickers
