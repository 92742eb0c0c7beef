#include "reports/export/AsciiExportClass.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/data/dict/Field.h"
#include "platform/data/lib/AsciiFile.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"
#include "reports/export/ExportFileName.h"
#include "reports/export/ExportOpenPrompt.h"

namespace kantova::reports {

namespace {

using runtime::Byte;

constexpr std::size_t kValueLimit = 1000;
constexpr std::size_t kTruncateAt = 950;
constexpr std::size_t kLineLimit = 998;
constexpr std::string_view kTruncated = "DATO TRUNCADO: ||";
// The separator and each quote hold up to 10 characters, a header name up to
// 100 (a column heading of the report definitions is that long).
constexpr std::size_t kOptionWidth = 10;
constexpr std::size_t kHeaderWidth = 100;
const std::string kNoQuote;

/// Bytes of the UTF-8 character that starts with `lead`; an invalid byte is
/// a character of its own, as the runtime's text functions count it.
std::size_t charBytes(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

/// True when the text holds a carriage return, a line feed, or one of the
/// two given characters (an empty one is none), in one pass over its bytes.
bool holdsAny(std::string_view text, std::string_view first, std::string_view second) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\r' || c == '\n') return true;
    if (!first.empty() && c == first[0] && text.substr(at, first.size()) == first) return true;
    if (!second.empty() && c == second[0] && text.substr(at, second.size()) == second) return true;
  }
  return false;
}

/// The characters of a text, each as its bytes.
template <typename Visit>
void eachChar(std::string_view text, Visit visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = std::min(charBytes(static_cast<unsigned char>(text[at])), text.size() - at);
    visit(text.substr(at, length));
    at += length;
  }
}

std::string clipped(std::string_view text) { return std::string(runtime::clip(text)); }

std::string repeatBlank(std::size_t count) { return std::string(count, ' '); }

char upperLetter(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

/// The value placed in `width` characters by the justification letter.
std::string aligned(std::string_view value, std::size_t width, char justification) {
  const std::string_view cut = runtime::clipTo(value, width);
  const std::size_t free = width - runtime::textLength(cut);
  switch (upperLetter(justification)) {
    case 'R': return repeatBlank(free) + std::string(cut);
    case 'C': return repeatBlank(free / 2) + std::string(cut) + repeatBlank(free - free / 2);
    default: return std::string(cut) + repeatBlank(free);
  }
}

/// The value as the column's type writes it. Only numbers are converted;
/// anything else (an empty value among them) is written as it is. `source`
/// is the variable's own value: a number is taken as it is, not read back
/// from its text.
void convert(std::string& value, char type, const runtime::Value& source) {
  static const runtime::Picture number("@n-20`4");
  static const runtime::Picture date("@d06");
  static const runtime::Picture time("@t4");
  const runtime::Picture* picture = nullptr;
  switch (type) {
    case 'N': picture = &number; break;
    case 'D': picture = &date; break;
    case 'H': picture = &time; break;
    default: return;
  }
  try {
    if (source.isNumber()) {
      value = picture->format(source);
    } else {
      const runtime::Value text(value);
      if (!text.isNumeric()) return;
      value = picture->format(runtime::Value(text.toDecimal()));
    }
  } catch (const runtime::DecimalOverflow&) {
    // A number beyond the runtime's 38 digits has no picture; it stays text.
    return;
  }
  if (type == 'N') value.resize(runtime::clip(value).size());
}

}  // namespace

AsciiExportClass::ValueSource AsciiExportClass::of(const data::Field& field) {
  return [&field] { return field.toValue(); };
}
AsciiExportClass::ValueSource AsciiExportClass::of(const std::string& text) {
  return [&text] { return runtime::Value(text); };
}
AsciiExportClass::ValueSource AsciiExportClass::of(const runtime::Value& value) {
  return [&value] { return value; };
}
AsciiExportClass::ValueSource AsciiExportClass::of(const runtime::Decimal& number) {
  return [&number] { return runtime::Value(number); };
}
AsciiExportClass::ValueSource AsciiExportClass::of(const long& number) {
  return [&number] { return runtime::Value(number); };
}
AsciiExportClass::ValueSource AsciiExportClass::of(const int& number) {
  return [&number] { return runtime::Value(number); };
}

AsciiExportClass::~AsciiExportClass() {
  if (open_) data::ARCHIVOASCII.close();
}

