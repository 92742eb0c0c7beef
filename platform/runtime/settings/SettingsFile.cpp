#include "platform/runtime/settings/SettingsFile.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace kantova::runtime {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Folds ASCII letters and the accented capitals of Latin-1 (U+00C0 to U+00DE,
// the Spanish ones among them) to lower case, byte by byte in UTF-8.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z')
      x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z')
      y = static_cast<unsigned char>(y + 32);
    const bool latinCapitalSecondByte = i > 0 && static_cast<unsigned char>(a[i - 1]) == 0xC3;
    if (latinCapitalSecondByte && x >= 0x80 && x <= 0x9E && x != 0x97)
      x = static_cast<unsigned char>(x + 0x20);
    if (latinCapitalSecondByte && y >= 0x80 && y <= 0x9E && y != 0x97)
      y = static_cast<unsigned char>(y + 0x20);
    if (x != y)
      return false;
  }
  return true;
}

bool isSectionLine(std::string_view line) {
  const std::string_view t = trimBlanks(line);
  return !t.empty() && t.front() == '[';
}

std::string_view sectionName(std::string_view line) {
  std::string_view t = trimBlanks(line);
  t.remove_prefix(1);
  const auto close = t.find(']');
  return trimBlanks(close == std::string_view::npos ? t : t.substr(0, close));
}

// A key line is any line with "=" that is neither a section nor a comment.
bool keyOf(std::string_view line, std::string_view& key) {
  const std::string_view t = trimBlanks(line);
  if (t.empty() || t.front() == ';' || t.front() == '[')
    return false;
  const auto equals = t.find('=');
  if (equals == std::string_view::npos)
    return false;
  key = trimBlanks(t.substr(0, equals));
  return true;
}

std::string valueOf(std::string_view line) {
  std::string_view value = trimBlanks(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// The text written for a value, such that reading it back gives the same
// value: blanks at either end, or a value already in quotes, would otherwise
// be taken away by the reading rules, so such a value is put in quotes.
std::string storedValue(std::string_view value) {
  const bool blankAtEnd = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                             value.back() == ' ' || value.back() == '\t');
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  if (blankAtEnd || quoted)
    return '"' + std::string(value) + '"';
  return std::string(value);
}

std::string refusedName(std::string_view what, std::string_view name) {
  return std::string(what) + " \"" + std::string(name) +
         "\" no se puede escribir en un archivo de configuración";
}

// The reason a file operation failed, in the system's words rather than the
// C library's.
std::string reasonOf(const std::error_code& error) {
  switch (error.value()) {
    case EACCES:
    case EPERM:
      return "permiso denegado";
    case EROFS:
      return "el disco es de solo lectura";
    case ENOSPC:
      return "no queda espacio en el disco";
    case ENOENT:
    case ENOTDIR:
      return "la carpeta no existe";
    default:
      return "error del sistema " + std::to_string(error.value());
  }
}

std::string settingsFileText(const std::filesystem::path& path) {
  return "el archivo de configuración \"" + path.string() + "\"";
}

}  // namespace

struct SettingsFile::State {
  struct Stamp {
    bool exists = false;
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };

  std::mutex lock;
  bool loaded = false;
  Stamp stamp;
  bool byteOrderMark = false;
  std::string lineEnd = "\n";
  std::vector<std::string> lines;
  std::string lastError;

  static Stamp stampOf(const std::filesystem::path& path) {
    Stamp stamp;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
      return stamp;
    stamp.exists = true;
    stamp.modified = std::filesystem::last_write_time(path, error);
    stamp.size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(path, error) : 0;
    return stamp;
  }

