#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::runtime {
class Window;
struct Event;
struct WindowDescription;
}  // namespace kantova::runtime

namespace kantova::data {
class Field;
struct FileDecl;
class Record;
}  // namespace kantova::data

namespace kantova::classlib {

class InvoiceClass;
class PopupClass;
class ToolbarClass;
class TranslatorClass;
class WindowComponent;
class WindowResizeClass;

/// The window manager of a window procedure: it opens the procedure's window,
/// runs its event loop and hands every event to the operations a procedure
/// overrides. Every window of the system derives from it:
///
///     class ThisWindow : public WindowManager {
///       runtime::Byte Init() override;         // calls WindowManager::Init first
///       runtime::Byte TakeAccepted() override; // its buttons, then the parent
///     };
///     GlobalResponse = ThisWindow(kWindow).Run();
///
/// Run() calls Init(); when Init answers 0 the window is opened (unless Init
/// opened it itself with Open()), Ask() runs the loop until the window
/// closes, then Kill() runs and Run() returns Response. For every event the
/// registered components (AddItem) see it first; then, unless one of them
/// took it, Accepted goes to TakeAccepted, NewSelection to TakeNewSelection,
/// Selected to TakeSelected, other control events to TakeFieldEvent and
/// window events to TakeWindowEvent, whose CloseWindow goes to
/// TakeCloseEvent. Operations answer a level (Level.h): 0 goes on, Notify (5)
/// means the event was taken and the caller skips its own handling, Fatal
/// (3) from TakeEvent ends the loop.
///
/// Request protocol: the base Init copies GlobalRequest into Request and
/// OriginalRequest and clears GlobalRequest and GlobalResponse; Run returns
/// Response, which the caller stores in GlobalResponse. A window closed
/// without a response (Esc, the system close box) answers cancelled (2).
///
/// Record forms: AddUpdateFile names the file the form edits. Init of a form
/// calls PrimeUpdate (which reads the row afresh for change and delete, and
/// clears the buffer and calls PrimeFields for insert); the OK control runs
/// TakeCompleted: the fields are taken from the controls, the accept-all pass
/// sends every entry an Accepted event (a handler that answers Notify stops
/// it there, with the focus on that entry), required entries must be filled,
/// then the row is inserted, changed or deleted inside one transaction of
/// the data library (TRANS_ABRIR, TRANS_CERRAR), together with saveRelated()
/// (the child lists); any failure rolls the whole transaction back, is shown
/// in a message, and keeps the form open. The action settings refuse a
/// request with a message; CancelAction 2 asks before discarding changes.
/// The accept-all pass and the required check cover every tab of the
/// window, the ones not in front included; the entry that stops the
/// completion gets the focus with its tab brought to the front. The pass
/// re-checks; it does not act: when an entry's accept leaves the entry's own
/// value as it was, whatever it wrote elsewhere (the update file's row, the
/// values the window's entries are bound to) is put back, so a reaction that
/// copies, clears or defaults other fields runs only when a person accepts
/// the entry, and a value typed or kept is saved as it stands.
///
/// A form opened to view (Request 6, with an update file) shows its values
/// read-only: when its loop starts every control that takes a value is made
/// read-only, so nothing can be typed, ticked or chosen there.
class WindowManager {
public:
  /// Values of InsertAction, ChangeAction and DeleteAction.
  static constexpr runtime::Byte ActionAllowed = 0;  ///< The form does it without asking.
  static constexpr runtime::Byte ActionNone = 1;     ///< Not allowed in this form.
  static constexpr runtime::Byte ActionConfirm = 2;  ///< DeleteAction: ask before deleting.
  /// Values of CancelAction.
  static constexpr runtime::Byte CancelQuietly = 0;
  static constexpr runtime::Byte CancelConfirm = 2;  ///< Ask when the record was changed.
  /// The history key of the record forms (key code 734: Ctrl and the quote key).
  static constexpr int DefaultHistoryKey = 734;

  /// The window is opened from `description`, which must outlive the manager.
  explicit WindowManager(const runtime::WindowDescription& description);
  virtual ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The request protocol.
  runtime::Byte Request = 0;
  runtime::Byte OriginalRequest = 0;
  runtime::Byte Response = 0;
  /// Set by the procedure once it has opened its files, so Kill closes them.
  runtime::Byte FilesOpened = 0;
  /// Resets asked with force while one was not possible (the accept-all
  /// pass) or not yet done; Reset runs the components with force when set.
  runtime::Byte ForcedReset = 0;

  // Record-form settings.
  int OkControl = 0;
  runtime::Byte InsertAction = ActionAllowed;
  runtime::Byte ChangeAction = ActionAllowed;
  runtime::Byte DeleteAction = ActionConfirm;
  runtime::Byte CancelAction = CancelQuietly;
  int HistoryKey = DefaultHistoryKey;

  /// The open window; throws std::logic_error when it is not open.
  runtime::Window& window() const;
  bool isOpen() const;
  /// Opens the window (once): controls that show a field of a declared file
  /// ("TTEL:DESCRIPCION") are bound to the thread's record buffer, the
  /// components are told, and the translator, when added, translates it.
  void Open();
  /// The event being handled (a synthetic Accepted during the accept-all pass).
  const runtime::Event& event() const;