int AsciiExportClass::Init(std::string_view fileName, std::string_view separator, std::string_view numberQuote,
                           std::string_view textQuote, std::string_view dateQuote, Byte deleteFirst, Byte header) {
  if (open_) data::ARCHIVOASCII.close();
  open_ = false;
  failed_ = false;
  fileName_ = resolveExportFileName(runtime::clip(fileName));
  separator_ = clipped(runtime::clipTo(separator, kOptionWidth));
  numberQuote_ = clipped(runtime::clipTo(numberQuote, kOptionWidth));
  textQuote_ = clipped(runtime::clipTo(textQuote, kOptionWidth));
  dateQuote_ = clipped(runtime::clipTo(dateQuote, kOptionWidth));
  deleteFirst_ = deleteFirst != 0;
  headerPending_ = header != 0;

  // The data library's file takes its name from a global of 300 characters;
  // a longer name would be cut there and the lines would go to another file.
  if (runtime::textLength(fileName_) > data::GLO.ARCHIVOASCII.width()) {
    fail("El nombre del archivo de exportación supera los 300 caracteres.", {});
    return 5;
  }
  if (deleteFirst_) deleteExisting();

  data::GLO.ARCHIVOASCII = fileName_;
  if (data::ARCHIVOASCII.open() != 0) {
    fail("No se pudo abrir el archivo de exportación.", data::ARCHIVOASCII.lastError());
    return 5;
  }
  open_ = true;
  return 0;
}

int AsciiExportClass::Init(std::string_view fileName, Byte deleteFirst, Byte header, std::string_view separator,
                           std::string_view numberQuote, std::string_view textQuote, std::string_view dateQuote) {
  return Init(fileName, separator, numberQuote, textQuote, dateQuote, deleteFirst, header);
}

void AsciiExportClass::deleteExisting() {
  const std::filesystem::path path(fileName_);
  for (;;) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) return;
    // A folder under the export's name is not an old export: it is never
    // removed (not even an empty one), and asks as a file that cannot be.
    if (!std::filesystem::is_directory(status) && std::filesystem::remove(path, error) && !error) return;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return;
    const int choice = runtime::message(
        "Ocurrió un error al intentar eliminar el archivo de exportación.|Si tiene abierto el archivo por favor "
        "ciérrelo o guárdelo con otro nombre.",
        "Error", deletionIcon_ < 0 ? runtime::MessageIcon::Exclamation : runtime::MessageIcon{deletionIcon_},
        "&Reintentar|&Cancelar");
    if (choice != 1) return;
  }
}

void AsciiExportClass::fail(std::string_view what, const std::string& reason) {
  if (failed_) return;
  failed_ = true;
  std::string text = std::string(what) + "|" + fileName_;
  if (!reason.empty()) text += "|" + reason;
  runtime::message(text, "Error", runtime::MessageIcon::Exclamation);
}

int AsciiExportClass::AddColumn(ValueSource value, std::string_view header, char type, char justification,
                                runtime::Short width, Byte group) {
  columns_.push_back(QField{.value = std::move(value),
                            .header = std::string(runtime::clipTo(header, kHeaderWidth)),
                            .width = width,
                            .type = type,
                            .justification = justification,
                            .group = group,
                            .enabled = 1});
  return 0;
}

int AsciiExportClass::AddColumn(ValueSource value, runtime::Short width, Byte group, std::string_view header, char type,
                                char justification) {
  return AddColumn(std::move(value), header, type, justification, width, group);
}

int AsciiExportClass::AddField(ValueSource value, std::string_view heading, runtime::Short width, char type,
                               char justification, Byte band) {
  return AddColumn(std::move(value), heading, type, justification, width, band);
}

int AsciiExportClass::AddLine() { return TakeRecord(0); }

bool AsciiExportClass::takes(const QField& column, Byte level, Byte blankOther, Byte otherLevel) const {
  if (column.enabled == 0) return false;
  return column.group == level || (blankOther != 0 && column.group == otherLevel);
}

int AsciiExportClass::write(const std::string& line) {
  if (failed_) return 1;
  if (data::ARCHIVOASCII.add(line) == 0) return 0;
  fail("No se pudo escribir en el archivo de exportación.", data::ARCHIVOASCII.lastError());
  return 1;
}

