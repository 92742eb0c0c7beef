#include "platform/runtime/window/WindowsCommandLine.h"

#include <cstddef>

namespace kantova::runtime {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The program word: up to the first blank outside quotes, quotes removed.
std::size_t readProgram(std::string_view line, std::size_t at, std::string& word) {
  bool quoted = false;
  for (; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && isBlank(c)) break;
    word += c;
  }
  return at;
}

// One argument word from `at`, by the backslash and quote rules.
std::size_t readArgument(std::string_view line, std::size_t at, std::string& word) {
  bool quoted = false;
  while (at < line.size()) {
    const char c = line[at];
    if (!quoted && isBlank(c)) break;
    if (c == '\\') {
      std::size_t slashes = 0;
      while (at < line.size() && line[at] == '\\') {
        ++slashes;
        ++at;
      }
      if (at < line.size() && line[at] == '"') {
        word.append(slashes / 2, '\\');
        if (slashes % 2 == 1) {
          word += '"';
          ++at;
        }
      } else {
        word.append(slashes, '\\');
      }
      continue;
    }
    if (c == '"') {
      if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
        word += '"';
        at += 2;
        continue;
      }
      quoted = !quoted;
      ++at;
      continue;
    }
    word += c;
    ++at;
  }
  return at;
}

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

std::vector<std::string> splitWindowsCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size() && isBlank(line[at])) ++at;
  if (at == line.size()) return words;
  std::string program;
  at = readProgram(line, at, program);
  words.push_back(program);
  while (true) {
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at >= line.size()) break;
    std::string word;
    at = readArgument(line, at, word);
    words.push_back(word);
  }
  return words;
}

std::string launcherProgramName(std::string_view program) {
  if (program.starts_with(".\\") || program.starts_with("./")) program.remove_prefix(2);
  if (program.size() > 4 && lowerAscii(program.substr(program.size() - 4)) == ".exe")
    program.remove_suffix(4);
  return std::string(program);
}

LaunchRequest commandLineRequest(std::string_view line) {
  LaunchRequest request;
  std::vector<std::string> words = splitWindowsCommandLine(line);
  if (words.empty()) return request;
  request.program = launcherProgramName(words.front());
  request.args.assign(words.begin() + 1, words.end());
  return request;
}

}  // namespace kantova::runtime
