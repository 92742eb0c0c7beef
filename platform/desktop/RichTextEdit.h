#pragma once

#include <functional>
#include <string>

#include <QTextEdit>

namespace kantova::desktop {

/// The widget of a rich-text control: it shows the control's RTF as
/// formatted text and gives back what it shows as RTF. What it reads and
/// writes: paragraphs and line breaks, tabs, bold, italic, underline, sizes,
/// the text and background colours of the document's colour table, the
/// paragraphs' alignment, characters written as \'hh (code page 1252) and
/// \uN; the font, colour and other tables and "\*" destinations are not
/// shown. A text that is not RTF shows as it is and, while nothing in it is
/// formatted, is given back as plain text.
class RichTextEdit : public QTextEdit {
public:
  explicit RichTextEdit(QWidget* parent = nullptr);

  /// Shows a control's value; the caret and the selection keep their places.
  void setRtf(const std::string& text);
  /// What the editor shows, as the control keeps it.
  std::string rtf() const;
  /// Called as the keyboard leaves the editor (a tool bar's check clicked),
  /// so the selection reaches the runtime before the check does.
  void setOnLeave(std::function<void()> leave) { leave_ = std::move(leave); }

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  std::function<void()> leave_;
  bool plain_ = true;  ///< The value shown was no RTF document.
};

}  // namespace kantova::desktop
