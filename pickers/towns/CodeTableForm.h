#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/window/FrameWindowManager.h"

namespace kantova::data {
class Record;
struct FileDecl;
}  // namespace kantova::data

namespace kantova::pickers {

/// What a code-table record form tells CodeTableForm about itself.
struct CodeTableFormSettings {
  /// The access right the user needs to open the form.
  int accessRight = 0;
  /// The status-bar texts while inserting and changing ("View Record" while
  /// viewing; nothing while deleting), and the zone that shows them.
  std::string_view insertMessage;
  std::string_view changeMessage;
  int statusZone = 1;
  /// The field history: pairs of entry control and field number (from 1) of
  /// the edited record. The history key in one of these entries puts back
  /// that field of the record last saved through the form on the thread.
  std::vector<std::pair<int, int>> history;
  /// The thread's history copy of the form: a record of the edited file,
  /// empty until the form first saves on the thread.
  data::Record& (*historyCopy)() = nullptr;
  /// The files whose rows name the codes the form looks up, open while the
  /// form is.
  std::vector<const data::FileDecl*> lookupFiles;
};

/// The record form of a small code table, on the frame's form steps: the
/// rights check before anything opens, the field history, the action message
/// in the status bar, and "Aceptar" closing a form opened to view. A member
/// adds its lookups (hooks of the window manager: Reset, TakeAccepted, Run).
///
/// The form opens only for a user who holds the access right; for anyone
/// else it shows nothing of its own (no window, no message) and the caller
/// gets cancelled.
class CodeTableForm : public frame::FrameWindowManager {
 public:
  CodeTableForm(const frame::FrameDescription& description, const CodeTableFormSettings& settings);

  void Ask() override;
  Byte TakeAccepted() override;

 protected:
  Byte parentInit() override;
  Byte openFiles() override;
  void closeFiles() override;

  /// Validation by lookup of a code entry when it is accepted (and in the
  /// accept-all pass of "Aceptar"): an empty code passes unless the entry is
  /// required; `exists` reads the code's row quietly (whatever the case of
  /// the code) and, when it finds one, `keep` puts the row's own code back
  /// into the form's field; when there is none,
  /// `choose` runs the lookup picker and answers whether a row was chosen
  /// (and copied back). Nothing chosen leaves the focus on the entry and
  /// answers Notify, which stops the completion. Otherwise the window is
  /// refreshed (with `force` as given) and the answer is Benign.
  Byte lookUp(int entry, bool empty, const std::function<bool()>& exists,
              const std::function<bool()>& choose, const std::function<void()>& keep,
              bool force = false);

  /// The control that closes a view-only form: the frame's OK control.
  int okControl() const { return description().okControl; }

 private:
  bool entryRequired(int entry);

  const CodeTableFormSettings& settings_;
};

}  // namespace kantova::pickers
