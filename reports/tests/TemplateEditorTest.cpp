/*
 * Checks the two placeholder functions directly, then drives the template editor through the
 * picker fixture's simulated user. A test puts a text in the shared string, opens the editor on
 * it, picks rows, sets the caret or types, and leaves with "&Aceptar" or "&Cancelar". What the
 * caller gets is read through edited(), which first waits for the editor to return.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pickers/tests/PickerFixture.h"
#include "platform/runtime/window/WindowSnapshot.h"
#include "reports/Formularios_Formulador.h"

namespace kantova::reports {
namespace {

using Texts = std::vector<std::string>;

// A function is wrapped as %"..."% and a field as %...%. Trailing blanks go in both, while the
// leading blank of " FORMAT(TODAY(),@d6)   " stays.
TEST(TemplatePlaceholderTest, FunctionsAndFieldsArePastedBetweenTheirMarks) {
  const struct {
    bool function;
    const char* text;
    const char* placeholder;
  } cases[] = {
      {true, "TODAY()", "%\"TODAY()\"%"},
      {true, " FORMAT(TODAY(),@d6)   ", "%\" FORMAT(TODAY(),@d6)\"%"},
      {true, "Si( expresion_lógica , valor_verdadero, valor_falso)",
       "%\"Si( expresion_lógica , valor_verdadero, valor_falso)\"%"},
      {false, "GLO:Usuario_Actual", "%GLO:Usuario_Actual%"},
      {false, "CLI:Nombre   ", "%CLI:Nombre%"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.function ? functionPlaceholder(c.text) : fieldPlaceholder(c.text), c.placeholder) << c.text;
}

class TemplateEditorTest : public pickers::testing::PickerTest {
protected:
  /// Opens the editor on `text`, which the call leaves in `edited_`.
  void open(const std::string& text, std::size_t size = kTemplateLength) {
    *edited_ = text;
    // The lambda holds its own share of the string, so the reference given to the editor stays
    // valid for as long as the call runs.
    user_.call([edited = edited_, size] { Formularios_Formulador(*edited, size); });
    const runtime::WindowSnapshot shown = user_.waitWindow("Formularios:Formulador");
    EXPECT_EQ(shown.caption, "Editos de Formularios");
  }
  Texts column(const char* list, int column = 1) {
    Texts texts;
    for (int row = 1; row <= user_.rows(list); ++row) texts.push_back(user_.cell(row, column, list));
    return texts;
  }
  // Finds the 1-based row whose first column equals the text exactly. A miss is recorded as a
  // failure that does not stop the test, and row 1 is returned so that the caller can go on.
  int rowOf(const char* list, const std::string& text) {
    const Texts texts = column(list);
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == text) return static_cast<int>(i) + 1;
    ADD_FAILURE() << text << " not in " << list;
    return 1;
  }
  // The editor holds a reference to this string, so it is read only after the window has closed
  // and the call has returned.
  std::string edited() {
    user_.waitClosed();
    user_.waitReturn();
    return *edited_;
  }

  // Shared between the test and the running call; open() fills it and edited() reads it.
  std::shared_ptr<std::string> edited_ = std::make_shared<std::string>();
};

TEST_F(TemplateEditorTest, TheListsOfferTheSourcesAndFunctionsSortedByName) {
  open("");
  EXPECT_EQ(column("?Tablas"),
            (Texts{"Cbtes_Lotes", "Clientes", "Clientes_Tipos", "Clientes_Venc", "Clientes_Venc_Tipos", "Comprobantes",
                   "Globales", "Prod_Listas_Precios", "Productos", "Productos_Comp", "xParametros"}));
  const Texts functions = column("?Funciones");
  // A fatal check, since the lines below index the list without testing its size.
  ASSERT_EQ(functions.size(), 29u);
  EXPECT_EQ(functions[0], "FORMAT(CLOCK(),@t4)") << "the two that begin with a blank come first";
  EXPECT_EQ(functions[1], "FORMAT(TODAY(),@d6)");
  EXPECT_EQ(functions[2], "ABS( campo_o_valor_numérico )");
  EXPECT_EQ(user_.cell(rowOf("?Funciones", "Cant_PersonasRef( fecha_en_formato_del_sistema )"), 2, "?Funciones"),
            "Cantidad de Clientes que Referencia.");
  user_.press("&Cancelar");
  // Called for its waits alone; the text is not looked at.
  edited();
}

// A declared file lists its fields by their labels; the globals their one
// name; a file not declared lists nothing.
TEST_F(TemplateEditorTest, EachSourceListsItsFields) {
  open("");
  user_.row(rowOf("?Tablas", "Globales"), "?Tablas");
  EXPECT_EQ(column("?Campos"), Texts{"GLO:Usuario_Actual"});
  EXPECT_EQ(column("?Campos", 2), Texts{"Operador Actual del Sistema"});
  user_.row(rowOf("?Tablas", "Productos"), "?Tablas");
  const Texts fields = column("?Campos");
  // Without this the loop and the order check below would pass on an empty list.
  ASSERT_FALSE(fields.empty());
  for (const std::string& field : fields) EXPECT_EQ(field.substr(0, 4), "PRO:") << field;
  EXPECT_TRUE(std::is_sorted(fields.begin(), fields.end()));
  user_.row(rowOf("?Tablas", "Clientes_Venc"), "?Tablas");
  EXPECT_EQ(user_.rows("?Campos"), 0);
  user_.press("&Cancelar");
  edited();
}

// A placeholder goes through the clipboard, replacing what it held, to the
// caret the editor last reported; "&Aceptar" hands the text back.
TEST_F(TemplateEditorTest, PlaceholdersArePastedAtTheRememberedCaret) {
  open("Hola mundo");
  // Caret positions count from 1: in "Hola mundo" position 6 stands before the "m", so the
  // placeholder lands between "Hola " and "mundo".
  user_.caret("?LOC:TEXTO", 6);
  user_.row(rowOf("?Tablas", "Globales"), "?Tablas");
  user_.row(1, "?Campos");
  user_.press("    Aplicar Campo");
  EXPECT_EQ(user_.clipboard(), "%GLO:Usuario_Actual%");
  EXPECT_EQ(user_.value("?LOC:TEXTO"), "Hola %GLO:Usuario_Actual%mundo");
  user_.caret("?LOC:TEXTO", 1);
  user_.row(rowOf("?Funciones", "TODAY()"), "?Funciones");
  // Choosing the row pastes just as the button does for a field.
  user_.choose("?Funciones");
  EXPECT_EQ(user_.clipboard(), "%\"TODAY()\"%");
  EXPECT_EQ(user_.value("?LOC:TEXTO"), "%\"TODAY()\"%Hola %GLO:Usuario_Actual%mundo");
  user_.press("Copiar");
  EXPECT_EQ(user_.clipboard(), "%\"TODAY()\"%Hola %GLO:Usuario_Actual%mundo");
  user_.press("&Aceptar");
  EXPECT_EQ(edited(), "%\"TODAY()\"%Hola %GLO:Usuario_Actual%mundo");
}

// The two tabs show one working text: what is typed on the source tab is
// what the document tab, "Copiar" and "&Aceptar" then hold.
TEST_F(TemplateEditorTest, TheSourceTabAndTheDocumentShowOneText) {
  open("Hola");
  user_.tab(2);
  EXPECT_EQ(user_.value("?LOC:FUENTE"), "Hola");
  user_.type("?LOC:FUENTE", "Chau");
  user_.tab(1);
  EXPECT_EQ(user_.value("?LOC:TEXTO"), "Chau");
  user_.tab(2);
  // No change of tab follows this time, so "Copiar" and "&Aceptar" must take the text from the
  // source tab itself.
  user_.type("?LOC:FUENTE", "Chau %GLO:Usuario_Actual%");
  user_.press("Copiar");
  EXPECT_EQ(user_.clipboard(), "Chau %GLO:Usuario_Actual%");
  user_.press("&Aceptar");
  EXPECT_EQ(edited(), "Chau %GLO:Usuario_Actual%");
}

TEST_F(TemplateEditorTest, CancellingKeepsTheCallersTemplate) {
  open("Original");
  user_.caret("?LOC:TEXTO", 1);
  user_.row(rowOf("?Tablas", "Globales"), "?Tablas");
  user_.row(1, "?Campos");
  // The working text is changed before cancelling; otherwise "Original" would come back whether or
  // not the edit was dropped.
  user_.choose("?Campos");
  user_.press("&Cancelar");
  EXPECT_EQ(edited(), "Original");
}

// A text longer than the caller's template is not cut: the window says so
// and stays open, and the user may shorten it.
TEST_F(TemplateEditorTest, ATextTooLongForTheCallerIsRefusedNotCut) {
  // The placeholder has 20 characters, so pasting it after these 10 makes 30, over the limit of
  // 12.
  open("1234567890", 12);
  user_.caret("?LOC:TEXTO", 11);
  user_.row(rowOf("?Tablas", "Globales"), "?Tablas");
  user_.row(1, "?Campos");
  user_.choose("?Campos");
  user_.press("&Aceptar");
  user_.expectMessage("El texto supera el largo máximo del formulario (12 caracteres).");
  EXPECT_EQ(user_.message().title, "Error");
  user_.answer("OK");
  EXPECT_EQ(user_.current().procedure, "Formularios:Formulador");
  // Exactly 12 characters are accepted: the limit itself is still a valid length.
  user_.type("?LOC:TEXTO", "123456789012");
  user_.press("&Aceptar");
  EXPECT_EQ(edited(), "123456789012");
}

}  // namespace
}  // namespace kantova::reports
