/*
 * Reads a client's XML text into the CLI buffer in two passes, so that a bad value leaves the
 * client untouched. The text is first parsed in the encoding its opening bytes suggest, then each
 * entry of one field table is looked up and converted into a local array. Only when the last
 * conversion has succeeded are the values assigned to the record. The file version loads the bytes
 * and hands them to the text version, and failures return as an outcome rather than an exception.
 */
#include "clients/form/ClientXmlImport.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "dictionary/clients/ClientesRecord.h"
#include "platform/data/dict/Field.h"
#include "platform/data/dict/Record.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Decimal.h"
#include "platform/runtime/values/NumericTypes.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {

namespace {

enum class Reading { Text, Date, Number };

struct XmlField {
  const char* name;  // the element and the client field
  Reading reading;
  std::size_t width;  // texts only
};

// The order matters: `elements` counts from the front, so 17 ends at Email, and an entry inserted
// earlier would change what such a caller reads. Each name must also be a field of the client
// record, because the assignment uses the field it finds without a check.
constexpr std::array<XmlField, 21> kFields{{
    {"Razon_Social", Reading::Text, 100},     {"Apellido", Reading::Text, 100},
    {"Nombre", Reading::Text, 100},           {"Fecha_Nac_D", Reading::Date, 0},
    {"Sexo", Reading::Text, 1},               {"Doc_Nro", Reading::Number, 0},
    {"Estado_Civil", Reading::Text, 1},       {"Direccion", Reading::Text, 100},
    {"Entre_Calle_1", Reading::Text, 35},     {"Entre_Calle_2", Reading::Text, 35},
    {"Localidad_Descrip", Reading::Text, 200}, {"Provincia_Descrip", Reading::Text, 200},
    {"Id_Pais", Reading::Text, 3},            {"Id_Nacionalidad", Reading::Text, 3},
    {"Cp", Reading::Text, 10},                {"Telefono", Reading::Text, 900},
    {"Email", Reading::Text, 300},            {"Id_Tipo_Doc", Reading::Text, 3},
    {"Legajo", Reading::Text, 30},            {"Id_Tipo_Cli", Reading::Number, 0},
    {"Tel_Movil", Reading::Text, 20},
}};

// The error number of a value that does not convert.
constexpr int kConversionError = 1;

// The number is the parser's own status code, also borrowed for files that cannot be opened or
// read.
ClientXmlOutcome readFailure(int error) {
  return {error, "An Error Occurred while reading the XML file.  The error returned was: " + std::to_string(error),
          "Error Converting XML Input"};
}

ClientXmlOutcome conversionFailure() {
  return {kConversionError,
          "An Error Occurred while Converting the XML Input.  The error returned was: " +
              std::to_string(kConversionError),
          "Error Converting XML Output"};
}

// Only the ends are cut: "  Ana Paz\n" becomes "Ana Paz". Blank text returns early, so the second
// search is certain to find a character.
std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// True for an empty text as well, so both callers test the length themselves.
bool digitsOnly(const std::string& text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// yyyymmdd, or empty for no date; false for anything else.
bool readDate(const std::string& text, runtime::Value& value) {
  if (text.empty()) {
    value = runtime::Value(runtime::Long(0));
    return true;
  }
  // Eight digits are established before the conversions, so stoi cannot throw. "19800229" goes on
  // as 1980, 2, 29, while "1980-02-29" stops here.
  if (text.size() != 8 || !digitsOnly(text)) return false;
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(4, 2));
  const int day = std::stoi(text.substr(6, 2));
  if (!runtime::isValidDate(year, month, day)) return false;
  value = runtime::Value(runtime::Long(runtime::dateFromYmd(year, month, day)));
  return true;
}

// The marks are those of UTF-8 and of UTF-16 in either byte order; with one present the parser
// detects the encoding itself.
bool hasByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// Whether the XML declaration names Latin-1 in a form the parser reads itself.
bool declaresLatin1(std::string_view text) {
  const std::string_view head = text.substr(0, std::min<std::size_t>(text.size(), 200));
  if (!head.starts_with("<?xml")) return false;
  // If the declaration does not end within the first 200 bytes, find gives npos and the whole head
  // is searched.
  std::string lower(head.substr(0, head.find("?>")));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The quotes are part of each name, so "iso-8859-15" is not mistaken for "iso-8859-1".
  for (const char* name : {"\"iso-8859-1\"", "'iso-8859-1'", "\"latin1\"", "'latin1'"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

bool readNumber(const std::string& text, runtime::Value& value) {
  // The sign is removed only for the check; the conversion below takes the full text. "-25"
  // passes, while "-", "+25" and "12.5" are refused.
  const std::string digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (text.empty()) {
    value = runtime::Value(runtime::Long(0));
    return true;
  }
  if (digits.empty() || digits.size() > 11 || !digitsOnly(digits)) return false;
  value = runtime::Value(runtime::Decimal::fromText(text));
  return true;
}

}  // namespace

ClientXmlOutcome importClientXmlText(std::string_view text, std::size_t elements) {
  // A larger request is cut to the table, so 30 reads 21 and the indexes below stay in range.
  const std::size_t read = elements < kFields.size() ? elements : kFields.size();
  pugi::xml_document document;
  pugi::xml_parse_result parsed;
  // Filled inside the condition below: when the conversion yields nothing, the last branch parses
  // the original bytes as UTF-8.
  std::optional<std::string> windowsText;
  // A file is read in the encoding its byte-order mark or its declaration
  // names; one that is not UTF-8 and declares no Latin-1 was written by a
  // Windows desk, in Windows Latin-1.
  if (hasByteOrderMark(text))
    parsed = document.load_buffer(text.data(), text.size());
  else if (declaresLatin1(text))
    parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_latin1);
  else if (!runtime::isStorableText(text) && (windowsText = runtime::textFromOutside(text)))
    parsed = document.load_buffer(windowsText->data(), windowsText->size(), pugi::parse_default, pugi::encoding_utf8);
  else
    parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return readFailure(static_cast<int>(parsed.status));
  std::array<runtime::Value, kFields.size()> values;
  for (std::size_t i = 0; i < read; ++i) {
    const XmlField& field = kFields[i];
    // The search goes through the whole tree in document order and the first element of that name
    // wins; later duplicates are ignored.
    const pugi::xml_node element =
        document.find_node([&](const pugi::xml_node& node) { return std::string_view(node.name()) == field.name; });
    // child_value gives the first text child only. A missing element reads as empty text, which
    // becomes an empty string, date 0 or number 0.
    const std::string content = element ? trimmed(element.child_value()) : std::string();
    switch (field.reading) {
      case Reading::Text:
        // A text the database could not store (a NUL, bytes that are not
        // UTF-8 in a file that said it was) is refused with the file.
        if (!runtime::isStorableText(content)) return conversionFailure();
        values[i] = runtime::Value(std::string(runtime::clipTo(content, field.width)));
        break;
      case Reading::Date:
        if (!readDate(content, values[i])) return conversionFailure();
        break;
      case Reading::Number:
        if (!readNumber(content, values[i])) return conversionFailure();
        break;
    }
  }
  // Every value was read: only now does the client take them.
  for (std::size_t i = 0; i < read; ++i) CLI.field(kFields[i].name)->setValue(values[i]);
  return {};
}

ClientXmlOutcome importClientXmlFile(const std::string& path, std::size_t elements) {
  // Binary mode keeps the bytes as stored, which the encoding checks depend on.
  std::ifstream file(path, std::ios::binary);
  if (!file) return readFailure(static_cast<int>(pugi::status_file_not_found));
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file is no read error; it goes on as empty text and the parser refuses it for having
  // no document element.
  if (file.bad()) return readFailure(static_cast<int>(pugi::status_io_error));
  return importClientXmlText(text.str(), elements);
}

}  // namespace kantova::clients
