/*
 * Checks that importing a client from XML either fills the shared record CLI or leaves it as the
 * person had typed it. The cases are derived from one good document by cutting, replacing or
 * re-encoding its text. Before each import typedClient puts known values into CLI, so that a
 * changed field and an untouched one can be told apart. The title of the outcome shows at which
 * stage a failed import stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "clients/form/ClientXmlImport.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {
namespace {

// Its only letters outside ASCII are í and ó. Another accented letter would also need a pair in
// latinOne, and utf16 can convert only characters of one or two UTF-8 bytes.
constexpr const char* kGood =
    "<?xml version=\"1.0\"?><CLIENTES><CLIENTE>"
    "<Razon_Social>Pereyra Lucía</Razon_Social><Apellido>Pereyra</Apellido><Nombre>Lucía</Nombre>"
    "<Fecha_Nac_D>19800315</Fecha_Nac_D><Sexo>F</Sexo><Doc_Nro>28123456</Doc_Nro>"
    "<Estado_Civil>S</Estado_Civil><Direccion>Av. Cabildo 2450</Direccion><Entre_Calle_1>Monroe</Entre_Calle_1>"
    "<Entre_Calle_2>Blanco Encalada</Entre_Calle_2><Localidad_Descrip>Belgrano</Localidad_Descrip>"
    "<Provincia_Descrip>Ciudad Autónoma</Provincia_Descrip><Id_Pais>ARG</Id_Pais>"
    "<Id_Nacionalidad>ARG</Id_Nacionalidad><Cp>1428</Cp><Telefono>011 4781-1111</Telefono>"
    "<Email>lucia@example.com</Email><Id_Tipo_Doc>DNI</Id_Tipo_Doc><Legajo>L-77</Legajo>"
    "<Id_Tipo_Cli>12</Id_Tipo_Cli><Tel_Movil>1155550001</Tel_Movil>"
    "</CLIENTE></CLIENTES>";

// Removes the first such element with its tags. The element must be present: erase throws
// out_of_range when the opening tag is not found.
std::string without(std::string text, const std::string& element) {
  const std::size_t from = text.find("<" + element + ">");
  const std::string close = "</" + element + ">";
  return text.erase(from, text.find(close) + close.size() - from);
}

// Changes the first match only, and throws out_of_range when there is none, so a case cannot
// quietly run on the unchanged document.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
  return text.replace(text.find(what), what.size(), with);
}

// The document as a Windows desk writes it, in Latin-1, under the given
// declaration.
std::string latinOne(const std::string& declaration) {
  // An empty declaration removes the XML declaration altogether, which gives the undeclared case.
  std::string text = replaced(kGood, "<?xml version=\"1.0\"?>", declaration);
  // Turns the two UTF-8 bytes of each accent into one, for example C3 AD into ED for í. The search
  // resumes at the replaced byte, which cannot match again.
  for (const auto& [utf8, latin] : {std::pair<std::string, std::string>{"í", "\xED"}, {"ó", "\xF3"}})
    for (std::size_t at = text.find(utf8); at != std::string::npos; at = text.find(utf8, at))
      text.replace(at, utf8.size(), latin);
  return text;
}

// The document as Windows writes a "Unicode" file: UTF-16 in the given byte
// order after its byte-order mark.
std::string utf16(bool bigEndian) {
  const std::string text = replaced(kGood, "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    unsigned unit = lead;
    if (lead >= 0xC0) {  // the document's accents take two bytes in UTF-8
      // Joins the low five bits of the first byte and the low six of the second: í is C3 AD, so 3
      // shifted by 6 is C0, and with 2D it gives ED.
      unit = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3Fu);
      ++at;
    }
    ++at;
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFFu);
    // The braces build a string of exactly two characters, even though the high byte is zero for
    // this text.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// What the person had typed before importing.
void typedClient() {
  // The values differ from those of the good document, so a leftover shows. Id_Localidad has no
  // element there and must stay 9 even after a successful import.
  CLI.clear();
  CLI.Razon_Social = "Antes";
  CLI.Apellido = "Antes";
  CLI.Tel_Movil = "1199990000";
  CLI.Fecha_Nac_D = runtime::dateFromYmd(1970, 1, 2);
  CLI.Id_Tipo_Cli = 3;
  CLI.Id_Localidad = 9;
}

TEST(ClientXmlImportTest, AReadFileFillsTheClientAndAFailedOneChangesNothing) {
  const struct {
    const char* name;
    std::string text;
    bool imported;
    // "Input" stands for text that cannot be parsed, such as the document cut after 200 bytes.
    // "Output" stands for a parsed document with a value that cannot be taken, such as month 13 in
    // 19801315 or a number written 28.123.456.
    const char* title;  // of the failure
    // Expected Tel_Movil afterwards. A failed import keeps the typed number, while a good file
    // without the element empties the field.
    const char* mobile;
  } cases[] = {
      {"whole file", kGood, true, "", "1155550001"},
      {"no mobile element", without(kGood, "Tel_Movil"), true, "", ""},
      {"broken XML", std::string(kGood).substr(0, 200), false, "Error Converting XML Input", "1199990000"},
      {"not a date", replaced(kGood, "19800315", "19801315"), false, "Error Converting XML Output", "1199990000"},
      {"not a number", replaced(kGood, "<Doc_Nro>28123456", "<Doc_Nro>28.123.456"), false,
       "Error Converting XML Output", "1199990000"},
      // Files from Windows desks: read in the encoding they declare, else as
      // Windows Latin-1; the client's texts arrive as UTF-8.
      {"Latin-1 declared", latinOne("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), true, "", "1155550001"},
      {"Windows Latin-1 declared", latinOne("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"), true, "",
       "1155550001"},
      {"Latin-1 undeclared", latinOne(""), true, "", "1155550001"},
      {"UTF-16 little-endian by its mark", utf16(false), true, "", "1155550001"},
      {"UTF-16 big-endian by its mark", utf16(true), true, "", "1155550001"},
      {"UTF-8 by its mark, Latin-1 in fact", "\xEF\xBB\xBF" + latinOne("<?xml version=\"1.0\"?>"), false,
       "Error Converting XML Output", "1199990000"},
      {"binary", std::string("\0\x01\x02PK\x03\x04\xFF\xFE\0", 11) + std::string(5000, '\x9D'), false,
       "Error Converting XML Input", "1199990000"},
  };
  for (const auto& c : cases) {
    // CLI is shared by all cases, so it is reset before each import.
    typedClient();
    const ClientXmlOutcome outcome = importClientXmlText(c.text);
    EXPECT_EQ(outcome.error == 0, c.imported) << c.name;
    EXPECT_EQ(outcome.title, c.title) << c.name;
    EXPECT_EQ(std::string(CLI.Tel_Movil.clipped()), c.mobile) << c.name;
    EXPECT_EQ(CLI.Id_Localidad.get(), 9) << c.name << ": the locality arrives only as text";
    if (c.imported) {
      EXPECT_EQ(std::string(CLI.Razon_Social.clipped()), "Pereyra Lucía") << c.name;
      EXPECT_EQ(CLI.Fecha_Nac_D.get(), runtime::dateFromYmd(1980, 3, 15)) << c.name;
      EXPECT_EQ(CLI.Doc_Nro.toValue().toLong(), 28123456) << c.name;
      EXPECT_EQ(CLI.Id_Tipo_Cli.get(), 12) << c.name << ": taken without a look-up";
      EXPECT_EQ(std::string(CLI.Localidad_Descrip.clipped()), "Belgrano") << c.name;
    } else {
      EXPECT_NE(outcome.message.find("The error returned was: "), std::string::npos) << c.name;
      // Razon_Social stands before the birth date in the document, so the case with the bad date
      // shows that no field is stored until the whole file has proved readable.
      EXPECT_EQ(std::string(CLI.Razon_Social.clipped()), "Antes") << c.name;
      EXPECT_EQ(CLI.Fecha_Nac_D.get(), runtime::dateFromYmd(1970, 1, 2)) << c.name;
      EXPECT_EQ(CLI.Id_Tipo_Cli.get(), 3) << c.name;
    }
  }
}

// A missing file is reported under the same title as broken XML.
TEST(ClientXmlImportTest, AFileThatCannotBeReadChangesNothing) {
  typedClient();
  const ClientXmlOutcome outcome = importClientXmlFile("/nonexistent/cliente.xml");
  EXPECT_NE(outcome.error, 0);
  EXPECT_EQ(outcome.title, "Error Converting XML Input");
  EXPECT_EQ(std::string(CLI.Razon_Social.clipped()), "Antes");
}

}  // namespace
}  // namespace kantova::clients
