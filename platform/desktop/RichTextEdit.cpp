/*
 * Turns RTF into a formatted Qt document and back, for an editor whose value is kept as a string.
 * On loading, setRtf tells RTF from plain text and gives RTF to a reader that keeps a stack of
 * looks, one for each open group, and gathers text until the look may change. On saving, rtf walks
 * the paragraphs and their runs of equal format and writes the words the reader understands. Both
 * directions number colours from 1, and what setRtf noted about the value lets rtf return plain
 * text as plain text.
 */
#include "platform/desktop/RichTextEdit.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include <QColor>
#include <QFocusEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/classlib/core/RTFControlClass.h"

namespace kantova::desktop {

namespace {

// The test is on the very first characters: a text with a space before the brace, or a shorter or
// empty one, counts as plain.
bool isRtf(std::string_view text) { return text.substr(0, 5) == "{\\rtf"; }

// The look of the text at a point of the document.
struct Look {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 0;  ///< 0: the editor's own size.
  int colour = 0;      ///< In the colour table; 0 the automatic colour.
  int background = 0;
  Qt::Alignment align = Qt::AlignLeft;
  bool hidden = false;  ///< A table or destination: nothing of it shows.
};

// The colours of a "{\colortbl ...}" group, from 1 (0 is automatic).
std::vector<QColor> colourTable(std::string_view text) {
  std::vector<QColor> colours;
  const std::size_t at = text.find("{\\colortbl");
  if (at == std::string_view::npos) return colours;
  int red = 0, green = 0, blue = 0;
  bool first = true;
  // The scan starts past the ten characters of "{\colortbl" and stops at the group's closing
  // brace.
  for (std::size_t i = at + 10; i < text.size() && text[i] != '}'; ++i) {
    // Each semicolon ends an entry. The first one ends the automatic colour and stores nothing, so
    // "{\colortbl;\red255\green0\blue0;}" gives one colour, red, which \cf1 names.
    if (text[i] == ';') {
      if (!first) colours.emplace_back(red, green, blue);
      first = false;
      red = green = blue = 0;
      continue;
    }
    if (text[i] != '\\') continue;
    std::size_t k = i + 1;
    while (k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) ++k;
    const std::string_view word = text.substr(i + 1, k - i - 1);
    int value = 0;
    while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) value = value * 10 + (text[k++] - '0');
    if (word == "red") red = value;
    if (word == "green") green = value;
    if (word == "blue") blue = value;
    // One step back, as the loop's own increment then lands on the character after the number.
    i = k - 1;
  }
  return colours;
}

QTextCharFormat formatOf(const Look& look, const std::vector<QColor>& colours, const QFont& font) {
  QTextCharFormat format;
  format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(look.italic);
  format.setFontUnderline(look.underline);
  format.setFontPointSize(look.halfPoints > 0 ? look.halfPoints / 2.0 : font.pointSizeF());
  // Number 1 is element 0. A number beyond the table sets no brush at all, so the text keeps the
  // editor's colour and rtf later writes no colour word for it.
  if (look.colour > 0 && look.colour <= static_cast<int>(colours.size()))
    format.setForeground(colours[static_cast<std::size_t>(look.colour - 1)]);
  if (look.background > 0 && look.background <= static_cast<int>(colours.size()))
    format.setBackground(colours[static_cast<std::size_t>(look.background - 1)]);
  return format;
}

// Reads an RTF document into the editor's document, and the look at the
// visible position `caret` (the text typed there next takes it).
QTextCharFormat readInto(QTextDocument& document, std::string_view text, const QFont& font, int caret) {
  // The colours are read in a pass of their own, because the main loop hides the colour table's
  // group like the other tables.
  const std::vector<QColor> colours = colourTable(text);
  document.clear();
  QTextCursor cursor(&document);
  // The bottom look belongs to no group and is never popped, so looks.back() is valid even when
  // the braces do not match.
  std::vector<Look> looks{Look{}};
  int skip = 0;
  std::string pending;  // UTF-8 text not yet inserted
  std::optional<QTextCharFormat> atCaret;
  bool firstBlock = true;
  // Inserts the gathered text with the current look. It has to run before that look changes or its
  // group closes, or text already read would take the new look.
  auto flush = [&] {
    if (pending.empty()) return;
    cursor.insertText(QString::fromUtf8(pending), formatOf(looks.back(), colours, font));
    pending.clear();
  };
  // The place the next character will have, counted in UTF-16 units as the cursor counts, with the
  // text still pending included.
  auto visible = [&] { return cursor.position() + static_cast<int>(QString::fromUtf8(pending).size()); };
  // Called before a character or break is added, so it notes the look in force where the caret
  // stands. With "ab" plain, "c" bold and the caret at 2, the look noted is c's bold. Only the
  // first call at or past the caret counts.
  auto noteCaret = [&] {
    if (!atCaret && visible() >= caret) {
      flush();
      atCaret = formatOf(looks.back(), colours, font);
    }
  };
  auto align = [&] {
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(looks.back().align);
    cursor.setBlockFormat(block);
  };
  // Every shown character passes here, one per call, whichever way it was written; hidden text is
  // dropped before it can use up a skip.
  auto character = [&](const std::string& utf8) {
    if (looks.back().hidden) return;
    if (skip > 0) {
      --skip;
      return;
    }
    noteCaret();
    // The document's first paragraph exists already and no \par opens it, so it gets its alignment
    // when its first content comes.
    if (firstBlock) align(), firstBlock = false;
    pending += utf8;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '{') {
      flush();
      // A group starts with the look around it, hidden included, so groups nested in a font table
      // stay hidden too.
      Look inner = looks.back();
      if (i + 1 < text.size() && text[i + 1] == '\\') {
        std::size_t k = i + 2;
        while (k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) ++k;
        const std::string_view word = text.substr(i + 2, k - i - 2);
        // Only the word right after the brace decides whether the group is hidden; "\*" has no
        // letters, hence the test for an empty word.
        if ((word.empty() && k < text.size() && text[k] == '*') || word == "fonttbl" || word == "colortbl" ||
            word == "stylesheet" || word == "info" || word == "pict" || word == "header" || word == "footer")
          inner.hidden = true;
      }
      looks.push_back(inner);
      ++i;
      continue;
    }
    if (c == '}') {
      flush();
      // Dropping the inner look brings back the one from before the group; a closing brace too
      // many is ignored.
      if (looks.size() > 1) looks.pop_back();
      ++i;
      continue;
    }
    // Line breaks of the RTF source are not text. The one rtf writes after each \par is dropped
    // here.
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\' || i + 1 >= text.size()) {
      // Takes a UTF-8 character whole, the lead byte and the continuation bytes after it, so that
      // a skip drops a character and not a single byte.
      std::size_t end = i + 1;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
      character(std::string(text.substr(i, end - i)));
      i = end;
      continue;
    }
    const char next = text[i + 1];
    if (next == '\'') {
      const std::string hex(text.substr(i + 2, 2));
      const QChar letter(static_cast<char16_t>(std::stoi(hex.empty() ? "3f" : hex, nullptr, 16)));
      character(QString(letter).toStdString());
      i += 4;
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(next))) {
      if (next == '~') character("\u00a0");
      else if (next == '\\' || next == '{' || next == '}') character(std::string(1, next));
      i += 2;
      continue;
    }
    std::size_t k = i + 1;
    while (k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) ++k;
    const std::string word(text.substr(i + 1, k - i - 1));
    // Stays empty for a word without a number, which tells "\b" (on) from "\b0" (off).
    std::optional<int> value;
    bool negative = false;
    if (k < text.size() && text[k] == '-') negative = true, ++k;
    if (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
      int number = 0;
      while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) number = number * 10 + (text[k++] - '0');
      value = negative ? -number : number;
    }
    // One space after a word ends it and is not text; a second space would be shown.
    if (k < text.size() && text[k] == ' ') ++k;
    i = k;
    Look& look = looks.back();
    if (word == "par" || word == "line") {
      if (look.hidden) continue;
      // Noted before the break goes in, so a caret at the end of a line takes the look of that
      // line.
      noteCaret();
      flush();
      if (firstBlock) align(), firstBlock = false;
      if (word == "par") {
        cursor.insertBlock();
        align();
      } else {
        // A line separator breaks the line inside the same paragraph, and escaped turns it back
        // into \line.
        cursor.insertText(QString(QChar::LineSeparator), formatOf(look, colours, font));
      }
    } else if (word == "tab") {
      character("\t");
    } else if (word == "u" && value) {
      // The number is a signed 16-bit one, so codes above 32767 come negative: -4064 stands for
      // 61472.
      const int code = *value < 0 ? *value + 65536 : *value;
      character(QString(QChar(static_cast<char16_t>(code))).toStdString());
      skip = 1;
    } else if (word == "b" || word == "i" || word == "ul" || word == "ulnone" || word == "fs" || word == "cf" ||
               word == "highlight" || word == "cb" || word == "plain" || word == "ql" || word == "qc" ||
               word == "qr" || word == "qj" || word == "pard") {
      flush();
      const bool on = !value || *value != 0;
      if (word == "b") look.bold = on;
      if (word == "i") look.italic = on;
      if (word == "ul") look.underline = on;
      if (word == "ulnone") look.underline = false;
      if (word == "fs") look.halfPoints = value.value_or(0);
      if (word == "cf") look.colour = value.value_or(0);
      if (word == "highlight" || word == "cb") look.background = value.value_or(0);
      if (word == "plain") {
        // The alignment belongs to the paragraph and hidden to the group, so both outlive a reset
        // of the character look; without hidden, a \plain inside a table would make its text show.
        const bool hidden = look.hidden;
        const Qt::Alignment alignment = look.align;
        look = Look{};
        look.hidden = hidden;
        look.align = alignment;
      }
      if (word == "ql" || word == "pard") look.align = Qt::AlignLeft;
      if (word == "qc") look.align = Qt::AlignHCenter;
      if (word == "qr") look.align = Qt::AlignRight;
      if (word == "qj") look.align = Qt::AlignJustify;
      // An alignment word met once the text has begun realigns the current paragraph at once;
      // before that, the first character or break applies it.
      if (word[0] == 'q' && !firstBlock) align();
    }
  }
  noteCaret();
  flush();
  return atCaret.value_or(formatOf(looks.back(), colours, font));
}

