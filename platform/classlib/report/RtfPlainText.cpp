/*
 * Strips rich text to plain text in one pass, copying the characters that stand outside skipped
 * groups. `depth` counts the open braces, and `skipFrom` holds the depth of the outermost group
 * being skipped, or -1 when text is being kept.
 */
#include "platform/classlib/report/RtfPlainText.h"

#include <cctype>

namespace kantova::classlib {

std::string rtfPlainText(std::string_view text) {
  if (text.substr(0, 5) != "{\\rtf") return std::string(text);
  std::string out;
  // The depth of each group that is skipped whole (font and colour tables,
  // "\*" destinations), so their words never reach the page.
  int depth = 0;
  int skipFrom = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{') {
      ++depth;
      continue;
    }
    if (c == '}') {
      // Just the brace that closes the skipped group itself ends the skip: with a table opened at
      // depth 2, groups at depth 3 inside it close without effect.
      if (depth == skipFrom) skipFrom = -1;
      --depth;
      continue;
    }
    if (c == '\r' || c == '\n') continue;
    if (c != '\\') {
      if (skipFrom < 0) out += c;
      continue;
    }
    if (i + 1 >= text.size()) break;
    const char next = text[i + 1];
    if (next == '\\' || next == '{' || next == '}') {
      if (skipFrom < 0) out += next;
      ++i;
      continue;
    }
    if (next == '\'' && i + 3 < text.size()) {
      // An 8-bit character of the Latin-1 page, written in UTF-8.
      const unsigned value = static_cast<unsigned>(std::stoul(std::string(text.substr(i + 2, 2)), nullptr, 16));
      if (skipFrom < 0) {
        if (value < 0x80) out += static_cast<char>(value);
        else {
          // Two bytes are enough up to 0xFF: 0xE9 gives 0xC3 and 0xA9.
          out += static_cast<char>(0xC0 | (value >> 6));
          out += static_cast<char>(0x80 | (value & 0x3F));
        }
      }
      // Leaves i on the second hex digit; the loop's own step moves past it.
      i += 3;
      continue;
    }
    if (next == '*') {
      if (skipFrom < 0) skipFrom = depth;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
    const std::string_view word = text.substr(i + 1, j - i - 1);
    if (j < text.size() && (text[j] == '-' || std::isdigit(static_cast<unsigned char>(text[j])))) {
      ++j;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    }
    // One space ends a control word and belongs to it; a second one is text.
    if (j < text.size() && text[j] == ' ') ++j;
    if ((word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info") && skipFrom < 0)
      skipFrom = depth;
    if (skipFrom < 0 && (word == "par" || word == "line")) out += "\n";
    if (skipFrom < 0 && word == "tab") out += "\t";
    // j is already at the first unread character, and the loop adds one to i.
    i = j - 1;
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace kantova::classlib
