#include "platform/runtime/base/SecretMask.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <mutex>
#include <vector>

namespace kantova::runtime {

namespace {

constexpr std::string_view kMask = "***";

// Longer names first, so that "Api_Token" is taken whole before "token".
constexpr std::array<std::string_view, 5> kSecretNames = {"notif_token", "api_token", "password", "token", "pwd"};

std::mutex secretsMutex;
std::atomic<std::uint64_t> secretsGeneration{0};

std::vector<std::string>& secrets() {
  static std::vector<std::string> values;
  return values;
}

// The names are ASCII: no locale is asked (every statement logged passes
// here, character by character).
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool matchesAt(std::string_view text, std::size_t at, std::string_view name) {
  if (at + name.size() > text.size())
    return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (lower(text[at + i]) != name[i])
      return false;
  }
  return true;
}

void replaceAll(std::string& text, const std::string& secret) {
  std::size_t pos = 0;
  while ((pos = text.find(secret, pos)) != std::string::npos) {
    text.replace(pos, secret.size(), kMask);
    pos += kMask.size();
  }
}

// The end of the value that starts at `at`: past its closing quote when it is
// quoted (a backslash escapes the next character), else at the first
// separator.
std::size_t valueEnd(std::string_view text, std::size_t at) {
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
    char quote = text[at];
    for (std::size_t i = at + 1; i < text.size(); ++i) {
      if (text[i] == '\\') {
        ++i;
        continue;
      }
      if (text[i] == quote)
        return i + 1;
    }
    return text.size();
  }
  std::size_t end = at;
  while (end < text.size() && std::string_view(";&,} \t\r\n|").find(text[end]) == std::string_view::npos)
    ++end;
  return end;
}

// Masks the values that follow a secret's name and "=" or ":".
std::string maskNamedValues(std::string text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::string_view found;
    char first = lower(text[i]);
    bool mayStartName = first == 'n' || first == 'a' || first == 'p' || first == 't';
    if (mayStartName && (i == 0 || !isNameChar(text[i - 1]))) {
      for (std::string_view name : kSecretNames) {
        if (matchesAt(text, i, name) && (i + name.size() == text.size() || !isNameChar(text[i + name.size()]))) {
          found = name;
          break;
        }
      }
    }
    if (found.empty()) {
      ++i;
      continue;
    }
    std::size_t at = i + found.size();
    if (at < text.size() && (text[at] == '"' || text[at] == '\''))
      ++at;  // The closing quote of a JSON or quoted name.
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
      ++at;
    if (at >= text.size() || (text[at] != '=' && text[at] != ':')) {
      i += found.size();
      continue;
    }
    ++at;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
      ++at;
    std::size_t end = valueEnd(text, at);
    if (end == at || std::string_view(text).substr(at, end - at) == "?" || text.compare(at, end - at, kMask) == 0) {
      i = std::max(end, at);
      continue;
    }
    text.replace(at, end - at, kMask);
    i = at + kMask.size();
  }
  return text;
}

}  // namespace

void SecretMask::add(std::string_view secret) {
  if (secret.size() < 3)
    return;
  std::lock_guard lock(secretsMutex);
  std::vector<std::string>& values = secrets();
  if (std::find(values.begin(), values.end(), secret) != values.end())
    return;
  values.emplace_back(secret);
  // Longer values first, so that a secret holding another is hidden whole.
  std::sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  secretsGeneration.fetch_add(1);
}

std::uint64_t SecretMask::generation() { return secretsGeneration.load(); }

std::string SecretMask::mask(std::string_view text) {
  std::string result(text);
  {
    std::lock_guard lock(secretsMutex);
    for (const std::string& secret : secrets())
      replaceAll(result, secret);
  }
  return maskNamedValues(std::move(result));
}

}  // namespace kantova::runtime
