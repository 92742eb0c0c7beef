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

// A word of a command line and the characters of the line it was read from.
struct CommandLineWord {
  std::string text;
  std::size_t from = 0;
  std::size_t to = 0;  // one past its last character
};

std::vector<CommandLineWord> readCommandLine(std::string_view line) {
  std::vector<CommandLineWord> words;
  std::size_t at = 0;
  while (at < line.size() && isBlank(line[at])) ++at;
  if (at == line.size()) return words;
  CommandLineWord program{.from = at};
  at = readProgram(line, at, program.text);
  program.to = at;
  words.push_back(std::move(program));
  while (true) {
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at >= line.size()) break;
    CommandLineWord word{.from = at};
    at = readArgument(line, at, word.text);
    word.to = at;
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::vector<std::string> splitWindowsCommandLine(std::string_view line) {
  std::vector<std::string> words;
  for (CommandLineWord& word : readCommandLine(line)) words.push_back(std::move(word.text));
  return words;
}

std::string launcherProgramName(std::string_view program) {
  if (program.starts_with(".\\") || program.starts_with("./")) program.remove_prefix(2);
  if (program.size() > 4 && lowerAscii(program.substr(program.size() - 4)) == ".exe")
    program.remove_suffix(4);
  return std::string(program);
}

LaunchRequest commandLineRequest(std::string_view line) { return commandLineRequest(line, 0, 0); }

LaunchRequest commandLineRequest(std::string_view line, std::size_t secretAt, std::size_t secretSize) {
  LaunchRequest request;
  std::vector<CommandLineWord> words = readCommandLine(line);
  if (words.empty()) return request;
  request.program = launcherProgramName(words.front().text);
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (secretSize > 0 && words[i].from < secretAt + secretSize && secretAt < words[i].to)
      request.secretArgs.push_back(request.args.size());
    request.args.push_back(std::move(words[i].text));
  }
  return request;
}

}  // namespace kantova::runtime