  // Brings the lines up to date with the file on disk. False, with lastError
  // set, when the file exists but cannot be read.
  bool refresh(const std::filesystem::path& path) {
    const Stamp now = stampOf(path);
    if (loaded && now == stamp)
      return true;
    lines.clear();
    byteOrderMark = false;
    lineEnd = "\n";
    lastError.clear();
    if (!now.exists) {
      loaded = true;
      stamp = now;
      return true;
    }
    // Opening a pipe or a device would block the window that reads, or read
    // what is not settings: only a regular file is taken.
    std::error_code kindError;
    if (!std::filesystem::is_regular_file(path, kindError)) {
      loaded = false;
      lastError = settingsFileText(path) + " no es un archivo común";
      return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (!in || !(content << in.rdbuf()) || std::filesystem::is_directory(path)) {
      loaded = false;
      lastError = settingsFileText(path) + " no se puede leer";
      return false;
    }
    std::string text = content.str();
    if (text.starts_with(kByteOrderMark)) {
      byteOrderMark = true;
      text.erase(0, kByteOrderMark.size());
    }
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos)
        end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
        if (lines.empty())
          lineEnd = "\r\n";
      }
      lines.push_back(std::move(line));
      start = end + 1;
    }
    loaded = true;
    stamp = now;
    return true;
  }

  // Index of the header line of the first section of that name, or npos.
  std::size_t findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (isSectionLine(lines[i]) && sameName(sectionName(lines[i]), trimBlanks(section)))
        return i;
    }
    return std::string::npos;
  }

  // One past the last line of the section whose header is at `header`.
  std::size_t sectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines.size() && !isSectionLine(lines[i]))
      ++i;
    return i;
  }

  std::size_t findKey(std::size_t header, std::string_view key) const {
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
      std::string_view found;
      if (keyOf(lines[i], found) && sameName(found, trimBlanks(key)))
        return i;
    }
    return std::string::npos;
  }

  SettingsResult write(const std::filesystem::path& path) {
    std::error_code kindError;
    if (std::filesystem::exists(path, kindError) && !std::filesystem::is_regular_file(path, kindError))
      return {settingsFileText(path) + " no es un archivo común"};
    std::string text = byteOrderMark ? std::string(kByteOrderMark) : std::string();
    for (const std::string& line : lines)
      text += line + lineEnd;
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << text;
      out.flush();
      if (!out) {
        const std::error_code reason(errno, std::generic_category());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return {settingsFileText(path) + " no se puede escribir: " + reasonOf(reason)};
      }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return {settingsFileText(path) + " no se puede reemplazar: " + reasonOf(error)};
    }
    stamp = stampOf(path);
    return {};
  }
};

namespace {

// Objects over the same file share one lock and one copy of its lines, so that
// two windows that each build their own settings object take turns and each
// sees what the other wrote at once. The time stamp of a file is too coarse to
// tell two quick writes apart, so the shared copy, not the stamp, is what keeps
// them consistent inside the process.
std::shared_ptr<SettingsFile::State> sharedStateFor(const std::filesystem::path& path) {
  static std::mutex registryLock;
  static std::map<std::string, std::weak_ptr<SettingsFile::State>> registry;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string key = (error ? path : absolute).lexically_normal().string();
  std::lock_guard guard(registryLock);
  std::weak_ptr<SettingsFile::State>& slot = registry[key];
  if (auto existing = slot.lock())
    return existing;
  auto created = std::make_shared<SettingsFile::State>();
  slot = created;
  return created;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)), state_(sharedStateFor(path_)) {}

SettingsFile::~SettingsFile() = default;

std::optional<std::string> SettingsFile::tryFetch(std::string_view section, std::string_view key) {
  std::lock_guard guard(state_->lock);
  if (!state_->refresh(path_))
    return std::nullopt;
  const std::size_t header = state_->findSection(section);
  if (header == std::string::npos)
    return std::nullopt;
  const std::size_t line = state_->findKey(header, key);
  if (line == std::string::npos)
    return std::nullopt;
  return valueOf(state_->lines[line]);
}

std::string SettingsFile::fetch(std::string_view section, std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> value = tryFetch(section, key);
  return value ? std::move(*value) : std::string(defaultValue);
}