  virtual runtime::Byte Init();
  /// Kills the components in reverse order. Answers Notify when the manager
  /// was killed already. The window object lives on until Run returns, so
  /// an override can read its controls after calling this.
  virtual runtime::Byte Kill();
  /// Init, the loop, Kill; returns Response (cancelled when Init failed).
  virtual runtime::Byte Run();
  /// Runs the procedure registered under `number` (addProcedure) with
  /// GlobalRequest := request and returns its GlobalResponse. A window that
  /// was itself opened to view answers cancelled without calling anything,
  /// and so does a number with no procedure.
  virtual runtime::Byte Run(int number, runtime::Byte request);
  /// True once after Run(number, select) started its procedure: the first
  /// list opened then to choose is a lookup's picker, and answers it as
  /// BrowseClass says. Asking again answers false.
  static bool takeLookupChoice();
  /// The event loop: a forced Reset, then every event until the window closes.
  virtual void Ask();
  /// True once Ask has begun: its first Reset leaves the window as it waits
  /// for its first event (a view-only form's fields read-only).
  bool asking() const;
  virtual void Reset(bool force = false);
  /// Takes what the controls show into their fields and variables.
  virtual void Update();

  virtual runtime::Byte TakeEvent();
  virtual runtime::Byte TakeWindowEvent();
  virtual runtime::Byte TakeFieldEvent();
  virtual runtime::Byte TakeAccepted();
  virtual runtime::Byte TakeSelected();
  virtual runtime::Byte TakeNewSelection();
  virtual runtime::Byte TakeCloseEvent();
  /// The completion: see the class comment. Without an update file it only
  /// sets Response to completed and closes the window.
  virtual runtime::Byte TakeCompleted();
  virtual void SetAlerts();
  /// Prepares the update file's buffer for Request (see the class comment).
  virtual runtime::Byte PrimeUpdate();
  /// Gives a new record its starting values; called by PrimeUpdate for insert.
  virtual void PrimeFields() {}

  /// Sets Response and asks the window to close.
  void SetResponse(runtime::Byte response);
  /// Runs the completion as the OK control does.
  void PostCompleted();

  /// Registers a component; it is not owned and must outlive the manager's Kill.
  void AddItem(WindowComponent& component);
  void AddItem(ToolbarClass& toolbar);
  void AddItem(TranslatorClass& translator);
  void AddItem(WindowResizeClass& resizer);
  void AddItem(PopupClass& popup);
  /// A button that closes the window with `response` (the close button).
  void AddItem(int control, runtime::Byte response);

  /// The file a record form edits (its primary file).
  void AddUpdateFile(const data::FileDecl& file);
  const data::FileDecl* updateFile() const;
  /// The field history: `history` keeps the record last saved through the
  /// form; the history key in a registered entry puts back its field.
  void AddHistoryFile(data::Record& record, data::Record& history);
  /// `field` counts the record's fields from 1.
  void AddHistoryField(int control, int field);
  /// A child list saved with the form, in the order added.
  void addChildList(InvoiceClass& list);

  /// Registers the procedure Run(number, request) calls.
  void addProcedure(int number, std::function<void()> procedure);

  /// A code entry whose code must name a row of its table: `check` runs
  /// whenever the entry is accepted, before TakeAccepted, and again for
  /// every such entry in the accept-all pass of the completion, whatever the
  /// form's own TakeAccepted does then. A check that answers Notify (its
  /// picker cancelled, the focus back on the entry) ends the event there and
  /// stops the completion: nothing is saved with a code that names nothing.
  void addLookupEntry(int control, std::function<runtime::Byte()> check);

  /// True during the accept-all pass of the completion.
  bool acceptAll() const;
  /// True when the update file's buffer differs from what PrimeUpdate left,
  /// or a child list added with addChildList has changed rows.
  bool changed() const;

protected:
  /// Takes the field's value now as the one PrimeUpdate left, so that
  /// changed() no longer counts it: for a value the form itself gives a
  /// field of the update file while it opens, which is no change of the
  /// user's. A field of another record is ignored.
  void keepAsPrimed(const data::Field& field);
  /// Closes the window now, its last snapshot taken while what it shows still
  /// exists. A manager whose own members feed the window (a list's queue)
  /// calls it in its destructor, before those members go.
  void closeWindow();
  /// Saves what belongs with the record inside the form's transaction, after
  /// the record itself: by default the child lists, in order. Non-zero rolls
  /// the whole save back.
  virtual runtime::Byte saveRelated();
  /// The accept-all pass of the completion: every entry is accepted again and
  /// the required ones must be filled. Notify, with the focus on the entry
  /// that stopped it, when the completion must not go on. For forms that
  /// write their record themselves.
  runtime::Byte acceptAllPass();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;

  runtime::Byte saveRecord();
  bool takeHistoryKey(const runtime::Event& event);
};

}  // namespace kantova::classlib
