/*
 * Parses rich text into lines of styled runs and flattens such lines to plain text. readRtf splits
 * a source without the RTF header at its line feeds and gives any other to Reader, which walks it
 * once. Reader's methods share the position i_ and add to the last of lines_, while a stack holds
 * one Look per open group. Both rtfPlainText overloads work on the lines that come out.
 */
#include "platform/classlib/report/RtfText.h"

#include <cctype>
#include <cstdint>

namespace kantova::classlib {

namespace {

// Code page 1252 from 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr char32_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                      0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The value's bits are spread over one to four bytes: U+20AC takes the third branch and gives
// 0xE2, 0x82, 0xAC.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The formatting in force inside one group. A nested group starts from a copy, so `hidden` passes
// down and text deep inside a table stays out as well.
struct Look {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double points = 10;
  bool hidden = false;  // inside a table or destination left out
};

// Good for one read, which moves the lines out. It views the source without copying it, so the
// source must outlive it. lines_ starts with one empty line because append writes to the last line
// without checking that there is one.
class Reader {
 public:
  explicit Reader(std::string_view source) : s_(source) { lines_.emplace_back(); }

  std::vector<RtfLine> read() {
    // The bottom entry serves text outside any group and is never popped, so back() stays valid
    // even with more closing braces than opening ones.
    std::vector<Look> stack{Look{}};
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '{') {
        // Changes made inside the group touch just this copy; popping it brings back the outer
        // formatting.
        stack.push_back(stack.back());
        ++i_;
        // Looked at right after the brace is passed, since the destination's name has to be the
        // first thing in the group.
        if (startsDestination()) stack.back().hidden = true;
      } else if (c == '}') {
        if (stack.size() > 1) stack.pop_back();
        ++i_;
      } else if (c == '\\') {
        controlWord(stack.back());
      } else if (c == '\r' || c == '\n') {
        ++i_;
      } else {
        if (!stack.back().hidden) append(stack.back(), std::string(1, c));
        ++i_;
      }
    }
    return std::move(lines_);
  }

 private:
  // A group that begins with "\*" or names a table is not text.
  bool startsDestination() const {
    static constexpr std::string_view kTables[] = {"\\fonttbl", "\\colortbl", "\\stylesheet", "\\info", "\\*"};
    for (std::string_view table : kTables)
      if (s_.substr(i_, table.size()) == table) return true;
    return false;
  }

  void append(const Look& look, const std::string& text) {
    std::vector<RtfRun>& runs = lines_.back().runs;
    // Text with an unchanged look joins the last run, so a plain sentence read one character at a
    // time ends as a single run.
    if (runs.empty() || runs.back().bold != look.bold || runs.back().italic != look.italic ||
        runs.back().underline != look.underline || runs.back().points != look.points)
      runs.push_back({.text = {}, .bold = look.bold, .italic = look.italic, .underline = look.underline,
                      .points = look.points});
    runs.back().text += text;
  }

