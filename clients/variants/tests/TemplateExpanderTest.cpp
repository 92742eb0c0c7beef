/*
 * Checks how marks between percent signs in a template are replaced by the values of the
 * expressions they hold. The first tests call expandTemplate through the fixture's expand, which
 * evaluates marks against names bound in SetUp and collects the trace lines. The later ones call
 * the export FORMULADOR, which reads the CLI buffer, so they prepare the database and fill CLI
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clients/variants/TemplateExpander.h"
#include "clients/variants/tests/ClientVariantsDatabase.h"
#include "dictionary/clients/ClientesRecord.h"
#include "platform/classlib/report/RtfText.h"
#include "platform/runtime/expr/BindingFrame.h"
#include "platform/runtime/expr/Expression.h"
#include "platform/runtime/values/Date.h"
#include "platform/runtime/values/Picture.h"
#include "platform/runtime/values/Value.h"

namespace kantova::clients {
namespace {

using runtime::Value;

// The evaluator bound to a few test names, as FORMULAS:BINDEAR binds the
// record buffers.
class TemplateExpanderTest : public ::testing::Test {
 protected:
  // The values carry the edge cases: trailing blanks to be dropped, a value that itself looks like
  // a mark, and one with blanks on both sides.
  void SetUp() override {
    names_.bind("Loc:Nombre", [] { return Value(std::string("Ana   ")); });
    names_.bind("Loc:Doc", [] { return Value(std::string("20123456")); });
    names_.bind("Loc:Marca", [] { return Value(std::string("%Loc:Nombre%")); });
    names_.bind("Loc:Sangria", [] { return Value(std::string("  x  ")); });
  }
  std::string expand(std::string_view text) {
    return expandTemplate(
        text, [](std::string_view mark) { return runtime::Expression::evaluateText(mark); },
        [this](const std::string& line) { trace_.push_back(line); });
  }

  // Held by the fixture, so that the names bound in SetUp are still there when the test body
  // expands a template.
  runtime::BindingFrame names_;
  std::vector<std::string> trace_;
};

TEST_F(TemplateExpanderTest, MarksAreReplacedAndEverythingElseIsCopied) {
  // Formatted with the same picture the template uses, so the expected text follows the day of the
  // run.
  const std::string today =
      runtime::Picture::parse("@d6")->format(Value(static_cast<long long>(runtime::today())));
  // A mark ends at the next percent sign, even inside quotes: in %"10%"% fin the expression is 10,
  // and "% fin is left as text. A mark cut by a line break or by the end of the template is copied
  // as it stands, though the unclosed expression loses its trailing blanks.
  const struct {
    const char* name;
    std::string text;
    std::string expanded;
  } cases[] = {
      {"empty template", "", ""},
      {"no marks", "{\\rtf1 Sin marcas.\\par}", "{\\rtf1 Sin marcas.\\par}"},
      {"field between texts", "Sr. %Loc:Nombre% presente", "Sr. Ana presente"},
      {"expression with a leading blank", "Hoy: %\" FORMAT(TODAY(),@d6)\"%.", "Hoy: " + today + "."},
      {"two marks together", "%Loc:Nombre%%Loc:Doc%", "Ana20123456"},
      {"percentage in running text", "un 50% de descuento", "un 50% de descuento"},
      {"field cut by a line break", "%Loc:Nombre\r\nsigue %Loc:Doc%", "%Loc:Nombre\r\nsigue 20123456"},
      {"ends in a percent sign", "al 100%", "al 100%"},
      {"field never closed", "Sr. %Loc:Nombre", "Sr. %Loc:Nombre"},
      {"expression never closed", "A %\"UPPER(Loc:Nombre)  ", "A %\"UPPER(Loc:Nombre)"},
      {"percent inside an expression", "%\"10%\"% fin", "10\"% fin"},
      {"two percent signs", "[%%]", "[]"},
      {"a value is not scanned again", "<%Loc:Marca%>", "<%Loc:Nombre%>"},
      {"leading blanks of a value stay", "|%Loc:Sangria%|", "|  x|"},
      {"expression keeps quotes and blanks", "%\"'a\"b' & ' c'\"%", "a\"b c"},
  };
  for (const auto& c : cases) EXPECT_EQ(expand(c.text), c.expanded) << c.name;
}

TEST_F(TemplateExpanderTest, TheTraceNamesEveryClosedAndCutMark) {
  expand("%Loc:Doc% y %Loc:Nombre\n");
  // A closed mark leaves two lines, its text and then its value; the one cut by the line break
  // leaves a single line that does not carry its name. The comparison is exact, so order and
  // wording both count.
  EXPECT_EQ(trace_, (std::vector<std::string>{"Loc:Campo: ->Loc:Doc<-", "Loc:Dato: ->20123456<-", "ENTRO ELSIF"}));
}

// The export binds the thread's record buffers itself and releases them.
TEST_F(TemplateExpanderTest, TheExportReadsTheRecordBuffers) {
  testing::prepareClientVariantsDatabase();
  CLI.clear();
  CLI.Razon_Social = "Gómez, Ricardo";
  CLI.Doc_Nro = 20123456;
  EXPECT_EQ(FORMULADOR("Cliente: %CLI:Razon_Social% (%CLI:Doc_Nro%)"), "Cliente: Gómez, Ricardo (20123456)");
  // CLI still holds the name here, so the empty answer shows that the binding is gone, not the
  // data.
  EXPECT_EQ(runtime::Expression::evaluateText("CLI:Razon_Social"), "");
}

// In a rich-text template a value is written as rich text: its braces and
// backslashes escaped, its line breaks lines of the page; a plain template
// takes it as it is.
TEST_F(TemplateExpanderTest, ARichTextTemplateTakesItsValuesAsText) {
  testing::prepareClientVariantsDatabase();
  CLI.clear();
  CLI.Razon_Social = "Núñez {Sur} \\par C:\\Datos";
  // The second case has a line break and a blank before the opening brace and must still be taken
  // as rich text. A \par inside the value becomes \\par, which prints as characters and does not
  // end a paragraph.
  const struct {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"{\\rtf1 Socio: {\\b %CLI:Razon_Social%}\\par}", "{\\rtf1 Socio: {\\b Núñez \\{Sur\\} \\\\par C:\\\\Datos}\\par}"},
      {"\r\n {\\rtf1 %CLI:Razon_Social%}", "\r\n {\\rtf1 Núñez \\{Sur\\} \\\\par C:\\\\Datos}"},
      {"Socio: %CLI:Razon_Social%", "Socio: Núñez {Sur} \\par C:\\Datos"},
  };
  for (const auto& c : cases) EXPECT_EQ(FORMULADOR(c.text), c.expanded) << c.text;
  CLI.Razon_Social = "Primera\r\nSegunda\nTercera";
  // CR LF and a lone LF each give one line break. The braces close the control word: a bare \line
  // followed by "Segunda" would be read as one longer word, \lineSegunda.
  EXPECT_EQ(FORMULADOR("{\\rtf1 %CLI:Razon_Social%}"), "{\\rtf1 Primera{\\line}Segunda{\\line}Tercera}");
  // Reading the rich text back gives LF for both kinds of line break, so the original CR is not
  // restored.
  EXPECT_EQ(classlib::rtfPlainText(FORMULADOR("{\\rtf1 %CLI:Razon_Social%.}")), "Primera\nSegunda\nTercera.");
}

}  // namespace
}  // namespace kantova::clients
