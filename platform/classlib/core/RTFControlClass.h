#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classlib/core/WindowComponent.h"

namespace kantova::classlib {

/// The class library's rich-text editor on a text control of a window: the
/// control's text is the document's RTF markup, and the window's toolbar
/// controls are bound to the editor's functions, so that each does what its
/// tip says.
///
/// The editor keeps a caret: the end of the text, where the last find
/// stopped, or where the control's caret went (the control tells it with
/// CaretMoved). Formatting words, pasted text and found places are at the
/// caret; cut and copy take the whole text. As the control's caret moves, the
/// bold, italic and underline checks show the look at the caret, and the
/// line and position displays its line and place. A plain text becomes an RTF document
/// (a font table and the sixteen colours of the colour lists) at its first
/// formatting. Every change of the text, typed or made by a function, can
/// be undone and redone.
///
///     RTFControlClass editor;
///     editor.Init(window, editor_control, 20000);
///     editor.bind(window.control("?RTFTOOLBOLD").number(), RTFControlClass::Bold);
///     manager.AddItem(editor);
class RTFControlClass : public WindowComponent {
public:
  /// The editor's functions, which a control is bound to.
  enum Function {
    New,
    Open,
    Save,
    Print,
    Find,
    FindAndReplace,
    Cut,
    Copy,
    Paste,
    Undo,
    Redo,
    TabStops,
    ParagraphIndents,
    /// An option whose radios are, in order, left, centre, right and justify.
    Alignment,
    Bullets,
    /// A drop list whose values are the bullet styles 1 to 6.
    BulletStyle,
    FontName,
    FontSize,
    FontScript,
    Bold,
    Italic,
    Underline,
    /// Drop lists whose values are the colour numbers 0 (automatic) to 16.
    FontColor,
    BackColor,
    // Displays the editor fills.
    ShowFileName,
    ShowLineNumber,
    ShowPositionInLine,
    ShowDirty,
  };

  /// Starts the editor on a text control of an open window; texts longer than
  /// `maxLength` characters keep their first ones. `fileName` names the file
  /// the text came from, if any.
  void Init(runtime::Window& window, int control, std::size_t maxLength, std::string_view fileName = {});
  void Kill() override;

  /// Binds a control of the window to a function.
  void bind(int control, Function function);

  /// The text of the editor's right-click menu; an empty text shows none.
  void SetContextMenuText(std::string text) { contextMenu_ = std::move(text); }

  /// The document as the editor holds it now, with what the user typed.
  std::string text();
  /// Replaces the document (cut to the editor's length), as one change that
  /// can be undone.
  void setText(std::string_view text);
  bool dirty() const { return dirty_; }
  const std::string& fileName() const { return fileName_; }
  /// The caret's line and position in its line, from 1.
  std::size_t lineNumber();
  std::size_t positionInLine();

  /// Runs a function as its control would.
  void perform(Function function, int control = 0);

  runtime::Byte TakeEvent(const runtime::Event& event) override;
  void Reset(bool force) override;

  /// The sixteen colours of the colour lists, numbered from 1 in RTF colour
  /// table order (0 is the automatic colour).
  static const char* colourTable();

private:
  void takeTyped();
  /// Takes the caret where the control's caret went.
  void followCaret();
  void change(std::string text);
  void showInformation();
  std::string controlValue(int control);
  std::string rtfDocument();
  void insertAtCaret(std::string_view markup);
  void formatWord(std::string_view word);
  std::string withMarkup(std::string text, std::string_view markup);
  int fontNumber(std::string& text, std::string_view name, int charset);
  void setFontCharset(int charset);
  void openFile();
  void saveFile();
  void print();
  void find(bool replace);
  void askTabStop();
  void askIndents();

  runtime::Window* window_ = nullptr;
  int control_ = 0;
  std::size_t maxLength_ = 0;
  std::string fileName_;
  std::string contextMenu_ = "Cortar|Copiar|Pegar";
  std::map<int, Function> bound_;
  std::string last_;
  std::size_t caret_ = 0;
  bool caretAtEnd_ = true;
  /// The place of the shown text the control's caret stands at, from 1 (each
  /// line's end one place); 0 until the control tells one.
  std::size_t shownCaret_ = 0;
  /// What the bold, italic and underline checks showed when the editor last
  /// set or read them: a check that shows something else was clicked, and
  /// its click, not the caret, says what it shows.
  std::map<int, std::string> looks_;
  bool dirty_ = false;
  int currentFont_ = 0;
  int bulletStyle_ = 1;
  bool bullets_ = false;
  std::vector<std::string> undo_;
  std::vector<std::string> redo_;
};

}  // namespace kantova::classlib