  void controlWord(Look& look) {
    ++i_;  // the backslash
    if (i_ >= s_.size()) return;
    const char c = s_[i_];
    if (c == '\\' || c == '{' || c == '}') {
      if (!look.hidden) append(look, std::string(1, c));
      ++i_;
      return;
    }
    if (c == '\'') {
      const std::string_view hex = s_.substr(i_ + 1, 2);
      // Three characters are passed even when the digits are bad or cut short. i_ may then lie
      // beyond the end, which is why later reads test it with "<" and not "!=".
      i_ += 3;
      if (hex.size() == 2 && std::isxdigit(static_cast<unsigned char>(hex[0])) &&
          std::isxdigit(static_cast<unsigned char>(hex[1]))) {
        const unsigned byte = static_cast<unsigned>(std::stoul(std::string(hex), nullptr, 16));
        std::string text;
        // 0x80 to 0x9F go through the table, so \'80 becomes U+20AC; outside that range the byte
        // is the code point, so \'E9 becomes U+00E9.
        appendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char32_t>(byte));
        if (!look.hidden) append(look, text);
      }
      return;
    }
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++i_;  // a control symbol such as "\~" or "\-"
      if (c == '~' && !look.hidden) append(look, " ");
      return;
    }
    std::string word;
    while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) word += s_[i_++];
    bool hasNumber = false;
    long number = 0;
    bool negative = false;
    if (i_ < s_.size() && s_[i_] == '-') negative = true, ++i_;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      hasNumber = true;
      number = number * 10 + (s_[i_++] - '0');
    }
    if (negative) number = -number;
    if (i_ < s_.size() && s_[i_] == ' ') ++i_;  // the delimiter belongs to the word
    // A bare \b or \b1 switches on, \b0 switches off.
    const bool on = !hasNumber || number != 0;
    if (word == "par" || word == "line") {
      if (!look.hidden) lines_.emplace_back();
    } else if (word == "tab") {
      if (!look.hidden) append(look, "\t");
    } else if (word == "b") {
      look.bold = on;
    } else if (word == "i") {
      look.italic = on;
    } else if (word == "ul") {
      look.underline = on;
    } else if (word == "ulnone") {
      look.underline = false;
    } else if (word == "fs" && hasNumber) {
      // Half points: \fs24 gives 12. Without a number the size stays as it was.
      look.points = static_cast<double>(number) / 2.0;
    } else if (word == "plain") {
      look.bold = look.italic = look.underline = false;
      look.points = 10;
    } else if (word == "u" && hasNumber) {
      std::string text;
      // N is a signed 16-bit number, so code points above 32767 arrive negative: -3913 + 65536 =
      // 61623, U+F0B7.
      appendUtf8(text, static_cast<char32_t>(number < 0 ? number + 65536 : number));
      if (!look.hidden) append(look, text);
      // Done in hidden groups too, as the position must move on whether or not the text is kept.
      skipReplacement();
    }
  }

  // The one character that stands for a \uN in readers without Unicode.
  void skipReplacement() {
    if (i_ >= s_.size()) return;
    // A \'hh counts as one character though it takes four. Other control words and braces are left
    // unread, so that the group depth stays right.
    if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] == '\'')
      i_ += 4;
    else if (s_[i_] != '\\' && s_[i_] != '{' && s_[i_] != '}')
      ++i_;
  }

  std::string_view s_;
  std::size_t i_ = 0;
  std::vector<RtfLine> lines_;
};

}  // namespace

std::string RtfLine::text() const {
  std::string out;
  for (const RtfRun& run : runs) out += run.text;
  return out;
}

std::vector<RtfLine> readRtf(std::string_view source) {
  const std::size_t start = source.find_first_not_of(" \r\n\t");
  if (start == std::string_view::npos) return {};
  if (source.substr(start, 5) != "{\\rtf") {
    std::vector<RtfLine> lines;
    std::size_t from = 0;
    // "<=" gives text that ends in a line feed its last, empty line: "a\n" yields "a" and "".
    while (from <= source.size()) {
      std::size_t end = source.find('\n', from);
      if (end == std::string_view::npos) end = source.size();
      std::string_view line = source.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back({.runs = {{.text = std::string(line)}}});
      from = end + 1;
    }
    return lines;
  }
  // The loop below drops trailing lines without runs, such as the one a final \par opens; a line
  // holding just spaces has a run and stays.
  std::vector<RtfLine> lines = Reader(source.substr(start)).read();
  while (!lines.empty() && lines.back().runs.empty()) lines.pop_back();
  return lines;
}

std::string rtfPlainText(std::string_view text) {
  // Stricter than readRtf, which first skips leading blanks: here a blank before the header makes
  // the whole text come back unchanged.
  if (text.substr(0, 5) != "{\\rtf") return std::string(text);
  const std::vector<RtfLine> lines = readRtf(text);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != 0) out += '\n';
    out += lines[i].text();
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// Unlike the overload above, this one trims nothing and adds no break after the last line.
std::string rtfPlainText(const std::vector<RtfLine>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i != 0) out += "\r\n";
    out += lines[i].text();
  }
  return out;
}

}  // namespace kantova::classlib
