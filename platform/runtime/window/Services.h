#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/window/Driver.h"

// What a procedure asks of the person, all through the driver in force
// (Runtime::setDriver), so that tests and scenarios see and answer every one.
namespace kantova::runtime {

/// The standard Yes and No buttons of a question, as the person reads them:
/// Yes is button 1 and No button 2. Every question with the standard pair
/// passes this, so their captions are written only here.
inline constexpr std::string_view kYesNoButtons = "&Sí|&No";

/// Shows a message box and returns the number of the button chosen, from 1.
/// `buttons` lists the captions separated by "|" ("&Si|&No",
/// "&Reintentar|&Cancelar"); the text uses "|" as a line break. With no
/// driver answering, the headless driver prints the box to standard error
/// and returns the default button.
int message(std::string_view text, std::string_view title = {},
            MessageIcon icon = MessageIcon::None, std::string_view buttons = "&Aceptar",
            int defaultButton = 1);

/// The same with an icon of the application ("~Aceptar.ico"): `icon` stands
/// for it where the driver cannot show it.
int message(std::string_view text, std::string_view title, MessageIcon icon, std::string_view iconName,
            std::string_view buttons, int defaultButton = 1);

/// Shows an HTML page (a notification) in a message box with "&Aceptar":
/// the desktop renders it, the headless driver prints it as it is.
void htmlMessage(std::string_view html, std::string_view title,
                 MessageIcon icon = MessageIcon::None);

/// Notices held back on a thread. A notice is a message box with a single
/// button: it asks the person nothing, so nothing the procedure does next
/// depends on its answer. While a NoticeHold lives on a thread, a notice the
/// thread tells (message(), htmlMessage()) while `holding` answers true is
/// kept instead of shown, and message() answers its only button at once;
/// tellHeldNotices() shows what was kept, in the order it was told, with the
/// same text, title, icon and button. A question (two buttons or more) is
/// shown at once whatever is held: its answer may decide what comes next.
/// Holds nest; a hold on one thread holds nothing of another.
class NoticeHold {
 public:
  explicit NoticeHold(std::function<bool()> holding);
  ~NoticeHold();
  NoticeHold(const NoticeHold&) = delete;
  NoticeHold& operator=(const NoticeHold&) = delete;

  /// Whether this hold keeps a notice told now.
  bool holding() const { return holding_(); }

 private:
  std::function<bool()> holding_;
};

/// Shows the notices held on the calling thread, in the order they were
/// told, and forgets them; a notice told meanwhile is shown after them.
void tellHeldNotices();
/// Whether notices are held on the calling thread, waiting to be told.
bool noticesHeld();

/// Shows a popup menu ("Item|-|Other": "-" is a separator) and returns the
/// number of the chosen item, counting items but not separators; 0 for none.
int popup(std::string_view menu);
/// The same popup menu, also telling which mouse button chose the item
/// (keys::MouseRight for the right one).
PopupChoice popupChoice(std::string_view menu);

/// A beep (the empty name) or a named sound ("ok", "error", or a sound file).
void sound(std::string_view name = {});
void setBusyCursor(bool on);
/// Where the mouse pointer stands, in window units of the application frame;
/// the front (or a test standing in for the person) keeps it up to date.
struct MousePoint {
  int x = 0;
  int y = 0;
};
MousePoint mousePosition();
void setMousePosition(MousePoint at);
void setClipboard(std::string_view text);
std::string clipboard();

/// File, folder and printer dialogs; nullopt when the person cancels. A
/// file to save whose name has no extension takes the one of the filter's
/// first pattern ("*.rtf"), as the dialog offered it.
std::optional<std::string> fileDialog(const FileRequest& request);
/// `path` with the extension of the first pattern of `filter` when its file
/// name has none and the pattern names one.
std::string withFilterExtension(const std::string& path, std::string_view filter);
std::optional<std::string> printerDialog(std::string_view current = {});
/// The printer dialog titled `title`.
std::optional<std::string> printerDialog(std::string_view current, std::string_view title);

/// Runs an external program from an argument vector (never through a shell).
LaunchResult launch(const LaunchRequest& request);
/// Opens a document or address with the desktop's opener (xdg-open), as the
/// shell's "open" does. A target that would read as an option is refused.
LaunchResult openDocument(std::string_view target);

/// Splits "&Si|&No" into its captions.
std::vector<std::string> splitButtons(std::string_view buttons);

}  // namespace kantova::runtime