// A text as RTF: the three special characters escaped, tabs and line breaks
// as their words; other characters stay as UTF-8, as the runtime's editor
// writes them.
std::string escaped(const QString& text) {
  std::string out;
  for (const QChar c : text) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c.toLatin1();
    } else if (c == '\t') {
      // The space ends the word: without it, a tab before "x" would read back as the unknown word
      // "tabx". The reader takes the space away again.
      out += "\\tab ";
    } else if (c == QChar::LineSeparator) {
      out += "\\line ";
    } else {
      out += QString(c).toStdString();
    }
  }
  return out;
}

}  // namespace

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent) {
  // Pasted text comes in without its formatting, so a paste cannot bring in things that rtf has no
  // words for.
  setAcceptRichText(false);
  setTabChangesFocus(true);
}

void RichTextEdit::setRtf(const std::string& text) {
  // Anchor and position are taken now, since loading replaces the text and with it the cursor's
  // place.
  QTextCursor was = textCursor();
  const int anchor = was.anchor();
  const int position = was.position();
  plain_ = !isRtf(text);
  // Loading would otherwise signal a text change, which the window takes for typing. The earlier
  // state is put back at the end, so a caller's own block holds on.
  const bool quiet = blockSignals(true);
  QTextCharFormat next;
  if (plain_) {
    setPlainText(QString::fromStdString(text));
    next = currentCharFormat();
  } else {
    next = readInto(*document(), text, font(), std::min(anchor, position));
  }
  QTextCursor cursor(document());
  // The count includes the final paragraph mark: "abc" counts 4, and 3 is the last place a caret
  // can take. A shorter new text pulls the caret and the anchor back to it.
  const int last = document()->characterCount() - 1;
  cursor.setPosition(std::min(anchor, last));
  // Setting the anchor first and then moving with KeepAnchor also keeps a selection made backwards
  // the way it was.
  cursor.setPosition(std::min(position, last), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  // Without a selection, what is typed next takes the look at the caret:
  // a word the tool bar set there shows in it.
  if (!cursor.hasSelection()) setCurrentCharFormat(next);
  blockSignals(quiet);
}

std::string RichTextEdit::rtf() const {
  const std::vector<QColor> table = [] {
    return colourTable(classlib::RTFControlClass::colourTable());
  }();
  std::vector<QColor> colours = table;
  // Gives a brush its number in the table, adding a colour that is not there yet at the end so
  // that earlier numbers stay true: with three colours known, a new one becomes 4. 0 means no
  // brush, and no word is written.
  auto colourNumber = [&](const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return 0;
    const QColor colour = brush.color();
    for (std::size_t i = 0; i < colours.size(); ++i)
      if (colours[i].rgb() == colour.rgb()) return static_cast<int>(i) + 1;
    colours.push_back(colour);
    return static_cast<int>(colours.size());
  };
  const QFont base = font();
  std::string body;
  bool formatted = false;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    // \par stands between paragraphs, not after the last, so reading the text back adds no empty
    // one.
    if (block != document()->begin()) body += "\\par\n";
    const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    const char* alignWord = align == Qt::AlignHCenter ? "\\qc " : align == Qt::AlignRight ? "\\qr "
                            : align == Qt::AlignJustify                                 ? "\\qj "
                                                                                          : "";
    if (*alignWord) body += alignWord, formatted = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      std::string words;
      if (format.fontWeight() >= QFont::Bold) words += "\\b";
      if (format.fontItalic()) words += "\\i";
      if (format.fontUnderline()) words += "\\ul";
      const double points = format.fontPointSize();
      // The reader gives every run an explicit size, so a size equal to the editor's font must not
      // count as formatting. Half points are compared: 10.5 points is 21, written \fs21.
      if (points > 0 && qRound(points * 2) != qRound(base.pointSizeF() * 2))
        words += "\\fs" + std::to_string(qRound(points * 2));
      if (const int colour = format.hasProperty(QTextFormat::ForegroundBrush) ? colourNumber(format.foreground()) : 0)
        words += "\\cf" + std::to_string(colour);
      if (const int colour = format.hasProperty(QTextFormat::BackgroundBrush) ? colourNumber(format.background()) : 0)
        words += "\\highlight" + std::to_string(colour);
      if (words.empty()) {
        body += escaped(fragment.text());
      } else {
        formatted = true;
        // The braces end the look with the run, so the next run starts without it. Bold text in
        // colour 2 becomes "{\b\cf2 text}".
        body += "{" + words + " " + escaped(fragment.text()) + "}";
      }
    }
  }
  // Both conditions are needed: a value that came as RTF goes back as RTF even when no formatting
  // is left in it.
  if (plain_ && !formatted) return toPlainText().toStdString();
  // The header is written after the body, because only then does the table hold every colour the
  // runs use.
  std::string document = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}}{\\colortbl;";
  for (const QColor& colour : colours)
    document += "\\red" + std::to_string(colour.red()) + "\\green" + std::to_string(colour.green()) + "\\blue" +
                std::to_string(colour.blue()) + ";";
  return document + "}\n" + body + "}";
}

void RichTextEdit::focusOutEvent(QFocusEvent* event) {
  if (leave_) leave_();
  QTextEdit::focusOutEvent(event);
}

}  // namespace kantova::desktop