std::string AsciiExportClass::headerLine(Byte level, Byte blankOther, Byte otherLevel) const {
  std::string line;
  bool first = true;
  for (const QField& column : columns_) {
    if (!takes(column, level, blankOther, otherLevel)) continue;
    const std::string name =
        column.width > 0 ? aligned(column.header, static_cast<std::size_t>(column.width), column.justification)
                         : column.header;
    if (!first) line += separator_;
    line += textQuote_ + name + textQuote_;
    first = false;
  }
  return line;
}

int AsciiExportClass::WriteHeader(Byte level) { return write(headerLine(level, 0, 0)); }

std::string AsciiExportClass::BuildLine(Byte level, Byte blankOther, Byte otherLevel) const {
  const bool oneCharSeparator = runtime::textLength(separator_) == 1;
  const bool oneCharQuote = runtime::textLength(textQuote_) == 1;
  const std::size_t separatorLength = runtime::textLength(separator_);
  const std::string_view replacement = separator_ == "|" ? "-" : "|";

  std::string line;
  line.reserve(256);
  std::size_t length = 0;  // Characters of the line so far.
  bool first = true;
  const std::string* quote = &kNoQuote;  // A type without a quote of its own keeps the previous column's.
  std::string value;
  for (const QField& column : columns_) {
    if (!takes(column, level, blankOther, otherLevel)) continue;
    const char type = column.type;
    if (type == 'N') quote = &numberQuote_;
    if (type == 'T') quote = &textQuote_;
    if (type == 'D') quote = &dateQuote_;

    const runtime::Value source = column.group == level && column.value ? column.value() : runtime::Value();
    const std::string raw = source.toText();
    const std::string_view cut = runtime::clipTo(runtime::clip(raw), kValueLimit);
    const bool clean = !holdsAny(cut, oneCharSeparator ? std::string_view(separator_) : std::string_view(),
                                 oneCharQuote ? std::string_view(textQuote_) : std::string_view());
    value.clear();
    if (clean) {
      // The cut at 1000 characters may end on blanks, which go as any others.
      value = runtime::clip(cut);
    } else {
      eachChar(cut, [&](std::string_view c) {
        const bool replaced = c == "\r" || c == "\n" || (oneCharSeparator && c == separator_) ||
                              (oneCharQuote && c == textQuote_);
        value += replaced ? replacement : c;
      });
      value.resize(runtime::clip(value).size());
    }
    convert(value, type, source);
    if (column.width > 0) value = aligned(value, static_cast<std::size_t>(column.width), column.justification);

    const std::size_t elementLength = runtime::textLength(value) + 2 * runtime::textLength(*quote);
    if (!first && length + elementLength + 1 > kTruncateAt) {
      const std::size_t room = kTruncateAt > length ? kTruncateAt - length : 0;
      line += separator_;
      line += textQuote_;
      line += kTruncated;
      line += runtime::clipTo(value, room);
      line += "||";
      line += textQuote_;
      break;
    }
    if (!first) {
      line += separator_;
      length += separatorLength;
    }
    line += *quote;
    line += value;
    line += *quote;
    length += elementLength;
    first = false;
  }
  // Bytes bound characters from above: only a line of more bytes can be too long.
  if (line.size() > kLineLimit) line.resize(runtime::clipTo(line, kLineLimit).size());
  return line;
}

int AsciiExportClass::TakeRecord(Byte level, Byte blankOther, Byte otherLevel) {
  if (failed_) return 1;
  if (headerPending_) {
    headerPending_ = false;
    if (write(headerLine(level, blankOther, otherLevel)) != 0) return 1;
  }
  return write(BuildLine(level, blankOther, otherLevel));
}

void AsciiExportClass::Kill() {
  columns_.clear();
  if (!open_) return;
  open_ = false;
  if (data::ARCHIVOASCII.close() != 0)
    fail("No se pudo escribir en el archivo de exportación.", data::ARCHIVOASCII.lastError());
}

int AsciiExportClass::OfferToOpen() const {
  if (failed_ || fileName_.empty()) return 0;
  if (openingIcon_ < 0) return askToOpenExport(fileName_);
  return askToOpenExport(fileName_, runtime::MessageIcon{openingIcon_});
}

void AsciiExportClass::SetQuestionIcons(runtime::MessageIcon deletion, runtime::MessageIcon opening) {
  deletionIcon_ = static_cast<int>(deletion);
  openingIcon_ = static_cast<int>(opening);
}

}  // namespace kantova::reports