SettingsResult SettingsFile::update(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view name = trimBlanks(section);
  const std::string_view entry = trimBlanks(key);
  if (name.empty() || name.find_first_of("]\r\n") != std::string_view::npos)
    return {refusedName("el nombre de sección", section)};
  if (entry.empty() || entry.front() == '[' || entry.front() == ';' ||
      entry.find_first_of("=\r\n") != std::string_view::npos)
    return {refusedName("la clave", key)};
  if (value.find_first_of("\r\n") != std::string_view::npos)
    return {"el valor de \"" + std::string(key) +
            "\" tiene un salto de línea y no se puede escribir en un archivo de configuración"};

  std::lock_guard guard(state_->lock);
  State& state = *state_;
  if (!state.refresh(path_))
    return {state.lastError};

  const std::size_t header = state.findSection(name);
  if (header == std::string::npos) {
    if (!state.lines.empty() && !trimBlanks(state.lines.back()).empty())
      state.lines.emplace_back();
    state.lines.push_back("[" + std::string(name) + "]");
    state.lines.push_back(std::string(entry) + "=" + storedValue(value));
    return state.write(path_);
  }
  const std::size_t existing = state.findKey(header, entry);
  if (existing != std::string::npos) {
    std::string_view written;
    keyOf(state.lines[existing], written);
    state.lines[existing] = std::string(written) + "=" + storedValue(value);
    return state.write(path_);
  }
  // A new key goes after the section's last non-blank line, so that the blank
  // line that separates it from the next section stays where it was.
  std::size_t at = state.sectionEnd(header);
  while (at > header + 1 && trimBlanks(state.lines[at - 1]).empty())
    --at;
  state.lines.insert(state.lines.begin() + static_cast<std::ptrdiff_t>(at),
                     std::string(entry) + "=" + storedValue(value));
  return state.write(path_);
}

SettingsResult SettingsFile::deleteKey(std::string_view section, std::string_view key) {
  std::lock_guard guard(state_->lock);
  State& state = *state_;
  if (!state.refresh(path_))
    return {state.lastError};
  const std::size_t header = state.findSection(section);
  if (header == std::string::npos)
    return {};
  const std::size_t line = state.findKey(header, key);
  if (line == std::string::npos)
    return {};
  state.lines.erase(state.lines.begin() + static_cast<std::ptrdiff_t>(line));
  return state.write(path_);
}

SettingsResult SettingsFile::deleteSection(std::string_view section) {
  std::lock_guard guard(state_->lock);
  State& state = *state_;
  if (!state.refresh(path_))
    return {state.lastError};
  const std::size_t header = state.findSection(section);
  if (header == std::string::npos)
    return {};
  const std::size_t end = state.sectionEnd(header);
  state.lines.erase(state.lines.begin() + static_cast<std::ptrdiff_t>(header),
                    state.lines.begin() + static_cast<std::ptrdiff_t>(end));
  return state.write(path_);
}

std::vector<std::string> SettingsFile::sections() {
  std::lock_guard guard(state_->lock);
  std::vector<std::string> names;
  if (!state_->refresh(path_))
    return names;
  for (const std::string& line : state_->lines) {
    if (isSectionLine(line))
      names.emplace_back(sectionName(line));
  }
  return names;
}

std::vector<std::string> SettingsFile::keys(std::string_view section) {
  std::lock_guard guard(state_->lock);
  std::vector<std::string> names;
  if (!state_->refresh(path_))
    return names;
  const std::size_t header = state_->findSection(section);
  if (header == std::string::npos)
    return names;
  const std::size_t end = state_->sectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    std::string_view key;
    if (keyOf(state_->lines[i], key))
      names.emplace_back(key);
  }
  return names;
}

std::string SettingsFile::lastError() const {
  std::lock_guard guard(state_->lock);
  return state_->lastError;
}

}  // namespace kantova::runtime
