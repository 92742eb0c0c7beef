#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kantova::classlib {

/// A piece of text with one look.
struct RtfRun {
  std::string text;  ///< UTF-8; a tab stays a tab.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double points = 10;
};

/// One line of the document: a paragraph, or the part of one before a line
/// break.
struct RtfLine {
  std::vector<RtfRun> runs;
  std::string text() const;
};

/// Reads the rich-text source a template expands to: groups, paragraphs
/// (\par) and line breaks (\line), tabs, bold, italic and underline (\b, \i,
/// \ul and their ends), sizes (\fsN in half points), characters written as
/// \'hh in code page 1252 and \uN (with the one replacement character that
/// follows skipped), and the escaped "\\", "\{" and "\}". Font, colour and
/// other tables and "\*" destinations are left out; other control words are
/// ignored. A text without "{\rtf" is read as plain text, one line a line.
std::vector<RtfLine> readRtf(std::string_view source);

/// The lines' texts joined with CR LF.
std::string rtfPlainText(const std::vector<RtfLine>& lines);

/// The plain text of a rich text as readRtf reads it, its lines joined with
/// "\n" and trailing blanks and line breaks dropped. A text that does not
/// begin with "{\rtf" is given back as it is.
std::string rtfPlainText(std::string_view text);

}  // namespace kantova::classlib
